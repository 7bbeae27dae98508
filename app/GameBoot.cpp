#include "app/GameBoot.h"

#include <filesystem>
#include <stdexcept>

#include "Assets/Scenes/GameScenes.h"
#include "Assets/Scenes/GameSettings.h"
#include "app/Version.h"
#include "platform/core/SpriteLibrary.h"
#include "platform/sdl/SdlSpriteLoader.h"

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
    // A folder named on the command line may not exist yet; the player's own folder always does.
    std::error_code folderError;
    if (!options.dataDir.empty() && !std::filesystem::create_directories(options.dataDir, folderError) && folderError)
        engine->log().Write("cannot make the data folder " + options.dataDir + ": " + folderError.message(), true);

    engine::SpriteLibrary::SetLoader(std::make_unique<engine::sdl::SdlSpriteLoader>(options.assetDir));
    RegisterGame();
    if (options.registerScenes) options.registerScenes();
    const std::string scene = options.scene.empty() ? std::string(FirstScene()) : options.scene;
    if (!engine->HasScene(scene)) throw std::runtime_error("no scene named '" + scene + "'");
    engine->Boot(scene);
    return engine;
}

}  // namespace revstand::app
