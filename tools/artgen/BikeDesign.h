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
// Upswept is a low can tilted up steeply beside the rear wheel.
enum class ExhaustStyle { Low, High, UnderSeat, Stubby, Shotgun, ExpansionChamber, Upswept };
enum class WheelStyle { Spoked, ThreeSpoke, FiveSpoke, SplitSpoke };
// Twin is two lamps stacked one over the other; Square a rectangular lamp.
enum class HeadlightStyle { Round, Angular, Twin, Square };
// The tank's outline: soft and round, creased with sharp corners, small and low, or carried down
// over the radiator in side shrouds.
enum class TankStyle { Rounded, Angular, Slim, Shrouded };
// The tail: rising to a pillion step, a level bench, or cut short over the rear wheel.
enum class TailStyle { Upswept, Level, Short };
enum class Luggage { None, Rack, TopBox, Panniers };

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
    Luggage luggage = Luggage::None;
    bool bellyPan = false;   // a short fairing panel under the engine
    double engineScale = 1;  // the engine's size against its kind's, so a 110 looks small
    double screenScale = 1;  // the windscreen's height against its kind's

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
