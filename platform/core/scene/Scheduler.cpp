/*
 * Runs components' delayed calls and routines, filed by owner handle. RunDue makes the due calls
 * first, then resumes the routines whose wait is over. Cancelling and stopping just mark entries,
 * because either may happen while the lists are being walked. RunDueCalls erases dead calls at its
 * end, while ended routines keep their frames until Sweep or Clear destroys them.
 */
#include "platform/core/scene/Scheduler.h"

#include <algorithm>

namespace engine {

namespace {
bool OwnerAlive(Handle owner) { return detail::Resolve(owner) != nullptr; }
}  // namespace

Scheduler::~Scheduler() { Clear(); }

void Scheduler::Schedule(Handle owner, InvokeKey key, std::function<void()> call, double now, double delay,
                         double interval) {
    // A negative delay counts as 0, and the rising order number settles ties between calls due at
    // the same time.
    calls_.push_back(Call{owner, key, std::move(call), now + std::max(0.0, delay), interval, nextOrder_++});
}

void Scheduler::Cancel(Handle owner, const InvokeKey* key) {
    for (Call& c : calls_) {
        if (c.owner == owner && (!key || c.key == *key)) c.cancelled = true;
    }
}

bool Scheduler::IsScheduled(Handle owner, const InvokeKey& key) const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](const Call& c) { return !c.cancelled && c.owner == owner && c.key == key; });
}

void Scheduler::Start(Handle owner, Routine::Handle routine) {
    // The first stretch runs at once, up to the first wait; the frame joins the list only if
    // something is left to resume.
    routine.resume();
    if (routine.done()) {
        routine.destroy();
        return;
    }
    routines_.push_back(RunningRoutine{owner, routine});
}

void Scheduler::StopRoutines(Handle owner) {
    for (RunningRoutine& r : routines_) {
        if (r.owner == owner) r.stopped = true;
    }
}

void Scheduler::RunDue(double now, std::uint64_t frame) {
    RunDueCalls(now);
    ResumeDueRoutines(now, frame);
}

void Scheduler::RunDueCalls(double now) {
    // Calls run in the order they fall due; a repeating call catches up if a frame was long, so
    // that it runs as often as the game time says.
    std::vector<std::size_t> due;
    for (std::size_t i = 0; i < calls_.size(); ++i) {
        if (calls_[i].due <= now + kTimeTolerance) due.push_back(i);
    }
    std::sort(due.begin(), due.end(), [this](std::size_t a, std::size_t b) {
        return calls_[a].due != calls_[b].due ? calls_[a].due < calls_[b].due : calls_[a].order < calls_[b].order;
    });
    const std::uint64_t seenUpTo = nextOrder_;
    for (std::size_t i : due) {
        // Index stays valid: calls scheduled meanwhile are appended, and nothing is erased here.
        while (!calls_[i].cancelled && OwnerAlive(calls_[i].owner) && calls_[i].order < seenUpTo &&
               calls_[i].due <= now + kTimeTolerance) {
            // A negative interval means one run. A call due at 1.0 with interval 0.5, reached at
            // 2.1, runs for 1.0, 1.5 and 2.0 and is left due at 2.5. An interval of 0 advances by
            // kTimeTolerance, so that the loop can end.
            const bool repeating = calls_[i].interval >= 0;
            // Marked before it runs, so IsScheduled no longer counts it and the call may schedule
            // itself anew.
            if (!repeating) calls_[i].cancelled = true;
            else calls_[i].due += std::max(calls_[i].interval, kTimeTolerance);
            std::function<void()> call = calls_[i].call;  // the call may schedule and grow calls_
            call();
            if (!repeating) break;
        }
    }
    // Erasing waits until here because it would shift the indices held in due.
    std::erase_if(calls_, [](const Call& c) { return c.cancelled || !OwnerAlive(c.owner); });
}

void Scheduler::ResumeDueRoutines(double now, std::uint64_t frame) {
    const std::size_t count = routines_.size();  // routines started meanwhile wait a frame
    for (std::size_t i = 0; i < count; ++i) {
        RunningRoutine& r = routines_[i];
        if (r.stopped || !OwnerAlive(r.owner) || r.handle.done()) continue;
        const Routine::promise_type& p = r.handle.promise();
        if (frame <= p.wakeFrame || now + kTimeTolerance < p.wakeTime) continue;
        Routine::Handle h = r.handle;  // routines_ may grow while it runs
        h.resume();
    }
}

void Scheduler::Sweep() {
    std::erase_if(routines_, [](RunningRoutine& r) {
        if (!r.stopped && OwnerAlive(r.owner) && !r.handle.done()) return false;
        // Destroying a frame destroys its locals, so Sweep must not run from inside a routine.
        r.handle.destroy();
        return true;
    });
}

void Scheduler::Clear() {
    calls_.clear();
    // Coroutine handles do not own their frames; clearing the list alone would leak them.
    for (RunningRoutine& r : routines_) r.handle.destroy();
    routines_.clear();
}

}  // namespace engine
