#include "Assets/Scripts/DataManager.h"

#include <bit>

#include "Assets/Scripts/BikesManager.h"
#include "Assets/Scripts/Game.h"
#include "Assets/Scripts/GameSettings.h"
#include "Assets/Scripts/PopupManager.h"
#include "platform/files.h"

namespace revstand {

namespace {
constexpr float kStartMoney = 2000;
constexpr std::int32_t kStartDailyReward = 20210221;
}  // namespace

float DataManager::m = kStartMoney;
engine::StringDictionary DataManager::dicBikes;
engine::StringList DataManager::listCodes;
std::int32_t DataManager::lastDailyReward = kStartDailyReward;
float DataManager::mCheck = 0;  // the seal of the starting money
bool DataManager::wasHacked = false;
std::optional<std::string> DataManager::scene;
std::int32_t DataManager::scenario = 1;
bool DataManager::echo = false;
bool DataManager::gameLoaded = false;
bool DataManager::dontLoad = false;

void DataManager::SetBikes() {
    if (!dicBikes.empty()) return;
    for (std::int32_t n = 1; n <= BikesManager::allBikes; ++n)
        dicBikes.Add("bike" + std::to_string(n) + "_unlocked", "0");
}

void DataManager::LoadGame() {
    if (gameLoaded || dontLoad) return;
    if (const std::string unread = engine::StoreUnreadBecause(); !unread.empty()) return KeepUnreadable(unread);
    const std::string path = SavePath();
    if (!engine::FileExists(path)) {
        engine::Log("No game saved!");
        dontLoad = true;
        return;
    }
    SaveData data;
    try {
        data = SaveData::ReadFile(path);
    } catch (const engine::SaveFormatError& e) {
        SetAside(path, e.what());  // damaged, cut short, or far larger than any save
    } catch (const engine::StorageError& e) {
        KeepUnreadable(e.what());  // unread, so nothing is known of it: it may be a good save
    }
    if (dontLoad) return;
    ApplySaveData(std::move(data));
    gameLoaded = true;
    engine::Log("Game Loaded.");
    engine::Log("listCodes=" + std::to_string(listCodes.size()));
}

void DataManager::SaveGame(bool saveReward) {
    if (!saveReward) UpdateStats();
    if (!MoneyIsGenuine()) wasHacked = true;
    if (wasHacked) return ShowSaveErrorPopup();
    if (keepSaveFile) {
        unsavedBecause = "the save file that could not be read is kept, and this game does not save over it";
        engine::LogError("The game was not saved: " + unsavedBecause + ".");
        troubleToTell = SaveTrouble::Kept;
        return;
    }
    if (!WriteSaveFile()) {
        troubleToTell = SaveTrouble::Failed;
        return;
    }
    unsavedBecause.clear();
    engine::Log("Game Saved.");
}

// The game plays on with its state in memory when the write fails; the next save tries again.
bool DataManager::WriteSaveFile() {
    // mCheck is in step already: every change of money seals the new value.
    const std::string bytes = BuildSaveData().Serialize();
    try {
        engine::OnStoreFailure(&DataManager::StoreFailed);
        engine::WriteFileSafely(SavePath(), bytes);
        return true;
    } catch (const engine::StorageError& e) {
        unsavedBecause = e.what();
        engine::LogError("The game could not be saved: " + unsavedBecause);
        return false;
    }
}

// "Game Saved." said that the file was written; where the platform copies the folder on into a
// store of its own (the browser's IndexedDB), the copy may still fail, and is told as any save that
// failed. The next save copies the whole folder again.
void DataManager::StoreFailed(const std::string& reason) {
    unsavedBecause = reason;
    engine::LogError("The game could not be saved: " + unsavedBecause);
    troubleToTell = SaveTrouble::Failed;
}

void DataManager::SayWhatIsUnsaved() {
    if (unsavedBecause.empty()) return;
    engine::LogError("The game closes with progress that is not saved: " + unsavedBecause + ".");
}

void DataManager::AddMoney(float amount) { ChangeMoney(m + amount); }

void DataManager::SpendMoney(float amount) { ChangeMoney(m - amount); }

// The anti-tamper rule: mCheck is a keyed digest of the exact bits of m (24 bits of a hash keyed
// by the "save.checkKey" setting, held as a whole number below 2^24, which a float carries
// exactly). Every change of money the game makes goes through ChangeMoney, which seals the new
// value whatever it is, so any amount at any float value passes, above 2^24 too, where float
// steps exceed a dollar. A value changed behind the game's back, in memory or in the file, no
// longer matches its seal (a guess matches once in 2^24 tries). The starting money's seal is 0
// by definition, so the state is sound before the settings are read.
bool DataManager::MoneyIsGenuine() {
    return std::bit_cast<std::uint32_t>(mCheck) == std::bit_cast<std::uint32_t>(Seal(m));
}

void DataManager::ChangeMoney(float newValue) {
    // A value that was already forged stays unsealed: a later legitimate change cannot launder it.
    const bool genuine = MoneyIsGenuine();
    m = newValue;
    if (genuine) mCheck = Seal(m);
}

float DataManager::Seal(float money) {
    const auto bits = std::bit_cast<std::uint32_t>(money);
    if (bits == std::bit_cast<std::uint32_t>(kStartMoney)) return 0;
    // FNV-1a over the key and the money's bytes, then a 64-bit finaliser to spread every bit.
    std::uint64_t h = 0xcbf29ce484222325u;
    const auto mix = [&h](std::uint8_t byte) { h = (h ^ byte) * 0x100000001b3u; };
    for (const char c : engine::App::Setting(settings::kSaveCheckKey)) mix(static_cast<std::uint8_t>(c));
    for (int shift = 0; shift < 32; shift += 8) mix(static_cast<std::uint8_t>(bits >> shift));
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdu;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53u;
    h ^= h >> 33;
    return static_cast<float>(h & 0xFFFFFFu);
}

std::string DataManager::SavePath() { return engine::App::persistentDataPath() + "/gamesave.save"; }

void DataManager::ResetState() {
    m = kStartMoney;
    dicBikes = {};
    listCodes = {};
    lastDailyReward = kStartDailyReward;
    mCheck = 0;
    wasHacked = false;
    scene.reset();
    scenario = 1;
    echo = false;
    gameLoaded = false;
    dontLoad = false;
    keepSaveFile = false;
    troubleToTell = SaveTrouble::None;
    unsavedBecause.clear();
}

void DataManager::UpdateStats() { AddMoney(Game::totalBonus); }

SaveData DataManager::BuildSaveData() {
    SaveData data;
    data.curBike = BikesManager::curBike;
    data.m = m;
    data.mCheck = mCheck;
    data.lastDailyReward = lastDailyReward;
    // The record refers to the live table and list; nothing is copied.
    data.dicBikes = engine::Borrow(dicBikes);
    data.listCodes = engine::Borrow(listCodes);
    return data;
}

void DataManager::ApplySaveData(SaveData data) {
    BikesManager::curBike = data.curBike;
    m = data.m;
    mCheck = data.mCheck;
    lastDailyReward = data.lastDailyReward;
    if (data.dicBikes) dicBikes = std::move(*data.dicBikes);
    if (data.listCodes) listCodes = std::move(*data.listCodes);
}

// A damaged save is kept for a look later, never overwritten by the new game's first save.
void DataManager::SetAside(const std::string& path, const std::string& reason) {
    dontLoad = true;
    try {
        const std::string aside = engine::MoveFileAside(path);
        engine::LogError("The save file cannot be read (" + reason + "); it was moved to " + aside +
                         " and a new game starts.");
        troubleToTell = SaveTrouble::SetAside;
    } catch (const engine::StorageError& e) {
        keepSaveFile = true;
        engine::LogError("The save file cannot be read (" + reason + ") nor moved aside (" + e.what() +
                         "); a new game starts, and this game will not save over the file.");
        troubleToTell = SaveTrouble::Kept;
    }
}

// A file refused by the system (its permissions, a read error, a folder in its place) is left
// where it is: once the cause is mended, the next start reads it.
void DataManager::KeepUnreadable(const std::string& reason) {
    dontLoad = true;
    keepSaveFile = true;
    engine::LogError("The save file cannot be opened (" + reason +
                     "); it is left as it is, a new game starts, and this game will not save over it.");
    troubleToTell = SaveTrouble::Kept;
}

// The refusal is the save-error popup's, on the screen the save was made from.
void DataManager::ShowSaveErrorPopup() {
    engine::LogError("Save refused: the money failed the anti-tamper check.");
    if (auto* popups = engine::FindObjectOfType<PopupManager>()) popups->CreatePopupHacked();
}

}  // namespace revstand
