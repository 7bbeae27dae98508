#include "BackdropPainter.h"

#include <cmath>

#include "BikeCatalogue.h"
#include "BikeDrawingGeometry.h"
#include "BikePainter.h"

namespace artgen {

namespace {

constexpr double kFloorY = 1010;  // where the wall meets the floor

void WorkshopWall(CairoPainter& p) {
    p.RoundedRect(0, 0, BackdropPainter::kWidth, kFloorY, 0);
    p.FillVertical(Colour::Hex(0xE4E7EA), Colour::Hex(0xC3C9CF), 0, kFloorY);
    // A skirting band and the wall's panel joints.
    cairo_t* cr = p.cr();
    cairo_new_path(cr);
    for (double x = 120; x < BackdropPainter::kWidth; x += 240) {
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x, kFloorY - 60);
    }
    p.Stroke(Colour::Hex(0xB6BCC3), 2);
    p.RoundedRect(0, kFloorY - 60, BackdropPainter::kWidth, 60, 0);
    p.FillVertical(Colour::Hex(0x5A6270), Colour::Hex(0x444B57), kFloorY - 60, kFloorY);
}

void RollUpDoor(CairoPainter& p) {
    double x = 30, y = 430, w = 300, h = kFloorY - 60 - y;
    p.RoundedRect(x - 14, y - 40, w + 28, h + 40, 4);
    p.FillVertical(Colour::Hex(0x6D7682), Colour::Hex(0x59616C), y - 40, y + h);
    p.RoundedRect(x, y, w, h, 2);
    p.FillVertical(Colour::Hex(0xA8B3BF), Colour::Hex(0x8B96A3), y, y + h);
    cairo_t* cr = p.cr();
    cairo_new_path(cr);
    for (double sy = y + 22; sy < y + h; sy += 22) {
        cairo_move_to(cr, x, sy);
        cairo_line_to(cr, x + w, sy);
    }
    p.Stroke(Colour::Hex(0x77828F), 3);
    p.RoundedRect(x + w / 2 - 30, y + h - 40, 60, 12, 6);
    p.Fill(Colour::Hex(0x4E5560));
    // Warning stripes along the door's foot.
    for (double sx = x; sx < x + w; sx += 30) {
        p.Polygon({{sx, y + h - 16}, {sx + 15, y + h - 16}, {sx + 5, y + h}, {sx - 10, y + h}});
        p.Fill(Colour::Hex(0xF2C230));
    }
}

void ToolBoard(CairoPainter& p) {
    double x = 390, y = 470, w = 300, h = 300;
    p.RoundedRect(x, y, w, h, 8);
    p.FillVertical(Colour::Hex(0xC99A62), Colour::Hex(0xB08151), y, y + h, true);
    p.Stroke(Colour::Hex(0x8C6238), 3);
    for (double py = y + 18; py < y + h; py += 24)
        for (double px = x + 18; px < x + w; px += 24) {
            p.Circle({px, py}, 2.4);
            p.Fill(Colour::Hex(0x8A6036));
        }
    // Tools hanging on the board: spanners by size, a hammer, a screwdriver.
    Colour steel = Colour::Hex(0x9BA4AE);
    for (int i = 0; i < 5; ++i) {
        double sx = x + 40 + i * 28, len = 80 + i * 16;
        p.Capsule({sx, y + 40}, {sx, y + 40 + len}, 9);
        p.Body(steel, y + 40, y + 40 + len, 1.5);
        p.Circle({sx, y + 40}, 10);
        p.Body(steel, y + 30, y + 50, 1.5);
    }
    p.Capsule({x + 210, y + 50}, {x + 210, y + 200}, 12);
    p.Body(Colour::Hex(0xD8412F), y + 50, y + 200, 1.5);
    p.RoundedRect(x + 180, y + 34, 64, 30, 6);
    p.Body(Colour::Hex(0x5B636E), y + 34, y + 64, 1.5);
    p.Capsule({x + 262, y + 60}, {x + 262, y + 150}, 14);
    p.Body(Colour::Hex(0xF2B531), y + 60, y + 150, 1.5);
    p.Capsule({x + 262, y + 150}, {x + 262, y + 230}, 5);
    p.Body(steel, y + 150, y + 230, 1.5);
    p.RoundedRect(x + 30, y + 230, 150, 50, 8);
    p.Body(Colour::Hex(0xD8412F), y + 230, y + 280, 1.5);
    p.RoundedRect(x + 40, y + 244, 130, 8, 4);
    p.Fill(Colour::Hex(0x9E2A1F));
}

void CeilingLamps(CairoPainter& p) {
    for (double x : {180.0, 540.0}) {
        p.RoundedRect(x - 90, 150, 180, 18, 9);
        p.FillVertical(Colour::Hex(0xFFFFFF), Colour::Hex(0xD8DDE2), 150, 168, true);
        p.Stroke(Colour::Hex(0x9AA2AB), 2);
        // Warm light falling on the wall below the lamp.
        p.Polygon({{x - 90, 168}, {x + 90, 168}, {x + 260, kFloorY}, {x - 260, kFloorY}});
        cairo_pattern_t* glow = cairo_pattern_create_linear(0, 168, 0, kFloorY);
        cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.93, 0.75, 0.35);
        cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.93, 0.75, 0);
        cairo_set_source(p.cr(), glow);
        cairo_fill(p.cr());
        cairo_pattern_destroy(glow);
    }
}

