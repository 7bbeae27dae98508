// The browser's program. The page's script has mounted the save folder and read it back from
// IndexedDB before main runs (web/page/pre.js); from then on the browser calls a frame per
// screen refresh, and main returns at once, leaving the game alive.
#include <emscripten.h>

#include <cstdio>
#include <exception>
#include <string>

#include "app/WebGame.h"

namespace {

revstand::app::WebGame* game = nullptr;

void RunFrame() {
    try {
        game->Frame(emscripten_get_now());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "revstand: the game stopped: %s\n", e.what());
        emscripten_cancel_main_loop();
        EM_ASM(
            {
                if (Module.onGameStopped) Module.onGameStopped(UTF8ToString($0));
            },
            e.what());
    }
}

}  // namespace

// What the page's tests and its script read of the game, as JSON text valid until the next call.
extern "C" {
EMSCRIPTEN_KEEPALIVE const char* revstand_state() {
    static std::string text;
    text = game ? game->StateJson() : "{}";
    return text.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* revstand_widget_box(const char* name) {
    static std::string text;
    text = game ? game->WidgetBoxJson(name) : "null";
    return text.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* revstand_text_boxes() {
    static std::string text;
    text = game ? game->TextBoxesJson() : "[]";
    return text.c_str();
}

// The page's script tells the game that its turn-your-phone card is shown (1) or gone (0).
EMSCRIPTEN_KEEPALIVE void revstand_set_sideways(int sideways) {
    if (game) game->SetSideways(sideways != 0);
}
}

int main() {
    try {
        game = new revstand::app::WebGame();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "revstand: cannot start: %s\n", e.what());
        EM_ASM(
            {
                if (Module.onGameStopped) Module.onGameStopped(UTF8ToString($0));
            },
            e.what());
        return 1;
    }
    // Paced by the browser's animation frames: the screen's refresh, and none while hidden.
    emscripten_set_main_loop(RunFrame, 0, false);
    return 0;
}
