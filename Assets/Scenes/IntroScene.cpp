// The title screen: the game's name over the dark garage with a bike on its stand, a button for
// each language (either opens the garage), the privacy policy and the version.
#include "Assets/Scenes/IntroScene.h"

#include "Assets/Scenes/SceneParts.h"
#include "Assets/Scenes/SpriteKeys.h"
#include "Assets/Scripts/ButtonsManager.h"
#include "Assets/Scripts/PopupManager.h"
#include "Assets/Scripts/SceneControl.h"
#include "Assets/Scripts/Secret.h"
#include "platform/ui.h"

namespace revstand {

using namespace engine;

namespace {

using namespace anchor;

void AddLanguageButton(Transform& canvas, const char* name, const char* sprite, float y, int lang,
                       ButtonsManager& buttons) {
    GameObject* button = MakeButton(name, canvas, sprite, kBottom, {0, y}, {460, 110});
    // Bound here, before the scene controller adds the switch to the garage.
    button->GetComponent<Button>()->onClick.AddListener([b = Ref<ButtonsManager>(&buttons), lang] {
        if (b) b->ChangeLang(lang);
    });
}

// Opens a popup through the scene's popup manager, found when the button is tapped.
template <class Open>
void OnClickOpen(GameObject* button, Open open) {
    button->GetComponent<Button>()->onClick.AddListener([open] {
        if (auto* popups = FindObjectOfType<PopupManager>()) open(*popups);
    });
}

// A row of round buttons along the bottom, between the policy button and the version, each
// opening the link popup of its page.
void AddLinkButtons(Transform& canvas) {
    struct Link {
        const char* name;
        const char* sprite;
        const char* subject;
    };
    constexpr Link kLinks[] = {{"btLinkYoutube", "ui/btLinkYoutube", "youtube"},
                               {"btLinkGoogleplay", "ui/btLinkGoogleplay", "googleplay"},
                               {"btLinkInstagram", "ui/btLinkInstagram", "instagram"},
                               {"btLinkFacebook", "ui/btLinkFacebook", "facebook"},
                               {"btLinkWebsite", "ui/btLinkWebsite", "website"}};
    constexpr float kStep = 84;
    float x = -2 * kStep;
    for (const Link& link : kLinks) {
        GameObject* button = MakeButton(link.name, canvas, link.sprite, kBottom, {x, 150}, {80, 80});
        OnClickOpen(button, [subject = std::string(link.subject)](PopupManager& p) { p.CreatePopupLink(subject); });
        x += kStep;
    }
}

// Five taps on the title open the code popup; nothing shows that it can be tapped.
void AddSecretTarget(Transform& canvas) {
    GameObject* target = MakeWidget("btSecret", canvas, kTop, kLogoAt, kLogoSize);
    target->AddComponent<Image>()->color = Color::White(0);
    auto* secret = target->AddComponent<Secret>();
    target->AddComponent<Button>()->onClick.AddListener([s = Ref<Secret>(secret)] {
        if (s) s->CheckOpenSecret();
    });
}

}  // namespace

void BuildIntroScene() {
    CreateObject("SceneControl")->AddComponent<SceneControl>();
    AddSharedManagers();
    Transform& canvas = MakeCanvas();

    // The picture keeps its size and stands on the screen's bottom, so the stand stays clear of
    // the buttons and a shorter screen loses only sky. A taller screen shows the dark garage above
    // it, and a window wider than a phone the same dark garage on either side.
    MakeBackdrop(canvas, sprites::kLoadingOverlay);
    MakePicture("backdropPicture", canvas, sprites::kTitleBackdrop, kBottom, {0, 780}, {720, 1560});
    MakePicture("title", canvas, sprites::kTitle, kTop, kLogoAt, kLogoSize);

    GameObject* policy = MakeButton("btPolicy", canvas, sprites::kPolicy, kBottomLeft, {72, 72}, {96, 96});
    auto* buttons = policy->AddComponent<ButtonsManager>();
    AddLanguageButton(canvas, "btLangEn", sprites::kLangEn, 400, 0, *buttons);
    AddLanguageButton(canvas, "btLangPt", sprites::kLangPt, 262, 1, *buttons);

    AddSecretTarget(canvas);
    OnClickOpen(MakeButton("btCredits", canvas, "ui/btCredits", kTopRight, {-72, -72}, {96, 96}),
                [](PopupManager& p) { p.CreatePopupCredits(); });
    AddLinkButtons(canvas);

    MakeText("txtVersion", canvas, kBottomRight, {-130, 72}, {220, 40}, 22, false, palette::kSecondary,
             TextAnchor::MiddleRight);
}

}  // namespace revstand
