// The stand in a real window under an Xvfb of the test's own, opened in the test's process, with
// the headless driver's fixed frames: the window's events are handled before each frame.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "Assets/Scripts/Bike.h"
#include "Assets/Scripts/RunState.h"
#include "app/GameDriver.h"
#include "platform/sdl/GameWindow.h"
#include "platform/sdl/WindowInput.h"
#include "support/TempDir.h"
#include "support/XServer.h"

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (x_.display().empty()) GTEST_SKIP() << "Xvfb does not start here";
        setenv("DISPLAY", x_.display().c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("SDL_RENDER_DRIVER", "software", 1);  // no GL driver's threads and caches in the test
        revstand::ResetRunState();
        revstand::app::DriverOptions o;
        o.scene = "Throttle";
        o.dataDir = dir_.path().string();
        o.assetDir = REVSTAND_ASSET_DIR;
        o.seed = 7;
        driver = std::make_unique<revstand::app::GameDriver>(o);
        window = std::make_unique<engine::sdl::GameWindow>(540, 960, engine::sdl::WindowName{"window test"});
        input = std::make_unique<engine::sdl::WindowInput>(*window);
    }
    void TearDown() override {
        input.reset();
        window.reset();
        driver.reset();
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        unsetenv("SDL_RENDER_DRIVER");
    }
    // Frames as the window runs them: its events first, then the frame.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            input->HandleEvents(driver->engine());
            driver->Frames(1);
        }
    }
    revstand::Bike& bike() { return *engine::FindObjectOfType<revstand::Bike>(); }

    std::unique_ptr<revstand::app::GameDriver> driver;
    std::unique_ptr<engine::sdl::GameWindow> window;
    std::unique_ptr<engine::sdl::WindowInput> input;

private:
    testsupport::XServer x_;
    testsupport::TempDir dir_;
};
