#include "Assets/Scripts/Game.h"

#include "Assets/Scripts/Bike.h"
#include "Assets/Scripts/BikeManager.h"
#include "Assets/Scripts/DataManager.h"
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

bool UpOrW(bool (*edge)(Key)) { return edge(Key::Up) || edge(Key::W); }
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
    v(btEcho);
}

void Game::Start() {
    CreateScenario(DataManager::scenario);
    if (auto* manager = FindObjectOfType<BikeManager>()) manager->CreateBike();
    if (btPipoco) btPipoco->SetActive(false);
    bike = FindObject("bike");
    if (!bike) Log("no bike");
    else bikeClass = FindObjectOfType<Bike>();
    ShowEchoState();
}

void Game::Update() {
    ShowMoney();
    if (!bikeClass) return;  // "no bike": nothing below has an engine to read
    UpdateRpmStripes();
    KeyboardControls();
    CheckExplosion();
    UpdateBtPipoco();
    UpdateBonus();
}

void Game::CreateScenario(int scenario) {
    const Ref<GameObject>& backdrop = scenario == 2 ? scenario2Transform : scenarioTransform;
    if (scenarioInstance) Destroy(scenarioInstance.get());
    if (!backdrop) return;
    scenarioInstance = Instantiate(*backdrop);
    scenarioInstance->name = "scenario";
}

void Game::ShowEchoState() {
    if (btEcho) btEcho->color = Color::White((DataManager::echo ? 255.0f : 100.0f) / 255.0f);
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
    if (explosionPrefab) {
        Transform* smoke = bike ? bike->transform().Find("smoke") : nullptr;
        const Vec3 at = smoke ? smoke->position() : bikeClass->transform().position();
        Destroy(Instantiate(*explosionPrefab, at, bikeClass->transform().rotation()), kExplosionSeconds);
    }
    AccelerateUp();
    explode = true;
}

void Game::UpdateBtPipoco() {
    if (btPipoco) btPipoco->SetActive(bikeClass->rpmPercent > 0);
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
            popups->CreateTxtAnimated(txtBonus->text, txtBonus->transform().position(), txtBonus->transform().localScale);
    }
    totalBonus += bikeClass->rpmPercent == 100 ? 2 : 1;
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
    if (UpOrW(Input::GetKeyDown)) AccelerateDown();
    if (UpOrW(Input::GetKeyUp) && bikeClass->accelerating) AccelerateUp();
}

void Game::UpdateHand() {
    if (bikeClass->broken) return;
    if (hand) hand->SetActive(!bikeClass->accelerating);
    if (hand2) hand2->SetActive(bikeClass->accelerating);
}

}  // namespace revstand
