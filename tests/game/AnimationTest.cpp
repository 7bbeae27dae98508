// The game's small animations on a bare engine: the growing popups, the floating and blinking texts.
#include <gtest/gtest.h>

#include <memory>

#include "Assets/Scripts/Animate.h"
#include "Assets/Scripts/TxtAnimate.h"
#include "platform/core/Engine.h"
#include "platform/ui.h"
#include "support/TestEngine.h"

namespace {

using namespace engine;
using namespace revstand;

class AnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine_ = testsupport::MakeTestEngine();
        // The canvas gives the floating text a parent widget to hang from.
        RegisterScene("s", [] { CreateWidget("Canvas", nullptr, {0, 0}, {720, 1280}); });
        engine_->Boot("s");
        engine_->RunFrame();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine_->RunFrame();
    }
    std::unique_ptr<Engine> engine_;
};

TEST_F(AnimationTest, GrowUpCountsFramesToJustPastFullSizeAndWaitsWhileHidden) {
    GameObject* panel = CreateObject("panel");
    panel->SetActive(false);
    panel->AddComponent<Animate>()->animation = "growUp";
    Frames(5);
    EXPECT_EQ(panel->transform().localScale.x, 1) << "nothing happens while hidden";
    panel->SetActive(true);
    Frames(1);  // first frame: down to a tenth, then the first step
    // Each step multiplies by 1.1 from 0.1: 24 steps reach about 0.985, still short of full size,
    // and the 25th about 1.083, where growth ends.
    Frames(24);
    EXPECT_NEAR(panel->transform().localScale.x, 0.1f * std::pow(1.1f, 25), 1e-4);
    EXPECT_GE(panel->transform().localScale.x, 1);
    EXPECT_LT(panel->transform().localScale.x, 1.1f);
    // A copy, since the transform goes on living: ten more frames must leave it exactly equal.
    const Vec3 grown = panel->transform().localScale;
    Frames(10);
    EXPECT_EQ(panel->transform().localScale, grown);
    EXPECT_FLOAT_EQ(grown.y, grown.x);
}

TEST_F(AnimationTest, AFadingOutTextGrowsFadesAndRemovesItselfAtItsFinalScale) {
    GameObject* floating = CreateWidget("txtAnimated", &FindObject("Canvas")->transform(), {0, 0}, {100, 40});
    auto* text = floating->AddComponent<Text>();
    auto* animate = floating->AddComponent<TxtAnimate>();
    animate->fadeOut = true;
    animate->animSpeed = 3;
    animate->customFinalScale = 1.5f;
    animate->startAlpha = 0.6f;
    animate->startPosition = floating->transform().position();
    // Turns false once the object is destroyed. The plain pointers above give no such sign, so
    // they are not used after the last frames.
    Ref<GameObject> alive(floating);
    Frames(1);
    EXPECT_NEAR(text->color.a, 0.6f - 1.0f / 60, 1e-5) << "starts at its alpha and loses 1 a second";
    Frames(9);
    EXPECT_TRUE(alive);
    // Three units a second over ten frames is 0.5, which brings the scale to its final 1.5.
    EXPECT_NEAR(floating->transform().localScale.x, 1 + 3 * 10 / 60.0f, 1e-4);
    // Ten float steps may add up to a hair under 1.5, and then one more frame is needed to reach
    // it. Two frames cover both cases.
    Frames(2);
    EXPECT_FALSE(alive) << "gone in the first frame that finds it at 1.5, about 0.17 s";
}

TEST_F(AnimationTest, FlashTextSwitchesAnObjectTenTimesOverNineTenthsOfASecond) {
    GameObject* price = CreateObject("txtBuy");
    int switches = 0;
    // Read before FlashText, so that a switch made inside the call itself is counted in the first
    // frame.
    bool last = price->activeSelf();
    TxtAnimate::FlashText(price, 10);
    // 120 frames are two seconds, well past the 0.9 s of flashing, so an eleventh switch would
    // show up too.
    for (int frame = 0; frame < 120; ++frame) {
        Frames(1);
        switches += price->activeSelf() != last;
        last = price->activeSelf();
    }
    EXPECT_EQ(switches, 10);
    EXPECT_TRUE(price->activeSelf()) << "an even count leaves it as it was";
}

}  // namespace
