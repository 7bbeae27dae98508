// One bike's engine as the generator sees it: cycle, firing offsets, speeds, clip lengths, tone.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace enginesynth {

constexpr int kSampleRate = 44100;

enum class Family { S1, S2, T360, T180, T270, V45, I3, I4S, I4C, I6, TwoStroke };

struct EngineProfile {
    int bike = 0;
    std::string key;
    Family family = Family::S1;
    int strokes = 4;
    std::vector<double> fireDeg;  // firing offset of each cylinder within the cycle, ascending
    double idleRpm = 0;
    double limitRpm = 0;
    double upSeconds = 0;
    double downSeconds = 0;
    std::string character;
    // The bike's own exhaust within its family, each -1, 0 or 1: how boomy rather than barky its
    // can rings, and how open it is, from muffled to bright with the mechanics heard.
    int boom = 0;
    int openness = 0;
    std::uint32_t seed = 0;

    double CycleDegrees() const { return strokes == 2 ? 360.0 : 720.0; }
    int Cylinders() const { return static_cast<int>(fireDeg.size()); }
    // Seconds of one engine cycle at the given speed.
    double CycleSeconds(double rpm) const { return CycleDegrees() / (6.0 * rpm); }
};

}  // namespace enginesynth
