/*
 * Gathers the bikes and the pictures of six painters into one list, then paints that list into PNG
 * files on several threads. The list carries drawing callbacks, not pixels, and DrawAll runs them.
 * Callbacks of different pictures can run at the same time, so they must not change anything they
 * share.
 */
#include "ArtGenerator.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <thread>

#include "BackdropPainter.h"
#include "BikeCatalogue.h"
#include "BikeDrawingGeometry.h"
#include "BikePainter.h"
#include "EffectPainter.h"
#include "GaragePainter.h"
#include "PopupPainter.h"
#include "TitlePainter.h"
#include "UiPainter.h"

namespace artgen {

std::vector<Picture> ArtGenerator::Pictures() {
    std::vector<Picture> pictures;
    for (const BikeDesign& design : BikeCatalogue::Bikes()) {
        // The callback holds a reference to the catalogue's entry, so that entry must outlive the
        // list.
        pictures.push_back({"bikes/" + design.key, BikeDrawingGeometry::kWidth, BikeDrawingGeometry::kHeight,
                            [&design](CairoPainter& p) { BikePainter::Draw(p, design); }});
    }
    for (Picture& picture : BackdropPainter::Pictures()) pictures.push_back(std::move(picture));
    for (Picture& picture : EffectPainter::Pictures()) pictures.push_back(std::move(picture));
    for (Picture& picture : UiPainter::Pictures()) pictures.push_back(std::move(picture));
    for (Picture& picture : GaragePainter::Pictures()) pictures.push_back(std::move(picture));
    for (Picture& picture : TitlePainter::Pictures()) pictures.push_back(std::move(picture));
    for (Picture& picture : PopupPainter::Pictures()) pictures.push_back(std::move(picture));
    return pictures;
}

bool ArtGenerator::DrawAll(const std::vector<Picture>& pictures, const std::string& folder) {
    std::atomic<size_t> next{0};
    std::atomic<bool> ok{true};
    std::mutex errors;
    auto work = [&] {
        // The atomic increment gives each index to one worker. With 3 pictures and 2 workers the
        // counter ends at 5, as each worker takes one index past the end before it stops.
        for (size_t i = next++; i < pictures.size(); i = next++) {
            const Picture& picture = pictures[i];
            std::filesystem::path path = std::filesystem::path(folder) / (picture.key + ".png");
            // The overload with an error code does not throw for a folder it cannot make; an
            // exception leaving a worker would end the program.
            std::error_code ignored;
            std::filesystem::create_directories(path.parent_path(), ignored);
            CairoPainter painter(picture.width, picture.height);
            picture.draw(painter);
            if (!painter.WritePng(path.string())) {
                std::lock_guard lock(errors);
                std::cerr << "revstand_artgen: cannot write " << path << "\n";
                ok = false;
            }
        }
    };
    // hardware_concurrency() may return 0 when the count is unknown, and the clamp still leaves
    // one worker.
    unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 16u);
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t) workers.emplace_back(work);
    for (std::thread& worker : workers) worker.join();
    return ok;
}

}  // namespace artgen
