#include "Assets/Scripts/BikeManager.h"

#include <string>

#include "Assets/Scripts/Bike.h"
#include "Assets/Scripts/BikesManager.h"

namespace revstand {

using namespace engine;

void BikeManager::Links(LinkVisitor& v) {
    v(bikes);
    v(bike);
    v(newBike);
    v(camTransform);
    v(bikeClass);
}

void BikeManager::CreateBike() {
    int number = BikesManager::curBike;
    if (number < 1 || number > static_cast<int>(bikes.size())) {
        // A save file from elsewhere may name a bike this game does not have: show the first
        // rather than fail.
        LogError("no bike number " + std::to_string(number) + "; showing bike 1");
        number = 1;
    }
    newBike = bikes[static_cast<std::size_t>(number - 1)];
    if (!newBike) return;
    bike = Instantiate(*newBike);
    bike->name = "bike";
    bikeClass = bike->GetComponent<Bike>();
    CreateCamera();
}

void BikeManager::CreateCamera() {
    if (!camTransform) return;
    Instantiate(*camTransform)->name = "camera";
}

}  // namespace revstand
