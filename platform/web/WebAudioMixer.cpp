#include "platform/web/WebAudioMixer.h"

namespace engine::web {

std::unique_ptr<WebAudioMixer> WebAudioMixer::Open(const std::string&) { return nullptr; }
WebAudioMixer::~WebAudioMixer() = default;

}  // namespace engine::web
