// A second-order filter with the audio-EQ-cookbook designs (low-pass, band-pass at 0 dB peak,
// high-pass), in transposed direct form II.
#pragma once

namespace enginesynth {

class Biquad {
public:
    static Biquad LowPass(double hz, double q);
    static Biquad BandPass(double hz, double q);
    static Biquad HighPass(double hz, double q);

    // Redesign without clearing the state, for a frequency that moves.
    void SetLowPass(double hz, double q);
    void SetBandPass(double hz, double q);
    double Process(double x);

private:
    enum class Shape { LowPass, BandPass, HighPass };
    Biquad(Shape shape, double hz, double q) { Design(shape, hz, q); }
    void Design(Shape shape, double hz, double q);

    double b0_ = 0, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double z1_ = 0, z2_ = 0;
};

}  // namespace enginesynth
