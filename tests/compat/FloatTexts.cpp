// Prints what the standard library's text conversions of numbers give for a fixed set of values,
// and what the C++20 parts the engine leans on (coroutines, the monotonic buffer, bit_cast) do.
// Built natively and for the browser, the two outputs must be the same, byte for byte: the web
// build's own versions of these (platform/web/compat) are held to the native library's results.
#include <bit>
#include <charconv>
#include <coroutine>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory_resource>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The same numbers on every platform: a fixed linear congruential sequence.
struct Sequence {
    // Each run of PrintNumbers makes its own Sequence, so the double and the float pass start from
    // this same state and can be compared between platforms line by line.
    std::uint64_t state = 0x2545F4914F6CDD1DULL;
    std::uint64_t Next() {
        // Unsigned arithmetic wraps modulo 2^64 by definition, so the overflow here is intended
        // and gives the same state on every platform.
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        // The shifts bind tighter than the xor. Low bits of such a sequence repeat after short
        // periods, so the high bits are folded down onto them; this matters for float, which takes
        // only the low 32 bits.
        return state >> 11 ^ state << 7;
    }
};

// With no format or precision given, to_chars writes the fewest digits that read back to the same
// value, in plain or exponent form, whichever is shorter. It adds no terminating zero, so the
// string is built from the two pointers.
template <class F>
std::string Shortest(F value) {
    char text[64];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    return error == std::errc() ? std::string(text, end) : "error";
}

template <class F>
std::string Fixed(F value, int precision) {
    // The largest double has 309 digits before the point; with a sign, the point and three
    // decimals that makes 314 characters, so 400 leaves room at the precisions used here.
    char text[400];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, precision);
    return error == std::errc() ? std::string(text, end) : "error";
}

// Reports the value together with how many characters were consumed, because from_chars stops at
// the first character that does not fit: "12abc" gives "12 at 2", and "1e" gives "1 at 1" since an
// exponent without digits is left unread.
template <class F>
std::string Read(std::string_view text) {
    F value = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The errors are sorted out before the value is used, because a failed from_chars leaves it
    // untouched at -1. Leading blanks and a plus sign end up here, as from_chars accepts neither.
    if (error == std::errc::invalid_argument) return "invalid";
    if (error == std::errc::result_out_of_range) return "out of range at " + std::to_string(end - text.data());
    return Shortest(value) + " at " + std::to_string(end - text.data());
}

// Prints the table first, then random bit patterns, then amounts from 0 to 99999.999 in
// thousandths. F and Bits must have the same size, or the bit_cast does not compile. Both random
// loops draw from one sequence, so changing randomCount also changes which amounts follow.
template <class F, class Bits>
void PrintNumbers(const char* type, const std::vector<F>& table, int randomCount) {
    Sequence sequence;
    std::vector<F> values = table;
    for (int i = 0; i < randomCount; ++i) {
        const auto bits = static_cast<Bits>(sequence.Next());
        const F value = std::bit_cast<F>(bits);
        if (value == value) values.push_back(value);  // NaN payloads print alike but are not the point
    }
    // Numbers of the sizes the game shows (money, revs, seconds), not only raw bit patterns.
    for (int i = 0; i < randomCount; ++i)
        values.push_back(static_cast<F>(static_cast<double>(sequence.Next() % 100000000) / 1000.0));
    // Each value is shown in shortest form and fixed to 0 and 3 decimals, which also exercises
    // rounding: 2.5 lies exactly halfway at 0 decimals.
    for (const F value : values)
        std::printf("%s %s | %s | %s\n", type, Shortest(value).c_str(), Fixed(value, 0).c_str(),
                    Fixed(value, 3).c_str());
}

void PrintReadings() {
    // Besides plain numbers, the list holds unfinished exponents, bare signs, words, hexadecimal
    // and values beyond the range, since implementations tend to differ in where they stop and
    // which error they give.
    constexpr std::string_view kTexts[] = {
        "0",
        "-0",
        "1",
        "1.5",
        "-2.25",
        ".5",
        "5.",
        "1e10",
        "1E-5",
        "1e",
        "1e+",
        "2.5e+3x",
        "+1",
        " 1",
        "",
        "-",
        ".",
        "e5",
        "inf",
        "-INF",
        "infinity",
        "nan",
        "NaN(123)",
        "0x10",
        "1e400",
        "-1e400",
        "3600",
        "0.1",
        "123456789012345678901234567890",
        "4.9e-324",
        "1e-400",
        "12abc",
        "00012",
    };
    // A string_view carries no promise of a terminating zero, so its length is passed to printf.
    // Both types are read because ranges differ: 4.9e-324 fits a double but lies below the
    // smallest float.
    for (const std::string_view text : kTexts)
        std::printf("read '%.*s': double %s, float %s\n", static_cast<int>(text.size()), text.data(),
                    Read<double>(text).c_str(), Read<float>(text).c_str());
}

