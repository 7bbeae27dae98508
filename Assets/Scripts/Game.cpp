#include "Assets/Scripts/Game.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "Assets/Scripts/Bike.h"
#include "Assets/Scripts/BikeManager.h"
#include "Assets/Scripts/CameraController.h"
#include "Assets/Scripts/DataManager.h"
#include "Assets/Scripts/GameKeys.h"
#include "Assets/Scripts/PopupManager.h"

namespace revstand {

using namespace engine;

namespace {
constexpr int kStripes = 24;
constexpr float kGaugeWidth = 600;
constexpr float kGaugeMinWidth = 20;
constexpr float kGaugeHeight = 50;
constexpr float kMaxBonus = 999;
constexpr float kBonusDrainPerFrame = 10;
constexpr float kBonusSeconds = 0.1f;
constexpr float kExplosionSeconds = 0.3f;
// The blow-up hits at once: a flash that fades fast, the view jolted, sparks thrown out and
// falling; the verdict comes once the fireball is gone.
constexpr float kFlashPeak = 0.9f;
constexpr float kFlashSeconds = 0.25f;
constexpr float kShakeSeconds = 0.5f;
constexpr float kShakeUnits = 0.08f;
constexpr int kSparks = 45;
constexpr float kSparksSeconds = 1.5f;
constexpr float kMessageDelaySeconds = 0.35f;
// What the blow-up leaves greyed: the throttle, and the lost bonus in the secondary text colour.
constexpr Color kDeadThrottle{0.5f, 0.5f, 0.5f, 0.55f};
constexpr Color kLostBonus{0xA9 / 255.0f, 0xB0 / 255.0f, 0xBC / 255.0f, 1};
// Then the back button beckons: a gentle swell, one in how long.
constexpr float kBeckonGrowth = 0.12f;
constexpr float kBeckonSeconds = 0.9f;
// What fire leaves of the paint and chrome: soot black with a brown cast.
constexpr Color kBurnt{0.42f, 0.36f, 0.33f, 1};
constexpr int kWreckFirstPuffs = 16;
// The released hint taps towards the throttle: how far, and one tap in how long.
constexpr float kHandTapUnits = 14;
constexpr float kHandTapSeconds = 1.1f;
constexpr const char* kFloatingCopy = "txtAnimated";  // the popup manager's floating texts

}  // namespace

void Game::Links(LinkVisitor& v) {
    v(bike);
    v(bikeClass);
    v(rpmStripes);
    v(scenarioTransform);
    v(scenario2Transform);
    v(scenarioInstance);
    v(txtBonus);
    v(txtMoney);
    v(hand);
    v(hand2);
    v(btPipoco);
    v(explosionPrefab);
    v(explosionSmoke);
    v(explosionSparks);
    v(btEcho);
    v(flash);
    v(blownMessage);
    v(btAccelerate);
    v(btBack);
}

void Game::Start() {
    CreateScenario(DataManager::scenario);
    if (auto* manager = FindObjectOfType<BikeManager>()) manager->CreateBike();
    if (btPipoco) btPipoco->SetActive(false);
    bike = FindObject("bike");
    if (!bike) Log("no bike");
    else bikeClass = FindObjectOfType<Bike>();
    ShowEchoState();
    if (auto* rect = hand ? hand->GetComponent<RectTransform>() : nullptr) handRest_ = rect->anchoredPosition();
}

void Game::Update() {
    ShowMoney();
    if (!bikeClass) return;  // "no bike": nothing below has an engine to read
    UpdateRpmStripes();
    KeyboardControls();
    CheckExplosion();
    UpdateBtPipoco();
    UpdateBonus();
    MoveHand();
    ShowBlownEngine();
}

void Game::CreateScenario(int scenario) {
    const Ref<GameObject>& backdrop = scenario == 2 ? scenario2Transform : scenarioTransform;
    if (scenarioInstance) Destroy(scenarioInstance.get());
    if (!backdrop) return;
    scenarioInstance = Instantiate(*backdrop);
    scenarioInstance->name = "scenario";
}

void Game::ShowEchoState() {
    // A faded button would read as disabled: either state is solid, its picture says which.
    if (btEcho) {
        btEcho->color = Color::White();
        if (const SpritePtr& picture = DataManager::echo ? echoOn : echoOff) btEcho->sprite = picture;
    }
    // The scenario with echo is the darker one.
    const float light = (DataManager::echo ? 120.0f : 160.0f) / 255.0f;
    RenderSettings::SetAmbientLight({light, light, light, 1});
}

void Game::ShowMoney() {
    if (txtMoney) txtMoney->text = "$" + FloatToText(DataManager::m);
}

void Game::UpdateRpmStripes() {
    if (!rpmStripes) return;
    float stripes = RoundToEven(bikeClass->rpmPercent * kStripes / 100);
    // A full gauge flickers between 22, 23 and 24 stripes.
    if (stripes == kStripes) stripes = RoundToEven(Random::Range(22.0f, 24.0f));
    const float width = RoundToEven(stripes * kGaugeWidth / kStripes);
    if (Transform* mask = rpmStripes->transform().Find("mask")) {
        if (auto* rect = mask->gameObject().GetComponent<RectTransform>())
            rect->sizeDelta = {Clamp(width, kGaugeMinWidth, kGaugeWidth), kGaugeHeight};
    }
}

void Game::CheckExplosion() {
    if (!bikeClass->broken || explode) return;
    MakeExplosion();
    LeaveWreck();
    AccelerateUp();
    // The release that follows leaves the hints alone on a broken bike: they go here, once. The
    // throttle that no longer answers is greyed out, and so is the bonus that drains away.
    if (hand) hand->SetActive(false);
    if (hand2) hand2->SetActive(false);
    if (btAccelerate) btAccelerate->color = kDeadThrottle;
    if (txtBonus) txtBonus->color = kLostBonus;
    blownAt_ = Time::time();
    Invoke(&Game::ShowBlownMessage, kMessageDelaySeconds);
    explode = true;
}

Vec3 Game::EngineAt() const {
    Transform* engine = bike ? bike->transform().Find("smoke") : nullptr;
    return engine ? engine->position() : bikeClass->transform().position();
}

void Game::MakeExplosion() {
    const Quat turn = bikeClass->transform().rotation();
    if (explosionPrefab) Destroy(Instantiate(*explosionPrefab, EngineAt(), turn), kExplosionSeconds);
    ThrowSparks();
    if (auto* camera = FindObjectOfType<CameraController>()) camera->Shake(kShakeSeconds, kShakeUnits);
}

// The sparks outlive the fireball: they fly and fall on their own object.
void Game::ThrowSparks() {
    if (!explosionSparks) return;
    GameObject* sparks = Instantiate(*explosionSparks, EngineAt(), bikeClass->transform().rotation());
    sparks->SetActive(true);
    const std::vector<ParticleSystem*> bursts = sparks->GetComponentsInChildren<ParticleSystem>();
    for (ParticleSystem* burst : bursts) burst->Emit(kSparks / static_cast<int>(bursts.size()));
    Destroy(sparks, kSparksSeconds);
}

void Game::LeaveWreck() {
    if (!bike) return;
    if (auto* picture = bike->GetComponent<SpriteRenderer>()) picture->color = kBurnt;
    // The fireball goes with its object; the smoke stays on the bike until the player leaves.
    if (!explosionSmoke) return;
    GameObject* smoke = Instantiate(*explosionSmoke, EngineAt(), bike->transform().rotation(), &bike->transform());
    smoke->SetActive(true);
    // A thick first cloud where the fireball was, thinning to the steady smoke.
    if (auto* particles = smoke->GetComponent<ParticleSystem>()) particles->Emit(kWreckFirstPuffs);
}

void Game::ShowBlownMessage() {
    if (blownMessage) blownMessage->SetActive(true);
}

void Game::ShowBlownEngine() {
    if (!explode) return;
    const float since = static_cast<float>(Time::time() - blownAt_);
    if (flash) {
        const float left = std::max(0.0f, 1 - since / kFlashSeconds);
        flash->color.a = kFlashPeak * left * left;
        flash->gameObject().SetActive(left > 0);
    }
    if (btBack && since > kMessageDelaySeconds) {
        const float phase = std::fmod((since - kMessageDelaySeconds) / kBeckonSeconds, 1.0f);
        const float swell = 1 + kBeckonGrowth * (1 - std::cos(2 * std::numbers::pi_v<float> * phase)) / 2;
        btBack->transform().localScale = {swell, swell, 1};
    }
}

void Game::UpdateBtPipoco() {
    // A blown engine fires no flame, whatever its falling speed says.
    if (btPipoco) btPipoco->SetActive(bikeClass->rpmPercent > 0 && !bikeClass->broken);
}

void Game::UpdateBonus() {
    if (!bikeClass->broken && !addBonus) {
        InvokeRepeating(&Game::AddBonus, 0, kBonusSeconds);
        addBonus = true;
    }
    if (bikeClass->broken && totalBonus > 0) totalBonus -= kBonusDrainPerFrame;
    totalBonus = Clamp(RoundToEven(totalBonus), 0.0f, kMaxBonus);
    if (txtBonus) txtBonus->text = "+$" + FloatToText(totalBonus);
}

void Game::AddBonus() {
    if (!bikeClass || bikeClass->rpmPercent <= 9) return;
    if (txtBonus) {
        if (auto* popups = FindObjectOfType<PopupManager>())
            popups->CreateTxtAnimated(txtBonus->text, txtBonus->transform().position(),
                                      txtBonus->transform().localScale);
        LiftOverCopies(txtBonus->transform());
    }
    // This runs after the frame's own limit, and the back button banks before the next one: the
    // cap must hold here too.
    totalBonus = std::min(totalBonus + (bikeClass->rpmPercent == 100 ? 2.0f : 1.0f), kMaxBonus);
}

void Game::LiftOverCopies(Transform& figure) {
    // The floating copy went to the end of the canvas, over the live figure. Taking a widget out
    // and back puts it last, keeping its local place: the figure goes over every copy, and what
    // else was over it (a popup, the loading overlay) goes back over it.
    Transform* canvas = figure.parent();
    if (!canvas) return;
    std::vector<Transform*> over;
    bool after = false;
    for (std::size_t i = 0; i < canvas->childCount(); ++i) {
        Transform& child = canvas->GetChild(i);
        if (&child == &figure) after = true;
        else if (after && child.gameObject().name != kFloatingCopy) over.push_back(&child);
    }
    MoveToTop(figure);
    for (Transform* widget : over) MoveToTop(*widget);
}

void Game::MoveToTop(Transform& widget) {
    Transform* parent = widget.parent();
    widget.SetParent(nullptr, false);
    widget.SetParent(parent, false);
}

void Game::CreatePipoco() {
    if (bikeClass) bikeClass->CreateFire(1);
}

void Game::ToggleEcho() {
    DataManager::echo = !DataManager::echo;
    if (bikeClass) bikeClass->SetEcho();
    DataManager::scenario = DataManager::scenario == 1 ? 2 : 1;
    CreateScenario(DataManager::scenario);
    ShowEchoState();
}

// --- the throttle

void Game::AccelerateDown() {
    if (!bikeClass || bikeClass->accelerating || bikeClass->broken) return;
    bikeClass->accelerating = true;
    UpdateHand();
}

void Game::AccelerateUp() { Invoke(&Game::SetAcceleratingFalse, 0); }

void Game::CancelAllCommands() { AccelerateUp(); }

void Game::SetAcceleratingFalse() {
    if (!bikeClass) return;
    bikeClass->accelerating = false;
    UpdateHand();
}

void Game::KeyboardControls() {
    if (bikeClass->broken) return;
    if (GameKeys::Throttle(Input::GetKeyDown)) AccelerateDown();
    if (GameKeys::Throttle(Input::GetKeyUp) && bikeClass->accelerating) AccelerateUp();
    if (GameKeys::Pop() && btPipoco && btPipoco->activeSelf()) CreatePipoco();
}

void Game::UpdateHand() {
    if (bikeClass->broken) return;
    ShowHand(bikeClass->accelerating);
}

void Game::ShowHand(bool held) {
    if (hand) hand->SetActive(!held);
    if (hand2) hand2->SetActive(held);
}

void Game::MoveHand() {
    if (!hand || !hand->activeInHierarchy()) return;
    auto* rect = hand->GetComponent<RectTransform>();
    if (!rect) return;
    // The finger points along the picture's up, turned with the hand; it eases towards the button
    // and back.
    const Vec3 finger = hand->transform().localRotation * Vec3{0, 1, 0};
    const float phase = static_cast<float>(std::fmod(Time::time() / kHandTapSeconds, 1.0));
    const float reach = kHandTapUnits * (1 - std::cos(2 * std::numbers::pi_v<float> * phase)) / 2;
    rect->SetAnchoredPosition(handRest_ + Vec2{finger.x, finger.y} * reach);
}

}  // namespace revstand
