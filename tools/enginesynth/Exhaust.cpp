/*
 * Sums the pipes into one signal and feeds that sum to each resonator side by side, so every band
 * hears both pipes and no band colours another.
 */
#include "Exhaust.h"

namespace enginesynth {

namespace {
// A second muffler path slightly longer than the first, so the two beat against each other.
constexpr double kSecondPipeRatio = 1.07;
constexpr double kChamberHz = 1800;
}  // namespace

Exhaust::Exhaust(const FamilyPreset& preset)
    : body_(Biquad::BandPass(preset.bodyHz, 1.5)),
      bark_(Biquad::BandPass(preset.barkHz, 2.5)),
      rasp_(Biquad::BandPass(preset.raspHz, 3.0)),
      chamber_(Biquad::BandPass(kChamberHz, 2.0)),
      bodyGain_(preset.bodyGain),
      barkGain_(preset.barkGain),
      hasChamber_(preset.expansionChamber) {
    pipes_.emplace_back(preset.pipeMeters);
    if (preset.twoMufflers) pipes_.emplace_back(preset.pipeMeters * kSecondPipeRatio);
}

double Exhaust::Process(const std::vector<double>& ports) {
    double y = 0;
    // The vector needs at least Pipes() entries, in pipe order.
    for (std::size_t i = 0; i < pipes_.size(); ++i) y += pipes_[i].Process(ports[i]);
    double out = 0.5 * y + bodyGain_ * body_.Process(y) + barkGain_ * bark_.Process(y) + 0.35 * rasp_.Process(y);
    // The band's weight runs from 0.3 off the pipe to 1.5 fully on it, so it never falls silent.
    if (hasChamber_) out += (0.3 + 1.2 * onPipe_) * chamber_.Process(y);
    return out;
}

}  // namespace enginesynth
