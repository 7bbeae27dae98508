#include "Assets/Scenes/SceneParts.h"

#include <string>

#include "Assets/Scenes/PopupTemplates.h"
#include "Assets/Scenes/SpriteKeys.h"
#include "Assets/Scripts/AudioManager.h"
#include "Assets/Scripts/LoadingManager.h"
#include "Assets/Scripts/SaveNotice.h"
#include "Assets/Scripts/ScreenshotNotice.h"
#include "Assets/Scripts/TapSound.h"
#include "Assets/Scripts/Translate.h"
#include "Assets/Scripts/TxtAnimate.h"
#include "Assets/Scripts/TxtGlow.h"
#include "platform/audio.h"

namespace revstand {

using namespace engine;

Transform& MakeCanvas() {
    GameObject* canvas = CreateWidget("Canvas", nullptr, {0, 0}, {720, 1280});
    canvas->AddComponent<Canvas>();
    return canvas->transform();
}

GameObject* MakeWidget(const char* name, Transform& parent, Vec2 anchor, Vec2 position, Vec2 size) {
    GameObject* widget = CreateWidget(name, &parent, position, size);
    auto* rect = widget->GetComponent<RectTransform>();
    // Both anchors on one point keep the size fixed whatever the parent's size. Moving them
    // changes where the position is measured from, so it is set again after them: with kTopLeft,
    // {66, -66} lies 66 units right of and 66 below the parent's corner.
    rect->anchorMin = rect->anchorMax = anchor;
    rect->SetAnchoredPosition(position);
    return widget;
}

GameObject* MakeImage(const char* name, Transform& parent, const char* sprite, Vec2 anchor, Vec2 position, Vec2 size) {
    GameObject* widget = MakeWidget(name, parent, anchor, position, size);
    widget->AddComponent<Image>()->sprite = LoadSprite(sprite);
    return widget;
}

Image* MakePicture(const char* name, Transform& parent, const char* sprite, Vec2 anchor, Vec2 position, Vec2 size) {
    auto* image = MakeImage(name, parent, sprite, anchor, position, size)->GetComponent<Image>();
    image->raycastTarget = false;
    return image;
}

Button* AddButton(GameObject& widget) {
    // First, so that the tap is heard before the button's listeners run.
    widget.AddComponent<TapSound>();
    return widget.AddComponent<Button>();
}

GameObject* MakeButton(const char* name, Transform& parent, const char* sprite, Vec2 anchor, Vec2 position, Vec2 size) {
    GameObject* widget = MakeImage(name, parent, sprite, anchor, position, size);
    AddButton(*widget);
    return widget;
}

Text* MakeText(const char* name, Transform& parent, Vec2 anchor, Vec2 position, Vec2 size, int fontSize, bool bold,
               Color color, TextAnchor alignment) {
    auto* text = MakeWidget(name, parent, anchor, position, size)->AddComponent<Text>();
    text->fontSize = fontSize;
    text->bold = bold;
    text->color = color;
    text->alignment = alignment;
    return text;
}

GameObject* MakeBackdrop(Transform& canvas, const char* sprite) {
    GameObject* backdrop = MakeImage("backdrop", canvas, sprite, anchor::kCentre, {0, 0}, {0, 0});
    auto* rect = backdrop->GetComponent<RectTransform>();
    // The zero size given above becomes the canvas's full size once the anchors reach its corners,
    // and the position is set again because they moved.
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->SetAnchoredPosition({0, 0});
    auto* image = backdrop->GetComponent<Image>();
    image->coverRect = true;
    // A window wider than a phone shows the picture's edges on either side of the canvas.
    image->extendEdges = true;
    image->raycastTarget = false;
    return backdrop;
}

// The id is assigned after the component is added, so Translate can't read it while it is being
// constructed. Call this once per text, as each call adds another Translate.
void TranslateAs(Text& text, const char* key) { text.gameObject().AddComponent<Translate>()->id = key; }

namespace {

void AddEffectPlayer() {
    struct Effect {
        const char* name;
        float volume;
        int voices;
        bool ofTheInterface;
    };
    // The pops come as fast as every 50 ms on a hot engine and ring for half a second: four voices
    // each let them overlap instead of cutting one another off. The interface's sounds sit under
    // the engine, even an idling one, and like it they are heard only with the sound switch on.
    constexpr Effect kEffects[] = {{"explosion", 1, 1, false},     {"turbo", 0.8f, 1, false},
                                   {"pipoco", 0.9f, 4, false},     {"pipoco2", 0.7f, 4, false},
                                   {"money", 0.8f, 1, false},      {"tap", 0.15f, 1, true},
                                   {"refusal", 0.05f, 1, true},    {"popupOpen", 0.08f, 1, true},
                                   {"popupClose", 0.08f, 1, true}, {"page", 0.1f, 1, true}};
    auto* player = CreateObject("AudioManager")->AddComponent<AudioManager>();
    player->mixerGroup = GetMixerGroup("effects");
    for (const Effect& e : kEffects) {
        Sound sound;
        sound.name = e.name;
        sound.clip = LoadClip(std::string("effects/") + e.name);
        sound.volume = e.volume;
        sound.loop = false;
        sound.voices = e.voices;
        sound.followsSoundSwitch = e.ofTheInterface;
        player->sounds.push_back(sound);
    }
}

}  // namespace

void AddSharedManagers() {
    CreateObject("LoadingManager")->AddComponent<LoadingManager>()->loadingScreen = LoadTemplate("loadingScreen");
    AddEffectPlayer();
    AddPopupManager();
    CreateObject("SaveNotice")->AddComponent<SaveNotice>()->noticeTemplate = LoadTemplate("saveNotice");
    CreateObject("ScreenshotNotice")->AddComponent<ScreenshotNotice>()->noticeTemplate =
        LoadTemplate("screenshotNotice");
}

namespace {

void BuildLoadingScreen(GameObject& root) {
    root.AddComponent<RectTransform>()->sizeDelta = {720, 1600};
    auto* overlay = root.AddComponent<Image>();
    overlay->sprite = LoadSprite(sprites::kLoadingOverlay);
    GameObject* spinner = CreateWidget("imgLoading", &root.transform(), {0, 0}, {160, 160});
    spinner->AddComponent<Image>()->sprite = LoadSprite(sprites::kSpinner);
    // Empty unless the next scene waits for files still on their way.
    auto* progress = CreateWidget("txtLoadingProgress", &root.transform(), {0, -140}, {300, 50})->AddComponent<Text>();
    progress->fontSize = 30;
    progress->color = palette::kSecondary;
    progress->alignment = TextAnchor::MiddleCenter;
}

// Both "txtDebug" and "txtFps" are built by this, so a change here shows in the two.
void BuildDebugLine(GameObject& root) {
    root.AddComponent<RectTransform>()->sizeDelta = {460, 40};
    auto* text = root.AddComponent<Text>();
    text->fontSize = 22;
    text->color = palette::kText;
    text->alignment = TextAnchor::MiddleLeft;
}

// A floating copy of the bonus: it carries the figure and its fade, but what shows is a warm glow
// behind the live figure. Ten a second grow and fade there while the engine revs, more and
// brighter at the cut-off: a pulse, where letters of their own would smear the figure.
void BuildFloatingText(GameObject& root) {
    root.AddComponent<RectTransform>()->sizeDelta = {420, 64};
    auto* text = root.AddComponent<Text>();
    text->fontSize = 40;
    text->bold = true;
    text->color = palette::kAccent;
    text->enabled = false;  // the letters are not drawn
    root.AddComponent<TxtAnimate>();
    Image* glow = MakePicture("glow", root.transform(), sprites::kBonusGlow, anchor::kCentre, {0, 0}, {280, 96});
    glow->color = Color::White(0);
    auto* pulse = root.AddComponent<TxtGlow>();
    pulse->glow = glow;
    pulse->strength = 1.3f;  // bright enough to read on the workshop's pale wall
}

// The notices' look: a strip of `size` at `position` from `where` on the screen, the dark panel
// with an accent stripe down its left side, and the text.
void BuildNoticeStrip(GameObject& root, Vec2 where, Vec2 position, Vec2 size, const char* textName, int fontSize) {
    auto* rect = root.AddComponent<RectTransform>();
    rect->anchorMin = rect->anchorMax = where;
    rect->sizeDelta = size;
    rect->SetAnchoredPosition(position);
    root.AddComponent<Image>()->color = {palette::kPanel.r, palette::kPanel.g, palette::kPanel.b, 0.96f};
    auto* stripe = MakeWidget("stripe", root.transform(), {0, 0.5f}, {6, 0}, {12, size.y})->AddComponent<Image>();
    stripe->color = palette::kAccent;
    stripe->raycastTarget = false;
    MakeText(textName, root.transform(), anchor::kCentre, {8, 0}, {size.x - 64, size.y - 24}, fontSize, false,
             palette::kText, TextAnchor::MiddleLeft);
}

// A strip across the top of the screen with the reason; tapping it closes it.
void BuildSaveNotice(GameObject& root) {
    BuildNoticeStrip(root, anchor::kTop, {0, -250}, {680, 150}, "txtSaveNotice", 26);
    AddButton(root);
}

// A strip low across the screen with where the screenshot went, over whatever lies there for the
// moment it shows, and taking none of its taps.
void BuildScreenshotNotice(GameObject& root) {
    constexpr Vec2 kSize{680, 96};
    BuildNoticeStrip(root, anchor::kBottom, {0, 24 + kSize.y / 2}, kSize, "txtScreenshotNotice", 22);
    root.GetComponent<Image>()->raycastTarget = false;
}

}  // namespace

void RegisterSharedTemplates() {
    RegisterTemplate("saveNotice", BuildSaveNotice);
    RegisterTemplate("screenshotNotice", BuildScreenshotNotice);
    RegisterTemplate("loadingScreen", BuildLoadingScreen);
    RegisterTemplate("txtDebug", BuildDebugLine);
    RegisterTemplate("txtFps", BuildDebugLine);
    RegisterTemplate("txtAnimated", BuildFloatingText);
}

}  // namespace revstand
