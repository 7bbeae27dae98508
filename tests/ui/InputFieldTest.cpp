// The text field with what a keyboard, a paste or a script can hand it: any bytes, any length,
// Backspace tapped and held.
#include "ui/DemoFixture.h"

#include "app/HeadlessScript.h"
#include "platform/ui.h"

namespace uitest {
namespace {

using engine::InputField;

constexpr const char* kFffd = "\xEF\xBF\xBD";

std::string Fffd(int count) {
    std::string s;
    for (int i = 0; i < count; ++i) s += kFffd;
    return s;
}

TEST(InputFieldText, KeepsValidUtf8DropsControlsAndReplacesEachBadByteRun) {
    const struct {
        const char* name;
        std::string typed, kept;
    } cases[] = {
        // One case a line; the split literals end a hex escape before the next letter.
        // clang-format off
        {"letters of every length", "aé€😀", "aé€😀"},
        {"line breaks, tabs, escape, delete", "a\r\nb\tc\x1B\x7F" "d", "abcd"},
        {"C1 controls and line separators", "a\xC2\x85" "b\xE2\x80\xA8" "c", "abc"},
        {"a stray continuation byte", "a\x80" "b", "a" + Fffd(1) + "b"},
        {"bytes that start nothing", "\xC0\xC1\xF5\xFF", Fffd(4)},
        {"an overlong slash", "\xC0\xAF", Fffd(2)},
        {"an overlong three-byte form", "\xE0\x80\xAF", Fffd(3)},
        {"a surrogate", "\xED\xA0\x80", Fffd(3)},
        {"past U+10FFFF", "\xF4\x90\x80\x80", Fffd(4)},
        {"a sequence cut short, then a letter", "\xE2\x82" "a", Fffd(1) + "a"},
        {"a sequence cut short at the end", "ab\xF0\x9F\x98", "ab" + Fffd(1)},
        {"a nul byte", std::string("a\0b", 3), "ab"},
        // clang-format on
    };
    for (const auto& c : cases) EXPECT_EQ(InputField::CleanText(c.typed), c.kept) << c.name;
}

TEST(InputFieldText, ShowsTheEndThatFitsOnWholeCharacters) {
    // 640 units at 40: 16 ems, 22 digits of 0.72 em or 15 of the widest letters.
    EXPECT_EQ(InputField::VisibleText(std::string(100, '7'), 640, 40), std::string(22, '7'));
    EXPECT_EQ(InputField::VisibleText(std::string(100, 'W'), 640, 40), std::string(15, 'W'));
    EXPECT_EQ(InputField::VisibleText("1234", 640, 40), "1234");
    EXPECT_EQ(InputField::VisibleText(std::string(30, 'x') + "çãõ", 90, 40), "ãõ");
    EXPECT_EQ(InputField::VisibleText("abc", 10, 40), "");  // not even one fits
    // A line of no known width still shows a bounded end.
    EXPECT_EQ(InputField::VisibleText(std::string(5000, 'a'), 0, 40).size(), 256u);
}

TEST(InputFieldText, KeepsAtMostItsLimitOfBytesOnACharacterBoundary) {
    InputField field;
    field.AppendText(std::string(InputField::kMaxTextBytes - 1, 'a'));
    field.AppendText("é and more");  // two bytes where one is left
    EXPECT_EQ(field.text.size(), InputField::kMaxTextBytes - 1);
    field.AppendText("b");
    EXPECT_EQ(field.text.size(), InputField::kMaxTextBytes);
    EXPECT_EQ(field.text.back(), 'b');
}

TEST_F(DemoTest, BackspaceTakesWholeCharactersAndRepeatsWhileHeld) {
    auto driver = Boot();
    driver->Tap("field");
    driver->Type("çã€😀");
    driver->TapKey(engine::Key::Backspace);
    EXPECT_EQ(StateOf(*driver, "Canvas/field/Text", "text"), "çã€");
    driver->TapKey(engine::Key::Backspace);
    EXPECT_EQ(StateOf(*driver, "Canvas/field/Text", "text"), "çã");

    driver->Type("0123456789");  // the demo field's limit is 12
    driver->KeyDown(engine::Key::Backspace);
    driver->Wait(0.3);  // one removal at the press, the repeat not yet
    EXPECT_EQ(StateOf(*driver, "Canvas/field/Text", "text"), "çã012345678");
    driver->Wait(0.45);  // repeats from 0.5 s, every 0.05 s
    driver->KeyUp(engine::Key::Backspace);
    driver->Frames(2);
    const std::string left = StateOf(*driver, "Canvas/field/Text", "text");
    EXPECT_GE(left.size(), std::string("çã").size());
    EXPECT_LE(left.size(), std::string("çã0123").size()) << left;
    driver->Wait(1);
    EXPECT_EQ(StateOf(*driver, "Canvas/field/Text", "text"), left);  // released: no more
}

TEST_F(DemoTest, ThePasteCommandCarriesAnyBytes) {
    auto driver = Boot();
    revstand::app::HeadlessScript::Parse("tap field\npaste R\\xC3\\xA9v\\n\\t\\xFF\\\\9\n", "s.txt").Run(*driver);
    EXPECT_EQ(StateOf(*driver, "Canvas/field/Text", "text"), "Rév" + std::string(kFffd) + "\\9");
    EXPECT_THROW(revstand::app::HeadlessScript::Parse("paste \\q\n", "s.txt").Run(*driver), revstand::app::ScriptError);
}

}  // namespace
}  // namespace uitest
