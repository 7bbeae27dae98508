#include "Assets/Scripts/LoadingManager.h"

#include <string>

#include "platform/ui.h"

namespace revstand {

using namespace engine;

void LoadingManager::Awake() {
    if (instance) return;
    instance = this;
    DontDestroyOnLoad(&gameObject());
}

void LoadingManager::CreateLoadingScreen(float timeToDestroy) {
    if (loadingObjInstance || !loadingScreen) return;
    GameObject* canvas = FindObject("Canvas");
    if (!canvas) return;
    GameObject* overlay =
        Instantiate(*loadingScreen, transform().position(), transform().rotation(), &canvas->transform());
    overlay->transform().localPosition = {0, 0, 0};
    loadingObjInstance = overlay;
    // An earlier overlay went with its scene before its second was up: its removal is not this one's.
    CancelInvoke(&LoadingManager::EndLoadingScreen);
    awaitingScene_ = false;
    Invoke(&LoadingManager::EndLoadingScreen, timeToDestroy);
}

// A scene still waiting for its files would leave the player on the screen being left, under no
// overlay, with nothing to say why: the overlay stays until that scene replaces it.
void LoadingManager::EndLoadingScreen() {
    if (SceneLoading()) awaitingScene_ = true;
    else DestroyLoadingScreen();
}

void LoadingManager::DestroyLoadingScreen() {
    // Ended early, its timer must not take away the next overlay.
    CancelInvoke(&LoadingManager::EndLoadingScreen);
    awaitingScene_ = false;
    if (loadingObjInstance) Destroy(loadingObjInstance.get());
}

void LoadingManager::ShowProgress() {
    GameObject* line = FindObject("txtLoadingProgress");
    auto* text = line ? line->GetComponent<Text>() : nullptr;
    if (!text) return;
    const float arrived = SceneLoadProgress();
    text->text = arrived < 1 ? std::to_string(static_cast<int>(arrived * 100)) + "%" : "";
}

void LoadingManager::Update() {
    // Every scene brings a loading manager; the spinner turns once a frame, not once for each.
    if (instance != this) return;
    if (GameObject* spinner = FindObject("imgLoading")) {
        spinner->transform().Rotate(0, 0, kSpinDegreesPerSecond * Time::deltaTime());
    }
    ShowProgress();
    if (awaitingScene_ && !SceneLoading()) DestroyLoadingScreen();
}

}  // namespace revstand
