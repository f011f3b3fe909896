// Grid and table placement, scroll views and springs back, recycling lists and grids, centring.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ui_fixture.h"

namespace engine::ui {
namespace {

class UiLayout : public UiFixture {
protected:
    GameObject* Child(GameObject* parent, const std::string& name) {
        GameObject* obj = GameObject::Create(name).get();
        obj->transform().SetParent(&parent->transform(), Attach::Reset);
        return obj;
    }
    Vector3 Pos(GameObject* obj) { return obj->transform().localPosition(); }
};

// ---- Grid and Table --------------------------------------------------------------------------------

class RecordingGrid : public Grid {
    ENGINE_COMPONENT(RecordingGrid, Grid)

public:
    std::vector<std::string> placed;
    void ResetPosition(const std::vector<Transform*>& list) override {
        placed.clear();
        for (Transform* t : list) placed.push_back(t->gameObject().name());
        Grid::ResetPosition(list);
    }
};

TEST_F(UiLayout, GridPlacesChildrenByCellAndPivot) {
    GameObject* gridObj = GameObject::Create("grid").get();
    Grid* grid = gridObj->AddComponent<Grid>();
    grid->cellWidth = 100;
    grid->cellHeight = 50;
    grid->maxPerLine = 3;
    std::vector<GameObject*> kids;
    for (int i = 0; i < 5; ++i) {
        kids.push_back(Child(gridObj, "c" + std::to_string(i)));
        kids.back()->transform().SetLocalPosition({0, 0, 7});
    }
    struct Case {
        GridArrangement arrangement;
        Pivot pivot;
        std::vector<Vector3> expected;
    };
    const std::vector<Case> cases = {
        {GridArrangement::Horizontal,
         Pivot::TopLeft,
         {{0, 0, 7}, {100, 0, 7}, {200, 0, 7}, {0, -50, 7}, {100, -50, 7}}},
        {GridArrangement::Vertical,
         Pivot::TopLeft,
         {{0, 0, 7}, {0, -50, 7}, {0, -100, 7}, {100, 0, 7}, {100, -50, 7}}},
        // Centred: the 200 x 50 block moves left 100 and up 25.
        {GridArrangement::Horizontal,
         Pivot::Center,
         {{-100, 25, 7}, {0, 25, 7}, {100, 25, 7}, {-100, -25, 7}, {0, -25, 7}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.arrangement) + " " + ToString(c.pivot));
        for (GameObject* k : kids) k->transform().SetLocalPosition({0, 0, 7});
        grid->arrangement = c.arrangement;
        grid->pivot = c.pivot;
        grid->Reposition();
        for (std::size_t i = 0; i < kids.size(); ++i) EXPECT_EQ(Pos(kids[i]), c.expected[i]) << i;
    }
}

TEST_F(UiLayout, GridChildListSkipsPendingAndHiddenChildren) {
    GameObject* gridObj = GameObject::Create("grid").get();
    RecordingGrid* grid = gridObj->AddComponent<RecordingGrid>();
    grid->cellWidth = 10;
    for (const char* name : {"a", "b", "c", "d"}) Child(gridObj, name);
    int repositions = 0;
    grid->onReposition.Add([&] { ++repositions; });
    Step();  // Start repositions
    EXPECT_EQ(grid->placed, (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(repositions, 1);

    Destroy(GameObject::Find("b"));
    GameObject::Find("c")->SetActive(false);
    grid->repositionNow = true;  // served in the next Update
    EXPECT_EQ(repositions, 1);
    Step();
    EXPECT_EQ(grid->placed, (std::vector<std::string>{"a", "c", "d"}));
    grid->hideInactive = true;
    grid->Reposition();
    EXPECT_EQ(grid->placed, (std::vector<std::string>{"a", "d"}));
    EXPECT_EQ(Pos(test::FindUiObject("d")), Vector3(10, 0, 0));
    EXPECT_FALSE(grid->repositionNow);
}

TEST_F(UiLayout, SmoothGridMovesBySpringsAndShiftsTheirTargets) {
    GameObject* gridObj = GameObject::Create("grid").get();
    Grid* grid = gridObj->AddComponent<Grid>();
    grid->cellWidth = 100;
    grid->animateSmoothly = true;
    grid->pivot = Pivot::Top;
    GameObject* a = Child(gridObj, "a");
    GameObject* b = Child(gridObj, "b");
    grid->Reposition();
    Spring* s = b->GetComponent<Spring>();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->ignoreTimeScale);
    EXPECT_TRUE(s->updateScrollView);
    EXPECT_EQ(s->target, Vector3(50, 0, 0));  // cell 100, shifted left by half of 100
    EXPECT_EQ(Pos(a), Vector3(-50, 0, 0));    // no move needed: shifted at once
    RunUntil([&] { return !s->enabled(); }, 200);
    EXPECT_EQ(Pos(b), Vector3(50, 0, 0));
}

TEST_F(UiLayout, TablePlacesCellsByWidgetBounds) {
    GameObject* tableObj = GameObject::Create("table").get();
    Table* table = tableObj->AddComponent<Table>();
    table->columns = 2;
    table->padding = Vector2(5, 5);
    const std::vector<Vector2> sizes = {{100, 50}, {60, 80}, {40, 20}};
    std::vector<GameObject*> kids;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        kids.push_back(Child(tableObj, "t" + std::to_string(i)));
        Widget* w = kids.back()->AddComponent<Widget>();
        w->width = static_cast<int>(sizes[i].x);
        w->height = static_cast<int>(sizes[i].y);
    }
    table->Reposition();
    // Columns 110 and 70 wide, rows 90 and 30 high; each widget's top left goes to its cell's.
    EXPECT_EQ(Pos(kids[0]), Vector3(55, -30, 0));
    EXPECT_EQ(Pos(kids[1]), Vector3(145, -45, 0));
    EXPECT_EQ(Pos(kids[2]), Vector3(25, -105, 0));
}

// ---- Scroll views -----------------------------------------------------------------------------------

class UiScroll : public UiLayout {
protected:
    void SetUp() override {
        UiLayout::SetUp();
        ASSERT_NE(Load("ui/list"), nullptr);
        sv = Get<ScrollView>("sv");
        panel = Get<Panel>("sv");
        list = Get<RecycleList>("content");
        list->onRefresh.Add([this](Ref<GameObject> row, int index) {
            refreshed.push_back(index);
            owner[index] = row.get();
            row->transform().Find("lab_row")->gameObject().GetComponent<Label>()->text =
                "row " + std::to_string(index);
        });
    }

