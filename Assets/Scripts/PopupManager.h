#pragma once

#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/ui.h"

namespace revstand {

// Makes the scene's popups from its templates under "Canvas" and wires their buttons, and makes
// the floating bonus texts of the stand. A popup covers the whole canvas with a dim layer that
// takes the taps meant for what lies behind it.
//
// Several popups may be open at once (code can open two, and a refused save puts the save-error
// popup over whatever is open). Each close button closes its own popup; ClosePopup, which code
// calls, closes the newest of the credits, link, watch-a-video and generic popups still open, so
// closing twice closes two and none is left without a way off the screen.
class PopupManager : public engine::Component<PopupManager> {
public:
    engine::Ref<engine::GameObject> txtAnimated;  // template of the floating text
    engine::Ref<engine::GameObject> popup;        // the generic popup
    engine::Ref<engine::GameObject> popupCredits;
    engine::Ref<engine::GameObject> popupLink;
    engine::Ref<engine::GameObject> popupHacked;  // the save-error popup
    engine::Ref<engine::GameObject> popupSecret;
    engine::Ref<engine::GameObject> popupWatchAd;
    engine::Ref<engine::GameObject> popupQuit;  // leave the game?

    void Links(engine::LinkVisitor& v) override;

    // Openers, bound to scene buttons
    void CreatePopup(const std::string& subject);  // the generic popup; its content starts hidden
    void CreatePopupCredits();
    // "youtube", "googleplay", "instagram", "facebook" or "website"; any other opens the channel.
    void CreatePopupLink(const std::string& subject);
    void CreatePopupWatchAd();
    // Asks before the game ends: its leave button ends it, its stay and close buttons keep playing.
    void CreatePopupQuit();
    void CreatePopupSecret(const std::string& subject);  // "secret" or "gift"
    // Tells the player that saving failed; stays until the scene is left.
    void CreatePopupHacked();

    // The watch-a-video popup after a tap on watch (false) or an earned reward (true).
    void UpdatePopupWatchAd(bool gotReward);
    // Closes the newest open credits, link, watch-a-video or generic popup; none open does nothing.
    void ClosePopup();
    // After a video that paid: the newest popup (the watch-a-video one, which says what the reward
    // brought) comes over every other popup for a moment, then closes; a save-error popup that
    // the reward's save brought is seen after it.
    void ClosePopupAfterReward();
    void ClosePopupSecret();
    // Escape or a phone's back button: closes the popup on top, the code popup among them, and
    // gives true; the save-error popup stays, and takes the key. False when none is open.
    bool CloseTopPopup();
    void DestroyBtGiftReward();
    // A floating copy of a text at `startPosition` (world), rising faster the higher the revs.
    void CreateTxtAnimated(const std::string& txt, engine::Vec3 startPosition, engine::Vec3 startScale);

    // The generic popup's content, which only code shows.
    void ShowPopupContent();
    void ShowPopupConfigControlsContent();

    // The newest open credits, link, watch-a-video or generic popup, or null.
    engine::GameObject* current() const { return popupInstance.get(); }
    // Whether any popup is on screen: those above, the code popup or the save-error popup.
    bool HasOpenPopup() const;

private:
    engine::Ref<engine::Button> btRestart;
    engine::Ref<engine::GameObject> popupInstance;  // the newest of the closable popups
    engine::Ref<engine::GameObject> popupSecretInstance;
    engine::Ref<engine::GameObject> popupHackedInstance;
    std::vector<engine::Ref<engine::GameObject>> openPopups;  // oldest first; popupInstance is last
    engine::Ref<engine::GameObject> popupRewardShown;         // closes itself, see ClosePopupAfterReward
    static constexpr float kRewardShownSeconds = 2;

    engine::GameObject* MakePopup(const engine::GameObject& popupTemplate);
    void OpenPopup(const engine::GameObject& popupTemplate);
    void ClosePopup(engine::GameObject* which);
    void CloseRewardShown();
    void ForgetClosedPopups();
    void SetBtClose(const char* child = "btClose");  // the child closes its own popup
    void SetBtLink(const std::string& link);
    void SetLinkText(const std::string& subject);
    void SetBtWatchAd();
    void SetBtRestart();
    void SetBtYoutube();
    static void OpenLink(const std::string& link);
    static engine::Button* ButtonOf(engine::GameObject* popupObject, const char* child);
};

}  // namespace revstand
