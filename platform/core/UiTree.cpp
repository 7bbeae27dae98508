#include "platform/core/UiTree.h"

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
        grid->LayOut();
    }
    for (GameObject* child : object.children()) {
        if (child->activeSelf()) LayOutTree(*child);
    }
}

void VisitTree(GameObject& object, const std::function<void(GameObject&)>& visit) {
    visit(object);
    // A copy: a visit may change the children.
    const std::vector<GameObject*> children = object.children();
    for (GameObject* child : children) {
        if (child->activeSelf() && child->IsAlive()) VisitTree(*child, visit);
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

void UiTree::Visit(const std::function<void(GameObject&)>& visit) {
    for (Canvas* canvas : Canvases()) VisitTree(canvas->gameObject(), visit);
}

}  // namespace engine