void ConcreteFloor(CairoPainter& p) {
    double h = BackdropPainter::kHeight;
    p.RoundedRect(0, kFloorY, BackdropPainter::kWidth, h - kFloorY, 0);
    p.FillVertical(Colour::Hex(0xA2A7AD), Colour::Hex(0x7C8288), kFloorY, h);
    // The painted bay: yellow lines running towards the wall in perspective.
    cairo_t* cr = p.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, 70, kFloorY + 30);
    cairo_line_to(cr, -160, h);
    cairo_move_to(cr, 650, kFloorY + 30);
    cairo_line_to(cr, 880, h);
    cairo_move_to(cr, 40, kFloorY + 30);
    cairo_line_to(cr, 680, kFloorY + 30);
    p.Stroke(Colour::Hex(0xF2C230).WithAlpha(0.85), 12);
    // Expansion joints in the concrete.
    cairo_new_path(cr);
    for (double y : {1200.0, 1420.0}) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, BackdropPainter::kWidth, y);
    }
    p.Stroke(Colour::Hex(0x6E747A).WithAlpha(0.6), 2);
}

void TunnelArches(CairoPainter& p) {
    double w = BackdropPainter::kWidth;
    p.RoundedRect(0, 0, w, kFloorY, 0);
    p.FillVertical(Colour::Hex(0x1A1C22), Colour::Hex(0x2A2A2E), 0, kFloorY);
    // Receding brick arches, each nearer one wider and brighter.
    for (int i = 0; i < 4; ++i) {
        double t = i / 3.0;
        double halfWidth = 170 + 190 * t, top = 520 - 300 * t;
        Colour brick = Colour::Hex(0x5A3428).Mix(Colour::Hex(0x7A4634), t);
        cairo_t* cr = p.cr();
        cairo_new_path(cr);
        cairo_move_to(cr, w / 2 - halfWidth, kFloorY);
        cairo_line_to(cr, w / 2 - halfWidth, top + halfWidth);
        cairo_arc(cr, w / 2, top + halfWidth, halfWidth, M_PI, 2 * M_PI);
        cairo_line_to(cr, w / 2 + halfWidth, kFloorY);
        p.Stroke(brick.Darker(0.2), 46, true);
        p.Stroke(brick, 40);
        // Brick joints across the arch's band.
        cairo_new_path(cr);
        for (int b = 0; b <= 24; ++b) {
            double a = M_PI + M_PI * b / 24;
            Point centre{w / 2, top + halfWidth};
            Point inner = centre + Point{std::cos(a), std::sin(a)} * (halfWidth - 20);
            Point outer = centre + Point{std::cos(a), std::sin(a)} * (halfWidth + 20);
            cairo_move_to(cr, inner.x, inner.y);
            cairo_line_to(cr, outer.x, outer.y);
        }
        p.Stroke(Colour::Hex(0x2A1A15), 2.5);
    }
    // Brick courses on the side walls, outside the nearest arch.
    cairo_t* cr = p.cr();
    for (double y = 40; y < kFloorY; y += 34) {
        for (double x = (static_cast<int>(y / 34) % 2) * 40 - 40; x < w; x += 80) {
            if (x > w / 2 - 400 && x + 76 < w / 2 + 400 && y > 300) continue;
            p.RoundedRect(x, y, 76, 30, 3);
            p.Fill(Colour::Hex(0x3E2620));
        }
    }
    cairo_new_path(cr);
}

