#include "BikePainter.h"

#include <cmath>

#include "BikeColours.h"
#include "SportFairingPainter.h"

namespace artgen {

namespace {

using namespace bikecolours;

Point Normal(Point v) { return {-v.y, v.x}; }

}  // namespace

BikePainter::BikePainter(CairoPainter& painter, const BikeDesign& design, const BikeDrawingGeometry& geometry)
    : p_(painter), d_(design), g_(geometry) {
    bool airCooled = !d_.liquidCooled;
    engineMetal_ = airCooled ? Colour::Hex(0xA3AAB3) : Colour::Hex(0x3C4048);
    if (Is(BikeKind::Cruiser)) engineMetal_ = Colour::Hex(0x2E3036);
    frameColour_ = Colour::Hex(0x2B2E34);
    if (Is(BikeKind::Sport) || Is(BikeKind::Naked)) frameColour_ = kAlloy;
    if (d_.key == "hornet" || d_.key == "z1000" || d_.key == "mt07") frameColour_ = d_.accent.Mix(d_.main, 0.3);
    if (Is(BikeKind::Trail)) frameColour_ = Colour::Hex(0x9AA1AB);
    if (d_.frame == FrameStyle::Trellis) frameColour_ = d_.accent.Mix(d_.main, 0.15);
    exhaustColour_ = kAlloy;
    if (Is(BikeKind::Classic) || Is(BikeKind::Cruiser) || Is(BikeKind::Street) || Is(BikeKind::StepThrough))
        exhaustColour_ = palette::kChrome;
    if (Is(BikeKind::Sport)) exhaustColour_ = kCarbon;
    if (d_.exhaust == ExhaustStyle::Stubby) exhaustColour_ = Colour::Hex(0x55595F);
}

bool BikePainter::HasUpsideDownFork() const {
    return Is(BikeKind::Sport) || Is(BikeKind::Adventure) || Is(BikeKind::Trail) ||
           (Is(BikeKind::Naked) && d_.headlight == HeadlightStyle::Angular);
}

void BikePainter::Draw(CairoPainter& painter, const BikeDesign& design) {
    BikeDrawingGeometry geometry = BikeDrawingGeometry::Measure(design);
    BikePainter(painter, design, geometry).Paint();
}

void BikePainter::Paint() {
    RearFender();
    Wheel(g_.rearAxle, g_.rearRadius, g_.rearTyre, false);
    Wheel(g_.frontAxle, g_.frontRadius, g_.frontTyre, true);
    // The far muffler is on the other side of the bike, but it is drawn over the wheel so that its
    // outlet, and the flame that comes out of it, stay in view; outlets in the tail come out of it.
    const bool inTail = d_.exhaust == ExhaustStyle::Undertail;
    if (!inTail)
        for (size_t i = g_.mufflers.size(); i-- > 1;) MufflerCan(i);
    Swingarm();
    RearShock();
    const bool frameOverEngine = d_.frame != FrameStyle::Cradle;
    if (!frameOverEngine) Frame();
    Engine();
    if (frameOverEngine) Frame();
    Headers();
    if (d_.bellyPan) BellyPan();
    // A high can runs beside the tail; one under the seat tucks up under it.
    bool besideTail = d_.exhaust == ExhaustStyle::High;
    if (!besideTail && !inTail) MufflerCan(0);
    Footpegs();
    if (Is(BikeKind::StepThrough)) {
        StepThroughBody();
        LuggageAndRack();
    } else {
        TailAndSeat();
        LuggageAndRack();
        if (besideTail) MufflerCan(0);
        if (inTail)
            for (size_t i = g_.mufflers.size(); i-- > 0;) MufflerCan(i);
        Tank();
    }
    Fork();
    FrontFender();
    if (HasFullFairing()) SportFairingPainter(p_, d_, g_).Paint();
    if (Is(BikeKind::SportTourer)) HalfFairing();
    if (Is(BikeKind::Adventure)) AdventureBodywork();
    Handlebars();
    Headlight();
    TailLight();
}

void BikePainter::MufflerCan(size_t index) {
    const Muffler& m = g_.mufflers[index];
    bool far = index > 0;
    Colour metal = far ? exhaustColour_.Darker(0.35) : exhaustColour_;
    Point dir = g_.OutletDirection(index);
    Point side = Normal(dir);
    cairo_t* cr = p_.cr();
    if (d_.exhaust == ExhaustStyle::ExpansionChamber) {
        // The chamber swells behind the engine and narrows to a thin stinger at the outlet.
        Point a = m.start, b = m.end;
        Point belly = a + (b - a) * 0.35, neck = a + (b - a) * 0.7;
        double fat = 30;
        p_.SmoothShape({a + side * 12, belly + side * fat, neck + side * 12, b + side * m.radius, b - side * m.radius,
                        neck - side * 12, belly - side * fat, a - side * 12},
                       0.9);
        p_.FillVertical(metal.Lighter(0.3), metal.Darker(0.45), m.end.y - 40, m.start.y + 30, true);
        p_.Stroke(palette::kOutline, 2.5);
        p_.Circle(b, m.radius * 0.7);
        p_.Fill(palette::kOutline);
        return;
    }
    double r = m.radius;
    if (d_.exhaust == ExhaustStyle::Undertail) {
        // Only the outlet's end pokes out of the tail: a short pipe with a bright rim round the hole.
        Point root = m.end - dir * 24;
        p_.Capsule(root, m.end, 2 * r + 6);
        p_.Fill(Colour{0, 0, 0, 0.35});
        p_.Capsule(root, m.end, 2 * r);
        p_.FillVertical(metal.Lighter(0.5), metal.Darker(0.3), m.end.y - r, m.end.y + r, true);
        p_.Stroke(palette::kOutline, 2);
        p_.Ellipse(g_.Outlet(index), r * 0.45, r * 0.85);
        p_.Fill(palette::kChrome, true);
        p_.Stroke(palette::kOutline, 1.5);
        p_.Ellipse(g_.Outlet(index), r * 0.3, r * 0.62);
        p_.Fill(Colour::Hex(0x0A0A0C));
        return;
    }
    // The can: a capsule with a darker end cap and the dark outlet hole.
    p_.Capsule(m.start, m.end, 2 * r);
    p_.FillVertical(metal.Lighter(0.45), metal.Darker(0.4), std::min(m.start.y, m.end.y) - r,
                    std::max(m.start.y, m.end.y) + r, true);
    p_.Stroke(palette::kOutline, 2.5);
    if (d_.exhaust != ExhaustStyle::Shotgun) {
        Point capStart = m.end - dir * (r * 1.1);
        p_.Capsule(capStart, m.end, 2 * r);
        p_.Fill(metal.Darker(0.45));
        Point bandA = m.start + dir * (r * 0.9);
        p_.Capsule(bandA, bandA + dir * 6, 2 * r);
        p_.Fill(metal.Darker(0.3));
        // A soft highlight runs along the can's upper side.
        Point h0 = m.start + dir * r - side * (r * 0.45), h1 = m.end - dir * (r * 1.4) - side * (r * 0.45);
        p_.Capsule(h0, h1, r * 0.35);
        p_.Fill(Colour{1, 1, 1, far ? 0.12 : 0.35});
    }
    p_.Ellipse(g_.Outlet(index), r * 0.32, r * 0.62);
    p_.Fill(Colour::Hex(0x0A0A0C));
    cairo_new_path(cr);
}

void BikePainter::Wheel(Point c, double r, double tyre, bool front) {
    cairo_t* cr = p_.cr();
    p_.Circle(c, r);
    p_.FillRadial(c, r, palette::kTyre.Lighter(0.08), palette::kTyre.Darker(0.2), true);
    p_.Stroke(palette::kOutline, 2);
    if (Is(BikeKind::Trail) || Is(BikeKind::Adventure)) {
        // Knobbly tread: blocks standing proud of the tyre all round.
        int knobs = Is(BikeKind::Trail) ? 34 : 40;
        for (int i = 0; i < knobs; ++i) {
            double a = 2 * M_PI * i / knobs;
            cairo_save(cr);
            cairo_translate(cr, c.x, c.y);
            cairo_rotate(cr, a);
            double depth = Is(BikeKind::Trail) ? 7 : 4;
            p_.RoundedRect(r - 2, -7, depth + 2, 14, 2);
            p_.Fill(palette::kTyre.Lighter(0.05));
            cairo_restore(cr);
        }
    }
    double sidewall = r - tyre * 0.45;
    p_.Circle(c, sidewall);
    p_.Stroke(Colour{1, 1, 1, 0.06}, tyre * 0.5);
    // A sheen on the upper front of the tyre.
    cairo_new_path(cr);
    cairo_arc(cr, c.x, c.y, r - tyre * 0.3, M_PI * 1.05, M_PI * 1.45);
    p_.Stroke(Colour{1, 1, 1, 0.13}, tyre * 0.22);

    double rim = r - tyre;
    Colour rimColour = d_.wheels == WheelStyle::Spoked ? kAlloy : kDarkAlloy;
    if (Is(BikeKind::Classic) && d_.wheels != WheelStyle::Spoked) rimColour = d_.accent;
    p_.Circle(c, rim);
    p_.Stroke(rimColour.Darker(0.2), 9, true);
    p_.Stroke(rimColour.Lighter(0.25), 4);
    if (d_.wheels != WheelStyle::Spoked && !Is(BikeKind::Classic)) {
        p_.Circle(c, rim - 6);
        p_.Stroke(d_.accent.WithAlpha(0.9), 2.2);
    }
    Spokes(c, rim - 4);
    BrakeDisc(c, front ? rim * 0.6 : rim * 0.45, front);
    p_.Circle(c, front ? 17 : 21);
    p_.FillRadial(c - Point{4, 4}, 22, palette::kChrome, kAlloy.Darker(0.3), true);
    p_.Stroke(palette::kOutline, 2);
    p_.Circle(c, 6);
    p_.Fill(kDarkAlloy);
}

void BikePainter::Spokes(Point c, double rim) {
    cairo_t* cr = p_.cr();
    if (d_.wheels == WheelStyle::Spoked) {
        // Laced wheel: spokes leave the hub tangentially, crossing each other.
        const int spokes = 36;
        for (int i = 0; i < spokes; ++i) {
            double a = 2 * M_PI * i / spokes;
            double hubA = a + (i % 2 ? 0.35 : -0.35);
            cairo_move_to(cr, c.x + 16 * std::cos(hubA), c.y + 16 * std::sin(hubA));
            cairo_line_to(cr, c.x + rim * std::cos(a), c.y + rim * std::sin(a));
        }
        p_.Stroke(kAlloy.Darker(0.05), 1.8);
        return;
    }
    int arms = d_.wheels == WheelStyle::ThreeSpoke ? 3 : 5;
    bool split = d_.wheels == WheelStyle::SplitSpoke;
    if (split) arms = 5;
    Colour colour = Is(BikeKind::Classic) ? d_.accent : kDarkAlloy;
    for (int i = 0; i < arms; ++i) {
        double a = 2 * M_PI * i / arms - M_PI / 2;
        for (int half = 0; half < (split ? 2 : 1); ++half) {
            double spread = split ? (half ? 0.09 : -0.09) : 0;
            Point hub = c + Point{std::cos(a), std::sin(a)} * 20;
            Point out = c + Point{std::cos(a + spread * 2.2), std::sin(a + spread * 2.2)} * rim;
            double width = arms == 3 ? 22 : (split ? 9 : 14);
            p_.Capsule(hub, out, width);
            p_.Fill(colour.Darker(0.1), true);
            p_.Stroke(palette::kOutline.WithAlpha(0.6), 1.2);
        }
    }
}

void BikePainter::BrakeDisc(Point c, double radius, bool front) {
    p_.Circle(c, radius);
    p_.FillRadial(c, radius, Colour::Hex(0xC9CED5), Colour::Hex(0x8E959E), true);
    p_.Stroke(palette::kOutline.WithAlpha(0.7), 1.5);
    p_.Circle(c, radius * 0.62);
    p_.Fill(kDarkAlloy.WithAlpha(0.9));
    int holes = 18;
    for (int i = 0; i < holes; ++i) {
        double a = 2 * M_PI * i / holes;
        p_.Circle(c + Point{std::cos(a), std::sin(a)} * (radius * 0.82), 2.6);
        p_.Fill(Colour::Hex(0x3A3D44));
    }
    // The calliper grips the disc behind the fork, at the rear of the wheel.
    double a = front ? -0.12 * M_PI : -0.62 * M_PI;
    Point at = c + Point{std::cos(a), std::sin(a)} * (radius * 0.78);
    cairo_t* cr = p_.cr();
    cairo_save(cr);
    cairo_translate(cr, at.x, at.y);
    cairo_rotate(cr, a + M_PI / 2);
    Colour calliper = (Is(BikeKind::Sport) || Is(BikeKind::Naked)) ? kGoldFork : Colour::Hex(0x50555D);
    p_.RoundedRect(-22, -12, 44, 24, 9);
    p_.Body(calliper, -12, 12, 2);
    cairo_restore(cr);
}

void BikePainter::Swingarm() {
    Point pivot = g_.swingarmPivot, axle = g_.rearAxle;
    Point dir = (axle - pivot).Normalised(), side = Normal(dir);
    bool alloy = Is(BikeKind::Sport) || Is(BikeKind::Naked) || Is(BikeKind::Adventure);
    double w0 = alloy ? 40 : 24, w1 = alloy ? 26 : 18;
    // The chain runs from the gearbox sprocket to the rear sprocket, under the arm.
    Point front = pivot + Point{-26, 6};
    p_.Circle(axle, 0.36 * g_.rearRadius);
    p_.Stroke(Colour::Hex(0x2C2E33), 5);
    p_.Circle(front, 15);
    p_.Fill(Colour::Hex(0x2C2E33));
    cairo_t* cr = p_.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, front.x, front.y - 15);
    cairo_line_to(cr, axle.x, axle.y - 0.36 * g_.rearRadius);
    cairo_move_to(cr, front.x, front.y + 15);
    cairo_line_to(cr, axle.x, axle.y + 0.36 * g_.rearRadius);
    p_.Stroke(Colour::Hex(0x44474E), 4);
    p_.Polygon({pivot + side * (w0 / 2), axle + side * (w1 / 2), axle - side * (w1 / 2), pivot - side * (w0 / 2)});
    Colour colour = alloy ? kAlloy : frameColour_;
    p_.Body(colour, pivot.y - w0, axle.y + w1, 2);
    p_.Circle(pivot, 12);
    p_.Fill(kDarkAlloy);
    p_.Circle(axle, 10);
    p_.Fill(palette::kChrome);
}

