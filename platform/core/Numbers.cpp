// The rounding, alpha, float-to-text and text-to-int rules that the whole game shares.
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

std::optional<std::int32_t> IntFromText(std::string_view text) {
    const auto isWhite = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (text.ends_with('\0')) text.remove_suffix(1);
    while (!text.empty() && isWhite(text.front())) text.remove_prefix(1);
    while (!text.empty() && isWhite(text.back())) text.remove_suffix(1);
    if (text.starts_with('+')) {
        text.remove_prefix(1);
        if (text.starts_with('-')) return std::nullopt;  // one sign at most
    }
    // from_chars takes the minus sign and the digits alone, and refuses a number beyond 32 bits.
    std::int32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace engine
