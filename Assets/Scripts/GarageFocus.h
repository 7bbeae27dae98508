#pragma once

#include "platform/engine.h"

namespace revstand {

class BtBike;
class PageSwiper;

// The gamepad's way through the garage: a frame on one card, shown from the first press of the
// d-pad or the south button. The d-pad moves it over the page's two columns and four rows; across
// from a page's edge it turns the page and lands on the near card there. When the page changes by
// any other way (the shoulders, the arrows, a swipe), the frame goes to the same place on the new
// page. South buys the framed card or, once it is the player's, chooses it. Popups take the pad.
class GarageFocus : public engine::Component<GarageFocus> {
public:
    static constexpr int kCardsPerPage = 8;
    static constexpr int kColumns = 2;

    int focused = 0;  // the framed card's garage position, 1 to allBikes; 0 before the pad is used

    void Update() override;

private:
    static BtBike* Card(int position);
    static int CardsOnPage(int page);
    static int PageOf(int position) { return (position - 1) / kCardsPerPage + 1; }
    void FollowPage(int page);
    void Move(int columns, int rows);
    void MoveAcross(int columns);
    void FocusOn(int position);
};

}  // namespace revstand
