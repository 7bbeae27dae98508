// The engine's runtime: owns every scene object, runs the frame, and serves the free functions of
// platform/engine.h. Backends and the app drive it; game code never sees this class.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Backend.h"
#include "platform/core/InputState.h"
#include "platform/core/LogBuffer.h"
#include "platform/core/SettingsFile.h"
#include "platform/core/scene/Scheduler.h"
#include "platform/core/ui/PointerRouter.h"
#include "platform/engine.h"

namespace engine {

struct EngineOptions {
    // Seconds per frame when the clock is stepped by hand (the headless program); 0 for a clock
    // that the backend measures.
    double fixedStep = 0;
    std::uint64_t seed = 0;
    std::string dataDir;
    std::string version = "0.0.0";
    SettingsFile settings;
    int screenWidth = 540;
    int screenHeight = 960;
    bool echoLog = true;
};

class Engine {
public:
    // A frame may not claim more than this, so that a stall does not teleport the game.
    static constexpr double kMaxDeltaTime = 0.1;

    explicit Engine(EngineOptions options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine that the free functions of platform/engine.h talk to.
    static Engine& Current();
    static bool Exists();

    // Asks for the first scene; it is built in the first frame.
    void Boot(std::string_view firstScene);
    // One frame. `measuredSeconds` is the last frame's duration; ignored on a fixed step.
    void RunFrame(double measuredSeconds = 0);
    FrameStages& stages() { return stages_; }

    InputState& input() { return input_; }
    const InputState& input() const { return input_; }
    // The mouse, the fingers and typed text, routed to the widgets in the frame's input step.
    PointerRouter& pointer() { return pointer_; }
    LogBuffer& log() { return log_; }
    const LogBuffer& log() const { return log_; }
    const EngineOptions& options() const { return options_; }
    void SetScreenSize(int width, int height);
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }

    // --- the services behind platform/engine.h
    GameObject* CreateObject(std::string name, Transform* parent);
    GameObject* FindObject(std::string_view nameOrPath) const;
    std::vector<GameObject*> AllObjects() const;
    // Every object of the loaded scenes, inactive ones included, in creation order.
    std::vector<GameObject*> SceneObjects() const;
    ComponentBase* FindComponent(const std::function<bool(ComponentBase*)>& matches) const;
    GameObject* Instantiate(const GameObject& original, Transform* parent, const Vec3* position, const Quat* rotation);
    void Destroy(GameObject* object);
    void Destroy(GameObject* object, float delay);
    void Destroy(ComponentBase* component);
    void DontDestroyOnLoad(GameObject* object);

    void RegisterTemplate(std::string name, TemplateBuilder build);
    GameObject* LoadTemplate(std::string_view name);
    void RegisterScene(std::string name, SceneBuilder build);
    bool HasScene(std::string_view name) const { return scenes_.count(std::string(name)) != 0; }
    void LoadSceneAsync(std::string_view name);
    const std::string& activeScene() const { return activeScene_; }
    // A scene asked for waits in the frames before it is built until the platform has all that it
    // needs; meanwhile the scene it replaces goes on.
    void SetSceneAssetsArrived(SceneAssetsArrived arrived) { sceneAssetsArrived_ = std::move(arrived); }
    bool sceneLoading() const { return pendingScene_.has_value(); }
    // Of what the scene waiting to be built needs, the share that has arrived: 1 when none waits.
    float SceneLoadProgress() const;

    double time() const { return time_; }
    double unscaledTime() const { return unscaledTime_; }
    float deltaTime() const { return deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = std::max(scale, 0.0f); }
    // The window out of focus or minimised (a phone's app in the background, a hidden tab) pauses
    // the game on top of its own time scale, which a full-screen ad sets to 0: game time stands
    // still, every held key is let go and every pointer lifts off the screen (no tap lands), the
    // mixer holds its voices, and from a few frames on (once the let-go keys have had their
    // effect) no component is updated. Focus back lets them go on, unless the game's own pause
    // still holds them, so that an ad and a lost focus end in either order.
    void SetFocused(bool focused);
    bool focused() const { return focused_; }
    // What the platform keeps of the presses besides, forgotten with them on a lost focus.
    void SetForgetPresses(std::function<void()> forget) { forgetPresses_ = std::move(forget); }
    // What the program's own keys ask of the platform; the engine only keeps it.
    ProgramServices& programServices() { return programServices_; }
    // The game asked to end: the program stops after the frame that asked.
    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    std::uint64_t frameCount() const { return frameCount_; }
    Scheduler& scheduler() { return scheduler_; }

