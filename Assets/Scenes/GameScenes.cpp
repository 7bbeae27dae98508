#include "Assets/Scenes/GameScenes.h"

#include "Assets/Scenes/SceneParts.h"
#include "Assets/Scenes/ThrottleScene.h"
#include "Assets/Scenes/WorldTemplates.h"
#include "platform/engine.h"

namespace revstand {

void RegisterGame() {
    RegisterSharedTemplates();
    RegisterWorldTemplates();
    engine::RegisterScene("Throttle", BuildThrottleScene);
}

// The title screen and the garage come later; until then the game opens on the stand.
std::string_view FirstScene() { return "Throttle"; }

}  // namespace revstand
