#include "BikePainter.h"

#include "BikeMetals.h"
#include "BodyworkPainter.h"
#include "EnginePainter.h"
#include "ExhaustPainter.h"
#include "FramePainter.h"
#include "LampPainter.h"
#include "SportFairingPainter.h"
#include "TailPainter.h"
#include "TankPainter.h"
#include "WheelPainter.h"

namespace artgen {

void BikePainter::Draw(CairoPainter& painter, const BikeDesign& design) {
    // The geometry is a local that outlives the temporary painter on the next line, so it stays
    // valid for the whole of Paint().
    BikeDrawingGeometry geometry = BikeDrawingGeometry::Measure(design);
    BikePainter(painter, design, geometry).Paint();
}

void BikePainter::Paint() {
    const BikeMetals metals = BikeMetals::Of(d_);
    WheelPainter wheels(p_, d_, g_);
    FramePainter frame(p_, d_, g_, metals.frame);
    EnginePainter engine(p_, d_, g_, metals.engine);
    ExhaustPainter exhaust(p_, d_, g_, metals.exhaust);
    BodyworkPainter body(p_, d_, g_);
    TailPainter tail(p_, d_, g_);
    TankPainter tank(p_, d_, g_);
    LampPainter lamps(p_, d_, g_);

    body.RearFender();
    wheels.Rear();
    wheels.Front();
    // The far muffler is on the other side of the bike, but it is drawn over the wheel so that its
    // outlet, and the flame that comes out of it, stay in view; outlets in the tail come out of it.
    const bool inTail = d_.exhaust == ExhaustStyle::Undertail;
    if (!inTail)
        for (size_t i = g_.mufflers.size(); i-- > 1;) exhaust.MufflerCan(i);
    frame.Swingarm();
    frame.RearShock();
    const bool frameOverEngine = d_.frame != FrameStyle::Cradle;
    if (!frameOverEngine) frame.Frame();
    engine.Paint();
    if (frameOverEngine) frame.Frame();
    exhaust.Headers();
    if (d_.bellyPan) body.BellyPan();
    // A high can runs beside the tail; one under the seat tucks up under it.
    bool besideTail = d_.exhaust == ExhaustStyle::High;
    if (!besideTail && !inTail) exhaust.MufflerCan(0);
    frame.Footpegs();
    if (Is(BikeKind::StepThrough)) {
        body.StepThroughBody();
        tail.LuggageAndRack();
    } else {
        tail.TailAndSeat();
        tail.LuggageAndRack();
        if (besideTail) exhaust.MufflerCan(0);
        if (inTail)
            for (size_t i = g_.mufflers.size(); i-- > 0;) exhaust.MufflerCan(i);
        tank.Paint();
    }
    frame.Fork();
    body.FrontFender();
    if (HasFullFairing()) SportFairingPainter(p_, d_, g_).Paint();
    if (Is(BikeKind::SportTourer)) body.HalfFairing();
    if (Is(BikeKind::Adventure)) body.AdventureBodywork();
    frame.Handlebars();
    lamps.Headlight();
    lamps.TailLight();
}

}  // namespace artgen