    int targetFrameRate = 60;
    // Tints the world's sprites; every scene starts with white.
    Color ambientLight;

    // Outside pages. OpenURL takes only an http or https address among the allowed ones, records
    // it, and hands it to the opener (the browser in the window; none in the headless program);
    // everything else is refused with a line in the log. The opener answers why it could not
    // start the browser, or an empty text.
    using UrlOpener = std::function<std::string(const std::string& address)>;
    void AllowUrls(std::vector<std::string> addresses) { allowedUrls_ = std::move(addresses); }
    void SetUrlOpener(UrlOpener opener) { urlOpener_ = std::move(opener); }
    void OpenURL(std::string_view address);
    const std::string& Setting(std::string_view key);

    // Asked by the scene's objects, through scene/SceneHost.h.
    ComponentBase* Attach(GameObject& owner, std::unique_ptr<ComponentBase> component);
    void OnActivated(GameObject& object);

private:
    void AdvanceTime(double measuredSeconds);
    void LetGoOfHeldInput();
    void HoldSound();
    void RouteInput();
    void CompleteSceneLoad();
    void RunStarts();
    void RunUpdates();
    void RunDelayedCallsAndRoutines();
    void SweepDestroyed();
    bool AwaitsStart() const;  // a component of an active object has not had its first frame

    GameObject* NewObject(std::string name, GameObject* parent, bool isTemplate);

    // Instantiation (Instantiation.cpp). An object tree being copied: each original object and
    // component with its copy, and the links noted while the components were cloned.
    struct TreeCopy {
        GameObject* root = nullptr;
        std::unordered_map<Object*, Object*> copies;
        std::vector<ComponentBase*> cloned;     // creation order
        std::vector<detail::CopiedLink> links;  // those of cloned[i] end at links[linksEnd[i]]
        std::vector<std::size_t> linksEnd;
    };
    GameObject* CopyTree(const GameObject& source, GameObject* parentCopy, TreeCopy& copy);
    void RemapLinks(TreeCopy& copy);
    void SpareForNextCopy(TreeCopy&& copy);
    [[noreturn]] void RefuseMissedLink(GameObject* copyRoot, const ComponentBase& component, const Object& target);

    void MarkDestroyed(GameObject& object);
    void AwakeIfReady(ComponentBase& component);
    void AwakeTree(GameObject& object);
    void FlushDeferredAwakes();
    void DestroyEverything();

    EngineOptions options_;
    FrameStages stages_;
    InputState input_;
    PointerRouter pointer_;
    std::function<void()> forgetPresses_;
    ProgramServices programServices_;
    LogBuffer log_;
    Scheduler scheduler_;

    std::vector<std::unique_ptr<GameObject>> objects_;  // scene objects, creation order
    std::vector<std::unique_ptr<GameObject>> templateObjects_;
    std::vector<ComponentBase*> components_;      // scene components, creation order
    std::vector<ComponentBase*> startQueue_;      // awoken, waiting for Start
    std::vector<ComponentBase*> deferredAwakes_;  // made while a scene was being built
    TreeCopy spareCopy_;  // the last copy's containers, emptied, so that the next one allocates less
    std::vector<GameObject*> destroyedObjects_;
    std::vector<ComponentBase*> destroyedComponents_;
    std::uint64_t nextCreationOrder_ = 1;
    bool buildingScene_ = false;

    std::map<std::string, SceneBuilder, std::less<>> scenes_;
    std::map<std::string, TemplateBuilder, std::less<>> templateBuilders_;
    std::map<std::string, GameObject*, std::less<>> templates_;
    std::optional<std::string> pendingScene_;
    SceneAssetsArrived sceneAssetsArrived_;
    std::string activeScene_;
    // Frames of a new scene are not drawn while its components start, for a few frames at most.
    static constexpr int kMaxHiddenFrames = 5;
    bool sceneStarting_ = false;
    int hiddenFrames_ = 0;

    double time_ = 0;
    double unscaledTime_ = 0;
    float deltaTime_ = 0;
    float unscaledDeltaTime_ = 0;
    float timeScale_ = 1;
    bool focused_ = true;
    bool quitRequested_ = false;
    static constexpr int kSettleFrames = 3;  // frames out of focus that still sound
    int unfocusedFrames_ = 0;
    double scaledSteps_ = 0;  // fixed steps of game time so far: the frames, less the paused ones
    std::uint64_t frameCount_ = 0;
    bool firstFrame_ = true;

    std::vector<std::string> openedUrls_;
    std::vector<std::string> allowedUrls_;
    UrlOpener urlOpener_;
};

}  // namespace engine
