// The game's window: a resizable portrait window whose mouse (or touch screen) is the finger.
#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <stdexcept>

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

class GameWindow {
public:
    // Throws NoDisplayError when there is no display, std::runtime_error when SDL fails.
    GameWindow(int width, int height, const char* title);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Hands what happened since the last call to the engine's keys and the pointer router.
    // False once the player has closed the window.
    bool HandleEvents(Engine& engine, PointerRouter& router);
    void Show(const DrawList& list);  // paints and presents
    bool hasVsync() const { return vsync_; }
    int width() const;
    int height() const;
    void ToggleFullscreen();

private:
    Vec2 ScreenPoint(float windowX, float windowY) const;  // window pixels to the engine's screen
    void HandlePointer(const SDL_Event& e, PointerRouter& router);
    void FollowTextFocus();
    static bool IsPaste(const SDL_Keysym& key);
    static void PasteClipboard(PointerRouter& router);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<Painter> painter_;
    bool vsync_ = false;
    std::optional<SDL_FingerID> finger_;
};

}  // namespace engine::sdl
