#include "platform/sdl/WindowInput.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace engine::sdl {

namespace {

Key KeyOf(const SDL_Keysym& key, bool down) {
    switch (key.sym) {
        case SDLK_w: return Key::W;
        case SDLK_r: return Key::R;
        case SDLK_a: return Key::A;
        case SDLK_s: return Key::S;
        case SDLK_d: return Key::D;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Return;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;  // a phone's back button
        case SDLK_SPACE: return Key::Space;
        case SDLK_F11: return Key::F11;
        case SDLK_m: return Key::M;
        case SDLK_F12: return Key::F12;
        // Down only with Ctrl held; up whatever was let go of first.
        case SDLK_q: return !down || (key.mod & KMOD_CTRL) ? Key::CtrlQ : Key::Count;
        default: return Key::Count;
    }
}

Key PadKeyOf(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return Key::PadA;
        case SDL_CONTROLLER_BUTTON_B: return Key::PadB;
        case SDL_CONTROLLER_BUTTON_X: return Key::PadX;
        case SDL_CONTROLLER_BUTTON_Y: return Key::PadY;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return Key::PadLeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return Key::PadRightShoulder;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return Key::PadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return Key::PadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return Key::PadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return Key::PadRight;
        default: return Key::Count;
    }
}

// The right trigger's travel (0 to 32767) past which it counts as pressed, and below which released.
constexpr Sint16 kTriggerDown = 16000;
constexpr Sint16 kTriggerUp = 12000;

}  // namespace

