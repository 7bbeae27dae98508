// The backdrops, pre-sized to the canvas width so they are drawn unscaled: the stand's two, a bright
// workshop and a dark tunnel-like garage that goes with the echo, both with the stand in the same
// place under the bike; and the title screen's, the tunnel garage with a bike on the stand.
#pragma once

#include <vector>

#include "ArtGenerator.h"

namespace artgen {

class BackdropPainter {
public:
    static constexpr int kWidth = 720;
    static constexpr int kHeight = 1560;  // a 9:19.5 screen; a 9:16 one shows the middle 1280
    // The middle of the stand's deck, where the tyres rest, in both backdrops.
    static constexpr Point kStandTop{360, 900};
    // Bike picture pixels to backdrop pixels, so that a bike fits the stand.
    static constexpr double kBikeScale = 0.66;
    // The tunnel's lamp, which lights the bike on the title backdrop.
    static constexpr Point kLampAt{360, 360};
    // The bike standing on the title backdrop.
    static constexpr const char* kTitleBike = "hayabusa";

    static std::vector<Picture> Pictures();

private:
    static void Workshop(CairoPainter& p);
    static void Tunnel(CairoPainter& p);
    static void Title(CairoPainter& p);
    static void BikeOnStand(CairoPainter& p);
    static void Stand(CairoPainter& p, double light);
};

}  // namespace artgen
