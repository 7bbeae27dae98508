/*
 * Ties a graph buffer's life to a clip object: the buffer is made before the clip and destroyed
 * with it. The samples themselves are not kept in the clip.
 */
#include "platform/web/WebAudioClip.h"

#include <stdexcept>

namespace engine::web {

std::shared_ptr<WebAudioClip> WebAudioClip::Create(std::string key, const DecodedSound& sound,
                                                   std::shared_ptr<AudioGraph> graph) {
    const int buffer = graph->CreateBuffer(sound);
    // Checked before a clip exists, so the destructor never sees a negative id.
    if (buffer < 0) throw std::runtime_error("the browser refused its samples");
    return std::shared_ptr<WebAudioClip>(new WebAudioClip(std::move(key), sound, buffer, std::move(graph)));
}

WebAudioClip::WebAudioClip(std::string key, const DecodedSound& sound, int buffer, std::shared_ptr<AudioGraph> graph)
    : AudioClip(std::move(key), sound.frames, sound.sampleRate, sound.channels),
      buffer_(buffer),
      graph_(std::move(graph)) {}

WebAudioClip::~WebAudioClip() { graph_->DestroyBuffer(buffer_); }

}  // namespace engine::web
