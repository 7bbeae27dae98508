/*
 * Builds the table of 40 motorcycle designs once and hands out a shared read-only reference to it.
 * Each row passes through one helper that flattens its plain arguments and its group of shape
 * details into a BikeDesign, picking a frame from the kind when the row names none. The one trait
 * the helper does not take is set afterwards on the finished list, by position. From these records
 * BikeDrawingGeometry::Measure reads the kind, details and number to place the parts, and the
 * title backdrop finds its bike by key.
 */
#include "BikeCatalogue.h"

#include <optional>

namespace artgen {

namespace {

// The table's paints are shared by name, so a new value here repaints each bike that uses it: kRed
// alone is the main colour of seven bikes and the accent of others.
constexpr Colour kRed = Colour::Hex(0xD7262E);
constexpr Colour kBlue = Colour::Hex(0x1F5FD1);
constexpr Colour kYellow = Colour::Hex(0xF4C521);
constexpr Colour kGreen = Colour::Hex(0x2FA84F);
constexpr Colour kLime = Colour::Hex(0x7BC62D);
constexpr Colour kWhite = Colour::Hex(0xEEF0F3);
constexpr Colour kBlack = Colour::Hex(0x2A2C33);
constexpr Colour kOrange = Colour::Hex(0xF07A1A);
constexpr Colour kSilver = Colour::Hex(0xA9B1BC);
constexpr Colour kPurple = Colour::Hex(0x7A3FC2);
constexpr Colour kGold = Colour::Hex(0xE0A526);
constexpr Colour kCyan = Colour::Hex(0x27C3E0);
constexpr Colour kGraphite = Colour::Hex(0x4A4F59);
constexpr Colour kNavy = Colour::Hex(0x1C3A86);
constexpr Colour kMaroon = Colour::Hex(0x8C1C3A);

using K = BikeKind;
using E = EngineLayout;
using X = ExhaustStyle;
using W = WheelStyle;
using H = HeadlightStyle;
using T = TankStyle;
using R = TailStyle;  // the rear end
using F = FrameStyle;
using L = Luggage;
using V = SideVent;

// The shape details that tell bikes of one kind apart, beside their paint.
struct Details {
    // Many rows fill this struct by position, so the order of the fields is part of the table's
    // meaning: swapping engineScale and screenScale would still compile and change the pictures.
    // The rows that name their fields must also list them in this order.
    TankStyle tank;
    TailStyle tail;
    // Apart from the frame, the defaults from here on repeat those of BikeDesign. Bike copies each
    // of these fields over whatever the design had, so a default changed only in BikeDesign would
    // not reach the bikes of this table.
    Luggage luggage = Luggage::None;
    // Multiplies the crankcase and cylinder sizes of the kind. Bike 19 has 0.78, so its crankcase
    // is 130 * 0.78 = 101.4 wide where an unscaled step-through has 130.
    double engineScale = 1;
    double screenScale = 1;
    // A row that sets this by position has to spell out the luggage and both scales before it,
    // hence the plain 1 in front of true in some rows.
    bool bellyPan = false;
    // Being optional keeps "not given" apart from a deliberate Cradle. Bikes 8 and 28 are Naked,
    // which would bring a Beam, and ask for the Cradle here.
    std::optional<FrameStyle> frame = std::nullopt;  // the kind's own when not given
    SideVent vent = SideVent::Blades;                // a full fairing's
    double fairingDepth = 1;
    double noseRise = 0;
};

// Sports and naked bikes show an alloy beam over the engine; the others, tubes round it.
FrameStyle FrameOf(BikeKind kind) {
    // SportTourer is not in the test, so it gets the Cradle like the street and classic kinds.
    return kind == BikeKind::Sport || kind == BikeKind::Naked ? FrameStyle::Beam : FrameStyle::Cradle;
}

// Takes what a row must state as plain arguments and what it may leave out through Details.
// longBody is not among them and keeps its default of false, so a long bike has to be marked after
// it is built.
BikeDesign Bike(int number, const char* key, K kind, E engine, X exhaust, int mufflers, W wheels, H light, Colour main,
                Colour accent, bool liquid, Details details) {
    BikeDesign d;
    // More than a label: Measure takes the number modulo 3 to vary the tail and tank heights, so
    // renumbering a bike also changes its shape.
    d.number = number;
    // The title backdrop compares this text with its own constant and falls back to the last bike
    // of the list when nothing matches, so a renamed key gives no error there.
    d.key = key;
    d.kind = kind;
    d.engine = engine;
    d.exhaust = exhaust;
    // PlaceMufflers adds a second muffler only when this is exactly 2; with another value the bike
    // shows one.
    d.mufflers = mufflers;
    d.wheels = wheels;
    d.headlight = light;
    d.main = main;
    d.accent = accent;
    d.liquidCooled = liquid;
    d.tank = details.tank;
    d.tail = details.tail;
    d.luggage = details.luggage;
    d.engineScale = details.engineScale;
    d.screenScale = details.screenScale;
    d.bellyPan = details.bellyPan;
    // An explicit frame wins over the kind's. Bikes 37 and 38 get their Trellis this way, while
    // bike 2, also Naked but with no frame given, ends up with the Beam.
    d.frame = details.frame.value_or(FrameOf(kind));
    d.vent = details.vent;
    d.fairingDepth = details.fairingDepth;
    d.noseRise = details.noseRise;
    return d;
}

// Builds the list by value; Bikes calls this once and keeps the result, so the list can still be
// changed here before it becomes const.
std::vector<BikeDesign> MakeBikes() {
    // Rows stand in number order, with bike n at index n - 1. The number is typed by hand and not
    // taken from the position, so the two must be kept in step; new bikes belong at the end, since
    // a row put in earlier would shift the index used below the list.
    std::vector<BikeDesign> bikes = {
        Bike(1, "biz", K::StepThrough, E::Single, X::Low, 1, W::ThreeSpoke, H::Angular, kRed, kSilver, false,
             {T::Rounded, R::Level, L::None, 0.85}),
        Bike(2, "xj6", K::Naked, E::InlineFour, X::Stubby, 1, W::FiveSpoke, H::Angular, kBlue, kWhite, true,
             {T::Shrouded, R::Pointed}),
        Bike(3, "xt660", K::Trail, E::Single, X::High, 2, W::Spoked, H::Round, kWhite, kBlue, true,
             {T::Rounded, R::Level, L::None, 1.1}),
        Bike(4, "africa", K::Adventure, E::ParallelTwin, X::High, 1, W::Spoked, H::Twin, kGreen, kWhite, true,
             {T::Rounded, R::Upswept, L::Rack, 1, 1.05}),
        Bike(5, "hd883", K::Cruiser, E::VTwin, X::Shotgun, 2, W::Spoked, H::Round, kBlack, kOrange, false,
             {T::Rounded, R::Level}),
        Bike(6, "cbx750", K::SportTourer, E::InlineFour, X::Low, 2, W::SplitSpoke, H::Angular, kRed, kWhite, false,
             {T::Angular, R::Level}),
        Bike(7, "gsx750", K::Sport, E::InlineFour, X::Low, 1, W::ThreeSpoke, H::Round, kBlue, kWhite, true,
             {.tank = T::Rounded, .tail = R::Level, .screenScale = 1.45, .vent = V::Duct, .noseRise = 26}),
        Bike(8, "bandit1250", K::Naked, E::InlineFour, X::Low, 1, W::ThreeSpoke, H::Round, kNavy, kSilver, false,
             {.tank = T::Rounded, .tail = R::Upswept, .luggage = L::Rack, .engineScale = 1.08, .frame = F::Cradle}),
        Bike(9, "crf230", K::Trail, E::Single, X::High, 1, W::Spoked, H::Angular, kRed, kWhite, false,
             {T::Slim, R::Upswept, L::None, 0.88}),
        Bike(10, "ninja300", K::Sport, E::ParallelTwin, X::Low, 1, W::FiveSpoke, H::Twin, kLime, kBlack, true,
             {.tank = T::Angular, .tail = R::Pointed, .engineScale = 0.85, .screenScale = 0.85, .vent = V::Gill}),
        Bike(11, "cbr1000rr", K::Sport, E::InlineFour, X::Stubby, 1, W::SplitSpoke, H::Angular, kRed, kWhite, true,
             {.tank = T::Angular, .tail = R::Stubby, .engineScale = 1.05, .vent = V::Blades, .fairingDepth = 0.55}),
        Bike(12, "fazer", K::Street, E::Single, X::Upswept, 1, W::ThreeSpoke, H::Angular, kBlue, kSilver, false,
             {T::Shrouded, R::Upswept, L::None, 0.95}),
        Bike(13, "daytona675", K::Sport, E::Triple, X::UnderSeat, 1, W::ThreeSpoke, H::Angular, kYellow, kBlack, true,
             {.tank = T::Angular, .tail = R::SeatCowl, .screenScale = 1.3, .vent = V::Slots, .fairingDepth = 0.7}),
        Bike(14, "start", K::Street, E::Single, X::Low, 1, W::Spoked, H::Round, kBlack, kRed, false,
             {T::Slim, R::Level, L::Rack, 0.82}),
        Bike(15, "hornet", K::Naked, E::InlineFour, X::High, 1, W::ThreeSpoke, H::Round, kOrange, kBlack, true,
             {T::Rounded, R::Stubby}),
        Bike(16, "xre300", K::Trail, E::Single, X::High, 1, W::Spoked, H::Angular, kBlue, kRed, false,
             {T::Shrouded, R::Upswept, L::Rack, 0.95}),
        Bike(17, "r1200", K::Adventure, E::Boxer, X::High, 1, W::Spoked, H::Angular, kWhite, kBlue, false,
             {T::Rounded, R::Upswept, L::Panniers, 1, 1.1}),
        Bike(18, "fan125", K::Street, E::Single, X::Low, 1, W::Spoked, H::Angular, kPurple, kBlack, false,
             {T::Rounded, R::Upswept, L::None, 0.84}),
        Bike(19, "pop110", K::StepThrough, E::Single, X::Low, 1, W::Spoked, H::Round, kBlue, kWhite, false,
             {T::Slim, R::Upswept, L::Rack, 0.78}),
        Bike(20, "cb1000", K::Naked, E::InlineFour, X::Low, 1, W::SplitSpoke, H::Round, kBlack, kRed, true,
             {T::Angular, R::Short, L::None, 1.05, 1, true}),
        Bike(21, "tiger800", K::Adventure, E::Triple, X::High, 1, W::Spoked, H::Angular, kOrange, kGraphite, true,
             {T::Rounded, R::Level, L::TopBox, 1, 0.95}),
        Bike(22, "cbr600rr", K::Sport, E::InlineFour, X::Undertail, 2, W::SplitSpoke, H::Twin, kWhite, kRed, true,
             {.tank = T::Rounded, .tail = R::Undertail, .screenScale = 0.8, .vent = V::Gill}),
        Bike(23, "f800r", K::Naked, E::ParallelTwin, X::Upswept, 1, W::FiveSpoke, H::Twin, kMaroon, kWhite, true,
             {T::Rounded, R::SeatCowl, L::None, 1, 1, true}),
        Bike(24, "f800Gs", K::Adventure, E::ParallelTwin, X::High, 1, W::Spoked, H::Angular, kYellow, kGraphite, true,
             {T::Angular, R::Upswept, L::Rack, 1, 0.85}),
        Bike(25, "twister08", K::Street, E::Single, X::Upswept, 1, W::FiveSpoke, H::Angular, kOrange, kBlack, false,
             {T::Angular, R::Short, L::None, 0.9}),
        Bike(26, "r1200-2", K::Adventure, E::Boxer, X::High, 1, W::ThreeSpoke, H::Twin, kBlue, kWhite, false,
             {T::Angular, R::Level, L::TopBox, 1, 1.25}),
        Bike(27, "bros160", K::Trail, E::Single, X::High, 1, W::FiveSpoke, H::Square, kYellow, kBlack, false,
             {T::Shrouded, R::Level, L::Rack, 0.86}),
        Bike(28, "cb650", K::Naked, E::InlineFour, X::Stubby, 1, W::FiveSpoke, H::Round, kPurple, kGold, true,
             {.tank = T::Teardrop, .tail = R::Level, .frame = F::Cradle}),
        Bike(29, "z1000", K::Naked, E::InlineFour, X::Low, 2, W::SplitSpoke, H::Twin, kGreen, kBlack, true,
             {T::Muscular, R::Pointed, L::None, 1.05}),
        Bike(30, "cb300", K::Street, E::Single, X::Low, 1, W::SplitSpoke, H::Angular, kSilver, kRed, false,
             {T::Rounded, R::Upswept, L::None, 0.95, 1, true}),
        Bike(31, "cbx", K::Classic, E::InlineSix, X::Low, 2, W::Spoked, H::Round, kRed, kGold, false,
             {T::Rounded, R::Level}),
        Bike(32, "tiger1200", K::Adventure, E::Triple, X::High, 1, W::FiveSpoke, H::Angular, kSilver, kBlack, true,
             {T::Angular, R::Upswept, L::Panniers, 1.08, 1.2}),
        Bike(33, "titan160", K::Street, E::Single, X::Low, 1, W::FiveSpoke, H::Square, kGreen, kBlack, false,
             {T::Angular, R::Level, L::Rack, 0.88}),
        Bike(34, "f800Gs-2", K::Adventure, E::ParallelTwin, X::Low, 1, W::FiveSpoke, H::Twin, kRed, kGraphite, true,
             {T::Shrouded, R::Short, L::None, 1, 0.75}),
        Bike(35, "mt03", K::Naked, E::ParallelTwin, X::Stubby, 1, W::FiveSpoke, H::Twin, kCyan, kBlue, true,
             {T::Shrouded, R::Upswept, L::None, 0.88}),
        Bike(36, "hornet05", K::Naked, E::InlineFour, X::Undertail, 2, W::ThreeSpoke, H::Angular, kRed, kWhite, true,
             {T::Muscular, R::Undertail, L::None, 0.95}),
        Bike(37, "g310", K::Naked, E::Single, X::Low, 1, W::FiveSpoke, H::Angular, kWhite, kBlue, true,
             {.tank = T::Slim, .tail = R::Upswept, .engineScale = 0.85, .frame = F::Trellis}),
        Bike(38, "mt07", K::Naked, E::ParallelTwin, X::Stubby, 1, W::SplitSpoke, H::Round, kLime, kGraphite, true,
             {.tank = T::Angular, .tail = R::Stubby, .frame = F::Trellis}),
        Bike(39, "rd350", K::Classic, E::TwoStrokeTwin, X::ExpansionChamber, 2, W::ThreeSpoke, H::Round, kYellow,
             kBlack, false, {T::Slim, R::Upswept}),
        Bike(40, "hayabusa", K::Sport, E::InlineFour, X::Low, 2, W::ThreeSpoke, H::Twin, kPurple, kSilver, true,
             {T::Rounded, R::Level, L::None, 1.08, 0.8}),
    };
    // Index 39 is bike 40. The flag makes Measure stretch the Sport wheelbase from 575 to 615 and
    // lower the tail, and makes PlaceMufflers use a longer, fatter low muffler.
    bikes[39].longBody = true;
    return bikes;
}

}  // namespace

// The reference, and references to single bikes such as the one the title backdrop takes, stay
// valid until the program's static objects are destroyed, because the list is const and is not
// rebuilt.
const std::vector<BikeDesign>& BikeCatalogue::Bikes() {
    // Built on the first call, and only once even if several threads make that call together.
    static const std::vector<BikeDesign> bikes = MakeBikes();
    return bikes;
}

}  // namespace artgen
