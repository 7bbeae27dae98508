// The rewarded video on the stand: the gift-reward button once 240 seconds have been counted,
// the watch-a-video popup, the video and its pay, played through the headless driver.
#include "Assets/Scripts/BikeSound.h"
#include "Assets/Scripts/Game.h"
#include "tests/ads/AdsFixture.h"

namespace adstest {
namespace {

// Drives the offer the way a player meets it: StartOffer leaves the game on the stand with the
// gift button showing, and OpenPopupAndWatch then taps through to the video or to the popup's
// refusal. The order matters, because the gift button is inactive until the counter reaches 240.
// Expectations about the popup go through Popup() and PopupText(), and those about the offer
// through GiftReward().
class RewardedVideoTest : public AdsTest {
protected:
    // The stand, with the counter at the interval and the offer on screen.
    // The title screen's language button, the garage, then the stand.
    void StartOffer(const std::string& fill = "always", const std::string& language = "btLangEn") {
        Start({.scene = "intro", .fill = fill});
        driver->Tap(language);
        driver->Wait(0.1);
        // ASSERT_EQ returns from the function it stands in, so this helper has to be void, and a
        // failure here ends StartOffer and not the test that called it.
        ASSERT_EQ(Scene(), "Bikes");
        GoTo("Throttle");
        ASSERT_FALSE(GiftReward()->activeSelf());
        // 239 and 240 bracket the threshold: the button must still be hidden one second short of
        // it. The single frame after 240 gives the stand a turn to see the new count.
        WaitForCounter(239);
        ASSERT_FALSE(GiftReward()->activeSelf());
        WaitForCounter(240);
        driver->Frames(1);
        ASSERT_TRUE(GiftReward()->activeSelf());
    }
    GameObject* GiftReward() {
        // Finds the button even while it is inactive, which is why StartOffer can ask for its
        // activeSelf(). Null therefore means more than hidden: the button is no longer under the
        // canvas, or there is no canvas.
        GameObject* canvas = FindObject("Canvas");
        return canvas ? Under(canvas, "btGiftReward") : nullptr;
    }
    GameObject* Popup() { return popups().current(); }
    std::string PopupText() { return TextOf(Under(Popup(), "txt")); }
    void OpenPopupAndWatch() {
        driver->Tap("btGiftReward");
        // The watch button belongs to the popup, so the popup has to be there before the second
        // tap. Whether a video follows depends on the fill given to StartOffer.
        ASSERT_NE(Popup(), nullptr);
        driver->Tap("btWatchAd");
    }
};

TEST_F(RewardedVideoTest, AVideoWatchedToTheEndPays250SavesWithoutTheBonusAndEndsTheOffer) {
    StartOffer();
    ASSERT_TRUE(AdmobManager::rewardedLoaded);
    const float before = DataManager::m;
    // Set by hand so that a payment which also banked the bonus would show: the money would then
    // rise by 370 and not by 250.
    Game::totalBonus = 120;  // revved, not banked
    OpenPopupAndWatch();

    GameObject* video = FindObject("adRewarded");
    ASSERT_NE(video, nullptr);
    EXPECT_EQ(TextOf(Under(video, "txtAdvertisement")), "Advertisement");
    EXPECT_EQ(TextOf(Under(video, "txtAdCountdown")), "Reward in 15");
    EXPECT_EQ(PopupText(), Translate::GetTranslation("loadingVideo"));
    // The counter, at 240 when the offer appeared, is back at 0 as soon as the video is up, not
    // when it ends.
    EXPECT_EQ(ads().adTimeElapsed, 0);
    // Counted before the reward, so that the one further sound expected below can only come from
    // the payment.
    const int moneyPlayed = Played("money");

    // The two waits straddle the 15 seconds of the countdown: 14.9 is just short of the reward and
    // 15.1 just past it.
    driver->Wait(14.9);
    EXPECT_EQ(DataManager::m, before) << "nothing before the end";
    driver->Wait(0.2);
    EXPECT_EQ(DataManager::m, before + 250);
    EXPECT_EQ(SavedMoney(), before + 250) << "saved at once, without the stand's bonus";
    EXPECT_EQ(Game::totalBonus, 120);
    EXPECT_EQ(PopupText(), "YOU GOT $250!");
    EXPECT_EQ(Under(Popup(), "btWatchAd"), nullptr);
    EXPECT_EQ(Under(Popup(), "btClose"), nullptr);
    EXPECT_EQ(Played("money"), moneyPlayed + 1);
    EXPECT_EQ(GiftReward(), nullptr);
    EXPECT_TRUE(driver->engine().log().Contains("HandleRewardedAdRewarded event received for 1 Reward"));

    driver->Tap("btAdClose");
    driver->Frames(1);
    EXPECT_EQ(FindObject("adRewarded"), nullptr);
    EXPECT_FALSE(AdmobManager::rewardedLoaded);
    ASSERT_NE(Popup(), nullptr) << "what the reward brought is seen once the video has gone";
    EXPECT_EQ(PopupText(), "YOU GOT $250!");
    // The popup outlives the video by about two seconds: it is still there 1.9 seconds after the
    // close and gone at 2.1.
    driver->Wait(1.9);
    EXPECT_NE(Popup(), nullptr);
    driver->Wait(0.2);
    EXPECT_EQ(Popup(), nullptr) << "it closes itself";
    EXPECT_EQ(DataManager::m, before + 250) << "paid once";
}

TEST_F(RewardedVideoTest, TheGameStandsStillUnderTheVideoAndGoesOnAfterIt) {
    StartOffer();
    const auto* sound = FindObjectOfType<BikeSound>();
    ASSERT_NE(sound, nullptr);
    OpenPopupAndWatch();
    // The reference times are taken a frame into the video, once the pause has taken hold; a frame
    // still running after them would break the exact comparisons below.
    driver->Frames(1);
    const double gameTime = Time::time();
    const float engineAt = sound->audioSource->time();
    driver->Wait(10);
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_EQ(Time::time(), gameTime) << "game time stands still under the video";
    EXPECT_EQ(ads().adTimeElapsed, 0) << "the ads' counter does not count it";
    EXPECT_EQ(sound->audioSource->time(), engineAt) << "the engine's sound holds where it was";
    // The sound is held and not stopped: it still counts as playing while its position stays put,
    // so it can go on from there.
    EXPECT_TRUE(sound->audioSource->isPlaying());

    // With the 10 seconds above this makes 15.5, so the video has run its full length before it is
    // closed.
    driver->Wait(5.5);
    driver->Tap("btAdClose");
    // Long enough for one whole second of the counter and too short for two, so the count has to
    // be exactly 1.
    driver->Wait(1.05);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_GT(Time::time(), gameTime + 1);
    EXPECT_EQ(ads().adTimeElapsed, 1);
    EXPECT_NE(sound->audioSource->time(), engineAt) << "the engine sounds on";
}

// A save refused under the video (its money seal broken by a hand-edited save) brings the
// save-error popup: it stays under the video, whose close button still ends it; the player sees
// what the reward brought, and then that the save failed.
TEST_F(RewardedVideoTest, ASaveRefusedUnderTheVideoLeavesItsCloseButtonTheWayOutAndTheRewardIsSeenFirst) {
    SaveData forged;
    forged.m = 999999;  // its check value belongs to other money
    // Written before StartOffer, so that the game starts with this save already in its data
    // folder.
    dir.Write("gamesave.save", forged.Serialize());
    StartOffer();
    OpenPopupAndWatch();
    driver->Wait(15.1);
    ASSERT_TRUE(DataManager::wasHacked) << "the reward's save was refused";
    ASSERT_NE(FindObject("Canvas/popupHacked"), nullptr);

    driver->Tap("btAdClose");
    driver->Frames(1);
    EXPECT_EQ(FindObject("adRewarded"), nullptr) << "the video closed by its own button";
    EXPECT_EQ(Time::timeScale(), 1) << "the game runs again";
    // A time scale of 1 is not taken as proof that the game runs: the clock has to move as well.
    const double running = Time::time();
    driver->Wait(0.5);
    EXPECT_GT(Time::time(), running);

    const auto& layers = FindObject("Canvas")->children();
    // Gives a child's place among the canvas's children, where a later child lies above an earlier
    // one. A path that finds nothing would give end(), which compares greater than every child, so
    // both popups are asserted to exist before the comparison.
    const auto at = [&](const char* path) { return std::find(layers.begin(), layers.end(), FindObject(path)); };
    ASSERT_NE(Popup(), nullptr);
    EXPECT_EQ(PopupText(), "YOU GOT $250!");
    EXPECT_GT(at("Canvas/popupWatchAd"), at("Canvas/popupHacked")) << "the reward is seen first";
    driver->Wait(2);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_NE(FindObject("Canvas/popupHacked"), nullptr) << "then the failed save";
}

TEST_F(RewardedVideoTest, ATapRightAfterAVideoReachesTheStand) {
    StartOffer();
    OpenPopupAndWatch();
    driver->Wait(5);
    driver->Tap("btAdClose");
    // Much shorter than the second an overlay could linger, so the tap on btBack lands on the
    // stand only if nothing is left covering it.
    driver->Wait(0.05);
    driver->Tap("btBack");  // the loading overlay shown before the video went with it
    driver->Wait(0.2);
    EXPECT_EQ(Scene(), "Bikes");
}

TEST_F(RewardedVideoTest, AVideoClosedEarlyPaysNothingAndStillClosesThePopup) {
    StartOffer();
    const float before = DataManager::m;
    OpenPopupAndWatch();
    driver->Wait(10);
    driver->Tap("btAdClose");
    // Closed at 10 seconds, 5 short of the reward. Ten more bring the total to 20, so a countdown
    // that went on after the close would have paid by now.
    driver->Wait(10);
    EXPECT_EQ(DataManager::m, before);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(GiftReward(), nullptr);
    EXPECT_EQ(FindObject("adRewarded"), nullptr);
}

TEST_F(RewardedVideoTest, WithoutAnAdTheWatchButtonSaysTheInternetIsNotFoundAndResetsNothing) {
    StartOffer("never");
    EXPECT_FALSE(AdmobManager::rewardedLoaded);
    OpenPopupAndWatch();
    EXPECT_EQ(PopupText(), "INTERNET NOT FOUND");
    EXPECT_EQ(FindObject("adRewarded"), nullptr);
    EXPECT_GE(ads().adTimeElapsed, 240) << "the counter is not reset";
    // The button stays when no video could be shown, whereas a paid video takes it out of the
    // popup.
    EXPECT_NE(Under(Popup(), "btWatchAd"), nullptr);
}

TEST_F(RewardedVideoTest, AfterAVideoTheOfferComesBackOnlyWhenTheCounterReaches240Again) {
    StartOffer();
    OpenPopupAndWatch();
    driver->Wait(15.1);
    driver->Tap("btAdClose");
    driver->Wait(60);
    EXPECT_EQ(GiftReward(), nullptr) << "gone for the rest of the scene";

    driver->TapKey(Key::R);  // the stand again
    // Loading the stand again brings the button back, but hidden: only about 60 seconds have been
    // counted since the video set the counter to 0.
    driver->Wait(0.5);
    ASSERT_NE(GiftReward(), nullptr);
    EXPECT_FALSE(GiftReward()->activeSelf());
    const float counted = ads().adTimeElapsed;
    EXPECT_LT(counted, 240);
    WaitForCounter(239);
    EXPECT_FALSE(GiftReward()->activeSelf());
    WaitForCounter(240);
    driver->Frames(1);
    EXPECT_TRUE(GiftReward()->activeSelf());
    EXPECT_TRUE(AdmobManager::rewardedLoaded) << "the next video was asked for at the scene's start";
}

TEST_F(RewardedVideoTest, InPortugueseThePopupSaysSoInPortuguese) {
    StartOffer("never", "btLangPt");
    OpenPopupAndWatch();
    EXPECT_EQ(PopupText(), "INTERNET N\u00C3O ENCONTRADA");
}

}  // namespace
}  // namespace adstest
