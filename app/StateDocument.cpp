#include "app/StateDocument.h"

#include "Assets/Scripts/Bike.h"
#include "Assets/Scripts/BikeSound.h"
#include "Assets/Scripts/Settings.h"
#include "platform/audio.h"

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

// The persistent switches, once the first scene has made them.
void AddSettings(engine::Json& state) {
    const auto* settings = engine::FindObjectOfType<Settings>();
    if (!settings) return;
    engine::Json& s = state["settings"];
    s["debug"] = settings->debug;
    s["sound"] = settings->sound;
    s["music"] = settings->music;
    s["lang"] = settings->lang;
}

// The engine on the stand, and what its sound is playing.
void AddBike(engine::Json& state) {
    const auto* bike = engine::FindObjectOfType<Bike>();
    if (!bike) return;
    engine::Json& b = state["bike"];
    b["rpmPercent"] = bike->rpmPercent;
    b["temperature"] = bike->temperature;
    b["accelerating"] = bike->accelerating;
    b["broken"] = bike->broken;
    b["turbo"] = bike->turbo;
    const BikeSound* sound = bike->bikeSoundClass.get();
    const engine::AudioSource* source = sound ? sound->audioSource.get() : nullptr;
    b["playingNow"] = sound ? sound->playingNow : std::string();
    b["clipTime"] = source ? source->time() : 0.0f;
    b["clipLength"] = source && source->clip() ? source->clip()->length() : 0.0f;
    b["sourcePlaying"] = source && source->isPlaying();
}

void AddCamera(engine::Json& state) {
    const engine::GameObject* camera = engine::FindObject("camera");
    if (!camera) return;
    const engine::Vec3 p = camera->transform().position();
    engine::Json& c = state["camera"];
    c["x"] = p.x;
    c["y"] = p.y;
    c["z"] = p.z;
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
    AddSettings(state);
    AddBike(state);
    AddCamera(state);
    state["objects"] = Objects(e);
    state["openedUrls"] = Strings(e.openedUrls());
    state["log"] = Strings(e.log().Last(kLogLines));
    return state;
}

}  // namespace revstand::app
