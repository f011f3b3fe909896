/*
 * Rebuilds the request list from the referral manager on each refresh, so a request whose user has
 * gained a slot since the last one drops out.
 */
#include "ui/windows/recommend_request_window.h"

#include "core/util/util.h"
#include "engine/ui/layout.h"
#include "managers/recommend_manager.h"
#include "ui/cells/cell_recommend_request.h"
#include "ui/cells/reward_grid.h"

void VxRecommendRequestWindow::UpdateWindow() {
    engine::GameObject* grid = TryFindChild("grid_quest");
    if (!grid) return;
    VxUtil::DestroyChildren(grid);
    if (const VxRecommendManager* referrals = VxRecommendManager::Instance()) {
        for (const VxRecommendNetInfo& request : referrals->RecommendInfos()) {
            if (referrals->IsSlotRecommend(request.m_key)) continue;
            engine::GameObject* cell = VxRewardGrid::CloneUnder(grid, VxCellRecommendRequest::TEMPLATE);
            if (VxCellRecommendRequest* row = cell ? cell->GetComponent<VxCellRecommendRequest>() : nullptr) {
                row->Init();
                row->SetInfo(request);
            }
        }
    }
    // Also reached when no request was added or the manager is missing, since the old cells are
    // gone by then.
    VxRewardGrid::Relayout(grid);
}