void BikePainter::RearShock() {
    Point bottom = g_.swingarmPivot + (g_.rearAxle - g_.swingarmPivot) * 0.45 + Point{0, -10};
    Point top = {g_.seatFrontX + 60, g_.seatTopY + 46};
    if (Is(BikeKind::Cruiser) || Is(BikeKind::Classic) || Is(BikeKind::Street) || Is(BikeKind::StepThrough)) {
        // Twin shocks: bottom at the axle, top under the seat's rear.
        bottom = g_.rearAxle + Point{-18, -14};
        top = {g_.rearAxle.x - 46, g_.seatTopY + (Is(BikeKind::Cruiser) ? 20 : 34)};
    }
    Point dir = (top - bottom).Normalised(), side = Normal(dir);
    double length = std::hypot(top.x - bottom.x, top.y - bottom.y);
    p_.Capsule(bottom, top, 12);
    p_.Fill(palette::kChrome.Darker(0.1));
    cairo_t* cr = p_.cr();
    cairo_new_path(cr);
    int coils = 9;
    for (int i = 0; i <= coils; ++i) {
        Point at = bottom + dir * (length * (0.15 + 0.7 * i / coils));
        Point a = at + side * 12 - dir * 3, b = at - side * 12 + dir * 3;
        cairo_move_to(cr, a.x, a.y);
        cairo_line_to(cr, b.x, b.y);
    }
    Colour spring = Is(BikeKind::Cruiser) || Is(BikeKind::Classic) ? palette::kChrome : Colour::Hex(0xE23B2E);
    if (Is(BikeKind::Adventure)) spring = kGoldFork;
    p_.Stroke(palette::kOutline, 7, true);
    p_.Stroke(spring, 4.5);
}

void BikePainter::Frame() {
    Point head = g_.steeringHead, pivot = g_.swingarmPivot, crank = g_.crankCentre;
    if (d_.frame == FrameStyle::Trellis) {
        Trellis();
        return;
    }
    if (d_.frame == FrameStyle::Beam) {
        // A beam from the steering head back above the cylinders, then down to the swingarm pivot.
        double sY = g_.seatTopY;
        p_.SmoothShape({head + Point{6, 10},
                        {g_.tankRearX + 8, sY + 26},
                        pivot + Point{28, -4},
                        pivot + Point{8, 30},
                        pivot + Point{-26, 2},
                        {g_.tankRearX - 28, sY + 64},
                        head + Point{20, 60}},
                       0.4);
        p_.Body(frameColour_, head.y, pivot.y + 30, 2.5);
        // A pressed line along the beam so it reads as metal, not a blob.
        p_.Curve({head + Point{18, 34}, {g_.tankRearX - 14, sY + 44}, pivot + Point{0, 6}});
        p_.Stroke(frameColour_.Darker(0.3), 3);
        return;
    }
    if (Is(BikeKind::StepThrough)) {
        p_.Tube({head + Point{8, 30}, {head.x + 40, 560}, {crank.x - 40, 600}, pivot}, 18, frameColour_);
        return;
    }
    // A tube cradle: top tube under the tank, down tube round the front of the engine.
    Point seatRail = {g_.seatRearX - 40, g_.seatTopY + 30};
    p_.Tube({head + Point{6, 8}, {g_.tankRearX - 20, g_.tankTopY + 52}, pivot + Point{-6, -26}, pivot}, 14,
            frameColour_);
    p_.Tube({head + Point{0, 30}, crank + Point{-g_.crankWidth * 0.62, -10},
             crank + Point{-g_.crankWidth * 0.3, g_.crankHeight * 0.62}, pivot + Point{-10, 24}},
            14, frameColour_);
    p_.Tube({{g_.tankRearX - 10, g_.seatTopY + 24}, seatRail}, 11, frameColour_);
    p_.Tube({pivot + Point{4, -16}, seatRail}, 11, frameColour_);
}

