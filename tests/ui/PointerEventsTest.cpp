// The pointer and the keyboard on the demonstration scene, as a player uses them.
#include "ui/DemoFixture.h"

#include "app/HeadlessScript.h"
#include "platform/core/Engine.h"

namespace uitest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Journal() gathers what the listeners write across both taps, so the exact list proves three
// things at once: the order of the two listeners, that each runs once per tap, and that the second
// tap got past the label to the same button.
TEST_F(DemoTest, TapCallsTheListenersInTheOrderTheyWereAdded) {
    auto driver = Boot();
    driver->Tap("btFirst");
    // The label over the button takes no pointer events, so a tap on it reaches the button.
    driver->Tap("btFirst/Text");
    EXPECT_THAT(Journal(), ElementsAre("btFirst:1", "btFirst:2", "btFirst:1", "btFirst:2"));
}

TEST_F(DemoTest, ANonInteractableButtonIgnoresTapsAndLooksFaded) {
    auto driver = Boot();
    driver->Tap("btLocked");
    EXPECT_THAT(Journal(), IsEmpty());
    const auto* locked = engine::FindObject("btLocked")->GetComponent<engine::Button>();
    // The tap is over by now, so this shows that no pressed state is left behind on a button that
    // refused it.
    EXPECT_FALSE(locked->isPressed());
    EXPECT_LT(locked->stateTint().a, 1);
}

TEST_F(DemoTest, PressShowsThePressedLookUntilRelease) {
    auto driver = Boot();
    const auto* button = engine::FindObject("btFirst")->GetComponent<engine::Button>();
    driver->Press("btFirst");
    EXPECT_TRUE(button->isPressed());
    const std::string png = data.File("pressed.png");
    driver->Screenshot(png);
    const PictureRect r = RectOf(*driver, "Canvas/btFirst");
    const std::uint32_t pressed = Picture(png).At(r.x + 4, r.y + 4);
    // The top byte is red. The expected value is the button's red scaled by 199/255, and adding
    // 127 before the integer division rounds to the nearest value: a red of 101 gives 20099 / 255
    // = 78.8, so 79 rather than the 78 that plain division would leave.
    EXPECT_EQ(pressed >> 24, ((kFirstColour >> 24) * 199 + 127) / 255) << std::hex << pressed;
    EXPECT_EQ(pressed & 0xFF, 0xFFu) << "darker, not fainter";
    driver->Release("btFirst");
    EXPECT_FALSE(button->isPressed());
    EXPECT_THAT(Journal(), ElementsAre("btFirst:1", "btFirst:2"));
}

TEST_F(DemoTest, SlidingOffAPressedWidgetSendsExitAndReleasingElsewhereIsNoClick) {
    auto driver = Boot();
    driver->Press("btHold");
    driver->Exit("btHold");
    EXPECT_THAT(Journal(), ElementsAre("hold:down", "hold:exit"));
    driver->Release("btHold");  // back over it: the up still reaches it
    EXPECT_THAT(Journal(), ElementsAre("hold:down", "hold:exit", "hold:up"));

    // Emptied so that the second half is judged on its own entries. The journal keeps growing
    // through a test unless it is cleared.
    Journal().clear();
    driver->Press("btFirst");
    driver->Exit("btFirst");
    // The press belongs to btFirst and the lift lands on btUnder. A click needs both on the same
    // widget, so neither button's listeners write to the journal.
    driver->Release("btUnder");  // lifted over another button: neither is clicked
    EXPECT_THAT(Journal(), IsEmpty());
}

TEST_F(DemoTest, ADragThatStartsOnACardMovesTheStripNotTheCard) {
    auto driver = Boot();
    const PictureRect card = RectOf(*driver, "Canvas/strip/card1");
    const engine::Vec2 start{card.x + card.width / 2, card.y + card.height / 2};
    // Drag takes picture coordinates with y growing downwards, so the +10 moves the pointer down
    // the screen. In the strip's pointer data the same move lowers y by 10: a start at y 850 is
    // reported as pressed at 110 and released at 100.
    driver->Drag(start, {start.x - 150, start.y + 10}, 0.25);

    const auto* strip = engine::FindObject("strip")->GetComponent<DragRecorder>();
    // A fatal check, because front() and back() below have no meaning on an empty vector.
    ASSERT_FALSE(strip->drags.empty());
    ASSERT_EQ(strip->endDrags.size(), 1u);
    // Pointer data is in screen pixels with the origin bottom-left: the picture's y turned over.
    const engine::Vec2 pressed{start.x, 960 - start.y};
    const engine::Vec2 released{start.x - 150, 960 - start.y - 10};
    EXPECT_EQ(strip->drags.front().pressPosition, pressed);
    EXPECT_EQ(strip->drags.back().position, released);
    EXPECT_EQ(strip->endDrags.front().pressPosition, pressed);
    EXPECT_EQ(strip->endDrags.front().position, released);
    EXPECT_THAT(Journal(), IsEmpty()) << "a swipe over a card is no click on it";

    driver->Tap("card1");
    EXPECT_THAT(Journal(), ElementsAre("card1"));
    EXPECT_EQ(strip->endDrags.size(), 1u) << "a tap is no drag";
}

