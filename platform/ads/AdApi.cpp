// platform/ads.h on top of the installed network. Without one, ads stay unanswered: nothing
// loads, and nothing is raised.
#include "platform/ads.h"

#include "platform/ads/HouseAdNetwork.h"

namespace engine::ads {

using detail::AdSlot;
using house::AdEvent;
using house::AdEventKind;
using house::HouseAdNetwork;

namespace {
// Without an installed network the ad gets a slot that no network knows. Its id stays 0, so
// NetworkOf answers null for it and every later load, show or destroy does nothing, even if a
// network is installed afterwards. Either way the ad object holds a real slot and never has to
// test for null.
std::shared_ptr<AdSlot> OpenSlot(AdFormat format, std::string unitId, void* owner) {
    if (HouseAdNetwork* network = HouseAdNetwork::Current()) return network->Open(format, std::move(unitId), owner);
    auto inert = std::make_shared<AdSlot>();
    inert->format = format;
    inert->unitId = std::move(unitId);
    return inert;
}

// The network that made the slot, if it is still the installed one.
HouseAdNetwork* NetworkOf(const AdSlot& slot) { return slot.id != 0 ? HouseAdNetwork::Current() : nullptr; }

// Raised on a copy: a handler may destroy the very ad whose event it is handling.
template <class... Args>
void RaiseCopy(const Event<Args...>& event, Args... args) {
    // The reference points into the ad object, which may be gone before Raise returns, so the copy
    // has to be made first.
    const Event<Args...> copy = event;
    copy.Raise(args...);
}

// The banner and the interstitial raise the same five events.
template <class Ad>
void DeliverPlain(Ad& ad, const AdEvent& e) {
    switch (e.kind) {
        case AdEventKind::Loaded: RaiseCopy(ad.OnAdLoaded); break;
        case AdEventKind::FailedToLoad: RaiseCopy(ad.OnAdFailedToLoad, e.message); break;
        case AdEventKind::Opening: RaiseCopy(ad.OnAdOpening); break;
        case AdEventKind::Closed: RaiseCopy(ad.OnAdClosed); break;
        case AdEventKind::LeavingApplication: RaiseCopy(ad.OnAdLeavingApplication); break;
        // Kinds that these ads have no event for, such as EarnedReward, are dropped.
        default: break;
    }
}

void DeliverRewarded(RewardedAd& ad, const AdEvent& e) {
    switch (e.kind) {
        case AdEventKind::Loaded: RaiseCopy(ad.OnAdLoaded); break;
        case AdEventKind::FailedToLoad: RaiseCopy(ad.OnAdFailedToLoad, e.message); break;
        case AdEventKind::Opening: RaiseCopy(ad.OnAdOpening); break;
        case AdEventKind::FailedToShow: RaiseCopy(ad.OnAdFailedToShow, e.message); break;
        // The amount and the type travel as separate fields of the event and become one Reward
        // only here.
        case AdEventKind::EarnedReward: RaiseCopy(ad.OnUserEarnedReward, Reward{e.rewardAmount, e.rewardType}); break;
        case AdEventKind::Closed: RaiseCopy(ad.OnAdClosed); break;
        // A tap on any full-screen ad posts LeavingApplication; for a rewarded ad it ends here, as
        // no event is raised for it.
        default: break;
    }
}
}  // namespace

// The owner is an untyped pointer, so the format alone decides the cast: each constructor below
// must pass OpenSlot the format of its own class. The caller has to check that the owner is not
// null.
void AdSlot::Deliver(AdSlot& slot, const AdEvent& event) {
    switch (slot.format) {
        case AdFormat::Banner: DeliverPlain(*static_cast<BannerView*>(slot.owner), event); break;
        case AdFormat::Interstitial: DeliverPlain(*static_cast<InterstitialAd*>(slot.owner), event); break;
        case AdFormat::Rewarded: DeliverRewarded(*static_cast<RewardedAd*>(slot.owner), event); break;
    }
}

// With no network the callback is dropped and never called.
void Initialize(std::function<void()> onComplete) {
    if (HouseAdNetwork* network = HouseAdNetwork::Current()) network->Initialize(std::move(onComplete));
}

namespace {
void LoadSlot(AdSlot& slot) {
    if (HouseAdNetwork* network = NetworkOf(slot)) network->Load(slot);
}
void ShowSlot(AdSlot& slot) {
    if (HouseAdNetwork* network = NetworkOf(slot)) network->Show(slot);
}
void DestroySlot(AdSlot& slot) {
    if (HouseAdNetwork* network = NetworkOf(slot)) network->Destroy(slot);
}
void ReleaseSlot(AdSlot& slot) {
    if (HouseAdNetwork* network = NetworkOf(slot)) network->Release(slot);
    // Cleared here as well for the case in which NetworkOf finds no network: the slot must not
    // keep a pointer to an ad that is being destroyed.
    slot.owner = nullptr;
}
bool SlotLoaded(const AdSlot& slot) {
    const HouseAdNetwork* network = NetworkOf(slot);
    return network && network->IsLoaded(slot);
}
}  // namespace

BannerView::BannerView(std::string adUnitId, AdSize, AdPosition)
    : slot_(OpenSlot(AdFormat::Banner, std::move(adUnitId), this)) {}
// The slot holds the ad as a raw pointer, so each ad's destructor has to release it before the
// object goes.
BannerView::~BannerView() { ReleaseSlot(*slot_); }
void BannerView::LoadAd(const AdRequest&) { LoadSlot(*slot_); }
// Unlike a release this keeps the owner, but the slot's stage becomes final: later loads and shows
// are refused.
void BannerView::Destroy() { DestroySlot(*slot_); }

InterstitialAd::InterstitialAd(std::string adUnitId)
    : slot_(OpenSlot(AdFormat::Interstitial, std::move(adUnitId), this)) {}
InterstitialAd::~InterstitialAd() { ReleaseSlot(*slot_); }
void InterstitialAd::LoadAd(const AdRequest&) { LoadSlot(*slot_); }
bool InterstitialAd::IsLoaded() const { return SlotLoaded(*slot_); }
void InterstitialAd::Show() { ShowSlot(*slot_); }
void InterstitialAd::Destroy() { DestroySlot(*slot_); }

RewardedAd::RewardedAd(std::string adUnitId) : slot_(OpenSlot(AdFormat::Rewarded, std::move(adUnitId), this)) {}
RewardedAd::~RewardedAd() { ReleaseSlot(*slot_); }
void RewardedAd::LoadAd(const AdRequest&) { LoadSlot(*slot_); }
bool RewardedAd::IsLoaded() const { return SlotLoaded(*slot_); }
void RewardedAd::Show() { ShowSlot(*slot_); }

}  // namespace engine::ads
