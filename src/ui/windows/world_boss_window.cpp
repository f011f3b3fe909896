/*
 * Runs the world-boss lobby on top of the shared contest lobby. UpdateWindow redraws the reward
 * mark, boss element, tickets and open ranking page, while Update refreshes only the season time.
 * Whether a reward is held steers several parts: it marks the previous-rank toggle, makes that
 * page claim the reward and blocks the start button.
 */
#include "ui/windows/world_boss_window.h"

#include <string>

#include "data/lang/lang_mgr.h"
#include "data/reader/data_manager.h"
#include "data/tables/dungeon_tables.h"
#include "data/tables/monster_tables.h"
#include "guide/required_system.h"
#include "managers/world_boss_manager.h"
#include "model/character_info.h"
#include "model/my.h"
#include "net/client/net.h"
#include "net/client/net_notice.h"
#include "ui/framework/gui.h"
#include "ui/windows/cell_element_mark.h"
#include "ui/windows/window_clicks.h"
#include "wire/messages/rank_type.h"

namespace {

VxCharacterInfo* Character() {
    VxMy* my = VxMy::Instance();
    return my ? my->CharacterInfo() : nullptr;
}

std::string Text(int key) {
    const VxLangMgr* lang = VxLangMgr::Instance();
    return lang ? lang->GetText(key) : std::string();
}

bool RewardHeld() {
    const VxWorldBossManager* boss = VxWorldBossManager::Instance();
    return boss && boss->IsHaveWorldBossReward();
}

// Any page other than PREV_RANK maps to the current ranking.
VxRankType RankTypeOf(VxRankKind page) {
    return page == VxRankKind::PREV_RANK ? VxRankType::WORLD_BOSS_PREV : VxRankType::WORLD_BOSS_CURR;
}

}  // namespace

bool VxWorldBossWindow::Init() {
    VxWindow::Init();
    InitLobby(PAGE_TOGGLE_GROUP, TICKET_ITEM);
    VxBindClick(this, TryFindChild("btn_reward_list"), &VxWorldBossWindow::OnClickRewardList);
    VxBindClick(this, TryFindChild("btn_start"), &VxWorldBossWindow::OnClickStart);
    VxBindClick(this, TryFindChild("btn_help"), &VxWorldBossWindow::OnClickHelp);
    return true;
}

void VxWorldBossWindow::Update() {
    if (const VxCharacterInfo* character = Character())
        ShowSeasonTime(character->m_dungeonInfo.m_worldBossRemain);
}

void VxWorldBossWindow::UpdateWindow() {
    if (engine::GameObject* prev = PrevToggle()) VxRequiredSystem::SetRequiredNew(prev, RewardHeld());
    ShowBossElement();
    ShowTickets(TICKET_ITEM);
    // This redraws the open page, so with the previous ranking open and a reward held, a plain
    // window update also sends the claim.
    SetWorldBossCategory(Category());
}

// The element is reached in steps: the season's m_baseValue2 picks the world-boss row, that row's
// textA names the monster, and the monster row holds the element. A gap at any step ends in a null
// boss.
void VxWorldBossWindow::ShowBossElement() {
    const VxCharacterInfo* character = Character();
    const VxWorldBossSeasonInfo* season =
        character ? character->m_dungeonInfo.m_worldBossSeason.get() : nullptr;
    const VxDataManager* data = VxDataManager::IfExists();
    // The same row the world-boss run fights.
    const VxDungeonWorldBossData* row =
        season && data ? data->GetDungeonWorldBossData(season->m_baseValue2) : nullptr;
    const VxMonsterData* boss = row ? data->GetMonsterDataByName(row->textA) : nullptr;
    VxCellElementMark* mark = TryFindChildComponent<VxCellElementMark>("spr_element_mark");
    if (mark && boss) mark->SetElement(boss->element);
}

void VxWorldBossWindow::RequestPage(VxRankKind page) {
    if (VxNet* net = VxNet::Instance()) net->REQ_SHOW_RANK(RankTypeOf(page));
}

void VxWorldBossWindow::SetWorldBossCategory(VxRankKind page) {
    ShowRanking(page, static_cast<std::uint8_t>(RankTypeOf(page)));
    // The claim goes out on each call while the reward is still held, and stops once the manager
    // no longer reports one.
    if (page == VxRankKind::PREV_RANK && RewardHeld())
        if (VxNet* net = VxNet::Instance()) net->REQ_DUNGEON_REWARD(VxDungeonType::WORLD_BOSS, 0);
}

void VxWorldBossWindow::OnClickStart() {
    // Tested before the ticket, so a player with a held reward and no ticket is told about the
    // reward.
    if (RewardHeld()) {
        VxNetNotice::ShowBox(VxMessageBoxType::OK, Text(TEXT_REWARD_HELD), {}, {});
        return;
    }
    const VxCharacterInfo* character = Character();
    // A missing character is treated as having no ticket, which also guarantees a character for
    // the season lookup below.
    if (!character || character->GetGoodsAmount(TICKET_ITEM) < 1) {
        VxNetNotice::ShowBox(VxMessageBoxType::OK, Text(TEXT_NO_TICKET), {}, {});
        return;
    }
    const VxWorldBossSeasonInfo* season = character->m_dungeonInfo.m_worldBossSeason.get();
    if (!season) return;
    // Entry sends m_baseValue1, whereas ShowBossElement looks its row up by m_baseValue2; the two
    // are not interchangeable.
    if (VxNet* net = VxNet::Instance())
        net->REQ_ENTER_DUNGEON(VxDungeonType::WORLD_BOSS, season->m_baseValue1);
}

void VxWorldBossWindow::OnClickRewardList() {
    if (VxGui* gui = VxGui::Instance()) gui->CreateWorldBossRankRewardInfoWindow();
}

void VxWorldBossWindow::OnClickHelp() {
    if (VxGui* gui = VxGui::Instance()) gui->CreateHelpWindow();
}

void VxWorldBossWindow::Close() {
    // Contents are confirmed on every close, whether or not a reward was claimed.
    if (VxRequiredSystem* required = VxRequiredSystem::Instance()) required->ConfirmContents();
    VxWindow::Close();
}
