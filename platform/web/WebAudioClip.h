// A clip decoded into an audio buffer of the page's audio context. The buffer goes when the last
// holder lets the clip go; the clip keeps the graph alive for that, as it may outlive the mixer.
// A clip's own length (its frames at its rate) is the native game's: positions and the speed read
// off them keep to it whatever rate the samples were decoded at, and a clip may be made before its
// samples have come (a file still on its way), to be filled once they have.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/audio.h"
#include "platform/web/AudioGraph.h"

namespace engine::web {

// A clip's frames, rate and channels.
struct ClipShape {
    int frames = 0;
    int sampleRate = 0;
    int channels = 0;
};

class WebAudioClip final : public AudioClip {
public:
    // Hands the samples to the graph once; the clip's own shape is theirs unless `own` says
    // otherwise. Throws std::runtime_error when the graph refuses them.
    static std::shared_ptr<WebAudioClip> Create(std::string key, const DecodedSound& sound,
                                                std::shared_ptr<AudioGraph> graph,
                                                std::optional<ClipShape> own = std::nullopt);
    // A clip of that shape whose samples come later.
    static std::shared_ptr<WebAudioClip> Awaiting(std::string key, ClipShape own, std::shared_ptr<AudioGraph> graph);
    ~WebAudioClip() override;
    WebAudioClip(const WebAudioClip&) = delete;
    WebAudioClip& operator=(const WebAudioClip&) = delete;

    bool ready() const { return buffer_ >= 0; }
    int buffer() const { return buffer_; }
    // The samples of a clip made awaiting them; clips are shared as const, and their samples
    // arriving does not change what they are. Throws as Create does.
    void Fill(const DecodedSound& sound) const;

private:
    WebAudioClip(std::string key, ClipShape own, std::shared_ptr<AudioGraph> graph);

    mutable int buffer_ = -1;
    std::shared_ptr<AudioGraph> graph_;
};

}  // namespace engine::web
