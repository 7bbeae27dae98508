// The rounding, alpha and float-to-text rules that the whole game shares.
#include <cfenv>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "platform/engine.h"

namespace engine {

float RoundToEven(float value) {
    // nearbyint follows the current rounding mode, which is round-half-to-even unless someone
    // changed it; say so explicitly rather than trust it.
    const int previous = std::fegetround();
    if (previous != FE_TONEAREST) std::fesetround(FE_TONEAREST);
    const float rounded = std::nearbyint(value);
    if (previous != FE_TONEAREST) std::fesetround(previous);
    return rounded;
}

int RoundToEvenInt(float value) { return static_cast<int>(RoundToEven(value)); }

float AlphaFromFraction(float fraction) { return std::trunc(fraction * 255.0f) / 255.0f; }

std::string FloatToText(float value) {
    char buffer[64];
    if (std::isfinite(value) && value == std::trunc(value)) {
        // Whole amounts: every digit, no exponent, no decimal point (2^24 + 2 is "16777218").
        const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 0);
        if (ec == std::errc{}) {
            std::string text(buffer, end);
            return text == "-0" ? "0" : text;
        }
    }
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec != std::errc{}) return "NaN";
    return std::string(buffer, end);
}

}  // namespace engine
