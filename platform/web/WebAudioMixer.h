// The game's sound in the browser: a mixer of our own on Web Audio. Each voice is a buffer source
// with its playback rate and a gain, an echo is a delay with feedback, and the clips are decoded
// from the page's file system into audio buffers. The browser plays by itself, so a voice's
// position is kept by our own bookkeeping (time × rate, across every change of pitch), not asked
// of the browser, whose answer jumps when the rate changes.
#pragma once

#include <memory>
#include <string>

#include "platform/core/AudioMixer.h"

namespace engine::web {

class WebAudioMixer final : public AudioMixer {
public:
    // The mixer over the page's audio context (made now; it sounds once the page's first touch
    // lets it, as browsers require).
    static std::unique_ptr<WebAudioMixer> Open(const std::string& assetDir);
    ~WebAudioMixer() override;
};

}  // namespace engine::web
