// A list cell that centres itself when it starts: through an enabled centre-on-child component, not at
// all with a disabled one, and by springing a clipping panel on the axes its scroll view moves along.
#include <gtest/gtest.h>

#include "engine/transform.h"
#include "engine/ui/scroll.h"
#include "engine/ui/widget.h"
#include "ui/windows/cell_center_ctrl.h"
#include "window_test_support.h"

namespace {

// Builds a small scroll list by hand and checks where a cell's centring component sends it once
// frames run. Build sets up the panel, content and cell; nothing moves until Step lets the cell
// start. The outcome is read from the spring on the panel or from the centre-on-child component on
// the content, depending on which path the cell took.
class CellCenterCtrlTest : public vx_test::WindowTest {
protected:
    // A clipping panel with a vertical scroll view, its content and a cell at (40, -300).
    void Build(bool centering, bool centeringEnabled) {
        panelObj = engine::GameObject::Create("sv_list");
        panelObj->transform().SetParent(&gui->GuiRoot()->transform(), false);
        // 15 differs from both 0 and the cell's mirrored x of -40, so a spring that moved the
        // horizontal axis would be noticed.
        panelObj->transform().SetLocalPosition({15, 0, 0});
        panel = panelObj->AddComponent<engine::ui::Panel>();
        panel->clipping = engine::ui::Clipping::SoftClip;
        view = panelObj->AddComponent<engine::ui::ScrollView>();
        view->movement = engine::ui::ScrollMovement::Vertical;
        content = engine::GameObject::Create("grid");
        content->transform().SetParent(&panelObj->transform(), false);
        // Gives three setups: no component, a disabled one and an enabled one. `centeringEnabled`
        // has no effect when `centering` is false.
        if (centering) content->AddComponent<engine::ui::Centering>()->SetEnabled(centeringEnabled);
        cell = engine::GameObject::Create("cell");
        cell->transform().SetParent(&content->transform(), false);
        cell->transform().SetLocalPosition({40, -300, 0});
        // Added last, once the parents and positions it depends on are in place.
        cell->AddComponent<VxCellCenterCtrl>();
    }
    engine::Ref<engine::GameObject> panelObj;
    engine::Ref<engine::GameObject> content;
    engine::Ref<engine::GameObject> cell;
    engine::ui::Panel* panel = nullptr;
    engine::ui::ScrollView* view = nullptr;
};

TEST_F(CellCenterCtrlTest, AVerticalListSpringsToTheCellVerticallyAndKeepsItsOwnHorizontalPlace) {
    Build(false, false);
    Step(1);
    auto* spring = panelObj->GetComponent<engine::ui::PanelSpring>();
    ASSERT_NE(spring, nullptr) << "the panel springs";
    // The panel has to move opposite to the cell's offset: the cell lies at y -300, so the target
    // is +300.
    EXPECT_FLOAT_EQ(spring->target.y, 300.0f);
    EXPECT_FLOAT_EQ(spring->target.x, 15.0f) << "the panel's own horizontal place";
    EXPECT_FLOAT_EQ(spring->strength, VxCellCenterCtrl::SPRING_STRENGTH);
}

TEST_F(CellCenterCtrlTest, ADisabledCentreOnChildMeansNoCentring) {
    Build(true, false);
    // Taken before any frame runs; three frames then give an unwanted spring time to show as
    // movement.
    const engine::Vector3 before = panelObj->transform().localPosition();
    Step(3);
    EXPECT_EQ(panelObj->GetComponent<engine::ui::PanelSpring>(), nullptr);
    EXPECT_EQ(content->GetComponent<engine::ui::Centering>()->centeredObject(), nullptr);
    EXPECT_FLOAT_EQ(panelObj->transform().localPosition().y, before.y);
}

TEST_F(CellCenterCtrlTest, AnEnabledCentreOnChildCentresOnTheCell) {
    Build(true, true);
    Step(1);
    EXPECT_EQ(content->GetComponent<engine::ui::Centering>()->centeredObject(), cell.get());
}

}  // namespace
