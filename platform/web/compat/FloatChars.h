// Floating-point to_chars and from_chars as the standard defines them (the shortest text that reads
// back as the same number, `fixed` with a precision, and the strict reading), written over the C
// library's exact printf and strtod. The web build's standard library lacks them; compat/charconv
// puts these in their place, and the native tests hold them to the native library's results.
#pragma once

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <system_error>
#include <type_traits>

namespace engine::compat {

namespace detail {

template <class F>
F ReadBack(const char* text) {
    if constexpr (std::is_same_v<F, float>) return std::strtof(text, nullptr);
    else return std::strtod(text, nullptr);
}

inline std::to_chars_result Copy(char* first, char* last, const std::string& text) {
    if (static_cast<std::size_t>(last - first) < text.size()) return {last, std::errc::value_too_large};
    std::memcpy(first, text.data(), text.size());
    return {first + text.size(), std::errc()};
}

// The shortest decimal digits that read back as `value` (positive, finite, not zero), and the
// power of ten of the first of them.
template <class F>
void ShortestDigits(F value, std::string& digits, int& exponent) {
    char text[64];
    for (int precision = 1; precision <= std::numeric_limits<F>::max_digits10; ++precision) {
        std::snprintf(text, sizeof text, "%.*e", precision - 1, static_cast<double>(value));
        if (ReadBack<F>(text) == value || precision == std::numeric_limits<F>::max_digits10) break;
    }
    const char* e = std::strchr(text, 'e');
    exponent = std::atoi(e + 1);
    digits.clear();
    for (const char* c = text; c < e; ++c)
        if (*c != '.') digits += *c;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
}

inline std::string Scientific(const std::string& digits, int exponent) {
    std::string text = digits.substr(0, 1);
    if (digits.size() > 1) text += '.' + digits.substr(1);
    char power[16];
    std::snprintf(power, sizeof power, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return text + power;
}

// A whole number past its shortest digits is written out exactly, as printf's %.0f writes it: as
// short as the shortest digits padded with zeros, and nearer the value.
inline std::string Fixed(const std::string& digits, int exponent, double value) {
    const int count = static_cast<int>(digits.size());
    if (exponent < 0) return "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    if (exponent + 1 >= count) {
        char text[400];
        std::snprintf(text, sizeof text, "%.0f", value);
        return text;
    }
    return digits.substr(0, static_cast<std::size_t>(exponent + 1)) + '.' +
           digits.substr(static_cast<std::size_t>(exponent + 1));
}

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

inline bool StartsWithWord(const char* first, const char* last, const char* word) {
    const std::size_t length = std::strlen(word);
    if (static_cast<std::size_t>(last - first) < length) return false;
    for (std::size_t i = 0; i < length; ++i) {
        char c = first[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != word[i]) return false;
    }
    return true;
}

// How much of [first, last) a general-format number takes (without its sign), or 0.
inline std::size_t NumberLength(const char* first, const char* last) {
    if (StartsWithWord(first, last, "infinity")) return 8;
    if (StartsWithWord(first, last, "inf")) return 3;
    if (StartsWithWord(first, last, "nan")) {
        const char* p = first + 3;
        if (p < last && *p == '(') {
            const char* q = p + 1;
            while (q < last && (IsDigit(*q) || (*q >= 'a' && *q <= 'z') || (*q >= 'A' && *q <= 'Z') || *q == '_')) ++q;
            if (q < last && *q == ')') return static_cast<std::size_t>(q + 1 - first);
        }
        return 3;
    }
    const char* p = first;
    std::size_t mantissaDigits = 0;
    while (p < last && IsDigit(*p)) ++p, ++mantissaDigits;
    if (p < last && *p == '.') {
        ++p;
        while (p < last && IsDigit(*p)) ++p, ++mantissaDigits;
    }
    if (mantissaDigits == 0) return 0;
    if (p < last && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        if (q < last && (*q == '+' || *q == '-')) ++q;
        if (q < last && IsDigit(*q)) {
            while (q < last && IsDigit(*q)) ++q;
            p = q;
        }
    }
    return static_cast<std::size_t>(p - first);
}

}  // namespace detail

// The shortest text that reads back as `value`, fixed or scientific, whichever is shorter.
template <class F>
std::to_chars_result ToChars(char* first, char* last, F value) {
    static_assert(std::is_floating_point_v<F>);
    std::string sign = std::signbit(value) ? "-" : "";
    if (std::isnan(value)) return detail::Copy(first, last, sign + "nan");
    if (std::isinf(value)) return detail::Copy(first, last, sign + "inf");
    if (value == 0) return detail::Copy(first, last, sign + "0");
    std::string digits;
    int exponent = 0;
    detail::ShortestDigits(std::fabs(value), digits, exponent);
    const std::string fixed = detail::Fixed(digits, exponent, std::fabs(static_cast<double>(value)));
    const std::string scientific = detail::Scientific(digits, exponent);
    return detail::Copy(first, last, sign + (fixed.size() <= scientific.size() ? fixed : scientific));
}

// `precision` digits after the point; the C library's printf rounds exactly.
template <class F>
std::to_chars_result ToChars(char* first, char* last, F value, std::chars_format format, int precision) {
    static_assert(std::is_floating_point_v<F>);
    const char* conversion = format == std::chars_format::fixed        ? "%.*f"
                             : format == std::chars_format::scientific ? "%.*e"
                                                                       : "%.*g";
    const int length = std::snprintf(nullptr, 0, conversion, precision, static_cast<double>(value));
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(text.data(), text.size(), conversion, precision, static_cast<double>(value));
    text.pop_back();
    return detail::Copy(first, last, text);
}

// The general format: an optional minus, digits with an optional point and exponent, or inf,
// infinity and nan in any case. No plus, no spaces, no hexadecimal.
template <class F>
std::from_chars_result FromChars(const char* first, const char* last, F& value) {
    static_assert(std::is_floating_point_v<F>);
    const char* start = first < last && *first == '-' ? first + 1 : first;
    const std::size_t length = detail::NumberLength(start, last);
    if (length == 0) return {first, std::errc::invalid_argument};
    const std::string text(first, start + length);
    errno = 0;
    char* end = nullptr;
    F read;
    if constexpr (std::is_same_v<F, float>) read = std::strtof(text.c_str(), &end);
    else read = std::strtod(text.c_str(), &end);
    if (errno == ERANGE && (std::isinf(read) || read == 0)) return {start + length, std::errc::result_out_of_range};
    value = read;
    return {start + length, std::errc()};
}

}  // namespace engine::compat
