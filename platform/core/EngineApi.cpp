// The free functions of platform/engine.h, and what the scene's objects ask (scene/SceneHost.h),
// served by the running engine.
#include "platform/core/Engine.h"
#include "platform/core/scene/SceneHost.h"

namespace engine {

GameObject* CreateObject(std::string name, Transform* parent) {
    return Engine::Current().CreateObject(std::move(name), parent);
}
GameObject* FindObject(std::string_view nameOrPath) { return Engine::Current().FindObject(nameOrPath); }
std::vector<GameObject*> AllObjects() { return Engine::Current().AllObjects(); }
ComponentBase* FindComponentOfType(const std::function<bool(ComponentBase*)>& matches) {
    return Engine::Current().FindComponent(matches);
}

// The copy gets no parent but keeps the original's local pose. An original at local (0, 2, 0)
// under a parent at (5, 0, 0) therefore passes on (0, 2, 0), without the parent's offset.
GameObject* Instantiate(const GameObject& original) {
    const Vec3 position = original.transform().localPosition;
    const Quat rotation = original.transform().localRotation;
    return Engine::Current().Instantiate(original, nullptr, &position, &rotation);
}
// Two null pointers mean that the caller names no pose, unlike the other overloads, which always
// pass one.
GameObject* Instantiate(const GameObject& original, Transform* parent) {
    return Engine::Current().Instantiate(original, parent, nullptr, nullptr);
}
// The pose arrives by value and goes on by address, so the pointers are good only until this call
// returns.
GameObject* Instantiate(const GameObject& original, Vec3 position, Quat rotation, Transform* parent) {
    return Engine::Current().Instantiate(original, parent, &position, &rotation);
}

void Destroy(GameObject* object) { Engine::Current().Destroy(object); }
void Destroy(GameObject* object, float delay) { Engine::Current().Destroy(object, delay); }
void Destroy(ComponentBase* component) { Engine::Current().Destroy(component); }
void DontDestroyOnLoad(GameObject* object) { Engine::Current().DontDestroyOnLoad(object); }

void RegisterTemplate(std::string name, TemplateBuilder build) {
    Engine::Current().RegisterTemplate(std::move(name), std::move(build));
}
GameObject* LoadTemplate(std::string_view name) { return Engine::Current().LoadTemplate(name); }

void RegisterScene(std::string name, SceneBuilder build) {
    Engine::Current().RegisterScene(std::move(name), std::move(build));
}
bool HasScene(std::string_view name) { return Engine::Current().HasScene(name); }
void LoadSceneAsync(std::string_view name) { Engine::Current().LoadSceneAsync(name); }
// This refers to the engine's own string, so copy it to remember a scene's name across a scene
// change.
const std::string& ActiveSceneName() { return Engine::Current().activeScene(); }
bool SceneLoading() { return Engine::Current().sceneLoading(); }
// 1 also stands for no scene waiting, so only SceneLoading() tells whether a load is under way.
float SceneLoadProgress() { return Engine::Current().SceneLoadProgress(); }

namespace SceneHost {
// Unlike its neighbours, this does not go through Engine::Current(), so it can be asked first
// whether there is an engine at all.
bool Exists() { return Engine::Exists(); }
// Ownership moves to the engine with the unique_ptr; the pointer returned is for use only and must
// not be deleted.
ComponentBase* Attach(GameObject& owner, std::unique_ptr<ComponentBase> component) {
    return Engine::Current().Attach(owner, std::move(component));
}
void OnActivated(GameObject& object) { Engine::Current().OnActivated(object); }
Scheduler& scheduler() { return Engine::Current().scheduler(); }
std::vector<GameObject*> SceneObjects() { return Engine::Current().SceneObjects(); }
}  // namespace SceneHost

namespace Time {
float deltaTime() { return Engine::Current().deltaTime(); }
float unscaledDeltaTime() { return Engine::Current().unscaledDeltaTime(); }
float timeScale() { return Engine::Current().timeScale(); }
// A negative scale is raised to 0 by the engine, so -0.5 stops game time rather than running it
// backwards.
void SetTimeScale(float scale) { Engine::Current().SetTimeScale(scale); }
// Total times stay double: near 100000 seconds a float moves in steps of about 0.008, half a frame
// at 60 per second.
double time() { return Engine::Current().time(); }
double unscaledTime() { return Engine::Current().unscaledTime(); }
std::uint64_t frameCount() { return Engine::Current().frameCount(); }
}  // namespace Time

namespace Input {
bool GetKeyDown(Key key) { return Engine::Current().input().wentDown(key); }
bool GetKeyUp(Key key) { return Engine::Current().input().wentUp(key); }
bool GetKey(Key key) { return Engine::Current().input().held(key); }
void Rumble(float lowFrequency, float highFrequency, float seconds) {
    Engine::Current().input().Rumble({lowFrequency, highFrequency, seconds});
}
}  // namespace Input

namespace {
// The position in this table is the numeric value of the Key, so the order must follow the enum:
// "w" is 0 and "pad-a" is 17. Names must be lower case, because KeyFromName lowers its input
// before comparing.
constexpr std::string_view kKeyNames[] = {"w",      "r",      "a",      "s",         "d",        "up",        "down",
                                          "left",   "right",  "return", "backspace", "escape",   "space",     "f11",
                                          "m",      "f12",    "ctrl+q", "pad-a",     "pad-b",    "pad-x",     "pad-y",
                                          "pad-lb", "pad-rb", "pad-up", "pad-down",  "pad-left", "pad-right", "pad-rt"};
// Stops the build when a key is added without a name, but two names in swapped places still
// compile.
static_assert(std::size(kKeyNames) == static_cast<std::size_t>(Key::Count));
}  // namespace

Key KeyFromName(std::string_view name) {
    std::string lower(name);
    // std::tolower is undefined for negative values other than EOF, which a plain char above 127
    // can be, hence the unsigned char.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (std::size_t i = 0; i < std::size(kKeyNames); ++i) {
        if (kKeyNames[i] == lower) return static_cast<Key>(i);
    }
    // A second spelling that works one way only: the table holds "return", so KeyName never
    // answers "enter".
    if (lower == "enter") return Key::Return;
    // Key::Count stands for no match, the empty name included; callers must check for it before
    // using the result as a key.
    return Key::Count;
}

std::string_view KeyName(Key key) {
    const auto i = static_cast<std::size_t>(key);
    // Key::Count equals the table's size, so a failed lookup passed back in reads "unknown"
    // instead of running past the end.
    return i < std::size(kKeyNames) ? kKeyNames[i] : "unknown";
}

void Log(std::string_view line) { Engine::Current().log().Write(line); }
void LogError(std::string_view line) { Engine::Current().log().Write(line, true); }

namespace App {
void SetTargetFrameRate(int framesPerSecond) { Engine::Current().targetFrameRate = framesPerSecond; }
int targetFrameRate() { return Engine::Current().targetFrameRate; }
const std::string& version() { return Engine::Current().options().version; }
const std::string& persistentDataPath() { return Engine::Current().options().dataDir; }
void OpenURL(std::string_view address) { Engine::Current().OpenURL(address); }
// Only sets a flag: the call returns, and the rest of the caller's code still runs.
void Quit() { Engine::Current().RequestQuit(); }
const std::string& Setting(std::string_view key) { return Engine::Current().Setting(key); }
int screenWidth() { return Engine::Current().options().screenWidth; }
int screenHeight() { return Engine::Current().options().screenHeight; }
}  // namespace App

}  // namespace engine
