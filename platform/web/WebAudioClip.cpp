/*
 * Both factories build a clip with no buffer; Fill then gets one from the graph, and the
 * destructor hands it back.
 */
#include "platform/web/WebAudioClip.h"

#include <stdexcept>

namespace engine::web {

std::shared_ptr<WebAudioClip> WebAudioClip::Create(std::string key, const DecodedSound& sound,
                                                   std::shared_ptr<AudioGraph> graph, std::optional<ClipShape> own) {
    auto clip = Awaiting(std::move(key), own.value_or(ClipShape{sound.frames, sound.sampleRate, sound.channels}),
                         std::move(graph));
    clip->Fill(sound);
    return clip;
}

std::shared_ptr<WebAudioClip> WebAudioClip::Awaiting(std::string key, ClipShape own,
                                                     std::shared_ptr<AudioGraph> graph) {
    // The constructor is private, so make_shared could not call it.
    return std::shared_ptr<WebAudioClip>(new WebAudioClip(std::move(key), own, std::move(graph)));
}

WebAudioClip::WebAudioClip(std::string key, ClipShape own, std::shared_ptr<AudioGraph> graph)
    : AudioClip(std::move(key), own.frames, own.sampleRate, own.channels), graph_(std::move(graph)) {}

void WebAudioClip::Fill(const DecodedSound& sound) const {
    // A second fill would overwrite the first buffer's number, and the destructor could no longer
    // free it.
    if (ready()) return;
    const int buffer = graph_->CreateBuffer(sound);
    // Thrown before buffer_ is set, so the clip stays unready and may be filled again.
    if (buffer < 0) throw std::runtime_error("the browser refused its samples");
    buffer_ = buffer;
}

WebAudioClip::~WebAudioClip() {
    if (ready()) graph_->DestroyBuffer(buffer_);
}

}  // namespace engine::web
