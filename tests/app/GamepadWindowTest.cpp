// The window's gamepads, with SDL's virtual game controller under an Xvfb of the test's own: a pad
// plugged in while the game runs is taken up, its buttons and right trigger reach the game as the
// pad keys, its rumble plays when the game asks, and pulled out it is let go with its held buttons
// released; plugged in again, it works again, all without a restart.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "WindowFixture.h"

namespace {

using engine::Key;

// A virtual pad that counts the rumbles the window plays on it.
class VirtualPad {
public:
    VirtualPad() {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "test pad";
        desc.userdata = this;
        desc.Rumble = [](void* self, Uint16 low, Uint16) {
            auto* pad = static_cast<VirtualPad*>(self);
            ++pad->rumbles;
            pad->lastLow = low;
            return 0;
        };
        index_ = SDL_JoystickAttachVirtualEx(&desc);
        instance_ = SDL_JoystickGetDeviceInstanceID(index_);
    }
    ~VirtualPad() { Unplug(); }
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    bool attached() const { return index_ >= 0; }
    void Unplug() {
        if (index_ >= 0) SDL_JoystickDetachVirtual(index_);
        index_ = -1;
    }
    // Only once the window has opened the pad does SDL hold its state.
    void SetButton(SDL_GameControllerButton button, bool down) {
        SDL_JoystickSetVirtualButton(SDL_JoystickFromInstanceID(instance_), button, down ? 1 : 0);
    }
    // The right trigger `fraction` of its way down. A virtual pad's axis runs the joystick's whole
    // range, which SDL maps onto the trigger's 0 to 32767.
    void SetRightTrigger(float fraction) {
        const auto raw = static_cast<Sint16>(fraction * 65535.0f - 32768.0f);
        SDL_JoystickSetVirtualAxis(SDL_JoystickFromInstanceID(instance_), SDL_CONTROLLER_AXIS_TRIGGERRIGHT, raw);
    }

    int rumbles = 0;
    Uint16 lastLow = 0;

private:
    int index_ = -1;
    SDL_JoystickID instance_ = -1;
};

class GamepadWindowTest : public WindowTest {
protected:
    bool Held(Key key) { return driver->engine().input().held(key); }
};

TEST_F(GamepadWindowTest, APadPluggedInWhilePlayingDrivesTheGameAndPulledOutLetsGo) {
    Frames(60);  // the game runs before any pad is there
    for (int plug = 1; plug <= 2; ++plug) {
        SCOPED_TRACE("plugged in, time " + std::to_string(plug));
        auto pad = std::make_unique<VirtualPad>();
        ASSERT_TRUE(pad->attached()) << SDL_GetError();
        Frames(2);
        pad->SetButton(SDL_CONTROLLER_BUTTON_A, true);
        Frames(2);
        EXPECT_TRUE(Held(Key::PadA));
        EXPECT_TRUE(bike().accelerating) << "south holds the throttle";
        pad->Unplug();
        Frames(2);
        EXPECT_FALSE(Held(Key::PadA)) << "a pad pulled out lets go of what it held";
        EXPECT_FALSE(bike().accelerating);
        Frames(180);
    }
}

TEST_F(GamepadWindowTest, TheRightTriggerPressesPastHalfWayAndTheCutOffRumblesThePad) {
    VirtualPad pad;
    ASSERT_TRUE(pad.attached()) << SDL_GetError();
    Frames(60);
    pad.SetRightTrigger(0.25f);
    Frames(2);
    EXPECT_FALSE(Held(Key::PadRightTrigger)) << "a quarter of the way is not a press";
    pad.SetRightTrigger(0.9f);
    Frames(2);
    EXPECT_TRUE(Held(Key::PadRightTrigger));
    for (int i = 0; i < 600 && bike().rpmPercent < 100; ++i) Frames(1);
    ASSERT_EQ(bike().rpmPercent, 100);
    Frames(2);
    EXPECT_EQ(pad.rumbles, 1) << "the window plays the rumble the game asked for";
    EXPECT_GT(pad.lastLow, 0);
    pad.SetRightTrigger(0);
    Frames(2);
    EXPECT_FALSE(Held(Key::PadRightTrigger));
}

}  // namespace
