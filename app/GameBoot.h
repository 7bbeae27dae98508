// Sets the engine up for the game the same way for the window and for the headless driver.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/GameOptions.h"
#include "platform/core/Backend.h"
#include "platform/core/Engine.h"
#include "platform/posix/DataFolderLock.h"

namespace revstand::app {

// The data folder's lock, made with the folder when it is missing, for as long as the game runs.
// Throws engine::posix::FolderInUseError when another game holds it; a folder that cannot be made
// or locked is told on standard error, and its lock is tried again before each save.
std::shared_ptr<engine::posix::DataFolderLock> LockDataFolder(const std::string& dataDir);

// The platform's parts for a new engine (app/Backends.h), made once the engine is there.
using BackendMaker = std::function<engine::Backend(engine::Engine& engine)>;

// An engine with the settings read, the platform's parts installed and every scene registered,
// booted into the chosen scene (built by its first frame). A step of 0 leaves the clock to the
// caller's measurements. Throws engine::SettingsError for unusable settings and
// std::runtime_error for an unknown scene.
std::unique_ptr<engine::Engine> StartEngine(const DriverOptions& options, bool headless,
                                            const BackendMaker& makeBackend);

}  // namespace revstand::app
