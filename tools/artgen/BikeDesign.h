// What makes one bike's picture its own: the kind that sets the silhouette, the engine that shows
// between the wheels, the exhaust, the wheels and the paint.
#pragma once

#include <string>

#include "Colour.h"

namespace artgen {

enum class BikeKind { StepThrough, Street, Trail, Naked, Sport, SportTourer, Adventure, Cruiser, Classic };
enum class EngineLayout { Single, ParallelTwin, Triple, InlineFour, InlineSix, VTwin, Boxer, TwoStrokeTwin };
// Where the muffler sits: low beside the rear wheel, high beside the tail, under the seat, a stubby
// can under the engine, a cruiser's long pipes, or a two-stroke's expansion chambers.
// Upswept is a low can tilted up steeply beside the rear wheel; Undertail hides the muffler in the
// tail unit, its outlets showing under the tail light.
enum class ExhaustStyle { Low, High, UnderSeat, Stubby, Shotgun, ExpansionChamber, Upswept, Undertail };
enum class WheelStyle { Spoked, ThreeSpoke, FiveSpoke, SplitSpoke };
// Twin is two lamps stacked one over the other; Square a rectangular lamp.
enum class HeadlightStyle { Round, Angular, Twin, Square };
// The tank's outline: soft and round, creased with sharp corners, small and low, carried down over
// the radiator in side shrouds, tall and broad-shouldered falling steeply to the seat, or a long
// low teardrop with knee pads.
enum class TankStyle { Rounded, Angular, Slim, Shrouded, Muscular, Teardrop };
// The tail: rising to a pillion step, a level bench, or cut short over the rear wheel with the
// plate on a hanger; a long thin wedge rising to a point, a short high block cut off square, a
// deep unit with the muffler inside, or a pointed tail with a painted cowl over the pillion seat.
enum class TailStyle { Upswept, Level, Short, Pointed, Stubby, Undertail, SeatCowl };
// The frame that shows: tubes cradling the engine, an alloy beam over it, or a trellis of thin
// straight tubes.
enum class FrameStyle { Cradle, Beam, Trellis };
enum class Luggage { None, Rack, TopBox, Panniers };
// The openings in a full fairing's side panel: slanted blades, one big gill pointing forward, a
// rounded duct with slats, or a stack of short slots.
enum class SideVent { Blades, Gill, Duct, Slots };

struct BikeDesign {
    int number = 0;
    std::string key;
    BikeKind kind = BikeKind::Street;
    EngineLayout engine = EngineLayout::Single;
    ExhaustStyle exhaust = ExhaustStyle::Low;
    int mufflers = 1;
    WheelStyle wheels = WheelStyle::FiveSpoke;
    HeadlightStyle headlight = HeadlightStyle::Round;
    Colour main;
    Colour accent;
    bool liquidCooled = false;  // shows a radiator in front of the engine
    bool longBody = false;      // the long, rounded hyper-sport
    TankStyle tank = TankStyle::Rounded;
    TailStyle tail = TailStyle::Upswept;
    FrameStyle frame = FrameStyle::Cradle;
    Luggage luggage = Luggage::None;
    SideVent vent = SideVent::Blades;
    double fairingDepth = 1;  // 1: a full fairing's belly runs under the engine; less cuts it higher
    double noseRise = 0;      // how much taller than its kind's the full fairing's nose stands
    bool bellyPan = false;    // a short fairing panel under the engine
    double engineScale = 1;   // the engine's size against its kind's, so a 110 looks small
    double screenScale = 1;   // the windscreen's height against its kind's

    int Cylinders() const {
        switch (engine) {
            case EngineLayout::Single: return 1;
            case EngineLayout::Triple: return 3;
            case EngineLayout::InlineFour: return 4;
            case EngineLayout::InlineSix: return 6;
            default: return 2;
        }
    }
};

}  // namespace artgen
