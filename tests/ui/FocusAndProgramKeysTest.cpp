// What the engine and the program do the same on every platform, through the services the
// platform gives: a lost focus lets go of everything held, and M, F11 and F12 ask the platform.
#include <stdexcept>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/audio/AudioMixer.h"
#include "ui/DemoFixture.h"

namespace uitest {
namespace {

using engine::Key;
using ::testing::ElementsAre;

// Drives the demonstration scene through lost focus and the program's own keys, with the
// platform's services replaced by lambdas that count, record or throw. The tests then check the
// engine's input state, the journal, the mixer and the log. LogHas searches the kept log lines for
// one that equals the given text in full, so a changed prefix or ending counts as missing.
bool LogHas(const engine::Engine& engine, const std::string& line) {
    for (const std::string& logged : engine.log().Last(engine::LogBuffer::kKeptLines))
        if (logged == line) return true;
    return false;
}

TEST_F(DemoTest, ALostFocusLetsGoOfEveryFingerKeyAndPadButtonAndThePlatformForgetsItsPresses) {
    auto driver = Boot();
    engine::Engine& engine = driver->engine();
    int forgotten = 0;
    engine.SetForgetPresses([&] { ++forgotten; });
    const auto* first = engine::FindObject("btFirst")->GetComponent<engine::Button>();
    driver->Press("btHold", 1);
    driver->Press("btFirst", 2);
    const Key keys[] = {Key::W, Key::Up, Key::PadA, Key::PadRightTrigger};
    for (const Key key : keys) driver->KeyDown(key);
    driver->Frames(1);
    // Proves that the keys are really down first; otherwise the checks after the lost focus would
    // pass without anything having been let go.
    for (const Key key : keys) ASSERT_TRUE(engine.input().held(key));

    driver->SetFocused(false);
    driver->SetFocused(false);  // told twice, as a window minimised out of focus tells it
    driver->Frames(1);
    // Two reports of the same loss make one call, because the second changes nothing.
    EXPECT_EQ(forgotten, 1);
    for (const Key key : keys) {
        EXPECT_FALSE(engine.input().held(key)) << static_cast<int>(key);
        EXPECT_TRUE(engine.input().wentUp(key)) << static_cast<int>(key);
    }
    EXPECT_THAT(Journal(), ElementsAre("hold:down", "hold:exit", "hold:up")) << "lifted off the screen: no tap";
    EXPECT_FALSE(first->isPressed());

    driver->SetFocused(true);
    driver->Release("btFirst", 2);  // lifts the window never heard of take nothing
    driver->Release("btHold", 1);
    EXPECT_THAT(Journal(), ElementsAre("hold:down", "hold:exit", "hold:up"));
    EXPECT_EQ(forgotten, 1) << "only a lost focus forgets";
}

TEST_F(DemoTest, MAndF11AskThePlatformAndKeepItsPreferencesButAnMTypedIntoAFieldIsALetter) {
    auto driver = Boot();
    engine::Engine& engine = driver->engine();
    engine::ProgramServices& platform = engine.programServices();
    int fullScreens = 0;
    std::vector<bool> keptMutes;
    platform.toggleFullscreen = [&] { ++fullScreens; };
    // Records the mute state at the moment of each call, so the list shows both how often the
    // preferences were kept and with what value. F11 gives the first false, and the first M adds
    // true.
    platform.keepPreferences = [&] { keptMutes.push_back(engine::AudioMixer::Current().masterMuted()); };

    driver->TapKey(Key::F11);
    EXPECT_EQ(fullScreens, 1);
    driver->TapKey(Key::M);
    EXPECT_TRUE(engine::AudioMixer::Current().masterMuted());
    EXPECT_TRUE(LogHas(engine, "sound muted (M unmutes)"));
    EXPECT_THAT(keptMutes, ElementsAre(false, true)) << "each change kept as it is made";

    // The tap gives the field the keyboard, so the next M neither changes the mute nor adds a
    // third entry.
    driver->Tap("field");
    driver->TapKey(Key::M);
    EXPECT_TRUE(engine::AudioMixer::Current().masterMuted()) << "the field has the keys";
    EXPECT_EQ(keptMutes.size(), 2u);
    driver->TapKey(Key::Return);  // leaves the field
    driver->TapKey(Key::M);
    EXPECT_FALSE(engine::AudioMixer::Current().masterMuted());
    EXPECT_THAT(keptMutes, ElementsAre(false, true, false));

    // The exception must end as a line in the log: if it escaped from TapKey, the test would fail
    // there.
    platform.saveScreenshot = []() -> std::string { throw std::runtime_error("the disk is full"); };
    driver->TapKey(Key::F12);
    EXPECT_TRUE(LogHas(engine, "error: the screenshot could not be saved: the disk is full"));
    EXPECT_EQ(fullScreens, 1);
}

}  // namespace
}  // namespace uitest
