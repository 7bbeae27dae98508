// What the engine does, sample by sample, during one clip: speed, load and spark cut. A loop's
// plan is one period that the voice plays round; a one-shot's plan starts with a warm-up that is
// rendered but not kept, so the clip opens on a running engine.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "EngineProfile.h"
#include "FamilyPreset.h"

namespace enginesynth {

enum class ClipKind { Idle, Up, Down, Corte };

const char* ClipName(ClipKind kind);

struct ClipPlan {
    ClipKind kind = ClipKind::Idle;
    std::vector<double> rpm;
    std::vector<float> load;
    std::vector<std::uint8_t> sparkCut;
    int warmup = 0;         // leading samples of a one-shot that are not kept
    int loopCycles = 0;     // engine cycles in one period of a loop; 0 for a one-shot
    double startAngle = 0;  // crank angle at the first sample, off any firing
    double hiss = 0;        // weight of the overrun hiss

    bool IsLoop() const { return loopCycles > 0; }
    int Length() const { return static_cast<int>(rpm.size()); }
    void Append(double rpmValue, double loadValue, bool cut);
};

ClipPlan PlanIdle(const EngineProfile& engine, const FamilyPreset& preset);
ClipPlan PlanUp(const EngineProfile& engine, const FamilyPreset& preset);
ClipPlan PlanDown(const EngineProfile& engine, const FamilyPreset& preset);
ClipPlan PlanCorte(const EngineProfile& engine, const FamilyPreset& preset);

}  // namespace enginesynth
