#include "Assets/Scripts/Game.h"

namespace revstand {

float Game::totalBonus = 0;

}  // namespace revstand
