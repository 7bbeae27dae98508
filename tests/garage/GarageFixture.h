// The game booted through the headless driver in the title screen or the garage, with the run's
// shared state reset, and a few ways to look at what the player sees.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Assets/Scripts/AudioManager.h"
#include "Assets/Scripts/BikesManager.h"
#include "Assets/Scripts/BtBike.h"
#include "Assets/Scripts/DataManager.h"
#include "Assets/Scripts/PageSwiper.h"
#include "Assets/Scripts/RunState.h"
#include "Assets/Scripts/Translate.h"
#include "app/GameDriver.h"
#include "platform/ui.h"
#include "support/TempDir.h"

namespace garagetest {

using namespace engine;
using namespace revstand;

class GarageTest : public ::testing::Test {
protected:
    struct Boot {
        std::string scene = "Bikes";
        int bike = 1;  // the chosen bike, as a save would give it
        int width = 540;
        int height = 960;
    };

    void SetUp() override { ResetRunState(); }

    void Start(Boot boot) {
        BikesManager::curBike = boot.bike;
        app::DriverOptions o;
        o.scene = boot.scene;
        o.dataDir = dir.path().string();
        o.assetDir = REVSTAND_ASSET_DIR;
        o.seed = 3;
        o.screenWidth = boot.width;
        o.screenHeight = boot.height;
        driver = std::make_unique<app::GameDriver>(o);
    }
    void Start() { Start(Boot{}); }
    // A chosen bike that opens the garage on `page`.
    static int FirstBikeOfPage(int page) {
        constexpr int kFirsts[] = {1, 12, 18, 27, 33};
        return kFirsts[page - 1];
    }
    // The garage has set itself up and its cards theirs.
    void StartGarage(Boot boot) {
        Start(boot);
        driver->Frames(2);
    }
    void StartGarage() { StartGarage(Boot{}); }

    // The title screen's language button, then the garage in that language.
    void ChooseLanguage(const std::string& button) {
        driver->Tap(button);
        driver->Wait(0.1);
        ASSERT_EQ(driver->engine().activeScene(), "Bikes");
    }

    GameObject* Object(const std::string& path) const { return FindObject(path); }
    GameObject* Card(int position) const { return FindObject("btBike" + std::to_string(position)); }
    BtBike& CardOf(int position) const { return *Card(position)->GetComponent<BtBike>(); }
    // The card's child, found even when hidden.
    GameObject* Part(int position, const std::string& child) const {
        Transform* part = Card(position)->transform().Find(child);
        return part ? &part->gameObject() : nullptr;
    }
    static std::string TextOf(const GameObject* object) { return object->GetComponent<Text>()->text; }
    static float AlphaOf(const GameObject* object) { return object->GetComponent<Image>()->color.a; }
    static Rect ScreenRectOf(const GameObject* object) { return object->GetComponent<RectTransform>()->screenRect(); }

    // The strip of pages, its x in screen pixels, and where it rests for page p: pages lie the
    // canvas's width on screen apart (the view's, which is the screen's on a phone).
    GameObject* Strip() const { return FindObject("Canvas/levelHolder"); }
    float StripX() const { return Strip()->transform().position().x; }
    float RestX(int page) const {
        return static_cast<float>(App::screenWidth()) / 2 - static_cast<float>(page - 1) * Width();
    }
    float Width() const { return ViewRect().width; }

    int Played(const std::string& effect) const {
        if (!AudioManager::instance) return 0;
        const auto& counts = AudioManager::instance->playCounts();
        const auto it = counts.find(effect);
        return it == counts.end() ? 0 : it->second;
    }
    std::string SavePath() const { return dir.File("gamesave.save"); }

    testsupport::TempDir dir;
    std::unique_ptr<app::GameDriver> driver;
};

}  // namespace garagetest
