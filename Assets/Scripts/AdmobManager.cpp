#include "Assets/Scripts/AdmobManager.h"

#include <utility>

#include "Assets/Scripts/DataManager.h"
#include "Assets/Scripts/GameSettings.h"
#include "Assets/Scripts/PopupManager.h"
#include "Assets/Scripts/SceneControl.h"
#include "Assets/Scripts/SceneNames.h"
#include "platform/ui.h"

namespace revstand {

using namespace engine;

namespace {
// UpdateTime adds 1 on each tick, so adTimeElapsed counts seconds only while this stays 1. At 2,
// an adTime of 60 would take about 120 seconds to reach.
constexpr float kTickSeconds = 1;

// The popup's side of the video flow; a scene without a popup manager has no popup to update.
PopupManager* ScenePopups() { return FindObjectOfType<PopupManager>(); }
}  // namespace

AdmobManager::AdmobManager()
    : bannerId(App::Setting(settings::kBannerId)),
      interstitialId(App::Setting(settings::kInterstitialId)),
      rewardedId(App::Setting(settings::kRewardedId)) {}

// Does nothing when a manager already exists, so it can be called from more than one scene.
// DontDestroyOnLoad carries the counter and the loaded ads over to the next scene.
void AdmobManager::CreateSelfInstance() {
    if (FindObjectOfType<AdmobManager>()) return;
    GameObject* object = CreateObject("AdmobManager");
    instance = object->AddComponent<AdmobManager>();
    DontDestroyOnLoad(object);
}

void AdmobManager::Awake() {
    // A later manager stops here: it neither takes over the instance nor clears the flag of a
    // video that the first one has loaded.
    if (instance) return;
    instance = this;
    rewardedLoaded = false;  // the run's first manager: no video has loaded yet
    DontDestroyOnLoad(&gameObject());
}

void AdmobManager::Start() {
    ads::Initialize([] {});
    // The first tick comes at once: the counter reads 1 right after start.
    InvokeRepeating(&AdmobManager::UpdateTime, 0, kTickSeconds);
}

void AdmobManager::OnDestroy() {
    // The ads go with the manager; none of their events may reach it afterwards.
    if (bannerView) bannerView->Destroy();
    if (interstitial) interstitial->Destroy();
    bannerView.reset();
    interstitial.reset();
    rewardedAd.reset();
}

void AdmobManager::UpdateTime() { adTimeElapsed += 1; }

void AdmobManager::SetDebugText(const std::string& text) {
    GameObject* line = FindObject("txtDebug");
    if (!line) return;
    if (auto* widget = line->GetComponent<Text>()) widget->text = text;
}

// --- banner

void AdmobManager::CheckShowBanner() {
    if (DataManager::scene != scenes::kBikes) return;
    RequestBanner();
    SetDebugText("Show banner");
}

void AdmobManager::RequestBanner() {
    // A banner still up from an earlier garage goes before the next one comes.
    if (bannerView) bannerView->Destroy();
    bannerView = std::make_shared<ads::BannerView>(bannerId, ads::AdSize::Banner(), ads::AdPosition::Bottom);
    // The handlers hold a bare this, so the banner must not raise events once the manager is gone.
    // They are attached before LoadAd so that even an early event finds them.
    bannerView->OnAdLoaded += [this] { BannerOnAdLoaded(); };
    bannerView->OnAdFailedToLoad += [this](std::string message) { BannerOnAdFailedToLoad(message); };
    bannerView->OnAdOpening += [this] { BannerOnAdOpened(); };
    bannerView->OnAdClosed += [this] { BannerOnAdClosed(); };
    bannerView->OnAdLeavingApplication += [this] { BannerOnAdLeavingApplication(); };
    bannerView->LoadAd(ads::AdRequest::Builder().Build());
}

void AdmobManager::CheckDestroyBanner() {
    if (DataManager::scene == scenes::kIntro || DataManager::scene == scenes::kThrottle) DestroyBanner();
}

void AdmobManager::DestroyBanner() {
    if (!bannerView) return;
    bannerView->Destroy();
    // The empty pointer makes a second call return at the top.
    bannerView.reset();
    SetDebugText("Destroy banner");
}

// --- interstitial

void AdmobManager::CheckLoadInterstitial() {
    if (!interstitialLoaded) RequestAndLoadInterstitialAd();
}

// Leaves interstitialLoaded alone, so callers come here with it already false; otherwise the flag
// would vouch for the new ad before it has loaded.
void AdmobManager::RequestAndLoadInterstitialAd() {
    if (interstitial) interstitial->Destroy();
    interstitial = std::make_shared<ads::InterstitialAd>(interstitialId);
    interstitial->OnAdLoaded += [this] { InterstitialOnAdLoaded(); };
    interstitial->OnAdFailedToLoad += [this](std::string message) { InterstitialOnAdFailedToLoad(message); };
    interstitial->OnAdOpening += [this] { InterstitialOnAdOpened(); };
    interstitial->OnAdClosed += [this] { InterstitialOnAdClosed(); };
    interstitial->OnAdLeavingApplication += [this] { InterstitialOnAdLeavingApplication(); };
    interstitial->LoadAd(ads::AdRequest::Builder().Build());
}

void AdmobManager::CheckShowInterstitial() {
    // A count equal to adTime is enough. Since the first tick comes at zero seconds, a count of 5
    // is reached about 4 seconds after the start.
    if (adTimeElapsed < adTime || !interstitialLoaded) return;
    SceneControl::CreateLoadingScreen();
    ShowInterstitialAd();
    adTimeElapsed = 0;
}

void AdmobManager::ShowInterstitialAd() {
    if (!interstitial || !interstitial->IsLoaded()) return;
    interstitial->Show();
    SetDebugText("Show Interstitial");
}

void AdmobManager::DestroyInterstitialAd() {
    if (!interstitial) return;
    interstitial->Destroy();
    interstitial.reset();
    // Cleared before the new request, so that a load event arriving early is not overwritten.
    interstitialLoaded = false;
    RequestAndLoadInterstitialAd();
    SetDebugText("Interstitial Destroyed");
}

// --- rewarded video

void AdmobManager::CheckLoadRewarded() {
    // A video counts as requested from RequestRewarded until it fails to load or is closed, so
    // repeated calls in between do not replace one that is loading or waiting to be shown.
    if (rewardedLoaded || rewardedRequested) return;
    RequestRewarded();
    SetDebugText("Request Rewarded");
}

void AdmobManager::RequestRewarded() {
    rewardedAd = std::make_shared<ads::RewardedAd>(rewardedId);
    rewardedAd->OnAdLoaded += [this] { RewardedOnLoaded(); };
    rewardedAd->OnAdFailedToLoad += [this](std::string message) { RewardedOnFailedToLoad(message); };
    rewardedAd->OnAdOpening += [this] { RewardedOnOpening(); };
    rewardedAd->OnAdFailedToShow += [this](std::string message) { RewardedOnFailedToShow(message); };
    rewardedAd->OnUserEarnedReward += [this](ads::Reward earned) { RewardedOnUserEarnedReward(earned); };
    rewardedAd->OnAdClosed += [this] { RewardedOnClosed(); };
    rewardedAd->LoadAd(ads::AdRequest::Builder().Build());
    rewardedRequested = true;
}

void AdmobManager::ShowRewardedAd() {
    if (!rewardedAd || !rewardedAd->IsLoaded()) {
        SetDebugText("Rewarded Not Loaded");
        return;
    }
    SceneControl::CreateLoadingScreen();
    rewardedAd->Show();
    // Puts off the next interstitial by a full adTime, so that one does not follow right behind
    // the video.
    adTimeElapsed = 0;
    SetDebugText("Show Rewarded");
}

void AdmobManager::GiveRewardMoney() {
    rewardPaid = true;
    DataManager::AddMoney(reward);  // through the anti-tamper check's own door
    // The reward flag: the stand's pending bonus is not banked by this save.
    DataManager::SaveGame(true);
    if (PopupManager* popups = ScenePopups()) popups->UpdatePopupWatchAd(true);
}

// --- the SDK's events

void AdmobManager::BannerOnAdLoaded() {}

void AdmobManager::BannerOnAdFailedToLoad(const std::string& message) {
    Log("BannerFailedToReceiveAd event received with message: " + message);
}

void AdmobManager::BannerOnAdOpened() { Log("BannerAdOpened event received"); }

void AdmobManager::BannerOnAdClosed() { Log("BannerAdClosed event received"); }

void AdmobManager::BannerOnAdLeavingApplication() { Log("BannerAdLeavingApplication event received"); }

void AdmobManager::InterstitialOnAdLoaded() { interstitialLoaded = true; }

void AdmobManager::InterstitialOnAdFailedToLoad(const std::string&) {}

void AdmobManager::InterstitialOnAdOpened() {}

// The overlay shown before the ad has done its job once the ad is gone: game time stood still under
// the ad, and what is left of its second would only hold the taps of a player back in the game.
void AdmobManager::InterstitialOnAdClosed() {
    SceneControl::DestroyLoadingScreen();
    DestroyInterstitialAd();
}

void AdmobManager::InterstitialOnAdLeavingApplication() {}

void AdmobManager::RewardedOnLoaded() {
    rewardedLoaded = true;
    SetDebugText("Rewarded Loaded");
}

void AdmobManager::RewardedOnFailedToLoad(const std::string& message) {
    rewardedLoaded = false;
    // With both flags down, the next CheckLoadRewarded may ask again; nothing retries from here.
    rewardedRequested = false;
    Log("HandleRewardedAdFailedToLoad event received with message: " + message);
    SetDebugText("Rewarded Failed");
}

void AdmobManager::RewardedOnOpening() {}

void AdmobManager::RewardedOnFailedToShow(const std::string& message) {
    Log("HandleRewardedAdFailedToShow event received with message: " + message);
}

void AdmobManager::RewardedOnUserEarnedReward(const ads::Reward& earned) {
    SetDebugText("Earned Reward");
    // The amount the network reports is logged only; the game always pays `reward`.
    Log("HandleRewardedAdRewarded event received for " + FloatToText(static_cast<float>(earned.amount)) + " " +
        earned.type);
    GiveRewardMoney();
}

void AdmobManager::RewardedOnClosed() {
    rewardedLoaded = false;
    rewardedRequested = false;
    SceneControl::DestroyLoadingScreen();
    const bool paid = std::exchange(rewardPaid, false);
    if (PopupManager* popups = ScenePopups()) {
        // What the reward brought was written behind the video: the player sees it now.
        if (paid) popups->ClosePopupAfterReward();
        else popups->ClosePopup();
        popups->DestroyBtGiftReward();
    }
}

}  // namespace revstand
