#pragma once

#include "platform/engine.h"

namespace revstand {

// A text that animates by itself: the fade-in shrinks it into place; the fade-out grows it while
// it fades, drifts it to a spot close by and removes it. The class also blinks any object on and
// off for a while (FlashText).
class TxtAnimate : public engine::Component<TxtAnimate> {
public:
    float animSpeed = 0;         // scale change a second; alpha falls by a third of it a second
    float customFinalScale = 0;  // 0: 1 for the fade-in, 1.6 for the fade-out
    float startAlpha = 1;
    bool fadeIn = false;
    bool fadeOut = false;
    engine::Vec3 startScale;
    engine::Vec3 startPosition;
    engine::Vec3 randomPosition;

    static inline engine::Ref<engine::GameObject> flashObj;
    static inline float flashCountdown = 0;
    static inline float txtFlashTime = 0;
    static inline engine::Ref<TxtAnimate> instance;

    void Awake() override { instance = this; }
    void Start() override;
    void Update() override { Animate(); }

    // Switches `obj` on and off `flashTime` times, every 0.1 s from now.
    static void FlashText(engine::GameObject* obj, float flashTime);

private:
    static void CreateSelfInstance();
    void SetStartAlpha();
    void Animate();
    void FadeIn(float xScale, float yScale, float zScale);
    void FadeOut(float xScale, float yScale, float zScale);
    void AlphaDecrease();
    void MoveRandom();
    void Flash();
};

}  // namespace revstand
