// The popups' templates (credits, link, watch-a-video, secret code, save error and the generic
// one) and the popup manager every scene carries, with those templates handed to it.
#pragma once

namespace revstand {

void RegisterPopupTemplates();
// The scene's popup manager, on an object of its own.
void AddPopupManager();

}  // namespace revstand
