// The tone of an engine family: pipe, muffler resonances, pulse shape, variation, noise weights,
// and how its limiter bounces.
#pragma once

#include "EngineProfile.h"

namespace enginesynth {

struct FamilyPreset {
    double pipeMeters;
    bool twoMufflers;
    double bodyHz, barkHz, raspHz;
    double blowdownMs;       // time constant of one firing's exhaust flow
    double toneHz;           // base cut-off of the tone low-pass
    double amplitudeSpread;  // cycle-to-cycle amplitude variation
    double timingDeg;        // cycle-to-cycle timing variation
    double intake;           // weight of the intake roar
    double mechanical;       // weight of the mechanical noise
    double headerStaggerMs;  // extra primary length of every second cylinder
    double idleWobble;       // relative rpm wobble at idle
    double bounceMs;         // limiter bounce period
    bool expansionChamber;   // two-stroke: the engine comes on the pipe near the top
    double idleLoad;         // throttle opening at idle, which sets the idle's level under the cut
    // Set per bike by VoicedPreset; the family tables leave them at these values.
    double intakeHz = 700;       // airbox resonance of the intake roar
    double mechanicalHz = 3500;  // centre of the mechanical clatter
    double combustion = 0.35;    // weight of the burn's noise riding on each exhaust pulse
    double blast = 1.0;          // weight of each burn's blast of noise through the valve
    double valveTicks = 0;       // weight of the valve train's ticks (air-cooled engines)
    double bodyGain = 1.2;       // how strongly the body and the bark resonances ring
    double barkGain = 0.8;
    double radiance = 0.4;  // share of the flow's rate of change in the sound: its brightness
};

const FamilyPreset& PresetOf(Family family);

}  // namespace enginesynth
