#include "app/StateDocument.h"

#include "Assets/Scripts/BikesManager.h"
#include "Assets/Scripts/DataManager.h"
#include "Assets/Scripts/Game.h"
#include "app/SaveDocument.h"

namespace revstand::app {

namespace {

constexpr std::size_t kLogLines = 200;

engine::Json Objects(const engine::Engine& e) {
    engine::Json list = engine::Json::Array();
    for (const engine::GameObject* o : e.SceneObjects()) {
        if (o->name.empty()) continue;
        engine::Json entry = engine::Json::Object();
        entry["path"] = o->Path();
        entry["active"] = o->activeInHierarchy();
        list.Push(std::move(entry));
    }
    return list;
}

engine::Json Strings(const std::vector<std::string>& lines) {
    engine::Json list = engine::Json::Array();
    for (const std::string& line : lines) list.Push(line);
    return list;
}

}  // namespace

engine::Json BuildStateDocument(const engine::Engine& e) {
    engine::Json state = engine::Json::Object();
    state["frame"] = e.frameCount();
    state["time"] = e.time();
    state["scene"] = e.activeScene();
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
    state["objects"] = Objects(e);
    state["openedUrls"] = Strings(e.openedUrls());
    state["log"] = Strings(e.log().Last(kLogLines));
    return state;
}

}  // namespace revstand::app
