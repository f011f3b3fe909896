/*
 * Scrolls a list to the cell when the cell starts, by one of two paths: the parent Centering, or a
 * spring on the clipping panel.
 */
#include "ui/windows/cell_center_ctrl.h"

#include "engine/transform.h"
#include "engine/ui/scroll.h"
#include "engine/ui/widget.h"

void VxCellCenterCtrl::Start() {
    engine::GameObject& cell = gameObject();
    if (auto* centering = cell.GetComponentInParent<engine::ui::Centering>()) {
        if (centering->enabled()) centering->CenterOn(&cell.transform());
        return;
    }
    auto* panel = cell.GetComponentInParent<engine::ui::Panel>();
    if (!panel || !panel->clips()) return;
    auto* view = panel->gameObject().GetComponent<engine::ui::ScrollView>();
    engine::Transform& panelTransform = panel->transform();
    const engine::Vector3 local = panelTransform.InverseTransformPoint(cell.transform().position());
    // Negated because the panel has to move against the cell's offset: a cell at x 120 asks for
    // panel x -120.
    engine::Vector3 target{-local.x, -local.y, -local.z};
    const engine::Vector3 own = panelTransform.localPosition();
    // An axis the view can't scroll, or both axes without a view, keeps the panel's present
    // position.
    if (!view || !view->canMoveHorizontally()) target.x = own.x;
    if (!view || !view->canMoveVertically()) target.y = own.y;
    target.z = own.z;
    engine::ui::PanelSpring::Begin(*panel, target, SPRING_STRENGTH);
    if (view) view->ResetPosition();
}
