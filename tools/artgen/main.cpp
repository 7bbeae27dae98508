// revstand_artgen --sprites <folder> --layout <header>: draws every sprite of the game into the
// folder and writes the bike layout header.
#include <cstring>
#include <iostream>
#include <string>

#include "ArtGenerator.h"
#include "LayoutHeaderWriter.h"

int main(int argc, char** argv) {
    std::string sprites, layout;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--sprites") == 0) sprites = argv[i + 1];
        if (std::strcmp(argv[i], "--layout") == 0) layout = argv[i + 1];
    }
    if (sprites.empty() || layout.empty()) {
        std::cerr << "usage: revstand_artgen --sprites <folder> --layout <header>\n";
        return 2;
    }
    std::vector<artgen::Picture> pictures = artgen::ArtGenerator::Pictures();
    if (!artgen::ArtGenerator::DrawAll(pictures, sprites)) return 1;
    if (!artgen::LayoutHeaderWriter::Write(pictures, layout)) {
        std::cerr << "revstand_artgen: cannot write " << layout << "\n";
        return 1;
    }
    return 0;
}
