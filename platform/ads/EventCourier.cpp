/*
 * Passes events through a worker thread and back. Post fills the outbox, Run marks each event with
 * the worker's thread id and moves it to the inbox, and Collect empties the inbox. One mutex
 * guards both queues, the counters and the stop flag.
 */
#include "platform/ads/EventCourier.h"

namespace engine::ads::house {

EventCourier::EventCourier() : worker_([this] { Run(); }) {}

EventCourier::~EventCourier() {
    {
        std::lock_guard lock(mutex_);
        // Run returns only when the outbox is empty, so events already posted are still moved
        // before the join ends.
        stopping_ = true;
    }
    posted_.notify_all();
    worker_.join();
}

void EventCourier::Post(AdEvent event) {
    {
        std::lock_guard lock(mutex_);
        outbox_.push_back(std::move(event));
        ++postedCount_;
    }
    posted_.notify_one();
}

std::vector<AdEvent> EventCourier::Collect() {
    std::unique_lock lock(mutex_);
    // Comparing counts also covers the event that Run holds, in neither queue, while it has the
    // mutex unlocked.
    raised_.wait(lock, [this] { return raisedCount_ == postedCount_; });
    std::vector<AdEvent> taken;
    taken.swap(inbox_);
    return taken;
}

void EventCourier::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        posted_.wait(lock, [this] { return stopping_ || !outbox_.empty(); });
        if (outbox_.empty()) return;  // stopping, and nothing is left to raise
        AdEvent event = std::move(outbox_.front());
        outbox_.pop_front();
        lock.unlock();
        // Raised here, as an SDK raises its callbacks on a thread of its own.
        event.raisedOn = std::this_thread::get_id();
        lock.lock();
        inbox_.push_back(std::move(event));
        ++raisedCount_;
        raised_.notify_all();
    }
}

}  // namespace engine::ads::house
