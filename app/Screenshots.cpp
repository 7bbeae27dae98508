#include "app/Screenshots.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <stdexcept>

#include "platform/core/DrawList.h"
#include "platform/core/SpriteLibrary.h"
#include "platform/posix/NewFile.h"

namespace revstand::app {

namespace {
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
    std::filesystem::path folder;
    if (const char* pictures = std::getenv("XDG_PICTURES_DIR"); pictures && *pictures) folder = pictures;
    else if (const char* home = std::getenv("HOME"); home && *home) folder = std::filesystem::path(home) / "Pictures";
    else throw std::runtime_error("neither XDG_PICTURES_DIR nor HOME is set");
    folder /= "Rev Stand";
    std::error_code error;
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
    return file.path();
}

}  // namespace revstand::app
