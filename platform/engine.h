// The engine: scene objects, components and their lifecycle, scenes and templates, time, random
// numbers, keyboard, delayed calls, routines, the log and app services.
//
// Game code includes this header (and the other platform/*.h) and nothing below platform/.
// Everything runs on the main thread; nothing here is thread-safe, and nothing needs to be.
#pragma once

#include <array>
#include <cmath>
#include <coroutine>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// ---------------------------------------------------------------------------------------------
// Vectors, rotations, colours

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr bool operator==(const Vec2&) const = default;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3& operator+=(Vec3 o) { return *this = *this + o; }
    constexpr Vec3& operator-=(Vec3 o) { return *this = *this - o; }
    constexpr bool operator==(const Vec3&) const = default;
    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    static constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // Moves `from` straight towards `to` by at most `maxDistance`; lands on `to`, never overshoots.
    static Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance);
};

// A rotation. Angles are in degrees, as the game's numbers are.
struct Quat {
    float x = 0, y = 0, z = 0, w = 1;
    static constexpr Quat Identity() { return {}; }
    static Quat Euler(float xDeg, float yDeg, float zDeg);  // applied z, then x, then y
    static Quat AngleAxis(float degrees, Vec3 axis);
    Quat operator*(Quat o) const;
    Vec3 operator*(Vec3 v) const;
    constexpr bool operator==(const Quat&) const = default;
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    static constexpr Color White(float alpha = 1) { return {1, 1, 1, alpha}; }
    static constexpr Color Black(float alpha = 1) { return {0, 0, 0, alpha}; }
    constexpr bool operator==(const Color&) const = default;
};

// ---------------------------------------------------------------------------------------------
// Numbers and text, the same everywhere in the game

// Nearest whole number; halves go to the even neighbour (2.5 -> 2, 3.5 -> 4).
float RoundToEven(float value);
int RoundToEvenInt(float value);
// An alpha built from a fraction: truncate f x 255 toward zero to a whole number, then divide by 255.
float AlphaFromFraction(float fraction);
// The shortest text that reads back to the same float. Whole values print without a decimal point
// and never with an exponent ("2000", "16777218", "0.1", "-3.5").
std::string FloatToText(float value);
// A 32-bit whole number read the way .NET's int.Parse reads one with the invariant culture, which
// is how a save written by another version was meant to be read: white space (tab to carriage
// return, and space) before and after, one optional sign, decimal digits, and NUL characters at
// the very end. Anything else, or a number beyond 32 bits, is no number.
std::optional<std::int32_t> IntFromText(std::string_view text);
template <class T>
T Clamp(T value, T low, T high) {
    return value < low ? low : (value > high ? high : value);
}

// ---------------------------------------------------------------------------------------------
// Identity and links
//
// Every scene object and component has a handle that goes stale the moment it is destroyed, so a
// Ref<T> to it reads as null from then on instead of dangling.

struct Handle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    constexpr bool operator==(const Handle&) const = default;
};

class Object;
class RefBase;

namespace detail {
struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};
// The table behind every handle. Slot 0 is never used, so a default Handle is null.
extern std::vector<Slot> g_slots;
inline Object* Resolve(Handle h) {
    if (h.index == 0 || h.index >= g_slots.size()) return nullptr;
    const Slot& s = g_slots[h.index];
    return s.generation == h.generation ? s.object : nullptr;
}
// A link copied while the engine copies a component, and where it was pointing. Instantiation
// notes them all (the pointer below is set only then), so that it finds any link that the
// component's Links() leaves out.
struct CopiedLink {
    const RefBase* link;
    Handle target;
};
extern std::vector<CopiedLink>* g_copiedLinks;
}  // namespace detail

class Object {
public:
    Object();
    Object(const Object&);  // a copy is a new object with an identity of its own
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();
    Handle handle() const { return handle_; }
    // False from the moment the object is destroyed.
    bool IsAlive() const { return detail::Resolve(handle_) == this; }

private:
    friend class Engine;
    void ReleaseHandle();
    Handle handle_;
};

// A link to a scene object or component that reads as null once the target is destroyed.
class RefBase {
public:
    RefBase() = default;
    RefBase(const RefBase& o) : handle_(o.handle_) {
        if (detail::g_copiedLinks) detail::g_copiedLinks->push_back({this, handle_});
    }
    RefBase& operator=(const RefBase&) = default;
    Handle handle() const { return handle_; }
    void Reset(Object* target) { handle_ = target ? target->handle() : Handle{}; }
    Object* GetObject() const { return detail::Resolve(handle_); }

protected:
    Handle handle_;
};

