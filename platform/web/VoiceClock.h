// Where a voice is in its clip, kept by our own bookkeeping: the browser does not tell a buffer
// source's position, and the game reads it every frame. The position moves by the audio
// context's elapsed time times the playback rate, and is taken afresh ("rebased") at every change
// of rate or loop, every start and every hold, so each stretch at one rate is counted on its own.
// Times are the audio context's, which stands still while the context is suspended; positions are
// seconds of the clip. Pure arithmetic: no browser in it.
#pragma once

namespace engine::web {

class VoiceClock {
public:
    // A clip of `length` seconds; the clock starts stopped.
    VoiceClock() = default;
    explicit VoiceClock(double length) : length_(length) {}

    // A new clip stops the clock.
    void SetLength(double length);
    double length() const { return length_; }

    // Plays from `offset` (clamped to the clip; wrapped into it when looping) from `now` on.
    void Start(double now, double offset);
    void Stop() { state_ = State::Stopped; }

    void SetRate(double now, double rate);
    double rate() const { return rate_; }
    void SetLoop(double now, bool loop);
    bool loop() const { return loop_; }

    // Holds a playing clock where it is at `now`, and lets it go on from there.
    void Hold(double now);
    void Release(double now);
    bool IsHeld() const { return state_ == State::Held; }

    // A held clock counts as playing; one that ran off the end of a clip without a loop does not.
    bool IsPlaying(double now) const;
    // The position at `now`: 0 when not playing.
    double Offset(double now) const;

private:
    enum class State { Stopped, Running, Held };

    // The position at `now` without wrapping or ending: the anchor plus the time since, at the rate.
    double Unwrapped(double now) const;
    double Wrapped(double offset) const;
    bool Ended(double now) const;
    // Moves the anchor to `now`, ending the clock if it ran off its clip meanwhile.
    void Rebase(double now);

    double length_ = 0;
    double rate_ = 1;
    bool loop_ = false;
    State state_ = State::Stopped;
    double anchorTime_ = 0;
    double anchorOffset_ = 0;
};

}  // namespace engine::web
