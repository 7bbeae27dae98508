// Whatever reaches the code field (a huge paste, bytes that are not UTF-8, control characters)
// is only a wrong code: nothing crashes, the money and switches stay, and the field shows what
// fits inside its box.
#include "Assets/Scripts/GameSettings.h"
#include "SecretFixture.h"
#include "support/Picture.h"

namespace secrettest {
namespace {

using testsupport::Picture;

constexpr const char* kReplacement = "\xEF\xBF\xBD";

std::string Replacements(int count) {
    std::string s;
    for (int i = 0; i < count; ++i) s += kReplacement;
    return s;
}

struct Strange {
    const char* name;
    std::string entry;
    std::string kept;  // the field's text afterwards
};

std::vector<Strange> StrangeEntries(const std::string& money) {
    const std::string huge = money + std::string(10000 - money.size(), '7');
    return {
        {"10000 characters starting with the code", huge, huge},
        {"the code with a stray byte", money + "\xFF", money + kReplacement},
        {"the code cut inside a character", money + "\xC3", money + kReplacement},
        {"an overlong slash and a lone surrogate", "\xC0\xAF\xED\xA0\x80", Replacements(5)},
        {"terminal controls only", "\x1B\x07\x08\x7F", ""},
    };
}

TEST_F(SecretTest, StrangeEntriesAreOnlyInvalid) {
    StartIn("intro");
    const std::string money = Code(settings::kCode50k);
    for (const Strange& s : StrangeEntries(money)) {
        SCOPED_TRACE(s.name);
        OpenSecretPopup();
        Enter(s.entry);
        EXPECT_EQ(Field().text, s.kept);
        EXPECT_EQ(Message(), kInvalid);
        EXPECT_TRUE(ButtonsShown());
        Cancel();
    }
    EXPECT_EQ(DataManager::m, 2000);
    EXPECT_FALSE(Debug());
}

// A one-line field holds no line breaks: pasted ones go, and the rest is judged as it stands.
TEST_F(SecretTest, PastedLineBreaksAndTabsAreDropped) {
    StartIn("intro");
    OpenSecretPopup();
    const std::string money = Code(settings::kCode50k);
    Enter(money.substr(0, 3) + "\r\n\t" + money.substr(3) + "\n");
    EXPECT_EQ(Field().text, money);
    EXPECT_EQ(Message(), "GANHOU $50000");
}

TEST_F(SecretTest, AHugeEntryShowsItsEndInsideTheFieldAndBackspaceTakesWholeCharacters) {
    StartIn("intro");
    OpenSecretPopup();
    const std::string before = dir.File("empty.png");
    driver->Screenshot(before);

    const std::string tail = "ação";
    driver->Tap("inputCode");
    driver->Type(std::string(10000, 'W') + tail);  // the widest letter
    const std::string& shown = TextOf(FindObject("inputCode/Text"));
    EXPECT_LT(shown.size(), 40u);
    EXPECT_TRUE(shown.ends_with(tail)) << shown;

    // Nothing is drawn outside the field's box (the caret and the text are inside it).
    const std::string after = dir.File("huge.png");
    driver->Screenshot(after);
    const Picture empty(before), huge(after);
    const Rect box = ScreenRectOf(FindObject("inputCode"));
    const float top = static_cast<float>(huge.height()) - box.y - box.height;
    int changedInside = 0, changedOutside = 0;
    for (int y = 0; y < huge.height(); ++y) {
        for (int x = 0; x < huge.width(); ++x) {
            if (empty.At(x, y) == huge.At(x, y)) continue;
            const bool inside = x >= box.x && x < box.x + box.width && y >= top && y < top + box.height;
            ++(inside ? changedInside : changedOutside);
        }
    }
    EXPECT_GT(changedInside, 0);
    EXPECT_EQ(changedOutside, 0);

    driver->TapKey(Key::Backspace);
    driver->TapKey(Key::Backspace);
    EXPECT_EQ(Field().text, std::string(10000, 'W') + "aç");
    EXPECT_TRUE(TextOf(FindObject("inputCode/Text")).ends_with("aç"));
}

}  // namespace
}  // namespace secrettest
