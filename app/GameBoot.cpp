#include "app/GameBoot.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "Assets/Scenes/GameScenes.h"
#include "Assets/Scenes/GameSettings.h"
#include "app/Version.h"
#include "platform/ads/HouseAdNetwork.h"
#include "platform/core/AudioMixer.h"
#include "platform/core/SpriteLibrary.h"
#include "platform/sdl/SdlSpriteLoader.h"

namespace revstand::app {

namespace {
// The house ads answer the game's ad requests, as the settings say they should.
void InstallAdNetwork(engine::Engine& engine) {
    using engine::ads::house::HouseAdNetwork;
    auto options = engine::ads::house::HouseAdOptions::FromSettings(engine.options().settings);
    options.bannerPicture = "bikes/cbr1000rr";
    options.fullScreenPicture = "bikes/hayabusa";
    // A full-screen ad stops the game under it, as one from a real network would: game time stands
    // still (so the ads' own timer does not count it) and every sound holds where it is.
    options.pauseGame = [&engine](bool paused) {
        engine.SetTimeScale(paused ? 0.0f : 1.0f);
        engine::AudioMixer::Current().SetPaused(paused);
    };
    HouseAdNetwork::Install(std::make_shared<HouseAdNetwork>(std::move(options)));
}

// The outside pages the game may open: the eight addresses of the settings' links, and the two
// websites as the link popup opens them, carrying the campaign tag. The engine refuses any other
// address, so nothing but these ever reaches the browser.
std::vector<std::string> OutsidePages(const engine::SettingsFile& values) {
    constexpr std::string_view kPages[] = {
        settings::kPrivacyPolicy, settings::kYoutube,    settings::kGooglePlay, settings::kInstagram,
        settings::kFacebookEn,    settings::kFacebookPt, settings::kWebsiteEn,  settings::kWebsitePt};
    std::vector<std::string> pages;
    for (const std::string_view key : kPages) pages.push_back(*values.Find(key));
    const std::string& tag = *values.Find(settings::kCampaignTag);
    for (const std::string_view key : {settings::kWebsiteEn, settings::kWebsitePt})
        pages.push_back(settings::WithCampaignTag(*values.Find(key), tag));
    return pages;
}
}  // namespace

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
    engine->AllowUrls(OutsidePages(engine->options().settings));
    // A folder named on the command line may not exist yet; the player's own folder always does.
    std::error_code folderError;
    if (!options.dataDir.empty() && !std::filesystem::create_directories(options.dataDir, folderError) && folderError)
        engine->log().Write("cannot make the data folder " + options.dataDir + ": " + folderError.message(), true);

    InstallAdNetwork(*engine);
    engine::SpriteLibrary::SetLoader(std::make_unique<engine::sdl::SdlSpriteLoader>(options.assetDir));
    RegisterGame();
    if (options.registerScenes) options.registerScenes();
    const std::string scene = options.scene.empty() ? std::string(FirstScene()) : options.scene;
    if (!engine->HasScene(scene)) throw std::runtime_error("no scene named '" + scene + "'");
    engine->Boot(scene);
    return engine;
}

}  // namespace revstand::app
