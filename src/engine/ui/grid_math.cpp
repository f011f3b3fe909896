#include "engine/ui/grid_math.h"

namespace engine::ui {

GridCell GridCellOf(int index, int maxPerLine) {
    if (maxPerLine < 1) return {index, 0};
    return {index % maxPerLine, index / maxPerLine};
}

Vector3 GridCellPosition(GridArrangement arrangement, GridCell cell, float cellWidth, float cellHeight,
                         Vector3 current) {
    switch (arrangement) {
        case GridArrangement::Horizontal:
            return {cellWidth * static_cast<float>(cell.x), -cellHeight * static_cast<float>(cell.y),
                    current.z};
        case GridArrangement::Vertical:
            return {cellWidth * static_cast<float>(cell.y), -cellHeight * static_cast<float>(cell.x),
                    current.z};
        case GridArrangement::CellSnap: {
            Vector3 p = current;
            if (cellWidth > 0) p.x = Mathf::Round(p.x / cellWidth) * cellWidth;
            if (cellHeight > 0) p.y = Mathf::Round(p.y / cellHeight) * cellHeight;
            return p;
        }
    }
    return current;
}

Vector2 GridPivotShift(GridArrangement arrangement, Vector2 pivotOffset, int maxX, int maxY, float cellWidth,
                       float cellHeight) {
    const float px = Mathf::Clamp01(pivotOffset.x);
    const float py = Mathf::Clamp01(pivotOffset.y);
    const bool horizontal = arrangement == GridArrangement::Horizontal;
    const float w = cellWidth * static_cast<float>(horizontal ? maxX : maxY);
    const float h = cellHeight * static_cast<float>(horizontal ? maxY : maxX);
    return {-px * w, (1.0f - py) * h};
}

}  // namespace engine::ui
