/*
 * Runs one bike's card from its unlock flag in the shared save state. Start reads the price and
 * the flag, then UpdateLockedUnlocked gives the card its look; a purchase goes through that same
 * step, so a bike bought now and one bought earlier end up alike. Clicks and the gamepad lead to
 * the same buy and choose methods, and a purchase or a choice calls for a save at once.
 */
#include "Assets/Scripts/BtBike.h"

#include "Assets/Scripts/AudioManager.h"
#include "Assets/Scripts/BikesManager.h"
#include "Assets/Scripts/DataManager.h"
#include "Assets/Scripts/SceneControl.h"
#include "Assets/Scripts/SceneNames.h"
#include "Assets/Scripts/Translate.h"
#include "Assets/Scripts/TxtAnimate.h"

namespace revstand {

using namespace engine;

namespace {
constexpr float kFlashTimes = 10;
}  // namespace

void BtBike::Links(LinkVisitor& v) {
    v(btBuy);
    v(btGo);
    v(txtBuy);
    v(txtBikeName);
    v(imgLock);
    v(bikeSprite);
    v(padFocus);
}

void BtBike::Start() {
    // Taken before UpdateLockedUnlocked can move the button to kGoHidden; read later, the hidden
    // place would pass for its home.
    if (btGo) btGoStartPosition = {btGo->transform().localPosition.x, btGo->transform().localPosition.y};
    bikePrice = BikesManager::GetBikePrice(bike);
    CheckBikeUnlocked();
    if (txtBikeName) txtBikeName->text = BikesManager::SetBikeName(bike);
    SetBikeSprite();
    UpdateLockedUnlocked();
    if (btBuy) btBuy->onClick.AddListener([this] { CheckBuyBike(); });
    if (btGo) btGo->onClick.AddListener([this] { ChooseBike(); });
}

void BtBike::CheckBikeUnlocked() {
    // The flags are "0" or "1"; a value that is not a number, from a save written elsewhere,
    // counts as locked rather than stopping the garage.
    const auto* flag = DataManager::dicBikes.Find(UnlockKey());
    // A missing entry, a null one and "0" all leave the bike locked; a number other than 0 unlocks
    // it.
    unlocked = flag && *flag && IntFromText(**flag).value_or(0) != 0;
}

void BtBike::SetBikeSprite() {
    // Read on a worker thread: the garage opens without waiting for its forty pictures.
    if (bikeSprite) bikeSprite->sprite = LoadSpriteInBackground("cards/" + BikesManager::GetBikePictureKey(bike));
}

// The unlocked branch destroys the buy button and the lock picture, so a card cannot go back to
// locked.
void BtBike::UpdateLockedUnlocked() {
    if (unlocked) {
        if (btBuy) Destroy(&btBuy->gameObject());
        if (imgLock) Destroy(&imgLock->gameObject());
        UnlockBike();
        if (btGo) {
            Vec3& at = btGo->transform().localPosition;
            at = {btGoStartPosition.x, btGoStartPosition.y, at.z};
        }
        return;
    }
    if (btBuy && txtBuy) {
        // Straight from the table: the price is written here, not through a placeholder.
        const auto label = Translate::dic.find("unlockFor");
        txtBuy->text = (label == Translate::dic.end() ? std::string() : label->second) + " $ " + FloatToText(bikePrice);
    }
    if (btGo) btGo->transform().localPosition = kGoHidden;
}

void BtBike::CheckBuyBike() {
    if (DataManager::m >= bikePrice) {
        DataManager::SpendMoney(bikePrice);
        // Set before UpdateLockedUnlocked, which then writes the bike's flag through UnlockBike;
        // SaveGame comes last so that its record holds both the payment and the bike.
        unlocked = true;
        UpdateLockedUnlocked();
        if (auto* effects = FindObjectOfType<AudioManager>()) effects->Play("money", 1);
        DataManager::SaveGame(false);
    } else {
        if (txtBuy) TxtAnimate::FlashText(&txtBuy->gameObject(), kFlashTimes);
        if (auto* effects = FindObjectOfType<AudioManager>()) effects->Play("refusal", 1);
    }
}

void BtBike::ChooseBike() {
    if (!unlocked) return;
    BikesManager::curBike = bike;
    BikesManager::bikeOrdened = bikeOrdened;
    DataManager::SaveGame(false);
    SceneControl::GoToScene(scenes::kThrottle);
}

// On a locked card one press only buys; choosing the bike takes a second press.
void BtBike::Activate() {
    if (unlocked) ChooseBike();
    else CheckBuyBike();
}

void BtBike::ShowPadFocus(bool shown) {
    if (padFocus) padFocus->SetActive(shown);
}

void BtBike::UnlockBike() { DataManager::dicBikes.Set(UnlockKey(), "1"); }

}  // namespace revstand
