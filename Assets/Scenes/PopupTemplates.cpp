/*
 * Builds the popups as templates and hands them to a manager in the scene. A builder gets a bare
 * root, covers it with the dim layer, then adds the panel and its contents in front. Template
 * names tie the halves together: what RegisterPopupTemplates stores under a name, AddPopupManager
 * loads by the same name, so registration has to run before a scene is built. The buttons get no
 * click listeners here beyond the tap sound, only object names.
 */
#include "Assets/Scenes/PopupTemplates.h"

#include "Assets/Scenes/SceneParts.h"
#include "Assets/Scripts/PopupManager.h"
#include "platform/ui.h"

namespace revstand {

using namespace engine;
using namespace anchor;

namespace {

// Canvas units. Every popup is a panel in the canvas's middle over a dim layer that covers the
// canvas and takes the taps meant for what lies behind it.
constexpr Color kDim = Color::Black(0.68f);
// The panel leaves 40 units free on either side of the 720-unit canvas, and the text another 40
// inside the panel.
constexpr float kPanelWidth = 640;
constexpr float kPanelMid = 600, kPanelShort = 420;
constexpr float kTextWidth = 560;
constexpr Vec2 kCloseSize{88, 88};
constexpr Vec2 kActionSize{320, 96};
constexpr Vec2 kHalfActionSize{250, 90};
constexpr Vec2 kIconSize{140, 140};

// Call this first in a builder: it gives the root the RectTransform that the other widgets are
// anchored in. Corner anchors with a zero sizeDelta stretch the root to exactly its parent's size.
void MakeDimLayer(GameObject& root) {
    auto* rect = root.AddComponent<RectTransform>();
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {0, 0};
    root.AddComponent<Image>()->color = kDim;
}

// Being a picture, the panel takes no taps itself; a tap on it falls through to the dim layer,
// which stops it there.
void MakePanel(Transform& parent, const char* sprite, float height) {
    MakePicture("panel", parent, sprite, kCentre, {0, 0}, {kPanelWidth, height});
}

// The close button sits on the panel's upper right corner.
void MakeCloseButton(Transform& parent, float panelHeight) {
    // On the 600-unit panel the centre lands at (266, 246); with a half size of 44, the button
    // ends 10 units inside both edges.
    MakeButton("btClose", parent, "ui/btClose", kCentre, {kPanelWidth / 2 - 54, panelHeight / 2 - 54}, kCloseSize);
}

Text* MakeBody(const char* name, Transform& parent, Vec2 at, Vec2 size, int fontSize, bool bold) {
    return MakeText(name, parent, kCentre, at, size, fontSize, bold, palette::kText, TextAnchor::MiddleCenter);
}

Text* MakeTitle(Transform& parent, float y, const char* text) {
    // The 120 units taken off keep the title clear of the close button at the same height: 440
    // wide, it ends at x = 220, and the button begins at 222.
    Text* title = MakeText("txtTitle", parent, kCentre, {0, y}, {kTextWidth - 120, 60}, 36, true, palette::kAccent,
                           TextAnchor::MiddleCenter);
    title->text = text;
    title->wrap = false;
    return title;
}

// A button with its label, the label read from the text table when `key` is given.
GameObject* MakeLabelledButton(const char* name, Transform& parent, const char* sprite, Vec2 at, Vec2 size,
                               const char* label, const char* key) {
    GameObject* button = MakeButton(name, parent, sprite, kCentre, at, size);
    // The label's box is a little smaller than the button, so the text keeps off the border: 320
    // by 96 gives 296 by 84.
    Text* text = MakeText("Text", button->transform(), kCentre, {0, 3}, {size.x - 24, size.y - 12}, 32, true,
                          palette::kText, TextAnchor::MiddleCenter);
    text->text = label;
    text->wrap = false;
    // With a null key no Translate is added and the label stays as passed, as "OK" does in the
    // code popup.
    if (key) TranslateAs(*text, key);
    return button;
}

void BuildPopup(GameObject& root) {
    MakeDimLayer(root);
    // The panel and the restart button hang under "content", which starts inactive, so a fresh
    // copy shows only the dim layer until "content" is activated.
    GameObject* content = MakeWidget("content", root.transform(), kCentre, {0, 0}, {kPanelWidth, kPanelShort});
    MakePanel(content->transform(), "ui/popupShort", kPanelShort);
    MakeButton("btRestart", content->transform(), "ui/btRestart", kCentre, {0, 0}, {150, 150});
    content->SetActive(false);
}

void BuildPopupCredits(GameObject& root) {
    MakeDimLayer(root);
    Transform& t = root.transform();
    MakePanel(t, "ui/popupMid", kPanelMid);
    TranslateAs(*MakeTitle(t, kPanelMid / 2 - 70, "Créditos e Mais"), "creditsAndMore");
    // The body runs from y = 180 down to -260, below the title's lower edge at 200 and above the
    // panel's at -300.
    Text* txt = MakeBody("txt", t, {0, -40}, {kTextWidth, 440}, 28, false);
    TranslateAs(*txt, "txtCredits");
    MakeCloseButton(t, kPanelMid);
}

void BuildPopupLink(GameObject& root) {
    MakeDimLayer(root);
    Transform& t = root.transform();
    MakePanel(t, "ui/popupMid", kPanelMid);
    // One template serves every subject passed to CreatePopupLink; YouTube's icon and text are
    // only what it starts with.
    MakePicture("imgIcon", t, "ui/btLinkYoutube", kCentre, {0, 170}, kIconSize);
    Text* txt = MakeBody("txt", t, {0, -15}, {kTextWidth, 210}, 28, false);
    TranslateAs(*txt, "txtYoutube");
    MakeLabelledButton("btLink", t, "ui/btPopup", {0, -200}, kActionSize, "ABRIR", "open");
    MakeCloseButton(t, kPanelMid);
}

void BuildPopupWatchAd(GameObject& root) {
    MakeDimLayer(root);
    Transform& t = root.transform();
    MakePanel(t, "ui/popupMid", kPanelMid);
    MakePicture("imgIcon", t, "ui/btGift", kCentre, {0, 170}, {130, 130});
    // Wider than the other bodies, this text leaves 20 units to each panel edge. It spans y = 85
    // to -105, between the icon's lower edge at 105 and the button's top at -152.
    Text* txt = MakeBody("txt", t, {0, -10}, {kTextWidth + 40, 190}, 26, true);
    TranslateAs(*txt, "txtRewarded");
    MakeLabelledButton("btWatchAd", t, "ui/btPopup", {0, -200}, kActionSize, "ASSISTIR", "watch");
    MakeCloseButton(t, kPanelMid);
}

// The code popup's texts are Portuguese in either language, as are the messages its code check
// writes into "txtMsg".
void BuildPopupSecret(GameObject& root) {
    MakeDimLayer(root);
    Transform& t = root.transform();
    MakePanel(t, "ui/popupMid", kPanelMid);
    MakeTitle(t, 220, "DIGITE O CÓDIGO");

    GameObject* field = MakeImage("inputCode", t, "ui/inputField", kCentre, {0, 110}, {480, 90});
    field->AddComponent<RectMask>();  // a long entry shows only what fits
    auto* input = field->AddComponent<InputField>();
    Text* typed = MakeText("Text", field->transform(), kCentre, {0, 0}, {440, 80}, 40, true, palette::kText,
                           TextAnchor::MiddleCenter);
    // Without wrapping, a long entry runs on sideways, where the field's mask clips it, instead of
    // breaking into a second line.
    typed->wrap = false;
    // The field needs to be told which Text shows the typed characters; being its child, that Text
    // is also under the mask.
    input->textComponent = typed;

    Text* message = MakeBody("txtMsg", t, {0, 15}, {kTextWidth, 60}, 30, true);
    message->wrap = false;
    // At 250 wide and 140 off centre, the two buttons leave a gap of 30 units between them.
    MakeLabelledButton("btOk", t, "ui/btPopupSmall", {-140, -95}, kHalfActionSize, "OK", nullptr);
    MakeLabelledButton("btCancel", t, "ui/btPopupCancel", {140, -95}, kHalfActionSize, "CANCELAR", "cancel");
    MakeButton("btYoutube", t, "ui/btLinkYoutube", kCentre, {0, -215}, {96, 96});
}

// This popup has no button at all, not even a close button, and its dim layer keeps taps from the
// game behind it while it shows.
void BuildPopupHacked(GameObject& root) {
    MakeDimLayer(root);
    Transform& t = root.transform();
    MakePanel(t, "ui/popupShort", kPanelShort);
    // The save failed: the text asks the player to restart the game.
    Text* txt = MakeBody("txt", t, {0, 0}, {kTextWidth, 320}, 30, true);
    txt->text = "ERRO AO SALVAR.\nPOR FAVOR, REINICIE O JOGO.";
    TranslateAs(*txt, "txtWasHacked");
}

// Asked before the game ends from the title screen: stay, the lit answer, or leave.
void BuildPopupQuit(GameObject& root) {
    MakeDimLayer(root);
    Transform& t = root.transform();
    MakePanel(t, "ui/popupShort", kPanelShort);
    Text* txt = MakeBody("txt", t, {0, 60}, {kTextWidth, 120}, 36, true);
    txt->text = "Sair do jogo?";
    TranslateAs(*txt, "quitAsk");
    MakeLabelledButton("btStay", t, "ui/btPopupSmall", {-140, -90}, kHalfActionSize, "FICAR", "stay");
    MakeLabelledButton("btLeave", t, "ui/btPopupCancel", {140, -90}, kHalfActionSize, "SAIR", "leave");
    MakeCloseButton(t, kPanelShort);
}

}  // namespace

// A new popup needs a builder, a line here and, for the manager to have it, a field filled in
// AddPopupManager under the same name.
void RegisterPopupTemplates() {
    RegisterTemplate("popup", BuildPopup);
    RegisterTemplate("popupCredits", BuildPopupCredits);
    RegisterTemplate("popupLink", BuildPopupLink);
    RegisterTemplate("popupWatchAd", BuildPopupWatchAd);
    RegisterTemplate("popupSecret", BuildPopupSecret);
    RegisterTemplate("popupHacked", BuildPopupHacked);
    RegisterTemplate("popupQuit", BuildPopupQuit);
}

void AddPopupManager() {
    auto* popups = CreateObject("PopupManager")->AddComponent<PopupManager>();
    // This template is not one of the popups: RegisterSharedTemplates registers it, so that has to
    // have run as well.
    popups->txtAnimated = LoadTemplate("txtAnimated");
    popups->popup = LoadTemplate("popup");
    popups->popupCredits = LoadTemplate("popupCredits");
    popups->popupLink = LoadTemplate("popupLink");
    popups->popupHacked = LoadTemplate("popupHacked");
    popups->popupSecret = LoadTemplate("popupSecret");
    popups->popupWatchAd = LoadTemplate("popupWatchAd");
    popups->popupQuit = LoadTemplate("popupQuit");
}

}  // namespace revstand
