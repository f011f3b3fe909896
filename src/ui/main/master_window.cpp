#include "ui/main/master_window.h"

#include "data/reader/data_manager.h"
#include "data/tables/enchant_tables.h"
#include "data/tables/item_tables.h"
#include "model/character_info.h"
#include "model/game_info.h"
#include "model/item_info.h"
#include "model/my.h"
#include "model/option_effect.h"
#include "net/client/net.h"

void VxMasterWindow::SetMenuCategory(VxMenuCategory category) {
    m_menuCategory = category;
}

bool VxMasterWindow::IsVisibleItemPopup() const {
    const engine::GameObject* popup = m_itemPopup.get();
    return popup && popup->activeSelf();
}

bool VxMasterWindow::IsVisibleSkillPopup() const {
    const engine::GameObject* popup = m_skillPopup.get();
    return popup && popup->activeSelf();
}

void VxMasterWindow::CloseWeaponItemPopup() {
    if (engine::GameObject* popup = m_itemPopup.get()) popup->SetActive(false);
}

void VxMasterWindow::CloseSkillPopup() {
    if (engine::GameObject* popup = m_skillPopup.get()) popup->SetActive(false);
}

int VxMasterWindow::GetOptionChangeCost(const VxItemInfo* item) {
    return 1 + (item ? item->GetActiveOptionCount() : 0);
}

bool VxMasterWindow::HasChangeableOption(const VxItemInfo& item) {
    const VxDataManager* dm = VxDataManager::IfExists();
    if (!dm || !item.m_data) return false;
    const auto* levels = dm->GetItemTrancendGroupData(item.m_data->Name);
    if (!levels) return false;
    for (std::size_t i = 0; i < levels->size(); ++i) {
        const auto& level = (*levels)[i];
        const VxOptionEffect* option = item.GetOptionAt(static_cast<int>(i));
        if (!level || !option) continue;
        if (item.m_growthLevel >= level->Level && !option->m_locked) return true;
    }
    return false;
}

bool VxMasterWindow::SendOptionChange() {
    if (!m_selectedItem) return false;
    VxMy* my = VxMy::Instance();
    const VxCharacterInfo* character = my ? my->CharacterInfo() : nullptr;
    const double dice = character ? character->GetGoodsAmount(DICE_NAME) : 0.0;
    const bool paid = GetOptionChangeCost(m_selectedItem.get()) <= dice;
    if (paid && HasChangeableOption(*m_selectedItem)) {
        if (VxNet::Exists())
            VxNet::Instance()->REQ_ITEM_OPTION_CHANGE(m_selectedItem->m_uniqueId, VxOptionChangeKind::TRANSCEND);
        return true;
    }
    if (VxGameInfo* game = VxGameInfo::Instance()) game->ClearOtpionAutoChange();
    return false;
}
