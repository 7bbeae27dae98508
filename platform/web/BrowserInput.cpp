#include "platform/web/BrowserInput.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>

// The page's text box (js/textentry.js).
extern "C" {
void revstand_text_entry_make(const char* canvasSelector);
void revstand_text_entry_show(double x, double y, double width, double height, const char* text);
void revstand_text_entry_hide();
int revstand_text_entry_focused();
}

namespace engine::web {

namespace {

// KeyboardEvent.code: the key's place on the keyboard, whatever its layout prints on it.
engine::Key KeyOfCode(std::string_view code) {
    struct Pair {
        std::string_view code;
        engine::Key key;
    };
    static constexpr Pair kKeys[] = {
        {"KeyW", Key::W},
        {"KeyR", Key::R},
        {"KeyA", Key::A},
        {"KeyS", Key::S},
        {"KeyD", Key::D},
        {"ArrowUp", Key::Up},
        {"ArrowDown", Key::Down},
        {"ArrowLeft", Key::Left},
        {"ArrowRight", Key::Right},
        {"Enter", Key::Return},
        {"NumpadEnter", Key::Return},
        {"Backspace", Key::Backspace},
        {"Escape", Key::Escape},
        {"Space", Key::Space},
        {"KeyM", Key::M},
    };
    for (const Pair& pair : kKeys)
        if (pair.code == code) return pair.key;
    return Key::Count;
}

// A printable key's text is one character (some UTF-8 bytes); named keys ("Enter", "Shift") are words.
bool IsTyped(const char* key) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(key);
    if (bytes[0] == 0) return false;
    const std::size_t length = std::strlen(key);
    const std::size_t first = bytes[0] < 0x80 ? 1 : bytes[0] < 0xE0 ? 2 : bytes[0] < 0xF0 ? 3 : 4;
    return length == first && bytes[0] >= 0x20 && bytes[0] != 0x7F;
}

BrowserInput& Of(void* data) { return *static_cast<BrowserInput*>(data); }

BrowserInput* listening = nullptr;  // the one whose page text box is there, for its handler

// Every touch is a finger of its own, told apart by its identifier.
EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void* data) {
    BrowserInput& input = Of(data);
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& t = e->touches[i];
        if (!t.isChanged) continue;
        switch (type) {
            case EMSCRIPTEN_EVENT_TOUCHSTART: input.PointerDown(t.identifier, t.clientX, t.clientY); break;
            case EMSCRIPTEN_EVENT_TOUCHMOVE: input.PointerMove(t.identifier, t.clientX, t.clientY); break;
            default: input.PointerUp(t.identifier, t.clientX, t.clientY); break;
        }
    }
    // Taken: no mouse events are made up from the touch, and the page neither scrolls nor zooms.
    return EM_TRUE;
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void* data) {
    BrowserInput& input = Of(data);
    if (e->button != 0 && type != EMSCRIPTEN_EVENT_MOUSEMOVE) return EM_FALSE;
    switch (type) {
        case EMSCRIPTEN_EVENT_MOUSEDOWN:
            input.mouseDown = true;
            input.PointerDown(PointerRouter::kMouse, e->clientX, e->clientY);
            break;
        case EMSCRIPTEN_EVENT_MOUSEMOVE:
            if (input.mouseDown) input.PointerMove(PointerRouter::kMouse, e->clientX, e->clientY);
            break;
        case EMSCRIPTEN_EVENT_MOUSEUP:
            if (!input.mouseDown) return EM_FALSE;
            input.mouseDown = false;
            input.PointerUp(PointerRouter::kMouse, e->clientX, e->clientY);
            break;
        default: return EM_FALSE;
    }
    return EM_TRUE;
}

EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* e, void* data) {
    BrowserInput& input = Of(data);
    if (type == EMSCRIPTEN_EVENT_KEYPRESS) return EM_FALSE;
    // The page's text box types and deletes by itself, and tells its whole text; Return and
    // Escape still reach the game, which closes the field or the popup.
    if (revstand_text_entry_focused() != 0) {
        const std::string_view code(e->code);
        if (code == "Enter" || code == "NumpadEnter" || code == "Escape")
            input.Key(e->code, type == EMSCRIPTEN_EVENT_KEYDOWN, e->repeat);
        return EM_FALSE;
    }
    const bool taken = input.Key(e->code, type == EMSCRIPTEN_EVENT_KEYDOWN, e->repeat);
    if (type == EMSCRIPTEN_EVENT_KEYDOWN && !e->ctrlKey && !e->metaKey && !e->altKey && IsTyped(e->key)) {
        input.Type(e->key);
        return EM_TRUE;
    }
    return taken ? EM_TRUE : EM_FALSE;
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* data) {
    Of(data).SetVisible(!e->hidden);
    return EM_FALSE;
}

}  // namespace

