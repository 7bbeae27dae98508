/*
 * Turns d-pad and south-button presses into a garage position and finds that card's object by its
 * number to frame or activate it. Positions count from 1 across the garage, slots from 0 within a
 * page, row by row. Each frame the focus is matched to the swiper's page before keys are read, and
 * the moves here end in FocusOn.
 */
#include "Assets/Scripts/GarageFocus.h"

#include <algorithm>
#include <string>

#include "Assets/Scripts/BikesManager.h"
#include "Assets/Scripts/BtBike.h"
#include "Assets/Scripts/GameKeys.h"
#include "Assets/Scripts/PageSwiper.h"
#include "platform/ui.h"

namespace revstand {

using namespace engine;

BtBike* GarageFocus::Card(int position) {
    GameObject* card = FindObject("btBike" + std::to_string(position));
    return card ? card->GetComponent<BtBike>() : nullptr;
}

int GarageFocus::CardsOnPage(int page) {
    // With 20 bikes, page 3 has 20 - 16 = 4 cards and page 4 has 0.
    return std::clamp(BikesManager::allBikes - (page - 1) * kCardsPerPage, 0, kCardsPerPage);
}

void GarageFocus::Update() {
    if (BikesManager::allBikes <= 0) return;
    // Done before the cover check, so the frame keeps up with the page even under a popup.
    if (focused != 0) FollowPage(PageSwiper::currentPage);
    if (GameKeys::Covered()) return;
    const bool up = Input::GetKeyDown(Key::PadUp), down = Input::GetKeyDown(Key::PadDown);
    const bool left = Input::GetKeyDown(Key::PadLeft), right = Input::GetKeyDown(Key::PadRight);
    const bool south = Input::GetKeyDown(Key::PadA);
    if (focused == 0) {
        // The first press only shows where the frame is.
        if (up || down || left || right || south) FocusOn((PageSwiper::currentPage - 1) * kCardsPerPage + 1);
        return;
    }
    if (left || right) MoveAcross(right ? 1 : -1);
    if (up || down) Move(0, down ? 1 : -1);
    if (south) {
        if (BtBike* card = Card(focused)) card->Activate();
    }
}

// The page changed under the frame: the same column and row on the new page, or its last card.
void GarageFocus::FollowPage(int page) {
    if (PageOf(focused) == page || CardsOnPage(page) == 0) return;
    // With 20 bikes, going from position 8 (slot 7) to page 3 gives slot 3, position 20.
    const int slot = std::min((focused - 1) % kCardsPerPage, CardsOnPage(page) - 1);
    FocusOn((page - 1) * kCardsPerPage + slot + 1);
}

void GarageFocus::Move(int columns, int rows) {
    const int page = PageOf(focused), first = (page - 1) * kCardsPerPage + 1;
    const int slot = focused - first + columns + rows * kColumns;
    if (slot >= 0 && slot < CardsOnPage(page)) FocusOn(first + slot);
}

// Within the row, or over the page's edge to the near column of the page beside it.
void GarageFocus::MoveAcross(int columns) {
    const int slot = (focused - 1) % kCardsPerPage, column = slot % kColumns + columns;
    const int page = PageOf(focused), first = (page - 1) * kCardsPerPage + 1;
    if (column >= 0 && column < kColumns && slot + columns < CardsOnPage(page)) {
        FocusOn(first + slot + columns);
        return;
    }
    const int next = page + columns;
    auto* swiper = FindObjectOfType<PageSwiper>();
    // CardsOnPage(0) is a full page, not 0, hence the separate lower bound.
    if (!swiper || CardsOnPage(next) == 0 || next < 1) return;
    const int row = slot / kColumns, nearColumn = columns > 0 ? 0 : kColumns - 1;
    // With 10 bikes, right from position 4 aims at slot 2 but lands on slot 1, position 10.
    const int nextSlot = std::min(row * kColumns + nearColumn, CardsOnPage(next) - 1);
    FocusOn((next - 1) * kCardsPerPage + nextSlot + 1);
    // The swiper changes currentPage at once, so the next FollowPage finds a match and leaves this
    // landing alone.
    if (columns > 0) swiper->GoToNextPage();
    else swiper->GoToPrevPage();
}

void GarageFocus::FocusOn(int position) {
    if (BtBike* old = Card(focused)) old->ShowPadFocus(false);
    focused = position;
    if (BtBike* card = Card(focused)) card->ShowPadFocus(true);
}

}  // namespace revstand
