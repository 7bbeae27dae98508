#include "Assets/Scenes/GameScenes.h"

#include "Assets/Scenes/BikesScene.h"
#include "Assets/Scenes/IntroScene.h"
#include "Assets/Scenes/PopupTemplates.h"
#include "Assets/Scenes/SceneParts.h"
#include "Assets/Scenes/ThrottleScene.h"
#include "Assets/Scenes/WorldTemplates.h"
#include "platform/engine.h"

namespace revstand {

void RegisterGame() {
    RegisterSharedTemplates();
    RegisterPopupTemplates();
    RegisterWorldTemplates();
    RegisterCardTemplate();
    engine::RegisterScene("intro", BuildIntroScene);
    engine::RegisterScene("Bikes", BuildBikesScene);
    engine::RegisterScene("Throttle", BuildThrottleScene);
}

std::string_view FirstScene() { return "intro"; }

}  // namespace revstand
