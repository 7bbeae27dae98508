/*
 * Instantiates popup templates under the canvas and wires their buttons right after, so a popup's
 * behaviour is fixed as it is made. Closable popups go through OpenPopup, which appends to
 * openPopups and points popupInstance at the newest; the button and text helpers then search
 * popupInstance, so they must run after OpenPopup. The secret-code and save-error popups come from
 * MakePopup alone and live in references of their own, outside that list. Closing takes a popup
 * off the list, destroys it and moves popupInstance back to the newest one left.
 */
#include "Assets/Scripts/PopupManager.h"

#include <algorithm>
#include <string_view>

#include "Assets/Scripts/AdmobManager.h"
#include "Assets/Scripts/AudioManager.h"
#include "Assets/Scripts/Bike.h"
#include "Assets/Scripts/GameSettings.h"
#include "Assets/Scripts/SceneControl.h"
#include "Assets/Scripts/Secret.h"
#include "Assets/Scripts/Settings.h"
#include "Assets/Scripts/Translate.h"
#include "Assets/Scripts/TxtAnimate.h"

namespace revstand {

using namespace engine;

namespace {

// The outside pages a link popup offers: its text, its icon, and the page for each language
// (the same one where a page has no second language).
struct LinkPage {
    // Compared exactly, case included, with the subject given to CreatePopupLink.
    std::string_view subject;
    const char* textKey;
    const char* icon;
    // Both pages are names to look up: OpenLink passes the chosen one through App::Setting to get
    // the address.
    std::string_view english;
    std::string_view portuguese;
    bool tagged;  // carries the campaign tag
};

// The first row doubles as PageOf's fallback, so the channel's row has to stay first.
constexpr LinkPage kLinkPages[] = {
    {"youtube", "txtYoutube", "ui/btLinkYoutube", settings::kYoutube, settings::kYoutube, false},
    {"googleplay", "txtGoogleplay", "ui/btLinkGoogleplay", settings::kGooglePlay, settings::kGooglePlay, false},
    {"instagram", "txtInstagram", "ui/btLinkInstagram", settings::kInstagram, settings::kInstagram, false},
    {"facebook", "txtFacebook", "ui/btLinkFacebook", settings::kFacebookEn, settings::kFacebookPt, false},
    {"website", "txtWebsite", "ui/btLinkWebsite", settings::kWebsiteEn, settings::kWebsitePt, true},
};

// Any subject outside the table is the channel's.
const LinkPage& PageOf(std::string_view subject) {
    // The reference returned points into the constant table, so callers may keep it.
    for (const LinkPage& page : kLinkPages) {
        if (page.subject == subject) return page;
    }
    return kLinkPages[0];
}

// PageOf answers for every subject and cannot tell a match from its fallback; SetLinkText needs
// that difference.
bool IsKnownSubject(std::string_view subject) {
    return std::any_of(std::begin(kLinkPages), std::end(kLinkPages),
                       [subject](const LinkPage& page) { return page.subject == subject; });
}

void PlayInterfaceSound(std::string_view name) {
    if (AudioManager::instance) AudioManager::instance->Play(name, 1);
}

// Null in gives null out, so callers can pass popupInstance.get() unchecked and test only the
// result.
GameObject* ChildOf(GameObject* parent, std::string_view path) {
    if (!parent) return nullptr;
    Transform* child = parent->transform().Find(path);
    return child ? &child->gameObject() : nullptr;
}

}  // namespace

void PopupManager::Links(LinkVisitor& v) {
    v(btRestart);
    v(txtAnimated);
    v(popup);
    v(popupCredits);
    v(popupLink);
    v(popupHacked);
    v(popupSecret);
    v(popupWatchAd);
    v(popupQuit);
    v(popupInstance);
    v(popupSecretInstance);
    v(popupHackedInstance);
    v(popupRewardShown);
    v(openPopups);
}

// Every popup is made the same way: under "Canvas", in its middle.
GameObject* PopupManager::MakePopup(const GameObject& popupTemplate) {
    GameObject* canvas = FindObject("Canvas");
    GameObject* made =
        Instantiate(popupTemplate, transform().position(), Quat::Identity(), canvas ? &canvas->transform() : nullptr);
    // Replaces the manager's own position, which Instantiate was given above.
    made->transform().localPosition = {0, 0, 0};
    PlayInterfaceSound("popupOpen");
    return made;
}

void PopupManager::OpenPopup(const GameObject& popupTemplate) {
    // Lapsed entries go first, so the list holds only live popups, oldest first, when the new one
    // joins its end.
    ForgetClosedPopups();
    popupInstance = MakePopup(popupTemplate);
    openPopups.push_back(popupInstance);
}

void PopupManager::ForgetClosedPopups() {
    // A reference to a destroyed popup tests false, so popups removed by other means drop out here
    // too. With A and B listed and B gone, popupInstance becomes A; with both gone it becomes
    // null.
    std::erase_if(openPopups, [](const Ref<GameObject>& open) { return !open; });
    popupInstance = openPopups.empty() ? nullptr : openPopups.back().get();
}

Button* PopupManager::ButtonOf(GameObject* popupObject, const char* child) {
    GameObject* found = ChildOf(popupObject, child);
    return found ? found->GetComponent<Button>() : nullptr;
}

// Generic popup

void PopupManager::CreatePopup(const std::string&) {
    // The argument is ignored: every subject gives the same popup.
    if (!popup) return;
    OpenPopup(*popup);
    if (GameObject* content = ChildOf(popupInstance.get(), "content")) content->SetActive(false);
}

void PopupManager::ShowPopupContent() {
    ShowPopupConfigControlsContent();
    SetBtRestart();
}

// Shows the content without wiring the restart button, which only ShowPopupContent adds.
void PopupManager::ShowPopupConfigControlsContent() {
    if (GameObject* content = ChildOf(popupInstance.get(), "content")) content->SetActive(true);
}

// Each call adds both listeners again, so it should run once for a popup. Neither is added unless
// the button and the scene's SceneControl are both found.
void PopupManager::SetBtRestart() {
    btRestart = ButtonOf(popupInstance.get(), "content/btRestart");
    GameObject* controlObject = FindObject("SceneControl");
    auto* control = controlObject ? controlObject->GetComponent<SceneControl>() : nullptr;
    if (!btRestart || !control) return;
    // The listener holds a Ref and tests it at the tap, so it does nothing once the SceneControl
    // is gone.
    btRestart->onClick.AddListener([c = Ref<SceneControl>(control)] {
        if (c) c->Restart();
    });
    btRestart->onClick.AddListener([] {
        if (AudioManager::instance) AudioManager::instance->Stop("trilha2");
    });
}

// Credits popup

void PopupManager::CreatePopupCredits() {
    if (!popupCredits) return;
    OpenPopup(*popupCredits);
    SetBtClose();
}

// Looks in popupInstance, so it must run before another popup opens. The child's name varies
// because the quit popup has two buttons that close it.
void PopupManager::SetBtClose(const char* child) {
    Button* close = ButtonOf(popupInstance.get(), child);
    if (!close) return;
    // Each popup's own close button closes that popup, even when a newer one is open above it.
    close->onClick.AddListener([self = Ref<PopupManager>(this), own = popupInstance] {
        if (self) self->ClosePopup(own.get());
    });
}

void PopupManager::ClosePopup() {
    // Without this refresh, popupInstance could still refer to a popup destroyed elsewhere, and
    // the call would close nothing while older ones stay open.
    ForgetClosedPopups();
    ClosePopup(popupInstance.get());
}

void PopupManager::ClosePopupAfterReward() {
    ForgetClosedPopups();
    if (!popupInstance) return;
    // Later siblings are drawn over earlier ones. The move also makes CloseTopPopup, which
    // searches from the last child, meet this popup first.
    popupInstance->transform().SetAsLastSibling();
    popupRewardShown = popupInstance;
    Invoke(&PopupManager::CloseRewardShown, kRewardShownSeconds);
}

// Escape may have closed it already, and another popup may be the newest by now: only this one goes.
void PopupManager::CloseRewardShown() { ClosePopup(popupRewardShown.get()); }

void PopupManager::ClosePopup(GameObject* which) {
    // A lapsed reference arrives here as null: nothing is closed and no sound plays.
    if (!which) return;
    // Removed by pointer rather than left to ForgetClosedPopups, so the list does not depend on
    // when Destroy takes effect. Closing the older of two popups leaves popupInstance on the
    // newer; closing the newer moves it to the older.
    std::erase_if(openPopups, [which](const Ref<GameObject>& open) { return open.get() == which; });
    Destroy(which);
    PlayInterfaceSound("popupClose");
    ForgetClosedPopups();
}

// Being const, it does not tidy the list; the test itself skips lapsed references and inactive
// popups.
bool PopupManager::HasOpenPopup() const {
    const auto open = [](const Ref<GameObject>& popupObject) { return popupObject && popupObject->activeSelf(); };
    return std::any_of(openPopups.begin(), openPopups.end(), open) || open(popupSecretInstance) ||
           open(popupHackedInstance);
}

bool PopupManager::CloseTopPopup() {
    ForgetClosedPopups();
    GameObject* canvas = FindObject("Canvas");
    if (!canvas) return false;
    // The popup on top is the one drawn last: the latest child of the canvas among those open.
    Transform& layers = canvas->transform();
    // The index is unsigned, so it is tested before it is lowered: three children are visited as
    // 2, 1, 0, and an empty canvas skips the loop.
    for (std::size_t i = layers.childCount(); i-- > 0;) {
        GameObject* layer = &layers.GetChild(i).gameObject();
        if (!layer->activeSelf()) continue;
        // Gives true though nothing closes: on false, SceneControl::GoBack would go on to press
        // the scene's back button behind the popup.
        if (layer == popupHackedInstance.get()) return true;
        if (layer == popupSecretInstance.get()) {
            ClosePopupSecret();
            return true;
        }
        for (const Ref<GameObject>& open : openPopups) {
            if (open.get() != layer) continue;
            // ClosePopup erases from the list this loop is walking, so the return must follow at
            // once.
            ClosePopup(layer);
            return true;
        }
    }
    return false;
}

// Link popup

void PopupManager::CreatePopupLink(const std::string& subject) {
    if (!popupLink) return;
    OpenPopup(*popupLink);
    SetBtClose();
    // This wires any subject, while SetLinkText changes the look for known ones only: an unknown
    // subject shows the template's text and icon but opens the channel.
    SetBtLink(subject);
    SetLinkText(subject);
}

// A subject outside the table keeps the template's text and icon.
void PopupManager::SetLinkText(const std::string& subject) {
    if (!IsKnownSubject(subject)) return;
    const LinkPage& page = PageOf(subject);
    if (GameObject* txt = ChildOf(popupInstance.get(), "txt")) {
        // The widget translates itself on its first frame, which comes after this.
        if (auto* translate = txt->GetComponent<Translate>()) translate->id = page.textKey;
    }
    if (GameObject* icon = ChildOf(popupInstance.get(), "imgIcon")) {
        if (auto* image = icon->GetComponent<Image>()) image->sprite = LoadSprite(page.icon);
    }
}

void PopupManager::SetBtLink(const std::string& link) {
    // The subject is captured by value, because the listener outlives the parameter.
    if (Button* open = ButtonOf(popupInstance.get(), "btLink")) open->onClick.AddListener([link] { OpenLink(link); });
}

// The language is read at the tap, not when the popup was made.
void PopupManager::OpenLink(const std::string& link) {
    const LinkPage& page = PageOf(link);
    const auto* settingsClass = FindObjectOfType<Settings>();
    // Only lang 0 is English; any other value, or no Settings object in the scene, picks the
    // Portuguese page.
    const bool english = settingsClass && settingsClass->lang == 0;
    std::string address = App::Setting(english ? page.english : page.portuguese);
    if (page.tagged) address = settings::WithCampaignTag(address, App::Setting(settings::kCampaignTag));
    App::OpenURL(address);
}

// Watch-a-video popup

void PopupManager::CreatePopupWatchAd() {
    if (!popupWatchAd) return;
    OpenPopup(*popupWatchAd);
    SetBtClose();
    SetBtWatchAd();
}

void PopupManager::CreatePopupQuit() {
    if (!popupQuit) return;
    OpenPopup(*popupQuit);
    SetBtClose();
    SetBtClose("btStay");
    if (Button* leave = ButtonOf(popupInstance.get(), "btLeave")) leave->onClick.AddListener([] { App::Quit(); });
}

void PopupManager::SetBtWatchAd() {
    Button* watch = ButtonOf(popupInstance.get(), "btWatchAd");
    if (!watch) return;
    watch->onClick.AddListener([] {
        if (auto* adClass = FindObjectOfType<AdmobManager>()) adClass->ShowRewardedAd();
    });
    // Runs on the same tap as the request for the ad and changes only the text, since no reward
    // has been earned yet.
    watch->onClick.AddListener([self = Ref<PopupManager>(this)] {
        if (self) self->UpdatePopupWatchAd(false);
    });
}

void PopupManager::UpdatePopupWatchAd(bool gotReward) {
    GameObject* txtObject = ChildOf(popupInstance.get(), "txt");
    Text* txt = txtObject ? txtObject->GetComponent<Text>() : nullptr;
    if (!txt) return;
    // Before a reward, the text depends on whether a video is loaded; after one, it is overwritten
    // below.
    txt->text = Translate::GetTranslation(AdmobManager::rewardedLoaded ? "loadingVideo" : "internetNotFound");
    if (!gotReward) return;
    // With both buttons gone the video cannot be asked for again from this popup, and
    // ClosePopupAfterReward is left to close it.
    for (const char* button : {"btWatchAd", "btClose"}) {
        if (GameObject* found = ChildOf(popupInstance.get(), button)) Destroy(found);
    }
    DestroyBtGiftReward();
    txt->text = Translate::GetTranslation("gotReward");
    if (AudioManager::instance) AudioManager::instance->Play("money", 1);
}

void PopupManager::DestroyBtGiftReward() {
    if (GameObject* gift = FindObject("Canvas/btGiftReward")) Destroy(gift);
}

// Secret-code popup

void PopupManager::CreatePopupSecret(const std::string& subject) {
    if (!popupSecret) return;
    // The code's component finds the popup's parts by name in the whole scene: an older secret
    // popup would answer first, so a new one replaces it.
    ClosePopupSecret();
    // Kept out of openPopups, so ClosePopup never takes it for the newest popup.
    popupSecretInstance = MakePopup(*popupSecret);
    if (auto* secretClass = FindObjectOfType<Secret>()) secretClass->SetSecret(subject);
    SetBtYoutube();
    // The button is wired for every subject but hidden for this one.
    if (subject == "secret") {
        if (GameObject* youtube = ChildOf(popupSecretInstance.get(), "btYoutube")) youtube->SetActive(false);
    }
    // The player came to type a code: the field takes the keys (and brings up a phone's
    // keyboard) without a tap on it first.
    if (GameObject* field = ChildOf(popupSecretInstance.get(), "inputCode")) {
        if (auto* input = field->GetComponent<InputField>()) input->ActivateInputField();
    }
}

void PopupManager::SetBtYoutube() {
    Button* youtube = ButtonOf(popupSecretInstance.get(), "btYoutube");
    if (!youtube) return;
    youtube->onClick.AddListener([] {
        if (auto* secretClass = FindObjectOfType<Secret>()) secretClass->OpenYoutubeLink();
    });
}

void PopupManager::ClosePopupSecret() {
    // Silent when none is open, so CreatePopupSecret can call it every time.
    if (!popupSecretInstance) return;
    Destroy(popupSecretInstance.get());
    PlayInterfaceSound("popupClose");
}

// Save-error popup

void PopupManager::CreatePopupHacked() {
    if (!popupHacked) return;
    popupHackedInstance = MakePopup(*popupHacked);
}

// Floating bonus text

void PopupManager::CreateTxtAnimated(const std::string& txt, Vec3 startPosition, Vec3 startScale) {
    if (!txtAnimated) return;
    const Bike* bike = FindObjectOfType<Bike>();
    // With rpmPercent at 0 or no bike the speed is 2, at 50 it is 3 and at 100 it is 4. Up to and
    // including 3 the text starts fainter and ends smaller: 0.3 and 1.5, against 0.6 and 2.2 above
    // that.
    const float speed = (bike ? bike->rpmPercent : 0) / 50 + 2;
    GameObject* canvas = FindObject("Canvas");
    GameObject* floating =
        Instantiate(*txtAnimated, startPosition, Quat::Identity(), canvas ? &canvas->transform() : nullptr);
    if (auto* animate = floating->GetComponent<TxtAnimate>()) {
        animate->fadeOut = true;
        animate->animSpeed = speed;
        animate->startAlpha = speed <= 3 ? 0.3f : 0.6f;
        animate->startScale = startScale;
        animate->startPosition = startPosition;
        animate->customFinalScale = speed <= 3 ? 1.5f : 2.2f;
    }
    if (auto* text = floating->GetComponent<Text>()) text->text = txt;
}

}  // namespace revstand
