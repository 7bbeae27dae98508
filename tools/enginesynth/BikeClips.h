// The four engine clips of one bike at their final level, with the speed curve each was
// rendered from.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "ClipPlan.h"
#include "EngineProfile.h"

namespace enginesynth {

struct EngineClip {
    ClipKind kind = ClipKind::Idle;
    std::vector<std::int16_t> pcm;
    std::vector<double> rpm;  // the engine speed at each kept sample
    double loopMismatch = 0;
};

struct BikeClips {
    int bike = 0;
    std::array<EngineClip, 4> clips;  // idle, up, down, corte

    const EngineClip& Clip(ClipKind kind) const { return clips[static_cast<std::size_t>(kind)]; }
};

// "corte" sits at this RMS level; the other clips keep their level relative to it.
constexpr double kCorteRmsDb = -16.0;

BikeClips RenderBikeClips(const EngineProfile& engine);

}  // namespace enginesynth
