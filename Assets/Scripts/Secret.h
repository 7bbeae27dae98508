#pragma once

#include <cstdint>
#include <string>

#include "platform/engine.h"
#include "platform/ui.h"

namespace revstand {

// Serves the secret-code popup. On the title's hidden tap target it counts taps and opens the
// popup with the subject "secret" on every fifth; the popup manager finds it by type and wires a
// new popup through SetSecret. A "secret" popup takes the debug and 50000 codes; a "gift" popup
// (the garage's gift button) takes only the one-time gift code, which is remembered in the save
// file. The popup's messages are fixed Portuguese texts in either language.
class Secret : public engine::Component<Secret> {
public:
    engine::Ref<engine::InputField> inputCode;  // the open popup's code input
    engine::Ref<engine::Button> btOk;
    engine::Ref<engine::Button> btCancel;
    std::string code;         // the text last submitted
    std::string codeDebug;    // switches debug mode; from the settings file unless the scene sets it
    std::string code50k;      // grants 50000; from the settings file unless the scene sets it
    std::int32_t secret = 0;  // taps counted towards opening the popup
    bool freeGift = false;    // the popup was opened with the subject "gift"; never cleared

    // The one-time gift code worth 2000, from the settings file.
    static const std::string& codeGift();

    void Awake() override;
    void Links(engine::LinkVisitor& v) override;

    // Bound to the hidden tap target: counts one tap; every fifth opens the "secret" popup.
    void CheckOpenSecret();
    // Wires a popup that the popup manager has just made: OK judges the code, Cancel closes it.
    void SetSecret(const std::string& subject);
    // Judges the typed code and shows the message in "txtMsg"; on success the buttons go and the
    // popup closes 2 seconds later.
    void CheckCode();
    // True when the one-time `code` has been redeemed (DataManager::listCodes holds it).
    static bool HasUsedCode(const std::string& code);
    // Bound to the popup's "btYoutube": the studio's channel in the browser.
    void OpenYoutubeLink();

private:
    void CloseSecret();
    bool CheckSecretCode(std::string& message);
    bool CheckGiftCode(std::string& message);
};

}  // namespace revstand
