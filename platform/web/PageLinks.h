// Outside pages from the browser game: a new tab, which gets no handle back to the game's page.
#pragma once

#include <string>

namespace engine::web {

// Opens `address` in a new tab with noopener; answers an empty text (the browser does not say
// whether a blocker kept the tab from opening).
std::string OpenInNewTab(const std::string& address);

}  // namespace engine::web