void BikePainter::Trellis() {
    // Two straight rails from the steering head back to the swingarm pivot, one under the tank and
    // one over the engine, braced by diagonals into a lattice of triangles.
    const Point head = g_.steeringHead, pivot = g_.swingarmPivot;
    const Point top0 = head + Point{8, 10}, top1 = {g_.tankRearX - 6, g_.seatTopY + 34};
    const Point low0 = head + Point{16, 58}, low1 = pivot + Point{-4, -10};
    const int bays = 3;
    std::vector<Point> zigzag;
    for (int i = 0; i <= bays; ++i) {
        double t = static_cast<double>(i) / bays;
        zigzag.push_back(top0 + (top1 - top0) * t);
        zigzag.push_back(low0 + (low1 - low0) * t);
    }
    const double tube = 9;
    for (size_t i = 0; i + 1 < zigzag.size(); ++i) p_.Tube({zigzag[i], zigzag[i + 1]}, tube, frameColour_);
    p_.Tube({top0, top1}, tube + 2, frameColour_);
    p_.Tube({low0, low1}, tube + 2, frameColour_);
    p_.Tube({top1, pivot + Point{6, -6}}, tube + 2, frameColour_);
    // The plates round the swingarm pivot that the rails end in.
    p_.SmoothShape({pivot + Point{-30, -36}, pivot + Point{14, -30}, pivot + Point{20, 16}, pivot + Point{-20, 18}},
                   0.5);
    p_.Body(frameColour_.Darker(0.15), pivot.y - 36, pivot.y + 18, 2);
}

void BikePainter::Engine() {
    Point c = g_.crankCentre;
    double w = g_.crankWidth, h = g_.crankHeight;
    if (d_.liquidCooled && !Is(BikeKind::Sport)) Radiator();
    if (d_.engine == EngineLayout::VTwin) {
        Cylinders(c + Point{-10, -h * 0.42}, -g_.cylinderLean, 1, engineMetal_);
        Cylinders(c + Point{-28, -h * 0.42}, g_.cylinderLean, 1, engineMetal_);
    } else if (d_.engine != EngineLayout::Boxer) {
        Cylinders(g_.cylinderBase, g_.cylinderLean, d_.Cylinders(), engineMetal_);
    }
    // The crankcase, with its round generator cover and the gearbox behind it.
    Colour caseColour = engineMetal_;
    p_.SmoothShape({c + Point{-w * 0.5, -h * 0.45}, c + Point{w * 0.25, -h * 0.55}, c + Point{w * 0.55, -h * 0.2},
                    c + Point{w * 0.5, h * 0.5}, c + Point{-w * 0.35, h * 0.55}, c + Point{-w * 0.55, h * 0.1}},
                   0.6);
    p_.Body(caseColour, c.y - h * 0.6, c.y + h * 0.6);
    Point cover = c + Point{-w * 0.2, h * 0.05};
    p_.Circle(cover, h * 0.36);
    p_.FillRadial(cover - Point{8, 8}, h * 0.45, caseColour.Lighter(0.45), caseColour.Darker(0.2), true);
    p_.Stroke(palette::kOutline.WithAlpha(0.7), 2);
    p_.Circle(cover, h * 0.16);
    p_.Stroke(caseColour.Darker(0.4), 2);
    Point gearbox = c + Point{w * 0.25, h * 0.1};
    p_.Ellipse(gearbox, w * 0.16, h * 0.26);
    p_.Fill(caseColour.Darker(0.15), true);
    p_.Stroke(palette::kOutline.WithAlpha(0.5), 1.5);
    if (d_.engine == EngineLayout::Boxer) BoxerCylinder();
    if (Is(BikeKind::Cruiser)) {
        // The cruiser's chrome air cleaner sits between the cylinders.
        Point cleaner = c + Point{-18, -h * 0.95};
        p_.Circle(cleaner, 34);
        p_.FillRadial(cleaner - Point{10, 10}, 40, palette::kChrome, palette::kSteel, true);
        p_.Stroke(palette::kOutline, 2.5);
        p_.Circle(cleaner, 14);
        p_.Fill(d_.accent);
    }
}

void BikePainter::Cylinders(Point base, double lean, int count, Colour metal) {
    bool fins = !d_.liquidCooled;
    double w = g_.cylinderWidth, len = g_.cylinderLength;
    if (count == 6) w *= 0.8;
    Point axis{-std::sin(lean), -std::cos(lean)}, across{std::cos(lean), -std::sin(lean)};
    // Back cylinders first: each one further back sits a little higher and darker, so the count reads.
    Point step = count > 1 ? Point{12, -7} * (count == 6 ? 0.8 : 1.0) : Point{};
    for (int i = count - 1; i >= 0; --i) {
        Point b = base + step * i;
        Colour shade = metal.Darker(0.09 * i);
        Point top = b + axis * len;
        Point headBase = b + axis * (len * 0.62);
        p_.Polygon(
            {b - across * (w / 2), b + across * (w / 2), headBase + across * (w / 2), headBase - across * (w / 2)});
        p_.Body(shade, top.y, b.y, 2);
        if (fins) {
            cairo_t* cr = p_.cr();
            cairo_new_path(cr);
            for (int f = 1; f < 7; ++f) {
                Point at = b + axis * (len * 0.62 * f / 7);
                Point l = at - across * (w / 2 + 5), r = at + across * (w / 2 + 5);
                cairo_move_to(cr, l.x, l.y);
                cairo_line_to(cr, r.x, r.y);
            }
            p_.Stroke(palette::kOutline.WithAlpha(0.55), 4, true);
            p_.Stroke(shade.Lighter(0.35), 2);
        }
        // The head and its cover.
        Colour headColour = d_.engine == EngineLayout::TwoStrokeTwin ? shade : shade.Lighter(0.1);
        Point ha = headBase - across * (w / 2 + 4), hb = headBase + across * (w / 2 + 4);
        Point ta = top - across * (w / 2 + 2), tb = top + across * (w / 2 + 2);
        p_.SmoothShape({ha, hb, tb, ta}, 0.3);
        p_.Body(headColour, top.y, headBase.y, 2);
        if (d_.engine != EngineLayout::TwoStrokeTwin) {
            Point ca = top - across * (w / 2 - 2) - axis * 4, cb = top + across * (w / 2 - 2) - axis * 4;
            Colour cover = d_.liquidCooled ? d_.accent.Mix(metal, 0.35) : palette::kChrome;
            if (d_.accent.r > 0.85 && d_.accent.g > 0.85 && d_.accent.b > 0.85) cover = Colour::Hex(0xB8232B);
            p_.Capsule(ca, cb, 14);
            p_.Body(i == 0 ? cover : cover.Darker(0.3), top.y - 8, top.y + 8, 1.5);
        } else {
            p_.Circle(top + axis * -10, 7);
            p_.Fill(palette::kChrome);
        }
    }
}

void BikePainter::BoxerCylinder() {
    // The boxer's near cylinder stands out sideways, so it shows end-on: a finned barrel and a big
    // rounded head cover ahead of the crankcase, under the tank.
    Point c = g_.crankCentre + Point{-g_.crankWidth * 0.62, -g_.crankHeight * 0.38};
    p_.RoundedRect(c.x - 10, c.y - 34, 80, 68, 20);
    p_.Body(engineMetal_, c.y - 34, c.y + 34);
    cairo_t* cr = p_.cr();
    cairo_new_path(cr);
    for (int f = 0; f < 5; ++f) {
        double x = c.x + 14 + f * 11;
        cairo_move_to(cr, x, c.y - 38);
        cairo_line_to(cr, x, c.y + 38);
    }
    p_.Stroke(palette::kOutline.WithAlpha(0.5), 3);
    p_.SmoothShape({c + Point{-50, -44}, c + Point{6, -50}, c + Point{14, 40}, c + Point{-46, 48}, c + Point{-62, 2}},
                   0.8);
    p_.Body(palette::kSteel, c.y - 50, c.y + 48, 2.5);
    p_.SmoothShape({c + Point{-40, -30}, c + Point{-2, -34}, c + Point{4, 28}, c + Point{-36, 32}, c + Point{-48, 0}},
                   0.8);
    p_.Fill(kCarbon);
    p_.Circle(c + Point{-20, 0}, 8);
    p_.Fill(palette::kChrome);
}

