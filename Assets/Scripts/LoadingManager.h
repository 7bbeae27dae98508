#pragma once

#include "platform/engine.h"

namespace revstand {

// Shows the loading overlay over the current scene while the next one loads, and spins its image.
// The first one made in a run is kept across scene loads and does both; later ones live with their
// scene.
class LoadingManager : public engine::Component<LoadingManager> {
public:
    static inline engine::Ref<LoadingManager> instance;

    engine::Ref<engine::GameObject> loadingScreen;  // template of the overlay
    engine::Ref<engine::GameObject> loadingObjInstance;

    void Awake() override;
    void Update() override;
    void Links(engine::LinkVisitor& v) override {
        v(loadingScreen);
        v(loadingObjInstance);
    }

    // Shows the overlay for `timeToDestroy` seconds, and beyond them while the next scene still
    // waits for its files; an overlay still shown is left as it is.
    void CreateLoadingScreen(float timeToDestroy);
    // Takes the overlay away now, if one is shown.
    void DestroyLoadingScreen();

private:
    static constexpr float kSpinDegreesPerSecond = -300;
    // The overlay's time is up, but the scene it covers for has not come yet.
    bool awaitingScene_ = false;

    void EndLoadingScreen();
    void ShowProgress();
};

}  // namespace revstand
