// The game booted through the headless driver with its house ads, and the ways a player meets
// them: waiting for the ad counter, the banner, the full-screen ads and the video popup.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "Assets/Scripts/AdmobManager.h"
#include "Assets/Scripts/AudioManager.h"
#include "Assets/Scripts/BikesManager.h"
#include "Assets/Scripts/DataManager.h"
#include "Assets/Scripts/PageSwiper.h"
#include "Assets/Scripts/PopupManager.h"
#include "Assets/Scripts/RunState.h"
#include "Assets/Scripts/SaveData.h"
#include "Assets/Scripts/SceneControl.h"
#include "Assets/Scripts/Translate.h"
#include "app/GameDriver.h"
#include "platform/ads/HouseAdNetwork.h"
#include "platform/saverecord.h"
#include "platform/ui.h"
#include "support/TempDir.h"

namespace adstest {

using namespace engine;
using namespace revstand;

// Each test calls Start itself, with the scene, fill, bike and screen it needs; until then there
// is no driver, and the helpers that reach into the game must not be called.
class AdsTest : public ::testing::Test {
protected:
    struct Boot {
        std::string scene = "intro";
        std::string fill = "always";
        int bike = 1;
        int width = 540;
        int height = 960;
    };

    // The game keeps its state in statics, which would otherwise carry over from one test to the
    // next.
    void SetUp() override { ResetRunState(); }

    void Start(const Boot& boot) {
        // Set before the driver is made, so that the first scene already finds the bike chosen.
        BikesManager::curBike = boot.bike;
        app::DriverOptions o;
        o.scene = boot.scene;
        o.dataDir = dir.path().string();
        o.assetDir = REVSTAND_ASSET_DIR;
        o.settingsPath = SettingsWithFill(boot.fill);
        o.seed = 5;
        o.screenWidth = boot.width;
        o.screenHeight = boot.height;
        // The new driver is built before the assignment lets go of an old one, so a test that
        // boots twice resets `driver` in between.
        driver = std::make_unique<app::GameDriver>(o);
        driver->Frames(1);
    }
    void Start() { Start(Boot{}); }

    // The shipped settings, with the fill the test asks for.
    std::string SettingsWithFill(const std::string& fill) {
        std::ifstream shipped(std::string(REVSTAND_ASSET_DIR) + "/settings.ini");
        std::stringstream text;
        text << shipped.rdbuf();
        std::string settings = text.str();
        const std::string line = "fill = always";
        // Only the first match is replaced. If the shipped file no longer has this exact line the
        // test is marked as failed, and the settings are written unchanged.
        const auto at = settings.find(line);
        EXPECT_NE(at, std::string::npos);
        if (at != std::string::npos) settings.replace(at, line.size(), "fill = " + fill);
        dir.Write("settings.ini", settings);
        return dir.File("settings.ini");
    }

    AdmobManager& ads() const { return *AdmobManager::instance; }
    ads::house::HouseAdNetwork& network() const { return *ads::house::HouseAdNetwork::Current(); }
    PopupManager& popups() const { return *FindObjectOfType<PopupManager>(); }
    std::string Scene() { return driver->engine().activeScene(); }

    // Waits whole seconds of play until the counter reads `seconds`.
    void WaitForCounter(float seconds) {
        // Bounded at 24000 frames, so a counter that stands still fails the test instead of
        // hanging it. The check is for equality: a counter already past `seconds` fails at once.
        for (int i = 0; i < 60 * 400 && ads().adTimeElapsed < seconds; ++i) driver->Frames(1);
        ASSERT_EQ(ads().adTimeElapsed, seconds);
    }
    void GoTo(const std::string& scene) {
        SceneControl::GoToScene(scene);
        // The change of scene is given a moment to happen before it is checked.
        driver->Wait(0.1);
        ASSERT_EQ(Scene(), scene);
    }

    // A child anywhere under `root`, shown or hidden.
    static GameObject* Under(GameObject* root, const std::string& name) {
        if (!root) return nullptr;
        // Depth first: a child's whole subtree is searched before its next sibling, so of several
        // objects with one name the first in that order is returned.
        for (GameObject* child : root->children()) {
            if (child->name == name) return child;
            if (GameObject* found = Under(child, name)) return found;
        }
        return nullptr;
    }
    static std::string TextOf(GameObject* object) {
        // A missing object or one without text gives a marker, so a failed lookup shows up as a
        // plain mismatch in the test's output.
        auto* text = object ? object->GetComponent<Text>() : nullptr;
        return text ? text->text : "<no text>";
    }
    // An effect that was never counted, or a game without an audio manager, reads as 0.
    int Played(const std::string& effect) const {
        if (!AudioManager::instance) return 0;
        const auto& counts = AudioManager::instance->playCounts();
        const auto it = counts.find(effect);
        return it == counts.end() ? 0 : it->second;
    }
    // Read back from the save file, not from the running game, so it shows what was really
    // written.
    float SavedMoney() const { return SaveData::ReadFile(dir.File("gamesave.save")).m; }

    testsupport::TempDir dir;
    // Declared after `dir` so that it is destroyed first, while the directory holding its data
    // still exists.
    std::unique_ptr<app::GameDriver> driver;
};

}  // namespace adstest
