// Ogg Vorbis in memory to float samples, by stb_vorbis: the browser build's sounds are shipped as
// Ogg Vorbis and decoded in the game itself, so every browser plays the same samples.
#pragma once

#include <string_view>
#include <vector>

namespace engine::web {

// A clip's samples, one channel after the other: channel c's frames start at c * frames.
struct DecodedSound {
    int sampleRate = 0;
    int channels = 0;
    int frames = 0;
    std::vector<float> samples;
};

// Throws std::runtime_error saying what is wrong: not Ogg Vorbis, damaged, empty, more than two
// channels, or too long.
DecodedSound DecodeVorbis(std::string_view bytes);

}  // namespace engine::web
