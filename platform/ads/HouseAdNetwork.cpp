/*
 * Runs the life of each ad from request to close, on the unscaled clock. Load and Show change a
 * slot's stage, taps set flags, and Pump moves each slot on through Tick and then delivers the
 * events it collects. Events pass through the courier even though their causes arise here, so
 * handlers run from Pump and not inside the call that caused them. showing_ holds the id of the
 * one full-screen ad on screen, 0 for none, and changes together with the game's pause.
 */
#include "platform/ads/HouseAdNetwork.h"

#include <charconv>
#include <cmath>

#include "platform/ads/AdOverlay.h"
#include "platform/ads/AdPump.h"

namespace engine::ads::house {

using detail::AdSlot;
using Stage = AdSlot::Stage;

namespace {
std::shared_ptr<HouseAdNetwork>& Installed() {
    static std::shared_ptr<HouseAdNetwork> network;
    return network;
}

// A missing key gives the fallback. The number must fill the whole text, so "5s" throws, and it
// must lie from 0 to 3600; writing the test as !(value >= 0) turns away NaN as well.
double ParseSeconds(const SettingsFile& settings, std::string_view key, double fallback) {
    const std::string* text = settings.Find(key);
    if (!text) return fallback;
    double value = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (error != std::errc() || end != text->data() + text->size() || !(value >= 0) || value > 3600)
        throw SettingsError("settings: " + std::string(key) + " must be a number of seconds, not '" + *text + "'");
    return value;
}

// A whole number of seconds still to go, as the countdown shows it.
int SecondsLeft(double remaining) { return remaining <= 0 ? 0 : static_cast<int>(std::ceil(remaining - 1e-9)); }

// An empty key gives null, which AdOverlay takes as an ad without a picture.
SpritePtr Picture(const std::string& key) { return key.empty() ? nullptr : LoadSprite(key); }

constexpr double kRewardAmount = 1;
constexpr const char* kRewardType = "Reward";
}  // namespace

HouseAdOptions HouseAdOptions::FromSettings(const SettingsFile& settings) {
    HouseAdOptions o;
    if (const std::string* fill = settings.Find("ads.fill")) {
        if (*fill == "always") {
            o.fill = Fill::Always;
        } else if (*fill == "never") {
            o.fill = Fill::Never;
        } else {
            // Anything but the two words is read as a rate: 0.25 is taken, while 1.5, "nan" and
            // "0.5x" throw.
            const auto [end, error] = std::from_chars(fill->data(), fill->data() + fill->size(), o.fillRate);
            if (error != std::errc() || end != fill->data() + fill->size() || !(o.fillRate >= 0 && o.fillRate <= 1))
                throw SettingsError("settings: ads.fill must be always, never or a rate from 0 to 1, not '" + *fill +
                                    "'");
            o.fill = Fill::Rate;
        }
    }
    if (const std::string* seed = settings.Find("ads.fillSeed")) {
        const auto [end, error] = std::from_chars(seed->data(), seed->data() + seed->size(), o.fillSeed);
        if (error != std::errc() || end != seed->data() + seed->size())
            throw SettingsError("settings: ads.fillSeed must be a whole number, not '" + *seed + "'");
    }
    o.loadDelay = ParseSeconds(settings, "ads.loadDelay", o.loadDelay);
    o.rewardedSeconds = ParseSeconds(settings, "ads.rewardedSeconds", o.rewardedSeconds);
    o.interstitialSeconds = ParseSeconds(settings, "ads.interstitialSeconds", o.interstitialSeconds);
    return o;
}

// fillState_ reads options_ and not the moved-from parameter, so options_ must stay declared
// before it.
HouseAdNetwork::HouseAdNetwork(HouseAdOptions options) : options_(std::move(options)), fillState_(options_.fillSeed) {}

// The game it paused may be gone already: nothing is resumed here.
HouseAdNetwork::~HouseAdNetwork() = default;

void HouseAdNetwork::Install(std::shared_ptr<HouseAdNetwork> network) { Installed() = std::move(network); }

HouseAdNetwork* HouseAdNetwork::Current() { return Installed().get(); }

void HouseAdNetwork::EnsurePump() {
    if (pump_) return;
    GameObject* object = CreateObject("AdNetwork");
    object->AddComponent<AdPump>();
    // Without this the pump would go with its scene, and loads would no longer be answered nor
    // events delivered.
    DontDestroyOnLoad(object);
    pump_ = object;
}

void HouseAdNetwork::Initialize(std::function<void()> onComplete) {
    EnsurePump();
    // Callbacks wait in a list, and the first Initialized event to arrive runs all those gathered
    // by then. A later one may find the list empty, which does no harm.
    initCallbacks_.push_back(std::move(onComplete));
    courier_.Post(AdEvent::Of(0, AdEventKind::Initialized));
}

std::shared_ptr<AdSlot> HouseAdNetwork::Open(AdFormat format, std::string unitId, void* owner) {
    EnsurePump();
    auto slot = std::make_shared<AdSlot>();
    slot->id = nextId_++;
    slot->format = format;
    slot->unitId = std::move(unitId);
    slot->owner = owner;
    // The map does not keep the slot alive; the returned pointer does. Once the last owner lets
    // go, Pump drops the entry.
    slots_[slot->id] = slot;
    return slot;
}

bool HouseAdNetwork::Owns(const AdSlot& slot) const {
    const auto found = slots_.find(slot.id);
    // The address is compared as well as the id, since a slot opened by another network may carry
    // an id that is also in use here.
    return found != slots_.end() && found->second.lock().get() == &slot;
}

bool HouseAdNetwork::DecideFill() {
    switch (options_.fill) {
        case HouseAdOptions::Fill::Always: return true;
        case HouseAdOptions::Fill::Never: return false;
        case HouseAdOptions::Fill::Rate: break;
    }
    // splitmix64: a stream of its own, so that the ads never change the game's odds.
    std::uint64_t z = (fillState_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The top 53 bits become a number from 0 up to but not including 1, so a rate of 0 never
    // fills, 1 always does, and 0.25 fills when the draw is below 0.25. The same seed gives the
    // same run of answers.
    return static_cast<double>(z >> 11) * 0x1.0p-53 < options_.fillRate;
}

// Loading again while Loading starts the delay anew, and while Loaded it takes the ad back to
// waiting. The fill is drawn now rather than at the answer, so the draws follow the order of the
// requests.
void HouseAdNetwork::Load(AdSlot& slot) {
    if (!Owns(slot) || slot.stage == Stage::Destroyed || slot.stage == Stage::Showing) return;
    ++requests_;
    slot.stage = Stage::Loading;
    slot.loadDueAt = Time::unscaledTime() + options_.loadDelay;
    slot.fills = DecideFill();
}

void HouseAdNetwork::Show(AdSlot& slot) {
    if (!Owns(slot)) return;
    // One full-screen ad at a time, and a loaded one at that. A rewarded ad hears of the refusal
    // through an event; an interstitial is refused silently.
    if (slot.stage != Stage::Loaded || showing_ != 0) {
        if (slot.format == AdFormat::Rewarded)
            Post(slot, AdEventKind::FailedToShow, showing_ ? "Another ad is showing." : "The ad is not ready.");
        return;
    }
    const bool rewarded = slot.format == AdFormat::Rewarded;
    const std::uint64_t id = slot.id;
    Text* countdown = nullptr;
    // The taps carry the id, not the slot, so one that comes after the slot has gone finds nothing
    // and is dropped.
    GameObject* overlay = AdOverlay::MakeFullScreen(
        rewarded ? "adRewarded" : "adInterstitial", rewarded, [this, id] { TapClose(id); }, [this, id] { TapAd(id); },
        Picture(options_.fullScreenPicture), &countdown);
    // Stage, start time and widget must be set before the Tick below, which would take a missing
    // widget for a lost scene and close the ad at once.
    slot.stage = Stage::Showing;
    slot.shownAt = Time::unscaledTime();
    slot.widget = overlay;
    slot.countdown = countdown;
    slot.rewardDue = false;
    slot.closeAsked = slot.leaveAsked = false;
    showing_ = id;
    Tick(slot, slot.shownAt);  // the countdown's first value, and the close button's state
    SetPaused(true);
    Post(slot, AdEventKind::Opening);
}

// Posts no Closed event, and Deliver drops those still on the way. The game is resumed only if
// this ad was the one showing. The map entry stays until the next Pump.
void HouseAdNetwork::Destroy(AdSlot& slot) {
    if (!Owns(slot) || slot.stage == Stage::Destroyed) return;
    if (slot.widget) engine::Destroy(slot.widget.get());
    if (showing_ == slot.id) {
        showing_ = 0;
        SetPaused(false);
    }
    slot.stage = Stage::Destroyed;
}

void HouseAdNetwork::Release(AdSlot& slot) {
    Destroy(slot);
    // Cleared even when Destroy returned early, so that a late event cannot reach an ad object
    // that is gone.
    slot.owner = nullptr;
}

void HouseAdNetwork::TapClose(std::uint64_t id) {
    const auto found = slots_.find(id);
    if (found == slots_.end()) return;
    // Only a flag is set: Tick does the closing later, so the overlay is not destroyed from within
    // its own button's handler.
    if (auto slot = found->second.lock(); slot && slot->stage == Stage::Showing) slot->closeAsked = true;
}

void HouseAdNetwork::TapAd(std::uint64_t id) {
    const auto found = slots_.find(id);
    if (found == slots_.end()) return;
    // A banner on screen stays at Loaded and is not moved to Showing, so both stages must count.
    if (auto slot = found->second.lock(); slot && (slot->stage == Stage::Showing || slot->stage == Stage::Loaded))
        slot->leaveAsked = true;
}

void HouseAdNetwork::Pump() {
    const double now = Time::unscaledTime();
    for (auto it = slots_.begin(); it != slots_.end();) {
        auto slot = it->second.lock();
        if (!slot || slot->stage == Stage::Destroyed) {
            it = slots_.erase(it);
            continue;
        }
        // All slots are ticked before the events are collected, so what a tick posts is delivered
        // in the same frame. Delivery waits until the loop is over because a handler may open an
        // ad and so change slots_.
        Tick(*slot, now);
        ++it;
    }
    for (const AdEvent& event : courier_.Collect()) Deliver(event);
}

void HouseAdNetwork::Tick(AdSlot& slot, double now) {
    if (slot.stage == Stage::Loading && now >= slot.loadDueAt) Answer(slot);
    // Comes after the answer above, so a banner can go up in the very tick that loads it. It is
    // held back while a full-screen ad shows, and bannerShown lets it be made once per slot.
    if (slot.format == AdFormat::Banner && slot.stage == Stage::Loaded && !slot.bannerShown && showing_ == 0) {
        const std::uint64_t id = slot.id;
        slot.widget = AdOverlay::MakeBanner([this, id] { TapAd(id); }, Picture(options_.bannerPicture));
        slot.bannerShown = true;
    }
    // A banner's tap gives Opening, LeavingApplication and Closed, in that order. A full-screen ad
    // gets the middle one alone, as Show and Close post its other two.
    if (slot.leaveAsked) {
        slot.leaveAsked = false;
        // Our house ads lead nowhere outside; the game hears what a real ad's tap would tell it.
        if (slot.format == AdFormat::Banner) Post(slot, AdEventKind::Opening);
        Post(slot, AdEventKind::LeavingApplication);
        if (slot.format == AdFormat::Banner) Post(slot, AdEventKind::Closed);
    }
    if (slot.stage != Stage::Showing) return;
    if (!slot.widget) {  // the scene under it went away
        Close(slot);
        return;
    }
    const bool rewarded = slot.format == AdFormat::Rewarded;
    const double length = rewarded ? options_.rewardedSeconds : options_.interstitialSeconds;
    // Rounded up: with a length of 5 and 1.2 seconds gone, 3.8 remain and 4 is shown. It reaches 0
    // only when the time has run out.
    const int left = SecondsLeft(length - (now - slot.shownAt));
    if (slot.countdown) {
        if (left > 0) {
            slot.countdown->text = (rewarded ? "Reward in " : "Close in ") + std::to_string(left);
        } else {
            slot.countdown->text = rewarded ? "Reward earned" : "";
        }
    }
    // An interstitial can be closed once its countdown has run; a video at any time, but it pays
    // only when it has played to the end.
    if (Transform* close = slot.widget->transform().Find("btAdClose"))
        close->gameObject().SetActive(rewarded || left == 0);
    // rewardDue lets the reward be posted once a showing, though this test holds on every later
    // tick.
    if (rewarded && left == 0 && !slot.rewardDue) {
        slot.rewardDue = true;
        AdEvent event = AdEvent::Of(slot.id, AdEventKind::EarnedReward);
        event.rewardAmount = kRewardAmount;
        event.rewardType = kRewardType;
        courier_.Post(std::move(event));
    }
    // Comes last, so that a close asked for in the tick that ends the video still pays, with the
    // reward ahead of Closed.
    if (slot.closeAsked) Close(slot);
}

void HouseAdNetwork::Answer(AdSlot& slot) {
    if (!slot.fills) {
        // Back to Idle, from where the game may call Load again.
        slot.stage = Stage::Idle;
        Post(slot, AdEventKind::FailedToLoad, "No fill.");
        return;
    }
    // A banner shows itself once it has loaded (Tick puts it up).
    slot.stage = Stage::Loaded;
    Post(slot, AdEventKind::Loaded);
}

void HouseAdNetwork::Close(AdSlot& slot) {
    if (slot.widget) engine::Destroy(slot.widget.get());
    slot.widget = nullptr;
    slot.countdown = nullptr;
    slot.closeAsked = false;
    // A full-screen ad is shown once; it has to be loaded anew.
    slot.stage = Stage::Idle;
    showing_ = 0;
    // The game is resumed before Closed is posted, so its handler already finds it running.
    SetPaused(false);
    Post(slot, AdEventKind::Closed);
}

void HouseAdNetwork::Post(const AdSlot& slot, AdEventKind kind, std::string message) {
    AdEvent event = AdEvent::Of(slot.id, kind);
    event.message = std::move(message);
    courier_.Post(std::move(event));
}

void HouseAdNetwork::Deliver(const AdEvent& event) {
    if (event.raisedOn != courier_.workerId()) ++misrouted_;
    if (event.slot == 0) {
        // The list is moved out first, so a callback may call Initialize again without changing
        // the list being walked.
        auto callbacks = std::move(initCallbacks_);
        initCallbacks_.clear();
        for (auto& callback : callbacks) callback();
        return;
    }
    const auto found = slots_.find(event.slot);
    if (found == slots_.end()) return;
    // Looked up at delivery, since an earlier handler of the same batch may have destroyed the ad.
    // This pointer also keeps the slot alive while its own handler runs.
    const auto slot = found->second.lock();
    if (!slot || slot->stage == Stage::Destroyed || !slot->owner) return;
    AdSlot::Deliver(*slot, event);
}

void HouseAdNetwork::SetPaused(bool paused) {
    if (options_.pauseGame) options_.pauseGame(paused);
}

std::vector<AdRecord> HouseAdNetwork::Records() const {
    // Indexed by the stage's value, so the names must keep the order of the Stage enumerators.
    static constexpr const char* kStages[] = {"idle", "loading", "loaded", "showing", "destroyed"};
    std::vector<AdRecord> records;
    for (const auto& [id, weak] : slots_) {
        if (auto slot = weak.lock())
            records.push_back({id, slot->format, slot->unitId, kStages[static_cast<int>(slot->stage)]});
    }
    return records;
}

}  // namespace engine::ads::house
