// Sets the engine up for the game the same way for the window and for the headless driver.
#pragma once

#include <memory>

#include "app/GameDriver.h"
#include "platform/core/Engine.h"

namespace revstand::app {

// An engine with the settings read, the pictures found in the asset folder and every scene
// registered, booted into the chosen scene (built by its first frame). A step of 0 leaves the
// clock to the caller's measurements. Throws engine::SettingsError for unusable settings and
// std::runtime_error for an unknown scene.
std::unique_ptr<engine::Engine> StartEngine(const DriverOptions& options, bool headless);

}  // namespace revstand::app
