/*
 * Ties delayed calls and coroutines to a component by giving the engine's scheduler its handle,
 * and defines how Routine owns a coroutine and what a wait records in its promise.
 */
#include "platform/core/Engine.h"

namespace engine {

void ComponentBase::ScheduleInvoke(InvokeKey key, std::function<void()> call, float delay, float interval) {
    Engine& e = Engine::Current();
    e.scheduler().Schedule(handle(), key, std::move(call), e.time(), delay, interval);
}

void ComponentBase::CancelInvoke(InvokeKey key) { Engine::Current().scheduler().Cancel(handle(), &key); }

// A null key names no single call, so this covers all of the component's.
void ComponentBase::CancelInvoke() { Engine::Current().scheduler().Cancel(handle(), nullptr); }

bool ComponentBase::IsInvoking(InvokeKey key) const { return Engine::Current().scheduler().IsScheduled(handle(), key); }

void ComponentBase::StartRoutine(Routine routine) {
    // Release leaves routine empty, so from here the coroutine must be either destroyed or handed
    // to the scheduler, or it would leak.
    Routine::Handle h = routine.Release();
    if (!h) return;
    if (!IsAlive()) {
        h.destroy();
        return;
    }
    Engine::Current().scheduler().Start(handle(), h);
}

void ComponentBase::StopAllRoutines() { Engine::Current().scheduler().StopRoutines(handle()); }

// --- routines

void Routine::promise_type::unhandled_exception() { throw; }

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        // The exchange empties o, so that only one Routine ever destroys the coroutine.
        handle_ = std::exchange(o.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

void WaitForSeconds::await_suspend(Routine::Handle h) const noexcept {
    const Engine& e = Engine::Current();
    // At game time 10 a wait of 0.5 seconds gives a wakeTime of 10.5.
    h.promise().wakeTime = e.time() + seconds;
    h.promise().wakeFrame = e.frameCount();
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
    h.promise().wakeTime = 0;
    h.promise().wakeFrame = Engine::Current().frameCount();
}

}  // namespace engine
