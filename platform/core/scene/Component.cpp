/*
 * Connects components to the scheduler and settles who owns a routine's coroutine frame. Calls and
 * routines are filed under the component's handle. A Routine destroys its frame unless
 * StartRoutine releases it to the scheduler, and the waits write into the promise when the frame
 * may go on.
 */
#include "platform/core/scene/SceneHost.h"
#include "platform/core/scene/Scheduler.h"

namespace engine {

void ComponentBase::ScheduleInvoke(InvokeKey key, std::function<void()> call, float delay, float interval) {
    SceneHost::scheduler().Schedule(handle(), key, std::move(call), Time::time(), delay, interval);
}

void ComponentBase::CancelInvoke(InvokeKey key) { SceneHost::scheduler().Cancel(handle(), &key); }

// The null key matches every delayed call of this component; its routines keep running.
void ComponentBase::CancelInvoke() { SceneHost::scheduler().Cancel(handle(), nullptr); }

bool ComponentBase::IsInvoking(InvokeKey key) const { return SceneHost::scheduler().IsScheduled(handle(), key); }

void ComponentBase::StartRoutine(Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return;
    if (!IsAlive()) {
        h.destroy();
        return;
    }
    SceneHost::scheduler().Start(handle(), h);
}

void ComponentBase::StopAllRoutines() { SceneHost::scheduler().StopRoutines(handle()); }

// --- routines

void Routine::promise_type::unhandled_exception() { throw; }

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(o.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

void WaitForSeconds::await_suspend(Routine::Handle h) const noexcept {
    h.promise().wakeTime = Time::time() + seconds;
    // Resuming needs a later frame than this one, so even a wait of 0 seconds lasts until the next
    // frame.
    h.promise().wakeFrame = Time::frameCount();
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
    h.promise().wakeTime = 0;
    h.promise().wakeFrame = Time::frameCount();
}

}  // namespace engine