template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }
    T* get() const { return static_cast<T*>(GetObject()); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* o) const { return get() == o; }
};

// Walks the links of a component. Instantiation hands every link to a visitor that points it at
// the copy when its target lies inside the copied tree.
class LinkVisitor {
public:
    virtual ~LinkVisitor() = default;
    virtual void Visit(RefBase& link) = 0;
    void operator()(RefBase& link) { Visit(link); }
    template <class T>
    void operator()(std::vector<Ref<T>>& links) {
        for (auto& link : links) Visit(link);
    }
};

// ---------------------------------------------------------------------------------------------
// Scene objects

class GameObject;
class ComponentBase;

// Position, rotation and scale of a scene object, relative to its parent.
class Transform {
public:
    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1, 1, 1};

    Vec3 position() const;  // world position
    void SetPosition(Vec3 world);
    Quat rotation() const;  // world rotation
    void SetRotation(Quat world);
    Vec3 lossyScale() const;
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    void Rotate(float xDeg, float yDeg, float zDeg);  // about the object's own axes

    GameObject& gameObject() const { return *owner_; }
    Transform* parent() const;
    // Keeping the world position turns the local values into the new parent's space.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    std::size_t childCount() const;
    Transform& GetChild(std::size_t index) const;
    // Moves the object after its siblings: under a canvas, it is drawn over them and asked first.
    void SetAsLastSibling();
    // A child by name, or a path of names ("content/btRestart"); finds inactive children too.
    Transform* Find(std::string_view path) const;

private:
    friend class GameObject;
    explicit Transform(GameObject* owner) : owner_(owner) {}
    GameObject* owner_;
};

class GameObject final : public Object {
public:
    std::string name;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    // Active itself and every ancestor active: only such objects update and answer finds.
    bool activeInHierarchy() const;
    void SetActive(bool active);

    template <class T>
    T* AddComponent();
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<ComponentBase>>& components() const { return components_; }

    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }
    // "Canvas/popup/btClose" for an object named btClose under popup under the root Canvas.
    std::string Path() const;
    // A template: dormant, outside every scene, never updated, found only through its name.
    bool isTemplate() const { return template_; }

    ~GameObject() override;

private:
    friend class Engine;
    friend class Transform;
    GameObject();
    ComponentBase* Attach(std::unique_ptr<ComponentBase> component);
    void RefreshActive(bool parentActive);

    Transform transform_;
    std::vector<std::unique_ptr<ComponentBase>> components_;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool template_ = false;
    bool keptAcrossLoads_ = false;
    bool destroyed_ = false;
    std::uint64_t creationOrder_ = 0;
};

// ---------------------------------------------------------------------------------------------
// Routines: C++20 coroutines that wait seconds of game time or one frame.
//
//     Routine SmoothMove(Vec3 from, Vec3 to, float seconds) {
//         ...; co_await NextFrame(); ...
//     }
//     StartRoutine(SmoothMove(a, b, 0.2f));
//
// A started routine runs at once up to its first wait. Later it resumes after the frame's delayed
// calls, and it ends with its component. Keep what a routine needs in its parameters: a lambda's
// captures die with the lambda.

class Routine {
public:
    struct promise_type {
        double wakeTime = 0;          // resume once the game time has reached this...
        std::uint64_t wakeFrame = 0;  // ...and the frame count has passed this
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept;
    ~Routine();
    Handle Release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// ---------------------------------------------------------------------------------------------
// Components

// What a delayed call is known by: its component and member function, so that it can be cancelled.
struct InvokeKey {
    std::array<unsigned char, 16> bytes{};
    bool operator==(const InvokeKey&) const = default;
    template <class F>
    static InvokeKey Of(F member) {
        static_assert(sizeof(F) <= 16, "member function pointer larger than expected");
        InvokeKey key;
        std::memcpy(key.bytes.data(), &member, sizeof(F));
        return key;
    }
};

// Behaviour attached to a scene object. The engine calls, on the main thread:
//   Awake      once, when the component is created on an active object (for a scene: after the
//              whole scene is built, before any Start);
//   Start      once, in the first frame after its creation, before any Update of that frame;
//   Update     every frame while the object is active and the component enabled;
//   OnDestroy  once, when its object or the component is removed.
// Game components derive from Component<Self>, which gives them copying and delayed calls.
class ComponentBase : public Object {
public:
    bool enabled = true;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const { return owner_->transform(); }

