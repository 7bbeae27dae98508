#include "platform/core/Engine.h"

#include <algorithm>
#include <cassert>

#include "platform/core/RandomGenerator.h"
#include "platform/core/WebAddress.h"
#include "platform/core/audio/AudioMixer.h"
#include "platform/core/draw/SpriteLibrary.h"

namespace engine {

namespace {
Engine* g_current = nullptr;
}  // namespace

Engine::Engine(EngineOptions options) : options_(std::move(options)) {
    assert(!g_current && "one engine at a time");
    g_current = this;
    log_.SetEcho(options_.echoLog);
    RandomGenerator::Game().Seed(options_.seed);
}

Engine::~Engine() {
    DestroyEverything();
    g_current = nullptr;
}

Engine& Engine::Current() {
    assert(g_current && "no engine is running");
    return *g_current;
}

bool Engine::Exists() { return g_current != nullptr; }

void Engine::Boot(std::string_view firstScene) { LoadSceneAsync(firstScene); }

void Engine::SetScreenSize(int width, int height) {
    options_.screenWidth = width;
    options_.screenHeight = height;
}

// ---------------------------------------------------------------------------------------------
// The frame

void Engine::RunFrame(double measuredSeconds) {
    AdvanceTime(measuredSeconds);
    RouteInput();
    CompleteSceneLoad();
    RunStarts();
    // Out of focus, once the let-go keys have had their effect, nothing of the game moves: what
    // its components would read off the held sound (the gauge off the engine's clip) stays unseen.
    if (focused_ || unfocusedFrames_ < kSettleFrames) RunUpdates();
    RunDelayedCallsAndRoutines();
    // Removal comes last, so that nothing above meets a half-removed object.
    SweepDestroyed();
    // Pictures decoded in the background reach their sprites every frame, drawn or not: a decode
    // nobody collected would keep its pixels for the rest of the run. Once the removed objects
    // have let go of their sprites, the decodes of pictures nothing shows any more are dropped.
    SpriteLibrary::HandOverFinishedDecodes();
    if (!focused_) HoldSound();
    // The sound of the frame, once every source has been started, moved or stopped.
    if (stages_.mix) stages_.mix();
    // A new scene is not shown until its components, and those they made, have started: what
    // they set up first (the camera's start of the fly-in, a hidden flame) never flashes by.
    if (sceneStarting_) sceneStarting_ = AwaitsStart() && ++hiddenFrames_ < kMaxHiddenFrames;
    if (stages_.draw && !sceneStarting_) stages_.draw();
    ++frameCount_;
}

bool Engine::AwaitsStart() const {
    return std::any_of(startQueue_.begin(), startQueue_.end(), [](const ComponentBase* c) {
        return !c->destroyed_ && c->IsAlive() && c->enabled && c->owner_->activeInHierarchy();
    });
}

void Engine::AdvanceTime(double measuredSeconds) {
    const double step = options_.fixedStep > 0 ? options_.fixedStep : measuredSeconds;
    if (firstFrame_) {
        // No frame came before the first: it claims one frame of the target rate.
        unscaledDeltaTime_ = static_cast<float>(options_.fixedStep > 0 ? options_.fixedStep : 1.0 / targetFrameRate);
        deltaTime_ = unscaledDeltaTime_;
        firstFrame_ = false;
        return;
    }
    unscaledDeltaTime_ = static_cast<float>(step);
    const float scale = focused_ ? timeScale_ : 0.0f;
    deltaTime_ = static_cast<float>(std::min(step, kMaxDeltaTime)) * scale;
    if (options_.fixedStep > 0) {
        // Multiplying, not summing, keeps frame N exactly at N steps however long the run.
        scaledSteps_ += scale;
        time_ = scaledSteps_ * options_.fixedStep;
        unscaledTime_ = static_cast<double>(frameCount_) * options_.fixedStep;
    } else {
        time_ += deltaTime_;
        unscaledTime_ += step;
    }
}

void Engine::SetFocused(bool focused) {
    if (focused == focused_) return;
    focused_ = focused;
    log_.Write(focused ? "focus back: the game goes on" : "focus lost: the game is paused");
    unfocusedFrames_ = 0;
    if (!focused) LetGoOfHeldInput();  // the sound is held at the frame's mix
    else if (timeScale_ > 0) AudioMixer::Current().SetPaused(false);
}

// The keys and the screen went away from under the player's fingers, and their lifts will not be
// heard: each is let go now, a finger lifted away from the throttle, off the screen where no tap
// lands, so that nothing waits for a lift that never comes.
void Engine::LetGoOfHeldInput() {
    input_.ReleaseHeldKeys();
    pointer_.QueueUpAll(PointerRouter::kOffScreen);
    if (forgetPresses_) forgetPresses_();
}

// Out of focus the sound holds, taken again every frame: an ad that closed meanwhile let it go on.
// It is taken once the let-go keys have had their effect: the throttle's fall back to idle starts
// a clip of its own a frame later, and a clip held before it has ever sounded would start again
// from its beginning.
void Engine::HoldSound() {
    if (unfocusedFrames_ < kSettleFrames) ++unfocusedFrames_;
    else AudioMixer::Current().SetPaused(true);
}

void Engine::RouteInput() {
    // What the platform heard since the last frame counts in this one.
    if (stages_.pumpEvents) stages_.pumpEvents();
    input_.BeginFrame();
    pointer_.Route();
}

float Engine::SceneLoadProgress() const {
    if (!pendingScene_ || !sceneAssetsArrived_) return 1;
    return std::clamp(sceneAssetsArrived_(*pendingScene_), 0.0f, 1.0f);
}

void Engine::CompleteSceneLoad() {
    if (!pendingScene_ || SceneLoadProgress() < 1) return;
    const std::string name = std::move(*pendingScene_);
    pendingScene_.reset();

    for (const auto& object : objects_) {
        if (!object->parent_ && !object->keptAcrossLoads_ && !object->destroyed_) Destroy(object.get());
    }
    // The old scene's objects go before the new one's are built, OnDestroy included.
    SweepDestroyed();

    activeScene_ = name;
    sceneStarting_ = true;
    hiddenFrames_ = 0;
    ambientLight = Color::White();
    buildingScene_ = true;
    scenes_.find(name)->second();
    buildingScene_ = false;
    FlushDeferredAwakes();
}

void Engine::RunStarts() {
    // Components that arrive while this runs get their Start next frame.
    std::vector<ComponentBase*> due;
    due.swap(startQueue_);
    for (ComponentBase* c : due) {
        if (c->destroyed_ || !c->IsAlive()) continue;
        if (!c->enabled || !c->owner_->activeInHierarchy()) {
            startQueue_.push_back(c);  // waits for its object to become active
            continue;
        }
        c->started_ = true;
        c->Start();
    }
}

void Engine::RunUpdates() {
    const std::vector<ComponentBase*> snapshot = components_;
    for (ComponentBase* c : snapshot) {
        if (c->started_ && c->enabled && !c->destroyed_ && c->owner_->activeInHierarchy()) c->Update();
    }
}

void Engine::RunDelayedCallsAndRoutines() { scheduler_.RunDue(time_, frameCount_); }

void Engine::SweepDestroyed() {
    // OnDestroy may destroy more: keep collecting until nothing new is doomed, and free memory
    // only once every OnDestroy has run.
    std::vector<ComponentBase*> goneComponents;
    std::vector<GameObject*> goneObjects;
    while (!destroyedComponents_.empty() || !destroyedObjects_.empty()) {
        std::vector<ComponentBase*> batch;
        for (ComponentBase* c : destroyedComponents_) {
            if (!c->owner_->destroyed_) batch.push_back(c);  // else it goes with its object
        }
        destroyedComponents_.clear();
        for (GameObject* o : destroyedObjects_) {
            for (const auto& c : o->components_) batch.push_back(c.get());
        }
        goneObjects.insert(goneObjects.end(), destroyedObjects_.begin(), destroyedObjects_.end());
        destroyedObjects_.clear();
        for (ComponentBase* c : batch) {
            if (c->awoken_) c->OnDestroy();
        }
        goneComponents.insert(goneComponents.end(), batch.begin(), batch.end());
    }
    if (!goneComponents.empty() || !goneObjects.empty()) {
        const auto isGone = [](ComponentBase* c) { return c->destroyed_ || c->owner_->destroyed_; };
        std::erase_if(components_, isGone);
        std::erase_if(startQueue_, isGone);
        std::erase_if(deferredAwakes_, isGone);
        // Components that leave a living object are taken out before any memory is freed: the
        // rest of goneComponents dies with its objects just below.
        for (ComponentBase* c : goneComponents) {
            if (!c->owner_->destroyed_) {
                std::erase_if(c->owner_->components_, [c](const auto& owned) { return owned.get() == c; });
            }
        }
        for (GameObject* o : goneObjects) o->components_.clear();
        std::erase_if(objects_, [](const auto& o) { return o->destroyed_; });
    }
    scheduler_.Sweep();
}

// ---------------------------------------------------------------------------------------------
// Objects and components

GameObject* Engine::NewObject(std::string name, GameObject* parent, bool isTemplate) {
    std::unique_ptr<GameObject> owned(new GameObject());
    GameObject* object = owned.get();
    object->name = std::move(name);
    object->template_ = isTemplate;
    object->creationOrder_ = nextCreationOrder_++;
    (isTemplate ? templateObjects_ : objects_).push_back(std::move(owned));
    if (parent) {
        object->parent_ = parent;
        parent->children_.push_back(object);
        object->RefreshActive(parent->activeInHierarchy_);
    }
    return object;
}

GameObject* Engine::CreateObject(std::string name, Transform* parent) {
    GameObject* parentObject = parent ? &parent->gameObject() : nullptr;
    return NewObject(std::move(name), parentObject, parentObject && parentObject->template_);
}

ComponentBase* Engine::Attach(GameObject& owner, std::unique_ptr<ComponentBase> component) {
    ComponentBase* c = component.get();
    c->owner_ = &owner;
    c->creationOrder_ = nextCreationOrder_++;
    owner.components_.push_back(std::move(component));
    if (owner.template_) return c;  // dormant until instantiated
    components_.push_back(c);
    if (buildingScene_) deferredAwakes_.push_back(c);
    else AwakeIfReady(*c);
    return c;
}

void Engine::AwakeIfReady(ComponentBase& c) {
    if (c.awoken_ || c.destroyed_ || !c.owner_->activeInHierarchy()) return;
    c.awoken_ = true;
    startQueue_.push_back(&c);
    c.Awake();
}

void Engine::AwakeTree(GameObject& object) {
    // Copy first: an Awake may add components or children.
    std::vector<ComponentBase*> own;
    for (const auto& c : object.components_) own.push_back(c.get());
    for (ComponentBase* c : own) AwakeIfReady(*c);
    const std::vector<GameObject*> children = object.children_;
    for (GameObject* child : children) AwakeTree(*child);
}

void Engine::FlushDeferredAwakes() {
    std::vector<ComponentBase*> pending;
    pending.swap(deferredAwakes_);
    for (ComponentBase* c : pending) AwakeIfReady(*c);
}

void Engine::OnActivated(GameObject& object) {
    if (!buildingScene_) AwakeTree(object);
}

void Engine::MarkDestroyed(GameObject& object) {
    object.destroyed_ = true;
    destroyedObjects_.push_back(&object);
    for (const auto& c : object.components_) c->ReleaseHandle();
    for (GameObject* child : object.children_) MarkDestroyed(*child);
    object.ReleaseHandle();
}

void Engine::Destroy(GameObject* object) {
    if (!object || object->destroyed_ || object->template_) return;
    if (object->parent_) std::erase(object->parent_->children_, object);
    object->parent_ = nullptr;
    MarkDestroyed(*object);
}

void Engine::Destroy(GameObject* object, float delay) {
    if (!object || object->destroyed_) return;
    if (delay <= 0) return Destroy(object);
    Ref<GameObject> target(object);
    scheduler_.Schedule(
        object->handle(), InvokeKey{}, [this, target] { Destroy(target.get()); }, time_, delay, -1);
}

void Engine::Destroy(ComponentBase* component) {
    if (!component || component->destroyed_ || component->owner_->template_) return;
    component->destroyed_ = true;
    component->ReleaseHandle();
    destroyedComponents_.push_back(component);
}

void Engine::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    GameObject* root = object;
    while (root->parent_) root = root->parent_;
    root->keptAcrossLoads_ = true;
}

