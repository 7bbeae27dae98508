/*
 * Reduces a clip, given as samples with an rpm value per sample, to numbers a test can compare
 * with limits. Work on firings goes through a smoothed envelope and a crank angle summed from the
 * rpm curve, so a rhythm keeps its place in the cycle while the speed changes. Rhythm in time or
 * angle is found as an autocorrelation peak: two measures share one peak search, and the bounce
 * measure runs its own round the loop. The functions keep no state between calls, and those taking
 * both clip and curve index them together, so the curve must be at least as long as the clip.
 */
#include "ClipAnalysis.h"

#include <algorithm>
#include <cmath>

namespace soundcheck {

namespace {

// Resampled this way, one cycle is a lag of 720 points at any speed.
constexpr int kPointsPerCycle = 720;

// The envelope at evenly spaced crank angles, `points` per cycle, from the first sample's angle.
std::vector<double> ResampleByAngle(const std::vector<double>& env, const std::vector<double>& angle,
                                    double cycleDegrees, int points) {
    std::vector<double> out;
    const double step = cycleDegrees / points;
    // n only moves forward, since both the wanted angle and the sample angles rise. It stops at
    // the last pair, so n + 1 stays a valid index even when the wanted angle equals the final one.
    std::size_t n = 0;
    for (double at = angle.front(); at <= angle.back(); at += step) {
        while (n + 2 < angle.size() && angle[n + 1] <= at) ++n;
        const double u = (at - angle[n]) / (angle[n + 1] - angle[n]);
        out.push_back(env[n] + (env[n + 1] - env[n]) * std::clamp(u, 0.0, 1.0));
    }
    return out;
}

// The window with the mean of the surrounding cycle taken out of every point, so that a slow
// swell (a pop ringing out, the speed changing) does not hide the rhythm of the firings.
std::vector<double> Detrended(const std::vector<double>& v, std::size_t begin, std::size_t length) {
    // Prefix sums give each surrounding mean with one subtraction. They cover all of v, so points
    // near the window's edge still average over neighbours outside it.
    std::vector<double> prefix(v.size() + 1, 0.0);
    for (std::size_t i = 0; i < v.size(); ++i) prefix[i + 1] = prefix[i] + v[i];
    std::vector<double> out;
    for (std::size_t i = begin; i < begin + length; ++i) {
        // Near the ends of v the span is cut short and divided by its real length: for i = 100 it
        // runs from 0 to 460 and averages 460 points.
        const std::size_t lo = i >= kPointsPerCycle / 2 ? i - kPointsPerCycle / 2 : 0;
        const std::size_t hi = std::min(v.size(), i + kPointsPerCycle / 2);
        out.push_back(v[i] - (prefix[hi] - prefix[lo]) / static_cast<double>(hi - lo));
    }
    return out;
}

// Normalised by the energy of both overlapping stretches, so the result lies between -1 and 1 and
// a long lag with fewer pairs is not marked down. Silence gives 0.
double Correlation(const std::vector<double>& w, std::size_t begin, std::size_t length, std::size_t lag) {
    double ab = 0, aa = 0, bb = 0;
    for (std::size_t i = begin; i + lag < begin + length; ++i) {
        ab += w[i] * w[i + lag];
        aa += w[i] * w[i];
        bb += w[i + lag] * w[i + lag];
    }
    return aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : 0.0;
}

// The lag of the highest local maximum of the autocorrelation between two lags; a slope that
// merely runs into the range from a neighbouring peak does not count.
std::size_t PeakLag(const std::vector<double>& w, std::size_t lowest, std::size_t highest) {
    // One extra lag is taken on each side so that the range's own ends can be tested as local
    // maxima; lowest must therefore be at least 1. c[i] belongs to lag lowest - 1 + i.
    std::vector<double> c;
    for (std::size_t lag = lowest - 1; lag <= highest + 1; ++lag) c.push_back(Correlation(w, 0, w.size(), lag));
    // Without a local maximum the answer stays at lowest. Equal peaks keep the shorter lag.
    std::size_t best = lowest;
    double bestValue = -2;
    for (std::size_t i = 1; i + 1 < c.size(); ++i)
        if (c[i] >= c[i - 1] && c[i] >= c[i + 1] && c[i] > bestValue) bestValue = c[i], best = lowest + i - 1;
    return best;
}

}  // namespace

Level MeasureLevel(const std::vector<double>& x) {
    Level level;
    double sum = 0, squares = 0;
    for (std::size_t n = 0; n < x.size(); ++n) {
        if (!std::isfinite(x[n])) level.finite = false;
        // std::max keeps the old peak when the sample is NaN, so only the finite flag reveals one.
        level.peak = std::max(level.peak, std::fabs(x[n]));
        sum += x[n];
        squares += x[n] * x[n];
        if (n > 0 && std::fabs(x[n]) >= 0.999 && std::fabs(x[n - 1]) >= 0.999) level.consecutiveFullScale = true;
    }
    level.mean = sum / static_cast<double>(x.size());
    level.rms = std::sqrt(squares / static_cast<double>(x.size()));
    return level;
}

// For amplitudes, not powers: 0.5 is about -6 dB, and 0 gives minus infinity.
double Db(double gain) { return 20.0 * std::log10(gain); }

std::vector<double> CrankAngle(const std::vector<double>& rpm) {
    std::vector<double> angle(rpm.size());
    double theta = 0;
    for (std::size_t n = 0; n < rpm.size(); ++n) {
        angle[n] = theta;
        // rpm / 60 turns a second times 360 degrees is 6 * rpm. At 4410 rpm each sample adds 0.6
        // degrees, so a 720 degree cycle takes 1200 samples.
        theta += 6.0 * rpm[n] / kRate;
    }
    return angle;
}

std::vector<double> Envelope(const std::vector<double>& x) {
    // About 0.3 ms: short enough to keep the firings of a four at 15 000 rpm apart.
    constexpr double a = 0.073;
    std::vector<double> env(x.size());
    double s = 0;
    for (std::size_t n = 0; n < x.size(); ++n) env[n] = s += a * (std::fabs(x[n]) - s);
    return env;
}

double WorstOrderTrackingError(const std::vector<double>& x, const std::vector<double>& rpm, double cycleDegrees) {
    const std::vector<double> byAngle = ResampleByAngle(Envelope(x), CrankAngle(rpm), cycleDegrees, kPointsPerCycle);
    constexpr std::size_t window = 4 * kPointsPerCycle;
    const auto lowest = static_cast<std::size_t>(0.85 * kPointsPerCycle);
    const auto highest = static_cast<std::size_t>(1.15 * kPointsPerCycle);
    double worst = 0;
    // Windows do not overlap, and an incomplete last one is left out; a clip shorter than four
    // cycles returns 0.
    for (std::size_t begin = 0; begin + window <= byAngle.size(); begin += window) {
        const std::vector<double> w = Detrended(byAngle, begin, window);
        const std::size_t best = PeakLag(w, lowest, highest);
        // A peak at lag 734 is an error of 734 / 720 - 1, about 0.019. A silent window falls back
        // to lag 612 and so counts as 0.15.
        worst = std::max(worst, std::fabs(static_cast<double>(best) / kPointsPerCycle - 1.0));
    }
    return worst;
}

std::vector<double> FiringIntervals(const std::vector<double>& x, const std::vector<double>& rpm, double cycleDegrees,
                                    int count, double spacing) {
    const auto bins = static_cast<std::size_t>(cycleDegrees);
    std::vector<double> sum(bins, 0.0), hits(bins, 0.0);
    const std::vector<double> env = Envelope(x);
    const std::vector<double> angle = CrankAngle(rpm);
    for (std::size_t n = 0; n < x.size(); ++n) {
        // Bins are one degree wide. The remainder by bins matters for a cycle with a fraction of a
        // degree, whose last part would otherwise fall past the end.
        const auto bin = static_cast<std::size_t>(std::fmod(angle[n], cycleDegrees)) % bins;
        sum[bin] += env[n];
        hits[bin] += 1;
    }
    std::vector<double> fold(bins);
    // The mean, not the sum: at 0.6 degrees a sample some bins are hit more often than others.
    for (std::size_t b = 0; b < bins; ++b) fold[b] = hits[b] > 0 ? sum[b] / hits[b] : 0;
    std::vector<int> peaks;
    for (int i = 0; i < count; ++i) {
        int best = -1;
        for (std::size_t b = 0; b < bins; ++b) {
            const bool nearPeak = std::any_of(peaks.begin(), peaks.end(), [&](int p) {
                const double d = std::fabs(static_cast<double>(b) - p);
                // Distance is measured round the cycle: in 720 degrees, bins 5 and 715 are 10
                // apart, not 710.
                return std::min(d, cycleDegrees - d) < spacing;
            });
            if (!nearPeak && (best < 0 || fold[b] > fold[static_cast<std::size_t>(best)])) best = static_cast<int>(b);
        }
        // When spacing rules out every bin, fewer intervals come back, and IntervalsMatch then
        // fails on the count.
        if (best < 0) break;
        peaks.push_back(best);
    }
    std::sort(peaks.begin(), peaks.end());
    std::vector<double> intervals;
    for (std::size_t i = 0; i < peaks.size(); ++i) {
        // The last peak is followed by the first one of the next cycle, so the intervals add up to
        // cycleDegrees.
        const double next = i + 1 < peaks.size() ? peaks[i + 1] : peaks[0] + cycleDegrees;
        intervals.push_back(next - peaks[i]);
    }
    return intervals;
}

bool IntervalsMatch(const std::vector<double>& found, const std::vector<double>& expected, double toleranceDeg) {
    if (found.size() != expected.size()) return false;
    // Tries every starting point but keeps the order: 540, 180 matches 180, 540 at shift 1. Two
    // empty lists do not match.
    for (std::size_t shift = 0; shift < found.size(); ++shift) {
        bool all = true;
        for (std::size_t i = 0; i < found.size() && all; ++i)
            all = std::fabs(found[(i + shift) % found.size()] - expected[i]) <= toleranceDeg;
        if (all) return true;
    }
    return false;
}

SeamReport MeasureSeam(const std::vector<double>& loop) {
    SeamReport report;
    const std::size_t length = loop.size();
    report.seamStep = std::fabs(loop.front() - loop.back());
    std::vector<double> steps;
    for (std::size_t n = 1; n < length; ++n) steps.push_back(std::fabs(loop[n] - loop[n - 1]));
    std::sort(steps.begin(), steps.end());
    report.stepPercentile = steps[static_cast<std::size_t>(0.999 * static_cast<double>(steps.size() - 1))];

    // The loop played twice, high-passed by a first difference, in 2 ms windows; one window is
    // centred on the seam.
    constexpr std::size_t window = 88;
    // Starting at the remainder makes the steps land exactly on seamStart. For 44100 samples
    // seamStart is 44056, the first window starts at 56, and the 500th step reaches the seam.
    const std::size_t seamStart = length - window / 2;
    std::vector<double> others;
    double seamEnergy = 0;
    for (std::size_t start = seamStart % window; start + window < 2 * length; start += window) {
        double energy = 0;
        for (std::size_t n = start + 1; n < start + window; ++n) {
            const double d = loop[n % length] - loop[(n - 1) % length];
            energy += d * d;
        }
        if (start == seamStart) seamEnergy = energy;
        else others.push_back(energy);
    }
    // The median keeps a few loud windows from raising the reference; a ratio near 1 means the
    // seam is like a typical window.
    report.seamEnergyRatio = seamEnergy / Median(others);
    return report;
}

std::vector<double> CycleRms(const std::vector<double>& x, const std::vector<double>& rpm, double spanDegrees) {
    const std::vector<double> angle = CrankAngle(rpm);
    std::vector<double> rms;
    double squares = 0;
    std::size_t count = 0;
    double cycleEnd = spanDegrees;
    for (std::size_t n = 0; n < x.size(); ++n) {
        // A sample on the boundary opens the next span. The limit advances by whole spans, so
        // overshoot does not build up; a span must be wider than one sample's step.
        if (angle[n] >= cycleEnd) {
            rms.push_back(std::sqrt(squares / static_cast<double>(count)));
            squares = 0, count = 0, cycleEnd += spanDegrees;
        }
        squares += x[n] * x[n];
        ++count;
    }
    // The unfinished last span is reported too, from fewer samples.
    if (count > 0) rms.push_back(std::sqrt(squares / static_cast<double>(count)));
    return rms;
}

BounceReport MeasureBounce(const std::vector<double>& loop) {
    constexpr std::size_t frame = 220;
    std::vector<double> rms;
    for (std::size_t n = 0; n + frame <= loop.size(); n += frame) rms.push_back(Rms(loop, n, n + frame));
    double mean = 0;
    for (double r : rms) mean += r / static_cast<double>(rms.size());
    BounceReport report;
    double best = -1e300;
    // The loop repeats, so the frames are correlated round the seam.
    for (std::size_t lag = 6; lag <= 80 && lag < rms.size(); ++lag) {
        double c = 0;
        for (std::size_t i = 0; i < rms.size(); ++i) c += (rms[i] - mean) * (rms[(i + lag) % rms.size()] - mean);
        if (c > best) best = c, report.periodSeconds = static_cast<double>(lag * frame) / kRate;
    }
    std::vector<double> sorted = rms;
    std::sort(sorted.begin(), sorted.end());
    // The 90th percentile stands for the bursts, so one exceptional frame does not set the level.
    // With 200 frames it is sorted[180].
    const double burst = sorted[sorted.size() * 9 / 10];
    const auto quiet = std::count_if(rms.begin(), rms.end(), [burst](double r) { return Db(r / burst) <= -10.0; });
    report.quietFraction = static_cast<double>(quiet) / static_cast<double>(rms.size());
    return report;
}

double EnvelopePeriod(const std::vector<double>& env, std::size_t begin, std::size_t length, double expected) {
    std::vector<double> w(env.begin() + static_cast<std::ptrdiff_t>(begin),
                          env.begin() + static_cast<std::ptrdiff_t>(begin + length));
    double mean = 0;
    for (double v : w) mean += v / static_cast<double>(w.size());
    // An envelope is not negative, so without this its constant part would correlate strongly at
    // every lag and flatten the peak.
    for (double& v : w) v -= mean;
    const auto lowest = static_cast<std::size_t>(0.85 * expected);
    const auto highest = static_cast<std::size_t>(1.15 * expected);
    // PeakLag also looks one lag beyond its range; length - 2 keeps that at length - 1, the last
    // lag with a pair to compare.
    return static_cast<double>(PeakLag(w, lowest, std::min(highest, length - 2)));
}

// end is excluded and must lie after begin.
double Rms(const std::vector<double>& x, std::size_t begin, std::size_t end) {
    double squares = 0;
    for (std::size_t n = begin; n < end; ++n) squares += x[n] * x[n];
    return std::sqrt(squares / static_cast<double>(end - begin));
}

// Sorts its own copy, leaving the caller's order alone. An even count gives the upper middle
// value, 3 for 1, 2, 3, 4; the list must not be empty.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace soundcheck
