#include "platform/core/Backend.h"

#include "platform/core/AudioMixer.h"
#include "platform/core/Engine.h"

namespace engine {

void InstallBackend(Engine& engine, Backend backend) {
    SpriteLibrary::SetLoader(std::move(backend.sprites));
    AudioMixer::Install(backend.mixer);
    engine.stages() = std::move(backend.stages);
    engine.SetUrlOpener(std::move(backend.openUrl));
    engine.SetSceneAssetsArrived(std::move(backend.sceneAssetsArrived));
}

}  // namespace engine
