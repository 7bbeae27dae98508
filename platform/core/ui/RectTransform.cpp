#include <cmath>
#include <cstddef>
#include <iterator>

#include "platform/core/ui/UiTree.h"
#include "platform/ui.h"

namespace engine {

namespace {

Rect ParentRect(const RectTransform& self) {
    const GameObject* parent = self.gameObject().parent();
    if (!parent) return {};
    if (const auto* parentRect = UiTree::Part<RectTransform>(*parent)) return parentRect->rect();
    // A canvas gets its own rectangle at its first layout pass; until then its shape is known anyway.
    if (const auto* canvas = UiTree::Part<Canvas>(*parent)) {
        const Vec2 size = canvas->size();
        return {-size.x / 2, -size.y / 2, size.x, size.y};
    }
    return {};
}

Vec2 ToVec2(Vec3 v) { return {v.x, v.y}; }

// Where a transform stands in the world, worked out in one walk from the root. The same sums as
// Transform's own, in the same order, so the answers are the same to the bit; Transform's
// position() asks every ancestor for its rotation again, which makes deep widgets slow to hit-test.
struct WorldPose {
    Vec3 position;
    Quat rotation;
    Vec3 scale{1, 1, 1};

    explicit WorldPose(const Transform& transform) {
        const Transform* chain[32];
        std::size_t depth = 0;
        for (const Transform* t = &transform; t; t = t->parent()) {
            if (depth == std::size(chain)) {  // deeper than any UI: let Transform do it
                position = transform.position();
                rotation = transform.rotation();
                scale = transform.lossyScale();
                return;
            }
            chain[depth++] = t;
        }
        const Transform& root = *chain[--depth];
        position = root.localPosition;
        rotation = root.localRotation;
        scale = root.localScale;
        while (depth > 0) {
            const Transform& t = *chain[--depth];
            position = position + rotation * Vec3::Scale(scale, t.localPosition);
            rotation = rotation * t.localRotation;
            scale = Vec3::Scale(scale, t.localScale);
        }
    }
    Vec3 ToWorld(Vec3 local) const { return position + rotation * Vec3::Scale(scale, local); }
    Vec3 ToLocal(Vec3 world) const {
        const Vec3 unrotated = Quat{-rotation.x, -rotation.y, -rotation.z, rotation.w} * (world - position);
        return {scale.x != 0 ? unrotated.x / scale.x : 0, scale.y != 0 ? unrotated.y / scale.y : 0,
                scale.z != 0 ? unrotated.z / scale.z : 0};
    }
};

}  // namespace

Vec2 RectTransform::size() const {
    // A canvas (always a root) has the screen's shape from the start, before its first layout pass.
    if (!gameObject().parent()) {
        if (const auto* canvas = UiTree::Part<Canvas>(gameObject())) return canvas->size();
    }
    if (anchorMin == anchorMax) return sizeDelta;
    const Rect parent = ParentRect(*this);
    return {parent.width * (anchorMax.x - anchorMin.x) + sizeDelta.x,
            parent.height * (anchorMax.y - anchorMin.y) + sizeDelta.y};
}

Rect RectTransform::rect() const {
    const Vec2 s = size();
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Vec2 RectTransform::AnchorReference() const {
    const Rect parent = ParentRect(*this);
    const Vec2 anchor{anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x,
                      anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y};
    return {parent.x + anchor.x * parent.width, parent.y + anchor.y * parent.height};
}

Vec2 RectTransform::anchoredPosition() const { return ToVec2(transform().localPosition) - AnchorReference(); }

void RectTransform::SetAnchoredPosition(Vec2 position) {
    const Vec2 reference = AnchorReference();
    transform().localPosition.x = reference.x + position.x;
    transform().localPosition.y = reference.y + position.y;
    lastReference_ = reference;
    followsAnchors_ = true;
}

void RectTransform::FollowAnchors() {
    const Vec2 reference = AnchorReference();
    // Moving with the anchors keeps the anchored position while the parent's rectangle changes,
    // and leaves alone whatever game code did to the local position meanwhile.
    if (followsAnchors_) {
        transform().localPosition.x += reference.x - lastReference_.x;
        transform().localPosition.y += reference.y - lastReference_.y;
    }
    lastReference_ = reference;
    followsAnchors_ = true;
}

RectTransform::Corners RectTransform::screenCorners() const {
    const Rect r = rect();
    const WorldPose pose(transform());
    return {ToVec2(pose.ToWorld({r.x, r.y, 0})), ToVec2(pose.ToWorld({r.x + r.width, r.y, 0})),
            ToVec2(pose.ToWorld({r.x + r.width, r.y + r.height, 0})), ToVec2(pose.ToWorld({r.x, r.y + r.height, 0}))};
}

Rect RectTransform::screenRect() const {
    const Corners c = screenCorners();
    float left = c.lowerLeft.x, right = left, bottom = c.lowerLeft.y, top = bottom;
    for (Vec2 p : {c.lowerRight, c.upperRight, c.upperLeft}) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        bottom = std::min(bottom, p.y);
        top = std::max(top, p.y);
    }
    return {left, bottom, right - left, top - bottom};
}

bool RectTransform::Contains(Vec2 screenPoint) const {
    const WorldPose pose(transform());
    const Vec3 local = pose.ToLocal({screenPoint.x, screenPoint.y, pose.position.z});
    const Rect r = rect();
    return local.x >= r.x && local.x < r.x + r.width && local.y >= r.y && local.y < r.y + r.height;
}

}  // namespace engine
