#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Assets/Scripts/SaveData.h"
#include "platform/engine.h"
#include "platform/saverecord.h"

namespace revstand {

// The shared state of a run, all static, and the two steps that move it to and from the save
// file. Nothing uses an instance. Money changes only through AddMoney and SpendMoney: they keep
// the anti-tamper value mCheck in step, and a save is refused once m no longer matches it.
class DataManager : public engine::Component<DataManager> {
public:
    static float m;                            // money, in dollars
    static engine::StringDictionary dicBikes;  // "bike7_unlocked" -> "0" or "1", in stored order
    static engine::StringList listCodes;       // one-time codes already redeemed
    static std::int32_t lastDailyReward;       // YYYYMMDD, carried as it is
    static float mCheck;                       // the anti-tamper value beside the money
    static bool wasHacked;                     // the check failed in this run; stays set
    static std::optional<std::string> scene;   // the scene whose controller was made last; none at first
    static std::int32_t scenario;              // the stand's backdrop, 1 or 2
    static bool echo;
    static bool gameLoaded;  // the save file was read in this run
    static bool dontLoad;    // no usable save file at the first attempt
    // The file at the save path could not be read, or was damaged and could not be moved aside:
    // it may be all that is left of the player's progress, so this run never saves over it.
    static inline bool keepSaveFile = false;

    // What the player is told about the save file, on whatever screen is up.
    enum class SaveTrouble {
        None,
        SetAside,  // a damaged save was moved aside; a new game started
        Kept,      // the save file is kept as it is, and nothing is saved over it
        Failed,    // a save did not reach the disk (or the platform's store); the next one tries again
    };
    // The latest trouble, waiting for the save notice to show it; None once shown.
    static inline SaveTrouble troubleToTell = SaveTrouble::None;
    // Why the latest save did not go through; empty while the progress is on the disk.
    static inline std::string unsavedBecause;

    // Adds the locked flag of every bike, 1 to BikesManager::allBikes, when the table is empty.
    static void SetBikes();
    // Reads the save file into the state, at most once a run.
    static void LoadGame();
    // Banks Game::totalBonus unless saveReward, runs the anti-tamper check, writes the file.
    static void SaveGame(bool saveReward);

    // Money
    static void AddMoney(float amount);
    static void SpendMoney(float amount);
    // The anti-tamper check: false once m has changed other than through the two above, in
    // memory or in the save file.
    static bool MoneyIsGenuine();

    // The record SaveGame writes: it refers to the live table and list.
    static SaveData BuildSaveData();
    // Takes a record's chosen bike, money, check value and date, and its table and list when present.
    static void ApplySaveData(SaveData data);
    // The persistent data folder + "/gamesave.save".
    static std::string SavePath();
    // Every member back to its value at the start of the app.
    static void ResetState();
    // The game is closing: says once more when its latest progress could not be saved.
    static void SayWhatIsUnsaved();

private:
    static void UpdateStats();
    static void ChangeMoney(float newValue);
    static float Seal(float money);
    static void SetAside(const std::string& path, const std::string& reason);
    static void KeepUnreadable(const std::string& reason);
    static bool WriteSaveFile();
    static void StoreFailed(const std::string& reason);
    static void ShowSaveErrorPopup();
};

}  // namespace revstand
