// revstand_artgen --sprites <folder> --layout <header> [--icons <folder>] [--web-icons <folder>]
//                 [--window-icon <folder>]:
// draws every sprite of the game into the folder and writes the bike layout header; with --icons,
// also the desktop icons, laid out as an icon theme's folders are; with --web-icons, the icons
// that only the browser's manifest names; with --window-icon, the icon the window carries.
#include <cstring>
#include <iostream>
#include <string>

#include "ArtGenerator.h"
#include "IconPainter.h"
#include "LayoutHeaderWriter.h"

int main(int argc, char** argv) {
    std::string sprites, layout, icons, webIcons, windowIcon;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--sprites") == 0) sprites = argv[i + 1];
        if (std::strcmp(argv[i], "--layout") == 0) layout = argv[i + 1];
        if (std::strcmp(argv[i], "--icons") == 0) icons = argv[i + 1];
        if (std::strcmp(argv[i], "--web-icons") == 0) webIcons = argv[i + 1];
        if (std::strcmp(argv[i], "--window-icon") == 0) windowIcon = argv[i + 1];
    }
    if (sprites.empty() || layout.empty()) {
        std::cerr << "usage: revstand_artgen --sprites <folder> --layout <header> [--icons <folder>] "
                     "[--web-icons <folder>] [--window-icon <folder>]\n";
        return 2;
    }
    std::vector<artgen::Picture> pictures = artgen::ArtGenerator::Pictures();
    if (!artgen::ArtGenerator::DrawAll(pictures, sprites)) return 1;
    if (!icons.empty() && !artgen::ArtGenerator::DrawAll(artgen::IconPainter::Pictures(), icons)) return 1;
    if (!webIcons.empty() && !artgen::ArtGenerator::DrawAll(artgen::IconPainter::MaskablePictures(), webIcons))
        return 1;
    if (!windowIcon.empty() && !artgen::ArtGenerator::DrawAll(artgen::IconPainter::WindowPictures(), windowIcon))
        return 1;
    if (!artgen::LayoutHeaderWriter::Write(pictures, layout)) {
        std::cerr << "revstand_artgen: cannot write " << layout << "\n";
        return 1;
    }
    return 0;
}
