/*
 * Takes a snapshot of the running game as one JSON object: static game values first, then what is
 * found in the scene, then the engine's own records. The Add helpers write a section only when its
 * object exists, so a reader must take a missing "settings", "bike" or "camera" as not there at
 * present. The helpers that return a Json give a value in every case, if need be an empty one.
 * Building the document is not a pure read, as listing the objects lays out the interface first.
 */
#include "app/StateDocument.h"

#include "Assets/Scripts/AdmobManager.h"
#include "Assets/Scripts/AudioManager.h"
#include "Assets/Scripts/Bike.h"
#include "Assets/Scripts/BikeSound.h"
#include "Assets/Scripts/BikesManager.h"
#include "Assets/Scripts/DataManager.h"
#include "Assets/Scripts/Game.h"
#include "Assets/Scripts/Settings.h"
#include "app/SaveDocument.h"
#include "platform/ads/HouseAdNetwork.h"
#include "platform/audio.h"
#include "platform/core/ui/UiTree.h"
#include "platform/ui.h"

namespace revstand::app {

namespace {

// Bounds the log section, so that the document does not grow with the length of the run.
constexpr std::size_t kLogLines = 200;

// A widget's rectangle in screen pixels, origin top-left, y down: as on a screenshot and in the
// script's drag coordinates.
Json PictureRect(const engine::RectTransform& rectTransform, int screenHeight) {
    const engine::Rect r = rectTransform.screenRect();
    Json rect = Json::Object();
    rect["x"] = r.x;
    // The engine's y is the rectangle's lower edge measured up from the bottom, so both it and the
    // height come off. On a screen 720 high, y 100 with height 50 gives 720 - 100 - 50 = 570.
    rect["y"] = static_cast<float>(screenHeight) - r.y - r.height;
    rect["width"] = r.width;
    rect["height"] = r.height;
    return rect;
}

// Each key appears only when the object has that component, so a plain object keeps just its path
// and state. The alpha is the graphic's own colour, not multiplied by anything above it in the
// tree.
void AddWidget(const engine::Engine& e, const engine::GameObject& o, Json& entry) {
    if (const auto* text = o.GetComponent<engine::Text>()) entry["text"] = text->text;
    if (const auto* rectTransform = o.GetComponent<engine::RectTransform>())
        entry["rect"] = PictureRect(*rectTransform, e.options().screenHeight);
    if (const auto* graphic = o.GetComponent<engine::Graphic>()) entry["alpha"] = graphic->color.a;
}

Json Objects(const engine::Engine& e) {
    engine::UiTree::LayOut();  // the rectangles as the next frame would show them
    Json list = Json::Array();
    for (const engine::GameObject* o : e.SceneObjects()) {
        // Inactive objects are not filtered out here, so a reader has to check "active". The list
        // is an array and not keyed by path, which lets two objects with the same path both
        // appear.
        if (o->name.empty()) continue;
        Json entry = Json::Object();
        entry["path"] = o->Path();
        entry["active"] = o->activeInHierarchy();
        AddWidget(e, *o, entry);
        list.Push(std::move(entry));
    }
    return list;
}

// The persistent switches, once the first scene has made them.
void AddSettings(Json& state) {
    // Looked up afresh for each document, so no pointer outlives the scene it came from.
    const auto* settings = engine::FindObjectOfType<Settings>();
    if (!settings) return;
    Json& s = state["settings"];
    s["debug"] = settings->debug;
    s["sound"] = settings->sound;
    s["music"] = settings->music;
    s["lang"] = settings->lang;
}

// The engine on the stand, and what its sound is playing.
void AddBike(Json& state) {
    const auto* bike = engine::FindObjectOfType<Bike>();
    if (!bike) return;
    Json& b = state["bike"];
    b["rpmPercent"] = bike->rpmPercent;
    b["temperature"] = bike->temperature;
    b["accelerating"] = bike->accelerating;
    b["broken"] = bike->broken;
    b["turbo"] = bike->turbo;
    // The sound, its source and the source's clip may each be null. Every step falls back to an
    // empty name, 0 or false, so these four keys are present whenever the bike is.
    const BikeSound* sound = bike->bikeSoundClass.get();
    const engine::AudioSource* source = sound ? sound->audioSource.get() : nullptr;
    b["playingNow"] = sound ? sound->playingNow : std::string();
    b["clipTime"] = source ? source->time() : 0.0f;
    b["clipLength"] = source && source->clip() ? source->clip()->length() : 0.0f;
    b["sourcePlaying"] = source && source->isPlaying();
}

void AddCamera(Json& state) {
    // Found by the object's name, not by a component: an object renamed in the scene drops the
    // section.
    const engine::GameObject* camera = engine::FindObject("camera");
    if (!camera) return;
    const engine::Vec3 p = camera->transform().position();
    Json& c = state["camera"];
    c["x"] = p.x;
    c["y"] = p.y;
    c["z"] = p.z;
}

Json Strings(const std::vector<std::string>& lines) {
    Json list = Json::Array();
    for (const std::string& line : lines) list.Push(line);
    return list;
}

// How often each named effect has been played.
Json Sounds() {
    // Stays an empty object while there is no audio manager, so "sounds" can be read without a
    // check.
    Json counts = Json::Object();
    if (const AudioManager* player = AudioManager::instance.get()) {
        for (const auto& [name, count] : player->playCounts()) counts[name] = count;
    }
    return counts;
}

// The ads manager's counter and flags, and every ad the network knows with its stage.
Json Ads() {
    Json ads = Json::Object();
    if (const AdmobManager* manager = AdmobManager::instance.get()) {
        ads["adTimeElapsed"] = SaveDocument::Number(manager->adTimeElapsed);
        ads["adTime"] = SaveDocument::Number(manager->adTime);
        ads["interstitialLoaded"] = manager->interstitialLoaded;
    }
    // A static flag, so it is written even without a manager, unlike the three values above.
    ads["rewardedLoaded"] = AdmobManager::rewardedLoaded;
    Json units = Json::Array();
    if (const auto* network = engine::ads::house::HouseAdNetwork::Current()) {
        // Indexed by the numeric value of the record's format: the names must stand in the enum's
        // order, and a new format needs its name added here.
        static constexpr const char* kFormats[] = {"banner", "interstitial", "rewarded"};
        for (const auto& record : network->Records()) {
            Json unit = Json::Object();
            unit["format"] = kFormats[static_cast<int>(record.format)];
            unit["unitId"] = record.unitId;
            unit["stage"] = record.stage;
            units.Push(std::move(unit));
        }
        ads["showingFullScreen"] = network->showingFullScreen();
        ads["requests"] = network->requests();
    }
    // Set outside the check, so without a network it is an empty array, while "showingFullScreen"
    // and "requests" are missing.
    ads["units"] = std::move(units);
    return ads;
}

}  // namespace

// The gamepad rumbles asked for so far, and the latest.
Json Rumble(const engine::InputState& input) {
    Json rumble = Json::Object();
    rumble["count"] = input.rumbleCount();
    // Before the first rumble there is only the count, 0, and no strengths or length.
    if (const auto& last = input.lastRumble()) {
        rumble["low"] = last->lowFrequency;
        rumble["high"] = last->highFrequency;
        rumble["seconds"] = last->seconds;
    }
    return rumble;
}

Json BuildStateDocument(const engine::Engine& e) {
    Json state = Json::Object();
    state["frame"] = e.frameCount();
    state["time"] = e.time();
    state["scene"] = e.activeScene();
    // The floats that go through Number stay readable even when not finite, where a plain JSON
    // number could not hold them.
    state["money"] = SaveDocument::Number(DataManager::m);
    state["mCheck"] = SaveDocument::Number(DataManager::mCheck);
    state["wasHacked"] = DataManager::wasHacked;
    state["totalBonus"] = SaveDocument::Number(Game::totalBonus);
    state["curBike"] = BikesManager::curBike;
    state["bikeOrdened"] = BikesManager::bikeOrdened;
    state["allBikes"] = BikesManager::allBikes;
    state["dicBikes"] = SaveDocument::Dictionary(DataManager::dicBikes);
    state["listCodes"] = SaveDocument::List(DataManager::listCodes);
    state["lastDailyReward"] = DataManager::lastDailyReward;
    state["scenario"] = DataManager::scenario;
    state["echo"] = DataManager::echo;
    AddSettings(state);
    AddBike(state);
    AddCamera(state);
    // Comes after the sections above have read their values; the layout it runs concerns the
    // widgets' rectangles.
    state["objects"] = Objects(e);
    state["openedUrls"] = Strings(e.openedUrls());
    state["sounds"] = Sounds();
    state["ads"] = Ads();
    state["rumble"] = Rumble(e.input());
    state["log"] = Strings(e.log().Last(kLogLines));
    return state;
}

}  // namespace revstand::app
