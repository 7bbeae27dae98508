#pragma once

namespace revstand {

// The Throttle stand's loop. Only the pending bonus lives here so far; the rest of the class
// comes with the Throttle loop.
class Game {
public:
    // Bonus earned in this visit of the stand; DataManager::SaveGame(false) banks it.
    static float totalBonus;
};

}  // namespace revstand
