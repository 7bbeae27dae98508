// The colours of a bike's parts that are not its paint, shared by the painters of its parts.
#pragma once

#include "Colour.h"

namespace artgen::bikecolours {

inline constexpr Colour kSeat = Colour::Hex(0x1E2025);
inline constexpr Colour kRubber = Colour::Hex(0x26282D);
inline constexpr Colour kAlloy = Colour::Hex(0xB9C0C8);
inline constexpr Colour kDarkAlloy = Colour::Hex(0x40444C);
inline constexpr Colour kCarbon = Colour::Hex(0x2E3138);
inline constexpr Colour kGoldFork = Colour::Hex(0xD9A33A);
inline constexpr Colour kLens = Colour::Hex(0xEAF6FF);
inline constexpr Colour kLensShade = Colour::Hex(0x9FC6E0);
inline constexpr Colour kTailRed = Colour::Hex(0xE3242B);
inline constexpr Colour kIndicator = Colour::Hex(0xFF9E2C);
inline constexpr Colour kScreen = Colour::Hex(0x4E6A80);
inline constexpr Colour kVent = Colour::Hex(0x15161A);  // the dark inside of an opening

}  // namespace artgen::bikecolours
