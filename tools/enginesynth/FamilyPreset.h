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
    double upShape;          // exponent of the rising curve
    double downShape;        // decay rate of the falling curve
    double bounceMs;         // limiter bounce period
    bool expansionChamber;   // two-stroke: the engine comes on the pipe near the top
    double idleLoad;         // throttle opening at idle, which sets the idle's level under the cut
};

const FamilyPreset& PresetOf(Family family);

}  // namespace enginesynth
