// The pointer router on the engine alone: which component a tap reaches, and that it lands on the
// layout as it stands when the tap comes, however many frames without input went before.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/EngineFixture.h"
#include "platform/core/ui/PointerRouter.h"
#include "platform/ui.h"

namespace uitest {
namespace {

using namespace engine;
using enginetest::Journal;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Notes the presses and clicks it takes as "down:<tag>" and "click:<tag>".
class TapRecorder : public Component<TapRecorder>, public IPointerDownHandler, public IPointerClickHandler {
public:
    std::string tag;
    void OnPointerDown(const PointerEventData&) override { Journal().push_back("down:" + tag); }
    void OnPointerClick(const PointerEventData&) override { Journal().push_back("click:" + tag); }
};

class PointerRoutingTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine_->RegisterScene("s", [] {});
        Boot("s");
        canvas = CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
    }
    static GameObject* Widget(const std::string& name, Transform* parent, Vec2 position, Vec2 size) {
        GameObject* widget = CreateWidget(name, parent, position, size);
        widget->AddComponent<Image>();
        return widget;
    }
    static TapRecorder* Recorder(GameObject* object, const std::string& tag) {
        auto* recorder = object->AddComponent<TapRecorder>();
        recorder->tag = tag;
        return recorder;
    }
    // A tap as the frame's input step delivers it.
    void Tap(Vec2 where) {
        pointer.QueueDown(where);
        pointer.QueueUp(where);
        pointer.Route();
    }

    GameObject* canvas = nullptr;
    PointerRouter pointer;
};

// At 540 x 960 a canvas unit is 0.75 pixels and the canvas centre is at (270, 480).
Vec2 Screen(Vec2 canvasUnits) { return {270 + 0.75f * canvasUnits.x, 480 + 0.75f * canvasUnits.y}; }

TEST_F(PointerRoutingTest, HandlersAreTheNearestOnesAboveTheWidgetInTheirOrderOnItsCopiesAndLateComers) {
    GameObject* card = Widget("card", &canvas->transform(), {-150, 0}, {200, 200});
    Recorder(card, "first");
    TapRecorder* second = Recorder(card, "second");
    GameObject* label = Widget("label", &card->transform(), {0, 0}, {100, 50});

    // The label has no handler of its own: the card's take the tap, in the order they were added.
    Tap(Screen({-150, 0}));
    EXPECT_THAT(Journal(), ElementsAre("down:first", "down:second", "click:first", "click:second"));

    Journal().clear();
    card->GetComponent<TapRecorder>()->enabled = false;
    Tap(Screen({-150, 0}));
    EXPECT_THAT(Journal(), ElementsAre("down:second", "click:second"));

    // A copy's handlers answer for the copy, and only the copy is under the tap.
    Journal().clear();
    GameObject* copy = Instantiate(*card, &canvas->transform());
    copy->transform().localPosition.x += 300;
    second->tag = "original";
    Tap(Screen({150, 0}));
    EXPECT_THAT(Journal(), ElementsAre("down:second", "click:second"));

    // A handler added to a widget that taps have already passed through is found from then on.
    Journal().clear();
    Recorder(label, "label");
    Tap(Screen({-150, 0}));
    EXPECT_THAT(Journal(), ElementsAre("down:label", "click:label"));

    Journal().clear();
    Destroy(label->GetComponent<TapRecorder>());
    Tap(Screen({-150, 0}));
    EXPECT_THAT(Journal(), ElementsAre("down:original", "click:original"));
}

TEST_F(PointerRoutingTest, ATapLandsWhereAnAnchoredWidgetStandsAfterFramesWithoutInput) {
    GameObject* panel = Widget("panel", &canvas->transform(), {0, 0}, {200, 200});
    panel->GetComponent<Image>()->raycastTarget = false;
    GameObject* corner = Widget("corner", &panel->transform(), {0, 0}, {40, 40});
    auto* cornerRect = corner->GetComponent<RectTransform>();
    cornerRect->anchorMin = cornerRect->anchorMax = cornerRect->pivot = {1, 1};
    cornerRect->SetAnchoredPosition({0, 0});
    Recorder(corner, "corner");
    Frames(2);

    // The panel grows; its corner goes with it at the next layout, and frames without input pass.
    panel->GetComponent<RectTransform>()->sizeDelta = {400, 400};
    Frames(3);
    const Vec2 oldPlace = Screen({80, 80}), newPlace = Screen({180, 180});
    Tap(oldPlace);
    EXPECT_THAT(Journal(), IsEmpty());
    Tap(newPlace);
    EXPECT_THAT(Journal(), ElementsAre("down:corner", "click:corner"));

    // A hit test asked between frames sees the layout of the moment too.
    panel->GetComponent<RectTransform>()->sizeDelta = {200, 200};
    EXPECT_EQ(PointerRouter::HitTest(oldPlace), corner);
    EXPECT_EQ(PointerRouter::HitTest(newPlace), nullptr);
}

}  // namespace
}  // namespace uitest
