// The user interface as a tree of canvases: its layout pass and its drawing order.
#pragma once

#include <functional>
#include <vector>

#include "platform/ui.h"

namespace engine {

class UiTree {
public:
    // Every active canvas at the root of the loaded scenes, in creation order.
    static std::vector<Canvas*> Canvases();
    // Fits the canvases to the screen, moves widgets with their anchors and fills the grids.
    static void LayOut();
    // The active objects under every canvas in drawing order: a parent before its children,
    // earlier siblings before later ones. `clip` is the screen area that masks above the object
    // leave it, or null where none does.
    using Visitor = std::function<void(GameObject& object, const Rect* clip)>;
    static void Visit(const Visitor& visit);
};

}  // namespace engine
