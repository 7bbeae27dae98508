// The title screen's pictures: the game's logo, the two language buttons and the privacy-policy
// button.
#pragma once

#include <string>
#include <vector>

#include "ArtGenerator.h"

namespace artgen {

class TitlePainter {
public:
    static std::vector<Picture> Pictures();

private:
    static void Logo(CairoPainter& p);
    static void RevCounter(CairoPainter& p);
    static void LogoLine(CairoPainter& p, const std::string& text, Point centre, double size);
    static void LanguageButton(CairoPainter& p, const std::string& badge, const std::string& name);
    static void PolicyButton(CairoPainter& p);
};

}  // namespace artgen
