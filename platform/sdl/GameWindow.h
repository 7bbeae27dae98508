// The game's window: a resizable portrait window with its renderer, in full screen or not, with its
// title, icon and the name the desktop knows it by. What is heard in it is WindowInput's.
#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/draw/DrawList.h"
#include "platform/sdl/Painter.h"
#include "platform/ui.h"

namespace engine::sdl {

// There is no screen to open a window on.
class NoDisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Where a window stands and how large it is, in the desktop's points, and whether it fills its
// screen; a full-screen window's place and size are the ones it goes back to.
struct WindowPlacement {
    int x = 0;
    int y = 0;
    int width = 540;
    int height = 960;
    bool fullscreen = false;
};

// Where a remembered window goes: where it was, while enough of it shows on one of the displays
// (their usable areas), else centred on the first and no larger than it, so it is never lost.
WindowPlacement PlaceOnDisplays(WindowPlacement wanted, const std::vector<SDL_Rect>& displays);

// What the desktop knows a window by.
struct WindowName {
    const char* title = "";
    // The menu entry's name (its .desktop file's, without the extension), by which the desktop
    // matches the window to the entry and takes the entry's icon: X11's WM_CLASS and Wayland's app
    // id. Null: SDL's own, the program's file name. One the environment gives already wins.
    const char* appId = nullptr;
};

class GameWindow {
public:
    // Centred, or at `placement` (kept on a display). Throws NoDisplayError when there is no
    // display, std::runtime_error when SDL fails.
    GameWindow(int width, int height, WindowName name, const WindowPlacement* placement = nullptr);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // The picture in the PNG file at `path` as the window's icon, for a desktop that shows the
    // window's own (under X11: a panel, the window switcher). Gives why it could not, or an empty text.
    std::string SetIcon(const std::string& path);
    void Show(const DrawList& list);  // paints and presents
    bool hasVsync() const { return vsync_; }
    // The drawing's size in pixels, which a high-density screen makes larger than the window's
    // size in points.
    int width() const;
    int height() const;
    void ToggleFullscreen();
    void SetFullscreen(bool fullscreen);
    bool isFullscreen() const;
    // Where the window is now, for the next start.
    WindowPlacement placement() const;

    // A point of the window (points, origin top-left) as the engine's screen has it (pixels,
    // origin bottom-left).
    Vec2 ScreenPoint(float windowX, float windowY) const;
    // The same of a point given as fractions of the window's width and height, as a touch screen
    // gives its fingers.
    Vec2 ScreenPointAt(float fractionX, float fractionY) const;
    // A rectangle of the engine's screen in the window's points.
    SDL_Rect WindowRect(const Rect& screenRect) const;

private:
    SDL_Point pointSize() const;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<Painter> painter_;
    bool vsync_ = false;
    WindowPlacement windowed_;  // where a full-screen window goes back to
};

}  // namespace engine::sdl
