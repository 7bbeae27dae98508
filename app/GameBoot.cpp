#include "app/GameBoot.h"

#include <stdexcept>

#include "Assets/Scenes/GameScenes.h"
#include "Assets/Scenes/GameSettings.h"
#include "app/Version.h"
#include "platform/core/SpriteLibrary.h"
#include "platform/sdl/SdlSprite.h"

namespace revstand::app {

std::unique_ptr<engine::Engine> StartEngine(const DriverOptions& options, bool headless) {
    const std::string settingsPath =
        options.settingsPath.empty() ? options.assetDir + "/settings.ini" : options.settingsPath;

    engine::EngineOptions e;
    e.fixedStep = headless ? options.step : 0;
    e.seed = options.seed;
    e.dataDir = options.dataDir;
    e.version = kVersion;
    e.settings = engine::SettingsFile::Load(settingsPath, settings::Required());
    e.screenWidth = options.screenWidth;
    e.screenHeight = options.screenHeight;
    e.headless = headless;
    e.echoLog = options.echoLog;
    auto engine = std::make_unique<engine::Engine>(std::move(e));

    engine::SpriteLibrary::SetLoader([assetDir = options.assetDir](std::string_view key, std::string& error) {
        return engine::sdl::SdlSprite::Load(assetDir, key, error);
    });
    RegisterGame();
    if (options.registerScenes) options.registerScenes();
    const std::string scene = options.scene.empty() ? std::string(FirstScene()) : options.scene;
    if (!engine->HasScene(scene)) throw std::runtime_error("no scene named '" + scene + "'");
    engine->Boot(scene);
    return engine;
}

}  // namespace revstand::app