void BikePainter::Radiator() {
    Point head = g_.steeringHead;
    double top = head.y + 48, bottom = g_.crankCentre.y - g_.crankHeight * 0.35;
    double x = head.x + 18;
    double slant = std::tan(g_.rake) * (bottom - top);
    p_.Polygon({{x, top}, {x + 46, top}, {x + 46 - slant * 0.6, bottom}, {x - slant * 0.6, bottom}});
    p_.Fill(Colour::Hex(0x1D1F24), true);
    p_.Stroke(palette::kOutline, 2);
    cairo_t* cr = p_.cr();
    cairo_new_path(cr);
    for (double y = top + 6; y < bottom - 2; y += 7) {
        double off = slant * 0.6 * (y - top) / (bottom - top);
        cairo_move_to(cr, x + 4 - off, y);
        cairo_line_to(cr, x + 42 - off, y);
    }
    p_.Stroke(Colour::Hex(0x3E424A), 2);
}

void BikePainter::Headers() {
    // Exhaust pipes leave the front of each head, drop round the crankcase and run back under it.
    // Only the near cylinder of a boxer has its pipe on this side.
    int pipes = d_.engine == EngineLayout::Boxer ? 1 : d_.Cylinders();
    Point c = g_.crankCentre;
    double w = g_.crankWidth, h = g_.crankHeight;
    double ground = BikeDrawingGeometry::kGroundY;
    Colour pipe = Is(BikeKind::Sport) || d_.exhaust == ExhaustStyle::Stubby ? Colour::Hex(0xB9A58C) : exhaustColour_;
    if (Is(BikeKind::Classic) || Is(BikeKind::Cruiser) || Is(BikeKind::Street)) pipe = palette::kChrome;
    double width = pipes >= 4 ? 10 : 14;
    for (int i = pipes - 1; i >= 0; --i) {
        Point port = g_.AlongCylinder(0.72, g_.cylinderLean) + Point{-g_.cylinderWidth * 0.45, 0};
        if (d_.engine == EngineLayout::VTwin && i == 1) port = c + Point{50, -h * 1.3};
        if (d_.engine == EngineLayout::Boxer) port = c + Point{-w * 0.6, -h * 0.1};
        if (Is(BikeKind::StepThrough)) port = g_.AlongCylinder(0.8, g_.cylinderLean) + Point{0, 20};
        Point spread = pipes > 1 ? Point{12, -7} * (pipes == 6 ? 0.8 : 1.0) : Point{};
        port = port + spread * i;
        const Muffler& m = g_.mufflers[0];
        Point drop = {port.x - 22 - 4 * i, c.y + h * 0.25};
        Point under = {c.x - w * 0.1, std::min(ground - 44.0, c.y + h * 0.62 + 14 - 5 * i)};
        std::vector<Point> path = {port, drop, under};
        // Behind a full fairing only the collector under the belly shows: the pipes run down behind
        // the shell, not round the front of the engine where the wheel arch would bare them.
        if (HasFullFairing()) path = {{g_.frontAxle.x + g_.frontRadius + 40 + 6 * i, c.y - 10}, under};
        if (d_.exhaust == ExhaustStyle::High || d_.exhaust == ExhaustStyle::UnderSeat)
            path.push_back(g_.swingarmPivot + Point{-10, 20});
        if (d_.engine == EngineLayout::VTwin)
            path = {port, port + Point{60, 60.0 - i * 40}, m.start - Point{0, i * 30.0}};
        if (d_.exhaust == ExhaustStyle::ExpansionChamber) continue;
        path.push_back(m.start + Point{0, d_.exhaust == ExhaustStyle::Shotgun ? -i * 32.0 : 0});
        p_.Tube(path, width, i == 0 ? pipe : pipe.Darker(0.12 * i));
    }
    if (d_.exhaust == ExhaustStyle::ExpansionChamber) {
        // Each two-stroke cylinder feeds its own chamber directly.
        for (int i = 1; i >= 0; --i) {
            const Muffler& m = g_.mufflers[static_cast<size_t>(i)];
            Point port = g_.AlongCylinder(0.5, g_.cylinderLean) + Point{-g_.cylinderWidth * 0.5 + i * 12, -7.0 * i};
            p_.Tube({port, {port.x - 26, c.y + 10}, {c.x - 40, ground - 62 - i * 30}, m.start}, 22,
                    i ? palette::kChrome.Darker(0.3) : palette::kChrome);
        }
    }
}

void BikePainter::Fork() {
    Point top = g_.topYoke + Point{std::sin(g_.rake), -std::cos(g_.rake)} * 8, axle = g_.frontAxle;
    Point dir = (axle - top).Normalised();
    double length = std::hypot(axle.x - top.x, axle.y - top.y);
    bool usd = HasUpsideDownFork();
    Point split = top + dir * (length * (usd ? 0.55 : 0.45));
    Colour upper = usd ? (Is(BikeKind::Sport) ? kGoldFork : kDarkAlloy) : palette::kChrome;
    Colour lower = usd ? palette::kChrome : Colour::Hex(0x9DA4AD);
    if (Is(BikeKind::Cruiser) || Is(BikeKind::Classic)) lower = palette::kChrome.Darker(0.1);
    p_.Capsule(split - dir * 10, axle, usd ? 17 : 24);
    p_.Body(lower, split.y, axle.y, 2);
    p_.Capsule(top, split, usd ? 27 : 16);
    p_.Body(upper, top.y, split.y, 2);
    // Lower and upper triple clamps.
    Point side = Normal(dir);
    for (Point at : {g_.steeringHead, g_.topYoke}) {
        p_.Capsule(at - side * 16, at + side * 16, 12);
        p_.Body(kDarkAlloy, at.y - 8, at.y + 8, 1.5);
    }
    p_.Circle(axle, 9);
    p_.Fill(palette::kChrome, true);
    p_.Stroke(palette::kOutline, 1.5);
}

void BikePainter::FrontFender() {
    Point c = g_.frontAxle;
    double r = g_.frontRadius;
    if (Is(BikeKind::Trail)) {
        // The high fender hangs under the lower clamp, well clear of the wheel.
        Point mount = g_.steeringHead + Point{-6, 30};
        p_.SmoothShape({mount + Point{-150, 30}, mount + Point{-40, -6}, mount + Point{60, 10}, mount + Point{90, 34},
                        mount + Point{30, 24}, mount + Point{-60, 22}},
                       0.7);
        p_.Body(d_.main, mount.y - 6, mount.y + 34);
        return;
    }
    cairo_t* cr = p_.cr();
    double start = M_PI * 1.08, end = M_PI * 1.72;
    if (Is(BikeKind::Cruiser) || Is(BikeKind::Classic)) end = M_PI * 1.9;
    cairo_new_path(cr);
    cairo_arc(cr, c.x, c.y, r + 6, start, end);
    cairo_arc_negative(cr, c.x, c.y, r - 4, end, start);
    cairo_close_path(cr);
    Colour colour = Is(BikeKind::Classic) ? palette::kChrome : (Is(BikeKind::Adventure) ? kSeat : d_.main);
    p_.Body(colour, c.y - r - 6, c.y - r * 0.3);
}

void BikePainter::RearFender() {
    Point c = g_.rearAxle;
    double r = g_.rearRadius;
    cairo_t* cr = p_.cr();
    if (Is(BikeKind::Cruiser) || Is(BikeKind::Classic) || Is(BikeKind::Street) || Is(BikeKind::StepThrough)) {
        double start = M_PI * 1.25, end = M_PI * (Is(BikeKind::Cruiser) ? 2.1 : 1.95);
        cairo_new_path(cr);
        cairo_arc(cr, c.x, c.y, r + (Is(BikeKind::Cruiser) ? 14 : 8), start, end);
        cairo_arc_negative(cr, c.x, c.y, r - 2, end, start);
        cairo_close_path(cr);
        Colour colour = Is(BikeKind::Classic) || Is(BikeKind::Street) ? palette::kChrome : d_.main;
        if (Is(BikeKind::StepThrough)) colour = kSeat;
        p_.Body(colour, c.y - r - 14, c.y);
        return;
    }
    // A short hugger over the top of the tyre.
    cairo_new_path(cr);
    cairo_arc(cr, c.x, c.y, r + 6, M_PI * 1.2, M_PI * 1.55);
    cairo_arc_negative(cr, c.x, c.y, r - 2, M_PI * 1.55, M_PI * 1.2);
    cairo_close_path(cr);
    p_.Body(kSeat, c.y - r - 6, c.y - r * 0.7);
}

