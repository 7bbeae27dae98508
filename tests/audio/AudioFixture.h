// An engine on a fixed 1/60 s step with the headless sound wiring (the loopback mixer, 735 frames
// a frame), clips written into a folder of its own, and every mixed frame kept for inspection.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "TestClips.h"
#include "app/GameAudio.h"
#include "platform/audio.h"
#include "platform/core/Engine.h"
#include "platform/core/audio/AudioMixer.h"
#include "support/TempDir.h"
#include "support/TestEngine.h"

namespace audiotest {

using namespace engine;

inline constexpr int kRate = 44100;
inline constexpr int kFramesPerStep = 735;

// The position after `steps` game frames from `startFrames`, in seconds, for a source that moves
// `framesPerFrame` clip frames each mixed frame (its pitch, as the mixer quantises it).
inline float SecondsAt(double startFrames, double steps, double framesPerFrame = 1.0) {
    return static_cast<float>((startFrames + steps * kFramesPerStep * framesPerFrame) / kRate);
}

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine_ = testsupport::MakeTestEngine();
        audio_ = revstand::app::GameAudio::Open(dir_.path().string());
        AudioMixer::Install(&audio_->mixer());
        engine_->stages().mix = audio_->FixedStepMixStage(1.0 / 60.0);
        audio_->mixer().SetOutputTap(
            [this](const float* samples, int frames) { mixed_.insert(mixed_.end(), samples, samples + 2 * frames); });
        engine_->RegisterScene("empty", [] {});
        engine_->Boot("empty");
        Frames(1);
        mixed_.clear();
    }
    void TearDown() override {
        engine_.reset();
        audio_.reset();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine_->RunFrame();
    }
    ClipPtr Clip(const std::string& name, int frames, const Wave& wave, int sampleRate = kRate) {
        return LoadClip(WriteClip(dir_.path(), name, frames, wave, sampleRate));
    }
    AudioSource* Source(const ClipPtr& clip, const std::string& objectName = "speaker") {
        auto* source = CreateObject(objectName)->AddComponent<AudioSource>();
        source->SetClip(clip);
        return source;
    }
    // The left channel of the mix since the set-up (or the last Forget), a float a frame.
    std::vector<float> Left() const {
        std::vector<float> left(mixed_.size() / 2);
        for (std::size_t i = 0; i < left.size(); ++i) left[i] = mixed_[2 * i];
        return left;
    }
    void Forget() { mixed_.clear(); }

    testsupport::TempDir dir_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<revstand::app::GameAudio> audio_;
    std::vector<float> mixed_;
};

// The largest jump between neighbouring samples: a click shows as a big one.
inline float LargestStep(const std::vector<float>& samples) {
    float largest = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
    return largest;
}

inline float Peak(const std::vector<float>& samples, std::size_t from, std::size_t to) {
    float peak = 0;
    for (std::size_t i = from; i < to && i < samples.size(); ++i) peak = std::max(peak, std::abs(samples[i]));
    return peak;
}

}  // namespace audiotest
