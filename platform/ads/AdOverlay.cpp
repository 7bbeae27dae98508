/*
 * Builds the widgets of the house ads and wires their taps. Small helpers each add one piece, and
 * MakeBanner and MakeFullScreen put the pieces together and return the root object. Nothing is
 * remembered here: the caller keeps the root, destroys it and writes the countdown label it was
 * handed. A tap just calls the function passed in.
 */
#include "platform/ads/AdOverlay.h"

#include <utility>

namespace engine::ads::house {

namespace {
// Each channel is a byte divided by 255, so 0x23, which is 35, becomes about 0.137.
constexpr Color kDark{0x15 / 255.0f, 0x17 / 255.0f, 0x1C / 255.0f, 1};
constexpr Color kPanel{0x23 / 255.0f, 0x27 / 255.0f, 0x30 / 255.0f, 1};
constexpr Color kEdge{0x3A / 255.0f, 0x40 / 255.0f, 0x4C / 255.0f, 1};
constexpr Color kText{0xF2 / 255.0f, 0xF2 / 255.0f, 0xF2 / 255.0f, 1};
constexpr Color kSecondary{0xA9 / 255.0f, 0xB0 / 255.0f, 0xBC / 255.0f, 1};
constexpr Color kAccent{1, 0x8A / 255.0f, 0x1F / 255.0f, 1};
// The SDK's banner is 320 x 50 of its units; the canvas draws two units for each.
constexpr Vec2 kBannerSize{640, 100};

// Looked up anew for each banner, so the banner joins the canvas of the scene loaded at that time.
GameObject* SceneCanvas() { return FindObject("Canvas"); }

Image* Fill(GameObject& widget, Color color, bool takesTaps) {
    auto* image = widget.AddComponent<Image>();
    image->color = color;
    image->raycastTarget = takesTaps;
    return image;
}

// Both anchors sit on one point, so the widget keeps its own size and position counts from that
// point of the parent: {1, 1} with {-56, -140} is 56 left of and 140 below the top right corner.
void Anchor(GameObject& widget, Vec2 anchor, Vec2 position) {
    auto* rect = widget.GetComponent<RectTransform>();
    rect->anchorMin = anchor;
    rect->anchorMax = anchor;
    rect->SetAnchoredPosition(position);
}

void OnClick(GameObject& widget, std::function<void()> action) {
    widget.AddComponent<Button>()->onClick.AddListener(std::move(action));
}
}  // namespace

Text* AdOverlay::AddText(GameObject& parent, const char* name, Vec2 anchor, Vec2 position, Vec2 size, int fontSize,
                         bool bold, Color color, const char* text) {
    GameObject* widget = CreateWidget(name, &parent.transform(), position, size);
    // Sets the position again, now counted from the anchor point.
    Anchor(*widget, anchor, position);
    auto* label = widget->AddComponent<Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->bold = bold;
    label->color = color;
    return label;
}

void AdOverlay::AddPicture(GameObject& parent, const char* name, Vec2 anchor, Vec2 position, Vec2 size,
                           const SpritePtr& picture) {
    // Without a picture no widget is made, and the ad shows its texts alone.
    if (!picture) return;
    GameObject* widget = CreateWidget(name, &parent.transform(), position, size);
    Anchor(*widget, anchor, position);
    auto* image = widget->AddComponent<Image>();
    image->sprite = picture;
    image->preserveAspect = true;
    image->raycastTarget = false;
}

GameObject* AdOverlay::MakeBanner(std::function<void()> onTap, const SpritePtr& picture) {
    GameObject* canvas = SceneCanvas();
    // A scene without a "Canvas" gets no banner, so callers must be ready for null.
    if (!canvas) return nullptr;
    GameObject* banner = CreateWidget("adBanner", &canvas->transform(), {0, 0}, kBannerSize);
    // Half the height, 50, lifts the centre so that the lower edge rests on the bottom of the
    // canvas.
    Anchor(*banner, {0.5f, 0}, {0, kBannerSize.y / 2});
    Fill(*banner, kEdge, true);
    OnClick(*banner, std::move(onTap));
    // Four units less each way leaves a 2-unit rim of the edge colour. The face takes no taps, so
    // they reach the banner's button.
    GameObject* face = CreateWidget("face", &banner->transform(), {0, 0}, kBannerSize - Vec2{4, 4});
    Fill(*face, kPanel, false);
    GameObject* badge = CreateWidget("adBadge", &banner->transform(), {0, 0}, {60, 36});
    Anchor(*badge, {0, 0.5f}, {44, 0});
    Fill(*badge, kAccent, false);
    AddText(*badge, "txtAdBadge", {0.5f, 0.5f}, {0, 0}, {60, 36}, 22, true, kDark, "Ad");
    AddText(*banner, "txtAdTitle", {0.5f, 0.5f}, {-10, 16}, {400, 44}, 30, true, kText, "REV STAND GARAGE");
    AddText(*banner, "txtAdLine", {0.5f, 0.5f}, {-10, -22}, {400, 34}, 22, false, kSecondary,
            "Forty engines. One throttle.");
    AddPicture(*banner, "imgAd", {1, 0.5f}, {-86, 0}, {150, 88}, picture);
    return banner;
}

GameObject* AdOverlay::MakeFullScreen(const char* name, bool rewarded, std::function<void()> onClose,
                                      std::function<void()> onTap, const SpritePtr& picture, Text** countdown) {
    // A canvas of its own, over every canvas of the game: whatever the game makes while the ad
    // shows (a popup its events bring, an overlay) stays under it, and its close button stays
    // the player's way back.
    GameObject* overlay = CreateObject(name);
    overlay->AddComponent<Canvas>()->sortingOrder = kFullScreenOrder;
    // The whole screen takes the taps: nothing of the game under the ad answers.
    Fill(*overlay, kDark, true);
    // The panel and its face take no taps, so a tap on them counts as a tap on the ad, just as one
    // on the bare background does.
    OnClick(*overlay, std::move(onTap));

    AddText(*overlay, "txtAdvertisement", {0, 1}, {190, -60}, {340, 44}, 28, false, kSecondary, "Advertisement");
    *countdown = AddText(*overlay, "txtAdCountdown", {1, 1}, {-170, -60}, {280, 44}, 28, true, kText, "");

    GameObject* panel = CreateWidget("adPanel", &overlay->transform(), {0, 0}, {620, 760});
    Fill(*panel, kEdge, false);
    GameObject* face = CreateWidget("face", &panel->transform(), {0, 0}, {614, 754});
    Fill(*face, kPanel, false);
    AddPicture(*panel, "imgAd", {0.5f, 1}, {0, -190}, {560, 320}, picture);
    AddText(*panel, "txtAdTitle", {0.5f, 0.5f}, {0, -50}, {560, 80}, 64, true, kAccent, "REV STAND");
    AddText(*panel, "txtAdHeadline", {0.5f, 0.5f}, {0, -140}, {560, 90}, 34, true, kText,
            rewarded ? "Watch to the end for your reward" : "Forty engines. One throttle.");
    AddText(*panel, "txtAdBody", {0.5f, 0}, {0, 110}, {540, 100}, 28, false, kSecondary,
            "Rev every bike in the garage until the cut-off sings.");

    // HouseAdNetwork::Tick finds this button by its name under the overlay to show or hide it, so
    // the name and the parent must stay in step with that search.
    GameObject* close = CreateWidget("btAdClose", &overlay->transform(), {0, 0}, {88, 88});
    Anchor(*close, {1, 1}, {-56, -140});
    Fill(*close, kEdge, true);
    OnClick(*close, std::move(onClose));
    AddText(*close, "txtAdClose", {0.5f, 0.5f}, {0, 2}, {88, 88}, 44, true, kText,
            "\xC3\x97");  // the multiplication sign
    return overlay;
}

}  // namespace engine::ads::house
