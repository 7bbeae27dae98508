// The title's hidden code popup: every fifth tap opens it; the debug code switches debug mode and
// the money code grants 50000 each time, neither recorded nor saved; whatever else is entered
// only shows the invalid message.
#include <filesystem>

#include "Assets/Scripts/GameSettings.h"
#include "SecretFixture.h"

namespace secrettest {
namespace {

TEST_F(SecretTest, EveryFifthTapOnTheHiddenTargetOpensThePopup) {
    StartIn("intro");
    TapSecret(4);
    EXPECT_FALSE(PopupOpen());
    TapSecret(1);
    ASSERT_TRUE(PopupOpen());
    EXPECT_EQ(Message(), "");
    EXPECT_FALSE(FindObject("btYoutube"));  // the channel is offered by the gift popup only

    // The count starts again after each opening: taps six to nine open nothing, the tenth does.
    Cancel();
    EXPECT_FALSE(PopupOpen());
    TapSecret(4);
    EXPECT_FALSE(PopupOpen());
    TapSecret(1);
    EXPECT_TRUE(PopupOpen());
}

TEST_F(SecretTest, TheDebugCodeSwitchesDebugOnThenOffAndEachPopupClosesTwoSecondsLater) {
    StartIn("intro");
    ASSERT_FALSE(Debug());
    const std::string debugCode = Code(settings::kCodeDebug);

    OpenSecretPopup();
    Enter(debugCode);
    EXPECT_EQ(Message(), "DEBUG=True");
    EXPECT_TRUE(Debug());
    driver->Frames(1);
    EXPECT_FALSE(ButtonsShown());  // nothing more to do but read the message
    driver->Wait(1.8);
    EXPECT_TRUE(PopupOpen());
    driver->Wait(0.3);
    EXPECT_FALSE(PopupOpen());

    OpenSecretPopup();
    Enter(debugCode);
    EXPECT_EQ(Message(), "DEBUG=False");
    EXPECT_FALSE(Debug());
    EXPECT_EQ(DataManager::m, 2000);
}

TEST_F(SecretTest, TheMoneyCodeGrantsFiftyThousandEveryTimeWithoutASave) {
    StartIn("intro");
    const std::string moneyCode = Code(settings::kCode50k);
    for (const float expected : {52000.0f, 102000.0f}) {
        OpenSecretPopup();
        Enter(moneyCode);
        EXPECT_EQ(Message(), "GANHOU $50000");
        EXPECT_EQ(DataManager::m, expected);
        driver->Wait(2.1);
        ASSERT_FALSE(PopupOpen());
    }
    EXPECT_TRUE(DataManager::listCodes.empty());
    EXPECT_FALSE(std::filesystem::exists(SavePath()));
    EXPECT_TRUE(DataManager::MoneyIsGenuine());
    EXPECT_FALSE(Debug());

    // The garage shows it, and its next save would take it.
    ChooseLanguage("btLangPt");
    driver->Frames(2);
    EXPECT_EQ(TextOf(Object("Canvas/txtMoney")), "$102000");
}

TEST_F(SecretTest, TheCodeFieldTakesTheKeysAsSoonAsThePopupOpens) {
    StartIn("intro");
    OpenSecretPopup();
    driver->Type(Code(settings::kCode50k));  // no tap on the field first
    driver->Tap("btOk");
    EXPECT_EQ(Message(), "GANHOU $50000");
}

// Codes compare whole and exact: a space, a digit more or less, or the other popup's code is
// wrong, and a wrong try leaves the popup open for another.
TEST_F(SecretTest, AnythingButTheTwoCodesIsInvalidAndLeavesThePopupForAnotherTry) {
    StartIn("intro");
    const std::string moneyCode = Code(settings::kCode50k);
    const std::string debugCode = Code(settings::kCodeDebug);
    const std::string entries[] = {
        "",
        " " + moneyCode,
        moneyCode + " ",
        debugCode.substr(0, debugCode.size() - 1),
        moneyCode + "0",
        Code(settings::kCodeGift),  // the gift code belongs to the gift popup
    };
    OpenSecretPopup();
    for (const std::string& entry : entries) {
        SCOPED_TRACE("entry '" + entry + "'");
        Enter(entry);
        EXPECT_EQ(Message(), kInvalid);
        driver->Wait(2.1);
        EXPECT_TRUE(PopupOpen());
        EXPECT_TRUE(ButtonsShown());
        Cancel();
        OpenSecretPopup();
    }
    // A right code after the wrong ones still works.
    Enter(moneyCode);
    EXPECT_EQ(Message(), "GANHOU $50000");
    EXPECT_EQ(DataManager::m, 52000);
    EXPECT_FALSE(Debug());
    EXPECT_TRUE(DataManager::listCodes.empty());
}

TEST_F(SecretTest, TheMessagesArePortugueseInEnglishToo) {
    StartIn("intro");
    FindObjectOfType<Settings>()->lang = 0;
    Translate::ResetDic();
    Translate::SetDic();
    OpenSecretPopup();
    Enter("x");
    EXPECT_EQ(Message(), kInvalid);
    Cancel();
    OpenSecretPopup();
    Enter(Code(settings::kCode50k));
    EXPECT_EQ(Message(), "GANHOU $50000");
}

}  // namespace
}  // namespace secrettest
