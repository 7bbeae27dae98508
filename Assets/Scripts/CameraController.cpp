/*
 * Moves the camera each frame in a fixed order: take off the last shake, read the depth z, step
 * along the path, set the darkness, put on a new shake. The path starts with a fly-in; after it
 * the throttle picks between approach and drift back, and camClose and camFar hold the camera once
 * a stop is reached. Without a bike the path stands still, but a jolt still plays.
 */
#include "Assets/Scripts/CameraController.h"

#include <cmath>
#include <numbers>

#include "Assets/Scripts/Bike.h"
#include "Assets/Scripts/Functions.h"

namespace revstand {

using namespace engine;

namespace {
constexpr Vec3 kFlyInStart{0, 1.7f, -10};
constexpr float kFlyInSpeed = 5;
constexpr float kApproachSpeed = 0.3f;
constexpr float kDriftBackSpeed = 0.1f;
// A jolt's two wobbles, across and up: quick, and out of step so that it never swings in a line.
constexpr float kShakeAcrossHz = 23;
constexpr float kShakeUpHz = 17;
}  // namespace

void CameraController::Links(LinkVisitor& v) {
    v(bikeClass);
    v(camTransform);
    v(black);
}

void CameraController::Start() {
    if (!camTransform) camTransform = &gameObject();
    bikeClass = FindObjectOfType<Bike>();
    const Vec3 home = camTransform->transform().localPosition;
    xPosStart = home.x;
    yPosStart = home.y;
    zPosStart = home.z;
    // Must come before positionStart is built, because it may shift zPosStart.
    SetAspectRatio();
    positionStart = {xPosStart, yPosStart, zPosStart};
    transform().SetPosition(kFlyInStart);
}

void CameraController::SetAspectRatio() {
    // A tall screen shows more above and below: start further back.
    if (Functions::GetScreenAspectRatio() != "18:9") return;
    zPosStart -= 1;
    zMin = -6;
    zMax = -4;
}

void CameraController::Update() {
    // The moves below run from the camera's path, not from where the shake threw it.
    transform().localPosition -= shakeOffset_;
    z = camTransform ? camTransform->transform().position().z : transform().position().z;
    UpdatePosition();
    UpdateBlack();
    UpdateShake();
}

void CameraController::MoveTowards(Vec3 target, float speed) {
    transform().SetPosition(Vec3::MoveTowards(transform().position(), target, speed * Time::deltaTime()));
}

void CameraController::UpdatePosition() {
    if (!bikeClass) return;
    if (intro) introMove();
    else accelerationMove();
}

void CameraController::introMove() {
    MoveTowards(bikeClass->transform().position(), kFlyInSpeed);
    // z was read before this frame's step, so the fly-in ends on the frame after the camera
    // reaches zMin.
    if (z >= zMin) intro = false;
}

void CameraController::accelerationMove() {
    if (bikeClass->accelerating) {
        // Clearing the other direction's flag lets the drift back start afresh at the next
        // release.
        camFar = false;
        zoomInMove();
    } else {
        camClose = false;
        zoomOutMove();
    }
}

void CameraController::zoomInMove() {
    if (z >= zMax) {
        camClose = true;
        return;
    }
    if (!camClose && bikeClass->camTarget) MoveTowards(bikeClass->camTarget->transform().position(), kApproachSpeed);
}

void CameraController::zoomOutMove() {
    // Depth alone does not stop the drift: x must also be at or beyond its starting value.
    if (z <= zMin && camTransform->transform().position().x >= xPosStart) camFar = true;
    if (!camFar) MoveTowards(positionStart, kDriftBackSpeed);
}

void CameraController::UpdateBlack() {
    if (black && bikeClass) black->color = Color::Black(AlphaFromFraction(bikeClass->temperature / 170));
}

void CameraController::VibrateCamera() {
    if (camTransform && bikeClass)
        camTransform->transform().localPosition += Random::InsideUnitSphere() * (bikeClass->rpmPercent / 10000);
}

void CameraController::Shake(float seconds, float units) {
    // A new jolt replaces one still running; the old offset stays in shakeOffset_ until Update
    // takes it off.
    shakeSeconds_ = shakeLeft_ = seconds;
    shakeUnits_ = units;
}

// A fixed wobble, not a random one: the game's random draws stay where they were.
void CameraController::UpdateShake() {
    shakeOffset_ = {};
    // Also keeps a jolt of zero seconds from reaching the division below.
    if (shakeLeft_ <= 0) return;
    const float fade = shakeLeft_ / shakeSeconds_;
    // Squared, so the jolt dies away fast: with half its time left, 0.2 units shrink to 0.2 * 0.5
    // * 0.5 = 0.05.
    const float reach = shakeUnits_ * fade * fade;
    const float t = shakeSeconds_ - shakeLeft_;
    constexpr float kTurn = 2 * std::numbers::pi_v<float>;
    shakeOffset_ = Vec3{std::sin(kTurn * kShakeAcrossHz * t), std::cos(kTurn * kShakeUpHz * t), 0} * reach;
    transform().localPosition += shakeOffset_;
    shakeLeft_ -= Time::deltaTime();
}

}  // namespace revstand