BrowserInput::BrowserInput(Engine& engine, std::string canvasSelector)
    : engine_(engine), canvas_(std::move(canvasSelector)) {
    const char* canvas = canvas_.c_str();
    emscripten_set_touchstart_callback(canvas, this, EM_FALSE, OnTouch);
    emscripten_set_touchmove_callback(canvas, this, EM_FALSE, OnTouch);
    emscripten_set_touchend_callback(canvas, this, EM_FALSE, OnTouch);
    emscripten_set_touchcancel_callback(canvas, this, EM_FALSE, OnTouch);
    emscripten_set_mousedown_callback(canvas, this, EM_FALSE, OnMouse);
    // Moves and the lift are heard anywhere on the page, so that a drag may leave the canvas.
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, OnMouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, OnMouse);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, OnKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, OnKey);
    emscripten_set_visibilitychange_callback(this, EM_FALSE, OnVisibility);
    revstand_text_entry_make(canvas);
    listening = this;
    FollowCanvasSize();
}

BrowserInput::~BrowserInput() {
    emscripten_html5_remove_all_event_listeners();
    if (listening == this) listening = nullptr;
}

void BrowserInput::FollowTextFocus() {
    const InputField* field = InputField::focused();
    const auto* rect = field ? field->gameObject().GetComponent<RectTransform>() : nullptr;
    if (!rect) {
        if (textEntryShown_) revstand_text_entry_hide();
        textEntryShown_ = false;
        return;
    }
    textEntryShown_ = true;
    // Over the field, so that a second tap on it lands in the box itself, which every phone
    // answers with its keyboard.
    const Rect r = rect->screenRect();
    const double ratio = pixelRatio();
    revstand_text_entry_show(r.x / ratio, (height_ - r.y - r.height) / ratio, r.width / ratio, r.height / ratio,
                             field->text.c_str());
}

void BrowserInput::TextEntered(const char* text) {
    InputField* field = InputField::focused();
    if (!field) return;
    // The field cleans it and holds to its limit, as with typed text.
    field->text.clear();
    field->AppendText(text);
}

void BrowserInput::FollowCanvasSize() {
    double cssWidth = 0, cssHeight = 0;
    emscripten_get_element_css_size(canvas_.c_str(), &cssWidth, &cssHeight);
    cssWidth_ = std::max(1.0, cssWidth);
    cssHeight_ = std::max(1.0, cssHeight);
    const double ratio = std::clamp(emscripten_get_device_pixel_ratio(), 1.0, kMaxPixelRatio);
    const int width = static_cast<int>(std::lround(cssWidth_ * ratio));
    const int height = static_cast<int>(std::lround(cssHeight_ * ratio));
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    emscripten_set_canvas_element_size(canvas_.c_str(), width_, height_);
    engine_.SetScreenSize(width_, height_);
}

Vec2 BrowserInput::ScreenPoint(double clientX, double clientY) const {
    // From the canvas's own corner, wherever the page lays it out, for touches and the mouse
    // alike: the mouse's press is heard on the canvas but its moves and its lift on the whole
    // window, and all three must be measured from the same place.
    double corner[2] = {0, 0};
    EM_ASM(
        {
            var canvas = document.querySelector(UTF8ToString($0));
            if (!canvas) return;
            var box = canvas.getBoundingClientRect();
            HEAPF64[$1 >> 3] = box.left;
            HEAPF64[($1 >> 3) + 1] = box.top;
        },
        canvas_.c_str(), corner);
    const double cssX = clientX - corner[0], cssY = clientY - corner[1];
    // The page's y runs down; the engine's runs up from the bottom.
    return {static_cast<float>(cssX * width_ / cssWidth_), static_cast<float>(height_ - cssY * height_ / cssHeight_)};
}

void BrowserInput::PointerDown(PointerId pointer, double clientX, double clientY) {
    engine_.pointer().QueueDown(ScreenPoint(clientX, clientY), pointer);
}
void BrowserInput::PointerMove(PointerId pointer, double clientX, double clientY) {
    engine_.pointer().QueueMove(ScreenPoint(clientX, clientY), pointer);
}
void BrowserInput::PointerUp(PointerId pointer, double clientX, double clientY) {
    engine_.pointer().QueueUp(ScreenPoint(clientX, clientY), pointer);
}

void BrowserInput::Type(const char* text) {
    if (InputField::focused()) engine_.pointer().QueueText(text);
}

bool BrowserInput::Key(const char* code, bool down, bool repeat) {
    const engine::Key key = KeyOfCode(code);
    if (key == engine::Key::Count) return false;
    if (!repeat) engine_.input().QueueKey(key, down);
    return true;
}

void BrowserInput::SetVisible(bool visible) {
    visible_ = visible;
    FollowFocus();
}

void BrowserInput::SetCovered(bool covered) {
    covered_ = covered;
    FollowFocus();
}

// A hidden tab, or a game the player cannot see, is held as a window out of focus is: the fingers
// on the throttle and the buttons are let go, the picture and the sound stop where they are, and
// both go on when the game is seen again.
void BrowserInput::FollowFocus() { engine_.SetFocused(visible_ && !covered_); }

}  // namespace engine::web

// The page's text box tells its text through this.
extern "C" EMSCRIPTEN_KEEPALIVE void revstand_text_entered(const char* text) {
    if (engine::web::listening) engine::web::listening->TextEntered(text);
}
