// Rectangle maths, particles and the camera's projection, on the engine alone.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/EngineFixture.h"
#include "platform/core/draw/WorldView.h"
#include "platform/core/ui/PointerRouter.h"
#include "platform/ui.h"

namespace uitest {
namespace {

using namespace engine;

// Checks widget rectangles, pointer hits, particle counts and motion, and camera projection
// against numbers worked out by hand. Each test registers a scene that adds nothing and boots it
// before creating its own objects, so the results depend on what the test builds. The widget tests
// hang everything under a canvas whose centre falls at pixel (270, 480). The particle tests move
// time only through Frames, and their expected values take 60 frames as one second.
class UiCoreTest : public enginetest::EngineTest {
protected:
    GameObject* MakeCanvas() {
        GameObject* canvas = CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        return canvas;
    }
};

TEST_F(UiCoreTest, RectanglesFollowAnchorsAndPivot) {
    engine_->RegisterScene("s", [] {});
    Boot("s");
    GameObject* canvas = MakeCanvas();
    GameObject* panel = CreateWidget("panel", &canvas->transform(), {0, 0}, {400, 200});
    struct Case {
        const char* what;
        Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
        Rect screen;  // pixels, origin bottom-left, at 540 x 960 (0.75 pixels a unit)
    };
    // The panel of 400 x 200 units covers 300 x 150 pixels, from (120, 405) to (420, 555), and
    // every expected rectangle follows from that. For the top-right case the pivot sits 7.5 pixels
    // in from (420, 555), at (412.5, 547.5); taking off 75 x 30 gives (337.5, 517.5). Where the
    // anchors are apart, sizeDelta is added to the span between them: 400 - 40 = 360 units, or 270
    // pixels.
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 40}, {0, 0}, {232.5f, 465, 75, 30}},
        {"pivot at its lower-left corner",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {100, 40},
         {10, 0},
         {277.5f, 480, 75, 30}},
        {"anchored to the top-right corner", {1, 1}, {1, 1}, {1, 1}, {100, 40}, {-10, -10}, {337.5f, 517.5f, 75, 30}},
        {"stretched with a margin of 20", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -40}, {0, 0}, {135, 420, 270, 120}},
        {"stretched across the bottom", {0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {0, 0}, {120, 405, 300, 22.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* widget = CreateWidget("w", &panel->transform(), {0, 0}, c.sizeDelta);
        auto* rt = widget->GetComponent<RectTransform>();
        rt->anchorMin = c.anchorMin;
        rt->anchorMax = c.anchorMax;
        rt->pivot = c.pivot;
        // The anchored position is the offset from the anchors to the pivot, so it is set once
        // both are in place.
        rt->SetAnchoredPosition(c.anchored);
        EXPECT_EQ(rt->anchoredPosition(), c.anchored);
        EXPECT_EQ(rt->screenRect(), c.screen);
        // One pixel either side of the left edge, at the same height, so only the horizontal bound
        // decides between the two.
        const Vec2 inside{c.screen.x + 1, c.screen.y + 1};
        const Vec2 outside{c.screen.x - 1, c.screen.y + 1};
        EXPECT_TRUE(rt->Contains(inside));
        EXPECT_FALSE(rt->Contains(outside));
        Destroy(widget);
    }
}

TEST_F(UiCoreTest, HitTestingSeesScaleAndRotationAndPicksTheTopmost) {
    engine_->RegisterScene("s", [] {});
    Boot("s");
    GameObject* canvas = MakeCanvas();
    GameObject* below = CreateWidget("below", &canvas->transform(), {0, 0}, {200, 20});
    below->AddComponent<Image>();
    GameObject* above = CreateWidget("above", &canvas->transform(), {0, 0}, {200, 20});
    above->AddComponent<Image>();
    above->transform().localRotation = Quat::Euler(0, 0, 90);  // now 20 wide and 200 tall
    // The scale works along the widget's own x, which the rotation has turned upright: it ends 20
    // units wide and 400 tall, reaching 200 above the centre. Without the scale it would reach
    // only 100, and the probe at 140 would miss.
    above->transform().localScale = {2, 1, 1};                 // 200 x 200 units... along its own x

    // Screen centre (270, 480): both are there, the later sibling is on top.
    EXPECT_EQ(PointerRouter::HitTest({270, 480}), above);
    // 100 units to the right of the centre: only the lower one, lying flat.
    EXPECT_EQ(PointerRouter::HitTest({270 + 0.75f * 90, 480}), below);
    // 140 units up: only the rotated, stretched one reaches there.
    EXPECT_EQ(PointerRouter::HitTest({270, 480 + 0.75f * 140}), above);
    // With raycastTarget off the upper image lets the hit through to the one beneath; an inactive
    // object is passed over as well, which leaves nothing.
    above->GetComponent<Image>()->raycastTarget = false;
    EXPECT_EQ(PointerRouter::HitTest({270, 480}), below);
    below->SetActive(false);
    EXPECT_EQ(PointerRouter::HitTest({270, 480}), nullptr);
}

TEST_F(UiCoreTest, ParticlesAreEmittedAtTheRateAndAgeAtTheSimulationSpeed) {
    engine_->RegisterScene("s", [] {});
    Boot("s");
    struct Case {
        float rate, speed;
        int afterHalfSecond, afterOneAndAHalf;
    };
    // A life of 1 s: after 1.5 s only the last second's particles are left. Twice the speed
    // emits twice as many a second, each living half as long.
    for (const Case c : {Case{10, 1, 5, 10}, Case{10, 2, 10, 10}, Case{0, 1, 0, 0}}) {
        SCOPED_TRACE("rate " + std::to_string(c.rate) + ", speed " + std::to_string(c.speed));
        GameObject* object = CreateObject("fx");
        auto* ps = object->AddComponent<ParticleSystem>();
        ps->rateOverTime = c.rate;
        ps->simulationSpeed = c.speed;
        Frames(30);
        // One particle of tolerance, since an emission or an expiry may fall just on either side
        // of the frame being counted.
        EXPECT_NEAR(ps->particleCount(), c.afterHalfSecond, 1);
        Frames(60);
        EXPECT_NEAR(ps->particleCount(), c.afterOneAndAHalf, 1);
        // Stopping ends emission but leaves living particles to age out. Seventy frames outlast
        // the one-second life even at speed 1, so the count must be exactly zero.
        ps->Stop();
        Frames(70);
        EXPECT_EQ(ps->particleCount(), 0);
        Destroy(object);
    }
}

TEST_F(UiCoreTest, ParticlesFlyInTheirConeUnderGravityWithoutTouchingTheGameDice) {
    engine_->RegisterScene("s", [] {});
    Boot("s");
    Random::Seed(7);
    // The comma operator discards the first draw, so this keeps the second number of the sequence
    // for seed 7.
    const float expected = (Random::Value(), Random::Value());
    Random::Seed(7);
    // Uses up the first draw again. The next one equals `expected` only if nothing in between, the
    // particle system included, draws from Random.
    Random::Value();

    GameObject* object = CreateObject("fx");
    object->transform().localPosition = {1, 2, 3};
    auto* ps = object->AddComponent<ParticleSystem>();
    // No steady emission, so the particles come from Emit alone and index 0 is still the same
    // particle after the frames below.
    ps->rateOverTime = 0;
    ps->spreadAngle = 10;
    ps->startSpeed = 4;
    ps->gravity = {0, -10, 0};
    ps->maxParticles = 50;
    ps->Emit(80);
    EXPECT_EQ(ps->particleCount(), 50) << "never more than the maximum";
    for (const auto& p : ps->particles()) {
        EXPECT_EQ(p.position, Vec3(1, 2, 3));
        EXPECT_NEAR(p.velocity.Magnitude(), 4, 1e-4);
        // The speed is 4, so y / 4 is the cosine of the angle from straight up; within a 10 degree
        // cone it cannot drop below cos(10°).
        EXPECT_GE(p.velocity.y / 4, std::cos(10 * 3.14159265f / 180) - 1e-5);
    }
    const float upBefore = ps->particles()[0].velocity.y;
    Frames(6);
    // Six frames are 0.1 s, and a gravity of -10 over that time takes 1 off the upward speed.
    EXPECT_NEAR(ps->particles()[0].velocity.y, upBefore - 1, 1e-3);
    EXPECT_EQ(Random::Value(), expected);
}

TEST_F(UiCoreTest, TheCameraProjectsAlongPlusZAndGivesTheScreenAspect) {
    engine_->RegisterScene("s", [] {});
    Boot("s");
    GameObject* object = CreateObject("camera");
    object->transform().localPosition = {0, 0, -10};
    auto* camera = object->AddComponent<Camera>();
    camera->fieldOfView = 90;
    EXPECT_EQ(Camera::main(), camera);
    EXPECT_FLOAT_EQ(camera->aspect(), 540.0f / 960);

    // At 90 degrees the view reaches 10 units up at depth 10, so 480 pixels over 10 units make 48
    // a unit, and the point (1, 2) lands 48 right and 96 up.
    const WorldView view(*camera, 540, 960);
    const auto centre = view.Project({0, 0, 0});
    // Project gives an empty result for a point behind the camera, so this must hold before the
    // result is dereferenced.
    ASSERT_TRUE(centre);
    EXPECT_EQ(centre->screen, Vec2(270, 480));
    // With a 90 degree view, a unit at depth 10 is half the screen height over 10.
    EXPECT_FLOAT_EQ(centre->pixelsPerUnit, 48);
    const auto upRight = view.Project({1, 2, 0});
    EXPECT_EQ(upRight->screen, Vec2(270 + 48, 480 + 96));
    EXPECT_FALSE(view.Project({0, 0, -10.1f})) << "behind the camera";

    camera->isMain = false;
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace uitest
