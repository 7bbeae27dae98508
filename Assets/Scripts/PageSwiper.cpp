#include "Assets/Scripts/PageSwiper.h"

#include <cmath>

#include "Assets/Scripts/AudioManager.h"
#include "Assets/Scripts/BikesManager.h"
#include "Assets/Scripts/GameKeys.h"

namespace revstand {

using namespace engine;

namespace {
// A page is as wide as the strip, which spans the canvas: the screen's width on a phone, the
// view's in a window wider than a phone. Drags are measured against the same width.
float PageWidth(const GameObject& strip) {
    const auto* rect = strip.GetComponent<RectTransform>();
    return rect ? rect->screenRect().width : static_cast<float>(App::screenWidth());
}
}  // namespace

void PageSwiper::Start() {
    panelLocation = transform().position();
    newLocation = panelLocation;
    firstLocalPosition_ = transform().localPosition;
    screenWidth_ = App::screenWidth();
    screenHeight_ = App::screenHeight();
}

void PageSwiper::Update() {
    FollowScreen();
    KeyboardControls();
}

void PageSwiper::KeyboardControls() {
    if (GameKeys::PrevPage()) GoToPrevPage();
    if (GameKeys::NextPage()) GoToNextPage();
}

void PageSwiper::OnDrag(const PointerEventData& data) {
    // One to one with the finger, across only.
    const float d = data.pressPosition.x - data.position.x;
    transform().SetPosition({panelLocation.x - d, panelLocation.y, panelLocation.z});
}

void PageSwiper::Drag(const PointerEventData& data) {
    const float f = (data.pressPosition.x - data.position.x) / PageWidth(gameObject());  // > 0: the finger went left
    if (std::fabs(f) >= percentThreshold) {
        newLocation = panelLocation;
        if (f > 0 && currentPage < totalPages) TurnPage(1);
        else if (f < 0 && currentPage > 1) TurnPage(-1);
        // At either end this slides the strip back to its own page.
        MoveTo();
    } else {
        StartRoutine(SmoothMove(transform().position(), panelLocation, easing));
    }
}

void PageSwiper::GoToNextPage() {
    if (currentPage >= totalPages) return;
    TurnPage(1);
    MoveTo();
}

void PageSwiper::GoToPrevPage() {
    if (currentPage <= 1) return;
    TurnPage(-1);
    MoveTo();
}

// The player's turn by one page is heard; the garage's own jump at its start is not.
void PageSwiper::TurnPage(int step) {
    ChangePage(step);
    if (AudioManager::instance) AudioManager::instance->Play("page", 1);
}

void PageSwiper::GoToPage(int page) {
    ChangePage(page);
    MoveTo();
}

void PageSwiper::ChangePage(int page) {
    const float w = PageWidth(gameObject());
    currentPage += page;
    if (page >= 1) {
        newLocation.x -= static_cast<float>(page) * w;
        if (page != 1) {
            // A jump from the first page: `page` names where to go, not how far.
            currentPage = page;
            newLocation.x += w;
        }
    }
    if (page <= 0) newLocation.x += w;
    if (auto* garage = FindObjectOfType<BikesManager>()) {
        garage->UpdateBtNext();
        garage->UpdateBtPrev();
        garage->UpdateTxtNotice();
    }
}

void PageSwiper::MoveTo() {
    StartRoutine(SmoothMove(transform().position(), newLocation, easing));
    panelLocation = newLocation;
}

Routine PageSwiper::SmoothMove(Vec3 startpos, Vec3 endpos, float seconds) {
    float t = 0;
    do {
        t += Time::deltaTime() / seconds;
        float s = Clamp(t, 0.0f, 1.0f);
        s = s * s * (3 - 2 * s);
        transform().SetPosition(startpos + (endpos - startpos) * s);
        co_await NextFrame();
    } while (t <= 1);
}

// The pages lie a page width apart and the strip rests on the page on show, whatever the
// window's size does: a resize ends any slide and puts everything where the new size wants it.
void PageSwiper::FollowScreen() {
    if (App::screenWidth() == screenWidth_ && App::screenHeight() == screenHeight_) return;
    screenWidth_ = App::screenWidth();
    screenHeight_ = App::screenHeight();
    StopAllRoutines();
    const auto* strip = gameObject().GetComponent<RectTransform>();
    const float pageWidth = strip ? strip->rect().width : 0;
    for (std::size_t i = 0; i < transform().childCount(); ++i)
        transform().GetChild(i).localPosition.x = pageWidth * static_cast<float>(i);
    transform().localPosition = firstLocalPosition_ - Vec3{pageWidth * static_cast<float>(currentPage - 1), 0, 0};
    panelLocation = newLocation = transform().position();
}

}  // namespace revstand
