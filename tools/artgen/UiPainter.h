// The interface sprites: the stand's RPM gauge, throttle button and hint hands, its pop, echo (on
// and off) and back buttons, and the glow the bonus pulses on; the gift button that the stand and
// the garage share; the camera's black overlay, and the loading overlay with its spinner.
#pragma once

#include <vector>

#include "ArtGenerator.h"

namespace artgen {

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
    static void Stripes(CairoPainter& p);
    static void GaugeBack(CairoPainter& p);
    static void Throttle(CairoPainter& p);
    static void Hand(CairoPainter& p, bool pressing);
    static void PopButton(CairoPainter& p);
    static void EchoButton(CairoPainter& p, bool on);
    static void BonusGlow(CairoPainter& p);
    static void BackButton(CairoPainter& p);
    static void GiftButton(CairoPainter& p);
    static void Black(CairoPainter& p);
    static void LoadingOverlay(CairoPainter& p);
    static void Spinner(CairoPainter& p);
};

}  // namespace artgen
