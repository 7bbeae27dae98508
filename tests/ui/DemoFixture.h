// Boots the demonstration scene through the headless driver, with its pictures made afresh.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <memory>
#include <string>

#include "app/GameDriver.h"
#include "support/TempDir.h"
#include "ui/DemoScene.h"

namespace uitest {

using revstand::app::DriverOptions;
using revstand::app::GameDriver;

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
        const engine::Json state = driver.State();
        for (const engine::Json& object : state.Find("objects")->items()) {
            if (object.Find("path")->ScalarText() != path) continue;
            const engine::Json* value = object.Find(field);
            return value ? value->ScalarText() : "(none)";
        }
        return "(no object)";
    }

    struct PictureRect {
        float x, y, width, height;
    };
    static PictureRect RectOf(GameDriver& driver, const std::string& path) {
        const auto number = [&](const char* field) { return std::stof(StateOf(driver, path, std::string("rect.") + field)); };
        return {number("x"), number("y"), number("width"), number("height")};
    }

    // A saved picture, read back.
    class Picture {
    public:
        explicit Picture(const std::string& png) {
            if (SDL_Surface* loaded = IMG_Load(png.c_str())) {
                surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
                SDL_FreeSurface(loaded);
            }
            EXPECT_NE(surface_, nullptr) << png;
        }
        ~Picture() { SDL_FreeSurface(surface_); }
        Picture(const Picture&) = delete;
        Picture& operator=(const Picture&) = delete;

        // The pixel as 0xRRGGBBAA, origin top-left.
        std::uint32_t At(float x, float y) const {
            if (!surface_) return 0;
            const auto* p = static_cast<const std::uint8_t*>(surface_->pixels) + static_cast<int>(y) * surface_->pitch +
                            static_cast<int>(x) * 4;
            return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
        }

    private:
        SDL_Surface* surface_ = nullptr;
    };

    testsupport::TempDir assets;
    testsupport::TempDir data;
};

}  // namespace uitest
