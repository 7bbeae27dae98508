// The page's touches, mouse and keys as the engine's pointers and keys, its size as the screen's,
// and the tab being hidden or shown, or the game covered by a card of the page's, as the game's
// focus. The mouse is a pointer, and so is each finger on the screen, at once. The handlers only
// queue; the frame's input step routes.
#pragma once

#include <string>

#include "platform/core/Engine.h"

namespace engine::web {

class BrowserInput {
public:
    // Listens on the canvas named by `canvasSelector` ("#canvas") and on the page's window.
    BrowserInput(Engine& engine, std::string canvasSelector);
    ~BrowserInput();  // stops listening
    BrowserInput(const BrowserInput&) = delete;
    BrowserInput& operator=(const BrowserInput&) = delete;

    // The canvas's size in drawing pixels: its size on the page times the screen's pixel ratio
    // (at most kMaxPixelRatio), so that a phone's sharp screen gets sharp pictures, one drawing
    // pixel to each of its own.
    int width() const { return width_; }
    int height() const { return height_; }
    // Drawing pixels per CSS pixel of the page.
    double pixelRatio() const { return width_ / cssWidth_; }
    // Sizes the drawing buffer to the canvas as the page lays it out now; tells the engine when
    // that changed. Called before each frame.
    void FollowCanvasSize();
    // A phone's on-screen keyboard comes up only for a text box of the page: while a text field of
    // the game has the focus, a text box of the page, invisible over the field, has it too, and
    // what is typed into it (by any keyboard) becomes the field's text. Called before each frame.
    void FollowTextFocus();

    // The sharpest phones have three device pixels to a CSS pixel; a buffer past that would be
    // scaled down again by the browser, its fill rate spent for nothing.
    static constexpr double kMaxPixelRatio = 3;

    // Called from the event handlers (public for them only). Positions are the page's window
    // coordinates (CSS pixels from its top-left), as the browser tells them.
    void PointerDown(PointerId pointer, double clientX, double clientY);
    void PointerMove(PointerId pointer, double clientX, double clientY);
    void PointerUp(PointerId pointer, double clientX, double clientY);
    bool Key(const char* code, bool down, bool repeat);  // true for a key the game knows
    void Type(const char* text);                         // to the focused text field, if any
    void SetVisible(bool visible);
    // The page lays a card of its own over the game (the WebGL lost, a phone held sideways): the
    // game is held as in a hidden tab until the card goes.
    void SetCovered(bool covered);
    void TextEntered(const char* text);  // the page's text box holds this now
    // The engine let go of every pointer (the focus went): the mouse button is up until pressed again.
    void ForgetPresses() { mouseDown = false; }
    bool mouseDown = false;

private:
    Vec2 ScreenPoint(double clientX, double clientY) const;
    void FollowFocus();

    Engine& engine_;
    std::string canvas_;
    int width_ = 0;
    int height_ = 0;
    double cssWidth_ = 1;
    double cssHeight_ = 1;
    bool textEntryShown_ = false;  // the page's text box is over a field
    bool visible_ = true;          // the tab
    bool covered_ = false;         // by a card of the page's
};

}  // namespace engine::web
