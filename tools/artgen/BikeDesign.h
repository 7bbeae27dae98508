// What makes one bike's picture its own: the kind that sets the silhouette, the engine that shows
// between the wheels, the exhaust, the wheels and the paint.
#pragma once

#include <string>

#include "Colour.h"

enum class BikeKind { StepThrough, Street, Trail, Naked, Sport, SportTourer, Adventure, Cruiser, Classic };
enum class EngineLayout { Single, ParallelTwin, Triple, InlineFour, InlineSix, VTwin, Boxer, TwoStrokeTwin };
// Where the muffler sits: low beside the rear wheel, high beside the tail, under the seat, a stubby
// can under the engine, a cruiser's long pipes, or a two-stroke's expansion chambers.
enum class ExhaustStyle { Low, High, UnderSeat, Stubby, Shotgun, ExpansionChamber };
enum class WheelStyle { Spoked, ThreeSpoke, FiveSpoke, SplitSpoke };
enum class HeadlightStyle { Round, Angular };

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
