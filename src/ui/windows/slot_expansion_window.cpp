#include "ui/windows/slot_expansion_window.h"

#include "core/util/number_format.h"
#include "core/util/util.h"
#include "data/reader/data_manager.h"
#include "data/tables/item_tables.h"
#include "data/tables/slot_tables.h"
#include "model/character_info.h"
#include "model/hunter_record_kind.h"
#include "model/my.h"
#include "net/client/net.h"
#include "ui/windows/window_clicks.h"
#include "ui/windows/window_texts.h"
#include "wire/messages/preset_kind.h"

namespace {

VxCharacterInfo* Character() {
    VxMy* my = VxMy::Instance();
    return my ? my->CharacterInfo() : nullptr;
}

void SendExpansion(std::int32_t slotLevel) {
    if (VxNet* net = VxNet::Instance()) net->REQ_PRESET_EXPANSION_SLOT(VxPresetKind::SKILL, slotLevel);
}

}  // namespace

bool VxSlotExpansionWindow::Init() {
    VxWindow::Init();
    m_texCostIcon = FindChildComponent<engine::ui::Sprite>("tex_cost_icon");
    m_labCostCount = FindChildComponent<engine::ui::Label>("lab_cost_count");
    m_labRequire = FindChildComponent<engine::ui::Label>("lab_require");
    m_btnCost = FindChild("btn_expansion_cost");
    m_btnFree = FindChild("btn_expansion");
    VxBindClick(this, m_btnCost.get(), &VxSlotExpansionWindow::OnClickExpansionCost);
    VxBindClick(this, m_btnFree.get(), &VxSlotExpansionWindow::OnClickExpansion);
    return true;
}

const VxSlotExpansionData* VxSlotExpansionWindow::Row() const {
    const VxDataManager* data = VxDataManager::IfExists();
    return data && m_slotLevel != 0 ? data->GetSlotExpansionData(m_slotLevel) : nullptr;
}

void VxSlotExpansionWindow::UpdateInfo() {
    const VxCharacterInfo* character = Character();
    const VxDataManager* data = VxDataManager::IfExists();
    if (!character || !data) return;
    const auto step =
        static_cast<std::int32_t>(character->GetRecordValue(VxHunterRecordKind::HUNTER_SLOT_SKILL_LEVEL));
    const VxSlotExpansionData* row = data->GetSlotExpansionData(step);
    m_slotLevel = row ? step : 0;
    if (!row) return;
    const bool paid = character->GetLevel() < row->LevelLimit && row->Price.amount > 0;
    VxUtil::SetActive(m_btnCost, paid);
    VxUtil::SetActive(m_btnFree, !paid);
    if (paid) {
        const VxItemData* cost = data->GetItemDataByString(row->Price.itemName);
        if (engine::ui::Sprite* icon = m_texCostIcon.get(); icon && cost) icon->spriteName = cost->IconName;
        if (engine::ui::Label* label = m_labCostCount.get())
            label->text = VxNumberFormat::ToUnitText(static_cast<double>(row->Price.amount));
    }
    if (engine::ui::Label* label = m_labRequire.get())
        label->text = VxWindowText(REQUIRE_TEXT, row->LevelLimit);
}

void VxSlotExpansionWindow::OnClickExpansionCost() {
    const VxSlotExpansionData* row = Row();
    const VxCharacterInfo* character = Character();
    if (!row || !character) return;
    if (character->GetGoodsAmount(row->Price.itemName) < static_cast<double>(row->Price.amount)) {
        VxShowTextBox(VxMessageBoxType::OK, NOT_ENOUGH_TEXT);
        return;
    }
    SendExpansion(m_slotLevel);
}

void VxSlotExpansionWindow::OnClickExpansion() {
    if (Row()) SendExpansion(m_slotLevel);
}
