// The interface's sounds as the player hears them: a tap on every button, a refusal when the
// money is short, a popup opening and closing, a page turning; none while the sound switch is off
// or M mutes the mix, and all of them under the engine.
#include <algorithm>
#include <cmath>
#include <mutex>
#include <vector>

#include "Assets/Scripts/Settings.h"
#include "GarageFixture.h"

namespace garagetest {
namespace {

constexpr const char* kInterfaceSounds[] = {"tap", "refusal", "popupOpen", "popupClose", "page"};

// Below this a mix is silence.
constexpr float kSilence = 1e-4f;

// Hears the mix from now until it goes: its loudest sample and its loudest 50 ms.
class MixMeter {
public:
    explicit MixMeter(app::GameDriver& driver) : driver_(driver) {
        driver_.audio().mixer().SetOutputTap([this](const float* samples, int frames) {
            const std::lock_guard lock(heard_);
            samples_.insert(samples_.end(), samples, samples + 2 * frames);
        });
    }
    ~MixMeter() { driver_.audio().mixer().SetOutputTap(nullptr); }
    MixMeter(const MixMeter&) = delete;
    MixMeter& operator=(const MixMeter&) = delete;

    float Peak() {
        const std::lock_guard lock(heard_);
        float peak = 0;
        for (float s : samples_) peak = std::max(peak, std::abs(s));
        return peak;
    }
    double LoudestRms() {
        const std::lock_guard lock(heard_);
        constexpr std::size_t kWindow = 2 * 44100 / 20;
        double loudest = 0;
        for (std::size_t begin = 0; begin + kWindow <= samples_.size(); begin += kWindow / 2) {
            double sum = 0;
            for (std::size_t i = begin; i < begin + kWindow; ++i) sum += double{samples_[i]} * samples_[i];
            loudest = std::max(loudest, std::sqrt(sum / kWindow));
        }
        return loudest;
    }

private:
    app::GameDriver& driver_;
    std::mutex heard_;  // the mixer may hand the samples over on a thread of its own
    std::vector<float> samples_;
};

// A finger pressed at mid-height, moving across by `fraction` of the screen width (positive to
// the left).
void Swipe(app::GameDriver& driver, float fraction) {
    const float width = static_cast<float>(App::screenWidth()), y = static_cast<float>(App::screenHeight()) * 0.45f;
    driver.Drag({width * 0.7f, y}, {width * (0.7f - fraction), y}, 0.3);
}

TEST_F(GarageTest, EveryTapOnAButtonIsHeardButNotOnTheTitlesHiddenCodeTarget) {
    Start({.scene = "intro"});
    driver->Wait(0.5);
    driver->Tap("btSecret");
    EXPECT_EQ(Played("tap"), 0) << "nothing gives the code's place away";
    driver->Tap("btCredits");
    driver->Tap("popupCredits/btClose");
    EXPECT_EQ(Played("tap"), 2) << "a button on the screen and one on a popup";
    ChooseLanguage("btLangPt");
    EXPECT_EQ(Played("tap"), 3);
    driver->Wait(0.5);
    driver->Tap("btBike1/btBuy");
    EXPECT_EQ(Played("tap"), 4) << "a button of a card";

    // A button that does not take the click is not heard either.
    FindObject("btNext")->GetComponent<Button>()->interactable = false;
    driver->Tap("btNext");
    driver->Wait(0.3);
    EXPECT_EQ(PageSwiper::currentPage, 1);
    EXPECT_EQ(Played("tap"), 4);
}

TEST_F(GarageTest, ABuyShortOfMoneyIsRefusedAloudWhileThePriceBlinks) {
    StartGarage();
    driver->Wait(0.5);
    const float price = CardOf(8).bikePrice;
    ASSERT_LT(DataManager::m, price);
    GameObject* txtBuy = Part(8, "btBuy/txtBuy");
    driver->Tap("btBike8/btBuy");
    EXPECT_EQ(Played("refusal"), 1);
    int hiddenFrames = 0;
    for (int frame = 0; frame < 60; ++frame) {
        driver->Frames(1);
        hiddenFrames += !txtBuy->activeSelf();
    }
    EXPECT_GT(hiddenFrames, 0) << "the price blinks as ever";
    EXPECT_TRUE(txtBuy->activeSelf());
    EXPECT_EQ(Played("money"), 0);

    DataManager::AddMoney(price);
    driver->Tap("btBike8/btBuy");
    EXPECT_TRUE(CardOf(8).unlocked);
    EXPECT_EQ(Played("money"), 1);
    EXPECT_EQ(Played("refusal"), 1) << "a purchase that goes through is not refused";
}

TEST_F(GarageTest, EveryTurnOfThePageIsHeardButNotTheGaragesOwnJumpNorASpringBack) {
    StartGarage({.bike = FirstBikeOfPage(3)});
    driver->Wait(0.6);
    ASSERT_EQ(PageSwiper::currentPage, 3);
    EXPECT_EQ(Played("page"), 0) << "the slide to the chosen bike's page";
    struct Turn {
        const char* how;
        void (*turn)(app::GameDriver&);
        int page;
        int heard;  // page sounds so far
    };
    const Turn turns[] = {
        {"a swipe", [](app::GameDriver& d) { Swipe(d, 0.3f); }, 4, 1},
        {"the next button", [](app::GameDriver& d) { d.Tap("btNext"); }, 5, 2},
        {"the right arrow on the last page", [](app::GameDriver& d) { d.TapKey(Key::Right); }, 5, 2},
        {"a swipe past the last page", [](app::GameDriver& d) { Swipe(d, 0.3f); }, 5, 2},
        {"a short swipe that springs back", [](app::GameDriver& d) { Swipe(d, -0.1f); }, 5, 2},
        {"the left arrow", [](app::GameDriver& d) { d.TapKey(Key::Left); }, 4, 3},
        {"the previous button", [](app::GameDriver& d) { d.Tap("btPrev"); }, 3, 4},
    };
    for (const Turn& t : turns) {
        SCOPED_TRACE(t.how);
        t.turn(*driver);
        driver->Wait(0.3);
        EXPECT_EQ(PageSwiper::currentPage, t.page);
        EXPECT_EQ(Played("page"), t.heard);
    }
}

TEST_F(GarageTest, APopupIsHeardOpeningAndClosingByItsButtonsOrByEscape) {
    Start({.scene = "intro"});
    driver->Wait(0.5);
    driver->Tap("btCredits");
    EXPECT_EQ(Played("popupOpen"), 1);
    EXPECT_EQ(Played("popupClose"), 0);
    driver->Tap("popupCredits/btClose");
    EXPECT_EQ(Played("popupClose"), 1);
    driver->Tap("btCredits");
    driver->TapKey(Key::Escape);
    driver->Frames(1);
    EXPECT_EQ(Played("popupOpen"), 2);
    EXPECT_EQ(Played("popupClose"), 2);

    // The code popup opens and closes in ways of its own.
    for (int i = 0; i < 5; ++i) driver->Tap("btSecret");
    ASSERT_NE(FindObject("Canvas/popupSecret"), nullptr);
    EXPECT_EQ(Played("popupOpen"), 3);
    driver->Tap("popupSecret/btCancel");
    driver->Frames(1);
    EXPECT_EQ(FindObject("Canvas/popupSecret"), nullptr);
    EXPECT_EQ(Played("popupClose"), 3);
}

TEST_F(GarageTest, WithTheSoundSwitchOffOrTheMixMutedByMNoneOfThemIsHeard) {
    enum class Way { SoundOn, SwitchOff, MutedByM };
    for (const Way way : {Way::SoundOn, Way::SwitchOff, Way::MutedByM}) {
        SCOPED_TRACE(way == Way::SoundOn ? "sound on" : way == Way::SwitchOff ? "the switch off" : "M");
        ResetRunState();
        StartGarage();
        driver->Wait(0.5);
        if (way == Way::SwitchOff) FindObjectOfType<Settings>()->sound = false;
        if (way == Way::MutedByM) {
            driver->TapKey(Key::M);
            driver->Wait(0.1);  // the output's gain settles
        }
        {
            MixMeter mix(*driver);         // goes before the game it listens to
            driver->Tap("btBike8/btBuy");  // short of money
            driver->Wait(0.4);
            driver->Tap("btNext");
            driver->Wait(0.4);
            driver->Tap("btGift");
            driver->Wait(0.4);
            driver->TapKey(Key::Escape);
            driver->Wait(0.4);
            ASSERT_EQ(PageSwiper::currentPage, 2) << "the taps did what they do";
            for (const char* sound : kInterfaceSounds) {
                EXPECT_EQ(Played(sound) > 0, way != Way::SwitchOff) << sound;
            }
            if (way == Way::SoundOn) EXPECT_GT(mix.Peak(), 0.01f);
            else EXPECT_LT(mix.Peak(), kSilence);
        }
        driver.reset();
    }
}

TEST_F(GarageTest, TheInterfaceIsMixedUnderTheEngineEvenAtIdle) {
    StartGarage();
    driver->Wait(0.5);
    struct Heard {
        const char* sound;
        float peak;
        double loudest;
    };
    std::vector<Heard> heard;
    for (const char* sound : kInterfaceSounds) {
        MixMeter mix(*driver);
        AudioManager::instance->Play(sound, 1);
        driver->Wait(0.5);
        heard.push_back({sound, mix.Peak(), mix.LoudestRms()});
    }
    driver.reset();
    Start({.scene = "Throttle"});
    driver->Wait(1.5);  // the camera's fly-in is over and the engine idles
    MixMeter idle(*driver);
    driver->Wait(2);
    for (const Heard& h : heard) {
        SCOPED_TRACE(h.sound);
        EXPECT_GT(h.peak, 0.01f) << "heard at all";
        EXPECT_LT(h.peak, idle.Peak());
        EXPECT_LT(h.loudest, idle.LoudestRms());
    }
}

}  // namespace
}  // namespace garagetest
