// At the camera's closest point, where a hot engine pops, every bike's outlets and flames are on
// the screen, on a 9:16 screen and on a 9:19.5 one, with the backdrop still filling the view; and
// the smoke is drawn over the bike.
#include <algorithm>
#include <string>

#include "Assets/Scenes/BikeGeometry.h"
#include "Assets/Scripts/CameraController.h"
#include "StandFixture.h"
#include "art/BikeArtLayout.h"
#include "platform/core/draw/DrawList.h"
#include "platform/core/draw/WorldView.h"

namespace standtest {
namespace {

struct Screen {
    const char* name;
    int width;
    int height;
};
constexpr Screen kScreens[] = {{"9:16", 540, 960}, {"9:19.5", 540, 1170}};

class FlamesInViewTest : public StandTest {
protected:
    void Start(int bikeNumber, const Screen& screen) {
        Boot boot;
        boot.bike = bikeNumber;
        boot.width = screen.width;
        boot.height = screen.height;
        driver.reset();  // one game at a time
        StandTest::Start(boot);
        screen_ = screen;
    }

    // Holds the throttle until the camera has stopped at its closest point.
    void CreepToTheClosestPoint() {
        driver->KeyDown(Key::W);
        auto* camera = FindObjectOfType<CameraController>();
        for (int i = 0; i < 60 * 20 && !camera->camClose; ++i) driver->Frames(1);
        ASSERT_TRUE(camera->camClose) << "the camera reaches its closest point";
    }

    Vec2 OnScreen(Vec3 world) const {
        const WorldView view(*Camera::main(), screen_.width, screen_.height);
        const auto projection = view.Project(world);
        return projection ? projection->screen : Vec2{-1, -1};
    }
    bool Inside(Vec2 p, float margin) const {
        const float w = static_cast<float>(screen_.width), h = static_cast<float>(screen_.height);
        return p.x >= margin * w && p.x <= (1 - margin) * w && p.y >= margin * h && p.y <= (1 - margin) * h;
    }

    // Each outlet, from the art's numbers, at least a tenth of the screen inside its edges, and
    // most of its flame, at the size the template lays out, on the screen: the longest exhaust
    // (the cruiser's) loses the faint end of its flame when the throttle is held straight after
    // the fly-in.
    void ExpectOutletsAndFlamesInView(int bikeNumber) {
        const BikeGeometry g = BikeGeometryOf(bikeNumber);
        const Transform& bikeTransform = bike().transform();
        for (int i = 0; i < g.mufflerCount; ++i) {
            SCOPED_TRACE("muffler " + std::to_string(i + 1));
            const Vec3 outlet = bikeTransform.TransformPoint(g.mufflers[i].position);
            const Vec2 outletOnScreen = OnScreen(outlet);
            EXPECT_TRUE(Inside(outletOnScreen, 0.1f)) << "outlet at " << outletOnScreen.x << ", " << outletOnScreen.y;

            const Transform& flame = (i == 0 ? bike().fire : bike().fire2)->transform();
            const float pictureWidth =
                static_cast<float>(flame.gameObject().GetComponent<SpriteRenderer>()->sprite->width());
            const float reach = (pictureWidth - art::kFlameRoot.x) / 100 * flame.lossyScale().x;
            const Vec3 mostOfTheFlame = outlet + flame.rotation() * Vec3{0.8f * reach, 0, 0};
            const Vec2 flameOnScreen = OnScreen(mostOfTheFlame);
            EXPECT_TRUE(Inside(flameOnScreen, 0)) << "flame reaches " << flameOnScreen.x << ", " << flameOnScreen.y;
        }
    }

    // The close-up never runs off the backdrop's own picture into what lies around it.
    void ExpectTheBackdropFillsTheView() const {
        const SpriteRenderer* backdrop = nullptr;
        for (GameObject* object : AllObjects()) {
            const auto* sprite = object->GetComponent<SpriteRenderer>();
            if (sprite && sprite->sprite && sprite->sprite->name().starts_with("backdrops/")) backdrop = sprite;
        }
        ASSERT_NE(backdrop, nullptr);
        const WorldView view(*Camera::main(), screen_.width, screen_.height);
        const auto centre = view.Project(backdrop->transform().position());
        ASSERT_TRUE(centre);
        const Vec3 scale = backdrop->transform().lossyScale();
        const float pixels = centre->pixelsPerUnit / backdrop->sprite->pixelsPerUnit;
        const float halfWidth = static_cast<float>(backdrop->sprite->width()) * scale.x * pixels / 2;
        const float halfHeight = static_cast<float>(backdrop->sprite->height()) * scale.y * pixels / 2;
        EXPECT_LE(centre->screen.x - halfWidth, 0);
        EXPECT_GE(centre->screen.x + halfWidth, static_cast<float>(screen_.width));
        EXPECT_LE(centre->screen.y - halfHeight, 0);
        EXPECT_GE(centre->screen.y + halfHeight, static_cast<float>(screen_.height));
    }

    Screen screen_{};
};

TEST_F(FlamesInViewTest, AtTheClosestPointEveryOutletAndItsFlameAreOnTheScreen) {
    for (const Screen& screen : kScreens) {
        for (int n = 1; n <= art::kBikeArtCount; ++n) {
            SCOPED_TRACE(std::string("bike ") + std::to_string(n) + " on " + screen.name);
            Start(n, screen);
            CreepToTheClosestPoint();
            ExpectOutletsAndFlamesInView(n);
            ExpectTheBackdropFillsTheView();
            // Let go until the camera is home again, and close in from there.
            driver->KeyUp(Key::W);
            driver->Wait(25);
            ASSERT_TRUE(FindObjectOfType<CameraController>()->camFar) << "home again";
            CreepToTheClosestPoint();
            ExpectOutletsAndFlamesInView(n);
            ExpectTheBackdropFillsTheView();
        }
    }
}

TEST_F(FlamesInViewTest, AHotEngineSmokesOverTheBikeInViewAndTheExhaustSmokesAtTheOutlet) {
    for (const Screen& screen : kScreens) {
        for (int n : {1, 5, 40}) {
            SCOPED_TRACE(std::string("bike ") + std::to_string(n) + " on " + screen.name);
            Start(n, screen);
            driver->KeyDown(Key::W);
            driver->Wait(19.5);  // half a second before the engine blows
            ASSERT_FALSE(bike().broken);

            const auto* picture = bike().gameObject().GetComponent<SpriteRenderer>();
            const DrawList list = DrawList::Build(screen.width, screen.height);
            const auto bikeDrawn = std::find_if(list.items.begin(), list.items.end(),
                                                [&](const DrawItem& item) { return item.sprite == picture->sprite; });
            ASSERT_NE(bikeDrawn, list.items.end());
            for (const ParticleSystem* smoke : {bike().ps.get(), bike().ps2.get()}) {
                SCOPED_TRACE(smoke->gameObject().name);
                int inView = 0;
                for (const ParticleSystem::Particle& p : smoke->particles()) inView += Inside(OnScreen(p.position), 0);
                EXPECT_GE(inView, 3) << "puffs on the screen";
                const auto firstPuff = std::find_if(list.items.begin(), list.items.end(),
                                                    [&](const DrawItem& item) { return item.sprite == smoke->sprite; });
                EXPECT_GT(firstPuff, bikeDrawn) << "the smoke is drawn over the bike";
            }
        }
    }
}

}  // namespace
}  // namespace standtest
