// Each bike's own voice within its family: the family's pipe and muffler, moved a little for
// this bike, and its own can, boomier or barkier, muffled or open, so that engines of one kind
// and one speed still sound like different machines.
#pragma once

#include "EngineProfile.h"
#include "FamilyPreset.h"

namespace enginesynth {

FamilyPreset VoicedPreset(const EngineProfile& engine);

}  // namespace enginesynth
