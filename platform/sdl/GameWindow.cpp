#include "platform/sdl/GameWindow.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/sdl/DisplayCheck.h"

namespace engine::sdl {

namespace {

Key KeyOf(SDL_Keycode code) {
    switch (code) {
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

GameWindow::GameWindow(int width, int height, const char* title, const WindowPlacement* placement) {
    if (!HasDisplay()) throw NoDisplayError("no display was found (DISPLAY is not set)");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw NoDisplayError(std::string("no display could be opened: ") + SDL_GetError());
    // Without gamepad support the game still plays with the keys: the missing part is not an error.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    if (const char* driver = SDL_GetCurrentVideoDriver(); IsInvisibleDriver(driver)) {
        const std::string name = driver;
        SDL_Quit();
        throw NoDisplayError("the video driver '" + name + "' shows no window");
    }
    // The software renderer draws into the window's own surface. Left to itself, SDL shows that
    // surface through an OpenGL texture, which without a graphics card is Mesa's software
    // rasteriser on a thread per core; the X server's shared memory shows it for far less.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    windowed_ = {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, false};
    if (placement) windowed_ = PlaceOnDisplays(*placement, UsableDisplays());
    const Uint32 flags = SDL_WINDOW_RESIZABLE | (windowed_.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window_ = SDL_CreateWindow(title, windowed_.x, windowed_.y, windowed_.width, windowed_.height, flags);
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
    for (const auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
    painter_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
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

Vec2 GameWindow::ScreenPoint(float windowX, float windowY) const {
    int windowWidth = 1, windowHeight = 1;
    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    // The renderer may have more pixels than the window has points (a high-density screen).
    const float scaleX = static_cast<float>(width()) / static_cast<float>(windowWidth);
    const float scaleY = static_cast<float>(height()) / static_cast<float>(windowHeight);
    return {windowX * scaleX, static_cast<float>(height()) - windowY * scaleY};
}

void GameWindow::HandlePointer(const SDL_Event& e, PointerRouter& router) {
    int windowWidth = 1, windowHeight = 1;
    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    const auto touchPoint = [&](const SDL_TouchFingerEvent& f) {
        return ScreenPoint(f.x * static_cast<float>(windowWidth), f.y * static_cast<float>(windowHeight));
    };
    switch (e.type) {
        // A touch screen also sends mouse events of its own; the finger events stand for those.
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                router.QueueDown(ScreenPoint(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID && (e.motion.state & SDL_BUTTON_LMASK))
                router.QueueMove(ScreenPoint(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                router.QueueUp(ScreenPoint(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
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
void GameWindow::FollowTextFocus() {
    const InputField* field = InputField::focused();
    const bool active = SDL_IsTextInputActive() == SDL_TRUE;
    if (field && !active) {
        if (const auto* rect = field->gameObject().GetComponent<RectTransform>()) {
            // Screen pixels (origin bottom-left) to window points (origin top-left).
            int windowWidth = 1, windowHeight = 1;
            SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
            const float scale = static_cast<float>(windowWidth) / static_cast<float>(std::max(1, width()));
            const Rect r = rect->screenRect();
            SDL_Rect area{static_cast<int>(r.x * scale),
                          static_cast<int>((static_cast<float>(height()) - r.y - r.height) * scale),
                          static_cast<int>(r.width * scale), static_cast<int>(r.height * scale)};
            SDL_SetTextInputRect(&area);
        }
        SDL_StartTextInput();
    } else if (!field && active) {
        SDL_StopTextInput();
    }
}

// Ctrl+V (Cmd+V on a Mac) and Shift+Insert.
bool GameWindow::IsPaste(const SDL_Keysym& key) {
    const bool command = (key.mod & (KMOD_CTRL | KMOD_GUI)) != 0;
    return (command && key.sym == SDLK_v) || ((key.mod & KMOD_SHIFT) && key.sym == SDLK_INSERT);
}

// The clipboard's text goes to the focused field as typing does; no more of it is read than a
// field keeps, however much the clipboard holds.
void GameWindow::PasteClipboard(PointerRouter& router) {
    if (!InputField::focused() || !SDL_HasClipboardText()) return;
    char* clipboard = SDL_GetClipboardText();
    if (!clipboard) return;
    router.QueueText(std::string(clipboard, strnlen(clipboard, InputField::kMaxTextBytes)));
    SDL_free(clipboard);
}

bool GameWindow::HandleEvents(Engine& engine) {
    PointerRouter& router = engine.pointer();
    FollowTextFocus();
    PlayRumble(engine);
    bool open = true;
    for (SDL_Event e; SDL_PollEvent(&e);) {
        if (HandlePad(e, engine)) continue;
        switch (e.type) {
            case SDL_QUIT: open = false; break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) engine.SetScreenSize(width(), height());
                FollowFocus(e.window.event, engine);
                break;
            // A phone's app goes to the background and comes back.
            case SDL_APP_WILLENTERBACKGROUND: engine.SetFocused(false); break;
            case SDL_APP_DIDENTERFOREGROUND: engine.SetFocused(true); break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                if (e.type == SDL_KEYDOWN && IsPaste(e.key.keysym)) PasteClipboard(router);
                const Key key = KeyOf(e.key.keysym.sym);
                if (key == Key::Count || e.key.repeat) break;
                engine.input().QueueKey(key, e.type == SDL_KEYDOWN);
                break;
            }
            case SDL_TEXTINPUT: router.QueueText(e.text.text); break;
            default: HandlePointer(e, router); break;
        }
    }
    return open;
}

// A gamepad plugged in is opened (those present at the start arrive the same way); one pulled out
// is closed and every pad button goes up, as on a lost focus, since it will not be heard lifted.
// Buttons and the right trigger become the engine's pad keys.
bool GameWindow::HandlePad(const SDL_Event& e, Engine& engine) {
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

void GameWindow::PlayRumble(Engine& engine) {
    const auto rumble = engine.input().TakeRumble();
    if (!rumble) return;
    const auto motor = [](float strength) { return static_cast<Uint16>(std::clamp(strength, 0.0f, 1.0f) * 0xFFFF); };
    const auto ms = static_cast<Uint32>(std::clamp(rumble->seconds, 0.0f, 10.0f) * 1000);
    for (const auto& [id, pad] : pads_)
        SDL_GameControllerRumble(pad, motor(rumble->lowFrequency), motor(rumble->highFrequency), ms);
}

// The game pauses while the window is out of focus or minimised (or hidden), and goes on when it
// is back in front; a restored window that has not got the focus yet waits for it.
void GameWindow::FollowFocus(Uint8 event, Engine& engine) {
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

void GameWindow::Show(const DrawList& list) {
    painter_->Paint(list);
    SDL_RenderPresent(renderer_);
}

}  // namespace engine::sdl