WindowInput::WindowInput(const GameWindow& window) : window_(window) {
    // Without gamepad support the game still plays with the keys: the missing part is not an error.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

WindowInput::~WindowInput() {
    for (const auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void WindowInput::HandlePointer(const SDL_Event& e, PointerRouter& router) {
    const auto mousePoint = [&](Sint32 x, Sint32 y) {
        return window_.ScreenPoint(static_cast<float>(x), static_cast<float>(y));
    };
    const auto touchPoint = [&](const SDL_TouchFingerEvent& f) { return window_.ScreenPointAt(f.x, f.y); };
    switch (e.type) {
        // A touch screen also sends mouse events of its own; the finger events stand for those.
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                router.QueueDown(mousePoint(e.button.x, e.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID && (e.motion.state & SDL_BUTTON_LMASK))
                router.QueueMove(mousePoint(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                router.QueueUp(mousePoint(e.button.x, e.button.y));
            break;
        // Every finger is a pointer of its own.
        case SDL_FINGERDOWN:
            if (e.tfinger.touchId != SDL_MOUSE_TOUCHID) router.QueueDown(touchPoint(e.tfinger), e.tfinger.fingerId);
            break;
        case SDL_FINGERMOTION:
            if (e.tfinger.touchId != SDL_MOUSE_TOUCHID) router.QueueMove(touchPoint(e.tfinger), e.tfinger.fingerId);
            break;
        case SDL_FINGERUP:
            if (e.tfinger.touchId != SDL_MOUSE_TOUCHID) router.QueueUp(touchPoint(e.tfinger), e.tfinger.fingerId);
            break;
        default: break;
    }
}

// The on-screen keyboard (and, on a desktop, the input method) is up exactly while a text field
// has the focus, placed beside the field.
void WindowInput::FollowTextFocus() {
    const InputField* field = InputField::focused();
    const bool active = SDL_IsTextInputActive() == SDL_TRUE;
    if (field && !active) {
        if (const auto* rect = field->gameObject().GetComponent<RectTransform>()) {
            SDL_Rect area = window_.WindowRect(rect->screenRect());
            SDL_SetTextInputRect(&area);
        }
        SDL_StartTextInput();
    } else if (!field && active) {
        SDL_StopTextInput();
    }
}

// Ctrl+V (Cmd+V on a Mac) and Shift+Insert.
bool WindowInput::IsPaste(const SDL_Keysym& key) {
    const bool command = (key.mod & (KMOD_CTRL | KMOD_GUI)) != 0;
    return (command && key.sym == SDLK_v) || ((key.mod & KMOD_SHIFT) && key.sym == SDLK_INSERT);
}

// The clipboard's text goes to the focused field as typing does; no more of it is read than a
// field keeps, however much the clipboard holds.
void WindowInput::PasteClipboard(PointerRouter& router) {
    if (!InputField::focused() || !SDL_HasClipboardText()) return;
    char* clipboard = SDL_GetClipboardText();
    if (!clipboard) return;
    router.QueueText(std::string(clipboard, strnlen(clipboard, InputField::kMaxTextBytes)));
    SDL_free(clipboard);
}

void WindowInput::HandleKey(const SDL_KeyboardEvent& e, Engine& engine) {
    const bool down = e.type == SDL_KEYDOWN;
    if (down && IsPaste(e.keysym)) PasteClipboard(engine.pointer());
    const Key key = KeyOf(e.keysym, down);
    if (key != Key::Count && !e.repeat) engine.input().QueueKey(key, down);
}

bool WindowInput::HandleEvents(Engine& engine) {
    PointerRouter& router = engine.pointer();
    FollowTextFocus();
    PlayRumble(engine);
    bool open = true;
    for (SDL_Event e; SDL_PollEvent(&e);) {
        if (HandlePad(e, engine)) continue;
        switch (e.type) {
            case SDL_QUIT: open = false; break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    engine.SetScreenSize(window_.width(), window_.height());
                FollowFocus(e.window.event, engine);
                break;
            // A phone's app goes to the background and comes back.
            case SDL_APP_WILLENTERBACKGROUND: engine.SetFocused(false); break;
            case SDL_APP_DIDENTERFOREGROUND: engine.SetFocused(true); break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: HandleKey(e.key, engine); break;
            case SDL_TEXTINPUT: router.QueueText(e.text.text); break;
            default: HandlePointer(e, router); break;
        }
    }
    return open;
}

// A gamepad plugged in is opened (those present at the start arrive the same way); one pulled out
// is closed and every pad button goes up, as on a lost focus, since it will not be heard lifted.
// Buttons and the right trigger become the engine's pad keys.
bool WindowInput::HandlePad(const SDL_Event& e, Engine& engine) {
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED:
            if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which)) {
                // Told twice of one pad, keep one reference to it.
                if (!pads_.emplace(SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)), pad).second)
                    SDL_GameControllerClose(pad);
            }
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (const auto it = pads_.find(e.cdevice.which); it != pads_.end()) {
                SDL_GameControllerClose(it->second);
                pads_.erase(it);
                for (int k = static_cast<int>(Key::PadA); k < static_cast<int>(Key::Count); ++k)
                    engine.input().QueueKey(static_cast<Key>(k), false);
                rightTriggerDown_ = false;
            }
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const Key key = PadKeyOf(e.cbutton.button);
            if (key != Key::Count) engine.input().QueueKey(key, e.type == SDL_CONTROLLERBUTTONDOWN);
            return true;
        }
        case SDL_CONTROLLERAXISMOTION:
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) {
                // Two thresholds, so that a trigger resting near one does not chatter.
                const bool down = rightTriggerDown_ ? e.caxis.value > kTriggerUp : e.caxis.value > kTriggerDown;
                if (down != rightTriggerDown_) engine.input().QueueKey(Key::PadRightTrigger, down);
                rightTriggerDown_ = down;
            }
            return true;
        default: return false;
    }
}

void WindowInput::PlayRumble(Engine& engine) {
    const auto rumble = engine.input().TakeRumble();
    if (!rumble) return;
    const auto motor = [](float strength) { return static_cast<Uint16>(std::clamp(strength, 0.0f, 1.0f) * 0xFFFF); };
    const auto ms = static_cast<Uint32>(std::clamp(rumble->seconds, 0.0f, 10.0f) * 1000);
    for (const auto& [id, pad] : pads_)
        SDL_GameControllerRumble(pad, motor(rumble->lowFrequency), motor(rumble->highFrequency), ms);
}

// The game pauses while the window is out of focus or minimised (or hidden), and goes on when it
// is back in front; a restored window that has not got the focus yet waits for it.
void WindowInput::FollowFocus(Uint8 event, Engine& engine) {
    switch (event) {
        case SDL_WINDOWEVENT_FOCUS_LOST: hasFocus_ = false; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: hasFocus_ = true; break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: minimised_ = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN: minimised_ = false; break;
        default: return;
    }
    engine.SetFocused(hasFocus_ && !minimised_);
}

}  // namespace engine::sdl
