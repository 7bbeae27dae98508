#include "app/GameBoot.h"

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "Assets/Scenes/GameScenes.h"
#include "Assets/Scripts/GameSettings.h"
#include "app/Version.h"
#include "platform/ads/HouseAdNetwork.h"
#include "platform/core/audio/AudioMixer.h"
#include "platform/files.h"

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
    constexpr std::string_view kPages[] = {settings::kPrivacyPolicy, settings::kYoutube,    settings::kGooglePlay,
                                           settings::kInstagram,     settings::kFacebookEn, settings::kFacebookPt,
                                           settings::kWebsiteEn,     settings::kWebsitePt};
    std::vector<std::string> pages;
    for (const std::string_view key : kPages) pages.push_back(*values.Find(key));
    const std::string& tag = *values.Find(settings::kCampaignTag);
    for (const std::string_view key : {settings::kWebsiteEn, settings::kWebsitePt})
        pages.push_back(settings::WithCampaignTag(*values.Find(key), tag));
    return pages;
}

// Every key of the settings file and what its value must be: the file is refused at start, naming
// the line, when a value is not of its type, and the game never runs on a value it cannot use.
constexpr std::string_view kFillWords[] = {"always", "never"};
constexpr double kMaxAdSeconds = 3600;
constexpr double kMaxSeed = 4294967295.0;
using engine::SettingType;
// A key of the house ads (platform/ads): each has its default, and a number starts at 0.
constexpr engine::SettingRule AdOption(std::string_view key, SettingType type, double high) {
    return {.key = key, .type = type, .required = false, .low = 0, .high = high};
}
constexpr engine::SettingRule kSettingRules[] = {
    {.key = settings::kBannerId, .type = SettingType::Identifier},
    {.key = settings::kInterstitialId, .type = SettingType::Identifier},
    {.key = settings::kRewardedId, .type = SettingType::Identifier},
    {.key = "ads.fill", .type = SettingType::Number, .required = false, .high = 1, .words = kFillWords},
    AdOption("ads.fillSeed", SettingType::WholeNumber, kMaxSeed),
    AdOption("ads.loadDelay", SettingType::Seconds, kMaxAdSeconds),
    AdOption("ads.rewardedSeconds", SettingType::Seconds, kMaxAdSeconds),
    AdOption("ads.interstitialSeconds", SettingType::Seconds, kMaxAdSeconds),
    {.key = settings::kPrivacyPolicy, .type = SettingType::WebAddress},
    {.key = settings::kYoutube, .type = SettingType::WebAddress},
    {.key = settings::kGooglePlay, .type = SettingType::WebAddress},
    {.key = settings::kInstagram, .type = SettingType::WebAddress},
    {.key = settings::kFacebookEn, .type = SettingType::WebAddress},
    {.key = settings::kFacebookPt, .type = SettingType::WebAddress},
    {.key = settings::kWebsiteEn, .type = SettingType::WebAddress},
    {.key = settings::kWebsitePt, .type = SettingType::WebAddress},
    // Carried as it stands in the websites' addresses.
    {.key = settings::kCampaignTag, .type = SettingType::AddressWord},
    {.key = settings::kWebsiteHostEn, .type = SettingType::HostName},
    {.key = settings::kWebsiteHostPt, .type = SettingType::HostName},
    // Typed by the player into the code popup.
    {.key = settings::kCodeDebug, .type = SettingType::Text},
    {.key = settings::kCode50k, .type = SettingType::Text},
    {.key = settings::kCodeGift, .type = SettingType::Text},
    {.key = settings::kSaveCheckKey, .type = SettingType::Text},
};

// The settings file is about two kilobytes; one many times that size is not ours.
constexpr std::size_t kMaxSettingsBytes = 64 * 1024;

// A folder, a pipe, a device or a huge file is refused at once, unread, as a settings error.
engine::SettingsFile ReadSettings(const std::string& path) {
    std::string text;
    try {
        text = engine::ReadWholeFile(path, kMaxSettingsBytes);
    } catch (const engine::StorageError& e) {
        throw engine::SettingsError(e.what());
    }
    return engine::SettingsFile::Parse(text, path, kSettingRules);
}
}  // namespace

std::shared_ptr<engine::posix::DataFolderLock> LockDataFolder(const std::string& dataDir) {
    if (dataDir.empty()) return nullptr;  // a driver made without a folder saves nowhere
    auto lock = engine::posix::DataFolderLock::Acquire(dataDir);
    // The game still plays; each save tries the lock again, and says on the screen when it fails.
    if (!lock->IsHeld())
        std::fprintf(stderr, "revstand: %s; the game tries again at each save\n", lock->problem().c_str());
    return lock;
}

std::unique_ptr<engine::Engine> StartEngine(const DriverOptions& options, bool headless,
                                            const BackendMaker& makeBackend) {
    const std::string settingsPath =
        options.settingsPath.empty() ? options.assetDir + "/settings.ini" : options.settingsPath;

    engine::EngineOptions e;
    e.fixedStep = headless ? options.step : 0;
    e.seed = options.seed;
    e.dataDir = options.dataDir;
    e.version = kVersion;
    e.settings = ReadSettings(settingsPath);
    e.screenWidth = options.screenWidth;
    e.screenHeight = options.screenHeight;
    e.echoLog = options.echoLog;
    auto engine = std::make_unique<engine::Engine>(std::move(e));
    engine->AllowUrls(OutsidePages(engine->options().settings));

    InstallAdNetwork(*engine);
    engine::InstallBackend(*engine, makeBackend(*engine));
    RegisterGame();
    if (options.registerScenes) options.registerScenes();
    const std::string scene = options.scene.empty() ? std::string(FirstScene()) : options.scene;
    if (!engine->HasScene(scene)) throw std::runtime_error("no scene named '" + scene + "'");
    engine->Boot(scene);
    return engine;
}

}  // namespace revstand::app
