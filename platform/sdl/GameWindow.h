// The game's window: a resizable portrait window whose mouse is a finger, and each finger on a touch
// screen one more.
#pragma once

#include <SDL.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/core/DrawList.h"
#include "platform/core/Engine.h"
#include "platform/core/PointerRouter.h"
#include "platform/sdl/Painter.h"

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

class GameWindow {
public:
    // Centred, or at `placement` (kept on a display). Throws NoDisplayError when there is no
    // display, std::runtime_error when SDL fails.
    GameWindow(int width, int height, const char* title, const WindowPlacement* placement = nullptr);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Hands what happened since the last call to the engine: its keys, its pointer router, the
    // window's size and focus. False once the player has closed the window.
    bool HandleEvents(Engine& engine);
    void Show(const DrawList& list);  // paints and presents
    bool hasVsync() const { return vsync_; }
    int width() const;
    int height() const;
    void ToggleFullscreen();
    void SetFullscreen(bool fullscreen);
    bool isFullscreen() const;
    // Where the window is now, for the next start.
    WindowPlacement placement() const;

private:
    Vec2 ScreenPoint(float windowX, float windowY) const;  // window pixels to the engine's screen
    void HandlePointer(const SDL_Event& e, PointerRouter& router);
    void FollowTextFocus();
    void FollowFocus(Uint8 event, Engine& engine);
    bool HandlePad(const SDL_Event& e, Engine& engine);
    void PlayRumble(Engine& engine);
    static bool IsPaste(const SDL_Keysym& key);
    static void PasteClipboard(PointerRouter& router);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<Painter> painter_;
    bool vsync_ = false;
    bool hasFocus_ = true;  // until the window says otherwise: a window manager may never tell
    bool minimised_ = false;
    // The gamepads plugged in, by their joystick instance; taken up and let go as they come and go.
    std::map<SDL_JoystickID, SDL_GameController*> pads_;
    bool rightTriggerDown_ = false;

    WindowPlacement windowed_;  // where a full-screen window goes back to
};

}  // namespace engine::sdl