TEST_F(DemoTest, EachFingerIsAPointerOfItsOwnAndLetsGoOnlyWhatItPressed) {
    auto driver = Boot();
    const auto* first = engine::FindObject("btFirst")->GetComponent<engine::Button>();
    // The number that ends a line is the finger. Fingers 1 and 3 are still down when the script
    // runs out, and the calls after it carry on with those same presses.
    const std::string script =
        "press btHold 1\n"
        "tap btFirst 2\n"  // a second finger taps while the first holds
        "press btHold 2\npress btFirst 3\nexit btHold 2\nrelease btHold 2\n"  // the first keeps what it holds
        "drag 157 600 530 600 0.2 2\n";  // across the held widget and off it: no exit for it
    revstand::app::HeadlessScript::Parse(script, "s.txt").Run(*driver);
    // Finger 2's press, exit, release and drag on btHold add nothing here: the widget already
    // belongs to finger 1, and only that finger's exit and release are reported to it.
    EXPECT_THAT(Journal(), ElementsAre("hold:down", "btFirst:1", "btFirst:2"));
    EXPECT_TRUE(first->isPressed()) << "finger 3 rests on it";

    driver->Exit("btHold", 1);
    driver->Release("btHold", 1);
    EXPECT_THAT(Journal(), ElementsAre("hold:down", "btFirst:1", "btFirst:2", "hold:exit", "hold:up"));
    // The click comes with finger 3's own release, after finger 2 has long since tapped the same
    // button.
    driver->Release("btFirst", 3);
    EXPECT_THAT(Journal(),
                ElementsAre("hold:down", "btFirst:1", "btFirst:2", "hold:exit", "hold:up", "btFirst:1", "btFirst:2"));

    // Out of focus, every finger lifts off the screen: no tap lands.
    Journal().clear();
    driver->Press("btHold", 1);
    driver->Press("btFirst", 2);
    driver->SetFocused(false);
    // This frame has to run between losing the focus and regaining it, so that the game spends a
    // frame out of focus with both fingers down.
    driver->Frames(1);
    driver->SetFocused(true);
    // The press was already dropped with the focus, so this late release finds nothing to click.
    driver->Release("btFirst", 2);
    EXPECT_THAT(Journal(), ElementsAre("hold:down", "hold:exit", "hold:up"));
    EXPECT_FALSE(first->isPressed());
}

TEST_F(DemoTest, TwoFingersOnTheStripDragItWithTheFirstToMoveAndTapNoCard) {
    auto driver = Boot();
    // The router takes screen pixels with the origin bottom-left, while RectOf measures from the
    // top. The centre's y is therefore turned over: a card at y 800 and 100 high has its centre at
    // 960 - 850 = 110.
    const auto centre = [&](const std::string& path) {
        const PictureRect r = RectOf(*driver, path);
        return engine::Vec2{r.x + r.width / 2, 960 - (r.y + r.height / 2)};
    };
    const engine::Vec2 one = centre("Canvas/strip/card1"), two = centre("Canvas/strip/card2");
    engine::PointerRouter& pointer = driver->pointer();
    pointer.QueueDown(one, 1);
    pointer.QueueDown(two, 2);
    // Queued pointer events are handed out by a frame. Both fingers are thus down before either of
    // them moves.
    driver->Frames(1);
    for (int step = 1; step <= 10; ++step) {
        // Finger 1 went down first and moves further in each step, yet finger 2's move is queued
        // ahead of it, which makes finger 2 the one the strip follows.
        pointer.QueueMove({two.x + 12.0f * static_cast<float>(step), two.y}, 2);  // the second moves first
        pointer.QueueMove({one.x - 15.0f * static_cast<float>(step), one.y}, 1);
        driver->Frames(1);
    }
    // Ten steps of 12 and of 15 pixels end at +120 and -150, so both fingers lift exactly where
    // their last move left them.
    pointer.QueueUp({two.x + 120, two.y}, 2);
    pointer.QueueUp({one.x - 150, one.y}, 1);
    driver->Frames(1);

    const auto* strip = engine::FindObject("strip")->GetComponent<DragRecorder>();
    ASSERT_FALSE(strip->drags.empty());
    for (const engine::PointerEventData& drag : strip->drags) {
        EXPECT_EQ(drag.pointerId, 2) << "the strip follows one finger, the first to drag it";
        EXPECT_EQ(drag.pressPosition, two);
    }
    // One end for two lifted fingers: finger 1 never had the drag, so its lift ends none.
    ASSERT_EQ(strip->endDrags.size(), 1u);
    EXPECT_EQ(strip->endDrags.front().position, (engine::Vec2{two.x + 120, two.y}));
    EXPECT_THAT(Journal(), IsEmpty()) << "neither swipe is a click on a card";
}

