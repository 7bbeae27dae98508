#include "Assets/Scripts/LoadingManager.h"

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
    CancelInvoke(&LoadingManager::DestroyLoadingScreen);
    Invoke(&LoadingManager::DestroyLoadingScreen, timeToDestroy);
}

void LoadingManager::DestroyLoadingScreen() {
    // Ended early, its timer must not take away the next overlay.
    CancelInvoke(&LoadingManager::DestroyLoadingScreen);
    if (loadingObjInstance) Destroy(loadingObjInstance.get());
}

void LoadingManager::Update() {
    // Every scene brings a loading manager; the spinner turns once a frame, not once for each.
    if (instance != this) return;
    if (GameObject* spinner = FindObject("imgLoading")) {
        spinner->transform().Rotate(0, 0, kSpinDegreesPerSecond * Time::deltaTime());
    }
}

}  // namespace revstand
