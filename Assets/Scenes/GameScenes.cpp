#include "Assets/Scenes/GameScenes.h"

#include "platform/engine.h"

namespace revstand {

using namespace engine;

namespace {
// Each scene has its user-interface root. The scene's own objects arrive with the parts that own
// them.
void BuildShell() { CreateObject("Canvas"); }
}  // namespace

void RegisterGame() {
    RegisterScene("intro", BuildShell);
    RegisterScene("Bikes", BuildShell);
    RegisterScene("Throttle", BuildShell);
}

std::string_view FirstScene() { return "Throttle"; }

}  // namespace revstand
