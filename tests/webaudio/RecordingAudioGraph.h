// An audio graph that plays nothing and keeps what it was told, on a clock the test moves.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/web/AudioGraph.h"

namespace webaudiotest {

// Stands in for a real audio graph by storing each call's arguments in public fields for a test to
// read. Create calls hand out the numbers that later calls use to find a voice, buffer or echo.
// Time is whatever the test writes to `now`; nothing advances it, and no voice ends by itself.
class RecordingAudioGraph final : public engine::web::AudioGraph {
public:
    struct Source {
        int buffer;
        double offset;
        double rate;
        bool loop;
        bool fadeIn;
        double length;
    };
    struct VoiceState {
        bool alive = true;
        // Every Start in order, with its arguments as given; later SetRate or SetLoop calls change
        // only the fields below.
        std::vector<Source> starts;
        bool live = false;  // started and not halted
        double rate = 0;
        bool loop = false;
        // Stays at -1 until SetGain is called, which tells a voice never given a gain from one set
        // to 0.
        float gain = -1;
        int send = -1;
    };

    double now = 0;
    std::map<int, engine::web::DecodedSound> buffers;
    std::vector<VoiceState> voices;
    std::map<int, engine::EchoSettings> echoes;
    int halts = 0;

    double Now() const override { return now; }

    int CreateBuffer(const engine::web::DecodedSound& sound) override {
        buffers[nextBuffer_] = sound;
        return nextBuffer_++;
    }
    void DestroyBuffer(int buffer) override { buffers.erase(buffer); }

    int CreateVoice() override {
        voices.emplace_back();
        return static_cast<int>(voices.size()) - 1;
    }
    void DestroyVoice(int voice) override {
        // The slot is kept, so other voices' numbers stay valid and the history can still be read.
        At(voice).alive = false;
        At(voice).live = false;
    }
    void Start(int voice, int buffer, double offset, double rate, bool loop, bool fadeIn, double length) override {
        VoiceState& v = At(voice);
        v.starts.push_back({buffer, offset, rate, loop, fadeIn, length});
        v.live = true;
        v.rate = rate;
        v.loop = loop;
    }
    void Halt(int voice) override {
        At(voice).live = false;
        // Counts each call, even for a voice that was not live; DestroyVoice does not add to it.
        ++halts;
    }
    void SetRate(int voice, double rate) override { At(voice).rate = rate; }
    void SetLoop(int voice, bool loop) override { At(voice).loop = loop; }
    void SetGain(int voice, float gain) override { At(voice).gain = gain; }
    void SetSend(int voice, int echo) override { At(voice).send = echo; }

    int CreateEcho(const engine::EchoSettings& settings) override {
        echoes[nextEcho_] = settings;
        return nextEcho_++;
    }
    // Throws std::out_of_range for an echo not created or already destroyed, whereas destroying an
    // unknown one does nothing.
    void SetEcho(int echo, const engine::EchoSettings& settings) override { echoes.at(echo) = settings; }
    void DestroyEcho(int echo) override { echoes.erase(echo); }
    void SetMasterMuted(bool muted) override { masterMuted = muted; }
    bool masterMuted = false;

    // Throws for a number never handed out, negatives included. The reference may dangle after the
    // next CreateVoice, which can move the vector's storage.
    VoiceState& At(int voice) { return voices.at(static_cast<std::size_t>(voice)); }

private:
    int nextBuffer_ = 0;
    int nextEcho_ = 100;  // unlike the mixer's own numbers, so a mix-up shows
};

}  // namespace webaudiotest
