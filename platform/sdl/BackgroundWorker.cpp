#include "platform/sdl/BackgroundWorker.h"

#include <SDL.h>

namespace engine::sdl {

BackgroundWorker::~BackgroundWorker() {
    std::deque<std::function<void()>> dropped;
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        dropped.swap(jobs_);
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
    // The dropped jobs are destroyed here, on the owner's thread, after the worker is gone.
}

void BackgroundWorker::Post(std::function<void()> job) {
    // The thread first, so that when it cannot start this throws with nothing queued.
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    {
        const std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void BackgroundWorker::Run() {
    // SDL keeps a thread's error text (a failed decode sets one) in storage it frees by itself only
    // for the threads it started; this one is ours, so it hands that storage back on its way out.
    struct SdlThreadStorage {
        ~SdlThreadStorage() { SDL_TLSCleanup(); }
    } sdlThreadStorage;
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        job();
    }
}

}  // namespace engine::sdl
