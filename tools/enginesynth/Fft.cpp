/*
 * Reorders a frame into bit-reversed order, then merges ever longer transforms in place; the
 * window weight is a separate helper.
 */
#include "Fft.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace enginesynth {

void Fft(std::vector<std::complex<double>>& x) {
    const std::size_t n = x.size();
    // Counts j upwards from the top bit, so it is i with its bits reversed: for n = 8 it runs 4,
    // 2, 6, 1, 5, 3, 7.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        // Swaps each pair once; a second swap would undo it.
        if (i < j) std::swap(x[i], x[j]);
    }
    for (std::size_t len = 2; len <= n; len <<= 1) {
        const std::complex<double> w = std::polar(1.0, -2.0 * std::numbers::pi / static_cast<double>(len));
        for (std::size_t i = 0; i < n; i += len) {
            std::complex<double> wk = 1;
            for (std::size_t k = 0; k < len / 2; ++k, wk *= w) {
                const std::complex<double> u = x[i + k];
                const std::complex<double> v = x[i + k + len / 2] * wk;
                x[i + k] = u + v;
                x[i + k + len / 2] = u - v;
            }
        }
    }
}

double HannWeight(std::size_t i, std::size_t n) {
    // Dividing by n, not n - 1, makes the window periodic.
    return 0.5 * (1.0 - std::cos(2.0 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(n)));
}

}  // namespace enginesynth
