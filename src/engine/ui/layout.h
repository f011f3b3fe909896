// Grid and Table: place the children of their object.
//
// Grid: child n goes to column x = n mod maxPerLine, line y = n / maxPerLine (maxPerLine < 1: one
// line); Horizontal puts it at (cellWidth * x, -cellHeight * y), Vertical at (cellWidth * y,
// -cellHeight * x), CellSnap rounds its position to cell multiples; z is kept. Then, unless the pivot
// is top-left, every child of the object moves by the pivot shift (engine/ui/grid_math.h); a child
// moving by a spring has the spring's target moved instead. With animateSmoothly, children move by
// a Spring (strength 15, unscaled time, updating the scroll view) instead of jumping.
//
// Decisions:
// - The child list skips children pending destruction, and inactive ones when hideInactive is on.
// - Reposition runs at Start, on demand, and in the Update after repositionNow was set.
// - Table: children in rows of `columns` (0: one row), each cell as large as the bounds of the
//   widgets in the child's subtree plus padding on every side; a child's bounds go to the top left of
//   its cell; columns take their widest cell and rows their tallest.
#pragma once

#include <vector>

#include "engine/object.h"
#include "engine/ui/events.h"
#include "engine/ui/grid_math.h"
#include "engine/ui/widget.h"

namespace engine::ui {

class Grid : public MonoBehaviour {
    ENGINE_COMPONENT(Grid, MonoBehaviour)
    ENGINE_FIELDS(Grid,
                  (arrangement)(cellWidth)(cellHeight)(maxPerLine)(pivot)(animateSmoothly)(hideInactive))

public:
    GridArrangement arrangement = GridArrangement::Horizontal;
    float cellWidth = 200;
    float cellHeight = 200;
    int maxPerLine = 0;
    Pivot pivot = Pivot::TopLeft;
    bool animateSmoothly = false;
    bool hideInactive = false;
    bool repositionNow = false;
    Callback onReposition;

    void Reposition();
    std::vector<Transform*> GetChildList() const;
    // The position step Reposition calls with the child list; replaceable.
    virtual void ResetPosition(const std::vector<Transform*>& list);

    void Start() override;
    void Update() override;

protected:
    // Moves a child to a position: at once, or by a spring with animateSmoothly.
    void PlaceChild(Transform& child, Vector3 position);
    // Shifts every child of the object (spring targets instead of positions where a spring runs).
    void ShiftChildren(Vector2 shift);
};

#define ENGINE_UI_TABLE_DIRECTIONS(X) X(Down) X(Up)
ENGINE_ENUM(TableDirection, int, ENGINE_UI_TABLE_DIRECTIONS)

class Table : public MonoBehaviour {
    ENGINE_COMPONENT(Table, MonoBehaviour)
    ENGINE_FIELDS(Table, (columns)(padding)(direction)(hideInactive))

public:
    int columns = 0;
    Vector2 padding{};
    TableDirection direction = TableDirection::Down;
    bool hideInactive = true;
    bool repositionNow = false;
    Callback onReposition;

    void Reposition();
    std::vector<Transform*> GetChildList() const;

    void Start() override;
    void Update() override;
};

// Bounds of the widgets in t's subtree (t included), in t's own space; false when there are none.
bool WidgetBoundsIn(const Transform& space, const Transform& subtree, Vector2& min, Vector2& max,
                    bool includeInactive = false);

}  // namespace engine::ui
