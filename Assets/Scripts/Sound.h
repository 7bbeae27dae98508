// One entry of the effect player's list, laid out with the scene.
#pragma once

#include <string>

#include "platform/audio.h"

namespace revstand {

struct Sound {
    std::string name;  // what callers play it by; several entries may share one
    engine::ClipPtr clip;
    float volume = 1;
    bool loop = false;
    engine::Ref<engine::AudioSource> source;  // made by the effect player at set-up
};

}  // namespace revstand
