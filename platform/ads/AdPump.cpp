/*
 * Drives the installed ad network once per frame, if there is one.
 */
#include "platform/ads/AdPump.h"

#include "platform/ads/HouseAdNetwork.h"

namespace engine::ads::house {

void AdPump::Update() {
    if (HouseAdNetwork* network = HouseAdNetwork::Current()) network->Pump();
}

}  // namespace engine::ads::house
