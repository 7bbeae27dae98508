// Our own ad network behind platform/ads.h: house ads drawn by the game. The fill (always, never,
// or a seeded rate), the load delay and the length of the full-screen ads come from the settings.
// Loads, countdowns and closes are timed on the unscaled frame clock on the main thread; the
// events then travel through the network's own thread (EventCourier) and come back to the main
// thread at the pump's step of the frame, where the game's handlers run.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ads.h"
#include "platform/ads/EventCourier.h"
#include "platform/core/SettingsFile.h"
#include "platform/engine.h"
#include "platform/ui.h"

namespace engine::ads {

enum class AdFormat { Banner, Interstitial, Rewarded };

namespace detail {
// The network's record of one ad. The ad object owns it; the network keeps only a weak link, so
// an ad that is gone takes its undelivered events with it.
struct AdSlot {
    enum class Stage { Idle, Loading, Loaded, Showing, Destroyed };
    std::uint64_t id = 0;
    AdFormat format = AdFormat::Banner;
    std::string unitId;
    void* owner = nullptr;  // the BannerView, InterstitialAd or RewardedAd; null once it is gone
    Stage stage = Stage::Idle;
    double loadDueAt = 0;  // unscaled seconds
    bool fills = false;    // decided when the load was asked for
    double shownAt = 0;
    bool rewardDue = false;  // the video has played to its end
    bool closeAsked = false;
    bool leaveAsked = false;
    bool bannerShown = false;  // a loaded banner goes up once, and never over a full-screen ad
    Ref<GameObject> widget;    // the banner or the full-screen overlay on screen
    Ref<Text> countdown;

    // Hands one event to the ad object's subscribers (AdApi.cpp).
    static void Deliver(AdSlot& slot, const house::AdEvent& event);
};
}  // namespace detail

namespace house {

struct HouseAdOptions {
    enum class Fill { Always, Never, Rate };
    Fill fill = Fill::Always;
    double fillRate = 1;  // with Fill::Rate: the share of loads that fill
    std::uint64_t fillSeed = 1;
    double loadDelay = 1;  // seconds from a load to its answer
    double rewardedSeconds = 15;
    double interstitialSeconds = 5;
    // The pictures of the house ads, by sprite key; none draws the ads without a picture.
    std::string bannerPicture;
    std::string fullScreenPicture;
    // Pauses the game while a full-screen ad is up (its time and its sound), resumes it after.
    std::function<void(bool paused)> pauseGame;

    // From the settings' optional "ads.fill", "ads.fillSeed", "ads.loadDelay",
    // "ads.rewardedSeconds" and "ads.interstitialSeconds"; throws SettingsError on a bad value.
    static HouseAdOptions FromSettings(const SettingsFile& settings);
};

// What the state document and the tests read.
struct AdRecord {
    std::uint64_t id;
    AdFormat format;
    std::string unitId;
    std::string stage;
};

class HouseAdNetwork {
public:
    explicit HouseAdNetwork(HouseAdOptions options);
    ~HouseAdNetwork();

    // The network that platform/ads.h talks to; null uninstalls it.
    static void Install(std::shared_ptr<HouseAdNetwork> network);
    static HouseAdNetwork* Current();

    // --- platform/ads.h, on the main thread
    void Initialize(std::function<void()> onComplete);
    std::shared_ptr<detail::AdSlot> Open(AdFormat format, std::string unitId, void* owner);
    void Load(detail::AdSlot& slot);
    void Show(detail::AdSlot& slot);
    void Destroy(detail::AdSlot& slot);
    void Release(detail::AdSlot& slot);  // the ad object is gone
    bool IsLoaded(const detail::AdSlot& slot) const { return slot.stage == detail::AdSlot::Stage::Loaded; }

    // Once a frame, from the pump: what has fallen due, then the events that came back.
    void Pump();
    void TapClose(std::uint64_t slot);
    void TapAd(std::uint64_t slot);

    bool showingFullScreen() const { return showing_ != 0; }
    std::vector<AdRecord> Records() const;
    std::uint64_t requests() const { return requests_; }
    const HouseAdOptions& options() const { return options_; }
    std::thread::id networkThread() const { return courier_.workerId(); }
    // How many events the game received on a thread other than the network's (never, if sound).
    int misroutedEvents() const { return misrouted_; }

private:
    void EnsurePump();
    bool Owns(const detail::AdSlot& slot) const;
    bool DecideFill();
    void Answer(detail::AdSlot& slot);
    void Tick(detail::AdSlot& slot, double now);
    void Close(detail::AdSlot& slot);
    void Post(const detail::AdSlot& slot, AdEventKind kind, std::string message = {});
    void Deliver(const AdEvent& event);
    void SetPaused(bool paused);

    HouseAdOptions options_;
    EventCourier courier_;
    std::map<std::uint64_t, std::weak_ptr<detail::AdSlot>> slots_;
    std::vector<std::function<void()>> initCallbacks_;
    static inline std::uint64_t nextId_ = 1;  // ids stay unique across networks of one process
    std::uint64_t fillState_;
    std::uint64_t requests_ = 0;
    std::uint64_t showing_ = 0;  // the full-screen ad on screen, or 0
    int misrouted_ = 0;
    Ref<GameObject> pump_;
};

}  // namespace house
}  // namespace engine::ads
