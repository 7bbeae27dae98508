// The discrete Fourier transform of a frame whose length is a power of two.
#pragma once

#include <complex>
#include <vector>

namespace enginesynth {

// In-place radix-2 transform; x.size() must be a power of two.
void Fft(std::vector<std::complex<double>>& x);

// The Hann window's weight of sample i of a frame of n samples.
double HannWeight(std::size_t i, std::size_t n);

}  // namespace enginesynth
