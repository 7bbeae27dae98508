#pragma once

#include <cstdint>
#include <string>

#include "platform/engine.h"
#include "platform/ui.h"

namespace revstand {

// One card of the garage: the bike's picture and label, and either the buy button with the price
// over a locked picture, or the go button. Buying spends the money and unlocks the bike for good;
// go makes it the chosen bike and opens the stand. The garage gives each card its bike and
// position before the card's first frame.
class BtBike : public engine::Component<BtBike> {
public:
    std::int32_t bike = 0;         // bike number
    std::int32_t bikeOrdened = 0;  // its position in the garage order
    float bikePrice = 0;
    bool unlocked = false;
    engine::Ref<engine::Button> btBuy;
    engine::Ref<engine::Button> btGo;
    engine::Ref<engine::Text> txtBuy;
    engine::Ref<engine::Text> txtBikeName;
    engine::Ref<engine::Image> imgLock;
    engine::Ref<engine::Image> bikeSprite;
    engine::Ref<engine::GameObject> padFocus;  // the gamepad's frame, hidden until the card has it

    void Start() override;
    void Links(engine::LinkVisitor& v) override;
    // The gamepad's south button on this card: buy it, or choose it once it is the player's.
    void Activate();
    void ShowPadFocus(bool shown);

private:
    // Where a locked card keeps its go button: outside the card, which clips it away.
    static constexpr engine::Vec3 kGoHidden{0, 999, 0};

    engine::Vec2 btGoStartPosition;

    std::string UnlockKey() const { return "bike" + std::to_string(bike) + "_unlocked"; }
    void CheckBikeUnlocked();
    void SetBikeSprite();
    void UpdateLockedUnlocked();
    void CheckBuyBike();
    void ChooseBike();
    void UnlockBike();
};

}  // namespace revstand
