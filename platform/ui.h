// The user interface: a canvas of rectangles (widgets) over the world, with images, texts,
// buttons, a text field, a grid layout and pointer events.
//
// Canvas units: a reference screen of 720 x 1280 is scaled to fit inside the screen; a taller
// screen gets more height, a wider one keeps the reference width, centred in the view (below).
// The canvas root sits at the centre of the screen, so a widget's world position is in screen
// pixels (origin bottom-left, y up), and a child's local position is relative to its parent's
// pivot, in canvas units.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine.h"

namespace engine {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const Rect&) const = default;
};

// Where the game is shown, in screen pixels (origin bottom-left): the whole screen, or on a screen
// wider than 9:16 a 9:16 column in its middle at the screen's full height. The world and the
// canvases are drawn inside it and take taps only there; the bands beside it show the backdrops'
// edges (Image::extendEdges, SpriteRenderer::extendEdges).
Rect ViewRect(int screenWidth, int screenHeight);
Rect ViewRect();  // of the screen the game runs on

// The root of a user interface: every widget under it is laid out and drawn over the world.
class Canvas : public Component<Canvas> {
public:
    Vec2 referenceResolution{720, 1280};
    // Canvases of a higher order are drawn over those of a lower one and take the pointer first;
    // equal orders keep the order the canvases were made in.
    int sortingOrder = 0;
    float scaleFactor() const;  // screen pixels per canvas unit
    // In canvas units: the reference width, and as much height as the view's shape gives.
    Vec2 size() const;
    void Awake() override;   // takes the screen's size at once, so widgets built next see it
    void Update() override;  // follows the screen size
    // Centres the canvas on the screen, scales it and sizes its rectangle in canvas units.
    void FollowScreen();
};

// Where a widget sits in its parent's rectangle. Anchors are fractions of the parent's size; with
// both anchors equal (the default, the centre) the widget has a fixed size `sizeDelta` and its
// transform's local position places its pivot. Spread anchors stretch it with the parent.
class RectTransform : public Component<RectTransform> {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};

    // The widget's rectangle in its own space, around the pivot: x and y are its lower-left corner.
    Rect rect() const;
    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    // True when `screenPoint` (pixels, bottom-left origin) lies inside the widget.
    bool Contains(Vec2 screenPoint) const;

    // The rectangle's size in canvas units: `sizeDelta`, plus the parent's share between spread anchors.
    Vec2 size() const;
    // Where the anchors put the pivot in the parent's space, before the anchored position.
    Vec2 AnchorReference() const;
    struct Corners {
        Vec2 lowerLeft, lowerRight, upperRight, upperLeft;
    };
    // The rectangle's corners in screen pixels, origin bottom-left.
    Corners screenCorners() const;
    // The smallest upright rectangle around the corners, in screen pixels, origin bottom-left.
    Rect screenRect() const;
    // Keeps the anchored position while the parent's rectangle changes; the layout pass calls it.
    void FollowAnchors();

private:
    Vec2 lastReference_;
    bool followsAnchors_ = false;
};

// Which pointer an event is of: the mouse, one finger on a touch screen, or a script's finger.
// The number only tells the pointers that are down at once apart.
using PointerId = std::int64_t;

// What a pointer event carries. Positions are screen pixels, origin bottom-left, y up.
struct PointerEventData {
    Vec2 position;       // where the pointer is now
    Vec2 pressPosition;  // where it went down
    Vec2 delta;          // movement since the last event
    PointerId pointerId = 0;
};

// Handlers a component can implement. Down, up, exit and click go to the topmost widget under the
// pointer that takes pointer events; drag and end-of-drag go to the nearest drag handler at or
// above the widget where the press began.
//
// Every pointer is on its own: a thumb holds one widget while another finger taps a second, and a
// pointer's up or exit reaches only what that pointer pressed. A widget pressed by one pointer
// belongs to it until that pointer lifts: another landing on it presses nothing, and another
// passing over it sends it no exit. A drag handler follows one pointer at a time, the first to
// drag it; another pointer's swipe over it still ends that pointer's press, with no drag events.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& data) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& data) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& data) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& data) = 0;
};

// A component that receives down, up and exit and overrides what it needs:
//     class ButtonsManager : public Component<ButtonsManager, EventTrigger> { ... };
class EventTrigger : public ComponentBase,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerExitHandler {
public:
    void OnPointerDown(const PointerEventData&) override {}
    void OnPointerUp(const PointerEventData&) override {}
    void OnPointerExit(const PointerEventData&) override {}
};

// Clips its children, drawing and pointer events alike, to its own rectangle (to the upright box
// around it, when turned). The RPM gauge's mask widens to show more of its stripes.
class RectMask : public Component<RectMask> {};

// Something drawn in a widget's rectangle.
class Graphic : public ComponentBase {
public:
    Color color;
    bool raycastTarget = true;  // takes pointer events
};