TEST_F(DemoTest, TypingGoesToTheTappedFieldWithinItsLimit) {
    auto driver = Boot();
    driver->Type("ignored");  // nothing has the focus yet
    EXPECT_EQ(StateOf(*driver, "Canvas/field/Text", "text"), "");

    driver->Tap("field");
    driver->Type("Olá, mundo");
    EXPECT_EQ(StateOf(*driver, "Canvas/field/Text", "text"), "Olá, mundo");
    driver->TapKey(engine::Key::Backspace);
    driver->TapKey(engine::Key::Backspace);
    // The two Backspaces leave the 8 characters "Olá, mun", so 4 of these 6 fit and the last two
    // "!" are dropped. The result is 12 characters but 14 bytes in UTF-8, where á and ã take two
    // each; a limit counted in bytes would have cut it sooner.
    driver->Type("ão!!!!");  // the limit is 12 characters, not bytes
    EXPECT_EQ(StateOf(*driver, "Canvas/field/Text", "text"), "Olá, munão!!");

    // A tap elsewhere takes the focus away.
    driver->Tap("btUnder");
    driver->Type("x");
    EXPECT_EQ(StateOf(*driver, "Canvas/field/Text", "text"), "Olá, munão!!");
}

TEST_F(DemoTest, ReturnLeavesTheField) {
    auto driver = Boot();
    driver->Tap("field");
    driver->TapKey(engine::Key::Return);
    driver->Type("x");
    // Still empty after both keys: Return itself adds no character to the text, and the "x" finds
    // no field with the focus.
    EXPECT_EQ(StateOf(*driver, "Canvas/field/Text", "text"), "");
}

TEST_F(DemoTest, AnInactiveWidgetTakesNoEventsAndIsNotDrawn) {
    auto driver = Boot();
    const std::string before = data.File("before.png");
    driver->Tap("btUnder");
    driver->Screenshot(before);
    EXPECT_THAT(Journal(), ElementsAre("btUnder"));
    const PictureRect under = RectOf(*driver, "Canvas/btUnder");
    EXPECT_EQ(Picture(before).At(under.x + 10, under.y + 10), kUnderColour);

    // Shown again, the later sibling lies over the first and takes its taps.
    engine::FindObject("Canvas")->transform().Find("hidden")->gameObject().SetActive(true);
    const std::string after = data.File("after.png");
    // The name only chooses where the tap lands. The topmost widget at that spot receives it,
    // which is why the journal gains "hidden" and not a second "btUnder".
    driver->Tap("btUnder");
    driver->Screenshot(after);
    EXPECT_THAT(Journal(), ElementsAre("btUnder", "hidden"));
    EXPECT_EQ(Picture(after).At(under.x + 10, under.y + 10), kHiddenColour);
}

TEST_F(DemoTest, ScriptCommandsDriveThePointerAndNameMissingObjects) {
    auto driver = Boot();
    const std::string script =
        "tap btFirst\n"
        "press btHold\nexit btHold\nrelease btHold\n"
        "tap field\ntype Bom dia\n"
        "drag 270 850 100 850 0.2\n";
    revstand::app::HeadlessScript::Parse(script, "s.txt").Run(*driver);
    EXPECT_THAT(Journal(), ElementsAre("btFirst:1", "btFirst:2", "hold:down", "hold:exit", "hold:up"));
    EXPECT_EQ(StateOf(*driver, "Canvas/field/Text", "text"), "Bom dia");
    EXPECT_EQ(engine::FindObject("strip")->GetComponent<DragRecorder>()->endDrags.size(), 1u);

    try {
        revstand::app::HeadlessScript::Parse("frames 1\ntap btNowhere\n", "s.txt").Run(*driver);
        FAIL() << "a missing object must stop the script";
    } catch (const revstand::app::ScriptError& e) {
        EXPECT_STREQ(e.what(), "s.txt:2: no active object 'btNowhere'");
    }
    // Inactive objects are not there to be tapped.
    EXPECT_THROW(driver->Tap("hidden"), std::runtime_error);
}

}  // namespace
}  // namespace uitest
