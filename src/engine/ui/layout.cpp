#include "engine/ui/layout.h"

#include <algorithm>

#include "engine/ui/scroll.h"

namespace engine::ui {

namespace {

// The children a layout places, in order: never one being destroyed, and inactive ones only when asked.
std::vector<Transform*> LaidOutChildren(const Transform& parent, bool hideInactive) {
    std::vector<Transform*> list;
    for (Transform* child : parent.children()) {
        if (child->gameObject().IsPendingDestroy()) continue;
        if (hideInactive && !child->gameObject().activeSelf()) continue;
        list.push_back(child);
    }
    return list;
}

}  // namespace

bool WidgetBoundsIn(const Transform& space, const Transform& subtree, Vector2& mn, Vector2& mx,
                    bool includeInactive) {
    bool any = false;
    mn = Vector2(Mathf::Infinity, Mathf::Infinity);
    mx = Vector2(Mathf::NegativeInfinity, Mathf::NegativeInfinity);
    for (const Widget* w : subtree.gameObject().GetComponentsInChildren<Widget>(includeInactive)) {
        if (w->IsPendingDestroy()) continue;
        for (const Vector3& c : w->worldCorners()) {
            const Vector3 p = space.InverseTransformPoint(c);
            mn = Vector2::Min(mn, Vector2(p));
            mx = Vector2::Max(mx, Vector2(p));
            any = true;
        }
    }
    return any;
}

// ---- Grid -----------------------------------------------------------------------------------------

std::vector<Transform*> Grid::GetChildList() const {
    return LaidOutChildren(transform(), hideInactive);
}

void Grid::Reposition() {
    repositionNow = false;
    ResetPosition(GetChildList());
    onReposition.Invoke();
}

void Grid::PlaceChild(Transform& child, Vector3 position) {
    if (animateSmoothly && (position - child.localPosition()).sqrMagnitude() >= 0.0001f) {
        Spring* spring = Spring::Begin(child.gameObject(), position, 15);
        spring->ignoreTimeScale = true;
        spring->updateScrollView = true;
        spring->worldSpace = false;
        return;
    }
    child.SetLocalPosition(position);
}

void Grid::ShiftChildren(Vector2 shift) {
    for (Transform* child : transform().children()) {
        Spring* spring = child->gameObject().GetComponent<Spring>();
        if (spring && spring->enabled()) {
            spring->SetEnabled(false);
            spring->target += Vector3(shift);
            spring->SetEnabled(true);
        } else {
            child->SetLocalPosition(child->localPosition() + Vector3(shift));
        }
    }
}

void Grid::ResetPosition(const std::vector<Transform*>& list) {
    repositionNow = false;
    int x = 0, y = 0, maxX = 0, maxY = 0;
    for (Transform* child : list) {
        const Vector3 pos =
            GridCellPosition(arrangement, {x, y}, cellWidth, cellHeight, child->localPosition());
        PlaceChild(*child, pos);
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
        if (maxPerLine < 1 || x + 1 < maxPerLine) {
            ++x;
        } else {
            x = 0;
            ++y;
        }
    }
    if (pivot != Pivot::TopLeft) {
        const Vector2 shift =
            GridPivotShift(arrangement, PivotOffset(pivot), maxX, maxY, cellWidth, cellHeight);
        ShiftChildren(shift);
    }
}

void Grid::Start() {
    Reposition();
}

void Grid::Update() {
    if (repositionNow) Reposition();
}

// ---- Table ----------------------------------------------------------------------------------------

std::vector<Transform*> Table::GetChildList() const {
    return LaidOutChildren(transform(), hideInactive);
}

void Table::Reposition() {
    repositionNow = false;
    const std::vector<Transform*> list = GetChildList();
    const std::size_t perRow =
        columns > 0 ? static_cast<std::size_t>(columns) : std::max<std::size_t>(list.size(), 1);
    const std::size_t rows = list.empty() ? 0 : (list.size() + perRow - 1) / perRow;
    struct Cell {
        Vector2 min, max;
        bool any = false;
    };
    std::vector<Cell> cells(list.size());
    std::vector<float> colWidth(perRow, 0.0f), rowHeight(rows, 0.0f);
    for (std::size_t i = 0; i < list.size(); ++i) {
        Cell& c = cells[i];
        c.any = WidgetBoundsIn(*list[i], *list[i], c.min, c.max);
        if (!c.any) c.min = c.max = Vector2();
        const Vector3 s = list[i]->localScale();
        const float w = (c.max.x - c.min.x) * s.x + 2 * padding.x;
        const float h = (c.max.y - c.min.y) * s.y + 2 * padding.y;
        colWidth[i % perRow] = std::max(colWidth[i % perRow], w);
        rowHeight[i / perRow] = std::max(rowHeight[i / perRow], h);
    }
    float y = 0;
    for (std::size_t r = 0; r < rows; ++r) {
        float x = 0;
        for (std::size_t col = 0; col < perRow; ++col) {
            const std::size_t i = r * perRow + col;
            if (i >= list.size()) break;
            const Cell& c = cells[i];
            const Vector3 s = list[i]->localScale();
            Vector3 pos = list[i]->localPosition();
            pos.x = x + padding.x - c.min.x * s.x;
            if (direction == TableDirection::Down)
                pos.y = y - padding.y - c.max.y * s.y;
            else
                pos.y = y + padding.y - c.min.y * s.y;
            list[i]->SetLocalPosition(pos);
            x += colWidth[col];
        }
        y += direction == TableDirection::Down ? -rowHeight[r] : rowHeight[r];
    }
    onReposition.Invoke();
}

void Table::Start() {
    Reposition();
}

void Table::Update() {
    if (repositionNow) Reposition();
}

}  // namespace engine::ui
