/*
 * Small pieces of JavaScript run in the page, where a hook that is not set is skipped and a
 * storage error is swallowed.
 */
#include "platform/web/PageScript.h"

#include <emscripten.h>

#include <string>

namespace engine::web {

double PageNow() { return emscripten_get_now(); }

void TellFirstFrame() { EM_ASM(if (Module.onFirstFrame) Module.onFirstFrame();); }

void TellPlaying() { EM_ASM(if (Module.onPlaying) Module.onPlaying();); }

void TellLanguage(std::string_view language) {
    // A string_view need not end in a zero, and UTF8ToString reads until one.
    const std::string text(language);
    // clang-format off
    EM_ASM({ if (Module.onLanguage) Module.onLanguage(UTF8ToString($0)); }, text.c_str());
    // clang-format on
}

// A key never stored reads as null, not "1", so the answer is false.
bool StoredMute() {
    // clang-format off
    return EM_ASM_INT({
        try { return localStorage.getItem("revstand.muted") == "1" ? 1 : 0; } catch (e) { return 0; }
    }) != 0;
    // clang-format on
}

void StoreMute(bool muted) {
    // clang-format off
    EM_ASM({ try { localStorage.setItem("revstand.muted", $0 ? "1" : "0"); } catch (e) {} }, muted);
    // clang-format on
}

}  // namespace engine::web
