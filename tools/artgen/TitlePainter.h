// The title screen's pictures: the game's logo, the two language buttons and the privacy-policy
// button.
#pragma once

#include <string>
#include <vector>

#include "ArtGenerator.h"

class TitlePainter {
public:
    static std::vector<Picture> Pictures();

private:
    static void Logo(Painter& p);
    static void RevCounter(Painter& p);
    static void LogoLine(Painter& p, const std::string& text, Point centre, double size);
    static void LanguageButton(Painter& p, const std::string& badge, const std::string& name);
    static void PolicyButton(Painter& p);
};
