/*
 * Builds a widget whose position goes straight into localPosition, measured from the parent's
 * origin and not from its anchors.
 */
#include "platform/ui.h"

namespace engine {

GameObject* CreateWidget(std::string name, Transform* parent, Vec2 position, Vec2 size) {
    GameObject* widget = CreateObject(std::move(name), parent);
    auto* rectTransform = widget->AddComponent<RectTransform>();
    rectTransform->sizeDelta = size;
    widget->transform().localPosition = {position.x, position.y, 0};
    return widget;
}

}  // namespace engine
