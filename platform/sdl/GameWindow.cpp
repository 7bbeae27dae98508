#include "platform/sdl/GameWindow.h"

#include <algorithm>
#include <cstring>

#include "platform/sdl/DisplayCheck.h"
#include "platform/sdl/PngFile.h"

namespace engine::sdl {

namespace {

// SDL 2.26 has no hint for it: its X11 and Wayland drivers read these from the environment as the
// video starts.
void NameTheApp(const char* appId) {
    if (!appId) return;
    SDL_setenv("SDL_VIDEO_X11_WMCLASS", appId, 0);
    SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", appId, 0);
}

// The desktop's displays, without their panels and docks.
std::vector<SDL_Rect> UsableDisplays() {
    std::vector<SDL_Rect> displays;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect bounds;
        if (SDL_GetDisplayUsableBounds(i, &bounds) == 0) displays.push_back(bounds);
    }
    return displays;
}

}  // namespace

WindowPlacement PlaceOnDisplays(WindowPlacement wanted, const std::vector<SDL_Rect>& displays) {
    // The window's top strip must show, wide enough to grab and drag it back by its title bar.
    constexpr int kGrip = 64;
    const SDL_Rect top{wanted.x, wanted.y, wanted.width, kGrip};
    for (const SDL_Rect& display : displays) {
        SDL_Rect shown;
        if (SDL_IntersectRect(&top, &display, &shown) && shown.w >= kGrip && shown.h == kGrip) return wanted;
    }
    if (displays.empty()) {
        wanted.x = wanted.y = SDL_WINDOWPOS_CENTERED;
        return wanted;
    }
    const SDL_Rect& first = displays.front();
    wanted.width = std::min(wanted.width, first.w);
    wanted.height = std::min(wanted.height, first.h);
    wanted.x = first.x + (first.w - wanted.width) / 2;
    wanted.y = first.y + (first.h - wanted.height) / 2;
    return wanted;
}

GameWindow::GameWindow(int width, int height, WindowName name, const WindowPlacement* placement) {
    if (!HasDisplay()) throw NoDisplayError("no display was found (DISPLAY is not set)");
    NameTheApp(name.appId);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw NoDisplayError(std::string("no display could be opened: ") + SDL_GetError());
    if (const char* driver = SDL_GetCurrentVideoDriver(); IsInvisibleDriver(driver)) {
        const std::string driverName = driver;
        SDL_Quit();
        throw NoDisplayError("the video driver '" + driverName + "' shows no window");
    }
    // The software renderer draws into the window's own surface. Left to itself, SDL shows that
    // surface through an OpenGL texture, which without a graphics card is Mesa's software
    // rasteriser on a thread per core; the X server's shared memory shows it for far less.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    windowed_ = {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, false};
    if (placement) windowed_ = PlaceOnDisplays(*placement, UsableDisplays());
    const Uint32 flags = SDL_WINDOW_RESIZABLE | (windowed_.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window_ = SDL_CreateWindow(name.title, windowed_.x, windowed_.y, windowed_.width, windowed_.height, flags);
    if (!window_) throw std::runtime_error(std::string("cannot open the window: ") + SDL_GetError());
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());
    SDL_RendererInfo info;
    vsync_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    // The software renderer says it waits for the screen, but only a surface shown through a
    // texture does; on the X server's shared memory the game keeps its own time.
    if ((info.flags & SDL_RENDERER_SOFTWARE) && !SDL_GetHintBoolean(SDL_HINT_FRAMEBUFFER_ACCELERATION, SDL_TRUE))
        vsync_ = false;
    painter_ = std::make_unique<Painter>(renderer_);
}

GameWindow::~GameWindow() {
    painter_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

std::string GameWindow::SetIcon(const std::string& path) {
    const DecodedPng icon = DecodePng(path);
    if (!icon.surface) return icon.error;
    SDL_SetWindowIcon(window_, icon.surface.get());
    return "";
}

int GameWindow::width() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int GameWindow::height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

void GameWindow::ToggleFullscreen() { SetFullscreen(!isFullscreen()); }

void GameWindow::SetFullscreen(bool fullscreen) {
    if (fullscreen == isFullscreen()) return;
    if (fullscreen) windowed_ = placement();
    SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool GameWindow::isFullscreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

WindowPlacement GameWindow::placement() const {
    if (isFullscreen()) {
        WindowPlacement full = windowed_;
        full.fullscreen = true;
        return full;
    }
    WindowPlacement now;
    SDL_GetWindowPosition(window_, &now.x, &now.y);
    SDL_GetWindowSize(window_, &now.width, &now.height);
    return now;
}

SDL_Point GameWindow::pointSize() const {
    SDL_Point size{1, 1};
    SDL_GetWindowSize(window_, &size.x, &size.y);
    return size;
}

Vec2 GameWindow::ScreenPoint(float windowX, float windowY) const {
    const SDL_Point points = pointSize();
    // The renderer may have more pixels than the window has points (a high-density screen).
    const float scaleX = static_cast<float>(width()) / static_cast<float>(points.x);
    const float scaleY = static_cast<float>(height()) / static_cast<float>(points.y);
    return {windowX * scaleX, static_cast<float>(height()) - windowY * scaleY};
}

Vec2 GameWindow::ScreenPointAt(float fractionX, float fractionY) const {
    const SDL_Point points = pointSize();
    return ScreenPoint(fractionX * static_cast<float>(points.x), fractionY * static_cast<float>(points.y));
}

SDL_Rect GameWindow::WindowRect(const Rect& r) const {
    const float scale = static_cast<float>(pointSize().x) / static_cast<float>(std::max(1, width()));
    return {static_cast<int>(r.x * scale), static_cast<int>((static_cast<float>(height()) - r.y - r.height) * scale),
            static_cast<int>(r.width * scale), static_cast<int>(r.height * scale)};
}

void GameWindow::Show(const DrawList& list) {
    painter_->Paint(list);
    SDL_RenderPresent(renderer_);
}

}  // namespace engine::sdl
