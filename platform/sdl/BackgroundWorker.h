// One thread that runs jobs in the order they were posted, started by the first job. Destroying it
// drops the jobs that have not started, waits for the one running and joins the thread.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine::sdl {

class BackgroundWorker {
public:
    BackgroundWorker() = default;
    ~BackgroundWorker();
    BackgroundWorker(const BackgroundWorker&) = delete;
    BackgroundWorker& operator=(const BackgroundWorker&) = delete;

    // From the thread that owns the worker. The job must touch nothing that thread uses unguarded.
    // Throws std::system_error, with nothing queued, when the thread cannot start.
    void Post(std::function<void()> job);

private:
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;  // guarded by mutex_
    bool stopping_ = false;                   // guarded by mutex_
    std::thread thread_;
};

}  // namespace engine::sdl
