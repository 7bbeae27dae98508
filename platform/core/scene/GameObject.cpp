/*
 * Caches down the tree whether each object is active, and passes attaching and waking on to
 * SceneHost.
 */
#include "platform/core/scene/SceneHost.h"

namespace engine {

GameObject::GameObject() : transform_(this) {}

GameObject::~GameObject() {
    // Components go before their object, newest first.
    while (!components_.empty()) components_.pop_back();
}

// A destroyed object counts as inactive at once, though its cached flag may still be true.
bool GameObject::activeInHierarchy() const { return activeInHierarchy_ && !destroyed_; }

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    const bool wasActive = activeInHierarchy_;
    RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
    // Waking follows the refresh of the whole subtree, so components that wake see current flags.
    // Under an inactive parent the flag stays false and nothing wakes.
    if (!wasActive && activeInHierarchy_ && !template_ && SceneHost::Exists()) SceneHost::OnActivated(*this);
}

void GameObject::RefreshActive(bool parentActive) {
    activeInHierarchy_ = parentActive && activeSelf_;
    for (GameObject* child : children_) child->RefreshActive(activeInHierarchy_);
}

ComponentBase* GameObject::Attach(std::unique_ptr<ComponentBase> component) {
    return SceneHost::Attach(*this, std::move(component));
}

std::string GameObject::Path() const { return parent_ ? parent_->Path() + "/" + name : name; }

}  // namespace engine
