#pragma once

#include <vector>

#include "platform/engine.h"

namespace revstand {

class Bike;

// Holds one template per bike (entry n - 1 is bike n) and the camera template; on the stand it
// spawns the chosen bike as "bike" and its camera as "camera". In the garage its list is the
// count of bikes.
class BikeManager : public engine::Component<BikeManager> {
public:
    std::vector<engine::Ref<engine::GameObject>> bikes;
    engine::Ref<engine::GameObject> bike;
    engine::Ref<engine::GameObject> newBike;
    engine::Ref<engine::GameObject> camTransform;  // the camera template
    engine::Ref<Bike> bikeClass;

    void Links(engine::LinkVisitor& v) override;
    void CreateBike();

private:
    void CreateCamera();
};

}  // namespace revstand