// A routine that counts as it is resumed: the engine's routines are built the same way.
struct Counter {
    struct promise_type {
        int value = 0;
        Counter get_return_object() { return Counter{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        // Nothing of the body runs when the routine is called; the first resume starts it.
        std::suspend_always initial_suspend() noexcept { return {}; }
        // Staying suspended at the end keeps the frame alive, so done() can still be asked. The
        // frame is then not freed by itself and needs destroy().
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(int v) {
            value = v;
            return {};
        }
        void return_void() {}
        void unhandled_exception() {}
    };
    // A plain handle without a destructor: copies of a Counter share one frame, and whoever holds
    // it must call destroy() exactly once.
    std::coroutine_handle<promise_type> handle;
};

Counter CountTo(int last) {
    for (int i = 1; i <= last; ++i) co_yield i;
}

void PrintRoutine() {
    Counter counter = CountTo(3);
    std::string seen;
    // Three resumes yield 1, 2 and 3; the fourth leaves the loop in CountTo and makes done() true
    // before anything is appended. The line printed is "routine: 1 2 3 done".
    for (counter.handle.resume(); !counter.handle.done(); counter.handle.resume())
        seen += std::to_string(counter.handle.promise().value) + " ";
    counter.handle.destroy();
    std::printf("routine: %sdone\n", seen.c_str());
}

void PrintMonotonicBuffer() {
    // The numbers need at least 4000 bytes, so the vector outgrows the first block and the buffer
    // must fetch more. It is declared before the vector because it has to outlive it.
    std::pmr::monotonic_buffer_resource memory(64);
    std::pmr::vector<std::uint32_t> numbers(&memory);
    for (std::uint32_t i = 0; i < 1000; ++i) numbers.push_back(i * i);
    // The squares of 0 to 999 add up to 332833500; the largest, 998001, fits the 32-bit elements.
    std::uint64_t sum = 0;
    for (const std::uint32_t n : numbers) sum += n;
    std::printf("monotonic buffer: %zu numbers, sum %llu, same resource %d\n", numbers.size(),
                static_cast<unsigned long long>(sum), numbers.get_allocator().resource() == &memory);
}

}  // namespace

int main() {
    // The table picks edges: both zeros, the smallest and largest doubles, infinities, and
    // 9007199254740993, which is 2^53 + 1 and has no double of its own, so it becomes a neighbour.
    PrintNumbers<double, std::uint64_t>("double",
                                        {0.0,
                                         -0.0,
                                         1.0,
                                         -1.0,
                                         0.1,
                                         1.0 / 3,
                                         100.0,
                                         1e21,
                                         1e22,
                                         123456789.0,
                                         1e-7,
                                         5e-324,
                                         1.7976931348623157e308,
                                         std::numeric_limits<double>::infinity(),
                                         -std::numeric_limits<double>::infinity(),
                                         9007199254740993.0,
                                         0.3,
                                         2.5,
                                         1e15,
                                         1e16,
                                         1e17,
                                         4.35,
                                         1064.0,
                                         3600.5},
                                        3000);
    // For float, 16777218 is 2^24 + 2, where neighbouring values already lie 2 apart.
    PrintNumbers<float, std::uint32_t>("float",
                                       {0.0f, -0.0f, 1.0f, 0.1f, 1.0f / 3, 16777218.0f, 1e10f, 1e-10f, 3.4028235e38f,
                                        1.4e-45f, 0.35f, 2.5f, 999999.9f, 1e7f, 1e8f, 50000.0f, 1064.0f},
                                       3000);
    PrintReadings();
    PrintRoutine();
    PrintMonotonicBuffer();
    // 1.5 has sign 0, exponent field 127 and the top fraction bit set, which prints as 3fc00000.
    std::printf("bit_cast: %08x\n", std::bit_cast<std::uint32_t>(1.5f));
    return 0;
}