class Image : public Component<Image, Graphic> {
public:
    SpritePtr sprite;             // null draws a flat rectangle in `color`
    bool preserveAspect = false;  // the whole picture, as large as fits in the rectangle
    // The picture's shape kept and the rectangle covered, the picture running past it on two
    // sides: for a backdrop stretched over the screen, whatever shape the window takes.
    bool coverRect = false;
    // A backdrop: its outermost rows and columns of pixels run on to the screen's edges, so that
    // it fills whatever the rectangle leaves uncovered and, dimmed, the bands beside the view.
    bool extendEdges = false;
};

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class Text : public Component<Text, Graphic> {
public:
    Text() { raycastTarget = false; }
    std::string text;   // UTF-8
    int fontSize = 28;  // canvas units
    bool bold = false;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;  // breaks lines at the rectangle's width
    // An edge around the letters that keeps them readable on any backdrop, drawn under them:
    // `outlineWidth` canvas units wide (0 for none), growing with the widget's scale. Its colour's
    // alpha is multiplied by the text's, so a fading text fades with its edge.
    Color outlineColor = Color::Black();
    float outlineWidth = 0;
};

// Listeners called in the order they were added. An instantiated copy starts with none: the code
// that makes it wires it.
class ButtonEvent {
public:
    ButtonEvent() = default;
    ButtonEvent(const ButtonEvent&) {}
    ButtonEvent& operator=(const ButtonEvent&) { return *this; }
    void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    void Invoke() const;

private:
    std::vector<std::function<void()>> listeners_;
};

// A click target. Clicks reach the listeners while `interactable`; a pressed button draws its
// graphic darker.
class Button : public Component<Button>,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerExitHandler,
               public IPointerClickHandler {
public:
    ButtonEvent onClick;
    bool interactable = true;
    Ref<Graphic> targetGraphic;  // the graphic that shows the pressed look; the own one if null
    bool isPressed() const { return pressed_; }
    // What the target graphic's colour is multiplied by: darker while pressed, faded while not
    // interactable.
    Color stateTint() const;

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnPointerExit(const PointerEventData& data) override;
    void OnPointerClick(const PointerEventData& data) override;
    void Links(LinkVisitor& v) override { v(targetGraphic); }

private:
    bool pressed_ = false;
};

// A one-line text field: a tap focuses it, typed and pasted text and Backspace edit it, Return
// leaves it. Whatever it is handed, it stays safe to keep, compare and draw: control characters
// (line breaks, tabs) are dropped, bytes that are not UTF-8 each become U+FFFD, and no more than
// kMaxTextBytes are kept. It shows the end of its text, as much as fits, and draws nothing outside
// its rectangle.
class InputField : public Component<InputField>, public IPointerClickHandler {
public:
    static constexpr std::size_t kMaxTextBytes = 64 * 1024;
    // Backspace held down repeats after this long, this often (unscaled seconds).
    static constexpr float kRepeatDelay = 0.5f;
    static constexpr float kRepeatInterval = 0.05f;

    std::string text;
    int characterLimit = 0;   // in characters; 0 for no limit
    Ref<Text> textComponent;  // shows the end of `text`
    bool isFocused() const;
    void ActivateInputField();
    void DeactivateInputField();
    void Awake() override;  // clips what the field draws to its rectangle
    void OnPointerClick(const PointerEventData& data) override;
    void Links(LinkVisitor& v) override { v(textComponent); }

    // Typed or pasted text, cleaned and cut at the character limit; the pointer router hands it
    // to the focused field.
    void AppendText(std::string_view typed);
    void Update() override;        // Backspace, Return, and showing `text` in `textComponent`
    static InputField* focused();  // the field that takes typed text, or null

    // `typed` as the field keeps it: valid UTF-8 with no control characters.
    static std::string CleanText(std::string_view typed);
    // The end of `text` that a line `width` canvas units wide holds at `fontSize`, each character
    // reckoned on the wide side (a line of no known width: its last 256 characters).
    static std::string_view VisibleText(std::string_view text, float width, int fontSize);

private:
    void RemoveLastCharacter();
    void RepeatBackspace();
    void ShowText();
    float backspaceHeld_ = 0;  // unscaled seconds Backspace has been held
    float nextRepeat_ = 0;
};

// Lays its children out in cells, row by row from the top, left to right, as many to a row as fit
// between the side paddings; the block is aligned in the rectangle as `childAlignment` says.
class GridLayoutGroup : public Component<GridLayoutGroup> {
public:
    struct Padding {
        int left = 0, right = 0, top = 0, bottom = 0;
    };
    Vec2 cellSize{100, 100};
    Vec2 spacing;
    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    void Update() override;  // lays out the active children
    void LayOut();
};

// A widget: an object with a RectTransform, under `parent`, its pivot at `position` (canvas units).
GameObject* CreateWidget(std::string name, Transform* parent, Vec2 position, Vec2 size);

}  // namespace engine
