// The courier in the browser, where a page has one thread and a web ad SDK raises its callbacks
// from the page's event loop: each event is raised as it is posted, and the frame's collection
// takes them in posting order, in the frame they fell due, as on the desktop.
#include "platform/ads/EventCourier.h"

namespace engine::ads::house {

EventCourier::EventCourier() = default;

EventCourier::~EventCourier() = default;

void EventCourier::Post(AdEvent event) {
    event.raisedOn = worker_.get_id();
    inbox_.push_back(std::move(event));
    ++postedCount_;
    ++raisedCount_;
}

std::vector<AdEvent> EventCourier::Collect() {
    std::vector<AdEvent> taken;
    taken.swap(inbox_);
    return taken;
}

void EventCourier::Run() {}

}  // namespace engine::ads::house
