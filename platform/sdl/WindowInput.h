// What the player does in the game's window, as the engine hears it: the keys, the mouse as a
// finger and each finger on a touch screen one more, the gamepads, typed and pasted text, the
// window's size and focus, and its closing.
#pragma once

#include <SDL.h>

#include <map>

#include "platform/core/Engine.h"
#include "platform/core/ui/PointerRouter.h"
#include "platform/sdl/GameWindow.h"

namespace engine::sdl {

class WindowInput {
public:
    // Listens to `window`, which outlives it, and takes up the gamepads plugged in.
    explicit WindowInput(const GameWindow& window);
    ~WindowInput();  // lets go of the gamepads
    WindowInput(const WindowInput&) = delete;
    WindowInput& operator=(const WindowInput&) = delete;

    // Hands what happened since the last call to the engine: its keys, its pointer router, the
    // window's size and focus; plays the rumble the game asked for. False once the player has
    // closed the window.
    bool HandleEvents(Engine& engine);

private:
    void HandleKey(const SDL_KeyboardEvent& e, Engine& engine);
    void HandlePointer(const SDL_Event& e, PointerRouter& router);
    void FollowTextFocus();
    void FollowFocus(Uint8 event, Engine& engine);
    bool HandlePad(const SDL_Event& e, Engine& engine);
    void PlayRumble(Engine& engine);
    static bool IsPaste(const SDL_Keysym& key);
    static void PasteClipboard(PointerRouter& router);

    const GameWindow& window_;
    bool hasFocus_ = true;  // until the window says otherwise: a window manager may never tell
    bool minimised_ = false;
    // The gamepads plugged in, by their joystick instance; taken up and let go as they come and go.
    std::map<SDL_JoystickID, SDL_GameController*> pads_;
    bool rightTriggerDown_ = false;
};

}  // namespace engine::sdl