    virtual void Awake() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDestroy() {}
    // List every Ref field here so that instantiation can remap links into the copied tree. A copy
    // that keeps a link into the original's tree because this leaves it out is refused: the
    // instantiation throws a std::logic_error naming the component and the linked object.
    virtual void Links(LinkVisitor&) {}
    virtual std::unique_ptr<ComponentBase> Clone() const = 0;

    // Delayed calls
    void CancelInvoke();  // every delayed call of this component
    // Routines
    void StartRoutine(Routine routine);
    void StopAllRoutines();

protected:
    ComponentBase() = default;
    ComponentBase(const ComponentBase& o) : Object(o), enabled(o.enabled) {}
    void ScheduleInvoke(InvokeKey key, std::function<void()> call, float delay, float interval);
    void CancelInvoke(InvokeKey key);
    bool IsInvoking(InvokeKey key) const;

private:
    friend class Engine;
    friend class GameObject;
    friend class UiTree;  // keeps uiRoles_
    GameObject* owner_ = nullptr;
    // Which widget parts and pointer handlers this component's class is, worked out by the UI
    // layer the first time it asks, so that layout and input routing need no cast per widget.
    mutable std::uint32_t uiRoles_ = 0;
    bool awoken_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    std::uint64_t creationOrder_ = 0;
};

// Self is the component's own class; Base, when given, is an abstract component kind it refines
// (a widget kind, an event trigger) that derives from ComponentBase.
template <class Self, class Base = ComponentBase>
class Component : public Base {
    static_assert(std::is_base_of_v<ComponentBase, Base>);

public:
    using Method = void (Self::*)();

    std::unique_ptr<ComponentBase> Clone() const override {
        return std::make_unique<Self>(static_cast<const Self&>(*this));
    }
    // Calls `method` once, `delay` seconds of game time from now; never inside this call.
    void Invoke(Method method, float delay) { Schedule(method, delay, -1); }
    // Calls `method` after `delay`, then every `interval` seconds; delay 0 runs it this frame.
    void InvokeRepeating(Method method, float delay, float interval) { Schedule(method, delay, interval); }
    void CancelInvoke(Method method) { ComponentBase::CancelInvoke(InvokeKey::Of(method)); }
    bool IsInvoking(Method method) const { return ComponentBase::IsInvoking(InvokeKey::Of(method)); }
    using ComponentBase::CancelInvoke;

protected:
    Component() = default;
    Component(const Component&) = default;

private:
    void Schedule(Method method, float delay, float interval) {
        Self* self = static_cast<Self*>(this);
        this->ScheduleInvoke(
            InvokeKey::Of(method), [self, method] { (self->*method)(); }, delay, interval);
    }
};

// ---------------------------------------------------------------------------------------------
// Pictures and the world
//
// The world is drawn first, through the main camera, and the canvas (platform/ui.h) over it.

// A picture loaded once from the build's asset folder and shared. Its size is known from the
// moment it loads; its pixels are decoded when it is first drawn, or in the background.
class Sprite {
public:
    virtual ~Sprite() = default;
    const std::string& name() const { return name_; }  // the key it was loaded by
    int width() const { return width_; }               // pixels
    int height() const { return height_; }
    float pixelsPerUnit = 100;  // world size: pixels / pixelsPerUnit
    // True once its pixels are ready to draw. Finished background decodes become ready at a draw
    // step (in the headless program, at a screenshot), never in the middle of game code.
    virtual bool isDecoded() const { return true; }

protected:
    Sprite(std::string name, int width, int height) : name_(std::move(name)), width_(width), height_(height) {}

private:
    std::string name_;
    int width_;
    int height_;
};
using SpritePtr = std::shared_ptr<const Sprite>;

// A picture by key: "bikes/xj6" is assets/sprites/bikes/xj6.png. A missing one, or one that is not
// a PNG, logs an error naming the key and gives null; nothing crashes. A file that cannot be
// decoded when first drawn logs an error once and draws as nothing.
SpritePtr LoadSprite(std::string_view key);
// LoadSprite, with its pixels decoding on a worker thread from now on; it draws nothing until then.
SpritePtr LoadSpriteInBackground(std::string_view key);

// Draws a sprite in the world, centred on its object, tinted by its colour and the ambient light.
class SpriteRenderer : public Component<SpriteRenderer> {
public:
    SpritePtr sprite;
    Color color;
    int sortingOrder = 0;  // higher draws later, over lower
    // A backdrop: its outermost rows and columns of pixels run on to the screen's edges, so that
    // it fills the view from any distance and, dimmed, the bands beside the view (ui.h ViewRect).
    bool extendEdges = false;
};

// A perspective camera looking along +z. The one marked main draws the world.
class Camera : public Component<Camera> {
public:
    float fieldOfView = 60;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    bool isMain = true;
    float aspect() const;   // width / height of the view it draws (ui.h ViewRect)
    static Camera* main();  // the first active main camera, or null
};

namespace RenderSettings {
// Tints every world sprite (not the canvas). Scenes start with white.
void SetAmbientLight(Color color);
Color ambientLight();
}  // namespace RenderSettings

// Sprites emitted from the object's position, simulated on the game clock and drawn in the world.
// It draws its random numbers from a generator of its own, so that effects never change the
// game's odds.
class ParticleSystem : public Component<ParticleSystem> {
public:
    // Emission and speed, as the game drives them.
    float rateOverTime = 10;    // particles a second
    float simulationSpeed = 1;  // 2 runs the particles twice as fast
    // Looks, as templates set them.
    SpritePtr sprite;
    float startLifetime = 1;  // seconds
    float startSpeed = 1;     // world units a second
    float startSize = 0.5f;   // world units
    float endSize = 1;        // size at the end of life, relative to the start size
    float spreadAngle = 15;   // degrees around `direction`
    Vec3 direction{0, 1, 0};  // in the object's space
    Vec3 gravity;             // world units a second squared
    Color startColor;
    Color endColor{1, 1, 1, 0};  // colour at the end of life
    int maxParticles = 300;
    int sortingOrder = 0;  // among the world's sprites: higher draws later, over lower
    bool playing = true;

    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float age = 0;
        float lifetime = 1;
    };
    void Play() { playing = true; }
    void Stop() { playing = false; }  // emits no more; the living ones run out
    void Emit(int count);
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }

