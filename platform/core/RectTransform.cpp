/*
 * Derives a widget's rectangle from its anchors, pivot and parent, and converts between local,
 * anchored and screen positions. Sizes are worked out on demand, up through the parents for
 * stretched widgets; the one thing remembered is the last anchor reference, by which FollowAnchors
 * shifts the widget when its parent changes.
 */
#include <cmath>

#include "platform/ui.h"

namespace engine {

namespace {

// In the parent's local space. With no parent, or one that has neither component, it is empty and
// all anchors fall on the origin.
Rect ParentRect(const RectTransform& self) {
    const GameObject* parent = self.gameObject().parent();
    if (!parent) return {};
    if (const auto* parentRect = parent->GetComponent<RectTransform>()) return parentRect->rect();
    // A canvas gets its own rectangle at its first layout pass; until then its shape is known anyway.
    if (const auto* canvas = parent->GetComponent<Canvas>()) {
        const Vec2 size = canvas->size();
        return {-size.x / 2, -size.y / 2, size.x, size.y};
    }
    return {};
}

Vec2 ToVec2(Vec3 v) { return {v.x, v.y}; }

}  // namespace

Vec2 RectTransform::size() const {
    // A canvas (always a root) has the screen's shape from the start, before its first layout pass.
    if (!gameObject().parent()) {
        if (const auto* canvas = gameObject().GetComponent<Canvas>()) return canvas->size();
    }
    if (anchorMin == anchorMax) return sizeDelta;
    const Rect parent = ParentRect(*this);
    // Stretched: a parent 800 wide, anchors 0.25 to 0.75 and sizeDelta.x -20 give 400 - 20 = 380.
    return {parent.width * (anchorMax.x - anchorMin.x) + sizeDelta.x,
            parent.height * (anchorMax.y - anchorMin.y) + sizeDelta.y};
}

// The pivot is the local origin: pivot (0.5, 0) and size 100 x 40 give {-50, 0, 100, 40}.
Rect RectTransform::rect() const {
    const Vec2 s = size();
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

// The point that anchoredPosition is measured from: the pivot's fraction of the way between the
// anchors, in the parent's space.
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
    // Recorded here so that the next FollowAnchors adds only later changes of the reference.
    lastReference_ = reference;
    followsAnchors_ = true;
}

// The first call only records the reference, having none to compare with. Later, a reference going
// from 100 to 150 takes x from 110 to 160.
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
    const Transform& t = transform();
    return {ToVec2(t.TransformPoint({r.x, r.y, 0})), ToVec2(t.TransformPoint({r.x + r.width, r.y, 0})),
            ToVec2(t.TransformPoint({r.x + r.width, r.y + r.height, 0})),
            ToVec2(t.TransformPoint({r.x, r.y + r.height, 0}))};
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

// Tests in local space, so a rotated widget is hit by its real shape, not its screenRect. Left and
// bottom edges count as inside, right and top do not.
bool RectTransform::Contains(Vec2 screenPoint) const {
    const Vec3 local = transform().InverseTransformPoint({screenPoint.x, screenPoint.y, transform().position().z});
    const Rect r = rect();
    return local.x >= r.x && local.x < r.x + r.width && local.y >= r.y && local.y < r.y + r.height;
}

}  // namespace engine
