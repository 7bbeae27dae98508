/*
 * Answers the keys for sound, full screen, screenshot and quitting. AnswerProgramKeys tests them
 * one by one, so several may act in the same frame. F11 and F12 rely on platform services that may
 * be empty, and then do nothing. The mute state is held by the mixer; StartMuted sets the same
 * flag that M flips.
 */
#include "app/ProgramKeys.h"

#include <cstdlib>
#include <exception>

#include "Assets/Scripts/ScreenshotNotice.h"
#include "platform/core/audio/AudioMixer.h"
#include "platform/ui.h"

namespace revstand::app {

namespace {

void ToggleMute(engine::Engine& engine) {
    engine::AudioMixer& mixer = engine::AudioMixer::Current();
    mixer.SetMasterMuted(!mixer.masterMuted());
    // Read again after the flip, so the log tells the new state.
    engine.log().Write(mixer.masterMuted() ? "sound muted (M unmutes)" : "sound unmuted");
}

std::string_view HomeFolder() {
    // Without HOME the view is empty, which PathAsShown takes as no home; a string_view must not
    // be built from a null pointer.
    const char* home = std::getenv("HOME");
    return home ? home : "";
}

// The strip of the last shot goes before this one is drawn, and this one's comes after.
void SaveScreenshot(engine::Engine& engine, const engine::ProgramServices& platform) {
    ScreenshotNotice* notice = engine::FindObjectOfType<ScreenshotNotice>();
    // A scene may have no notice; the shot is then reported in the log alone.
    if (notice) notice->Hide();
    try {
        // A failed save arrives as an exception and ends in the handler below, so it does not
        // leave this function.
        const std::string path = platform.saveScreenshot();
        engine.log().WriteAnswer("screenshot saved to " + path);
        if (notice) notice->TellSaved(PathAsShown(path, HomeFolder()));
    } catch (const std::exception& e) {
        engine.log().Write(std::string("the screenshot could not be saved: ") + e.what(), true);
        if (notice) notice->TellNotSaved(e.what());
    }
}

}  // namespace

void AnswerProgramKeys(engine::Engine& engine) {
    const engine::InputState& keys = engine.input();
    const engine::ProgramServices& platform = engine.programServices();
    // Gathers both toggles, so that the preferences are kept once, after the new states are set.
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
    // Comes last, so a screenshot asked for in the same frame is taken before the quit request.
    if (keys.wentDown(engine::Key::CtrlQ)) engine.RequestQuit();
}

void StartMuted(engine::Engine& engine, std::string_view when) {
    // Sets the flag instead of flipping it, so a mixer that is already muted stays so.
    engine::AudioMixer::Current().SetMasterMuted(true);
    engine.log().Write("the sound is muted, as it was " + std::string(when) + " (M unmutes)");
}

// Slashes at the end of home are dropped first, so "/home/ana/" works like "/home/ana"; the size
// test keeps a lone "/".
std::string PathAsShown(std::string_view path, std::string_view home) {
    while (home.size() > 1 && home.back() == '/') home.remove_suffix(1);
    if (home.empty() || home == "/" || !path.starts_with(home)) return std::string(path);
    const std::string_view rest = path.substr(home.size());
    // "/home/anabel" is not inside "/home/ana".
    if (!rest.empty() && rest.front() != '/') return std::string(path);
    // The rest is empty or starts with '/': the home folder itself becomes "~".
    return "~" + std::string(rest);
}

}  // namespace revstand::app
