#include "Assets/Scripts/Bike.h"

#include "Assets/Scripts/AudioManager.h"
#include "Assets/Scripts/BikeSound.h"
#include "Assets/Scripts/BikesManager.h"
#include "Assets/Scripts/DataManager.h"
#include "Assets/Scripts/Settings.h"

namespace revstand {

using namespace engine;

namespace {
// Degrees per second: 20 seconds of held throttle take a cold engine to 100, and 25 seconds of
// release bring it back to 0.
constexpr float kHeatingPerSecond = 5;
constexpr float kCoolingPerSecond = -4;
constexpr float kBrokenFallPerSecond = 100;
constexpr float kEchoWetMix = 0.4f;
// Gives 20 pop tests a second whatever the frame rate, so the odds in UpdateFire do not depend on
// it.
constexpr float kSlowUpdateSeconds = 0.05f;
constexpr float kFireSeconds = 0.1f;
// A gamepad's buzz against the limiter is short and light; the explosion's is long and full.
constexpr float kCutOffRumbleLow = 0.25f;
constexpr float kCutOffRumbleHigh = 0.6f;
constexpr float kCutOffRumbleSeconds = 0.2f;
constexpr float kExplosionRumbleSeconds = 0.7f;

void Show(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetSpriteColor(const Ref<GameObject>& object, Color color) {
    if (!object) return;
    if (auto* sprite = object->GetComponent<SpriteRenderer>()) sprite->color = color;
}
}  // namespace

void Bike::Links(LinkVisitor& v) {
    v(bike);
    v(exhaust);
    v(fire);
    v(fire2);
    v(camTarget);
    v(smoke);
    v(exhaustSmoke);
    v(bikeSoundClass);
    v(settingsClass);
    v(ps);
    v(ps2);
}

void Bike::Start() {
    SetBike();
    InvokeRepeating(&Bike::SlowUpdate, 0, kSlowUpdateSeconds);
}

void Bike::SetBike() {
    settingsClass = FindObjectOfType<Settings>();
    debug = settingsClass && settingsClass->debug;
    bike = &gameObject();
    curBike = BikesManager::curBike;
    SetFire();
    ps = smoke ? smoke->GetComponent<ParticleSystem>() : nullptr;
    if (exhaustSmoke) ps2 = exhaustSmoke->GetComponent<ParticleSystem>();
    SetEcho();
}

void Bike::Update() {
    // UpdateRpmPercent and UpdateBikeBroken use EngineSource() without testing it, so this check
    // has to stay ahead of them. Without a source the temperature stands still too.
    if (!bike || !EngineSource()) return;
    UpdateRpmPercent();
    UpdateTemperature();
    UpdateExhaust();
    UpdateBikeBroken();
    UpdateSmoke();
    UpdateExhaustSmoke();
    UpdateTurbo();
    UpdateCutOffRumble();
}

void Bike::SlowUpdate() { UpdateFire(); }

AudioSource* Bike::EngineSource() const { return bikeSoundClass ? bikeSoundClass->audioSource.get() : nullptr; }

// Turns the playback position into a speed. One second into a 4 second clip is 25 percent played,
// so the rising clip reads 25 and the falling clip 75. While the idle or cut-off clip is chosen,
// or the clip does not yet match the throttle, the speed keeps its last value.
void Bike::UpdateRpmPercent() {
    if (bikeSoundClass && !broken) {
        const AudioSource& source = *EngineSource();
        const float length = source.clip() ? source.clip()->length() : 0;
        const float played = length > 0 ? source.time() / length * 100 : 0;
        const std::string& clip = bikeSoundClass->playingNow;
        if (accelerating) {
            if (clip == "up") {
                if (source.isPlaying()) rpmPercent = played;
                if (played > 90 || !source.isPlaying()) rpmPercent = 100;
            }
        } else if (clip == "down") {
            // Off the clip's end the speed keeps falling, a fixed step a frame.
            rpmPercent = source.isPlaying() ? 100 - played : rpmPercent - 1;
        }
        // Snapping the ends lets BikeSound, which tests for 100 and 0, change to the cut-off or
        // idle clip without waiting for the very end of a clip.
        if (rpmPercent > 90) rpmPercent = 100;
        if (rpmPercent < 10) rpmPercent = 0;
    }
    // A broken engine has no playback to read, so its speed falls by time instead, from 100 to
    // about 1 in a second.
    if (broken && rpmPercent > 1) rpmPercent -= kBrokenFallPerSecond * Time::deltaTime();
    rpmPercent = Clamp(rpmPercent, 0.0f, 100.0f);
}

void Bike::UpdateTemperature() {
    temperature += Time::deltaTime() * (accelerating ? kHeatingPerSecond : kCoolingPerSecond);
    temperature = Clamp(temperature, 0.0f, 100.0f);
}

void Bike::UpdateBikeBroken() {
    // The clamp in UpdateTemperature stops at exactly 100, so this test passes in the frame the
    // limit is reached. `broken` then keeps the explosion from repeating, and also makes BikeSound
    // leave the stopped source alone.
    if (temperature < 100 || broken) return;
    broken = true;
    EngineSource()->Stop();
    PlayEffect("explosion");
    Input::Rumble(1, 1, kExplosionRumbleSeconds);
}

// Once each time the engine reaches the limiter with the throttle held.
void Bike::UpdateCutOffRumble() {
    // UpdateBikeBroken has already run this frame, so an engine that has just blown does not
    // replace the explosion's rumble with this lighter one.
    const bool atCutOff = accelerating && !broken && rpmPercent >= 100;
    if (atCutOff && !atCutOff_) Input::Rumble(kCutOffRumbleLow, kCutOffRumbleHigh, kCutOffRumbleSeconds);
    atCutOff_ = atCutOff;
}

// One blow-off a release: in the first frame of the release that meets the test, and not again
// until the throttle has been held once more. Played every frame, it would restart 60 times a second.
// A blown engine has no boost left to dump: the explosion lets go of the throttle while the speed
// still reads the top, and would otherwise blow off a frame after it.
void Bike::UpdateTurbo() {
    if (broken) return;
    if (accelerating) {
        turboBlownOff_ = false;
        return;
    }
    if (turbo && rpmPercent > 90 && !turboBlownOff_) {
        PlayEffect("turbo");
        turboBlownOff_ = true;
    }
}

void Bike::SetEcho() {
    if (auto* echo = gameObject().GetComponent<AudioEchoFilter>()) echo->SetWetMix(DataManager::echo ? kEchoWetMix : 0);
}

void Bike::PlayEffect(const char* name) const {
    if (auto* effects = FindObjectOfType<AudioManager>()) effects->Play(name, 1);
}

// --- the exhaust

void Bike::UpdateExhaust() { SetSpriteColor(exhaust, Color::White(AlphaFromFraction(temperature / 100))); }

void Bike::UpdateSmoke() {
    // Smoke starts above 90 degrees: the rate is 5 at 95 and 10 at 100.
    if (ps) ps->rateOverTime = Clamp(temperature - 90, 0.0f, 30.0f);
}

// Follows the speed, halved off the throttle: at 40 percent the rate is 30 with the throttle held
// and 15 without, and at 10 percent or less it is 0. The particles run at speed 5 at full revs, 4
// at 80 percent and never below 3.
void Bike::UpdateExhaustSmoke() {
    if (!exhaustSmoke || !ps2) return;
    float rate = rpmPercent - 10;
    if (!accelerating) rate /= 2;
    ps2->rateOverTime = Clamp(rate, 0.0f, 30.0f);
    ps2->simulationSpeed = Clamp(RoundToEven(rpmPercent / 20), 3.0f, 5.0f);
}

void Bike::UpdateFire() {
    bool pop = false;
    if (accelerating) {
        if (rpmPercent > 90 && temperature > 80 && !broken) {
            // The hotter the engine at the top, the likelier a pop: 1 in 9 up to 85 degrees,
            // every test from 93 on.
            const int n = Clamp(95 - RoundToEvenInt(temperature), 1, 10);
            // Range leaves out its upper end: at 90 degrees n is 5 and the draw is 1 to 4, one
            // chance in four. With n at 1 there is nothing to draw from, so the pop is certain.
            const int draw = n >= 2 ? Random::Range(1, n) : 1;
            pop = draw == 1;
        }
    } else if (rpmPercent > 0 && temperature > 50 && !broken) {
        // One chance in nine at 20 tests a second, or about two pops a second while a hot engine
        // slows down.
        pop = Random::Range(1, 10) == 1;
    }
    if (pop) CreateFire(2);
}

void Bike::CreateFire(int pipoco) {
    if (fire && !fire->activeSelf()) fire->SetActive(true);
    if (fire2 && !fire2->activeSelf()) fire2->SetActive(true);
    SetFireScale();
    SetFireAlpha();
    PlayEffect(pipoco == 1 ? "pipoco" : "pipoco2");
    Invoke(&Bike::HideFire, kFireSeconds);
}

void Bike::SetFireScale() {
    const float factor = Random::Range(0.75f, 1.25f);
    // Scaling from the recorded start size, not the current one, keeps the random factors from
    // building up pop after pop. Both flames share one factor and the first flame's start size.
    if (fire) fire->transform().localScale = fireStartScale * factor;
    if (fire2) fire2->transform().localScale = fireStartScale * factor;
}

void Bike::SetFireAlpha() {
    const Color color = Color::White(AlphaFromFraction(Random::Range(0.5f, 1.0f)));
    SetSpriteColor(fire, color);
    SetSpriteColor(fire2, color);
}

void Bike::HideFire() {
    Show(fire, false);
    Show(fire2, false);
}

void Bike::SetFire() {
    HideFire();
    // Has to be read before the first pop, while the flame still has the size the scene gave it.
    if (fire) fireStartScale = fire->transform().localScale;
}

}  // namespace revstand
