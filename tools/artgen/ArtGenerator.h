// Every picture the game loads, by sprite key, and the drawing of all of them into a folder, in
// parallel. Each picture is drawn on its own surface, so the result does not depend on the order.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "CairoPainter.h"

namespace artgen {

struct Picture {
    std::string key;  // "bikes/xj6" is written to <folder>/bikes/xj6.png
    int width = 0, height = 0;
    std::function<void(CairoPainter&)> draw;
};

class ArtGenerator {
public:
    static std::vector<Picture> Pictures();
    // Draws every picture under folder; false (with the failures on stderr) if any could not be written.
    static bool DrawAll(const std::vector<Picture>& pictures, const std::string& folder);
};

}  // namespace artgen
