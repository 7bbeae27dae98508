// The title screen: the game's name over the dark garage with a bike on its stand, a button for
// each language (either opens the garage), the privacy policy and the version.
#include "Assets/Scenes/IntroScene.h"

#include "Assets/Scenes/SceneParts.h"
#include "Assets/Scenes/SpriteKeys.h"
#include "Assets/Scripts/ButtonsManager.h"
#include "Assets/Scripts/SceneControl.h"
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

}  // namespace

void BuildIntroScene() {
    CreateObject("SceneControl")->AddComponent<SceneControl>();
    AddSharedManagers();
    Transform& canvas = MakeCanvas();

    // The picture keeps its size and stands on the screen's bottom, so the stand stays clear of
    // the buttons and a shorter screen loses only sky. A taller screen shows the dark garage above
    // it, and a window wider than a phone the same dark garage on either side.
    MakeBackdrop(canvas, sprites::kLoadingOverlay);
    MakeImage("backdropPicture", canvas, sprites::kTitleBackdrop, kBottom, {0, 780}, {720, 1560})
        ->GetComponent<Image>()->raycastTarget = false;
    MakeImage("title", canvas, sprites::kTitle, kTop, {0, -180}, {578, 255})->GetComponent<Image>()->raycastTarget = false;

    GameObject* policy = MakeButton("btPolicy", canvas, sprites::kPolicy, kBottomLeft, {72, 72}, {96, 96});
    auto* buttons = policy->AddComponent<ButtonsManager>();
    AddLanguageButton(canvas, "btLangEn", sprites::kLangEn, 400, 0, *buttons);
    AddLanguageButton(canvas, "btLangPt", sprites::kLangPt, 262, 1, *buttons);

    MakeText("txtVersion", canvas, kBottomRight, {-130, 72}, {220, 40}, 22, false, palette::kSecondary,
             TextAnchor::MiddleRight);
}

}  // namespace revstand
