#include "ExhaustPainter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "BikeColours.h"

namespace artgen {

using namespace bikecolours;

void ExhaustPainter::MufflerCan(size_t index) {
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

void ExhaustPainter::Headers() {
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

}  // namespace artgen
