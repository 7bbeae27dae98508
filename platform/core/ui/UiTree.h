// The user interface as a tree of canvases: its layout pass, its drawing order, and the widget
// parts and pointer handlers each component is, known without a cast.
#pragma once

#include <cstdint>
#include <functional>
#include <type_traits>
#include <vector>

#include "platform/ui.h"

namespace engine {

class UiTree {
public:
    // Every active canvas at the root of the loaded scenes, from the bottom up: by sorting order,
    // and in creation order within one.
    static std::vector<Canvas*> Canvases();
    // Fits the canvases to the screen, moves widgets with their anchors and fills the grids.
    static void LayOut();
    // The active objects under every canvas in drawing order: a parent before its children,
    // earlier siblings before later ones. `clip` is the screen area that masks above the object
    // leave it, or null where none does.
    using Visitor = std::function<void(GameObject& object, const Rect* clip)>;
    static void Visit(const Visitor& visit);
    // The same objects from the topmost down (the reverse of the drawing order), until `visit`
    // returns true; that object, or null.
    using Finder = std::function<bool(GameObject& object, const Rect* clip)>;
    static GameObject* FindTopmost(const Finder& visit);

    // What a component is to the UI, as bits.
    enum Role : std::uint32_t {
        kRectTransform = 1u << 0,
        kCanvas = 1u << 1,
        kGraphic = 1u << 2,
        kRectMask = 1u << 3,
        kGridLayoutGroup = 1u << 4,
        kPointerDown = 1u << 5,
        kPointerUp = 1u << 6,
        kPointerExit = 1u << 7,
        kPointerClick = 1u << 8,
        kDrag = 1u << 9,
        kEndDrag = 1u << 10,
    };
    // The component's roles; its class is asked once, then the answer is kept on the component.
    static std::uint32_t RolesOf(const ComponentBase& component) {
        return component.uiRoles_ & kKnown ? component.uiRoles_ : LearnRoles(component);
    }
    // The first live component of `object` with any of these roles, or null.
    static ComponentBase* FirstWith(const GameObject& object, std::uint32_t roles) {
        for (const auto& component : object.components()) {
            if ((RolesOf(*component) & roles) && component->IsAlive()) return component.get();
        }
        return nullptr;
    }
    // GetComponent<T>() for the widget parts above, without a cast per component.
    template <class T>
    static T* Part(const GameObject& object);

private:
    static constexpr std::uint32_t kKnown = 1u << 31;
    static std::uint32_t LearnRoles(const ComponentBase& component);
};

// The role of each widget part and pointer handler kind.
template <class T>
inline constexpr std::uint32_t kUiRoleOf = 0;
template <>
inline constexpr std::uint32_t kUiRoleOf<RectTransform> = UiTree::kRectTransform;
template <>
inline constexpr std::uint32_t kUiRoleOf<Canvas> = UiTree::kCanvas;
template <>
inline constexpr std::uint32_t kUiRoleOf<Graphic> = UiTree::kGraphic;
template <>
inline constexpr std::uint32_t kUiRoleOf<RectMask> = UiTree::kRectMask;
template <>
inline constexpr std::uint32_t kUiRoleOf<GridLayoutGroup> = UiTree::kGridLayoutGroup;
template <>
inline constexpr std::uint32_t kUiRoleOf<IPointerDownHandler> = UiTree::kPointerDown;
template <>
inline constexpr std::uint32_t kUiRoleOf<IPointerUpHandler> = UiTree::kPointerUp;
template <>
inline constexpr std::uint32_t kUiRoleOf<IPointerExitHandler> = UiTree::kPointerExit;
template <>
inline constexpr std::uint32_t kUiRoleOf<IPointerClickHandler> = UiTree::kPointerClick;
template <>
inline constexpr std::uint32_t kUiRoleOf<IDragHandler> = UiTree::kDrag;
template <>
inline constexpr std::uint32_t kUiRoleOf<IEndDragHandler> = UiTree::kEndDrag;

template <class T>
T* UiTree::Part(const GameObject& object) {
    static_assert(std::is_base_of_v<ComponentBase, T> && kUiRoleOf<T> != 0, "not a widget part the UI tree knows");
    return static_cast<T*>(FirstWith(object, kUiRoleOf<T>));
}

}  // namespace engine
