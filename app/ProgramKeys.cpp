#include "app/ProgramKeys.h"

#include <exception>
#include <string>

#include "platform/core/AudioMixer.h"
#include "platform/ui.h"

namespace revstand::app {

namespace {

void ToggleMute(engine::Engine& engine) {
    engine::AudioMixer& mixer = engine::AudioMixer::Current();
    mixer.SetMasterMuted(!mixer.masterMuted());
    engine.log().Write(mixer.masterMuted() ? "sound muted (M unmutes)" : "sound unmuted");
}

void SaveScreenshot(engine::Engine& engine, const engine::ProgramServices& platform) {
    try {
        engine.log().Write("screenshot saved to " + platform.saveScreenshot());
    } catch (const std::exception& e) {
        engine.log().Write(std::string("the screenshot could not be saved: ") + e.what(), true);
    }
}

}  // namespace

void AnswerProgramKeys(engine::Engine& engine) {
    const engine::InputState& keys = engine.input();
    const engine::ProgramServices& platform = engine.programServices();
    bool changed = false;
    // An M typed into a code field is a letter of the code.
    if (keys.wentDown(engine::Key::M) && !engine::InputField::focused()) {
        ToggleMute(engine);
        changed = true;
    }
    if (keys.wentDown(engine::Key::F11) && platform.toggleFullscreen) {
        platform.toggleFullscreen();
        changed = true;
    }
    if (changed && platform.keepPreferences) platform.keepPreferences();
    if (keys.wentDown(engine::Key::F12) && platform.saveScreenshot) SaveScreenshot(engine, platform);
}

void StartMuted(engine::Engine& engine, std::string_view when) {
    engine::AudioMixer::Current().SetMasterMuted(true);
    engine.log().Write("the sound is muted, as it was " + std::string(when) + " (M unmutes)");
}

}  // namespace revstand::app
