// enginespectrogram IN.wav OUT.png [--max-hz N] [--window N] [--hop-ms MS] [--range DB] [--title TEXT]
// Draws the spectrogram of a sound file (the channels averaged) as a PNG: time across, one
// column every MS milliseconds (5 by default); frequency up, linear from 0 to N Hz (4000 by default); the level in
// colour, from black at DB (80 by default) below the loudest bin to pale yellow at it. Frames of
// `--window` samples (4096 by default, a power of two); longer frames resolve the harmonics of a
// slow engine, shorter ones its firings.
#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>

#include "Spectrogram.h"
#include "WavFile.h"

namespace {

using enginesynth::Spectrogram;

constexpr const char* kUsage =
    "usage: enginespectrogram IN.wav OUT.png [--max-hz N] [--window N] [--hop-ms MS] [--range DB] [--title TEXT]\n";
constexpr int kPlotHeight = 400;
// Levels are drawn in steps of this many dB: finer than the eye tells apart in colour, and
// coarse enough that the picture packs small.
constexpr double kLevelStepDb = 2.0;
constexpr int kLeft = 58, kRight = 12, kTop = 26, kBottom = 30;

struct Options {
    std::filesystem::path in, out;
    double maxHz = 4000;
    std::size_t window = 4096;
    double hopMs = 5;
    double rangeDb = 80;
    std::string title;
};

struct Rgb {
    double r, g, b;
};

// Black through purple, red and orange to pale yellow: brighter is louder, in print too.
Rgb Colour(double x) {
    static constexpr std::array<Rgb, 5> stops{
        {{0.00, 0.00, 0.02}, {0.34, 0.06, 0.43}, {0.74, 0.22, 0.33}, {0.98, 0.56, 0.04}, {0.99, 1.00, 0.64}}};
    x = std::clamp(x, 0.0, 1.0) * (stops.size() - 1);
    const auto i = std::min(static_cast<std::size_t>(x), stops.size() - 2);
    const double u = x - static_cast<double>(i);
    const Rgb &a = stops[i], &b = stops[i + 1];
    return {a.r + u * (b.r - a.r), a.g + u * (b.g - a.g), a.b + u * (b.b - a.b)};
}

void PaintLevels(cairo_surface_t* surface, const Spectrogram& spectrogram, double rangeDb) {
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < kPlotHeight; ++y) {
        const double hz = spectrogram.MaxHz() * (1.0 - (y + 0.5) / kPlotHeight);
        auto* row = reinterpret_cast<std::uint32_t*>(data + (kTop + y) * stride);
        for (std::size_t frame = 0; frame < spectrogram.Frames(); ++frame) {
            const double level = kLevelStepDb * std::round(spectrogram.LevelAt(frame, hz) / kLevelStepDb);
            const Rgb c = Colour(1.0 + level / rangeDb);
            const auto channel = [](double v) { return static_cast<std::uint32_t>(std::lround(255 * v)); };
            row[kLeft + frame] = 0xFF000000u | channel(c.r) << 16 | channel(c.g) << 8 | channel(c.b);
        }
    }
    cairo_surface_mark_dirty(surface);
}

// The smallest of the usual steps that leaves at most `most` ticks over `span`.
double TickStep(double span, int most) {
    for (double step :
         {0.1, 0.25, 0.5, 1.0, 2.0, 5.0, 10.0, 25.0, 50.0, 100.0, 200.0, 250.0, 500.0, 1000.0, 2000.0, 2500.0, 5000.0})
        if (span / step <= most) return step;
    return span;
}

void Label(cairo_t* cr, double x, double y, const std::string& text, double alignX) {
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    cairo_move_to(cr, x - alignX * extents.width, y);
    cairo_show_text(cr, text.c_str());
}

void PaintAxes(cairo_t* cr, const Spectrogram& spectrogram, const std::string& title) {
    const double width = static_cast<double>(spectrogram.Frames());
    const double seconds = width * spectrogram.FrameSeconds();
    cairo_set_source_rgb(cr, 0.85, 0.85, 0.85);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 12);
    cairo_set_line_width(cr, 1);
    const double hzStep = TickStep(spectrogram.MaxHz(), 8);
    for (double hz = 0; hz <= spectrogram.MaxHz() + 1e-9; hz += hzStep) {
        const double y = kTop + kPlotHeight * (1.0 - hz / spectrogram.MaxHz());
        cairo_move_to(cr, kLeft - 5, y + 0.5);
        cairo_line_to(cr, kLeft, y + 0.5);
        cairo_stroke(cr);
        Label(cr, kLeft - 8, y + 4, std::to_string(static_cast<int>(hz)), 1.0);
    }
    const double secondStep = TickStep(seconds, 12);
    for (double t = 0; t <= seconds + 1e-9; t += secondStep) {
        const double x = kLeft + t / spectrogram.FrameSeconds();
        cairo_move_to(cr, x + 0.5, kTop + kPlotHeight);
        cairo_line_to(cr, x + 0.5, kTop + kPlotHeight + 5);
        cairo_stroke(cr);
        char text[16];
        std::snprintf(text, sizeof text, secondStep < 1 ? "%.2g" : "%.0f", t);
        Label(cr, x, kTop + kPlotHeight + 18, text, 0.5);
    }
    Label(cr, 4, kTop + kPlotHeight + 18, "Hz / s", 0.0);
    Label(cr, kLeft, 17, title, 0.0);
}

void Draw(const Spectrogram& spectrogram, const Options& options) {
    const int width = kLeft + static_cast<int>(spectrogram.Frames()) + kRight;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, kTop + kPlotHeight + kBottom);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.12);
    cairo_paint(cr);
    PaintLevels(surface, spectrogram, options.rangeDb);
    PaintAxes(cr, spectrogram, options.title);
    cairo_destroy(cr);
    const cairo_status_t status = cairo_surface_write_to_png(surface, options.out.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot write " + options.out.string());
}

bool Parse(int argc, char** argv, Options& options) {
    if (argc < 3) return false;
    options.in = argv[1];
    options.out = argv[2];
    options.title = options.in.filename().string();
    for (int i = 3; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) return false;
        if (arg == "--max-hz") options.maxHz = std::atof(argv[++i]);
        else if (arg == "--window") options.window = static_cast<std::size_t>(std::atol(argv[++i]));
        else if (arg == "--hop-ms") options.hopMs = std::atof(argv[++i]);
        else if (arg == "--range") options.rangeDb = std::atof(argv[++i]);
        else if (arg == "--title") options.title = argv[++i];
        else return false;
    }
    const bool powerOfTwo = options.window >= 64 && (options.window & (options.window - 1)) == 0;
    return powerOfTwo && options.maxHz > 0 && options.hopMs >= 1 && options.rangeDb > 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, options)) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    try {
        const enginesynth::MonoSound sound = enginesynth::ReadMono(options.in);
        const auto hop = static_cast<std::size_t>(std::lround(options.hopMs / 1000.0 * sound.sampleRate));
        Draw(Spectrogram(sound.samples, sound.sampleRate, options.window, hop, options.maxHz), options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "enginespectrogram: %s\n", e.what());
        return 1;
    }
    return 0;
}
