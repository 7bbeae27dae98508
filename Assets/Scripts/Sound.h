// One entry of the effect player's list, laid out with the scene.
#pragma once

#include <string>
#include <vector>

#include "platform/audio.h"

namespace revstand {

struct Sound {
    std::string name;  // what callers play it by; several entries may share one
    engine::ClipPtr clip;
    float volume = 1;
    bool loop = false;
    // How many plays of this entry may sound at once: with more than one, a new play takes a quiet
    // voice, or the one furthest into the clip, so quick repeats overlap instead of cutting off.
    int voices = 1;
    // Heard only while the sound switch is on, as the engine is: the interface's sounds. The
    // other effects play whatever the switch says.
    bool followsSoundSwitch = false;
    engine::Ref<engine::AudioSource> source;                   // the first voice, made by the effect player at set-up
    std::vector<engine::Ref<engine::AudioSource>> moreVoices;  // the others, made with it
};

}  // namespace revstand