// The bodywork outlines are point lists laid out as drawn, several points a line.
// clang-format off
void BikePainter::TailAndSeat() {
    double sF = g_.seatFrontX, sR = g_.seatRearX, sY = g_.seatTopY;
    Point tail = g_.tailTip;
    if (Is(BikeKind::Cruiser)) {
        double rearEnd = g_.rearAxle.x - 30;
        p_.SmoothShape({{sF - 10, sY - 4}, {sF + 40, sY - 30}, {sF + 120, sY - 24}, {rearEnd, sY - 6},
                        {rearEnd + 10, sY + 8}, {sF + 20, sY + 18}},
                       0.7);
        p_.FillVertical(kSeat.Lighter(0.18), kSeat, sY - 26, sY + 16, true);
        p_.Stroke(palette::kOutline, 2);
        return;
    }
    if (d_.longBody) {
        HumpTail();
        return;
    }
    // A tail unit of its own stands on a subframe that runs up to it from the swingarm pivot.
    if (!Is(BikeKind::Sport) && FloatingTail())
        p_.Tube({g_.swingarmPivot + Point{16, -24}, {sR - 96, sY + 44}}, 10, Colour::Hex(0x2A2C31));
    // Side panel and tail unit in the main paint.
    const TailOutline shape = Tail();
    std::vector<Point> outline = shape.top;
    // A sports bike's tail is a slim wedge over the frame, rising from behind the tank.
    if (Is(BikeKind::Sport)) outline.insert(outline.end(), {{sF + 40, sY + 66}, {sF - 30, sY + 44}});
    else outline.insert(outline.end(), {{sF + 40, sY + (d_.tail == TailStyle::Level ? 46 : 44)}, {sF - 24, sY + 40}});
    p_.SmoothShape(outline, shape.roundness);
    p_.Body(d_.main, std::min(tail.y, sY) - 10, sY + 60);
    if (!Is(BikeKind::Sport) && !FloatingTail()) {
        // The side cover under the front of the seat.
        p_.SmoothShape({{sF - 8, sY + 30}, {sF + 84, sY + 36}, {sF + 66, sY + 98}, {sF - 2, sY + 92}}, 0.5);
        p_.Body(d_.main.Darker(0.12), sY + 30, sY + 98);
    }
    // An accent stripe along the tail, up to the tip.
    p_.Curve({{sF + 10, sY + 34}, {sR - 70, sY + 22}, tail + Point{-20, 12}});
    p_.Stroke(d_.accent, Is(BikeKind::Sport) ? 9 : 6);
    if (d_.tail == TailStyle::SeatCowl) SeatCowl();
    if (d_.tail == TailStyle::Short || d_.tail == TailStyle::Stubby) PlateHanger();
    Seats(shape);
}

bool BikePainter::FloatingTail() const {
    return d_.tail == TailStyle::Pointed || d_.tail == TailStyle::Stubby || d_.tail == TailStyle::Undertail ||
           d_.tail == TailStyle::SeatCowl;
}

BikePainter::TailOutline BikePainter::Tail() const {
    double sF = g_.seatFrontX, sR = g_.seatRearX, sY = g_.seatTopY;
    Point tail = g_.tailTip;
    switch (d_.tail) {
        case TailStyle::Level:
            // A bench: the tail runs straight back under the seat to a squared end.
            return {{{sF - 10, sY + 8}, {sR - 20, sY + 4}, tail, tail + Point{-2, 26}, {sR - 60, sY + 50}}, 0.25};
        case TailStyle::Pointed:
            // A thin wedge rising to a sharp point well behind the wheel's axle.
            return {{{sF - 10, sY + 6}, {sR - 80, sY - 10}, tail + Point{-30, -2}, tail + Point{16, 4},
                     tail + Point{-20, 30}, {sR - 100, sY + 52}}, 0.12};
        case TailStyle::Stubby:
            // Short and high, cut off square behind the tail light.
            return {{{sF - 10, sY + 6}, {sR - 70, sY - 12}, tail + Point{0, -2}, tail + Point{6, 34},
                     tail + Point{-34, 46}, {sR - 100, sY + 50}}, 0.12};
        case TailStyle::Undertail:
            // Deep under the pillion seat, where the muffler hides.
            return {{{sF - 10, sY + 6}, {sR - 50, sY - 10}, tail, tail + Point{-2, 40}, tail + Point{-16, 82},
                     {sR - 90, sY + 82}, {sF + 70, sY + 62}}, 0.3};
        case TailStyle::SeatCowl:
            // The cowl's hump rises behind the rider, then tapers to a point.
            return {{{sF - 10, sY + 6}, {sF + 146, sY - 2}, {sF + 190, tail.y + 6}, {sF + 236, tail.y - 6},
                     tail + Point{12, 2}, tail + Point{-26, 22}, {sR - 100, sY + 46}}, 0.4};
        case TailStyle::Short:
            return {{{sF - 10, sY + 8}, {sR - 30, sY - 4}, tail, tail + Point{-6, 20}, {sR - 70, sY + 46}}, 0.25};
        case TailStyle::Upswept: break;
    }
    return {{{sF - 10, sY + 8}, {sR - 30, sY - 4}, tail, tail + Point{-6, 20}, {sR - 70, sY + 46}},
            Is(BikeKind::Sport) ? 0.35 : 0.45};
}

void BikePainter::SeatCowl() {
    // The cover over the pillion seat swells up behind the rider's pad: its joint with the tail
    // below, the light on its hump, and a badge in the accent on its flank.
    double sF = g_.seatFrontX, sY = g_.seatTopY;
    Point tail = g_.tailTip;
    p_.Curve({{sF + 150, sY + 10}, {sF + 220, tail.y + 30}, tail + Point{-30, 14}});
    p_.Stroke(palette::kOutline.WithAlpha(0.6), 2.2);
    p_.Curve({{sF + 158, sY - 4}, {sF + 196, tail.y + 2}, {sF + 260, tail.y + 4}});
    p_.Stroke(Colour{1, 1, 1, 0.35}, 4);
    p_.SmoothShape({{sF + 200, tail.y + 10}, {sF + 250, tail.y + 8}, {sF + 240, tail.y + 24}, {sF + 196, tail.y + 26}},
                   0.4);
    p_.Fill(d_.accent);
}

void BikePainter::Seats(const TailOutline& shape) {
    double sF = g_.seatFrontX, sR = g_.seatRearX, sY = g_.seatTopY;
    double rise = (g_.tailTip.y - sY) * 0.6;
    // A pillion pad laid on the tail's top line between two points along it.
    auto pillion = [&](double from, double to) {
        SeatPad(from, to, shape.TopAt(from) - (sY + 6), shape.TopAt(to) - (sY + 6));
    };
    switch (d_.tail) {
        case TailStyle::Pointed:
        case TailStyle::Stubby:
        case TailStyle::Undertail:
            // The rider's pad low, the pillion's perched on the tail behind.
            pillion(sF + 168, sR - (d_.tail == TailStyle::Pointed ? 80 : 60));
            SeatPad(sF, sF + 150);
            break;
        case TailStyle::SeatCowl: SeatPad(sF, sF + 150); break;
        case TailStyle::Upswept:
            if (Is(BikeKind::Sport)) {
                SeatPad(sF, sF + 150);
                break;
            }
            // The rider sits low; the pillion pad steps up behind.
            SeatPad(sF + 90, sR, 0, rise);
            SeatPad(sF, sF + 130);
            break;
        case TailStyle::Short: SeatPad(sF, sR - 30, 0, rise * 0.6); break;
        case TailStyle::Level: SeatPad(sF, sR); break;
    }
    if (Is(BikeKind::Street) || Is(BikeKind::Classic)) {
        // The pillion grab rail.
        double railRise = d_.tail == TailStyle::Level ? 0 : rise;
        p_.Tube({{sR - 70, sY + 6}, {sR - 10, sY + 2 + railRise}, {sR + 10, sY + 18 + railRise}}, 7,
                palette::kChrome);
    }
}

double BikePainter::TailOutline::TopAt(double x) const {
    for (size_t i = 0; i + 1 < top.size(); ++i) {
        const Point a = top[i], b = top[i + 1];
        if (x >= a.x && x <= b.x) return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
    }
    return top.front().y;
}

void BikePainter::SeatPad(double from, double to, double riseFrom, double riseTo) {
    double sY = g_.seatTopY;
    p_.SmoothShape({{from - 16, sY + 2 + riseFrom}, {from + 20, sY - 16 + riseFrom}, {to - 10, sY - 18 + riseTo},
                    {to + 6, sY - 4 + riseTo}, {to - 10, sY + 12 + riseTo * 0.8}, {from, sY + 16 + riseFrom}},
                   0.6);
    p_.FillVertical(kSeat.Lighter(0.18), kSeat, sY - 26 + std::min(riseFrom, riseTo), sY + 16 + riseFrom, true);
    p_.Stroke(palette::kOutline, 2);
    p_.Curve({{from + 20, sY - 8 + riseFrom}, {to - 16, sY - 10 + riseTo}});
    p_.Stroke(Colour{1, 1, 1, 0.1}, 3);
}

