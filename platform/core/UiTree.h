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
    // earlier siblings before later ones.
    static void Visit(const std::function<void(GameObject&)>& visit);
};

}  // namespace engine
