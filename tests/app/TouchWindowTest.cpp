// The window's touch screen, with finger events pushed into a real window as SDL reports them:
// every finger is a pointer of its own, so that a thumb holds the throttle (or the mouse does, on
// a laptop with a touch screen) while another finger taps the pop button, and each lifts only
// what it pressed; the window out of focus lets go of them all.
#include <string>

#include "Assets/Scripts/AudioManager.h"
#include "Assets/Scripts/DataManager.h"
#include "WindowFixture.h"
#include "platform/core/ui/UiTree.h"

namespace {

class TouchWindowTest : public WindowTest {
protected:
    // The centre of a widget, in the window's points (origin top-left): the window is 540 x 960.
    static SDL_FPoint CentreOf(const std::string& name) {
        engine::UiTree::LayOut();
        const engine::Rect r = engine::FindObject(name)->GetComponent<engine::RectTransform>()->screenRect();
        return {r.x + r.width / 2, 960 - (r.y + r.height / 2)};
    }
    // A finger down, moved or up at a widget's centre, as a touch screen tells it: normalised to
    // the window.
    static void PushFinger(Uint32 type, SDL_FingerID finger, const std::string& name) {
        const SDL_FPoint at = CentreOf(name);
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = finger;
        e.tfinger.x = at.x / 540;
        e.tfinger.y = at.y / 960;
        SDL_PushEvent(&e);
    }
    static void PushMouse(Uint32 type, const std::string& name) {
        const SDL_FPoint at = CentreOf(name);
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = static_cast<Sint32>(at.x);
        e.button.y = static_cast<Sint32>(at.y);
        SDL_PushEvent(&e);
    }
    static void PushKey(Uint32 type, SDL_Keycode key) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        SDL_PushEvent(&e);
    }
    static void PushWindow(SDL_WindowEventID event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        SDL_PushEvent(&e);
    }
    static int Pops() {
        const auto& counts = revstand::AudioManager::instance->playCounts();
        const auto it = counts.find("pipoco");
        return it == counts.end() ? 0 : it->second;
    }
};

TEST_F(TouchWindowTest, AThumbHoldsTheThrottleWhileAnotherFingerTapsThePopButton) {
    for (const bool mouseThumb : {false, true}) {
        SCOPED_TRACE(mouseThumb ? "the mouse holds the throttle" : "a finger holds the throttle");
        const auto thumb = [&](Uint32 fingerType, Uint32 mouseType) {
            if (mouseThumb) PushMouse(mouseType, "btAccelerate");
            else PushFinger(fingerType, 7, "btAccelerate");
        };
        Frames(30);
        thumb(SDL_FINGERDOWN, SDL_MOUSEBUTTONDOWN);
        Frames(90);
        ASSERT_TRUE(bike().accelerating);
        const int pops = Pops();
        PushFinger(SDL_FINGERDOWN, 3, "btPipoco");
        Frames(2);
        PushFinger(SDL_FINGERUP, 3, "btPipoco");
        Frames(2);
        EXPECT_EQ(Pops(), pops + 1) << "the other finger's pop";
        EXPECT_TRUE(bike().accelerating) << "the thumb still holds the throttle";
        thumb(SDL_FINGERUP, SDL_MOUSEBUTTONUP);
        Frames(2);
        EXPECT_FALSE(bike().accelerating) << "the thumb lifted";
        Frames(120);
    }
}

TEST_F(TouchWindowTest, OutOfFocusTheMouseTheFingerAndTheKeysHeldAreLetGoAndNothingLands) {
    Frames(30);
    const bool echo = revstand::DataManager::echo;
    PushMouse(SDL_MOUSEBUTTONDOWN, "btAccelerate");
    PushFinger(SDL_FINGERDOWN, 3, "btEcho");
    PushKey(SDL_KEYDOWN, SDLK_UP);
    Frames(60);
    ASSERT_TRUE(bike().accelerating);
    ASSERT_TRUE(driver->engine().input().held(engine::Key::Up));

    PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    Frames(3);
    EXPECT_FALSE(driver->engine().focused());
    EXPECT_FALSE(bike().accelerating) << "the throttle let go as if the mouse button lifted";
    EXPECT_FALSE(driver->engine().input().held(engine::Key::Up));

    PushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
    Frames(2);
    EXPECT_TRUE(driver->engine().focused());
    PushFinger(SDL_FINGERUP, 3, "btEcho");  // lifts the window no longer waits for
    PushMouse(SDL_MOUSEBUTTONUP, "btAccelerate");
    PushKey(SDL_KEYUP, SDLK_UP);
    Frames(30);
    EXPECT_EQ(revstand::DataManager::echo, echo) << "no tap landed on the echo button";
    EXPECT_FALSE(bike().accelerating);
}

}  // namespace
