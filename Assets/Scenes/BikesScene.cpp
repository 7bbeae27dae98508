// The garage: the money and the way back at the top, the strip of pages with eight bike cards
// each in the middle, the page buttons and the notice under it, and the bottom kept free for the
// banner.
#include "Assets/Scenes/BikesScene.h"

#include "Assets/Scenes/SceneParts.h"
#include "Assets/Scenes/SpriteKeys.h"
#include "Assets/Scripts/BikesManager.h"
#include "Assets/Scripts/BtBike.h"
#include "Assets/Scripts/GarageFocus.h"
#include "Assets/Scripts/PopupManager.h"
#include "Assets/Scripts/SceneControl.h"
#include "Assets/Scripts/Secret.h"
#include "platform/ui.h"

namespace revstand {

using namespace engine;

namespace {

using namespace anchor;

// Canvas units. The cards fill two columns and four rows under the top band; the page buttons
// sit under the cards, above the banner's 100 units.
constexpr Vec2 kCardSize{310, 230};
constexpr Vec2 kCardSpacing{16, 12};
constexpr Vec2 kPageMargin{30, 128};
constexpr float kTopBandY = -66;
constexpr float kPageButtonsY = 146;
// A card: the picture above, its label, and the buy or go button at the bottom.
constexpr Vec2 kPictureAt{0, 40};
constexpr Vec2 kPictureSize{290, 140};
constexpr Vec2 kLabelAt{0, -47};
constexpr Vec2 kCardButtonAt{0, -86};
constexpr Vec2 kCardButtonSize{290, 46};
constexpr float kFocusFrameWidth = 7;  // the gamepad's frame, just inside the card's edge

// The gamepad's focus: an accent frame of four bars over the card, hidden until the card has it.
GameObject* MakeFocusFrame(Transform& card) {
    GameObject* frame = MakeWidget("padFocus", card, kCentre, {0, 0}, kCardSize);
    const float w = kFocusFrameWidth, halfX = kCardSize.x / 2 - w / 2, halfY = kCardSize.y / 2 - w / 2;
    const struct {
        const char* name;
        Vec2 at;
        Vec2 size;
    } bars[] = {{"top", {0, halfY}, {kCardSize.x, w}},
                {"bottom", {0, -halfY}, {kCardSize.x, w}},
                {"left", {-halfX, 0}, {w, kCardSize.y}},
                {"right", {halfX, 0}, {w, kCardSize.y}}};
    for (const auto& bar : bars) {
        auto* image = MakeWidget(bar.name, frame->transform(), kCentre, bar.at, bar.size)->AddComponent<Image>();
        image->color = palette::kAccent;
        image->raycastTarget = false;
    }
    frame->SetActive(false);
    return frame;
}

void BuildCard(GameObject& root) {
    root.AddComponent<RectTransform>()->sizeDelta = kCardSize;
    root.AddComponent<Image>()->sprite = LoadSprite(sprites::kCard);
    // Clips the go button that a locked card keeps out of sight above it.
    root.AddComponent<RectMask>();
    auto* card = root.AddComponent<BtBike>();
    Transform& t = root.transform();

    auto* picture = MakeWidget("bikeSprite", t, kCentre, kPictureAt, kPictureSize)->AddComponent<Image>();
    picture->raycastTarget = false;
    picture->preserveAspect = true;
    card->bikeSprite = picture;
    card->imgLock = MakePicture("imgLock", t, sprites::kCardLock, kCentre, kPictureAt, kPictureSize);
    card->txtBikeName =
        MakeText("txtBikeName", t, kCentre, kLabelAt, {290, 30}, 26, true, palette::kText, TextAnchor::MiddleCenter);

    GameObject* buy = MakeButton("btBuy", t, sprites::kBuy, kCentre, kCardButtonAt, kCardButtonSize);
    card->btBuy = buy->GetComponent<Button>();
    card->txtBuy = MakeText("txtBuy", buy->transform(), kCentre, {0, 0}, {284, 46}, 19, true, palette::kText,
                            TextAnchor::MiddleCenter);
    card->txtBuy->wrap = false;
    card->btGo = MakeButton("btGo", t, sprites::kGo, kCentre, kCardButtonAt, kCardButtonSize)->GetComponent<Button>();
    card->padFocus = MakeFocusFrame(t);
}

// Where swipes start: the strip takes the drags that begin on it or on its cards.
GameObject* MakeLevelHolder(Transform& canvas) {
    GameObject* holder = MakeWidget("levelHolder", canvas, kCentre, {0, 0}, {0, 0});
    auto* rect = holder->GetComponent<RectTransform>();
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->SetAnchoredPosition({0, 0});
    holder->AddComponent<Image>()->color = Color::White(0);
    return holder;
}

void BuildTopBand(Transform& canvas, BikesManager& garage, SceneControl& control) {
    control.btBack =
        MakeButton("btBack", canvas, sprites::kBack, kTopLeft, {66, kTopBandY}, {96, 96})->GetComponent<Button>();
    // The gift button opens the code popup for the one-time gift code, which its own code
    // component judges.
    GameObject* gift = MakeButton("btGift", canvas, sprites::kGift, kTop, {0, kTopBandY}, {96, 96});
    gift->AddComponent<Secret>();
    gift->GetComponent<Button>()->onClick.AddListener([] {
        if (auto* popups = FindObjectOfType<PopupManager>()) popups->CreatePopupSecret("gift");
    });
    garage.txtMoney = MakeText("txtMoney", canvas, kTopRight, {-224, kTopBandY}, {400, 80}, 44, true, palette::kMoney,
                               TextAnchor::MiddleRight);
}

void BuildPageButtons(Transform& canvas, BikesManager& garage) {
    garage.btPrev = MakeButton("btPrev", canvas, sprites::kPrev, kBottomLeft, {74, kPageButtonsY}, {88, 88})
                        ->GetComponent<Button>();
    garage.btNext = MakeButton("btNext", canvas, sprites::kNext, kBottomRight, {-74, kPageButtonsY}, {88, 88})
                        ->GetComponent<Button>();
    Text* notice = MakeText("txtNotice", canvas, kBottom, {0, kPageButtonsY}, {460, 88}, 24, false, palette::kSecondary,
                            TextAnchor::MiddleCenter);
    notice->text = "New bikes are coming soon.";
    TranslateAs(*notice, "notice");
    garage.txtNotice = &notice->gameObject();
}

}  // namespace

void RegisterCardTemplate() { RegisterTemplate("bikeIcon", BuildCard); }

void BuildBikesScene() {
    GameObject* controlObject = CreateObject("SceneControl");
    auto* control = controlObject->AddComponent<SceneControl>();
    control->bikeManager = LoadTemplate("BikeManager");

    AddSharedManagers();
    Transform& canvas = MakeCanvas();
    MakeBackdrop(canvas, sprites::kLoadingOverlay);

    GameObject* garageObject = CreateObject("GarageManager");
    auto* garage = garageObject->AddComponent<BikesManager>();
    garageObject->AddComponent<GarageFocus>();
    garage->thisCanvas = &canvas.gameObject();
    garage->levelHolder = MakeLevelHolder(canvas);
    garage->bikeIcon = LoadTemplate("bikeIcon");
    garage->iconSpacing = kCardSpacing;
    garage->margin = kPageMargin;
    BuildTopBand(canvas, *garage, *control);
    BuildPageButtons(canvas, *garage);
}

}  // namespace revstand
