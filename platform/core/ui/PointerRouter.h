// Turns the pointers (the mouse, each finger on a touch screen, a script's fingers) and typed text
// into the widgets' events, each pointer with its own press, drag and the widgets it is over
// (platform/ui.h says how they meet). Backends and the headless driver queue; the frame's input
// step routes.
#pragma once

#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui.h"

namespace engine {

class PointerRouter {
public:
    // A press must travel this far (screen pixels) before it becomes a drag, so that a tap with a
    // shaky finger stays a tap.
    static constexpr float kDragThreshold = 5;
    // The mouse's pointer: a number that no touch identifier or script finger takes.
    static constexpr PointerId kMouse = std::numeric_limits<PointerId>::min();
    // Where a pointer that slides or is lifted off the screen goes: over no widget, so no tap lands.
    static constexpr Vec2 kOffScreen{-1, -1};

    // Positions in screen pixels, origin bottom-left. They take effect at the next input step. A
    // move or a lift of a pointer that is not down is nothing; a second press of one that is
    // finishes its first press where it was.
    void QueueDown(Vec2 position, PointerId pointer = kMouse);
    void QueueMove(Vec2 position, PointerId pointer = kMouse);
    void QueueUp(Vec2 position, PointerId pointer = kMouse);
    // Every pointer that is down when the input step comes to this lifts at `position`: the screen
    // went away from under the fingers, and their lifts will not be heard.
    void QueueUpAll(Vec2 position);
    void QueueText(std::string text);

    // Frame step 2: when anything was queued or the screen changed size, lays out the canvases;
    // then delivers what was queued, in order.
    void Route();

    // The topmost active widget at `position` whose graphic takes pointer events, or null, on the
    // layout as it stands now.
    static GameObject* HitTest(Vec2 position);

private:
    // HitTest on the layout of this input step.
    static GameObject* TopmostAt(Vec2 position);
    enum class Kind { Down, Move, Up, UpAll, Text };
    struct Event {
        Kind kind;
        PointerId pointer;
        Vec2 position;
        std::string text;
    };
    // A pointer that is down.
    struct Pointer {
        bool dragging = false;
        bool eligibleForClick = true;
        Vec2 pressPosition;
        Vec2 lastPosition;
        Ref<GameObject> pressTarget;           // took the down, gets the up
        Ref<GameObject> dragTarget;            // gets drag and end-of-drag
        std::vector<Ref<GameObject>> hovered;  // the widget under the pointer and its ancestors
    };
    void Down(PointerId id, Vec2 position);
    void Move(PointerId id, Vec2 position);
    void Up(PointerId id, Vec2 position);
    void Type(const std::string& text);
    static PointerEventData Data(PointerId id, Pointer& pointer, Vec2 position);
    void ExitLeftWidgets(PointerId id, Pointer& pointer, GameObject* hit, const PointerEventData& data);
    // True when a pointer other than `id` holds `object` pressed (drags it).
    bool PressedByAnother(PointerId id, const GameObject* object) const;
    bool DraggedByAnother(PointerId id, const GameObject* object) const;

    std::vector<Event> queued_;
    std::pair<int, int> laidOutScreen_{-1, -1};  // the screen size at the last layout pass
    std::map<PointerId, Pointer> down_;          // the pointers that are down
};

}  // namespace engine
