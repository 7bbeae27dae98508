/*
 * Keeps one constant row of settings per engine family and hands out references to them, so a
 * variant for one bike has to be made on a copy.
 */
#include "FamilyPreset.h"

namespace enginesynth {

namespace {

// clang-format off
// pipe, two mufflers, F1/F2/F3, blowdown, tone, sigmaA, timing, intake, mech, stagger, wobble,
// bounce, chamber, idle load
constexpr FamilyPreset kS1{1.0, false, 130, 600, 2200, 0.7, 900, 0.14, 2.5, 0.10, 0.05, 0, 0.020, 130, false, 0.35};
// Values bind to the struct's fields by position, so a field added among the first sixteen shifts
// every later value in each row. Fields from intakeHz on are left out here and take the struct's
// defaults.
constexpr FamilyPreset kS2{1.2, false, 100, 450, 1800, 1.3, 1000, 0.14, 2.5, 0.15, 0.04, 0, 0.020, 140, false, 0.35};
constexpr FamilyPreset kT360{1.3, false, 100, 500, 1900, 1.0, 1200, 0.09, 1.5, 0.20, 0.03, 0, 0.014, 120, false, 0.35};
constexpr FamilyPreset kT180{1.1, false, 140, 650, 2600, 0.6, 1400, 0.08, 1.2, 0.25, 0.02, 0, 0.012, 110, false, 0.38};
constexpr FamilyPreset kT270{1.3, false, 110, 480, 1800, 0.9, 1300, 0.10, 1.5, 0.25, 0.02, 0, 0.014, 120, false, 0.35};
constexpr FamilyPreset kV45{1.0, true, 80, 380, 1500, 1.4, 800, 0.18, 2.5, 0.10, 0.05, 0, 0.020, 150, false, 0.35};
constexpr FamilyPreset kI3{1.3, false, 120, 700, 2400, 0.7, 1600, 0.07, 1.0, 0.35, 0.02, 0.2, 0.010, 95, false, 0.32};
// A bounce of 80 ms gives 12.5 limiter cycles a second, the quickest of the rows; kV45's 150 ms
// gives under 7.
constexpr FamilyPreset kI4S{1.4, false, 160, 800, 2800, 0.5, 1800, 0.06, 1.0, 0.35, 0.02, 0.25, 0.010, 80, false, 0.33};
constexpr FamilyPreset kI4C{1.4, false, 130, 700, 2500, 0.6, 1500, 0.08, 1.2, 0.25, 0.05, 0.25, 0.012, 90, false, 0.30};
constexpr FamilyPreset kI6{1.5, true, 140, 750, 2600, 0.55, 1700, 0.06, 1.0, 0.30, 0.04, 0.15, 0.010, 85, false, 0.32};
// The one row with an expansion chamber, so the chamber filter in Exhaust runs for this family
// alone.
constexpr FamilyPreset kTwoStroke{1.0, true, 200, 1200, 3200, 0.5, 1600, 0.20, 2.0, 0.10, 0.01, 0, 0.020, 110, true, 0.48};
// clang-format on

}  // namespace

const FamilyPreset& PresetOf(Family family) {
    switch (family) {
        case Family::S1: return kS1;
        case Family::S2: return kS2;
        case Family::T360: return kT360;
        case Family::T180: return kT180;
        case Family::T270: return kT270;
        case Family::V45: return kV45;
        case Family::I3: return kI3;
        case Family::I4S: return kI4S;
        case Family::I4C: return kI4C;
        case Family::I6: return kI6;
        case Family::TwoStroke: return kTwoStroke;
    }
    // Reached only by a value that matches no case. Leaving out a default label lets a compiler
    // warn when a new family has no case.
    return kS1;
}

}  // namespace enginesynth
