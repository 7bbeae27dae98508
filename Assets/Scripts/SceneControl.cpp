#include "Assets/Scripts/SceneControl.h"

#include "Assets/Scripts/AdmobManager.h"
#include "Assets/Scripts/BikeManager.h"
#include "Assets/Scripts/BikeSound.h"
#include "Assets/Scripts/DataManager.h"
#include "Assets/Scripts/Game.h"
#include "Assets/Scripts/GameKeys.h"
#include "Assets/Scripts/LoadingManager.h"
#include "Assets/Scripts/PopupManager.h"
#include "Assets/Scripts/SceneNames.h"
#include "Assets/Scripts/Secret.h"
#include "Assets/Scripts/Settings.h"
#include "Assets/Scripts/Translate.h"

namespace revstand {

using namespace engine;

namespace {
constexpr float kLoadingSeconds = 1;
constexpr Vec3 kDebugLineAt{0, 620, 0};
constexpr Vec3 kFpsLineAt{250, 620, 0};
// A scene whose bike's engine is silenced before the switch. None of the game's scenes has this
// name: the stand's engine sound ends with the stand's scene.
constexpr char kRaceScene[] = "race";

// The ads this scene wants: the next interstitial and video asked for, the banner in the garage
// only, and in the garage the interstitial once its interval has passed.
void SetAds(AdmobManager* adClass, const std::string& scene) {
    if (!adClass) return;
    adClass->CheckLoadInterstitial();
    adClass->CheckLoadRewarded();
    adClass->CheckShowBanner();
    adClass->CheckDestroyBanner();
    if (scene == scenes::kBikes) adClass->CheckShowInterstitial();
}

// The offer of a video, once the ads' interval has passed since the start or the last ad. Once
// the popup has removed the button after a video, it stays away for the rest of the scene.
void UpdateBtGiftReward(const AdmobManager* adClass, GameObject* btGiftReward) {
    if (!adClass || !btGiftReward) return;
    if (adClass->adTimeElapsed >= adClass->adTime && !btGiftReward->activeSelf()) btGiftReward->SetActive(true);
}
}  // namespace

void SceneControl::Links(LinkVisitor& v) {
    v(btBack);
    v(bikeManager);
    v(btGiftReward);
    v(settingsClass);
    v(adClass);
    v(txtDebug);
    v(txtFps);
}

// At creation, before any component of the scene has its first frame.
void SceneControl::Awake() {
    Settings::CreateSelfInstance();
    AdmobManager::CreateSelfInstance();
    SetSceneName();
    CreateBikeManagerInstance();
}

void SceneControl::SetSceneName() {
    scene = ActiveSceneName();
    if (DataManager::scene != scene) DataManager::scene = scene;
}

void SceneControl::CreateBikeManagerInstance() {
    const bool needsBikes = DataManager::scene == scenes::kBikes || DataManager::scene == scenes::kThrottle;
    if (!needsBikes || FindObjectOfType<BikeManager>() || !bikeManager) return;
    Instantiate(*bikeManager)->name = "BikeManager";
}

void SceneControl::Start() {
    settingsClass = FindObjectOfType<Settings>();
    debug = settingsClass && settingsClass->debug;
    SetDebug();
    CheckWasHacked();
    Game::totalBonus = 0;
    Translate::SetDic();
    DataManager::LoadGame();
    adClass = FindObjectOfType<AdmobManager>();
    SetAds(adClass.get(), scene);
    WireSceneButtons();
}

void SceneControl::SetDebug() {
    if (!debug || (FindObject("txtDebug") && FindObject("txtFps"))) return;
    txtDebug = CreateDebugLine("txtDebug", kDebugLineAt);
    txtFps = CreateDebugLine("txtFps", kFpsLineAt);
}

Text* SceneControl::CreateDebugLine(const char* name, Vec3 at) {
    GameObject* canvas = FindObject("Canvas");
    const GameObject* line = LoadTemplate(name);
    if (!canvas || !line) return nullptr;
    GameObject* made = Instantiate(*line, transform().position(), transform().rotation(), &canvas->transform());
    made->transform().localPosition = at;
    made->name = name;
    return made->GetComponent<Text>();
}

void SceneControl::CheckWasHacked() {
    if (!DataManager::wasHacked) return;
    if (auto* popups = FindObjectOfType<PopupManager>()) popups->CreatePopupHacked();
}

void SceneControl::WireSceneButtons() {
    if (scene == scenes::kIntro) {
        for (const char* name : {"btLangPt", "btLangEn"}) {
            if (GameObject* button = FindObject(name)) {
                if (auto* b = button->GetComponent<Button>()) b->onClick.AddListener([] { GoToScene(scenes::kBikes); });
            }
        }
        if (GameObject* version = FindObject("txtVersion")) {
            if (auto* text = version->GetComponent<Text>()) text->text = "v " + App::version();
        }
    } else if (scene == scenes::kBikes) {
        if (btBack) btBack->onClick.AddListener([] { GoToScene(scenes::kIntro); });
        SetBtGift();
    } else if (scene == scenes::kThrottle) {
        if (btBack) btBack->onClick.AddListener([this] { FinishThrottle(); });
        if (btGiftReward) btGiftReward->SetActive(false);
    }
}

void SceneControl::SetBtGift() {
    // The gift code is offered in Portuguese only, and only until it has been redeemed.
    GameObject* gift = FindObject("btGift");
    if (!gift) return;
    const bool english = settingsClass && settingsClass->lang == 0;
    if (english || Secret::HasUsedCode(Secret::codeGift())) gift->SetActive(false);
}

void SceneControl::Update() {
    OnInput();
    ShowFps();
    if (scene == scenes::kThrottle) UpdateBtGiftReward(adClass.get(), btGiftReward.get());
}

void SceneControl::OnInput() {
    if (Input::GetKeyDown(Key::R)) Restart();
    if (GameKeys::Back()) GoBack();
}

// Escape, or a phone's back button: the popup on top closes; with none, the scene's back button's
// own job is done. A full-screen ad (the game's time stopped under it) is left by its own button.
void SceneControl::GoBack() {
    if (Time::timeScale() == 0) return;
    auto* popups = FindObjectOfType<PopupManager>();
    if (popups && popups->CloseTopPopup()) return;
    if (btBack && btBack->gameObject().activeInHierarchy() && btBack->interactable) return btBack->onClick.Invoke();
    // The title screen has no back button: going back from it leaves the game, once the player says so.
    if (popups && ActiveSceneName() == scenes::kIntro) popups->CreatePopupQuit();
}

void SceneControl::ShowFps() {
    if (!debug || !txtFps || !FindObject("txtFps")) return;
    if (Time::unscaledTime() <= _timer) return;
    // The momentary rate, once a second, not an average.
    const int fps = static_cast<int>(1.0f / Time::unscaledDeltaTime());
    txtFps->text = "FPS: " + std::to_string(fps);
    _timer = static_cast<float>(Time::unscaledTime()) + _hudRefreshRate;
}

void SceneControl::Restart() { GoToScene(scenes::kThrottle); }

void SceneControl::FinishThrottle() {
    DataManager::SaveGame(false);
    GoToScene(scenes::kBikes);
}

void SceneControl::GoToScene(const std::string& target) {
    if (ActiveSceneName() == kRaceScene) {
        if (GameObject* bike = FindObject("bike")) {
            if (auto* sound = bike->GetComponent<BikeSound>(); sound && sound->audioSource) sound->audioSource->Stop();
        }
    }
    LoadSceneAsync(target);
    if (DataManager::scene != target) CreateLoadingScreen();
}

void SceneControl::CreateLoadingScreen() {
    if (auto* loading = FindObjectOfType<LoadingManager>()) loading->CreateLoadingScreen(kLoadingSeconds);
}

void SceneControl::DestroyLoadingScreen() {
    if (auto* loading = FindObjectOfType<LoadingManager>()) loading->DestroyLoadingScreen();
}

}  // namespace revstand
