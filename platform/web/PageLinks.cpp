#include "platform/web/PageLinks.h"

#include <emscripten.h>

namespace engine::web {

std::string OpenInNewTab(const std::string& address) {
    // The engine lets through only the settings' own pages, checked as web addresses.
    EM_ASM({ window.open(UTF8ToString($0), "_blank", "noopener,noreferrer"); }, address.c_str());
    return {};
}

}  // namespace engine::web
