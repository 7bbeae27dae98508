/*
 * Settles three base colours from a bike's design by letting later rules overwrite earlier ones,
 * so the order of the assignments is their precedence.
 */
#include "BikeMetals.h"

#include "BikeColours.h"

namespace artgen {

using namespace bikecolours;

BikeMetals BikeMetals::Of(const BikeDesign& d) {
    const auto is = [&d](BikeKind kind) { return d.kind == kind; };
    BikeMetals metals;
    bool airCooled = !d.liquidCooled;
    metals.engine = airCooled ? Colour::Hex(0xA3AAB3) : Colour::Hex(0x3C4048);
    // Replaces the colour chosen by cooling, so a cruiser's engine looks the same whether or not
    // it is liquid cooled.
    if (is(BikeKind::Cruiser)) metals.engine = Colour::Hex(0x2E3036);
    metals.frame = Colour::Hex(0x2B2E34);
    if (is(BikeKind::Sport) || is(BikeKind::Naked)) metals.frame = kAlloy;
    if (d.key == "hornet" || d.key == "z1000" || d.key == "mt07") metals.frame = d.accent.Mix(d.main, 0.3);
    if (is(BikeKind::Trail)) metals.frame = Colour::Hex(0x9AA1AB);
    // Last of the frame rules: a trellis frame takes this tint even on a trail bike or a key
    // listed above.
    if (d.frame == FrameStyle::Trellis) metals.frame = d.accent.Mix(d.main, 0.15);
    metals.exhaust = kAlloy;
    if (is(BikeKind::Classic) || is(BikeKind::Cruiser) || is(BikeKind::Street) || is(BikeKind::StepThrough))
        metals.exhaust = palette::kChrome;
    if (is(BikeKind::Sport)) metals.exhaust = kCarbon;
    if (d.exhaust == ExhaustStyle::Stubby) metals.exhaust = Colour::Hex(0x55595F);
    return metals;
}

}  // namespace artgen
