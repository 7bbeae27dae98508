// The stand's world: the 40 bikes, the camera, the two backdrops and the explosion, as templates
// that the bike manager and the throttle loop instantiate.
#include "Assets/Scenes/WorldTemplates.h"

#include <string>

#include "Assets/Scenes/BikeGeometry.h"
#include "art/BikeArtLayout.h"
#include "Assets/Scenes/SpriteKeys.h"
#include "Assets/Scripts/Bike.h"
#include "Assets/Scripts/BikeManager.h"
#include "Assets/Scripts/BikeSound.h"
#include "Assets/Scripts/CameraController.h"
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
constexpr float kBikeScale = art::kBikeScaleOnBackdrop * kBackdropScale;
constexpr float kFieldOfView = 65.2f;  // 2 x atan(0.64): 1280 backdrop pixels high at five units
constexpr Vec2 kBackdropCentre{360, 780};
constexpr float kFlyInStartY = 1.7f;
constexpr float kHomeZ = -5;
// Where the tyres touch the stand, relative to the bike's origin (every bike stands at the same line).
constexpr float kGroundBelowBike = (art::kBikeArt[0].groundY - static_cast<float>(art::kBikeArt[0].height) / 2) / 100 * kBikeScale;
constexpr float kStandBelowBackdropCentre = (art::kStandTop.y - kBackdropCentre.y) * kBackdropUnitsPerPixel;
// The backdrop's centre relative to the bike, and the bike placed so that the fly-in (from
// (0, 1.7, -10) straight at the bike) ends at z = -5 on the camera's home, the backdrop centred.
constexpr float kBackdropAboveBike = kStandBelowBackdropCentre - kGroundBelowBike;
constexpr Vec3 kBikeAt{0, kFlyInStartY + 2 * kBackdropAboveBike, 0};
constexpr Vec3 kBackdropAt{0, kBikeAt.y + kBackdropAboveBike, 0.01f};
constexpr Vec3 kCameraHome{0, kBackdropAt.y, kHomeZ};
constexpr float kFlameScale = 0.7f;
constexpr float kGlowScale = 1.2f;
constexpr float kEchoDelaySeconds = 0.11f;
constexpr float kEchoDecay = 0.45f;

bool HasTurbo(int bike) { return bike == 20 || bike == 40; }

GameObject* AddSprite(GameObject& parent, const char* name, const char* key, Vec3 at, int order) {
    GameObject* object = CreateObject(name, &parent.transform());
    object->transform().localPosition = at;
    auto* sprite = object->AddComponent<SpriteRenderer>();
    sprite->sprite = LoadSprite(key);
    sprite->sortingOrder = order;
    return object;
}

ParticleSystem* AddSmoke(GameObject& parent, const char* name, Vec3 at) {
    GameObject* object = CreateObject(name, &parent.transform());
    object->transform().localPosition = at;
    auto* smoke = object->AddComponent<ParticleSystem>();
    smoke->sprite = LoadSprite(sprites::kSmoke);
    smoke->rateOverTime = 0;
    smoke->maxParticles = 150;
    return smoke;
}

void BuildBike(GameObject& root, int number) {
    // Positions on the bike are in the picture's own units (a hundred pixels); the root's scale
    // brings the whole bike to its size on the stand.
    const BikeGeometry g = BikeGeometryOf(number);
    root.transform().localPosition = kBikeAt;
    root.transform().localScale = {kBikeScale, kBikeScale, kBikeScale};
    auto* picture = root.AddComponent<SpriteRenderer>();
    picture->sprite = LoadSprite(g.pictureKey.c_str());
    picture->sortingOrder = 10;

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
    bike->exhaust = AddSprite(root, "exhaust", sprites::kGlow, g.mufflers[0].position, 11);
    bike->exhaust->GetComponent<SpriteRenderer>()->color = Color::White(0);
    const char* fireNames[] = {"fire", "fire2"};
    for (int i = 0; i < g.mufflerCount; ++i) {
        const BikeGeometry::Muffler& m = g.mufflers[i];
        const Quat along = Quat::Euler(0, 0, m.flameAngle);
        // The flame's picture is centred on its object; its root must sit on the outlet.
        const Vec3 rootToCentre{(128 - art::kFlameRoot.x) / 100 * kFlameScale, 0, 0};
        GameObject* fire = AddSprite(root, fireNames[i], sprites::kFlame, m.position + along * rootToCentre, 12);
        fire->transform().localRotation = along;
        fire->transform().localScale = {kFlameScale, kFlameScale, 1};
        (i == 0 ? bike->fire : bike->fire2) = fire;
    }
    bike->exhaust->transform().localScale = {kGlowScale, kGlowScale, 1};

    ParticleSystem* heat = AddSmoke(root, "smoke", g.engine);
    heat->direction = {0, 1, 0};
    heat->startSpeed = 0.6f;
    heat->startSize = 0.35f;
    heat->endSize = 3;
    heat->startLifetime = 2;
    heat->startColor = {0.55f, 0.55f, 0.58f, 0.7f};
    heat->endColor = {0.3f, 0.3f, 0.32f, 0};
    bike->smoke = &heat->gameObject();

    ParticleSystem* exhaustSmoke = AddSmoke(root, "exhaustSmoke", g.mufflers[0].position);
    exhaustSmoke->direction = Quat::Euler(0, 0, g.mufflers[0].flameAngle) * Vec3{1, 0, 0};
    exhaustSmoke->startSpeed = 0.5f;
    exhaustSmoke->startSize = 0.12f;
    exhaustSmoke->endSize = 4;
    exhaustSmoke->startLifetime = 0.8f;
    exhaustSmoke->gravity = {0, 0.3f, 0};
    exhaustSmoke->startColor = {0.8f, 0.8f, 0.85f, 0.35f};
    exhaustSmoke->endColor = {0.8f, 0.8f, 0.85f, 0};
    bike->exhaustSmoke = &exhaustSmoke->gameObject();

    GameObject* target = CreateObject("camTarget", &root.transform());
    target->transform().localPosition = g.cameraTarget;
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
    root.transform().localScale = {0.3f, 0.3f, 0.3f};
    auto* flash = root.AddComponent<SpriteRenderer>();
    flash->sprite = LoadSprite(sprites::kExplosion);
    flash->sortingOrder = 20;
    auto* debris = root.AddComponent<ParticleSystem>();
    debris->sprite = LoadSprite(sprites::kSmoke);
    debris->rateOverTime = 150;  // a burst: the explosion lasts 0.3 s
    debris->startSpeed = 2;
    debris->spreadAngle = 180;
    debris->startLifetime = 0.6f;
    debris->startColor = {1, 0.6f, 0.2f, 0.9f};
    debris->endColor = {0.2f, 0.2f, 0.2f, 0};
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
    RegisterTemplate("BikeManager", BuildBikeManager);
}

}  // namespace revstand
