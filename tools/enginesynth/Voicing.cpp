#include "Voicing.h"

#include <cmath>

#include "EngineTable.h"

namespace enginesynth {

namespace {

struct Place {
    int member = 0;   // this bike's place among the bikes of its family, in table order
    int members = 1;  // how many bikes the family has
};

Place PlaceInFamily(const EngineProfile& engine) {
    Place place{0, 0};
    for (const EngineProfile& other : EngineTable()) {
        if (other.family != engine.family) continue;
        if (other.bike < engine.bike) ++place.member;
        ++place.members;
    }
    if (place.members == 0) place = Place{};
    return place;
}

constexpr double kBoomStep = 0.6;  // octaves of resonance gain per step of boom
constexpr double kOpenStep = 0.5;  // octaves of edge per step of openness

double Fraction(double x) { return x - std::floor(x); }

double Octaves(double offset) { return std::pow(2.0, offset); }

// How much each family's engines breathe, burn and clatter beyond the exhaust's own note.
void SetFamilyNoise(Family family, FamilyPreset& p) {
    switch (family) {
        case Family::S1:
        case Family::S2: p.combustion = 0.45, p.valveTicks = 0.8; break;
        case Family::V45: p.combustion = 0.6, p.valveTicks = 1.0; break;
        case Family::I4C:
        case Family::I6: p.combustion = 0.4, p.valveTicks = 0.6; break;
        case Family::TwoStroke: p.combustion = 0.4, p.valveTicks = 0; break;
        case Family::T360:
        case Family::T270: p.combustion = 0.45, p.valveTicks = 0.3; break;
        default: p.combustion = 0.35, p.valveTicks = 0; break;
    }
}

// The bike's own exhaust: a boomier can rings its body and hushes its bark, and an open one lets
// more of the sharp edge of each pulse and of the engine's clatter through.
void SetOwnExhaust(const EngineProfile& engine, FamilyPreset& p) {
    p.bodyGain *= Octaves(kBoomStep * engine.boom);
    p.barkGain *= Octaves(-kBoomStep * engine.boom);
    p.radiance *= Octaves(kOpenStep * engine.openness);
    p.mechanical *= Octaves(1.4 * kOpenStep * engine.openness);
    p.toneHz *= Octaves(0.6 * kOpenStep * engine.openness);
    p.blast *= Octaves(kOpenStep * engine.openness);
}

}  // namespace

// The bikes of a family are spread over the space of pipe, muffler and airbox tunings: the first
// coordinate in even steps, the others along a low-discrepancy sequence, so no two bikes of a
// family land near each other in every coordinate at once.
FamilyPreset VoicedPreset(const EngineProfile& engine) {
    FamilyPreset p = PresetOf(engine.family);
    SetFamilyNoise(engine.family, p);
    SetOwnExhaust(engine, p);
    const Place place = PlaceInFamily(engine);
    if (place.members < 2) return p;
    const double a = (place.member + 0.5) / place.members - 0.5;
    const double b = Fraction(0.5 + 0.7548776662 * place.member) - 0.5;
    const double c = Fraction(0.5 + 0.5698402910 * place.member) - 0.5;
    p.barkHz *= Octaves(1.0 * a);
    p.bodyHz *= Octaves(0.9 * b);
    p.raspHz *= Octaves(0.8 * c);
    p.pipeMeters *= Octaves(0.5 * c);
    p.toneHz *= Octaves(-0.6 * b);
    p.blowdownMs *= Octaves(0.5 * a);
    p.intakeHz *= Octaves(0.8 * c);
    p.mechanicalHz *= Octaves(-0.6 * a);
    return p;
}

}  // namespace enginesynth
