// Writes the generated header "art/BikeArtLayout.h": the size of every sprite and, for each bike,
// where its outlets, engine and camera target are. The file is rewritten only when its text
// changes, so the game is not recompiled for nothing.
#pragma once

#include <string>
#include <vector>

#include "ArtGenerator.h"

namespace artgen {

class LayoutHeaderWriter {
public:
    static std::string Text(const std::vector<Picture>& pictures);
    static bool Write(const std::vector<Picture>& pictures, const std::string& path);
};

}  // namespace artgen
