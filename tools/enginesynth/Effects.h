// The game's sound effects, synthesised like the engines: an explosion, a turbo blow-off, two
// exhaust pops and a cash sound; and the interface's: a tap, a refusal, a popup opening and
// closing, a page turning. Each is mono at the generator's sample rate, peaking below
// -1 dBFS once written.
#pragma once

#include <string>
#include <vector>

namespace enginesynth {

struct Effect {
    std::string name;  // one of EffectNames()
    std::vector<float> samples;
};

// The names of every effect, in a fixed order.
const std::vector<std::string>& EffectNames();
// Renders the named effect; throws std::invalid_argument for an unknown name.
Effect RenderEffect(const std::string& name);

}  // namespace enginesynth
