// The stand: the bike on its stand in the middle, the gauge and the money at the top, the throttle
// where a right thumb rests, the pop and echo buttons on the left.
#include "Assets/Scenes/ThrottleScene.h"

#include "Assets/Scenes/SceneParts.h"
#include "Assets/Scenes/SpriteKeys.h"
#include "Assets/Scripts/ButtonsManager.h"
#include "Assets/Scripts/Game.h"
#include "Assets/Scripts/SceneControl.h"
#include "platform/ui.h"

namespace revstand {

using namespace engine;

namespace {

// Canvas units on the 720-wide reference screen.
constexpr float kMargin = 24;
using namespace anchor;

void BuildTopBand(Transform& canvas, Game& game, SceneControl& control) {
    GameObject* back = MakeButton("btBack", canvas, sprites::kBack, kTopLeft, {kMargin + 60, -kMargin - 60}, {120, 120});
    control.btBack = back->GetComponent<Button>();

    game.txtMoney = MakeText("txtMoney", canvas, kTopRight, {-kMargin - 200, -kMargin - 40}, {400, 80}, 44, true,
                             palette::kMoney, TextAnchor::MiddleRight);

    GameObject* gauge = MakeImage("rpmStripes", canvas, sprites::kGaugeBack, kTop, {0, -200}, {660, 90});
    GameObject* mask = CreateWidget("mask", &gauge->transform(), {-300, 0}, {20, 50});
    auto* maskRect = mask->GetComponent<RectTransform>();
    maskRect->anchorMin = maskRect->anchorMax = {0, 0.5f};
    maskRect->pivot = {0, 0.5f};
    maskRect->SetAnchoredPosition({30, 0});
    mask->AddComponent<RectMask>();
    GameObject* stripes = MakeImage("stripes", mask->transform(), sprites::kGaugeStripes, {0, 0.5f}, {300, 0}, {600, 50});
    stripes->GetComponent<Image>()->raycastTarget = false;
    game.rpmStripes = gauge;

    game.txtBonus = MakeText("txtBonus", canvas, kTop, {0, -290}, {420, 64}, 40, true, palette::kAccent,
                             TextAnchor::MiddleCenter);
}

void BuildControls(Transform& canvas, Game& game) {
    GameObject* throttle = MakeImage("btAccelerate", canvas, sprites::kThrottle, kBottomRight, {-190, 240}, {260, 260});
    throttle->AddComponent<ButtonsManager>();
    game.hand = MakeImage("hand", throttle->transform(), sprites::kHandPoint, {0.5f, 0.5f}, {-120, 150}, {150, 150});
    game.hand2 = MakeImage("hand2", throttle->transform(), sprites::kHandPress, {0.5f, 0.5f}, {0, 40}, {150, 150});
    game.hand->GetComponent<Image>()->raycastTarget = false;
    game.hand2->GetComponent<Image>()->raycastTarget = false;
    game.hand2->SetActive(false);

    GameObject* pop = MakeButton("btPipoco", canvas, sprites::kPop, kBottomLeft, {130, 180}, {170, 170});
    pop->GetComponent<Button>()->onClick.AddListener([g = Ref<Game>(&game)] {
        if (g) g->CreatePipoco();
    });
    game.btPipoco = pop;

    GameObject* echo = MakeButton("btEcho", canvas, sprites::kEcho, kBottomLeft, {130, 380}, {150, 150});
    echo->GetComponent<Button>()->onClick.AddListener([g = Ref<Game>(&game)] {
        if (g) g->ToggleEcho();
    });
    game.btEcho = echo->GetComponent<Image>();
}

}  // namespace

void BuildThrottleScene() {
    GameObject* controlObject = CreateObject("SceneControl");
    auto* control = controlObject->AddComponent<SceneControl>();
    control->bikeManager = LoadTemplate("BikeManager");

    GameObject* gameObject = CreateObject("GameManager");
    auto* game = gameObject->AddComponent<Game>();
    game->scenarioTransform = LoadTemplate("scenario1");
    game->scenario2Transform = LoadTemplate("scenario2");
    game->explosionPrefab = LoadTemplate("explosion");

    AddSharedManagers();
    Transform& canvas = MakeCanvas();
    BuildTopBand(canvas, *game, *control);
    BuildControls(canvas, *game);

    // The offer of a rewarded video; shown only when the ads allow it.
    GameObject* gift = MakeWidget("btGiftReward", canvas, kRight, {-100, -80}, {150, 150});
    gift->AddComponent<Image>()->color = palette::kAccent;
    gift->AddComponent<Button>();
    MakeText("txt", gift->transform(), {0.5f, 0.5f}, {0, 0}, {150, 150}, 44, true, palette::kText, TextAnchor::MiddleCenter)
        ->text = "$";
    control->btGiftReward = gift;
}

}  // namespace revstand
