#include "Assets/Scripts/BikeSound.h"

#include "Assets/Scripts/Bike.h"
#include "Assets/Scripts/Settings.h"

namespace revstand {

using namespace engine;

void BikeSound::Links(LinkVisitor& v) {
    v(audioSource);
    v(bikeClass);
    v(setClass);
}

void BikeSound::Start() {
    setClass = FindObjectOfType<Settings>();
    audioSource = gameObject().GetComponent<AudioSource>();
    bikeClass = gameObject().GetComponent<Bike>();
    PlayEngineIdle();
}

void BikeSound::Update() {
    if (!bikeClass) return;
    rpmPercent = bikeClass->rpmPercent;
    UpdateEngineSound();
}

void BikeSound::UpdateEngineSound() {
    if (bikeClass->broken) return;
    if (bikeClass->accelerating) {
        if (rpmPercent >= 100) PlayEngineHigh();
        else PlayEngineUp();
    } else {
        if (rpmPercent <= 0) PlayEngineIdle();
        else PlayEngineDown();
    }
}

void BikeSound::PlayEngineIdle() { Select(idle, "idle"); }
void BikeSound::PlayEngineUp() { Select(up, "up"); }
void BikeSound::PlayEngineDown() { Select(down, "down"); }
void BikeSound::PlayEngineHigh() { Select(corte, "corte"); }

void BikeSound::StopEngine() {
    if (audioSource) audioSource->Stop();
}

void BikeSound::Select(const ClipPtr& clip, const char* name) {
    // Selecting the clip already chosen never restarts it.
    if (playingNow == name || !audioSource) return;
    audioSource->SetClip(clip);
    playingNow = name;
    PlaySound();
}

void BikeSound::PlaySound() {
    if (!setClass || !setClass->sound) return;
    float start = 0;
    bool loop = true;
    if (playingNow == "up" || playingNow == "down") {
        const float length = audioSource->clip() ? audioSource->clip()->length() : 0;
        const float r = rpmPercent;
        // Each clip starts where the speed Bike reads back from it equals the current one: the
        // rising clip has played r percent, the falling clip has r percent still to play. The
        // clips play the same engine speed at the same reading, so a blip either way carries on
        // from where the engine stands, in the gauge and in the pitch alike.
        start = playingNow == "down" ? length * (1 - r / 100) : length * (r / 100);
        start = Clamp(start, 0.0f, length);
        loop = false;
    }
    audioSource->SetTime(start);
    audioSource->SetLoop(loop);
    audioSource->Play();
}

}  // namespace revstand
