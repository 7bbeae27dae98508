// The effect sprites of the stand: the exhaust flame, the glow of a hot outlet, a smoke puff for
// the particle systems, and the explosion of a broken engine with its sparks.
#pragma once

#include <vector>

#include "ArtGenerator.h"

namespace artgen {

class EffectPainter {
public:
    // The point of the flame picture that sits on an outlet; the flame points along +x.
    static constexpr Point kFlameRoot{14, 64};

    static std::vector<Picture> Pictures();

private:
    static void Flame(CairoPainter& p);
    static void Glow(CairoPainter& p);
    static void Smoke(CairoPainter& p);
    static void Explosion(CairoPainter& p);
    static void Spark(CairoPainter& p);
};

}  // namespace artgen
