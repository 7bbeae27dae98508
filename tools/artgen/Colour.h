// A straight-alpha colour in 0..1, with the few mixes the painters need.
#pragma once

#include <cstdint>

namespace artgen {

// Channels are not premultiplied, and nothing here clamps them to 0..1.
struct Colour {
    double r = 0, g = 0, b = 0, a = 1;

    // Takes red from the highest of the low 24 bits: 0xFF8A1F gives 1, 0.54 and 0.12. Bits above
    // those are ignored.
    static constexpr Colour Hex(std::uint32_t rgb, double alpha = 1) {
        return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha};
    }
    // Blends alpha as well: t of 0 returns this colour, 1 returns o, and values outside that range
    // extrapolate.
    constexpr Colour Mix(Colour o, double t) const {
        return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
    }
    // Mixing towards white with this colour's own alpha leaves opacity unchanged; Lighter(0.28)
    // takes a channel from 0.5 to 0.64.
    constexpr Colour Lighter(double t) const { return Mix({1, 1, 1, a}, t); }
    constexpr Colour Darker(double t) const { return Mix({0, 0, 0, a}, t); }
    // Replaces the alpha and does not multiply by the old one.
    constexpr Colour WithAlpha(double alpha) const { return {r, g, b, alpha}; }
};

namespace palette {
inline constexpr Colour kBackground = Colour::Hex(0x15171C);
inline constexpr Colour kPanel = Colour::Hex(0x232730);
inline constexpr Colour kPanelEdge = Colour::Hex(0x3A404C);
inline constexpr Colour kText = Colour::Hex(0xF2F2F2);
inline constexpr Colour kAccent = Colour::Hex(0xFF8A1F);
inline constexpr Colour kDanger = Colour::Hex(0xFF3B30);
inline constexpr Colour kGaugeCold = Colour::Hex(0x39D0FF);
inline constexpr Colour kGaugeWarm = Colour::Hex(0xFFD23F);
inline constexpr Colour kGaugeHot = Colour::Hex(0xFF3B30);
inline constexpr Colour kTyre = Colour::Hex(0x1B1C20);
inline constexpr Colour kChrome = Colour::Hex(0xD9DEE4);
inline constexpr Colour kSteel = Colour::Hex(0x8C939D);
inline constexpr Colour kOutline = Colour::Hex(0x101116);
}  // namespace palette

}  // namespace artgen
