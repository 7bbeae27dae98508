/*
 * Hands a platform's parts over by move to the sprite library and the engine; the mixer alone goes
 * as a plain pointer, since its ownership stays with the platform.
 */
#include "platform/core/Backend.h"

#include "platform/core/Engine.h"
#include "platform/core/audio/AudioMixer.h"

namespace engine {

void InstallBackend(Engine& engine, Backend backend) {
    SpriteLibrary::SetLoader(std::move(backend.sprites));
    AudioMixer::Install(backend.mixer);
    engine.stages() = std::move(backend.stages);
    engine.SetUrlOpener(std::move(backend.openUrl));
    engine.SetSceneAssetsArrived(std::move(backend.sceneAssetsArrived));
    engine.SetForgetPresses(std::move(backend.forgetPresses));
    engine.programServices() = std::move(backend.program);
}

}  // namespace engine