GameObject* Engine::FindObject(std::string_view nameOrPath) const {
    const auto slash = nameOrPath.find('/');
    const std::string_view first = nameOrPath.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : nameOrPath.substr(slash + 1);
    for (const auto& o : objects_) {
        if (o->name != first || !o->activeInHierarchy()) continue;
        if (rest.empty()) return o.get();
        Transform* found = o->transform_.Find(rest);
        if (found && found->gameObject().activeInHierarchy()) return &found->gameObject();
    }
    return nullptr;
}

std::vector<GameObject*> Engine::AllObjects() const {
    std::vector<GameObject*> all;
    for (const auto& o : objects_) {
        if (o->activeInHierarchy()) all.push_back(o.get());
    }
    return all;
}

std::vector<GameObject*> Engine::SceneObjects() const {
    std::vector<GameObject*> all;
    for (const auto& o : objects_) {
        if (!o->destroyed_) all.push_back(o.get());
    }
    return all;
}

ComponentBase* Engine::FindComponent(const std::function<bool(ComponentBase*)>& matches) const {
    for (ComponentBase* c : components_) {
        if (!c->destroyed_ && c->owner_->activeInHierarchy() && matches(c)) return c;
    }
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Templates and scenes

void Engine::RegisterTemplate(std::string name, TemplateBuilder build) {
    templateBuilders_[std::move(name)] = std::move(build);
}

GameObject* Engine::LoadTemplate(std::string_view name) {
    if (const auto it = templates_.find(name); it != templates_.end()) return it->second;
    const auto builder = templateBuilders_.find(name);
    if (builder == templateBuilders_.end()) {
        log_.Write("no template named '" + std::string(name) + "'", true);
        return nullptr;
    }
    GameObject* root = NewObject(std::string(name), nullptr, true);
    templates_.emplace(std::string(name), root);
    builder->second(*root);
    return root;
}

void Engine::RegisterScene(std::string name, SceneBuilder build) { scenes_[std::move(name)] = std::move(build); }

void Engine::LoadSceneAsync(std::string_view name) {
    if (!HasScene(name)) {
        log_.Write("cannot load scene '" + std::string(name) + "': no such scene", true);
        return;
    }
    pendingScene_ = std::string(name);
}

// ---------------------------------------------------------------------------------------------
// App services

// Only pages the app named are opened, and only if they are plain web addresses: the browser is
// never handed text that came from elsewhere, even when the settings hold something odd.
void Engine::OpenURL(std::string_view address) {
    std::string_view fault = WebAddressFault(address).value_or("");
    if (fault.empty() && std::find(allowedUrls_.begin(), allowedUrls_.end(), address) == allowedUrls_.end())
        fault = "not one of the game's outside pages";
    if (!fault.empty()) {
        log_.Write("refused to open \"" + Printable(address, 120) + "\": " + std::string(fault), true);
        return;
    }
    openedUrls_.emplace_back(address);
    log_.Write("open " + std::string(address));
    if (!urlOpener_) return;
    if (const std::string problem = urlOpener_(openedUrls_.back()); !problem.empty())
        log_.Write("cannot open " + std::string(address) + " in the browser: " + problem, true);
}

const std::string& Engine::Setting(std::string_view key) {
    if (const std::string* value = options_.settings.Find(key)) return *value;
    static const std::string empty;
    log_.Write("no setting '" + std::string(key) + "'", true);
    return empty;
}

void Engine::DestroyEverything() {
    for (const auto& o : objects_) {
        if (!o->parent_ && !o->destroyed_) Destroy(o.get());
    }
    SweepDestroyed();
    scheduler_.Clear();
    objects_.clear();
    components_.clear();
    startQueue_.clear();
    templateObjects_.clear();
    templates_.clear();
}

}  // namespace engine
