#include "platform/openal/OpenAlMixer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "platform/core/Engine.h"
#include "platform/openal/OpenAlClip.h"

namespace engine::openal {

namespace {

constexpr float kMaxEchoDelay = 0.207f;  // EFX's longest first tap
// OpenAL plays a mono buffer at the listener 4.5 dB down in each ear (0.5956621, measured on the
// loopback device) and a stereo one at its own level; mono clips are lifted by this much so that
// both come out as their samples are.
constexpr float kMonoLift = 1.0f / 0.5956621f;
// The echo hears a stereo voice's two channels summed, and a mono voice's one at its lifted gain:
// sent through these, either gives a first echo at the wet mix's level.
constexpr float kStereoEchoSend = 0.5f;
constexpr float kMonoEchoSend = 1.0f / kMonoLift;

void ReportError(const std::string& line) {
    if (Engine::Exists()) Engine::Current().log().Write(line, true);
    else std::fprintf(stderr, "%s\n", line.c_str());
}

const OpenAlClip* AsOpenAl(const ClipPtr& clip) { return dynamic_cast<const OpenAlClip*>(clip.get()); }

bool IsMono(const ClipPtr& clip) { return clip && clip->channels() == 1; }

// A filter that only scales what goes through it.
ALuint MakeGainFilter(float gain) {
    ALuint filter = 0;
    alGenFilters(1, &filter);
    alFilteri(filter, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
    alFilterf(filter, AL_LOWPASS_GAIN, gain);
    alFilterf(filter, AL_LOWPASS_GAINHF, 1);
    return filter;
}

ALint FindResampler(const char* name) {
    const ALint count = alGetInteger(AL_NUM_RESAMPLERS_SOFT);
    for (ALint i = 0; i < count; ++i) {
        if (std::strcmp(alGetStringiSOFT(AL_RESAMPLER_NAME_SOFT, i), name) == 0) return i;
    }
    return -1;
}

}  // namespace

OpenAlMixer::OpenAlMixer(std::shared_ptr<OpenAlDevice> device, std::string assetDir)
    : device_(std::move(device)), assetDir_(std::move(assetDir)) {
    device_->MakeCurrent();
    gainLimit_ = alGetFloat(AL_GAIN_LIMIT_SOFT);
    // Pinned, so that a user's alsoft.conf cannot change what the mix sounds like.
    linearResampler_ = FindResampler("Linear");
    if (device_->hasEfx()) {
        stereoSend_ = MakeGainFilter(kStereoEchoSend);
        monoSend_ = MakeGainFilter(kMonoEchoSend);
    }
}

OpenAlMixer::~OpenAlMixer() {
    device_->MakeCurrent();
    for (ALuint source : allSources_) {
        alSourceStop(source);
        alSourcei(source, AL_BUFFER, 0);
    }
    if (!allSources_.empty()) alDeleteSources(static_cast<ALsizei>(allSources_.size()), allSources_.data());
    for (const Echo& echo : echoes_) {
        if (!echo.inUse) continue;
        alDeleteAuxiliaryEffectSlots(1, &echo.slot);
        alDeleteEffects(1, &echo.effect);
    }
    if (stereoSend_ != 0) alDeleteFilters(1, &stereoSend_);
    if (monoSend_ != 0) alDeleteFilters(1, &monoSend_);
}

ClipPtr OpenAlMixer::OpenClip(std::string_view key) {
    const std::string path = assetDir_ + "/sounds/" + std::string(key) + ".wav";
    try {
        return OpenAlClip::Load(std::string(key), path, device_);
    } catch (const std::exception& e) {
        ReportError("cannot load sound '" + std::string(key) + "' from " + path + ": " + e.what());
        return nullptr;
    }
}

// ---------------------------------------------------------------------------------------------
// The frame's mix

void OpenAlMixer::Update(double seconds) {
    RefreshGains();
    if (!device_->isSteppedByGame()) {
        StepFades(2 * device_->periodFrames());
        return;
    }
    // A hair of tolerance, so that 1/60 s is 735 frames and not 734.
    framesOwed_ += seconds * device_->sampleRate();
    const int frames = static_cast<int>(std::floor(framesOwed_ + 1e-6));
    framesOwed_ -= frames;
    RenderLoopback(frames);
}

void OpenAlMixer::RenderLoopback(int frames) {
    if (frames > 1 && FadesWaiting()) {
        // One frame first, so that the mixer has heard the new voices at gain 0 and ramps them up
        // from silence; then the ramps, across a block of their own length.
        RenderBlock(1);
        StepFades(1);
        const int ramp = std::min(kDeclickFrames, frames - 1);
        RenderBlock(ramp);
        frames -= 1 + ramp;
    }
    StepFades(1);
    RenderBlock(frames);
}

void OpenAlMixer::RenderBlock(int frames) {
    if (frames <= 0) return;
    block_.resize(static_cast<std::size_t>(frames) * 2);
    device_->Render(block_.data(), frames);
}

bool OpenAlMixer::FadesWaiting() const {
    return !fadeIns_.empty() || std::any_of(tails_.begin(), tails_.end(), [](const Tail& t) { return t.fadeFrom < 0; });
}

// OpenAL ramps a gain change across the next block it mixes. `settleFrames` is how many frames
// must be mixed after a change before the ramp is surely done.
void OpenAlMixer::StepFades(int settleFrames) {
    const std::int64_t now = device_->mixedFrames();
    std::erase_if(fadeIns_, [&](const FadeIn& f) {
        if (f.playedAt >= now) return false;
        Voice& v = At(f.voice);
        if (v.inUse && v.source == f.source) {
            v.appliedGain = TargetGain(v);
            alSourcef(v.source, AL_GAIN, v.appliedGain);
        }
        return true;
    });
    std::erase_if(tails_, [&](Tail& t) {
        if (t.fadeFrom < 0) {
            alSourcef(t.source, AL_GAIN, 0);
            t.fadeFrom = now;
            return false;
        }
        if (now - t.fadeFrom < settleFrames) return false;
        RecycleSource(t.source);
        return true;
    });
}

void OpenAlMixer::RefreshGains() {
    for (Voice& v : voices_) {
        if (!v.inUse || v.source == 0) continue;
        const bool fadingIn =
            std::any_of(fadeIns_.begin(), fadeIns_.end(), [&](const FadeIn& f) { return f.source == v.source; });
        const float gain = TargetGain(v);
        if (fadingIn || gain == v.appliedGain) continue;
        v.appliedGain = gain;
        alSourcef(v.source, AL_GAIN, gain);
    }
}

// ---------------------------------------------------------------------------------------------
// Sources

ALuint OpenAlMixer::AcquireSource() {
    if (!sparePool_.empty()) {
        const ALuint source = sparePool_.back();
        sparePool_.pop_back();
        return source;
    }
    ALuint source = 0;
    alGetError();
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) {
        if (!reportedNoSources_) ReportError("the mixer has no more voices; further sounds are silent");
        reportedNoSources_ = true;
        return 0;
    }
    allSources_.push_back(source);
    // Every sound is flat and at the listener: the game has no positions for them.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0, 0, 0);
    alSourcef(source, AL_ROLLOFF_FACTOR, 0);
    alSourcef(source, AL_MAX_GAIN, gainLimit_);
    if (linearResampler_ >= 0) alSourcei(source, AL_SOURCE_RESAMPLER_SOFT, linearResampler_);
    return source;
}

void OpenAlMixer::RecycleSource(ALuint source) {
    if (source == 0) return;
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, 0);
    alSource3i(source, AL_AUXILIARY_SEND_FILTER, AL_EFFECTSLOT_NULL, 0, AL_FILTER_NULL);
    sparePool_.push_back(source);
}

