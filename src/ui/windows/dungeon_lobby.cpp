/*
 * Stateless helpers that the dungeon windows call for item lookups, message boxes and reward
 * grids. The lookups go through the character or the data tables and fall back to null, 0 or an
 * empty string when either is absent, so callers can use the results without checking those
 * singletons themselves. Both fill functions follow one path: empty the grid, add a cloned cell
 * per reward, hand it the data, then lay the grid out once at the end.
 */
#include "ui/windows/dungeon_lobby.h"

#include "core/base/resource_manager.h"
#include "core/util/util.h"
#include "data/reader/data_manager.h"
#include "data/tables/item_tables.h"
#include "engine/ui/layout.h"
#include "model/character_info.h"
#include "model/my.h"
#include "ui/cells/cell_item_reward.h"
#include "ui/cells/cell_reward_item.h"
#include "ui/windows/window_texts.h"

VxCharacterInfo* VxDungeonLobby::Character() {
    VxMy* my = VxMy::IfExists();
    return my ? my->CharacterInfo() : nullptr;
}

double VxDungeonLobby::Goods(std::string_view name) {
    const VxCharacterInfo* character = Character();
    return character ? character->GetGoodsAmount(name) : 0.0;
}

const VxItemData* VxDungeonLobby::ItemRow(std::string_view itemName) {
    const VxDataManager* data = VxDataManager::IfExists();
    return data ? data->GetItemDataByString(std::string(itemName)) : nullptr;
}

std::string VxDungeonLobby::IconOf(std::string_view itemName) {
    const VxItemData* row = ItemRow(itemName);
    return row ? row->IconName : std::string();
}

void VxDungeonLobby::Box(int textId) {
    VxShowTextBox(VxMessageBoxType::OK, textId);
}

void VxDungeonLobby::Box(const std::string& text) {
    if (VxGui* gui = VxGui::Instance())
        gui->ShowMessageBox(VxMessageBoxType::OK, VxWindowText(kVxBoxCaptionText), text, {});
}

engine::GameObject* VxDungeonLobby::AddCell(engine::GameObject* grid, std::string_view templatePath) {
    VxResourceManager* resources = VxResourceManager::Instance();
    // The grid is tested before cloning, so no clone is made that would have no parent.
    engine::GameObject* cell = grid && resources ? resources->GetClone(templatePath) : nullptr;
    if (cell) VxUtil::AttachChild(grid, cell);
    return cell;
}

void VxDungeonLobby::Reposition(engine::GameObject* grid) {
    if (auto* layout = grid ? grid->GetComponent<engine::ui::Grid>() : nullptr) layout->Reposition();
}

void VxDungeonLobby::FillItemRewards(engine::GameObject* grid, const std::vector<VxRewardItem>& rewards) {
    if (!grid) return;
    VxUtil::DestroyChildren(grid);
    for (const VxRewardItem& reward : rewards) {
        engine::GameObject* obj = AddCell(grid, CELL_ITEM_REWARD);
        VxCellItemReward* cell = obj ? VxUtil::GetOrAddComponent<VxCellItemReward>(obj) : nullptr;
        // Each pass clones the same template, so a failure ends the loop instead of trying again;
        // cells already added stay and are still laid out below.
        if (!cell) break;
        cell->Init();
        cell->SetData(ItemRow(reward.itemName), reward.amount, false);
    }
    Reposition(grid);
}

void VxDungeonLobby::FillRewardIcons(engine::GameObject* grid, const std::vector<VxRewardItem>& rewards,
                                     RewardAmounts shown) {
    if (!grid) return;
    VxUtil::DestroyChildren(grid);
    for (const VxRewardItem& reward : rewards) {
        // Amounts 5, 0 and 3 give two icons, 5 and 3, with ABOVE_ZERO, and three icons with ALL.
        if (shown == RewardAmounts::ABOVE_ZERO && reward.amount <= 0) continue;
        engine::GameObject* obj = AddCell(grid, CELL_REWARD_ITEM);
        VxCellRewardItem* cell = obj ? VxUtil::GetOrAddComponent<VxCellRewardItem>(obj) : nullptr;
        if (!cell) break;
        cell->Init();
        cell->SetRewardItemData(reward);
    }
    Reposition(grid);
}
