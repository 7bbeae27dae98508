// The stand: the bike on its stand in the middle, the gauge and the money at the top, the throttle
// where a right thumb rests, the pop and echo buttons on the left.
#include "Assets/Scenes/ThrottleScene.h"

#include "Assets/Scenes/SceneParts.h"
#include "Assets/Scenes/SpriteKeys.h"
#include "Assets/Scripts/ButtonsManager.h"
#include "Assets/Scripts/Game.h"
#include "Assets/Scripts/PopupManager.h"
#include "Assets/Scripts/SceneControl.h"
#include "Assets/Scripts/TxtAnimate.h"
#include "art/BikeArtLayout.h"
#include "platform/ui.h"

namespace revstand {

using namespace engine;

namespace {

// Canvas units on the 720-wide reference screen.
constexpr float kMargin = 24;
// The money and the bonus sit on a bright workshop wall or a dark tunnel: a dark edge keeps them
// readable on both.
constexpr Color kTextEdge = palette::kBackground;
constexpr float kTextEdgeWidth = 4;
using namespace anchor;

void Outline(Text& text) {
    text.outlineColor = kTextEdge;
    text.outlineWidth = kTextEdgeWidth;
}

void BuildTopBand(Transform& canvas, Game& game, SceneControl& control) {
    GameObject* back =
        MakeButton("btBack", canvas, sprites::kBack, kTopLeft, {kMargin + 60, -kMargin - 60}, {120, 120});
    control.btBack = back->GetComponent<Button>();
    game.btBack = back;

    game.txtMoney = MakeText("txtMoney", canvas, kTopRight, {-kMargin - 200, -kMargin - 40}, {400, 80}, 44, true,
                             palette::kMoney, TextAnchor::MiddleRight);
    Outline(*game.txtMoney);

    GameObject* gauge = MakeImage("rpmStripes", canvas, sprites::kGaugeBack, kTop, {0, -200}, {660, 90});
    GameObject* mask = CreateWidget("mask", &gauge->transform(), {-300, 0}, {20, 50});
    auto* maskRect = mask->GetComponent<RectTransform>();
    maskRect->anchorMin = maskRect->anchorMax = {0, 0.5f};
    maskRect->pivot = {0, 0.5f};
    maskRect->SetAnchoredPosition({30, 0});
    mask->AddComponent<RectMask>();
    MakePicture("stripes", mask->transform(), sprites::kGaugeStripes, {0, 0.5f}, {300, 0}, {600, 50});
    game.rpmStripes = gauge;
}

// The pending bonus, under the gauge. Made after the controls, so that only the blow-up's message
// and what the stand puts up later (the bonus's floating copies, a popup, the loading overlay) are
// drawn over it; the throttle loop lifts it back over its copies.
void BuildBonus(Transform& canvas, Game& game) {
    game.txtBonus =
        MakeText("txtBonus", canvas, kTop, {0, -290}, {420, 64}, 40, true, palette::kAccent, TextAnchor::MiddleCenter);
    Outline(*game.txtBonus);
}

// A hint hand on the throttle, placed so that its fingertip (from the art) lands on `tip`, in
// units from the button's centre, with the finger turned `degrees` from straight up.
GameObject* MakeHand(const char* name, Transform& throttle, const char* sprite, art::ArtPoint fingertip, Vec2 tip,
                     float degrees) {
    // The picture's own size: its y runs down from the top, the widget's up from the centre.
    constexpr Vec2 kHandPicture{150, 190};
    const Vec3 tipOnHand{fingertip.x - kHandPicture.x / 2, kHandPicture.y / 2 - fingertip.y, 0};
    const Quat turn = Quat::Euler(0, 0, degrees);
    const Vec3 tipFromCentre = turn * tipOnHand;
    GameObject* hand =
        MakeImage(name, throttle, sprite, kCentre, tip - Vec2{tipFromCentre.x, tipFromCentre.y}, kHandPicture);
    hand->transform().localRotation = turn;
    auto* image = hand->GetComponent<Image>();
    image->preserveAspect = true;
    image->raycastTarget = false;
    return hand;
}

void BuildControls(Transform& canvas, Game& game) {
    GameObject* throttle = MakeImage("btAccelerate", canvas, sprites::kThrottle, kBottomRight, {-190, 240}, {260, 260});
    throttle->AddComponent<ButtonsManager>();
    game.btAccelerate = throttle->GetComponent<Image>();
    // Released, the hand comes from the upper left and points at the button's middle, its finger
    // on the rim; held, it presses the middle.
    game.hand = MakeHand("hand", throttle->transform(), sprites::kHandPoint, art::kHandTip, {-64, 64}, -135);
    game.hand2 = MakeHand("hand2", throttle->transform(), sprites::kHandPress, art::kPressingHandTip, {0, 10}, 0);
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
    game.echoOn = LoadSprite(sprites::kEcho);
    game.echoOff = LoadSprite(sprites::kEchoOff);
}

// A widget spread across its parent's whole width, and its whole height too when `height` is 0.
GameObject* MakeSpread(const char* name, Transform& parent, float y, float height) {
    GameObject* widget = MakeWidget(name, parent, kCentre, {0, y}, {0, height});
    auto* rect = widget->GetComponent<RectTransform>();
    rect->anchorMin = {0, height > 0 ? 0.5f : 0};
    rect->anchorMax = {1, height > 0 ? 0.5f : 1};
    rect->sizeDelta = {0, height};
    rect->SetAnchoredPosition({0, y});
    return widget;
}

// The blow-up's flash: a warm white over the world, under the controls. The throttle loop lights
// it and lets it fade.
void BuildFlash(Transform& canvas, Game& game) {
    GameObject* flash = MakeSpread("flash", canvas, 0, 0);
    auto* image = flash->AddComponent<Image>();
    image->color = {1, 0.97f, 0.9f, 0};
    image->raycastTarget = false;
    flash->SetActive(false);
    game.flash = image;
}

// What the stand says once the engine has blown: a dark band across the middle of the view, over
// the wreck and under the gift button, with the verdict stamped in and the way on. Shown by the
// throttle loop.
void BuildBlownMessage(Transform& canvas, Game& game) {
    constexpr float kHeight = 200;
    GameObject* band = MakeSpread("blownMessage", canvas, 64, kHeight);
    auto* shade = band->AddComponent<Image>();
    shade->color = {palette::kBackground.r, palette::kBackground.g, palette::kBackground.b, 0.84f};
    shade->raycastTarget = false;
    for (float edge : {kHeight / 2 - 3, -kHeight / 2 + 3}) {
        auto* line = MakeSpread("edge", band->transform(), edge, 6)->AddComponent<Image>();
        line->color = palette::kDanger;
        line->raycastTarget = false;
    }
    Text* title = MakeText("txtBlown", band->transform(), kCentre, {0, 42}, {680, 80}, 54, true, palette::kDanger,
                           TextAnchor::MiddleCenter);
    title->wrap = false;
    Outline(*title);
    TranslateAs(*title, "engineBlown");
    // Stamped in: from twice its size down to its own in a sixth of a second.
    title->transform().localScale = {2, 2, 2};
    auto* stamp = title->gameObject().AddComponent<TxtAnimate>();
    stamp->fadeIn = true;
    stamp->animSpeed = 6;
    Text* info = MakeText("txtBlownInfo", band->transform(), kCentre, {0, -44}, {680, 90}, 28, true, palette::kText,
                          TextAnchor::MiddleCenter);
    TranslateAs(*info, "engineBlownInfo");
    band->SetActive(false);
    game.blownMessage = band;
}

// What a blown engine leaves: dark smoke rising from it for the rest of the visit. Kept inactive
// here; the throttle loop puts a copy on the wreck.
GameObject* BuildWreckSmoke() {
    GameObject* object = CreateObject("wreckSmoke");
    auto* smoke = object->AddComponent<ParticleSystem>();
    smoke->sprite = LoadSprite(sprites::kSmoke);
    smoke->rateOverTime = 14;
    smoke->startLifetime = 3.5f;
    smoke->startSpeed = 0.45f;
    smoke->startSize = 0.4f;
    // Puffs grow to about the engine's width: bigger ones would cover the view and cost a frame.
    smoke->endSize = 1.8f;
    smoke->spreadAngle = 25;
    smoke->gravity = {0.04f, 0.05f, 0};
    smoke->startColor = {0.3f, 0.28f, 0.27f, 0.75f};
    smoke->endColor = {0.5f, 0.5f, 0.52f, 0};
    smoke->sortingOrder = 15;  // over the bike and its own heat smoke, under the fireball
    object->SetActive(false);
    return object;
}

// A backdrop whose edges run on, so that it fills the view from the far end of the fly-in and
// the bands beside the view in a window wider than a phone.
GameObject* ExtendedBackdrop(const char* templateName) {
    GameObject* backdrop = LoadTemplate(templateName);
    if (auto* sprite = backdrop ? backdrop->GetComponent<SpriteRenderer>() : nullptr) sprite->extendEdges = true;
    return backdrop;
}

}  // namespace

void BuildThrottleScene() {
    GameObject* controlObject = CreateObject("SceneControl");
    auto* control = controlObject->AddComponent<SceneControl>();
    control->bikeManager = LoadTemplate("BikeManager");

    GameObject* gameObject = CreateObject("GameManager");
    auto* game = gameObject->AddComponent<Game>();
    game->scenarioTransform = ExtendedBackdrop("scenario1");
    game->scenario2Transform = ExtendedBackdrop("scenario2");
    game->explosionPrefab = LoadTemplate("explosion");
    game->explosionSmoke = BuildWreckSmoke();
    game->explosionSparks = LoadTemplate("explosionSparks");

    AddSharedManagers();
    Transform& canvas = MakeCanvas();
    BuildFlash(canvas, *game);
    BuildTopBand(canvas, *game, *control);
    BuildControls(canvas, *game);

    // The offer of a rewarded video; shown only when the ads allow it.
    // It wears the garage's gift, so the player knows it for a present.
    GameObject* gift = MakeButton("btGiftReward", canvas, sprites::kGift, kTopRight, {-96, -400}, {130, 130});
    gift->GetComponent<Button>()->onClick.AddListener([] {
        if (auto* popups = FindObjectOfType<PopupManager>()) popups->CreatePopupWatchAd();
    });
    control->btGiftReward = gift;
    BuildBonus(canvas, *game);
    BuildBlownMessage(canvas, *game);
}

}  // namespace revstand
