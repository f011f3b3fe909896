/*
 * Shows a draw category's level and progress, and passes on its two buttons: the level-reward
 * claim and the chance window. SetGambleCategory must come first, as it picks the category and its
 * shop row; UpdateGambleInfo then reads the level and finds the matching level row. Neither calls
 * the other, so after a category change the progress is refreshed only by a further
 * UpdateGambleInfo. The click handlers use the rows these two calls left behind.
 */
#include "ui/cells/cell_gamble_info.h"

#include <string>

#include "core/util/string_format.h"
#include "core/util/util.h"
#include "data/lang/lang_mgr.h"
#include "data/reader/data_manager.h"
#include "data/tables/gamble_tables.h"
#include "engine/ui/controls.h"
#include "net/client/net.h"
#include "ui/framework/gui.h"
#include "ui/framework/row_widgets.h"
#include "ui/main/master_shop_tab.h"
#include "ui/windows/gamble_chance_window.h"
#include "ui/windows/window_clicks.h"

void VxCellGambleInfo::Init() {
    engine::GameObject* self = &gameObject();
    VxBindClick(this, VxRowWidgets::Find(self, "btn_gamble_reward"), &VxCellGambleInfo::OnClickReward);
    VxBindClick(this, VxRowWidgets::Find(self, "btn_chance_info"), &VxCellGambleInfo::OnClickChanceInfo);
}

void VxCellGambleInfo::SetGambleCategory(VxMountSlotKind kind) {
    m_category = kind;
    const int i = static_cast<int>(kind);
    // Guards the index into the three name texts: 0 to 2 pass, while a negative kind or the
    // initial NO_CATEGORY (3) returns before the label and shop row are touched.
    if (i < 0 || i >= static_cast<int>(NAME_TEXTS.size())) return;
    VxLangMgr* lang = VxLangMgr::Instance();
    VxRowWidgets::SetText(&gameObject(), "lab_gamble_name",
                          lang ? lang->GetText(NAME_TEXTS[static_cast<std::size_t>(i)]) : std::string());
    VxDataManager* data = VxDataManager::Instance();
    m_row = data ? data->GetShopGambleData(VxGambleLevelInfo::DiamondKindOf(kind)) : nullptr;
}

// Exactly one of the two sprites is switched on, so an unselected category appears locked.
void VxCellGambleInfo::SetSelected(bool selected) {
    VxRowWidgets::SetActive(&gameObject(), "spr_select", selected);
    VxRowWidgets::SetActive(&gameObject(), "spr_lock", !selected);
}

void VxCellGambleInfo::UpdateGambleInfo() {
    // The level has to be read before the lookup below, which uses it as part of the key.
    m_level.Read(m_category);
    VxDataManager* data = VxDataManager::Instance();
    m_levelRow = data ? data->GetGambleDetailData(VxGambleLevelInfo::GroupOf(m_category),
                                                  static_cast<std::int32_t>(m_level.m_level))
                      : nullptr;
    engine::GameObject* self = &gameObject();
    // Without an active level row there is no needed count to measure against, so the claim button
    // is hidden and the level, count and slider keep their last values.
    if (!m_levelRow || !m_levelRow->m_isActive) {
        VxRowWidgets::SetActive(self, "btn_gamble_reward", false);
        return;
    }
    VxLangMgr* lang = VxLangMgr::Instance();
    VxRowWidgets::SetText(
        self, "lab_gamble_level",
        VxStringFormat::Format(lang ? lang->GetText(VxMasterShopTab::TEXT_LEVEL) : std::string(),
                               m_level.m_level));
    VxRowWidgets::SetText(self, "lab_have_cnt", m_level.ProgressText(m_levelRow->m_needCount));
    if (auto* slider = VxUtil::FindChildComponent<engine::ui::Slider>(self, "sld_gamble_exp"))
        slider->SetValue(m_level.Progress(m_levelRow->m_needCount));
    VxRowWidgets::SetActive(self, "btn_gamble_reward", m_level.IsClaimable());
}

void VxCellGambleInfo::OnClickReward() {
    // The claim only sends a request; nothing on the cell changes until UpdateGambleInfo runs
    // again.
    if (m_row)
        if (VxNet* net = VxNet::Instance())
            net->REQ_GAMBLE_REWARD(static_cast<std::uint32_t>(m_row->m_gambleKind));
}

void VxCellGambleInfo::OnClickChanceInfo() {
    VxGui* gui = VxGui::IfExists();
    // The window must be created before it can be fetched and filled, so a failed creation ends
    // the click here.
    if (!gui || !gui->CreateGambleChanceWindow()) return;
    if (VxGambleChanceWindow* window = gui->GambleChanceWindow())
        window->SetShopGambleData(m_row, m_levelRow);
}
