/*
 * Computes filter coefficients for a shape, frequency and q, then filters one sample per Process
 * call. Design leaves the two state values alone, so a moving filter can be retuned between
 * samples without a restart.
 */
#include "Biquad.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "EngineProfile.h"

namespace enginesynth {

Biquad Biquad::LowPass(double hz, double q) { return Biquad(Shape::LowPass, hz, q); }
Biquad Biquad::BandPass(double hz, double q) { return Biquad(Shape::BandPass, hz, q); }
Biquad Biquad::HighPass(double hz, double q) { return Biquad(Shape::HighPass, hz, q); }

void Biquad::SetLowPass(double hz, double q) { Design(Shape::LowPass, hz, q); }
void Biquad::SetBandPass(double hz, double q) { Design(Shape::BandPass, hz, q); }

void Biquad::Design(Shape shape, double hz, double q) {
    // The limits keep the frequency above zero and below half the sample rate; q must not be zero,
    // as alpha divides by it.
    hz = std::clamp(hz, 1.0, 0.45 * kSampleRate);
    const double w0 = 2 * std::numbers::pi * hz / kSampleRate;
    const double cosw = std::cos(w0);
    const double alpha = std::sin(w0) / (2 * q);
    const double a0 = 1 + alpha;
    switch (shape) {
        case Shape::LowPass:
            b0_ = (1 - cosw) / 2;
            b1_ = 1 - cosw;
            b2_ = (1 - cosw) / 2;
            break;
        case Shape::BandPass:
            b0_ = alpha;
            b1_ = 0;
            b2_ = -alpha;
            break;
        case Shape::HighPass:
            b0_ = (1 + cosw) / 2;
            b1_ = -(1 + cosw);
            b2_ = (1 + cosw) / 2;
            break;
    }
    // Dividing by a0 lets Process leave it out. The low-pass then passes a constant input
    // unchanged: both coefficient sums come to 2 (1 - cosw) / a0.
    b0_ /= a0;
    b1_ /= a0;
    b2_ /= a0;
    a1_ = -2 * cosw / a0;
    a2_ = (1 - alpha) / a0;
}

double Biquad::Process(double x) {
    const double y = b0_ * x + z1_;
    // This needs the previous sample's z2_, so it must come before z2_ is updated.
    z1_ = b1_ * x - a1_ * y + z2_;
    z2_ = b2_ * x - a2_ * y;
    return y;
}

}  // namespace enginesynth
