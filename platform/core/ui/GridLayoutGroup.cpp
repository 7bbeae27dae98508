/*
 * Places the active children of a group in rows of equal cells, filled left to right and top to
 * bottom. Every Update recomputes the whole grid from the group's own rectangle, so changes in
 * size, children or settings are picked up without any notification. The block of cells is aligned
 * as a whole, so a short last row starts at the block's left edge.
 */
#include <algorithm>
#include <cmath>

#include "platform/ui.h"

namespace engine {

namespace {

// How far along the free space the block sits: 0 at the left (top), 1 at the right (bottom).
Vec2 AlignmentFractions(TextAnchor anchor) {
    // Relies on the anchors being numbered row by row from the top left: 5 gives column 2 and row
    // 1, so {1, 0.5}.
    const auto index = static_cast<int>(anchor);
    return {static_cast<float>(index % 3) / 2, static_cast<float>(index / 3) / 2};
}

std::vector<RectTransform*> ActiveChildren(const GameObject& group) {
    std::vector<RectTransform*> children;
    for (GameObject* child : group.children()) {
        // A hidden child takes no cell, so the ones after it close the gap.
        if (!child->activeSelf()) continue;
        if (auto* rectTransform = child->GetComponent<RectTransform>()) children.push_back(rectTransform);
    }
    return children;
}

}  // namespace

void GridLayoutGroup::Update() { LayOut(); }

void GridLayoutGroup::LayOut() {
    const RectTransform* own = gameObject().GetComponent<RectTransform>();
    const std::vector<RectTransform*> children = ActiveChildren(gameObject());
    // With no children the clamp below would have an upper bound under its lower one.
    if (!own || children.empty()) return;

    const Rect area = own->rect();
    const float innerWidth = area.width - static_cast<float>(padding.left + padding.right);
    const float innerHeight = area.height - static_cast<float>(padding.top + padding.bottom);
    // A hair of tolerance, so that cells that fit exactly are not pushed to the next row.
    const int fitting = static_cast<int>(std::floor((innerWidth + spacing.x + 0.001f) / (cellSize.x + spacing.x)));
    // One column even when a cell is wider than the area, and no more columns than children, so
    // alignment sees the width really used. Width 320 with cells of 100 and gaps of 10 gives 330 /
    // 110 = 3.
    const int columns = std::clamp(fitting, 1, static_cast<int>(children.size()));
    // Rounds up: 7 children in 3 columns make 3 rows.
    const int rows = (static_cast<int>(children.size()) + columns - 1) / columns;

    const float blockWidth = static_cast<float>(columns) * cellSize.x + static_cast<float>(columns - 1) * spacing.x;
    const float blockHeight = static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y;
    const Vec2 align = AlignmentFractions(childAlignment);
    const float left = area.x + static_cast<float>(padding.left) + (innerWidth - blockWidth) * align.x;
    const float top = area.y + area.height - static_cast<float>(padding.top) - (innerHeight - blockHeight) * align.y;

    for (std::size_t i = 0; i < children.size(); ++i) {
        const auto column = static_cast<float>(static_cast<int>(i) % columns);
        const auto row = static_cast<float>(static_cast<int>(i) / columns);
        RectTransform& cell = *children[i];
        cell.anchorMin = cell.anchorMax = {0.5f, 0.5f};
        cell.sizeDelta = cellSize;
        const float cellLeft = left + column * (cellSize.x + spacing.x);
        const float cellBottom = top - row * (cellSize.y + spacing.y) - cellSize.y;
        // The position is that of the pivot, so the pivot's share of the cell is added to its left
        // and bottom edges.
        cell.transform().localPosition.x = cellLeft + cell.pivot.x * cellSize.x;
        cell.transform().localPosition.y = cellBottom + cell.pivot.y * cellSize.y;
    }
}

}  // namespace engine