void BikePainter::PlateHanger() {
    // A cut-short tail leaves the number plate on a bracket reaching back over the tyre.
    Point tail = g_.tailTip;
    Point root = tail + Point{-34, 22}, plate = tail + Point{10, 78};
    p_.Tube({root, root + Point{10, 30}, plate}, 8, Colour::Hex(0x2A2C31));
    p_.Polygon({plate + Point{-6, -20}, plate + Point{26, -14}, plate + Point{22, 20}, plate + Point{-10, 14}});
    p_.Body(Colour::Hex(0xE9ECEF), plate.y - 20, plate.y + 20, 1.5);
}

void BikePainter::HumpTail() {
    // The hyper-sport's tail: one smooth body from the tank back, swelling into a hump behind the
    // rider and falling to a blunt, rounded end.
    double sF = g_.seatFrontX, sY = g_.seatTopY;
    Point tail = g_.tailTip, pivot = g_.swingarmPivot;
    double hump = sY - 34;
    p_.SmoothShape({{sF - 10, sY + 4}, {sF + 130, sY - 2}, {sF + 190, hump}, {sF + 260, hump + 2}, tail,
                    tail + Point{-2, 34}, {sF + 200, sY + 62}, pivot + Point{10, -40}, {sF - 30, sY + 44}},
                   0.85);
    p_.Body(d_.main, hump, sY + 62);
    p_.Curve({{sF + 140, sY + 30}, {sF + 230, hump + 36}, tail + Point{-20, 20}});
    p_.Stroke(d_.accent, 8);
    p_.Curve({{sF + 170, hump + 8}, {sF + 250, hump + 8}});
    p_.Stroke(Colour{1, 1, 1, 0.35}, 4);
    SeatPad(sF, sF + 140);
}

void BikePainter::Tank() {
    double tF = g_.tankFrontX, tR = g_.tankRearX, tY = g_.tankTopY, sY = g_.seatTopY;
    Point head = g_.steeringHead;
    if (Is(BikeKind::Cruiser)) {
        // The teardrop tank sits high on the frame, separate from the low seat.
        p_.SmoothShape({{tF - 4, head.y}, {tF + 50, tY - 12}, {tR - 30, tY - 2}, {tR + 12, tY + 50},
                        {tF + 40, tY + 70}},
                       0.9);
    } else if (d_.tank == TankStyle::Angular) {
        // Creased panels: a sharp front corner, a flat top and a knee cut under the rear.
        p_.SmoothShape({{tF - 4, head.y - 2}, {tF + 44, tY - 6}, {tR - 40, tY + 2}, {tR + 6, sY - 4},
                        {tR - 26, sY + 34}, {tF + 60, tY + 74}, {tF + 20, head.y + 56}},
                       0.12);
    } else if (d_.tank == TankStyle::Muscular) {
        // Broad shoulders standing above the tank's line at the front, falling steeply to the seat.
        p_.SmoothShape({{tF - 6, head.y - 6}, {tF + 30, tY - 18}, {tF + 104, tY - 14}, {tR - 34, tY + 22},
                        {tR + 8, sY - 2}, {tR - 22, sY + 38}, {tF + 70, tY + 90}, {tF + 12, head.y + 64}},
                       0.32);
    } else if (d_.tank == TankStyle::Teardrop) {
        // A long, low teardrop, round at the nose and tapering into the seat.
        p_.SmoothShape({{tF + 2, head.y + 6}, {tF + 34, tY + 2}, {tF + 120, tY - 4}, {tR - 14, tY + 14},
                        {tR + 12, sY + 2}, {tR - 24, sY + 28}, {tF + 60, tY + 62}},
                       0.85);
    } else if (d_.tank == TankStyle::Slim) {
        // A small, low tank that leaves the frame's top tube showing under it.
        p_.SmoothShape({{tF + 8, head.y + 8}, {tF + 40, tY + 2}, {tR - 40, tY + 4}, {tR - 2, sY - 2},
                        {tR - 20, sY + 22}, {tF + 40, tY + 56}},
                       0.7);
    } else {
        double front = Is(BikeKind::Trail) ? 10 : 0;
        p_.SmoothShape({{tF - 4 + front, head.y - 2}, {tF + 26, tY + 6}, {tF + 70, tY - 4}, {tR - 50, tY + 6},
                        {tR + 4, sY - 2}, {tR - 12, sY + 36}, {tF + 30, head.y + 54}},
                       0.55);
    }
    p_.Body(d_.main, d_.tank == TankStyle::Muscular ? tY - 18 : tY - 6, sY + 40);
    TankPaint();
    if (d_.tank == TankStyle::Muscular) {
        // The air scoop cut into the shoulder's front, and the crease running back from it.
        p_.SmoothShape({{tF + 6, tY + 30}, {tF + 58, tY + 18}, {tF + 48, tY + 58}, {tF + 10, tY + 62}}, 0.3);
        p_.Fill(kVent, true);
        p_.Stroke(palette::kOutline, 1.5);
        p_.Curve({{tF + 60, tY + 14}, {tR - 40, tY + 30}, {tR + 2, sY}});
        p_.Stroke(Colour{1, 1, 1, 0.3}, 3);
    }
    if (d_.tank == TankStyle::Teardrop) {
        // A rubber knee pad at the rear, and the maker's badge in the accent at the front.
        p_.SmoothShape({{tR - 64, tY + 30}, {tR - 20, tY + 34}, {tR - 14, sY + 18}, {tR - 60, sY + 22}}, 0.6);
        p_.Body(kRubber, tY + 30, sY + 22, 1.5);
        p_.Ellipse({tF + 44, tY + 30}, 18, 9);
        p_.Body(d_.accent, tY + 21, tY + 39, 1.5);
    }
    if (d_.tank == TankStyle::Shrouded) {
        // Shrouds: the tank's paint carried down in front of the engine, with a dark scoop.
        p_.SmoothShape({{tF + 2, head.y + 36}, {tF + 70, tY + 52}, {tF + 44, tY + 132}, {tF - 8, tY + 114}}, 0.35);
        p_.Body(d_.main.Darker(0.08), tY + 40, tY + 132);
        p_.SmoothShape({{tF + 10, tY + 84}, {tF + 44, tY + 80}, {tF + 34, tY + 112}, {tF + 4, tY + 104}}, 0.4);
        p_.Fill(Colour::Hex(0x15161A));
        p_.Curve({{tF + 6, tY + 118}, {tF + 46, tY + 124}});
        p_.Stroke(d_.accent, 4);
    }
    // The gloss: a soft light on the top of the tank, and the filler cap.
    p_.Ellipse({(tF + tR) / 2 - 10, tY + 14}, (tR - tF) * 0.28, d_.tank == TankStyle::Angular ? 4 : 7);
    p_.Fill(Colour{1, 1, 1, 0.45});
    p_.Ellipse({tF + 70, tY + 1}, 12, 4);
    p_.Fill(kDarkAlloy);
}

void BikePainter::TankPaint() {
    double tF = g_.tankFrontX, tR = g_.tankRearX, tY = g_.tankTopY, sY = g_.seatTopY;
    // The paint's accent: a stripe on sport and classic bikes, a knee panel on the others.
    if (Is(BikeKind::Sport) || Is(BikeKind::Classic) || Is(BikeKind::Cruiser) || Is(BikeKind::SportTourer)) {
        p_.Curve({{tF + 20, tY + 44}, {(tF + tR) / 2, tY + 42}, {tR - 6, tY + 52}});
        p_.Stroke(d_.accent, 10, true);
        p_.Stroke(Colour{1, 1, 1, 0.25}, 2);
    } else if (d_.tank == TankStyle::Teardrop) {
        // Twin pinstripes following the tank's lower edge.
        for (double dy : {0.0, 7.0}) {
            p_.Curve({{tF + 24, tY + 44 + dy}, {(tF + tR) / 2, tY + 50 + dy}, {tR - 70, tY + 42 + dy}});
            p_.Stroke(d_.accent, 2.5);
        }
    } else if (d_.tank == TankStyle::Angular || d_.tank == TankStyle::Muscular) {
        // A sharp flash pointing forward.
        p_.Polygon({{tR - 12, tY + 40}, {tF + 70, tY + 50}, {tR - 30, sY + 28}});
        p_.Body(d_.accent.Mix(d_.main, 0.15), tY + 40, sY + 28, 1.5);
    } else if (d_.tank == TankStyle::Slim) {
        p_.Curve({{tF + 46, tY + 36}, {tR - 30, tY + 34}});
        p_.Stroke(d_.accent, 7);
    } else {
        p_.SmoothShape({{tR - 80, tY + 38}, {tR - 12, tY + 44}, {tR - 18, sY + 26}, {tR - 84, sY + 30}}, 0.6);
        p_.Body(d_.accent.Mix(d_.main, 0.15), tY + 38, sY + 30, 1.5);
    }
}