    std::set<int> ShownIndices() const {
        std::set<int> out;
        for (const RecycleList::Row& r : list->rows())
            if (r.object && r.object->activeSelf()) out.insert(r.index);
        return out;
    }
    // Rows whose rectangle reaches into the clip area.
    std::set<int> IndicesInView() const {
        std::set<int> out;
        for (const RecycleList::Row& r : list->rows())
            if (r.object && r.object->activeSelf() && r.object->GetComponent<Widget>()->isVisible())
                out.insert(r.index);
        return out;
    }
    static std::set<int> Range(int from, int to) {
        std::set<int> s;
        for (int i = from; i <= to; ++i) s.insert(i);
        return s;
    }

    ScrollView* sv = nullptr;
    Panel* panel = nullptr;
    RecycleList* list = nullptr;
    std::vector<int> refreshed;
    std::map<int, GameObject*> owner;
};

TEST_F(UiScroll, RecyclingListShowsTheRowsInViewAndRebindsThemAsItScrolls) {
    list->Init(100, 0);
    // View 500, rows 100: ceil(5) + 2 = 7 rows.
    ASSERT_EQ(list->rows().size(), 7u);
    EXPECT_EQ(ShownIndices(), Range(0, 6));
    EXPECT_EQ(IndicesInView(), Range(0, 4));
    EXPECT_EQ(refreshed, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(owner[0]->transform().Find("lab_row")->gameObject().GetComponent<Label>()->text, "row 0");
    GameObject* firstRow = owner[0];

    // Scroll down by 350 units: rows 3..8 reach into the view; the rows that held 0..2 now hold 7..9.
    refreshed.clear();
    sv->MoveRelative(Vector3(0, 350, 0));
    EXPECT_EQ(ShownIndices(), Range(3, 9));
    EXPECT_EQ(IndicesInView(), Range(3, 8));
    EXPECT_EQ(refreshed, (std::vector<int>{7, 8, 9}));
    EXPECT_EQ(owner[7], firstRow);
    EXPECT_EQ(list->IndexOf(*firstRow), 7);
    EXPECT_FLOAT_EQ(firstRow->transform().localPosition().y, -700);

    // A full redraw refreshes every shown row; the end of the list stops the window.
    refreshed.clear();
    list->RefreshVisible();
    EXPECT_EQ(refreshed, (std::vector<int>{3, 4, 5, 6, 7, 8, 9}));
    sv->MoveRelative(Vector3(0, 100000, 0));
    EXPECT_EQ(ShownIndices(), Range(93, 99));

    // Fewer rows than the view: the surplus rows are switched off and the content springs back.
    refreshed.clear();
    list->SetCount(3);
    EXPECT_EQ(ShownIndices(), Range(0, 2));
    EXPECT_EQ(IndicesInView(), Range(0, 2));
    EXPECT_EQ(refreshed, (std::vector<int>{0, 1, 2}));
}

TEST_F(UiScroll, StartPositionOneShowsTheEnd) {
    list->Init(50, 1);
    EXPECT_EQ(ShownIndices(), Range(43, 49));
    EXPECT_TRUE(IndicesInView().count(49));
    // Init again clears the old rows and starts over.
    refreshed.clear();
    list->Init(20, 0);
    Step();
    EXPECT_EQ(ShownIndices(), Range(0, 6));
    EXPECT_EQ(list->rows().size(), 7u);
}

TEST_F(UiScroll, DraggingARowMovesTheListAndReleaseSpringsBack) {
    test::UiDriver ui(engine());
    list->Init(6, 0);  // 600 units of rows in a 500 view: 100 of overflow
    std::vector<int> clicks;
    list->onClick.Add([&](Ref<GameObject>, int index) { clicks.push_back(index); });
    const float startY = sv->transform().localPosition().y;
    EXPECT_FLOAT_EQ(startY, 200);  // row 0's top (50) moved to the clip top (250)

    // 150 pixels up are 100 units: exactly the overflow, so nothing springs.
    Vector2 p;
    ASSERT_TRUE(EventSystem::ScreenPointOf(*owner[1], p));
    Touch(0, TouchPhase::Began, p);
    Step();
    Touch(0, TouchPhase::Moved, p + Vector2(0, 150));
    Step();
    EXPECT_FLOAT_EQ(sv->transform().localPosition().y, startY + 100);
    EXPECT_FLOAT_EQ(panel->clipOffset.y, -(startY + 100));
    Touch(0, TouchPhase::Ended, p + Vector2(0, 150));
    Step();
    EXPECT_FALSE(sv->RestrictWithinBounds(true));
    EXPECT_TRUE(clicks.empty());

    // Past the end: released, it springs back to the last position.
    Touch(0, TouchPhase::Began, p);
    Step();
    Touch(0, TouchPhase::Moved, p + Vector2(0, 300));
    Step();
    Touch(0, TouchPhase::Ended, p + Vector2(0, 300));
    Step();
    PanelSpring* spring = Get<PanelSpring>("sv");
    RunUntil([&] { return !spring->enabled(); }, 300);
    EXPECT_FLOAT_EQ(sv->transform().localPosition().y, startY + 100);

    // A tap on a row reports its index.
    Vector2 q;
    ASSERT_TRUE(EventSystem::ScreenPointOf(*owner[4], q));
    Tap(q);
    Step(2);
    EXPECT_EQ(clicks, (std::vector<int>{4}));
}

TEST_F(UiScroll, ConstrainAndDragAmountKeepTheContentInTheView) {
    list->Init(10, 0);  // 1000 units in a 500 view
    sv->SetDragAmount(0, 0.5f);
    EXPECT_FLOAT_EQ(sv->transform().localPosition().y, 450);
    sv->MoveRelative(Vector3(0, -1000, 0));  // far above the top
    // The 380-wide rows fit the 400 view: their left edge would go to the view's (not a movable axis).
    EXPECT_EQ(sv->ConstrainOffset(), Vector2(-10, 750));
    EXPECT_TRUE(sv->RestrictWithinBounds(true));
    EXPECT_FLOAT_EQ(sv->transform().localPosition().y, 200);
    sv->ResetPosition();
    EXPECT_FLOAT_EQ(sv->transform().localPosition().y, 200);
    EXPECT_TRUE(sv->canMoveVertically());
    EXPECT_FALSE(sv->canMoveHorizontally());
}

// ---- Recycling grid ---------------------------------------------------------------------------------

struct NumberRow : RowData {
    explicit NumberRow(int v) : value(v) {}
    int value;
};

class NumberCell : public RecycleCell {
    ENGINE_COMPONENT(NumberCell, RecycleCell)

public:
    int shown = -1;
    int updates = 0;
    void UpdateData(RowData& row) override {
        shown = static_cast<NumberRow&>(row).value;
        ++updates;
    }
};

TEST_F(UiLayout, RecycleGridReusesTheTemplateCellsForRowData) {
    // Clip 300 x 200; cells 100 x 100, 3 per line, 9 cells in the template (3 lines).
    GameObject* panelObj = GameObject::Create("grid_sv").get();
    Panel* p = panelObj->AddComponent<Panel>();
    p->clipping = Clipping::Clip;
    p->baseClipRegion = Vector4(100, -50, 300, 200);
    ScrollView* view = panelObj->AddComponent<ScrollView>();
    GameObject* content = Child(panelObj, "cells");
    RecycleGrid* grid = content->AddComponent<RecycleGrid>();
    grid->columns = 3;
    std::vector<NumberCell*> cells;
    for (int i = 0; i < 9; ++i) {
        GameObject* c = Child(content, "cell" + std::to_string(i));
        Widget* w = c->AddComponent<Widget>();
        w->width = 100;
        w->height = 100;
        cells.push_back(c->AddComponent<NumberCell>());
    }
    for (int i = 0; i < 30; ++i) grid->AddItem(std::make_shared<NumberRow>(1000 + i));
    EXPECT_EQ(grid->items()[7]->index, 7);
    grid->UpdateAllCellData();
    EXPECT_EQ(cells[0]->shown, 1000);
    EXPECT_EQ(cells[8]->shown, 1008);
    EXPECT_EQ(cells[4]->index(), 4);
    EXPECT_EQ(cells[4]->transform().localPosition(), Vector3(100, -100, 0));

    // Two lines down: cells now show items 6..14.
    view->MoveRelative(Vector3(0, 200, 0));
    EXPECT_EQ(cells[0]->shown, 1006);
    EXPECT_EQ(cells[0]->transform().localPosition(), Vector3(0, -200, 0));
    EXPECT_EQ(cells[8]->shown, 1014);
    const int updatesBefore = cells[0]->updates;
    view->MoveRelative(Vector3(0, 10, 0));  // within the same lines: no rebinding
    EXPECT_EQ(cells[0]->updates, updatesBefore);

    // Fewer items than cells: the rest are switched off.
    view->MoveRelative(Vector3(0, -210, 0));
    grid->ClearItem();
    for (int i = 0; i < 4; ++i) grid->AddItem(std::make_shared<NumberRow>(i));
    grid->UpdateAllCellData();
    EXPECT_EQ(cells[3]->shown, 3);
    EXPECT_TRUE(cells[3]->gameObject().activeSelf());
    EXPECT_FALSE(cells[4]->gameObject().activeSelf());
}

TEST_F(UiScroll, CenteringMovesTheChildToTheMiddle) {
    list->Init(10, 0);
    Centering* centering = Obj("content")->AddComponent<Centering>();
    int finished = 0;
    centering->onFinished.Add([&] { ++finished; });
    centering->CenterOn(&owner[4]->transform());
    PanelSpring* spring = Get<PanelSpring>("sv");
    RunUntil([&] { return !spring->enabled(); }, 300);
    EXPECT_EQ(centering->centeredObject(), owner[4]);
    EXPECT_EQ(finished, 1);
    // Row 4's centre (-400 in the content) sits at the clip centre.
    const Vector3 rowInPanel = panel->transform().InverseTransformPoint(owner[4]->transform().position());
    EXPECT_NEAR(rowInPanel.y, panel->finalClipRect().center().y, 1e-3);
}

}  // namespace
}  // namespace engine::ui
