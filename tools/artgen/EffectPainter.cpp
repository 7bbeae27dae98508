#include "EffectPainter.h"

#include <cmath>

namespace {

// A flame tongue from the root along +x: widest a third of the way, pointed at the tip.
void Tongue(Painter& p, Point root, double length, double halfWidth, double bend) {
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
            {"effects/explosion", 512, 512, Explosion}};
}

void EffectPainter::Flame(Painter& p) {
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

void EffectPainter::Glow(Painter& p) {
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

void EffectPainter::Smoke(Painter& p) {
    // A lumpy puff: soft overlapping blobs, lighter at the top where the light falls.
    struct Blob {
        double x, y, r;
    };
    for (Blob b : {Blob{64, 70, 44}, Blob{44, 60, 30}, Blob{84, 56, 32}, Blob{62, 42, 30}, Blob{40, 82, 24},
                   Blob{90, 84, 24}}) {
        p.Circle({b.x, b.y}, b.r);
        p.FillRadial({b.x - b.r * 0.2, b.y - b.r * 0.3}, b.r, Colour::Hex(0xF4F5F7, 0.55),
                     Colour::Hex(0xB9BEC5, 0.0));
    }
}

void EffectPainter::Explosion(Painter& p) {
    Point c{256, 256};
    cairo_t* cr = p.cr();
    // Dark smoke behind, a spiky fireball, then the white-hot centre.
    for (int i = 0; i < 12; ++i) {
        double a = 2 * M_PI * i / 12 + 0.2;
        Point at = c + Point{std::cos(a), std::sin(a)} * 170;
        p.Circle(at, 70 + (i % 3) * 10);
        p.FillRadial(at, 85, Colour::Hex(0x3A3634, 0.75), Colour::Hex(0x3A3634, 0));
    }
    for (int layer = 0; layer < 3; ++layer) {
        double outer = 230 - layer * 60, inner = outer * 0.62;
        int spikes = 14 + layer * 2;
        cairo_new_path(cr);
        for (int i = 0; i < 2 * spikes; ++i) {
            double a = M_PI * i / spikes + layer * 0.3;
            double r = (i % 2 == 0) ? outer * (0.86 + 0.14 * ((i * 7) % 5) / 4.0) : inner;
            cairo_line_to(cr, c.x + r * std::cos(a), c.y + r * std::sin(a));
        }
        cairo_close_path(cr);
        Colour colours[3] = {Colour::Hex(0xE8321E), Colour::Hex(0xFF8A1F), Colour::Hex(0xFFD23F)};
        p.FillRadial(c, outer, colours[layer].Lighter(0.3), colours[layer].WithAlpha(0.9));
    }
    p.Circle(c, 70);
    p.FillRadial(c, 70, Colour::Hex(0xFFFFFF), Colour::Hex(0xFFF1A8, 0.0));
    // Sparks flying out.
    for (int i = 0; i < 16; ++i) {
        double a = 2 * M_PI * i / 16 + 0.1;
        Point from = c + Point{std::cos(a), std::sin(a)} * 150, to = c + Point{std::cos(a), std::sin(a)} * 215;
        p.Capsule(from, to, 6);
        p.Fill(Colour::Hex(0xFFE27A, 0.9));
    }
}
