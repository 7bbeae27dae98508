/*
 * Walks the object trees under the root canvases to lay them out, to visit them in drawing order,
 * or to search them from the top down. Each of these walks starts from a fresh Canvases() list and
 * recurses through a helper that skips inactive children. Visiting and searching also hand a clip
 * rectangle down, narrowed at each enabled mask.
 */
#include "platform/core/ui/UiTree.h"

#include <algorithm>
#include <optional>

#include "platform/core/scene/SceneHost.h"

namespace engine {

namespace {

template <class... Kinds>
std::uint32_t RolesAmong(const ComponentBase& component) {
    // A component can match several kinds, and their bits add up: a Graphic that also handles
    // clicks gives 4 | 256 = 260.
    return ((dynamic_cast<const Kinds*>(&component) ? kUiRoleOf<Kinds> : 0u) | ...);
}

void FollowAnchors(GameObject& object) {
    if (auto* rectTransform = UiTree::Part<RectTransform>(object)) rectTransform->FollowAnchors();
}

void LayOutTree(GameObject& object) {
    // The object comes before its children because their anchors are resolved against its
    // rectangle.
    FollowAnchors(object);
    if (auto* grid = UiTree::Part<GridLayoutGroup>(object); grid && grid->enabled) {
        // The grid places its children itself, after they have taken in any change of anchors.
        for (GameObject* child : object.children()) FollowAnchors(*child);
        grid->LayOut();
    }
    // Grid children follow their anchors a second time here; while their reference point is
    // unchanged, that moves nothing and the grid's placement stands.
    for (GameObject* child : object.children()) {
        if (child->activeSelf()) LayOutTree(*child);
    }
}

Rect Intersection(const Rect& a, const Rect& b) {
    const float left = std::max(a.x, b.x), bottom = std::max(a.y, b.y);
    const float right = std::min(a.x + a.width, b.x + b.width), top = std::min(a.y + a.height, b.y + b.height);
    // Disjoint areas give a zero size, not a negative one: spans 0..10 and 20..30 give left 20,
    // right 10, width 0.
    return {left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
}

// The area the object leaves its children: its own rectangle cut out of `clip` when it masks.
std::optional<Rect> ClipForChildren(const GameObject& object, const Rect* clip) {
    std::optional<Rect> childClip = clip ? std::optional<Rect>(*clip) : std::nullopt;
    const auto* mask = UiTree::Part<RectMask>(object);
    // Null means unlimited, unlike an empty rectangle, which leaves no area.
    if (!mask || !mask->enabled) return childClip;
    if (const auto* rectTransform = UiTree::Part<RectTransform>(object)) {
        const Rect own = rectTransform->screenRect();
        childClip = clip ? Intersection(*clip, own) : own;
    }
    return childClip;
}

void VisitTree(GameObject& object, const Rect* clip, const UiTree::Visitor& visit) {
    visit(object, clip);
    const std::optional<Rect> childClip = ClipForChildren(object, clip);
    // A copy: a visit may change the children.
    const std::vector<GameObject*> children = object.children();
    for (GameObject* child : children) {
        // Liveness is tested just before each descent, since an earlier visit may have destroyed
        // this sibling.
        if (child->activeSelf() && child->IsAlive()) VisitTree(*child, childClip ? &*childClip : nullptr, visit);
    }
}

// Later siblings and children lie above: they are asked first, and the object itself last.
GameObject* FindInTree(GameObject& object, const Rect* clip, const UiTree::Finder& visit) {
    const std::optional<Rect> childClip = ClipForChildren(object, clip);
    // Not a copy, unlike in VisitTree: a finder that returns false must leave the child lists
    // alone.
    const std::vector<GameObject*>& children = object.children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (!(*child)->activeSelf() || !(*child)->IsAlive()) continue;
        if (GameObject* found = FindInTree(**child, childClip ? &*childClip : nullptr, visit)) return found;
    }
    return visit(object, clip) ? &object : nullptr;
}

}  // namespace

std::uint32_t UiTree::LearnRoles(const ComponentBase& component) {
    component.uiRoles_ =
        kKnown |
        RolesAmong<RectTransform, Canvas, Graphic, RectMask, GridLayoutGroup, IPointerDownHandler, IPointerUpHandler,
                   IPointerExitHandler, IPointerClickHandler, IDragHandler, IEndDragHandler>(component);
    return component.uiRoles_;
}

std::vector<Canvas*> UiTree::Canvases() {
    std::vector<Canvas*> canvases;
    for (GameObject* object : SceneHost::SceneObjects()) {
        if (object->parent() || !object->IsAlive() || !object->activeInHierarchy()) continue;
        if (auto* canvas = Part<Canvas>(*object); canvas && canvas->enabled) canvases.push_back(canvas);
    }
    // Stable, so canvases with equal sortingOrder keep the order SceneObjects() gave them.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return canvases;
}

void UiTree::LayOut() {
    for (Canvas* canvas : Canvases()) {
        // The canvas must fit the screen first, as its children's anchors depend on its size.
        canvas->FollowScreen();
        LayOutTree(canvas->gameObject());
    }
}

void UiTree::Visit(const Visitor& visit) {
    for (Canvas* canvas : Canvases()) VisitTree(canvas->gameObject(), nullptr, visit);
}

GameObject* UiTree::FindTopmost(const Finder& visit) {
    const std::vector<Canvas*> canvases = Canvases();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if (GameObject* found = FindInTree((*canvas)->gameObject(), nullptr, visit)) return found;
    }
    return nullptr;
}

}  // namespace engine
