// The ad SDK: banner views, interstitials and rewarded videos, the requests that load them and the
// events they raise.
//
// An SDK raises its events on a thread of its own. Here they never reach game code there: the
// layer queues them and hands them to the main thread at a fixed point of the frame (the per-frame
// step of the network's own kept object, made with the first ad), where the handlers run.
// Handlers may therefore touch scene objects and the game state freely, and they never run inside
// the call that caused them (a load, a show, a destroy).
//
// Which network answers is the app's choice; with none installed, ads stay unanswered.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine::ads {

// An event with its data: nothing, a failure message, or a reward.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    Event& operator+=(Handler handler) {
        handlers_.push_back(std::move(handler));
        return *this;
    }
    void Raise(Args... args) const {
        const auto copy = handlers_;  // a handler may subscribe more
        for (const auto& handler : copy) handler(args...);
    }
    void Clear() { handlers_.clear(); }

private:
    std::vector<Handler> handlers_;
};

struct AdSize {
    int width = 320;  // in the SDK's units; the game's canvas draws two canvas units per unit
    int height = 50;
    static constexpr AdSize Banner() { return {320, 50}; }
};

enum class AdPosition { Bottom, Top };

// A request carries no options; it is made the SDK's way, `AdRequest::Builder().Build()`.
struct AdRequest {
    class Builder {
    public:
        AdRequest Build() const { return {}; }
    };
};

struct Reward {
    double amount = 0;
    std::string type;
};

namespace detail {
struct AdSlot;  // the network's side of one ad; outlives the ad object while events are on the way
}

// Starts the SDK; `onComplete` runs on the main thread, like every event.
void Initialize(std::function<void()> onComplete);

class BannerView {
public:
    BannerView(std::string adUnitId, AdSize size, AdPosition position);
    ~BannerView();  // destroys it
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;

    Event<> OnAdLoaded;
    Event<std::string> OnAdFailedToLoad;
    Event<> OnAdOpening;
    Event<> OnAdClosed;
    Event<> OnAdLeavingApplication;

    // Loads it; the SDK shows it once loaded.
    void LoadAd(const AdRequest& request);
    // Takes it off the screen for good; no event of it is handled afterwards.
    void Destroy();

private:
    friend struct detail::AdSlot;
    std::shared_ptr<detail::AdSlot> slot_;
};

class InterstitialAd {
public:
    explicit InterstitialAd(std::string adUnitId);
    ~InterstitialAd();
    InterstitialAd(const InterstitialAd&) = delete;
    InterstitialAd& operator=(const InterstitialAd&) = delete;

    Event<> OnAdLoaded;
    Event<std::string> OnAdFailedToLoad;
    Event<> OnAdOpening;
    Event<> OnAdClosed;
    Event<> OnAdLeavingApplication;

    void LoadAd(const AdRequest& request);
    bool IsLoaded() const;
    void Show();
    void Destroy();

private:
    friend struct detail::AdSlot;
    std::shared_ptr<detail::AdSlot> slot_;
};

class RewardedAd {
public:
    explicit RewardedAd(std::string adUnitId);
    ~RewardedAd();
    RewardedAd(const RewardedAd&) = delete;
    RewardedAd& operator=(const RewardedAd&) = delete;

    Event<> OnAdLoaded;
    Event<std::string> OnAdFailedToLoad;
    Event<> OnAdOpening;
    Event<std::string> OnAdFailedToShow;
    Event<Reward> OnUserEarnedReward;
    Event<> OnAdClosed;

    void LoadAd(const AdRequest& request);
    bool IsLoaded() const;
    void Show();

private:
    friend struct detail::AdSlot;
    std::shared_ptr<detail::AdSlot> slot_;
};

}  // namespace engine::ads
