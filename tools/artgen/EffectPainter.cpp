#include "EffectPainter.h"

#include <cmath>

namespace artgen {

namespace {

// A flame tongue from the root along +x: widest a third of the way, pointed at the tip.
void Tongue(CairoPainter& p, Point root, double length, double halfWidth, double bend) {
    cairo_t* cr = p.cr();
    Point tip = root + Point{length, bend};
    cairo_new_path(cr);
    cairo_move_to(cr, root.x, root.y - halfWidth * 0.35);
    cairo_curve_to(cr, root.x + length * 0.25, root.y - halfWidth * 1.2, root.x + length * 0.6,
                   root.y - halfWidth * 0.7 + bend * 0.5, tip.x, tip.y);
    cairo_curve_to(cr, root.x + length * 0.6, root.y + halfWidth * 0.7 + bend * 0.5, root.x + length * 0.25,
                   root.y + halfWidth * 1.2, root.x, root.y + halfWidth * 0.35);
    cairo_close_path(cr);
}

}  // namespace

std::vector<Picture> EffectPainter::Pictures() {
    return {{"effects/fire", 256, 128, Flame},
            {"effects/exhaustGlow", 128, 128, Glow},
            {"effects/smoke", 128, 128, Smoke},
            {"effects/explosion", 512, 512, Explosion},
            {"effects/spark", 32, 32, Spark}};
}

void EffectPainter::Flame(CairoPainter& p) {
    Point root = kFlameRoot;
    // Outer red tongues, the orange body, the yellow heart and a blue-white core at the outlet.
    Tongue(p, root, 236, 44, -10);
    p.FillRadial(root, 240, Colour::Hex(0xFF6A1A, 0.85), Colour::Hex(0xE0281B, 0.0));
    Tongue(p, root + Point{10, 6}, 170, 30, 14);
    p.FillRadial(root, 180, Colour::Hex(0xFF5A1A, 0.8), Colour::Hex(0xFF3B30, 0.0));
    Tongue(p, root, 190, 34, -4);
    p.FillRadial(root, 190, Colour::Hex(0xFFB23A, 1.0), Colour::Hex(0xFF6A1A, 0.1));
    Tongue(p, root, 120, 22, 2);
    p.FillRadial(root, 120, Colour::Hex(0xFFF3B0, 1.0), Colour::Hex(0xFFD23F, 0.3));
    Tongue(p, root, 46, 14, 0);
    p.FillRadial(root, 46, Colour::Hex(0xFFFFFF, 1.0), Colour::Hex(0x9FD8FF, 0.6));
}

void EffectPainter::Glow(CairoPainter& p) {
    Point c{64, 64};
    p.Circle(c, 64);
    cairo_pattern_t* glow = cairo_pattern_create_radial(c.x, c.y, 0, c.x, c.y, 64);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.95, 0.75, 1);
    cairo_pattern_add_color_stop_rgba(glow, 0.18, 1, 0.72, 0.3, 0.95);
    cairo_pattern_add_color_stop_rgba(glow, 0.5, 1, 0.35, 0.1, 0.45);
    cairo_pattern_add_color_stop_rgba(glow, 1, 0.9, 0.15, 0.05, 0);
    cairo_set_source(p.cr(), glow);
    cairo_fill(p.cr());
    cairo_pattern_destroy(glow);
}

void EffectPainter::Smoke(CairoPainter& p) {
    // A lumpy puff: soft overlapping blobs, lighter at the top where the light falls.
    struct Blob {
        double x, y, r;
    };
    for (Blob b :
         {Blob{64, 70, 44}, Blob{44, 60, 30}, Blob{84, 56, 32}, Blob{62, 42, 30}, Blob{40, 82, 24}, Blob{90, 84, 24}}) {
        p.Circle({b.x, b.y}, b.r);
        p.FillRadial({b.x - b.r * 0.2, b.y - b.r * 0.3}, b.r, Colour::Hex(0xF4F5F7, 0.55), Colour::Hex(0xB9BEC5, 0.0));
    }
}

void EffectPainter::Explosion(CairoPainter& p) {
    // A fireball: soot rolling at its rim, then ever hotter billows inward, each lit from the
    // white-hot heart, and embers thrown out of it.
    const Point c{256, 262};
    struct Billow {
        double angle, distance, radius;
    };
    auto ring = [&](int count, double distance, double radius, double twist, Colour inner, Colour outer) {
        for (int i = 0; i < count; ++i) {
            // A fixed, uneven ring, so that the ball is lumpy rather than a circle.
            const double wobble = 0.7 + 0.3 * ((i * 7 + count) % 5) / 4.0;
            const Billow b{2 * M_PI * i / count + twist, distance * wobble,
                           radius * (0.85 + 0.3 * ((i * 3) % 4) / 3.0)};
            // Hot gas rises: the upper billows swell further out than the lower ones.
            const double rise = std::sin(b.angle) < 0 ? 1.15 : 0.85;
            const Point at = c + Point{std::cos(b.angle), std::sin(b.angle) * rise} * b.distance;
            p.Circle(at, b.radius);
            // Each billow is lit from the heart: brighter on its inner side.
            const Point lit = at + (c - at) * 0.35;
            p.FillRadial(lit, b.radius * 1.25, inner, outer);
        }
    };
    ring(16, 176, 66, 0.1, Colour::Hex(0x4A3B34, 0.8), Colour::Hex(0x241E1C, 0.0));
    ring(12, 132, 64, 0.35, Colour::Hex(0xC2361C, 0.95), Colour::Hex(0x5A1E14, 0.2));
    ring(10, 94, 62, 0.7, Colour::Hex(0xFF6A1A), Colour::Hex(0xD2401A, 0.5));
    ring(8, 56, 58, 0.2, Colour::Hex(0xFFB23A), Colour::Hex(0xFF7A1F, 0.7));
    p.Circle(c, 86);
    p.FillRadial(c, 86, Colour::Hex(0xFFF6D0), Colour::Hex(0xFFD23F, 0.0));
    p.Circle(c, 40);
    p.FillRadial(c, 40, Colour::Hex(0xFFFFFF), Colour::Hex(0xFFF6D0, 0.0));
    // Embers: short streaks just outside the ball, pointing away from it.
    for (int i = 0; i < 9; ++i) {
        const double a = 2 * M_PI * i / 9 + 0.25 + 0.35 * std::sin(i * 2.3);
        const double from = 150 + (i * 37) % 50;
        const Point dir{std::cos(a), std::sin(a)};
        p.Capsule(c + dir * from, c + dir * (from + 12 + (i * 11) % 20), 5 + i % 3);
        p.Fill(Colour::Hex(0xFFC04A, 0.9));
    }
}

void EffectPainter::Spark(CairoPainter& p) {
    // A white-hot point in a small yellow halo; the particles tint it from white to a dying red.
    const Point c{16, 16};
    p.Circle(c, 16);
    cairo_pattern_t* spark = cairo_pattern_create_radial(c.x, c.y, 0, c.x, c.y, 16);
    cairo_pattern_add_color_stop_rgba(spark, 0, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(spark, 0.25, 1, 0.95, 0.7, 1);
    cairo_pattern_add_color_stop_rgba(spark, 0.55, 1, 0.75, 0.3, 0.45);
    cairo_pattern_add_color_stop_rgba(spark, 1, 1, 0.5, 0.1, 0);
    cairo_set_source(p.cr(), spark);
    cairo_fill(p.cr());
    cairo_pattern_destroy(spark);
}

}  // namespace artgen
