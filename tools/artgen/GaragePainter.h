// The garage's pictures: each bike's card picture (its stand drawing framed close), the card's
// panel, the padlock over a locked bike, the buy and go buttons, and the page buttons.
#pragma once

#include <vector>

#include "ArtGenerator.h"

namespace artgen {

class GaragePainter {
public:
    // A card picture has the shape of the card's 290 × 140 picture box, at about 1.4 pixels a
    // canvas unit: sharp on a phone, and forty of them decode to about 12 MB.
    static constexpr int kCardPictureWidth = 400;
    static constexpr int kCardPictureHeight = 193;

    static std::vector<Picture> Pictures();

private:
    static void Card(CairoPainter& p);
    static void Lock(CairoPainter& p);
    static void BuyButton(CairoPainter& p);
    static void GoButton(CairoPainter& p);
    static void PageButton(CairoPainter& p, int direction);  // +1 for next (pointing right), -1 for previous
};

}  // namespace artgen
