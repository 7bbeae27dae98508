// What the game and the page's script (web/page/) tell each other besides the input: the page's
// clock, the moments the page waits for, the language its cards speak, and the player's mute,
// which the browser keeps for the next visit. Each moment goes to a hook of Module that the page
// may set.
#pragma once

#include <string_view>

namespace engine::web {

// Milliseconds on the page's clock.
double PageNow();

void TellFirstFrame();  // Module.onFirstFrame: the game's first frame is on the canvas
void TellPlaying();     // Module.onPlaying: the player has left the title
// Module.onLanguage: "en", "pt", or empty for both.
void TellLanguage(std::string_view language);

// The master mute as the player left it at the last visit (false where the page may not store).
bool StoredMute();
void StoreMute(bool muted);

}  // namespace engine::web
