// The stand's world: the 40 bikes, the camera, the two backdrops and the explosion with its
// sparks, as templates that the bike manager and the throttle loop instantiate.
#include "Assets/Scenes/WorldTemplates.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>

#include "Assets/Scenes/BikeGeometry.h"
#include "Assets/Scenes/SpriteKeys.h"
#include "Assets/Scripts/Bike.h"
#include "Assets/Scripts/BikeManager.h"
#include "Assets/Scripts/BikeSound.h"
#include "Assets/Scripts/CameraController.h"
#include "art/BikeArtLayout.h"
#include "platform/audio.h"

namespace revstand {

using namespace engine;

namespace {

constexpr int kBikes = 40;

// The stand is one plane: the backdrop, with the stand painted in it, lies just behind the bike,
// so the bike stays on its stand however the camera moves. The backdrop's 720 pixels make 3.6
// units, the width a 9:16 view shows from five units away; the bike is drawn to the stand's scale.
constexpr float kBackdropUnitsPerPixel = 0.005f;
constexpr float kBackdropScale = kBackdropUnitsPerPixel * 100;  // sprites are 100 pixels a unit
// A little smaller than the stand was drawn for, so that when the camera has crept in close the
// engine and the flames fit in the view together.
constexpr float kBikeOnBackdrop = 0.6f;
constexpr float kBikeScale = kBikeOnBackdrop * kBackdropScale;
constexpr float kViewSlope = 0.64f;    // half the view's height over its distance
constexpr float kFieldOfView = 65.2f;  // 2 x atan(kViewSlope): 1280 backdrop pixels high at five units
constexpr Vec2 kBackdropCentre{360, 780};
constexpr float kFlyInStartY = 1.7f;
constexpr float kHomeZ = -5;
// Where the tyres touch the stand, relative to the bike's origin (every bike stands at the same line).
constexpr float kGroundBelowBike =
    (art::kBikeArt[0].groundY - static_cast<float>(art::kBikeArt[0].height) / 2) / 100 * kBikeScale;
constexpr float kStandBelowBackdropCentre = (art::kStandTop.y - kBackdropCentre.y) * kBackdropUnitsPerPixel;
// The backdrop's centre relative to the bike, and the bike placed so that the fly-in (from
// (0, 1.7, -10) straight at the bike) ends at z = -5 on the camera's home, the backdrop centred.
constexpr float kBackdropAboveBike = kStandBelowBackdropCentre - kGroundBelowBike;
constexpr Vec3 kBikeAt{0, kFlyInStartY - 2 * kBackdropAboveBike, 0};
constexpr Vec3 kBackdropAt{0, kBikeAt.y + kBackdropAboveBike, 0.01f};
constexpr Vec3 kCameraHome{0, kBackdropAt.y, kHomeZ};
constexpr float kFlameScale = 1.1f;
constexpr float kGlowScale = 1.6f;
// The camera creeps in from its home five units from the stand and stops 3.2 units from it (on a
// 9:16 screen; a taller one starts one unit further back and stops one unit sooner).
constexpr float kClosestDistance = 3.2f;
constexpr float kClosestHalfWidth = kViewSlope * 9 / 16 * kClosestDistance;
// Drawing order within the world: the backdrop at 0, then the bike and its effects over it.
constexpr int kBikeOrder = 10;
constexpr int kGlowOrder = 11;
constexpr int kExhaustSmokeOrder = 12;
constexpr int kFlameOrder = 13;
constexpr int kHeatSmokeOrder = 14;
constexpr int kExplosionOrder = 20;
constexpr int kSparksOrder = 22;
// The explosion's size, and where its fireball bursts from the engine: up and back over the bike,
// where the close-up shows it whole (the close-up keeps the engine near its left edge to fit the
// flames in on the right).
constexpr float kExplosionScale = 0.3f;
constexpr Vec3 kFireballFromEngine{1.6f * kExplosionScale, 0.6f * kExplosionScale, 0};
constexpr float kEchoDelaySeconds = 0.11f;
constexpr float kEchoDecay = 0.45f;

bool HasTurbo(int bike) { return bike == 20 || bike == 40; }

constexpr float PictureWidth(std::string_view key) {
    for (const art::SpriteArt& s : art::kSpriteArt)
        if (std::string_view(s.key) == key) return static_cast<float>(s.width);
    return 0;
}

// From a flame's root on the outlet to the end of its picture, at its laid-out size, in a bike
// picture's units.
constexpr float FlameReach() { return (PictureWidth(sprites::kFlame) - art::kFlameRoot.x) / 100 * kFlameScale; }

// The furthest right the close-up may be centred with the backdrop still filling the view (a
// taller screen stops a little further left, and its view is only a little wider).
constexpr float kCloseUpLimit =
    PictureWidth(sprites::kBackdrop1) / 2 * kBackdropUnitsPerPixel - kClosestHalfWidth - 0.01f;

float OutletX(const BikeGeometry& g) {
    float x = g.mufflers[0].position.x;
    for (int i = 1; i < g.mufflerCount; ++i) x = std::max(x, g.mufflers[i].position.x);
    return x;
}

float FlameTipX(const BikeGeometry& g) {
    float x = OutletX(g);
    for (int i = 0; i < g.mufflerCount; ++i) {
        const float along = std::cos(g.mufflers[i].flameAngle * std::numbers::pi_v<float> / 180);
        x = std::max(x, g.mufflers[i].position.x + along * FlameReach());
    }
    return x;
}

// Across the picture, where the close-up is centred: between the engine (its smoke) and the flame
// tips, keeping the outlet well inside the view when those do not fit together.
float CloseUpCentre(const BikeGeometry& g) {
    const float halfView = kClosestHalfWidth / kBikeScale;
    return std::max((g.engine.x + FlameTipX(g)) / 2, OutletX(g) - halfView / 2);
}

// Across the stand, relative to its middle: the picture and its flames are centred together, so
// that a long exhaust moves its bike a little to the left, and further when its close-up would
// otherwise run off the backdrop.
float BikeX(const BikeGeometry& g) {
    const float left = -g.width / 2;
    const float right = std::max(g.width / 2, FlameTipX(g));
    return std::min(-(left + right) / 2 * kBikeScale, kCloseUpLimit - CloseUpCentre(g) * kBikeScale);
}

// The camera creeps straight from its home towards camTarget and stops at its closest point on the
// way, so the target lies beyond what the close-up frames. From the end of the fly-in, which lies
// a little left of home, it stops a little further left. Up and down, the target is the picture's
// own, on the tank.
Vec3 CamTargetOf(const BikeGeometry& g, float bikeX) {
    const float closeUpX = bikeX + CloseUpCentre(g) * kBikeScale;
    const float stretch = -kHomeZ / (-kHomeZ - kClosestDistance);
    const float targetX = kCameraHome.x + (closeUpX - kCameraHome.x) * stretch;
    return {(targetX - bikeX) / kBikeScale, g.cameraTarget.y, 0};
}

GameObject* AddSprite(GameObject& parent, const char* name, const char* key, Vec3 at, int order) {
    GameObject* object = CreateObject(name, &parent.transform());
    object->transform().localPosition = at;
    auto* sprite = object->AddComponent<SpriteRenderer>();
    sprite->sprite = LoadSprite(key);
    sprite->sortingOrder = order;
    return object;
}

ParticleSystem* AddSmoke(GameObject& parent, const char* name, Vec3 at, int order) {
    GameObject* object = CreateObject(name, &parent.transform());
    object->transform().localPosition = at;
    auto* smoke = object->AddComponent<ParticleSystem>();
    smoke->sprite = LoadSprite(sprites::kSmoke);
    smoke->rateOverTime = 0;
    smoke->maxParticles = 150;
    smoke->sortingOrder = order;
    return smoke;
}

void BuildBike(GameObject& root, int number) {
    // Positions on the bike are in the picture's own units (a hundred pixels); the root's scale
    // brings the whole bike to its size on the stand.
    const BikeGeometry g = BikeGeometryOf(number);
    const float bikeX = BikeX(g);
    root.transform().localPosition = kBikeAt + Vec3{bikeX, 0, 0};
    root.transform().localScale = {kBikeScale, kBikeScale, kBikeScale};
    auto* picture = root.AddComponent<SpriteRenderer>();
    picture->sprite = LoadSprite(g.pictureKey.c_str());
    picture->sortingOrder = kBikeOrder;

    auto* bike = root.AddComponent<Bike>();
    auto* sound = root.AddComponent<BikeSound>();
    root.AddComponent<AudioSource>();
    auto* echo = root.AddComponent<AudioEchoFilter>();
    echo->SetDelay(kEchoDelaySeconds);
    echo->SetDecay(kEchoDecay);
    echo->SetWetMix(0);

    const std::string clips = "bikes/" + std::to_string(number) + "/";
    sound->idle = LoadClip(clips + "idle");
    sound->up = LoadClip(clips + "up");
    sound->down = LoadClip(clips + "down");
    sound->corte = LoadClip(clips + "corte");

    bike->bikeSoundClass = sound;
    bike->turbo = HasTurbo(number);
    bike->exhaust = AddSprite(root, "exhaust", sprites::kGlow, g.mufflers[0].position, kGlowOrder);
    bike->exhaust->GetComponent<SpriteRenderer>()->color = Color::White(0);
    const char* fireNames[] = {"fire", "fire2"};
    for (int i = 0; i < g.mufflerCount; ++i) {
        const BikeGeometry::Muffler& m = g.mufflers[i];
        const Quat along = Quat::Euler(0, 0, m.flameAngle);
        // The flame's picture is centred on its object; its root must sit on the outlet.
        const Vec3 rootToCentre{(128 - art::kFlameRoot.x) / 100 * kFlameScale, 0, 0};
        GameObject* fire =
            AddSprite(root, fireNames[i], sprites::kFlame, m.position + along * rootToCentre, kFlameOrder);
        fire->transform().localRotation = along;
        fire->transform().localScale = {kFlameScale, kFlameScale, 1};
        (i == 0 ? bike->fire : bike->fire2) = fire;
    }
    bike->exhaust->transform().localScale = {kGlowScale, kGlowScale, 1};

    ParticleSystem* heat = AddSmoke(root, "smoke", g.engine, kHeatSmokeOrder);
    // It rises and trails back over the rear of the bike, into the close-up that frames the flames.
    heat->direction = {0.3f, 1, 0};
    heat->gravity = {0.35f, 0.1f, 0};
    heat->startSpeed = 0.6f;
    heat->startSize = 0.55f;
    heat->endSize = 2.6f;
    // Long-lived and pale, so that the few puffs of the last seconds before the engine blows
    // build up into a plume that reads over the bike and the dimmed view.
    heat->startLifetime = 2.8f;
    heat->startColor = {0.92f, 0.92f, 0.95f, 1};
    heat->endColor = {0.6f, 0.6f, 0.63f, 0};
    bike->smoke = &heat->gameObject();

    ParticleSystem* exhaustSmoke = AddSmoke(root, "exhaustSmoke", g.mufflers[0].position, kExhaustSmokeOrder);
    exhaustSmoke->direction = Quat::Euler(0, 0, g.mufflers[0].flameAngle) * Vec3{1, 0, 0};
    exhaustSmoke->startSpeed = 0.5f;
    exhaustSmoke->startSize = 0.12f;
    exhaustSmoke->endSize = 4;
    exhaustSmoke->startLifetime = 0.8f;
    exhaustSmoke->gravity = {0, 0.3f, 0};
    exhaustSmoke->startColor = {0.85f, 0.85f, 0.9f, 0.7f};
    exhaustSmoke->endColor = {0.8f, 0.8f, 0.85f, 0};
    bike->exhaustSmoke = &exhaustSmoke->gameObject();

    GameObject* target = CreateObject("camTarget", &root.transform());
    target->transform().localPosition = CamTargetOf(g, bikeX);
    bike->camTarget = target;
}

void BuildCamera(GameObject& root) {
    root.transform().localPosition = kCameraHome;
    root.AddComponent<Camera>()->fieldOfView = kFieldOfView;
    auto* controller = root.AddComponent<CameraController>();
    // A black sheet just in front of the lens, covering the whole view.
    GameObject* black = AddSprite(root, "black", sprites::kBlack, {0, 0, 0.5f}, 1000);
    black->transform().localScale = {0.1f, 0.1f, 1};
    auto* sprite = black->GetComponent<SpriteRenderer>();
    sprite->color = Color::Black(0);
    controller->black = sprite;
}

void BuildBackdrop(GameObject& root, const char* key) {
    root.transform().localPosition = kBackdropAt;
    root.transform().localScale = {kBackdropScale, kBackdropScale, 1};
    auto* sprite = root.AddComponent<SpriteRenderer>();
    sprite->sprite = LoadSprite(key);
    sprite->sortingOrder = 0;
}

void BuildExplosion(GameObject& root) {
    root.transform().localScale = {kExplosionScale, kExplosionScale, kExplosionScale};
    GameObject* fireball = CreateObject("fireball", &root.transform());
    fireball->transform().localPosition = kFireballFromEngine * (1 / kExplosionScale);
    auto* flash = fireball->AddComponent<SpriteRenderer>();
    flash->sprite = LoadSprite(sprites::kExplosion);
    flash->sortingOrder = kExplosionOrder;
    auto* debris = root.AddComponent<ParticleSystem>();
    debris->sprite = LoadSprite(sprites::kSmoke);
    debris->rateOverTime = 150;  // a burst: the explosion lasts 0.3 s
    debris->startSpeed = 2;
    debris->spreadAngle = 180;
    debris->startLifetime = 0.6f;
    debris->startColor = {1, 0.6f, 0.2f, 0.9f};
    debris->endColor = {0.2f, 0.2f, 0.2f, 0};
    debris->sortingOrder = kExplosionOrder + 1;
}

// White-hot sparks thrown up and out of the fireball, arcing down and cooling to red as they fall.
// Three bursts of them at three speeds, so that they fly out as a spray rather than a ring. The
// throttle loop throws them all at once, from the engine; none come by themselves.
void BuildExplosionSparks(GameObject& root) {
    for (float speed : {2.2f, 3.6f, 5.2f}) {
        GameObject* burst = CreateObject("burst", &root.transform());
        burst->transform().localPosition = kFireballFromEngine;
        auto* sparks = burst->AddComponent<ParticleSystem>();
        sparks->sprite = LoadSprite(sprites::kSpark);
        sparks->rateOverTime = 0;
        sparks->direction = {0.2f, 1, 0};
        sparks->spreadAngle = 85;
        sparks->startSpeed = speed;
        sparks->gravity = {0, -9, 0};
        sparks->startLifetime = 0.7f + 0.1f * speed;
        sparks->startSize = 0.07f;
        sparks->endSize = 0.5f;
        sparks->startColor = {1, 0.97f, 0.85f, 1};
        sparks->endColor = {1, 0.3f, 0.05f, 0};
        sparks->sortingOrder = kSparksOrder;
    }
}

void BuildBikeManager(GameObject& root) {
    auto* manager = root.AddComponent<BikeManager>();
    for (int n = 1; n <= kBikes; ++n) manager->bikes.push_back(LoadTemplate("bike" + std::to_string(n)));
    manager->camTransform = LoadTemplate("camera");
}

}  // namespace

void RegisterWorldTemplates() {
    for (int n = 1; n <= kBikes; ++n) {
        RegisterTemplate("bike" + std::to_string(n), [n](GameObject& root) { BuildBike(root, n); });
    }
    RegisterTemplate("camera", BuildCamera);
    RegisterTemplate("scenario1", [](GameObject& root) { BuildBackdrop(root, sprites::kBackdrop1); });
    RegisterTemplate("scenario2", [](GameObject& root) { BuildBackdrop(root, sprites::kBackdrop2); });
    RegisterTemplate("explosion", BuildExplosion);
    RegisterTemplate("explosionSparks", BuildExplosionSparks);
    RegisterTemplate("BikeManager", BuildBikeManager);
}

}  // namespace revstand
