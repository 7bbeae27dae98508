// The Throttle stand booted through the headless driver, with a few ways to look inside.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Assets/Scripts/AudioManager.h"
#include "Assets/Scripts/Bike.h"
#include "Assets/Scripts/BikeSound.h"
#include "Assets/Scripts/BikesManager.h"
#include "Assets/Scripts/DataManager.h"
#include "Assets/Scripts/Game.h"
#include "app/GameDriver.h"
#include "support/TempDir.h"

namespace standtest {

using namespace engine;
using namespace revstand;

class StandTest : public ::testing::Test {
protected:
    struct Boot {
        int bike = 1;
        double step = 1.0 / 60.0;
        int width = 540;
        int height = 960;
        std::uint64_t seed = 7;
        std::string dataDir = {};  // empty: the test's own folder
    };

    void Start(Boot boot) {
        BikesManager::curBike = boot.bike;
        app::DriverOptions o;
        o.scene = "Throttle";
        o.dataDir = boot.dataDir.empty() ? dir.path().string() : boot.dataDir;
        o.assetDir = REVSTAND_ASSET_DIR;
        o.seed = boot.seed;
        o.step = boot.step;
        o.screenWidth = boot.width;
        o.screenHeight = boot.height;
        driver = std::make_unique<app::GameDriver>(o);
    }
    void Start() { Start(Boot{}); }

    Bike& bike() { return *FindObjectOfType<Bike>(); }
    Game& game() { return *FindObjectOfType<Game>(); }
    BikeSound& sound() { return *bike().bikeSoundClass; }
    int Played(const std::string& effect) {
        const auto& counts = AudioManager::instance->playCounts();
        const auto it = counts.find(effect);
        return it == counts.end() ? 0 : it->second;
    }
    GameObject* Object(const std::string& path) { return FindObject(path); }
    float MaskWidth() { return Object("Canvas/rpmStripes/mask")->GetComponent<RectTransform>()->sizeDelta.x; }

    // Steps frames until `done` holds, at most `maxFrames` of them: a condition that never comes
    // fails the test where it waits instead of hanging it. True when it came.
    template <class Condition>
    [[nodiscard]] bool FramesUntil(Condition done, int maxFrames) {
        for (int i = 0; i < maxFrames && !done(); ++i) driver->Frames(1);
        return done();
    }

    // Holds the throttle until the engine sits at the cut-off.
    void RevToTheTop() {
        driver->KeyDown(Key::W);
        for (int i = 0; i < 60 * 10 && !(bike().rpmPercent == 100 && sound().playingNow == "corte"); ++i)
            driver->Frames(1);
        ASSERT_EQ(sound().playingNow, "corte");
    }

    testsupport::TempDir dir;
    std::unique_ptr<app::GameDriver> driver;
};

}  // namespace standtest
