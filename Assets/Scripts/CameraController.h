#pragma once

#include "platform/engine.h"

namespace revstand {

class Bike;

// The stand's camera: flies in towards the bike, creeps closer to the bike's camera target while
// the throttle is held and drifts back home when it is released; a black sprite in front of the
// view darkens as the engine heats.
class CameraController : public engine::Component<CameraController> {
public:
    engine::Ref<Bike> bikeClass;
    engine::Ref<engine::GameObject> camTransform;  // whose position the stops read; own if unset
    engine::Ref<engine::SpriteRenderer> black;
    float xPosStart = 0, yPosStart = 0, zPosStart = 0;
    float z = 0;
    float zMin = -5;     // the fly-in ends here; the drift back may stop here
    float zMax = -3.2f;  // the approach stops here
    engine::Vec3 positionStart;
    bool intro = true;
    bool camClose = false;
    bool camFar = false;

    void Start() override;
    void Update() override;
    void Links(engine::LinkVisitor& v) override;

    // Shakes the view by up to 0.01 at full speed. Not called every frame: scenes may bind it.
    void VibrateCamera();
    // A jolt: the view shakes by up to `units` across, dying away over `seconds`, around the path
    // the camera keeps following meanwhile.
    void Shake(float seconds, float units);

private:
    void SetAspectRatio();
    void UpdatePosition();
    void introMove();
    void accelerationMove();
    void zoomInMove();
    void zoomOutMove();
    void UpdateBlack();
    void MoveTowards(engine::Vec3 target, float speed);
    void UpdateShake();

    float shakeSeconds_ = 0;  // the length of the current jolt
    float shakeUnits_ = 0;
    float shakeLeft_ = 0;       // seconds of it still to come
    engine::Vec3 shakeOffset_;  // where this frame's shake put the camera, off its path
};

}  // namespace revstand