void WarmLamp(CairoPainter& p) {
    Point lamp = BackdropPainter::kLampAt;
    p.Circle(lamp, 420);
    p.FillRadial(lamp, 420, Colour::Hex(0xFFB35A, 0.45), Colour::Hex(0xFF8A1F, 0));
    cairo_t* cr = p.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, lamp.x, 0);
    cairo_line_to(cr, lamp.x, lamp.y - 30);
    p.Stroke(Colour::Hex(0x111214), 4);
    p.Polygon({lamp + Point{-40, 0}, lamp + Point{-16, -34}, lamp + Point{16, -34}, lamp + Point{40, 0}});
    p.FillVertical(Colour::Hex(0x3A3D44), Colour::Hex(0x1C1E22), lamp.y - 34, lamp.y);
    p.Circle(lamp + Point{0, 4}, 14);
    p.FillRadial(lamp + Point{0, 4}, 16, Colour::Hex(0xFFFFFF), Colour::Hex(0xFFC46B));
}

void WetFloor(CairoPainter& p) {
    double w = BackdropPainter::kWidth, h = BackdropPainter::kHeight;
    p.RoundedRect(0, kFloorY, w, h - kFloorY, 0);
    p.FillVertical(Colour::Hex(0x222328), Colour::Hex(0x121316), kFloorY, h);
    // The lamp's reflection: a soft glow stretched down the wet floor, and a few thin streaks in it.
    cairo_t* glowCr = p.cr();
    cairo_save(glowCr);
    cairo_translate(glowCr, w / 2, kFloorY + 120);
    cairo_scale(glowCr, 0.45, 1);
    p.Circle({0, 0}, 320);
    p.FillRadial({0, 0}, 320, Colour::Hex(0xFFB35A, 0.30), Colour::Hex(0xFF8A1F, 0));
    cairo_restore(glowCr);
    for (int i = 0; i < 5; ++i) {
        double x = w / 2 + (i - 2) * 46, width = 6;
        p.RoundedRect(x - width / 2, kFloorY + 60, width, 300 - std::abs(i - 2) * 70, width / 2);
        p.FillVertical(Colour::Hex(0xFFC47A, 0.22), Colour::Hex(0xFF8A1F, 0), kFloorY + 60, kFloorY + 360);
    }
    cairo_t* cr = p.cr();
    for (auto [x, y, r] : {std::tuple{140.0, 1240.0, 70.0}, {560.0, 1330.0, 90.0}, {300.0, 1460.0, 110.0}}) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, 1, 0.22);
        p.Circle({0, 0}, r);
        p.FillRadial({0, 0}, r, Colour::Hex(0x8FA3B8, 0.28), Colour::Hex(0x8FA3B8, 0));
        cairo_restore(cr);
    }
}

// A band of shade across the picture from y0 to y1, its darkness given at a few points along it.
void Shade(CairoPainter& p, double y0, double y1, std::initializer_list<std::pair<double, double>> darkness) {
    cairo_pattern_t* shade = cairo_pattern_create_linear(0, y0, 0, y1);
    for (auto [at, alpha] : darkness) cairo_pattern_add_color_stop_rgba(shade, at, 0, 0, 0, alpha);
    p.RoundedRect(0, y0, BackdropPainter::kWidth, y1 - y0, 0);
    cairo_set_source(p.cr(), shade);
    cairo_fill(p.cr());
    cairo_pattern_destroy(shade);
}

// The tunnel's light on a layer, through the mask of what it falls on: the dark deepening
// towards the floor, from the top of a bike on the stand down to the deck, and the lamp's warm
// light added from above.
void LightThrough(cairo_t* cr, cairo_pattern_t* mask) {
    constexpr double kBikeHeight = 480;  // bike picture pixels above the ground: the tallest bikes
    double top = BackdropPainter::kStandTop.y - kBikeHeight * BackdropPainter::kBikeScale;
    cairo_pattern_t* dark = cairo_pattern_create_linear(0, top, 0, BackdropPainter::kStandTop.y);
    cairo_pattern_add_color_stop_rgba(dark, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(dark, 1, 0, 0, 0, 0.3);
    cairo_set_source(cr, dark);
    cairo_mask(cr, mask);
    cairo_pattern_destroy(dark);
    Point lamp = BackdropPainter::kLampAt;
    Colour warm = Colour::Hex(0xFFB35A);
    cairo_pattern_t* light = cairo_pattern_create_radial(lamp.x, lamp.y, 0, lamp.x, lamp.y, 620);
    cairo_pattern_add_color_stop_rgba(light, 0.35, warm.r, warm.g, warm.b, 0.22);
    cairo_pattern_add_color_stop_rgba(light, 1, warm.r, warm.g, warm.b, 0);
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    cairo_set_source(cr, light);
    cairo_mask(cr, mask);
    cairo_restore(cr);
    cairo_pattern_destroy(light);
}

const BikeDesign& TitleBike() {
    for (const BikeDesign& design : BikeCatalogue::Bikes())
        if (design.key == BackdropPainter::kTitleBike) return design;
    return BikeCatalogue::Bikes().back();
}

}  // namespace

