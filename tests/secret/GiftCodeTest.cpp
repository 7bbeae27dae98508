// The garage's gift popup: its one code grants 2000 once, is saved at once where a .NET program
// reads it, and from the next garage entry on the gift button is gone; in English it never shows.
#include "Assets/Scripts/GameSettings.h"
#include "Assets/Scripts/SaveData.h"
#include "SecretFixture.h"
#include "platform/saverecord.h"
#include "save/SaveTestSupport.h"

namespace secrettest {
namespace {

class GiftCodeTest : public SecretTest {
protected:
    // Back to the title and in again through the Portuguese button.
    void ReenterGarage() {
        driver->Tap("btBack");
        driver->Wait(0.2);
        ASSERT_EQ(driver->engine().activeScene(), "intro");
        ChooseLanguage("btLangPt");
        driver->Frames(2);
    }
    static bool GiftButtonShown() { return FindObject("btGift") != nullptr; }
};

TEST_F(GiftCodeTest, TheGiftCodeGrantsTwoThousandOnceAndIsSavedAtOnce) {
    StartIn("Bikes");
    ASSERT_TRUE(GiftButtonShown());
    const std::string gift = Code(settings::kCodeGift);

    // The hidden popup's codes and a near miss do nothing here.
    for (const std::string& entry : {Code(settings::kCodeDebug), Code(settings::kCode50k), gift + " "}) {
        SCOPED_TRACE("entry '" + entry + "'");
        OpenGiftPopup();
        EXPECT_TRUE(FindObject("btYoutube"));
        Enter(entry);
        EXPECT_EQ(Message(), kInvalid);
        Cancel();
    }
    EXPECT_FALSE(FindObjectOfType<Settings>()->debug);
    EXPECT_EQ(DataManager::m, 2000);

    OpenGiftPopup();
    Enter(gift);
    EXPECT_EQ(Message(), "GANHOU $2000!");
    EXPECT_EQ(DataManager::m, 4000);
    const SaveData saved = SaveData::ReadFile(SavePath());
    EXPECT_EQ(saved.m, 4000);
    ASSERT_TRUE(saved.listCodes);
    ASSERT_EQ(saved.listCodes->size(), 1u);
    EXPECT_EQ((*saved.listCodes)[0], gift);
    driver->Wait(2.1);
    EXPECT_FALSE(PopupOpen());

    // The button stays until the garage is entered again; a second try is refused.
    OpenGiftPopup();
    Enter(gift);
    EXPECT_EQ(Message(), kUsed);
    EXPECT_EQ(DataManager::m, 4000);
    EXPECT_EQ(DataManager::listCodes.size(), 1u);
    driver->Wait(2.1);
    EXPECT_TRUE(PopupOpen());
    EXPECT_TRUE(ButtonsShown());
    Cancel();

    ReenterGarage();
    EXPECT_FALSE(GiftButtonShown());
    EXPECT_EQ(TextOf(Object("Canvas/txtMoney")), "$4000");

    const savetest::Peer peer;
    const savetest::Run read = peer.Read(SavePath());
    ASSERT_EQ(read.exitCode, 0) << read.out;
    EXPECT_NE(read.out.find("listCodes+=" + gift + "\n"), std::string::npos) << read.out;
    EXPECT_EQ(read.out.find("listCodes+=", read.out.find("listCodes+=") + 1), std::string::npos) << read.out;
}

TEST_F(GiftCodeTest, ANewStartRemembersTheUsedCode) {
    StartIn("Bikes");
    OpenGiftPopup();
    Enter(Code(settings::kCodeGift));
    ASSERT_EQ(DataManager::m, 4000);

    driver.reset();
    ResetRunState();
    StartIn("Bikes");
    EXPECT_FALSE(GiftButtonShown());
    EXPECT_EQ(DataManager::m, 4000);
}

TEST_F(GiftCodeTest, TheGiftButtonShowsInPortugueseOnly) {
    StartIn("intro");
    ChooseLanguage("btLangEn");
    driver->Frames(2);
    EXPECT_FALSE(GiftButtonShown());

    driver->Tap("btBack");
    driver->Wait(0.2);
    ChooseLanguage("btLangPt");
    driver->Frames(2);
    EXPECT_TRUE(GiftButtonShown());
}

}  // namespace
}  // namespace secrettest
