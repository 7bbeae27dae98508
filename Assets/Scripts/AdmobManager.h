#pragma once

#include <memory>
#include <string>

#include "platform/ads.h"
#include "platform/engine.h"

namespace revstand {

// The ads: a banner in the garage, an interstitial when the garage opens once `adTime` seconds
// have been counted, and a rewarded video that pays `reward`. One manager lives for the whole run;
// the scene controller asks it on every scene's first frame to load, show or remove ads.
class AdmobManager : public engine::Component<AdmobManager> {
public:
    static inline engine::Ref<AdmobManager> instance;

    bool interstitialLoaded = false;
    static inline bool rewardedLoaded = false;  // read by the watch-a-video popup
    static inline float reward = 250;           // dollars a watched video pays
    float adTimeElapsed = 0;                    // seconds since the manager started or the last full-screen ad
    float adTime = 240;                         // seconds before an interstitial or the gift-reward button

    AdmobManager();

    // Makes the kept manager unless one exists already.
    static void CreateSelfInstance();
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void CheckShowBanner();
    void RequestBanner();
    void CheckDestroyBanner();

    void CheckLoadInterstitial();
    void RequestAndLoadInterstitialAd();
    void CheckShowInterstitial();
    void ShowInterstitialAd();
    void DestroyInterstitialAd();

    void CheckLoadRewarded();
    void RequestRewarded();
    void ShowRewardedAd();
    void GiveRewardMoney();

    // The SDK's events, handed to the main thread before they get here.
    void BannerOnAdLoaded();
    void BannerOnAdFailedToLoad(const std::string& message);
    void BannerOnAdOpened();
    void BannerOnAdClosed();
    void BannerOnAdLeavingApplication();
    void InterstitialOnAdLoaded();
    void InterstitialOnAdFailedToLoad(const std::string& message);
    void InterstitialOnAdOpened();
    void InterstitialOnAdClosed();
    void InterstitialOnAdLeavingApplication();
    void RewardedOnLoaded();
    void RewardedOnFailedToLoad(const std::string& message);
    void RewardedOnOpening();
    void RewardedOnFailedToShow(const std::string& message);
    void RewardedOnUserEarnedReward(const engine::ads::Reward& earned);
    void RewardedOnClosed();

private:
    std::shared_ptr<engine::ads::BannerView> bannerView;
    std::shared_ptr<engine::ads::InterstitialAd> interstitial;
    std::shared_ptr<engine::ads::RewardedAd> rewardedAd;
    std::string bannerId;
    std::string interstitialId;
    std::string rewardedId;
    bool rewardedRequested = false;
    bool rewardPaid = false;  // the video showing now has paid; its close shows what it brought

    void DestroyBanner();
    void UpdateTime();
    static void SetDebugText(const std::string& text);
};

}  // namespace revstand
