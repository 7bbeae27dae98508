// Turns one pointer (the finger, or the mouse acting as one) and typed text into the widgets'
// events. Backends and the headless driver queue; the frame's input step routes.
#pragma once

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

    // Positions in screen pixels, origin bottom-left. They take effect at the next input step.
    void QueueDown(Vec2 position);
    void QueueMove(Vec2 position);
    void QueueUp(Vec2 position);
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
    enum class Kind { Down, Move, Up, Text };
    struct Event {
        Kind kind;
        Vec2 position;
        std::string text;
    };
    void Down(Vec2 position);
    void Move(Vec2 position);
    void Up(Vec2 position);
    void Type(const std::string& text);
    PointerEventData Data(Vec2 position);
    void ExitLeftWidgets(GameObject* hit, const PointerEventData& data);

    std::vector<Event> queued_;
    std::pair<int, int> laidOutScreen_{-1, -1};  // the screen size at the last layout pass
    bool down_ = false;
    bool dragging_ = false;
    bool eligibleForClick_ = false;
    Vec2 pressPosition_;
    Vec2 lastPosition_;
    Ref<GameObject> pressTarget_;           // took the down, gets the up
    Ref<GameObject> dragTarget_;            // gets drag and end-of-drag
    std::vector<Ref<GameObject>> hovered_;  // the widget under the pointer and its ancestors
};

}  // namespace engine
