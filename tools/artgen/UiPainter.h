// The interface sprites: the stand's RPM gauge, throttle button and hint hands, its pop, echo and
// back buttons; the gift button that the stand and the garage share; the camera's black overlay,
// and the loading overlay with its spinner.
#pragma once

#include <vector>

#include "ArtGenerator.h"

class UiPainter {
public:
    static constexpr int kStripes = 24;
    static constexpr int kStripesWidth = 600;  // the gauge mask reveals this picture from the left
    static constexpr int kStripesHeight = 50;
    static constexpr double kStripeSlot = static_cast<double>(kStripesWidth) / kStripes;
    // Where the stripes picture lines up with the unlit stripes of the gauge's panel.
    static constexpr Point kGaugeStripesOffset{20, 20};
    // Fingertips, in "ui/hand" (pointing) and "ui/hand2" (pressing).
    static constexpr Point kHandTip{62, 12};
    static constexpr Point kPressingHandTip{62, 40};

    static std::vector<Picture> Pictures();
    // The colour of stripe i of the gauge, cold at 0 to hot at kStripes - 1.
    static Colour StripeColour(int stripe);

private:
    static void Stripes(Painter& p);
    static void GaugeBack(Painter& p);
    static void Throttle(Painter& p);
    static void Hand(Painter& p, bool pressing);
    static void PopButton(Painter& p);
    static void EchoButton(Painter& p);
    static void BackButton(Painter& p);
    static void GiftButton(Painter& p);
    static void Black(Painter& p);
    static void LoadingOverlay(Painter& p);
    static void Spinner(Painter& p);
};
