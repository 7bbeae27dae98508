// The loading overlay of a scene switch: over the scene being left, once however many switches are
// asked for, for a second at most, its spinner turning at 300 degrees a second.
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "Assets/Scripts/LoadingManager.h"
#include "GarageFixture.h"

namespace garagetest {
namespace {

class LoadingScreenTest : public GarageTest {
protected:
    // The overlays under the scene's canvas.
    static std::vector<GameObject*> Overlays() {
        std::vector<GameObject*> found;
        for (GameObject* child : FindObject("Canvas")->children()) {
            if (child->name == "loadingScreen" && child->IsAlive()) found.push_back(child);
        }
        return found;
    }
    // The spinner's turn about its z axis, in degrees, less than a whole turn either way.
    static float SpinnerTurn(const GameObject& overlay) {
        const Quat q = overlay.transform().Find("imgLoading")->localRotation;
        return 2 * std::atan2(q.z, q.w) * 180 / std::numbers::pi_v<float>;
    }
};

TEST_F(LoadingScreenTest, ASwitchShowsOneOverlayOverTheSceneItLeavesWhichGoesWithThatScene) {
    StartGarage();
    // Escape and R together: back to the title and on to the stand, two switches in one frame.
    driver->KeyDown(Key::R);
    driver->KeyDown(Key::Escape);
    driver->Frames(1);
    const std::vector<GameObject*> overlays = Overlays();
    ASSERT_EQ(overlays.size(), 1u) << "not stacked";
    EXPECT_EQ(overlays[0]->transform().localPosition, (Vec3{0, 0, 0})) << "over the whole canvas";
    EXPECT_NEAR(SpinnerTurn(*overlays[0]), -300.0f / 60, 0.01f) << "one frame's turn";
    const Ref<GameObject> overlay = overlays[0];

    driver->KeyUp(Key::R);
    driver->KeyUp(Key::Escape);
    driver->Frames(1);
    EXPECT_EQ(driver->engine().activeScene(), "intro") << "the later switch";
    EXPECT_FALSE(overlay) << "gone with the garage's canvas";
    EXPECT_TRUE(Overlays().empty());
}

// Each scene brings a loading manager of its own, and the run's first one shows the overlays; a
// switch's overlay goes with its scene, but the switch's second may still be running.
TEST_F(LoadingScreenTest, AnOverlayStaysItsOwnSecondUnrenewedAndItsSpinnerTurns300DegreesASecond) {
    for (const bool afterASwitch : {false, true}) {
        SCOPED_TRACE(afterASwitch ? "in the garage reached from the title" : "in the garage the game starts in");
        ResetRunState();
        Start({.scene = afterASwitch ? "intro" : "Bikes"});
        driver->Frames(1);
        if (afterASwitch) ChooseLanguage("btLangPt");
        driver->Frames(1);
        ASSERT_TRUE(Overlays().empty());
        auto* loading = FindObjectOfType<LoadingManager>();
        ASSERT_EQ(loading, LoadingManager::instance.get()) << "the run's first";

        loading->CreateLoadingScreen(1);  // as a scene switch asks for it
        driver->Frames(30);
        ASSERT_EQ(Overlays().size(), 1u);
        GameObject* shown = Overlays()[0];
        EXPECT_NEAR(SpinnerTurn(*shown), -150, 0.01f) << "half a second's turn";
        loading->CreateLoadingScreen(1);
        EXPECT_EQ(Overlays(), std::vector<GameObject*>{shown}) << "no second overlay";
        driver->Frames(29);
        EXPECT_EQ(Overlays().size(), 1u) << "a frame before its second is up";
        driver->Frames(1);
        EXPECT_TRUE(Overlays().empty()) << "its second is not renewed";
        driver.reset();
    }
}

// A platform still fetching the next scene's files (the browser on a slow link): the garage stays
// under its overlay past the second, the overlay telling how much has come, until they are all
// there; then the stand opens at once.
TEST_F(LoadingScreenTest, AnOverlayStaysWithItsProgressUntilTheNextSceneHasItsFiles) {
    DataManager::dicBikes.Set("bike14_unlocked", "1");
    StartGarage();
    driver->Wait(0.5);
    float arrived = 0.25f;
    std::vector<std::string> asked;
    driver->engine().SetSceneAssetsArrived([&](std::string_view scene) {
        asked.emplace_back(scene);
        return arrived;
    });
    driver->Tap("btBike2/btGo");
    driver->Wait(1.5);
    EXPECT_EQ(driver->engine().activeScene(), "Bikes") << "the stand waits for its files";
    ASSERT_EQ(Overlays().size(), 1u) << "the overlay outlasts its second";
    EXPECT_EQ(TextOf(Object("Canvas/loadingScreen/txtLoadingProgress")), "25%");
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.back(), "Throttle");

    arrived = 0.5f;
    driver->Frames(1);
    EXPECT_EQ(TextOf(Object("Canvas/loadingScreen/txtLoadingProgress")), "50%");
    arrived = 1;
    driver->Frames(1);
    EXPECT_EQ(driver->engine().activeScene(), "Throttle");
    driver->Frames(1);
    EXPECT_TRUE(Overlays().empty());
    EXPECT_FALSE(FindObject("txtLoadingProgress"));
}

}  // namespace
}  // namespace garagetest
