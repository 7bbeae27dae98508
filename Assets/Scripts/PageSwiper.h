#pragma once

#include "platform/engine.h"
#include "platform/ui.h"

namespace revstand {

// Turns the garage's page holder into a horizontal strip of pages, one screen wide each. The strip
// follows a dragging finger and snaps to the next or previous page when the drag covered a fifth
// of the screen, or springs back; the garage's buttons, the arrow keys and the garage's start-up
// move it too. Every move is an eased slide. Positions are the strip's world position, which on
// the canvas is in screen pixels.
class PageSwiper : public engine::Component<PageSwiper>, public engine::IDragHandler, public engine::IEndDragHandler {
public:
    static inline int currentPage = 1;  // the page on show, from 1; shared, kept across scenes

    float percentThreshold = 0.2f;  // of the screen width, to change the page
    float easing = 0.2f;            // seconds a slide takes
    int totalPages = 1;

    void Start() override;
    void Update() override;

    void OnDrag(const engine::PointerEventData& data) override;
    void OnEndDrag(const engine::PointerEventData& data) override { Drag(data); }
    void Drag(const engine::PointerEventData& data);

    void GoToNextPage();
    void GoToPrevPage();
    void GoToPage(int page);  // a jump from the first page

private:
    engine::Vec3 panelLocation;  // where the strip rests for its page
    engine::Vec3 newLocation;    // where the next slide goes
    // The strip's first-frame place on its parent, and the screen it was measured on: a new
    // screen size moves everything measured in pixels.
    engine::Vec3 firstLocalPosition_;
    int screenWidth_ = 0;
    int screenHeight_ = 0;

    void KeyboardControls();
    void TurnPage(int step);  // ChangePage by one, with the page's sound
    void ChangePage(int page);
    void MoveTo();
    engine::Routine SmoothMove(engine::Vec3 startpos, engine::Vec3 endpos, float seconds);
    void FollowScreen();
};

}  // namespace revstand
