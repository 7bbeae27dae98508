#pragma once

#include <string>

#include "platform/audio.h"
#include "platform/engine.h"

namespace revstand {

class Bike;
class Settings;

// Plays the engine through four clips — idle, rising, falling and the cut-off — picking the clip
// from the throttle and the speed, and starting the rising or falling clip where the speed
// stands. Bike reads the speed back from the playback position: the two work as one loop.
class BikeSound : public engine::Component<BikeSound> {
public:
    engine::ClipPtr up;
    engine::ClipPtr down;
    engine::ClipPtr corte;
    engine::ClipPtr idle;
    engine::Ref<engine::AudioSource> audioSource;
    std::string playingNow;  // "idle", "up", "down" or "corte"; empty before the first frame
    engine::Ref<Bike> bikeClass;
    float rpmPercent = 0;
    engine::Ref<Settings> setClass;

    void Start() override;
    void Update() override;
    void Links(engine::LinkVisitor& v) override;

    void PlayEngineIdle();
    void PlayEngineUp();
    void PlayEngineDown();
    void PlayEngineHigh();
    void StopEngine();

private:
    void UpdateEngineSound();
    void Select(const engine::ClipPtr& clip, const char* name);
    void PlaySound();
};

}  // namespace revstand