void BikePainter::StepThroughBody() {
    double sF = g_.seatFrontX, sR = g_.seatRearX, sY = g_.seatTopY;
    Point head = g_.steeringHead, tail = g_.tailTip, pivot = g_.swingarmPivot;
    double floorY = BikeDrawingGeometry::kGroundY - 120;
    // The body under the seat, open between the knees down to the footboard; the slim one is a
    // narrow cover that leaves the engine in view below it.
    if (d_.tank == TankStyle::Slim) {
        p_.SmoothShape({{sF - 30, sY + 6}, {sR, sY + 2}, tail, tail + Point{-30, 30}, {pivot.x + 70, sY + 72},
                        {pivot.x + 24, sY + 146}, {sF - 8, sY + 140}, {sF - 44, sY + 58}},
                       0.5);
    } else {
        p_.SmoothShape({{sF - 30, sY + 6}, {sR, sY + 2}, tail, tail + Point{-20, 36}, {pivot.x + 80, sY + 110},
                        {pivot.x + 10, floorY - 6}, {sF - 20, floorY - 10}, {sF - 52, sY + 60}},
                       0.5);
    }
    p_.Body(d_.main, sY, floorY);
    p_.Curve({{sF - 10, sY + 40}, {sR - 40, sY + 30}, tail + Point{-16, 16}});
    p_.Stroke(d_.accent, 6);
    // The footboard joins the leg shield to the body.
    p_.RoundedRect(head.x + 60, floorY - 6, sF - head.x - 40, 26, 8);
    p_.Body(kRubber, floorY - 6, floorY + 20, 2);
    // The leg shield curves down from the steering head to the footboard.
    p_.SmoothShape({head + Point{-14, -8}, head + Point{30, -16}, head + Point{58, 60}, {head.x + 72, floorY - 40},
                    {head.x + 110, floorY}, {head.x + 40, floorY + 22}, head + Point{0, 150}, head + Point{-20, 60}},
                   0.6);
    p_.Body(d_.main.Lighter(0.06), head.y - 16, floorY + 22);
    p_.Curve({head + Point{18, 6}, head + Point{44, 70}, {head.x + 60, floorY - 30}});
    p_.Stroke(d_.accent.WithAlpha(0.9), 5);
    // The seat.
    p_.SmoothShape({{sF - 16, sY + 2}, {sF + 20, sY - 18}, {sR - 10, sY - 14}, {sR + 8, sY}, {sR - 10, sY + 14},
                    {sF, sY + 16}},
                   0.6);
    p_.FillVertical(kSeat.Lighter(0.18), kSeat, sY - 26, sY + 16, true);
    p_.Stroke(palette::kOutline, 2);
    p_.Tube({{sR - 60, sY + 10}, {sR + 4, sY + 6}, {sR + 14, sY + 24}}, 7, palette::kChrome);
}

void BikePainter::LuggageAndRack() {
    if (d_.luggage == Luggage::None) return;
    Point tail = g_.tailTip;
    double sR = g_.seatRearX;
    const Colour rack = Colour::Hex(0x2A2C31);
    if (d_.luggage == Luggage::Panniers) {
        // A hard side case over the rear wheel, its lid line and latch facing us.
        Point axle = g_.rearAxle;
        double top = g_.seatTopY + 46, bottom = axle.y - 6;
        p_.RoundedRect(axle.x - 110, top, 176, bottom - top, 16);
        p_.Body(Colour::Hex(0x3A3E46), top, bottom, 2.5);
        p_.RoundedRect(axle.x - 98, top + 10, 152, bottom - top - 20, 10);
        p_.Stroke(Colour::Hex(0x575C66), 3);
        p_.Curve({{axle.x - 110, top + 34}, {axle.x + 66, top + 34}});
        p_.Stroke(palette::kOutline.WithAlpha(0.7), 2);
        p_.RoundedRect(axle.x - 30, top + 26, 26, 16, 4);
        p_.Fill(kAlloy);
    }
    // The rack over the tail.
    p_.RoundedRect(sR - 70, tail.y - 14, tail.x - sR + 86, 10, 4);
    p_.Fill(Colour::Hex(0x1E2024), true);
    p_.Stroke(palette::kOutline, 1.5);
    p_.Tube({{sR - 60, tail.y - 6}, {sR - 50, tail.y + 40}}, 7, rack);
    if (d_.luggage == Luggage::TopBox) {
        double x = sR - 50, y = tail.y - 104;
        p_.RoundedRect(x, y, 128, 92, 18);
        p_.Body(Colour::Hex(0x30333A), y, y + 92, 2.5);
        p_.Curve({{x + 4, y + 40}, {x + 124, y + 40}});
        p_.Stroke(palette::kOutline.WithAlpha(0.7), 2);
        p_.RoundedRect(x + 96, y + 50, 24, 10, 3);
        p_.Fill(kTailRed);
    }
}

void BikePainter::BellyPan() {
    // A short panel under the engine in the main paint, with the accent along its edge.
    Point c = g_.crankCentre;
    double w = g_.crankWidth, h = g_.crankHeight;
    p_.SmoothShape({c + Point{-w * 0.62, h * 0.05}, c + Point{-w * 0.2, h * 0.5}, c + Point{w * 0.45, h * 0.56},
                    c + Point{w * 0.3, h * 0.82}, c + Point{-w * 0.3, h * 0.8}},
                   0.5);
    p_.Body(d_.main, c.y, c.y + h * 0.82);
    p_.Curve({c + Point{-w * 0.5, h * 0.22}, c + Point{-w * 0.15, h * 0.58}, c + Point{w * 0.35, h * 0.62}});
    p_.Stroke(d_.accent, 4);
}

void BikePainter::HalfFairing() {
    Point head = g_.steeringHead;
    // The square upper fairing of the eighties with its rectangular headlight.
    p_.Polygon({{head.x - 14, head.y - 78}, {head.x + 30, head.y - 86}, {head.x + 40, head.y - 40},
                {head.x - 50, head.y - 30}});
    p_.FillVertical(kScreen.Lighter(0.3), kScreen.Darker(0.3), head.y - 86, head.y - 30, true);
    p_.Stroke(palette::kOutline, 2);
    p_.Polygon({{head.x - 62, head.y - 36}, {head.x + 44, head.y - 48}, {head.x + 70, head.y + 30},
                {head.x + 30, head.y + 92}, {head.x - 54, head.y + 70}});
    p_.Body(d_.main, head.y - 48, head.y + 92);
    p_.Polygon({{head.x - 56, head.y + 40}, {head.x + 52, head.y + 44}, {head.x + 36, head.y + 62},
                {head.x - 52, head.y + 58}});
    p_.Fill(d_.accent);
}

void BikePainter::AdventureBodywork() {
    Point head = g_.steeringHead;
    double tY = g_.tankTopY;
    // Tall screen, the beak under the headlight, tank shrouds and the luggage rack.
    double screenTop = head.y - 56 - 116 * d_.screenScale;
    p_.SmoothShape({{head.x - 72, head.y - 56}, {head.x - 44 - 20 * (d_.screenScale - 1), screenTop},
                    {head.x + 2, screenTop + 6}, {head.x + 12, head.y - 58}},
                   0.3);
    p_.FillVertical(kScreen.Lighter(0.4).WithAlpha(0.92), kScreen.Darker(0.2).WithAlpha(0.92), screenTop,
                    head.y - 50, true);
    p_.Stroke(palette::kOutline, 2);
    p_.SmoothShape({{head.x - 84, head.y - 58}, {head.x + 20, head.y - 66}, {head.x + 46, head.y + 20},
                    {head.x - 40, head.y + 30}},
                   0.4);
    p_.Body(d_.main, head.y - 66, head.y + 30);
    p_.SmoothShape({{head.x - 56, head.y + 8}, {head.x + 14, head.y + 24}, {head.x - 30, head.y + 54},
                    {head.x - 156, head.y + 76}, {head.x - 110, head.y + 40}},
                   0.4);
    p_.Body(d_.main, head.y + 8, head.y + 76);
    p_.SmoothShape({{head.x + 24, tY + 48}, {head.x + 118, tY + 56}, {head.x + 104, tY + 140}, {head.x + 30, tY + 150}},
                   0.5);
    p_.Body(d_.accent, tY + 48, tY + 150);
    // Crash bar in front of the engine.
    Point c = g_.crankCentre;
    p_.Tube({head + Point{30, 90}, c + Point{-g_.crankWidth * 0.7, -20}, c + Point{-g_.crankWidth * 0.4, 40}}, 9,
            Colour::Hex(0x2A2C31));
}

