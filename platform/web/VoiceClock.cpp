#include "platform/web/VoiceClock.h"

#include <algorithm>
#include <cmath>

namespace engine::web {

void VoiceClock::SetLength(double length) {
    length_ = std::max(0.0, length);
    state_ = State::Stopped;
}

void VoiceClock::Start(double now, double offset) {
    anchorTime_ = now;
    anchorOffset_ = Wrapped(std::clamp(offset, 0.0, length_));
    state_ = State::Running;
}

void VoiceClock::SetRate(double now, double rate) {
    Rebase(now);
    rate_ = std::max(0.0, rate);
}

void VoiceClock::SetLoop(double now, bool loop) {
    Rebase(now);
    loop_ = loop;
}

void VoiceClock::Hold(double now) {
    if (state_ != State::Running) return;
    Rebase(now);
    if (state_ == State::Running) state_ = State::Held;
}

void VoiceClock::Release(double now) {
    if (state_ != State::Held) return;
    anchorTime_ = now;
    state_ = State::Running;
}

bool VoiceClock::IsPlaying(double now) const {
    if (state_ == State::Held) return true;
    return state_ == State::Running && !Ended(now);
}

double VoiceClock::Offset(double now) const {
    if (!IsPlaying(now)) return 0;
    return state_ == State::Held ? anchorOffset_ : Wrapped(Unwrapped(now));
}

// A context time before the anchor (a reading taken before the start) counts as no time at all.
double VoiceClock::Unwrapped(double now) const { return anchorOffset_ + std::max(0.0, now - anchorTime_) * rate_; }

// Without a loop the end is the clip's length itself; with one, the length is its start again.
double VoiceClock::Wrapped(double offset) const {
    if (!loop_ || length_ <= 0) return std::min(offset, length_);
    return std::fmod(offset, length_);
}

bool VoiceClock::Ended(double now) const { return !loop_ && Unwrapped(now) >= length_; }

void VoiceClock::Rebase(double now) {
    if (state_ != State::Running) return;
    if (Ended(now)) {
        state_ = State::Stopped;
        return;
    }
    anchorOffset_ = Wrapped(Unwrapped(now));
    anchorTime_ = now;
}

}  // namespace engine::web
