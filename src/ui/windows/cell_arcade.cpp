/*
 * Fills one arcade floor from a table row and turns its two buttons into a server request and a
 * reward window. Init has to run before SetData, since it looks up the child widgets that SetData
 * writes and binds the clicks. SetData keeps the row, which both click handlers read later. The
 * lock reflects the character's arcade record at the moment SetData ran.
 */
#include "ui/windows/cell_arcade.h"

#include "core/base/resource_manager.h"
#include "core/util/string_format.h"
#include "core/util/util.h"
#include "data/reader/data_manager.h"
#include "data/tables/dungeon_tables.h"
#include "data/tables/monster_tables.h"
#include "model/character_info.h"
#include "model/game_info.h"
#include "net/client/net.h"
#include "ui/framework/gui.h"
#include "ui/windows/dungeon_arcade_reward_info_window.h"
#include "ui/windows/dungeon_lobby.h"
#include "ui/windows/window_clicks.h"
#include "ui/windows/window_texts.h"
#include "wire/messages/dungeon_type.h"

bool VxCellArcade::Init() {
    engine::GameObject* root = &gameObject();
    m_img = VxUtil::FindChildComponent<engine::ui::Texture>(root, "img");
    m_labBossName = VxUtil::FindChildComponent<engine::ui::Label>(root, "lab_boss_name");
    m_labFloor = VxUtil::FindChildComponent<engine::ui::Label>(root, "lab_floor");
    m_gridItem = VxUtil::FindChild(root, "grid_item", true);
    m_sprLock = VxUtil::FindChild(root, "spr_lock", true);
    VxBindClick(this, VxUtil::FindChild(root, "btn_enter", true), &VxCellArcade::OnClickEnter);
    VxBindClick(this, VxUtil::FindChild(root, "btn_reward_list", true), &VxCellArcade::OnClickRewardList);
    return true;
}

// No character or no record counts as floor 0, so a predecessor at stage 1 still locks.
int VxCellArcade::ClearedFloor(int bossType) {
    const VxCharacterInfo* character = VxDungeonLobby::Character();
    const auto record = character ? character->m_dungeonInfo.GetArcadeInfo(bossType) : nullptr;
    return record ? record->m_value3 : 0;
}

void VxCellArcade::SetData(const VxDungeonArcadeData* row) {
    // Stored before the null check, so a null row also turns both clicks off, while the widgets
    // keep what they showed.
    m_row = row;
    if (!row) return;
    if (engine::ui::Texture* image = m_img.get())
        if (VxResourceManager* resources = VxResourceManager::Instance())
            image->mainTexture = resources->LoadTexture(VxStringFormat::Format(PICTURE, row->textB));
    const VxDataManager* data = VxDataManager::IfExists();
    if (engine::ui::Label* label = m_labBossName.get()) {
        const VxMonsterData* boss = data ? data->GetMonsterDataByName(row->textA) : nullptr;
        label->text = boss ? boss->name : std::string();
    }
    if (engine::ui::Label* label = m_labFloor.get()) label->text = VxWindowText(TEXT_FLOOR, row->stage);
    // Every reward of the floor, amounts of 0 included; only the reward lists leave those out.
    VxDungeonLobby::FillRewardIcons(m_gridItem.get(), row->rewards, VxDungeonLobby::RewardAmounts::ALL);
    // The open flag decides only when no predecessor is named or its row isn't found; otherwise
    // the cleared floor replaces it. With a predecessor at stage 4, a record of 3 gives 3 < 4 and
    // locks, and a record of 4 unlocks. The record is looked up by the predecessor's group.
    bool locked = !row->flagA;
    if (row->numberH != 0)
        if (const VxDungeonArcadeData* previous =
                data ? data->GetDungeonArcadeDataByIndex(row->numberH) : nullptr)
            locked = ClearedFloor(previous->group) < previous->stage;
    if (engine::GameObject* lock = m_sprLock.get()) lock->SetActive(locked);
}

void VxCellArcade::OnClickEnter() {
    if (!m_row) return;
    const VxCharacterInfo* character = VxDungeonLobby::Character();
    if (!character || !character->HasTrialKey()) {
        VxDungeonLobby::Box(std::string(TEXT_NO_TRIAL_KEY));
        return;
    }
    // A dungeon that can't be entered yet ends the click silently, while a missing key gets a
    // message box.
    const VxGameInfo* game = VxGameInfo::IfExists();
    if (!game || !game->m_canEnterDungeon) return;
    if (VxNet* net = VxNet::Instance())
        net->REQ_ENTER_DUNGEON(VxDungeonType::ARCADE, static_cast<std::uint64_t>(m_row->id));
}

void VxCellArcade::OnClickRewardList() {
    if (!m_row) return;
    VxGui* gui = VxGui::Instance();
    if (!gui) return;
    gui->CreateContentsDungeonArcadeRewardWindow();
    if (VxDungeonArcadeRewardInfoWindow* window = gui->ContentsArcadeRewardInfoWindow())
        window->SetBossType(m_row->group);
}
