// Delayed calls and routines, keyed by the component that owns them, all run on the game clock.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine.h"

namespace engine {

class Scheduler {
public:
    // Two times closer than this are the same time: 0.2f seconds is 12 frames of 1/60 s, although
    // 0.2f is a hair above 0.2 and twelve sixtieths summed a hair below.
    static constexpr double kTimeTolerance = 1e-5;

    ~Scheduler();

    // A call owned by `owner` (a component or, for delayed destruction, an object); it dies with
    // its owner. A negative interval makes a one-off call.
    void Schedule(Handle owner, InvokeKey key, std::function<void()> call, double now, double delay, double interval);
    void Cancel(Handle owner, const InvokeKey* key);  // every call of `owner` when key is null
    bool IsScheduled(Handle owner, const InvokeKey& key) const;

    // Resumes `routine` at once, up to its first wait; keeps it if it waits.
    void Start(Handle owner, Routine::Handle routine);
    void StopRoutines(Handle owner);

    // Step 6 of the frame: the calls that are due, then the routines that are due. What is
    // scheduled while this runs waits for the next frame.
    void RunDue(double now, std::uint64_t frame);
    // Frees what ended or lost its owner; never while a routine runs.
    void Sweep();
    void Clear();

    std::size_t pendingCalls() const { return calls_.size(); }
    std::size_t liveRoutines() const { return routines_.size(); }

private:
    struct Call {
        Handle owner;
        InvokeKey key;
        std::function<void()> call;
        double due;
        double interval;
        std::uint64_t order;
        bool cancelled = false;
    };
    struct RunningRoutine {
        Handle owner;
        Routine::Handle handle;
        bool stopped = false;
    };
    void RunDueCalls(double now);
    void ResumeDueRoutines(double now, std::uint64_t frame);

    std::vector<Call> calls_;
    std::vector<RunningRoutine> routines_;
    std::uint64_t nextOrder_ = 0;
};

}  // namespace engine
