// What a program tells the game as it starts it: the window's, the headless driver's and the page's.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace revstand::app {

struct DriverOptions {
    std::string scene;         // empty: the game's first scene
    std::string dataDir;       // where the save file goes
    std::string assetDir;      // the build's asset folder
    std::string settingsPath;  // empty: settings.ini in assetDir
    std::uint64_t seed = 0;
    double step = 1.0 / 60.0;
    int screenWidth = 540;
    int screenHeight = 960;
    bool echoLog = false;
    std::function<void()> registerScenes;  // scenes and templates beside the game's (test fixtures)
};

}  // namespace revstand::app
