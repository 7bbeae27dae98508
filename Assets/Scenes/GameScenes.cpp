/*
 * One table pairs each scene's name with its builder, and both the registration and the name list
 * walk it, so the two cannot drift apart. The builders fetch templates by name, so those are
 * registered too.
 */
#include "Assets/Scenes/GameScenes.h"

#include <string>

#include "Assets/Scenes/BikesScene.h"
#include "Assets/Scenes/IntroScene.h"
#include "Assets/Scenes/PopupTemplates.h"
#include "Assets/Scenes/SceneParts.h"
#include "Assets/Scenes/ThrottleScene.h"
#include "Assets/Scenes/WorldTemplates.h"
#include "Assets/Scripts/DataManager.h"
#include "Assets/Scripts/SceneNames.h"
#include "platform/engine.h"

namespace revstand {

namespace {
struct Scene {
    std::string_view name;
    void (*build)();
};
// Row order is the order SceneNames returns; FirstScene names the intro itself, so moving rows
// leaves the start unchanged.
constexpr Scene kScenes[] = {
    {scenes::kIntro, BuildIntroScene},
    {scenes::kBikes, BuildBikesScene},
    {scenes::kThrottle, BuildThrottleScene},
};
}  // namespace

void RegisterGame() {
    RegisterSharedTemplates();
    RegisterPopupTemplates();
    RegisterWorldTemplates();
    RegisterCardTemplate();
    for (const Scene& scene : kScenes) engine::RegisterScene(std::string(scene.name), scene.build);
}

std::vector<std::string> SceneNames() {
    std::vector<std::string> names;
    for (const Scene& scene : kScenes) names.emplace_back(scene.name);
    return names;
}

std::string_view FirstScene() { return scenes::kIntro; }

void CloseGame() { DataManager::SayWhatIsUnsaved(); }

}  // namespace revstand
