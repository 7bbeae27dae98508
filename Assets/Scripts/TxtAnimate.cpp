/*
 * Runs a text's fade-in and fade-out frame by frame, and blinks an object from a repeating timer.
 * Start sets the alpha and picks the drift target; after that Update calls Animate, which steps
 * whichever fades are switched on. Flashing takes another path: its target and count are static,
 * shared by the whole class, and one instance only lends its timer, so a later FlashText call
 * replaces both.
 */
#include "Assets/Scripts/TxtAnimate.h"

#include "platform/ui.h"

namespace revstand {

using namespace engine;

namespace {
constexpr float kFadeInFinalScale = 1;
constexpr float kFadeOutFinalScale = 1.6f;
constexpr float kDriftPerSpeed = 110;
constexpr float kMovePerSpeed = 200;
constexpr float kFlashSeconds = 0.1f;
}  // namespace

void TxtAnimate::Start() {
    SetStartAlpha();
    randomPosition =
        transform().position() + Random::InsideUnitSphere() * (animSpeed * kDriftPerSpeed * Time::deltaTime());
}

void TxtAnimate::SetStartAlpha() {
    if (auto* text = gameObject().GetComponent<Text>()) text->color.a = startAlpha;
}

void TxtAnimate::Animate() {
    if (!fadeIn && !fadeOut) return;
    // Both steps start from the same scale; the fade-out's result wins.
    const Vec3 scale = transform().localScale;
    if (fadeIn) FadeIn(scale.x, scale.y, scale.z);
    if (fadeOut) FadeOut(scale.x, scale.y, scale.z);
}

// The x scale alone decides when the fade ends, and a step that would pass the final scale is
// clamped to it on all three axes. With animSpeed 2 and a 0.1 s frame, 1.1 would go to 0.9, so it
// becomes 1, and the next frame clears fadeIn.
void TxtAnimate::FadeIn(float xScale, float yScale, float zScale) {
    const float final = customFinalScale != 0 ? customFinalScale : kFadeInFinalScale;
    const float step = animSpeed * Time::deltaTime();
    const float nx = xScale - step;
    const Vec3 next = nx < final ? Vec3{final, final, final} : Vec3{nx, yScale - step, zScale - step};
    if (final < xScale) transform().localScale = next;
    else fadeIn = false;
}

void TxtAnimate::FadeOut(float xScale, float yScale, float zScale) {
    const float final = customFinalScale != 0 ? customFinalScale : kFadeOutFinalScale;
    const float step = animSpeed * Time::deltaTime();
    if (xScale < final) transform().localScale = {xScale + step, yScale + step, zScale + step};
    else Destroy(&gameObject());
    AlphaDecrease();
    MoveRandom();
}

void TxtAnimate::AlphaDecrease() {
    if (auto* text = gameObject().GetComponent<Text>()) text->color.a += (animSpeed / -3) * Time::deltaTime();
}

void TxtAnimate::MoveRandom() {
    // From the start every frame, not from where the text is now.
    transform().SetPosition(
        Vec3::MoveTowards(startPosition, randomPosition, animSpeed * kMovePerSpeed * Time::deltaTime()));
}

void TxtAnimate::FlashText(GameObject* obj, float flashTime) {
    CreateSelfInstance();
    flashObj = obj;
    flashCountdown = txtFlashTime = flashTime;
    if (instance) instance->InvokeRepeating(&TxtAnimate::Flash, 0, kFlashSeconds);
}

void TxtAnimate::CreateSelfInstance() {
    if (FindObjectOfType<TxtAnimate>()) return;
    instance = CreateObject("TxtAnimate")->AddComponent<TxtAnimate>();
}

// With a flashTime of 3 the calls see 3, 2 and 1, switching the object each time, and the last one
// cancels the repeat. An even count leaves the object as it was.
void TxtAnimate::Flash() {
    if (flashObj) flashObj->SetActive(!flashObj->activeSelf());
    if (flashCountdown > 1) {
        flashCountdown -= 1;
    } else {
        flashCountdown = txtFlashTime;
        CancelInvoke(&TxtAnimate::Flash);
    }
}

}  // namespace revstand
