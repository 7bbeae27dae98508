/*
 * Renders a bike's four clips and brings them to their final level. Each kind is planned and
 * rendered to floating-point samples first; a second pass converts them to 16-bit, since the
 * shared gain is known only once the corte clip exists.
 */
#include "BikeClips.h"

#include "EngineVoice.h"
#include "FamilyPreset.h"
#include "Level.h"
#include "Voicing.h"

namespace enginesynth {

namespace {

ClipPlan PlanOf(ClipKind kind, const EngineProfile& engine) {
    const FamilyPreset preset = VoicedPreset(engine);
    switch (kind) {
        case ClipKind::Idle: return PlanIdle(engine, preset);
        case ClipKind::Up: return PlanUp(engine, preset);
        case ClipKind::Down: return PlanDown(engine, preset);
        case ClipKind::Corte: return PlanCorte(engine, preset);
    }
    // Reached only by a value outside the enumeration.
    return PlanIdle(engine, preset);
}

}  // namespace

BikeClips RenderBikeClips(const EngineProfile& engine) {
    constexpr std::array kinds{ClipKind::Idle, ClipKind::Up, ClipKind::Down, ClipKind::Corte};
    std::array<RenderedClip, 4> rendered;
    BikeClips sound;
    sound.bike = engine.bike;
    for (ClipKind kind : kinds) {
        // The kind's numeric value is the array index, so the enumeration must run from 0 to 3.
        const auto i = static_cast<std::size_t>(kind);
        const ClipPlan plan = PlanOf(kind, engine);
        rendered[i] = EngineVoice(engine, plan).Render();
        sound.clips[i].kind = kind;
        // The plan's warm-up is skipped here, so that the curve holds only the speeds of kept
        // samples.
        sound.clips[i].rpm.assign(plan.rpm.begin() + plan.warmup, plan.rpm.end());
        sound.clips[i].loopMismatch = rendered[i].loopMismatch;
    }
    // One gain for all four clips, so idle, rev and cut keep their natural balance.
    const double gain = DecibelsToGain(kCorteRmsDb) / Rms(rendered[static_cast<std::size_t>(ClipKind::Corte)].samples);
    for (ClipKind kind : kinds) {
        const auto i = static_cast<std::size_t>(kind);
        sound.clips[i].pcm = ToPcm16(rendered[i].samples, gain);
    }
    return sound;
}

}  // namespace enginesynth