    void Update() override;

private:
    std::uint64_t Seed() const;
    std::vector<Particle> particles_;
    double emitDebt_ = 0;
    std::uint64_t randomState_ = 0;
};

// ---------------------------------------------------------------------------------------------
// Finding, making and destroying objects

// A new empty object, active, at the parent's origin. Under a template's object it is part of
// that template; otherwise it belongs to the active scene.
GameObject* CreateObject(std::string name, Transform* parent = nullptr);
// The first active object of that name, or path of names, in creation order.
GameObject* FindObject(std::string_view nameOrPath);
// Every active object of the loaded scenes, in creation order.
std::vector<GameObject*> AllObjects();
ComponentBase* FindComponentOfType(const std::function<bool(ComponentBase*)>& matches);
template <class T>
T* FindObjectOfType() {
    return static_cast<T*>(FindComponentOfType([](ComponentBase* c) { return dynamic_cast<T*>(c) != nullptr; }));
}

// Copies an object tree with its components, remapping links into the tree to the copy. The
// copy's creation steps run at once, and it answers finds at once.
GameObject* Instantiate(const GameObject& original);                     // at the original's own position and rotation
GameObject* Instantiate(const GameObject& original, Transform* parent);  // keeps local values
GameObject* Instantiate(const GameObject& original, Vec3 position, Quat rotation, Transform* parent = nullptr);

// Gone from finds and links at once; components get OnDestroy and memory is freed at frame end.
void Destroy(GameObject* object);
void Destroy(GameObject* object, float delay);
void Destroy(ComponentBase* component);
// Keeps a root object (and its children) when the next scene replaces this one.
void DontDestroyOnLoad(GameObject* object);

// ---------------------------------------------------------------------------------------------
// Templates: object trees registered by name, built on first use and kept for the whole run.

using TemplateBuilder = std::function<void(GameObject& root)>;
void RegisterTemplate(std::string name, TemplateBuilder build);
// The template's root, or nullptr (and an error in the log) for an unknown name.
GameObject* LoadTemplate(std::string_view name);

// ---------------------------------------------------------------------------------------------
// Scenes: registered by name, loaded asynchronously.

