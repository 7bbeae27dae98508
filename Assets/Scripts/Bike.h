#pragma once

#include "platform/audio.h"
#include "platform/engine.h"

namespace revstand {

class BikeSound;
class Settings;

// The engine of the bike on the stand: its speed (read back from the engine sound's playback),
// its temperature, whether the throttle is held and whether it has blown. It also drives the
// exhaust glow, the smoke, the exhaust smoke and the flames of the pops.
class Bike : public engine::Component<Bike> {
public:
    int curBike = 0;
    float rpmPercent = 0;   // 0, 100, or 10 to 90 while the engine is whole
    float temperature = 0;  // 0 to 100
    engine::Ref<engine::GameObject> bike;
    engine::Ref<engine::GameObject> exhaust;
    engine::Ref<engine::GameObject> fire;
    engine::Ref<engine::GameObject> fire2;  // optional
    engine::Ref<engine::GameObject> camTarget;
    engine::Ref<engine::GameObject> smoke;
    engine::Ref<engine::GameObject> exhaustSmoke;  // optional
    bool accelerating = false;
    bool broken = false;
    bool turbo = false;
    engine::Ref<BikeSound> bikeSoundClass;
    bool debug = false;
    engine::Ref<Settings> settingsClass;
    engine::Vec3 fireStartScale{1, 1, 1};
    engine::Ref<engine::ParticleSystem> ps;
    engine::Ref<engine::ParticleSystem> ps2;

    void Start() override;
    void Update() override;
    void Links(engine::LinkVisitor& v) override;

    void SetBike();
    // Echo wet mix 0.4 with the echo on, 0 with it off.
    void SetEcho();
    // The camera shake's amplitude: 0 to 0.01.
    float GetShakingAmount() const { return rpmPercent / 10000; }
    // One exhaust pop with a flame: 1 is the player's, any other value an automatic one.
    void CreateFire(int pipoco);

private:
    void SlowUpdate();
    void UpdateRpmPercent();
    void UpdateTemperature();
    void UpdateBikeBroken();
    void UpdateTurbo();
    void UpdateCutOffRumble();
    void UpdateExhaust();
    void UpdateSmoke();
    void UpdateExhaustSmoke();
    void UpdateFire();
    void SetFire();
    void HideFire();
    void SetFireScale();
    void SetFireAlpha();
    void PlayEffect(const char* name) const;
    engine::AudioSource* EngineSource() const;

    bool turboBlownOff_ = false;  // the turbo has blown off since the throttle was last held
    bool atCutOff_ = false;       // held against the limiter: the pad has buzzed for it once
};

}  // namespace revstand
