#pragma once

#include "platform/engine.h"
#include "platform/ui.h"

namespace revstand {

class Bike;

// One visit of the Throttle stand: puts up the backdrop and the bike, shows the money and the
// gauge, watches for the engine blowing, shows the pop button, and turns revving into a bonus
// that becomes money only when the player leaves by the back button. The throttle operations
// live here too.
class Game : public engine::Component<Game> {
public:
    // Bonus earned in this visit: a whole number from 0 to 999 after each frame.
    static inline float totalBonus = 0;

    engine::Ref<engine::GameObject> bike;
    engine::Ref<Bike> bikeClass;
    engine::Ref<engine::GameObject> rpmStripes;          // optional; its child "mask" shows the speed
    engine::Ref<engine::GameObject> scenarioTransform;   // backdrop template, scenario 1
    engine::Ref<engine::GameObject> scenario2Transform;  // backdrop template, scenario 2
    engine::Ref<engine::GameObject> scenarioInstance;
    engine::Ref<engine::Text> txtBonus;
    engine::Ref<engine::Text> txtMoney;
    engine::Ref<engine::GameObject> hand;   // shown while the throttle is released
    engine::Ref<engine::GameObject> hand2;  // shown while it is held
    engine::Ref<engine::GameObject> btPipoco;
    engine::Ref<engine::GameObject> explosionPrefab;
    engine::Ref<engine::GameObject> explosionSmoke;   // left smoking on the wreck, from the explosion on
    engine::Ref<engine::GameObject> explosionSparks;  // thrown out of the blast, falling for a second
    engine::Ref<engine::Image> btEcho;
    engine::SpritePtr echoOn, echoOff;  // the echo button's pictures
    // What else the blow-up shows: a flash over the world, the message that the engine is blown
    // and the bonus lost, the throttle that does nothing any more, and the back button, the way on.
    engine::Ref<engine::Image> flash;
    engine::Ref<engine::GameObject> blownMessage;
    engine::Ref<engine::Image> btAccelerate;
    engine::Ref<engine::GameObject> btBack;
    bool explode = false;
    bool addBonus = false;

    void Start() override;
    void Update() override;
    void Links(engine::LinkVisitor& v) override;

    void CreateScenario(int scenario);
    void ToggleEcho();
    void CreatePipoco();

    // The throttle.
    void AccelerateDown();
    void AccelerateUp();  // the release takes effect at the frame's delayed calls
    void CancelAllCommands();

private:
    void ShowMoney();
    void UpdateRpmStripes();
    void KeyboardControls();
    void CheckExplosion();
    void MakeExplosion();
    void ThrowSparks();
    void LeaveWreck();
    void ShowBlownMessage();
    void ShowBlownEngine();         // the flash fading, the back button beckoning
    engine::Vec3 EngineAt() const;  // where the engine sits: the explosion's centre
    void UpdateBtPipoco();
    void UpdateBonus();
    void AddBonus();
    static void LiftOverCopies(engine::Transform& figure);  // the live bonus over its floating copies
    static void MoveToTop(engine::Transform& widget);       // drawn after its siblings
    void SetAcceleratingFalse();
    void UpdateHand();
    void ShowHand(bool held);
    void MoveHand();  // the released hint taps gently towards the throttle
    void ShowEchoState();

    engine::Vec2 handRest_;
    double blownAt_ = 0;  // game time of the explosion
};

}  // namespace revstand