std::vector<Picture> BackdropPainter::Pictures() {
    return {{"backdrops/scenario1", kWidth, kHeight, Workshop},
            {"backdrops/scenario2", kWidth, kHeight, Tunnel},
            {"backdrops/title", kWidth, kHeight, Title}};
}

void BackdropPainter::Workshop(CairoPainter& p) {
    WorkshopWall(p);
    CeilingLamps(p);
    RollUpDoor(p);
    ToolBoard(p);
    ConcreteFloor(p);
    Stand(p, 1);
}

void BackdropPainter::Tunnel(CairoPainter& p) {
    TunnelArches(p);
    WetFloor(p);
    WarmLamp(p);
    Stand(p, 0.55);
}

void BackdropPainter::Title(CairoPainter& p) {
    Tunnel(p);
    BikeOnStand(p);
    // Shade where the logo (the top) and the buttons (the bottom) go, so white reads on them; a
    // 9:16 screen shows rows 140 to 1420, so the shade is already deep there.
    Shade(p, 0, 480, {{0, 0.7}, {0.3, 0.55}, {1, 0}});
    Shade(p, 1020, kHeight, {{0, 0}, {0.5, 0.5}, {1, 0.72}});
}

void BackdropPainter::BikeOnStand(CairoPainter& p) {
    cairo_t* cr = p.cr();
    // The bike is drawn on its own layer, so that its picture can mask the light that falls on it.
    cairo_push_group(cr);
    cairo_translate(cr, kStandTop.x - BikeDrawingGeometry::kWidth / 2.0 * kBikeScale,
                    kStandTop.y - BikeDrawingGeometry::kGroundY * kBikeScale);
    cairo_scale(cr, kBikeScale, kBikeScale);
    BikePainter::Draw(p, TitleBike());
    cairo_pattern_t* bike = cairo_pop_group(cr);
    cairo_push_group(cr);
    cairo_set_source(cr, bike);
    cairo_paint(cr);
    LightThrough(cr, bike);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    cairo_pattern_destroy(bike);
}

void BackdropPainter::Stand(CairoPainter& p, double light) {
    // A lift table: a steel deck on scissor legs, its base on the floor, the rear roller under the
    // back tyre, and a soft shadow where the bike will stand.
    Point top = kStandTop;
    double half = 330, base = kFloorY + 46;
    Colour steel = Colour::Hex(0x4A505A).Mix(Colour::Hex(0x202228), 1 - light);
    Colour accent = palette::kAccent.Darker(0.45 * (1 - light));
    p.Ellipse({top.x, base + 8}, half + 30, 26);
    p.Fill(Colour{0, 0, 0, 0.35});
    cairo_t* cr = p.cr();
    cairo_new_path(cr);
    for (double x : {top.x - 200, top.x + 60}) {
        cairo_move_to(cr, x, top.y + 30);
        cairo_line_to(cr, x + 140, base - 14);
        cairo_move_to(cr, x + 140, top.y + 30);
        cairo_line_to(cr, x, base - 14);
    }
    p.Stroke(steel.Darker(0.35), 16, true);
    p.Stroke(steel.Lighter(0.2), 10);
    for (double x : {top.x - 130, top.x + 130}) {
        p.Circle({x, (top.y + base) / 2 + 8}, 9);
        p.Fill(steel.Lighter(0.4));
    }
    p.RoundedRect(top.x - half + 20, base - 18, 2 * half - 40, 22, 6);
    p.Body(steel, base - 18, base + 4);
    p.RoundedRect(top.x - half, top.y, 2 * half, 32, 8);
    p.Body(steel.Lighter(0.1), top.y, top.y + 32);
    p.RoundedRect(top.x - half, top.y + 22, 2 * half, 10, 4);
    p.Fill(accent);
    // Hazard chevrons on the deck's front edge.
    for (double x = top.x - half + 16; x < top.x + half - 20; x += 44) {
        p.Polygon({{x, top.y + 6}, {x + 18, top.y + 6}, {x + 30, top.y + 18}, {x + 12, top.y + 18}});
        p.Fill(Colour::Hex(0xF2C230).Darker(0.45 * (1 - light)));
    }
    p.Ellipse({top.x, top.y + 2}, half * 0.8, 8);
    p.Fill(Colour{0, 0, 0, 0.35});
}

}  // namespace artgen
