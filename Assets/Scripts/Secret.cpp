#include "Assets/Scripts/Secret.h"

#include "Assets/Scripts/DataManager.h"
#include "Assets/Scripts/GameSettings.h"
#include "Assets/Scripts/PopupManager.h"
#include "Assets/Scripts/Settings.h"

namespace revstand {

using namespace engine;

namespace {

constexpr std::int32_t kTapsToOpen = 5;
constexpr float kCloseDelay = 2;
constexpr float kMoney50k = 50000;
constexpr float kMoneyGift = 2000;

// The messages are Portuguese whatever the language setting.
constexpr const char* kMsgInvalid = "CÓDIGO INVÁLIDO";
constexpr const char* kMsgUsed = "CÓDIGO JÁ USADO";
constexpr const char* kMsg50k = "GANHOU $50000";
constexpr const char* kMsgGift = "GANHOU $2000!";

template <class T>
T* FindComponentOn(std::string_view name) {
    GameObject* object = FindObject(name);
    return object ? object->GetComponent<T>() : nullptr;
}

void ClosePopupSecretNow() {
    if (auto* popups = FindObjectOfType<PopupManager>()) popups->ClosePopupSecret();
}

}  // namespace

const std::string& Secret::codeGift() { return App::Setting(settings::kCodeGift); }

void Secret::Awake() {
    if (codeDebug.empty()) codeDebug = App::Setting(settings::kCodeDebug);
    if (code50k.empty()) code50k = App::Setting(settings::kCode50k);
}

void Secret::Links(LinkVisitor& v) {
    v(inputCode);
    v(btOk);
    v(btCancel);
}

void Secret::CheckOpenSecret() {
    secret += 1;
    if (secret < kTapsToOpen) return;
    if (auto* popups = FindObjectOfType<PopupManager>()) popups->CreatePopupSecret("secret");
    secret = 0;
}

void Secret::SetSecret(const std::string& subject) {
    inputCode = FindComponentOn<InputField>("inputCode");
    btOk = FindComponentOn<Button>("btOk");
    btCancel = FindComponentOn<Button>("btCancel");
    // The popup may outlive this component only within the frame of a scene change; the weak
    // reference keeps a late click from reaching a destroyed component.
    Ref<Secret> self = this;
    if (btOk)
        btOk->onClick.AddListener([self] {
            if (self) self->CheckCode();
        });
    if (btCancel) btCancel->onClick.AddListener(ClosePopupSecretNow);
    if (subject == "gift") freeGift = true;
}

void Secret::CheckCode() {
    code = inputCode ? inputCode->text : std::string();
    std::string message = kMsgInvalid;
    const bool success = freeGift ? CheckGiftCode(message) : CheckSecretCode(message);

    if (auto* txtMsg = FindComponentOn<Text>("txtMsg")) txtMsg->text = message;
    if (!success) return;
    if (btOk) Destroy(&btOk->gameObject());
    if (btCancel) Destroy(&btCancel->gameObject());
    Invoke(&Secret::CloseSecret, kCloseDelay);
}

// The codes of the hidden popup: debug mode, and money any number of times (not recorded, not
// saved here: the next save carries it).
bool Secret::CheckSecretCode(std::string& message) {
    if (code == codeDebug) {
        Settings* settings = FindObjectOfType<Settings>();
        if (!settings) return false;
        settings->debug = !settings->debug;
        message = std::string("DEBUG=") + (settings->debug ? "True" : "False");
        return true;
    }
    if (code == code50k) {
        DataManager::AddMoney(kMoney50k);
        message = kMsg50k;
        return true;
    }
    return false;
}

// The gift popup's one code, good once for good: it is recorded and saved at once.
bool Secret::CheckGiftCode(std::string& message) {
    if (code != codeGift()) return false;
    message = kMsgUsed;
    if (HasUsedCode(code)) return false;
    DataManager::AddMoney(kMoneyGift);
    DataManager::listCodes.Add(code);
    DataManager::SaveGame(false);
    message = kMsgGift;
    return true;
}

void Secret::CloseSecret() { ClosePopupSecretNow(); }

bool Secret::HasUsedCode(const std::string& code) { return DataManager::listCodes.Contains(code); }

void Secret::OpenYoutubeLink() { App::OpenURL(App::Setting(settings::kYoutube)); }

}  // namespace revstand
