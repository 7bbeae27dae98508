#pragma once

#include <string>

#include "platform/engine.h"
#include "platform/ui.h"

namespace revstand {

class AdmobManager;
class Settings;

// Starts each scene: makes sure the kept objects exist and records the scene; on its first frame
// loads the save once a run and wires the scene's fixed buttons; every frame watches the restart
// key and the frame-rate line. GoToScene is the one way the game changes scenes.
class SceneControl : public engine::Component<SceneControl> {
public:
    engine::Ref<engine::Button> btBack;
    std::string scene;                            // the scene this controller was made in
    engine::Ref<engine::GameObject> bikeManager;  // template of the bike manager
    engine::Ref<engine::GameObject> btGiftReward;
    engine::Ref<Settings> settingsClass;
    engine::Ref<AdmobManager> adClass;  // the kept ads manager, found on the first frame
    bool debug = false;
    engine::Ref<engine::Text> txtDebug;
    engine::Ref<engine::Text> txtFps;

    void Awake() override;
    void Start() override;
    void Update() override;
    void Links(engine::LinkVisitor& v) override;

    static void GoToScene(const std::string& scene);
    // The loading overlay for a second, through the scene's loading manager.
    static void CreateLoadingScreen();
    // Ends the loading overlay now, before its second is up: a full-screen ad's is over when the ad is.
    static void DestroyLoadingScreen();
    void Restart();

private:
    static constexpr float kHudRefreshRate = 1;
    float _hudRefreshRate = kHudRefreshRate;
    float _timer = 0;

    void SetSceneName();
    void CreateBikeManagerInstance();
    void SetDebug();
    void CheckWasHacked();
    void WireSceneButtons();
    void SetBtGift();
    void OnInput();
    void GoBack();
    void ShowFps();
    void FinishThrottle();
    engine::Text* CreateDebugLine(const char* name, engine::Vec3 at);
};

}  // namespace revstand
