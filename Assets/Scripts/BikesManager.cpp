#include "Assets/Scripts/BikesManager.h"

namespace revstand {

std::int32_t BikesManager::curBike = 1;
std::int32_t BikesManager::bikeOrdened = 0;
std::int32_t BikesManager::allBikes = 0;

}  // namespace revstand
