/*
 * Renders the engine's draw list off screen and writes it out as a PNG. SaveScreenshotInPictures
 * paints first, then settles the folder and the name, and only then opens the file, so a missing
 * pictures folder leaves no file behind. Failures reach the caller as exceptions.
 */
#include "app/Screenshots.h"

#include <ctime>
#include <filesystem>
#include <stdexcept>

#include "platform/core/draw/DrawList.h"
#include "platform/core/draw/SpriteLibrary.h"
#include "platform/posix/NewFile.h"
#include "platform/posix/XdgFolders.h"

namespace revstand::app {

namespace {
// Local time to the second, so two calls within one second give the same name. The result has 28
// characters, well within the buffer.
std::string MomentName() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char name[64];
    std::strftime(name, sizeof name, "revstand-%Y%m%d-%H%M%S.png", &local);
    return name;
}
}  // namespace

void PaintScreenshot(engine::sdl::OffscreenFrame& picture) {
    engine::SpriteLibrary::FinishBackgroundDecodes();
    picture.Paint(engine::DrawList::Build(picture.width(), picture.height()));
}

std::string ScreenshotPathInPictures() {
    const std::string pictures = engine::posix::PicturesFolder();
    if (pictures.empty())
        throw std::runtime_error(
            "there is no pictures folder: neither XDG_PICTURES_DIR, user-dirs.dirs nor HOME names an absolute one");
    const std::filesystem::path folder = std::filesystem::path(pictures) / "Rev Stand";
    std::error_code error;
    // A folder that already exists sets no error here; only a failure does.
    std::filesystem::create_directories(folder, error);
    if (error) throw std::runtime_error("cannot make " + folder.string() + ": " + error.message());
    return (folder / MomentName()).string();
}

std::string SaveScreenshotInPictures(const engine::Engine& engine) {
    engine::sdl::OffscreenFrame picture(engine.options().screenWidth, engine.options().screenHeight);
    PaintScreenshot(picture);
    engine::posix::NewFile file(ScreenshotPathInPictures());
    picture.SavePng(file.stream(), file.path());
    file.Close();
    // The name comes from the file, since it may differ from the one asked for.
    return file.path();
}

}  // namespace revstand::app
