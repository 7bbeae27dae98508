// Boots the demonstration scene through the headless driver, with its pictures made afresh.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <memory>
#include <string>

#include "app/GameDriver.h"
#include "support/Picture.h"
#include "support/TempDir.h"
#include "ui/DemoScene.h"

namespace uitest {

using revstand::app::DriverOptions;
using revstand::app::GameDriver;
using revstand::app::Json;

// Gives each test newly written demonstration pictures, a data folder and an empty journal, and
// boots the scene "Demo" from them on request. A test acts through the driver that Boot returns,
// then reads the outcome from the state document, a screenshot or the journal. SetUp clears the
// journal but Boot does not, so a second boot in one test adds to what the first left there.
class DemoTest : public ::testing::Test {
protected:
    void SetUp() override {
        Journal().clear();
        WriteDemoPictures(assets.path().string());
    }

    std::unique_ptr<GameDriver> Boot(int width = 540, int height = 960) {
        DriverOptions o;
        o.scene = "Demo";
        o.dataDir = data.path().string();
        o.assetDir = assets.path().string();
        o.settingsPath = std::string(REVSTAND_ASSET_DIR) + "/settings.ini";
        o.screenWidth = width;
        o.screenHeight = height;
        o.registerScenes = RegisterDemoScene;
        return std::make_unique<GameDriver>(std::move(o));
    }

    // The object's entry in the state document ("rect", "text", "alpha"...).
    static std::string StateOf(GameDriver& driver, const std::string& path, const std::string& field) {
        // Each call takes a new snapshot of the state, and the first object with the path answers.
        const Json state = driver.State();
        for (const Json& object : state.Find("objects")->items()) {
            if (object.Find("path")->ScalarText() != path) continue;
            const Json* value = object.Find(field);
            return value ? value->ScalarText() : "(none)";
        }
        return "(no object)";
    }

    struct PictureRect {
        float x, y, width, height;
    };
    static PictureRect RectOf(GameDriver& driver, const std::string& path) {
        const auto number = [&](const char* field) {
            // std::stof throws on the "(no object)" or "(none)" that StateOf gives for a wrong
            // name, so a misspelt path fails the test instead of reading as 0.
            return std::stof(StateOf(driver, path, std::string("rect.") + field));
        };
        return {number("x"), number("y"), number("width"), number("height")};
    }

    using Picture = testsupport::Picture;

    testsupport::TempDir assets;
    testsupport::TempDir data;
};

}  // namespace uitest
