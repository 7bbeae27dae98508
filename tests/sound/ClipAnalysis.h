// Objective measures of an engine clip: level, order tracking against a speed curve, the firing
// pattern folded over the cycle, and the quality of a loop's seam.
#pragma once

#include <cstddef>
#include <vector>

namespace soundcheck {

constexpr double kRate = 44100.0;

struct Level {
    double peak = 0;
    double rms = 0;
    double mean = 0;
    bool finite = true;
    bool consecutiveFullScale = false;  // two samples in a row at >= 0.999
};

Level MeasureLevel(const std::vector<double>& x);
double Db(double gain);

// Crank angle in degrees at each sample, integrated from the speed at each sample.
std::vector<double> CrankAngle(const std::vector<double>& rpm);

// Smoothed |x|: the envelope the pulse structure shows in.
std::vector<double> Envelope(const std::vector<double>& x);

// Order tracking: the envelope resampled to 720 points per cycle along the crank angle of the
// curve; in each window of four cycles the autocorrelation peak between 0.85 and 1.15 cycles
// is found. Returns the worst relative distance of that peak from one cycle.
double WorstOrderTrackingError(const std::vector<double>& x, const std::vector<double>& rpm, double cycleDegrees);

// The envelope folded over the cycle; the strongest `count` peaks at least `spacing` degrees
// apart; returns the intervals between them in firing order, starting anywhere.
std::vector<double> FiringIntervals(const std::vector<double>& x, const std::vector<double>& rpm, double cycleDegrees,
                                    int count, double spacing);
// True when the intervals equal the expected ones, up to where the cycle is started.
bool IntervalsMatch(const std::vector<double>& found, const std::vector<double>& expected, double toleranceDeg);

struct SeamReport {
    double seamStep = 0;         // |x[0] - x[L-1]|
    double stepPercentile = 0;   // 99.9th percentile of |x[n] - x[n-1]|
    double seamEnergyRatio = 0;  // high-passed energy of 2 ms at the seam / median of other windows
};

SeamReport MeasureSeam(const std::vector<double>& loop);

// RMS of each span of the given crank angle (one cycle, or several), along the curve.
std::vector<double> CycleRms(const std::vector<double>& x, const std::vector<double>& rpm, double spanDegrees);

// The limiter's rhythm in a "corte" loop, from the RMS of 5 ms frames.
struct BounceReport {
    double periodSeconds = 0;  // autocorrelation peak of the frame RMS, between 30 and 400 ms
    double quietFraction = 0;  // frames at least 10 dB below the bursts
};

BounceReport MeasureBounce(const std::vector<double>& loop);

// The period (samples) of the envelope between `begin` and `begin + length`, found as its
// autocorrelation peak within 15% of `expected` samples.
double EnvelopePeriod(const std::vector<double>& env, std::size_t begin, std::size_t length, double expected);

double Rms(const std::vector<double>& x, std::size_t begin, std::size_t end);
double Median(std::vector<double> values);

}  // namespace soundcheck