using SceneBuilder = std::function<void()>;
void RegisterScene(std::string name, SceneBuilder build);
bool HasScene(std::string_view name);
// Replaces the current scene in a later frame. An unregistered name logs an error and changes nothing.
void LoadSceneAsync(std::string_view name);
const std::string& ActiveSceneName();
// A scene asked for and not built yet. It is built in the first frame that has everything it needs:
// the next one, unless the platform is still fetching some of its files (the browser).
bool SceneLoading();
// How much of what that scene needs has arrived, 0 to 1; 1 when no scene is waiting.
float SceneLoadProgress();

// ---------------------------------------------------------------------------------------------
// Time

namespace Time {
float deltaTime();          // duration of the previous frame, capped
float unscaledDeltaTime();  // duration of the previous frame as measured
double time();              // game time at the start of this frame
double unscaledTime();
std::uint64_t frameCount();
// Game time runs at this rate: 0 stops it (deltaTime 0, timers and delayed calls wait) while
// the frames, their input and the unscaled clock go on. 1 unless something pauses the game.
float timeScale();
void SetTimeScale(float scale);
}  // namespace Time

// ---------------------------------------------------------------------------------------------
// Random numbers: one seedable generator for the whole game.

namespace Random {
void Seed(std::uint64_t seed);
int Range(int minInclusive, int maxExclusive);        // a whole number; the upper end excluded
float Range(float minInclusive, float maxInclusive);  // both ends included
float Value();                                        // 0 to 1, both included
Vec3 InsideUnitSphere();
}  // namespace Random

// ---------------------------------------------------------------------------------------------
// Keyboard and gamepad

// Ctrl+Q is a key of its own ("ctrl+q"): Q pressed while Ctrl is held. The gamepad's buttons are
// keys too ("pad-a" and so on): south, east, west, north, the shoulders, the d-pad, and the right
// trigger pressed past half way.
// clang-format off
enum class Key {
    W, R, A, S, D, Up, Down, Left, Right, Return, Backspace, Escape, Space, F11, M, F12, CtrlQ,
    PadA, PadB, PadX, PadY, PadLeftShoulder, PadRightShoulder, PadUp, PadDown, PadLeft, PadRight, PadRightTrigger,
    Count
};
// clang-format on
// "w", "up", "return", "pad-a"... as scripts and logs spell them; Key::Count when unknown.
Key KeyFromName(std::string_view name);
std::string_view KeyName(Key key);

namespace Input {
bool GetKeyDown(Key key);  // went down in this frame
bool GetKeyUp(Key key);    // went up in this frame
bool GetKey(Key key);      // held
// Shakes the gamepads for a while, each motor from 0 to 1; without a gamepad it only counts.
void Rumble(float lowFrequency, float highFrequency, float seconds);
}  // namespace Input

// ---------------------------------------------------------------------------------------------
// The log and app services

void Log(std::string_view line);
void LogError(std::string_view line);

namespace App {
void SetTargetFrameRate(int framesPerSecond);
int targetFrameRate();
const std::string& version();
// Where the save file lives; ends without a slash.
const std::string& persistentDataPath();
// Hands an address to the browser (recorded, not opened, in the headless program). Only the
// http and https pages the app allowed at start are opened; any other text is refused and logged.
void OpenURL(std::string_view address);
// A value from the settings file ("ads.bannerId"); the file was checked at start, so a key the
// game declares is always there.
const std::string& Setting(std::string_view key);
// The screen in pixels.
int screenWidth();
int screenHeight();
// Asks the program to end once this frame is over (the window closes; a headless script stops).
void Quit();
}  // namespace App

// ---------------------------------------------------------------------------------------------
// Template bodies

template <class T>
T* GameObject::AddComponent() {
    static_assert(std::is_base_of_v<ComponentBase, T>, "components derive from Component<T>");
    return static_cast<T*>(Attach(std::make_unique<T>()));
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get()); t && c->IsAlive()) return t;
    }
    return nullptr;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (GameObject* child : children_) {
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    if (!includeInactive && !activeInHierarchy()) return found;
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get()); t && c->IsAlive()) found.push_back(t);
    }
    for (GameObject* child : children_) {
        auto more = child->GetComponentsInChildren<T>(includeInactive);
        found.insert(found.end(), more.begin(), more.end());
    }
    return found;
}

}  // namespace engine