bool OpenAlMixer::Sounding(ALuint source) const {
    if (source == 0) return false;
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

float OpenAlMixer::TargetGain(const Voice& v) const {
    const float lift = IsMono(v.clip) ? kMonoLift : 1.0f;
    return std::clamp(v.volume * (v.group ? v.group->volume : 1.0f) * lift, 0.0f, gainLimit_);
}

void OpenAlMixer::SendToEcho(const Voice& v) {
    const ALuint slot = EchoSlot(v.echo);
    ALuint filter = AL_FILTER_NULL;
    if (slot != AL_EFFECTSLOT_NULL) filter = IsMono(v.clip) ? monoSend_ : stereoSend_;
    alSource3i(v.source, AL_AUXILIARY_SEND_FILTER, static_cast<ALint>(slot), 0, static_cast<ALint>(filter));
}

// A clip's samples are read when a voice first takes it; one that cannot be read stays silent.
ALuint OpenAlMixer::BufferOf(const ClipPtr& clip) const {
    const OpenAlClip* openAl = AsOpenAl(clip);
    if (!openAl) return 0;
    try {
        return openAl->buffer();
    } catch (const std::exception& e) {
        ReportError("cannot read the samples of sound '" + clip->name() + "': " + e.what());
        return 0;
    }
}

ALuint OpenAlMixer::EchoSlot(int echo) const {
    if (echo < 0 || static_cast<std::size_t>(echo) >= echoes_.size() || !echoes_[echo].inUse) return AL_EFFECTSLOT_NULL;
    return echoes_[static_cast<std::size_t>(echo)].slot;
}

void OpenAlMixer::Configure(Voice& v) {
    if (v.source == 0) return;
    alSourcei(v.source, AL_BUFFER, static_cast<ALint>(BufferOf(v.clip)));
    alSourcef(v.source, AL_PITCH, v.pitch);
    alSourcei(v.source, AL_LOOPING, v.loop ? AL_TRUE : AL_FALSE);
    v.appliedGain = TargetGain(v);
    alSourcef(v.source, AL_GAIN, v.appliedGain);
    SendToEcho(v);
}

// Stops the voice: a sounding source fades out as a tail, and the voice goes on with a fresh one.
void OpenAlMixer::Silence(Voice& v) {
    if (Sounding(v.source)) Retire(v);
    else if (v.source != 0) alSourceRewind(v.source);
}

void OpenAlMixer::Retire(Voice& v) {
    std::erase_if(fadeIns_, [&](const FadeIn& f) { return f.source == v.source; });
    tails_.push_back({v.source, v.clip, EchoSlot(v.echo), -1});
    v.source = AcquireSource();
    Configure(v);
}

// ---------------------------------------------------------------------------------------------
// Voices

int OpenAlMixer::CreateVoice() {
    auto free = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.inUse; });
    if (free == voices_.end()) free = voices_.insert(voices_.end(), Voice{});
    *free = Voice{};
    free->inUse = true;
    free->source = AcquireSource();
    Configure(*free);
    return static_cast<int>(free - voices_.begin());
}

