// A clip decoded into an audio buffer of the page's audio context. The buffer goes when the last
// holder lets the clip go; the clip keeps the graph alive for that, as it may outlive the mixer.
#pragma once

#include <memory>
#include <string>

#include "platform/audio.h"
#include "platform/web/AudioGraph.h"

namespace engine::web {

class WebAudioClip final : public AudioClip {
public:
    // Hands the samples to the graph once. Throws std::runtime_error when the graph refuses them.
    static std::shared_ptr<WebAudioClip> Create(std::string key, const DecodedSound& sound,
                                                std::shared_ptr<AudioGraph> graph);
    ~WebAudioClip() override;
    WebAudioClip(const WebAudioClip&) = delete;
    WebAudioClip& operator=(const WebAudioClip&) = delete;

    int buffer() const { return buffer_; }

private:
    WebAudioClip(std::string key, const DecodedSound& sound, int buffer, std::shared_ptr<AudioGraph> graph);

    int buffer_;
    std::shared_ptr<AudioGraph> graph_;
};

}  // namespace engine::web
