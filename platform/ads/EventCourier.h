// Carries the ad network's events from the network's own thread to the main thread (in the
// browser, InlineEventCourier.cpp: from the page's one thread, in the same order and frames).
//
// The main thread decides, by the unscaled frame clock, which events are due and posts them; the
// network's thread raises them and puts them in the inbox; at its fixed point of the frame the
// main thread waits until everything posted so far has been raised and takes the inbox whole.
// An event therefore reaches the game in the frame it fell due, in the order it was posted,
// however the threads are scheduled: headless runs stay deterministic.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine::ads::house {

enum class AdEventKind {
    Initialized,
    Loaded,
    FailedToLoad,
    Opening,
    FailedToShow,
    EarnedReward,
    Closed,
    LeavingApplication
};

struct AdEvent {
    std::uint64_t slot = 0;  // the ad it belongs to; 0 for the network itself
    AdEventKind kind = AdEventKind::Loaded;
    std::string message;  // why a load or a show failed
    double rewardAmount = 0;
    std::string rewardType;
    std::thread::id raisedOn;  // the network's thread, once raised

    static AdEvent Of(std::uint64_t slot, AdEventKind kind) {
        AdEvent event;
        event.slot = slot;
        event.kind = kind;
        return event;
    }
};

class EventCourier {
public:
    EventCourier();
    ~EventCourier();  // raises nothing more and joins the thread
    EventCourier(const EventCourier&) = delete;
    EventCourier& operator=(const EventCourier&) = delete;

    // Main thread: hands an event to the network's thread.
    void Post(AdEvent event);
    // Main thread: every event posted so far, raised, in posting order.
    std::vector<AdEvent> Collect();
    std::thread::id workerId() const { return worker_.get_id(); }

private:
    void Run();

    std::mutex mutex_;
    std::condition_variable posted_;  // the outbox has work, or the courier stops
    std::condition_variable raised_;  // an event moved to the inbox
    std::deque<AdEvent> outbox_;
    std::vector<AdEvent> inbox_;
    std::uint64_t postedCount_ = 0;
    std::uint64_t raisedCount_ = 0;
    [[maybe_unused]] bool stopping_ = false;  // the thread's courier only
    std::thread worker_;                      // last: it starts once the fields above exist
};

}  // namespace engine::ads::house