void OpenAlMixer::DestroyVoice(int voice) {
    Voice& v = At(voice);
    Silence(v);
    RecycleSource(v.source);
    v = Voice{};
}

void OpenAlMixer::SetClip(int voice, const ClipPtr& clip) {
    Voice& v = At(voice);
    Silence(v);
    v.clip = clip;
    Configure(v);
}

void OpenAlMixer::SetVolume(int voice, float volume, const MixerGroupPtr& group) {
    Voice& v = At(voice);
    v.volume = volume;
    v.group = group;
    RefreshGains();
}

void OpenAlMixer::SetPitch(int voice, float pitch) {
    Voice& v = At(voice);
    v.pitch = pitch;
    if (v.source != 0) alSourcef(v.source, AL_PITCH, pitch);
}

void OpenAlMixer::SetLoop(int voice, bool loop) {
    Voice& v = At(voice);
    v.loop = loop;
    if (v.source != 0) alSourcei(v.source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void OpenAlMixer::SetEcho(int voice, int echo) {
    Voice& v = At(voice);
    v.echo = echo;
    if (v.source != 0) SendToEcho(v);
}

void OpenAlMixer::Play(int voice, double offset) {
    Voice& v = At(voice);
    const OpenAlClip* clip = AsOpenAl(v.clip);
    Silence(v);
    if (!clip || !clip->loaded() || v.source == 0) return;
    // Past the last frame OpenAL would quietly start from 0; the last frame ends the clip at once.
    const double frame = std::clamp(offset * clip->sampleRate(), 0.0, static_cast<double>(clip->frames() - 1));
    alSourcedSOFT(v.source, AL_SAMPLE_OFFSET, frame);
    if (frame > 0) {
        alSourcef(v.source, AL_GAIN, 0);
        fadeIns_.push_back({voice, v.source, device_->mixedFrames()});
    }
    alSourcePlay(v.source);
}

void OpenAlMixer::Stop(int voice) { Silence(At(voice)); }

void OpenAlMixer::Seek(int voice, double offset) {
    if (IsPlaying(voice)) Play(voice, offset);
}

double OpenAlMixer::Offset(int voice) const {
    const Voice& v = At(voice);
    const OpenAlClip* clip = AsOpenAl(v.clip);
    // A voice the pause holds keeps its place: it reads where it will play on from.
    if (!clip || !IsPlaying(voice)) return 0;
    // 32.32 fixed point: the mixer's own position, to the fraction of a frame.
    ALint64SOFT values[2] = {0, 0};
    alGetSourcei64vSOFT(v.source, AL_SAMPLE_OFFSET_LATENCY_SOFT, values);
    return static_cast<double>(values[0]) / 4294967296.0 / clip->sampleRate();
}

bool OpenAlMixer::IsPlaying(int voice) const {
    const ALuint source = At(voice).source;
    return Sounding(source) || (source != 0 && std::find(held_.begin(), held_.end(), source) != held_.end());
}

// The listener's gain scales all that the context mixes, the echoes and the fading tails too.
void OpenAlMixer::ApplyMasterMute(bool muted) {
    ALCcontext* previous = device_->MakeCurrent();
    alListenerf(AL_GAIN, muted ? 0.0f : 1.0f);
    if (previous != alcGetCurrentContext()) alcMakeContextCurrent(previous);
}

void OpenAlMixer::SetPaused(bool paused) {
    if (!paused) {
        for (const ALuint source : held_) {
            ALint state = AL_STOPPED;
            alGetSourcei(source, AL_SOURCE_STATE, &state);
            if (state == AL_PAUSED) alSourcePlay(source);
        }
        held_.clear();
        return;
    }
    if (!held_.empty()) return;
    const auto hold = [this](ALuint source) {
        if (!Sounding(source)) return;
        alSourcePause(source);
        held_.push_back(source);
    };
    for (const Voice& v : voices_) hold(v.source);
    for (const Tail& t : tails_) hold(t.source);
}

// ---------------------------------------------------------------------------------------------
// Echoes

int OpenAlMixer::CreateEcho(const EchoSettings& settings) {
    if (!device_->hasEfx()) return -1;
    Echo echo;
    alGetError();
    alGenEffects(1, &echo.effect);
    alGenAuxiliaryEffectSlots(1, &echo.slot);
    if (alGetError() != AL_NO_ERROR) {
        ReportError("the mixer cannot make an echo; it stays dry");
        if (echo.effect) alDeleteEffects(1, &echo.effect);
        if (echo.slot) alDeleteAuxiliaryEffectSlots(1, &echo.slot);
        return -1;
    }
    alEffecti(echo.effect, AL_EFFECT_TYPE, AL_EFFECT_ECHO);
    echo.inUse = true;
    echo.settings = settings;
    ApplyEcho(echo, true);
    auto free = std::find_if(echoes_.begin(), echoes_.end(), [](const Echo& e) { return !e.inUse; });
    if (free == echoes_.end()) free = echoes_.insert(echoes_.end(), echo);
    else *free = echo;
    return static_cast<int>(free - echoes_.begin());
}

void OpenAlMixer::DestroyEcho(int echo) {
    const ALuint slot = EchoSlot(echo);
    if (slot == AL_EFFECTSLOT_NULL) return;
    for (std::size_t i = 0; i < voices_.size(); ++i) {
        if (voices_[i].inUse && voices_[i].echo == echo) SetEcho(static_cast<int>(i), -1);
    }
    for (Tail& t : tails_) {
        if (t.slot != slot) continue;
        alSource3i(t.source, AL_AUXILIARY_SEND_FILTER, AL_EFFECTSLOT_NULL, 0, AL_FILTER_NULL);
        t.slot = 0;
    }
    Echo& e = echoes_[static_cast<std::size_t>(echo)];
    alDeleteAuxiliaryEffectSlots(1, &e.slot);
    alDeleteEffects(1, &e.effect);
    e = Echo{};
}

void OpenAlMixer::SetEchoSettings(int echo, const EchoSettings& settings) {
    if (EchoSlot(echo) == AL_EFFECTSLOT_NULL) return;
    Echo& e = echoes_[static_cast<std::size_t>(echo)];
    const bool effectChanged = settings.delay != e.settings.delay || settings.decay != e.settings.decay;
    e.settings = settings;
    ApplyEcho(e, effectChanged);
}

void OpenAlMixer::ApplyEcho(const Echo& echo, bool effectChanged) {
    if (effectChanged) {
        // One tap, repeated by the feedback: an echo every `delay`, each `decay` times the last.
        alEffectf(echo.effect, AL_ECHO_DELAY, std::clamp(echo.settings.delay, 0.0f, kMaxEchoDelay));
        alEffectf(echo.effect, AL_ECHO_LRDELAY, 0);
        alEffectf(echo.effect, AL_ECHO_DAMPING, 0);
        alEffectf(echo.effect, AL_ECHO_FEEDBACK, std::clamp(echo.settings.decay, 0.0f, 1.0f));
        alEffectf(echo.effect, AL_ECHO_SPREAD, -1);
        // A slot keeps the copy of the effect it was given; changes reach it only when given again.
        alAuxiliaryEffectSloti(echo.slot, AL_EFFECTSLOT_EFFECT, static_cast<ALint>(echo.effect));
    }
    alAuxiliaryEffectSlotf(echo.slot, AL_EFFECTSLOT_GAIN, echo.settings.wetMix);
}

}  // namespace engine::openal