void BikePainter::Headlight() {
    Point at = g_.headlight;
    double r = g_.headlightRadius;
    cairo_t* cr = p_.cr();
    if (HasFullFairing()) return;  // its lamps are the fairing's
    if (Is(BikeKind::SportTourer)) {
        Point head = g_.steeringHead;
        p_.RoundedRect(head.x - 60, head.y - 20, 30, 46, 4);
        p_.FillVertical(kLens, Colour::Hex(0xA6C8DE), head.y - 20, head.y + 26, true);
        p_.Stroke(palette::kOutline, 2);
        return;
    }
    if (Is(BikeKind::Adventure) && d_.headlight == HeadlightStyle::Twin) {
        // Two round lamps one over the other in the beak's mask.
        Point head = g_.steeringHead;
        for (double dy : {-28.0, 2.0}) {
            p_.Circle({head.x - 50 + dy * 0.3, head.y + dy}, 13);
            p_.FillRadial({head.x - 54, head.y + dy - 4}, 14, kLens, Colour::Hex(0xA6C8DE), true);
            p_.Stroke(palette::kOutline, 2);
        }
        return;
    }
    if (Is(BikeKind::Adventure)) {
        Point head = g_.steeringHead;
        p_.SmoothShape({{head.x - 80, head.y - 20}, {head.x - 56, head.y - 40}, {head.x - 44, head.y - 4},
                        {head.x - 70, head.y + 10}},
                       0.5);
        // clang-format on
        p_.FillVertical(kLens, Colour::Hex(0xA6C8DE), head.y - 40, head.y + 10, true);
        p_.Stroke(palette::kOutline, 2);
        return;
    }
    if (Is(BikeKind::Trail)) {
        // A number-board cowl around a small lamp.
        p_.SmoothShape({at + Point{-10, -60}, at + Point{30, -50}, at + Point{26, 40}, at + Point{-14, 30}}, 0.5);
        p_.Body(d_.main, at.y - 60, at.y + 40);
        p_.Ellipse(at + Point{-8, -8}, 8, 18);
        p_.Fill(kLens, true);
        p_.Stroke(palette::kOutline, 1.5);
        return;
    }
    if (d_.headlight == HeadlightStyle::Twin) {
        // Two small lamps stacked in a dark mask, with a flyscreen over them.
        p_.SmoothShape({at + Point{-r * 0.7, -r * 1.2}, at + Point{r * 0.6, -r * 1.1}, at + Point{r * 0.7, r},
                        at + Point{-r * 0.5, r * 1.1}, at + Point{-r * 0.9, 0}},
                       0.5);
        p_.Body(d_.main.Darker(0.3), at.y - r * 1.2, at.y + r * 1.1);
        for (double dy : {-0.55, 0.5}) {
            Point lamp = at + Point{-r * 0.3, r * dy};
            p_.Circle(lamp, r * 0.42);
            p_.FillRadial(lamp - Point{3, 3}, r * 0.45, kLens, kLensShade, true);
            p_.Stroke(palette::kOutline, 1.5);
        }
        p_.SmoothShape({at + Point{-r * 0.5, -r * 1.1}, at + Point{0, -r * 2.0}, at + Point{r * 0.7, -r * 1.7},
                        at + Point{r * 0.6, -r * 1.0}},
                       0.4);
        p_.Fill(kScreen.WithAlpha(0.9), true);
        p_.Stroke(palette::kOutline, 1.5);
        return;
    }
    if (d_.headlight == HeadlightStyle::Square) {
        // A rectangular lamp in a dark shell.
        p_.RoundedRect(at.x - r * 0.9, at.y - r * 0.75, r * 1.6, r * 1.5, 6);
        p_.Body(kSeat, at.y - r * 0.75, at.y + r * 0.75, 2);
        p_.RoundedRect(at.x - r * 1.05, at.y - r * 0.6, r * 0.7, r * 1.2, 4);
        p_.FillVertical(kLens, Colour::Hex(0xA9CFE6), at.y - r * 0.6, at.y + r * 0.6, true);
        p_.Stroke(palette::kOutline, 1.5);
        return;
    }
    if (d_.headlight == HeadlightStyle::Angular) {
        p_.SmoothShape({at + Point{-r, -r * 0.5}, at + Point{r * 0.3, -r}, at + Point{r, -r * 0.2},
                        at + Point{r * 0.6, r}, at + Point{-r * 0.8, r * 0.6}},
                       0.4);
        p_.Body(Is(BikeKind::Naked) || Is(BikeKind::Street) ? d_.main.Darker(0.15) : kSeat, at.y - r, at.y + r);
        p_.SmoothShape({at + Point{-r - 4, -r * 0.3}, at + Point{-r * 0.2, -r * 0.6}, at + Point{-r * 0.1, r * 0.5},
                        at + Point{-r * 0.9, r * 0.4}},
                       0.5);
        p_.FillVertical(kLens, kLensShade, at.y - r * 0.6, at.y + r * 0.5, true);
        p_.Stroke(palette::kOutline, 1.5);
        if (Is(BikeKind::Naked)) {
            // A small flyscreen above the lamp.
            p_.SmoothShape({at + Point{-r * 0.6, -r * 0.9}, at + Point{-r * 0.1, -r * 1.9},
                            at + Point{r * 0.6, -r * 1.5}, at + Point{r * 0.4, -r * 0.7}},
                           0.4);
            p_.Fill(kScreen.WithAlpha(0.9), true);
            p_.Stroke(palette::kOutline, 1.5);
        }
        return;
    }
    // A round chrome bucket with its lens facing forward.
    p_.Circle(at, r);
    p_.FillRadial(at - Point{8, 10}, r * 1.2, palette::kChrome.Lighter(0.4), palette::kSteel, true);
    p_.Stroke(palette::kOutline, 2);
    p_.Ellipse(at + Point{-r * 0.55, 0}, r * 0.45, r * 0.92);
    p_.FillVertical(kLens, Colour::Hex(0xA9CFE6), at.y - r, at.y + r, true);
    p_.Stroke(palette::kOutline, 1.5);
    cairo_new_path(cr);
}

void BikePainter::Handlebars() {
    Point yoke = g_.topYoke;
    cairo_t* cr = p_.cr();
    Point grip;
    if (HasFullFairing() || Is(BikeKind::SportTourer)) {
        grip = yoke + Point{34, -6};
        p_.Tube({yoke, grip}, 10, kDarkAlloy);
    } else if (Is(BikeKind::Cruiser)) {
        grip = yoke + Point{58, -62};
        p_.Tube({yoke, yoke + Point{-6, -50}, grip}, 10, palette::kChrome);
    } else {
        grip = yoke + Point{40, -34};
        p_.Tube({yoke, yoke + Point{8, -30}, grip}, 10, Is(BikeKind::Classic) ? palette::kChrome : kDarkAlloy);
    }
    p_.Capsule(grip - Point{4, 0}, grip + Point{18, 4}, 14);
    p_.Fill(kRubber);
    // The clutch lever in front of the grip.
    p_.Tube({grip + Point{-4, 4}, grip + Point{-30, 10}}, 4, kAlloy);
    // The instrument pod; a full fairing hides it behind the screen.
    if (HasFullFairing()) return;
    Point pod = yoke + Point{-8, -18};
    p_.RoundedRect(pod.x - 14, pod.y - 16, 30, 24, 6);
    p_.Fill(kSeat, true);
    p_.Stroke(palette::kOutline, 1.5);
    cairo_new_path(cr);
}

void BikePainter::TailLight() {
    Point tail = g_.tailTip;
    Point at = tail + Point{-8, Is(BikeKind::Cruiser) ? 30.0 : 12.0};
    if (Is(BikeKind::Sport)) at = tail + Point{-4, 10};
    // On the squared rear face of a stubby or deep tail; just under a pointed one's tip.
    if (d_.tail == TailStyle::Stubby || d_.tail == TailStyle::Undertail) at = tail + Point{-2, 15};
    if (d_.tail == TailStyle::Pointed || d_.tail == TailStyle::SeatCowl) at = tail + Point{-6, 8};
    p_.SmoothShape({at + Point{-10, -8}, at + Point{10, -6}, at + Point{12, 8}, at + Point{-8, 10}}, 0.6);
    p_.FillVertical(kTailRed.Lighter(0.3), kTailRed.Darker(0.2), at.y - 8, at.y + 10, true);
    p_.Stroke(palette::kOutline, 1.5);
    Point blinker = at + Point{-26, 26};
    p_.Tube({blinker + Point{-10, -4}, blinker}, 4, kDarkAlloy);
    p_.Ellipse(blinker + Point{4, 0}, 8, 5);
    p_.Fill(kIndicator, true);
    p_.Stroke(palette::kOutline, 1.2);
    Point front = g_.steeringHead + Point{-16, 22};
    p_.Ellipse(front, 8, 5);
    p_.Fill(kIndicator, true);
    p_.Stroke(palette::kOutline, 1.2);
}

void BikePainter::Footpegs() {
    Point peg = g_.swingarmPivot + Point{-10, 30};
    if (Is(BikeKind::Sport)) peg = g_.swingarmPivot + Point{6, 4};
    if (Is(BikeKind::Cruiser)) peg = g_.crankCentre + Point{-g_.crankWidth * 0.7, 30};
    if (Is(BikeKind::StepThrough)) return;
    p_.Capsule(peg - Point{14, 0}, peg + Point{14, 0}, 10);
    p_.Fill(kRubber, true);
    p_.Stroke(palette::kOutline, 1.2);
    p_.Tube({peg + Point{0, -2}, peg + Point{20, -30}}, 6, kAlloy);
}

}  // namespace artgen
