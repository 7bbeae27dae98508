/*
 * Walks the object trees under the enabled root canvases, in one pass to lay them out and in
 * another to hand the objects to a visitor. Both go from the top down, since a child's place and
 * clip follow from its parent's, and both skip inactive children. The clip is passed as a pointer
 * into the calling stack frame, so a visitor must not keep it.
 */
#include "platform/core/UiTree.h"

#include <algorithm>
#include <optional>

#include "platform/core/Engine.h"

namespace engine {

namespace {

void FollowAnchors(GameObject& object) {
    if (auto* rectTransform = object.GetComponent<RectTransform>()) rectTransform->FollowAnchors();
}

void LayOutTree(GameObject& object) {
    FollowAnchors(object);
    if (auto* grid = object.GetComponent<GridLayoutGroup>(); grid && grid->enabled) {
        // The grid places its children itself, after they have taken in any change of anchors.
        for (GameObject* child : object.children()) FollowAnchors(*child);
        // Comes before the descent, so that deeper objects are laid out against children already
        // in their cells.
        grid->LayOut();
    }
    for (GameObject* child : object.children()) {
        if (child->activeSelf()) LayOutTree(*child);
    }
}

Rect Intersection(const Rect& a, const Rect& b) {
    const float left = std::max(a.x, b.x), bottom = std::max(a.y, b.y);
    const float right = std::min(a.x + a.width, b.x + b.width), top = std::min(a.y + a.height, b.y + b.height);
    // Rects that do not meet get size zero, not a negative one: x from 0 to 10 against 20 to 30
    // gives left 20, right 10, width 0.
    return {left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
}

void VisitTree(GameObject& object, const Rect* clip, const UiTree::Visitor& visit) {
    visit(object, clip);
    std::optional<Rect> childClip = clip ? std::optional<Rect>(*clip) : std::nullopt;
    // The mask narrows the clip for the children only; its own object was visited with the
    // incoming one.
    const auto* mask = object.GetComponent<RectMask>();
    if (const auto* rectTransform = object.GetComponent<RectTransform>(); mask && mask->enabled && rectTransform) {
        const Rect own = rectTransform->screenRect();
        childClip = clip ? Intersection(*clip, own) : own;
    }
    // A copy: a visit may change the children.
    const std::vector<GameObject*> children = object.children();
    for (GameObject* child : children) {
        // Asked afresh at each turn, since an earlier sibling's visit may have switched this child
        // off or destroyed it.
        if (child->activeSelf() && child->IsAlive()) VisitTree(*child, childClip ? &*childClip : nullptr, visit);
    }
}

}  // namespace

std::vector<Canvas*> UiTree::Canvases() {
    std::vector<Canvas*> canvases;
    for (GameObject* object : Engine::Current().SceneObjects()) {
        if (object->parent() || !object->IsAlive() || !object->activeInHierarchy()) continue;
        if (auto* canvas = object->GetComponent<Canvas>(); canvas && canvas->enabled) canvases.push_back(canvas);
    }
    return canvases;
}

void UiTree::LayOut() {
    for (Canvas* canvas : Canvases()) {
        canvas->FollowScreen();
        LayOutTree(canvas->gameObject());
    }
}

void UiTree::Visit(const Visitor& visit) {
    for (Canvas* canvas : Canvases()) VisitTree(canvas->gameObject(), nullptr, visit);
}

}  // namespace engine
