#include "ui/windows/world_boss_window.h"

#include <iterator>
#include <string>

#include "app/managers/world_boss_manager.h"
#include "app/util/number_format.h"
#include "app/util/string_format.h"
#include "app/util/util.h"
#include "data/lang/lang_mgr.h"
#include "data/reader/data_manager.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/tween.h"
#include "guide/required_system.h"
#include "model/character_info.h"
#include "model/game_info.h"
#include "model/my.h"
#include "net/client/net.h"
#include "net/client/net_notice.h"
#include "net/messages/rank_type.h"
#include "presentation/sound_manager.h"
#include "ui/cells/arena_rank_cell.h"
#include "ui/cells/cell_look.h"
#include "ui/framework/gui.h"
#include "ui/framework/rank_element.h"
#include "ui/framework/row_widgets.h"
#include "ui/windows/window_clicks.h"

namespace {

constexpr const char* PAGE_NAMES[] = {"CURR_RANK", "PREV_RANK"};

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

VxRankType RankTypeOf(VxRankKind page) {
    return page == VxRankKind::PREV_RANK ? VxRankType::WORLD_BOSS_PREV : VxRankType::WORLD_BOSS_CURR;
}

}  // namespace

bool VxWorldBossWindow::Init() {
    VxWindow::Init();
    m_posRoom = FindChild("pos_room");
    m_posPlay = FindChild("pos_play");
    m_posRank = FindChild("pos_rank");
    m_labLimitTime = FindChildComponent<engine::ui::Label>("lab_limit_time");
    m_labScore = FindChildComponent<engine::ui::Label>("lab_score");
    m_labSeasonEnd = FindChildComponent<engine::ui::Label>(m_posRoom.get(), "lab_season_end_time");
    EndGame();

    // The page toggles take the names of their pages; only the first starts on.
    if (engine::GameObject* pages = FindChild("grid_pvp_category")) {
        engine::Transform& t = pages->transform();
        for (std::size_t i = 0; i < t.childCount() && i < std::size(PAGE_NAMES); ++i) {
            engine::GameObject& child = t.GetChild(i)->gameObject();
            child.SetName(PAGE_NAMES[i]);
            if (auto* toggle = child.GetComponent<engine::ui::Toggle>()) {
                toggle->group = PAGE_TOGGLE_GROUP;
                toggle->SetValue(i == 0);
            }
            VxBindClick(this, &child, &VxWorldBossWindow::OnClickPage);
            if (i == 1) m_prevToggle = &child;
        }
    }

    m_scoreTweens.clear();
    if (engine::ui::Label* score = m_labScore.get()) {
        for (engine::ui::Tween* tween : score->gameObject().GetComponentsInChildren<engine::ui::Tween>(true))
            m_scoreTweens.emplace_back(tween);
    }
    InvisibleTexts();
    if (const VxDataManager* data = VxDataManager::Instance())
        if (const VxItemData* ticket = data->GetItemDataByString(TICKET_ITEM))
            VxRowWidgets::SetSprite(&gameObject(), "tex_ticket_icon", ticket->IconName);

    VxBindClick(this, FindChild("btn_reward_list"), &VxWorldBossWindow::OnClickRewardList);
    VxBindClick(this, FindChild("btn_start"), &VxWorldBossWindow::OnClickStart);
    VxBindClick(this, FindChild("btn_help"), &VxWorldBossWindow::OnClickHelp);
    SetLimitTime(FIGHT_TIME);
    return true;
}

void VxWorldBossWindow::Update() { UpdateSeasonTime(); }

void VxWorldBossWindow::UpdateSeasonTime() {
    engine::ui::Label* label = m_labSeasonEnd.get();
    const VxCharacterInfo* character = Character();
    if (!label || !character) return;
    int days = 0, hours = 0, minutes = 0, seconds = 0;
    VxUtil::SplitSeconds(character->m_dungeonInfo.m_worldBossRemain, days, hours, minutes, seconds);
    label->text = VxStringFormat::Format(Text(TEXT_SEASON_END),
                                         VxStringFormat::Format(Text(TEXT_DAYS_HOURS_MINUTES), days, hours, minutes));
}

void VxWorldBossWindow::UpdateWindow() {
    if (engine::GameObject* prev = m_prevToggle.get()) VxRequiredSystem::SetRequiredNew(prev, RewardHeld());
    if (const VxCharacterInfo* character = Character())
        VxRowWidgets::SetText(&gameObject(), "lab_arena_ticket",
                              VxStringFormat::Format("{0:n0}", character->GetGoodsAmount(TICKET_ITEM)));
    SetWorldBossCategory(m_category);
}

void VxWorldBossWindow::OnClickPage() {
    engine::ui::Toggle* active = engine::ui::Toggle::GetActiveToggle(PAGE_TOGGLE_GROUP);
    if (!active) return;
    const std::string& name = active->gameObject().name();
    VxRankKind page;
    if (name == PAGE_NAMES[0])
        page = VxRankKind::CURR_RANK;
    else if (name == PAGE_NAMES[1])
        page = VxRankKind::PREV_RANK;
    else
        return;
    if (page == m_category) return;
    if (VxSoundManager* sound = VxSoundManager::IfExists()) sound->PlaySoundFx(std::string(SFX_PAGE));
    if (VxNet* net = VxNet::Instance()) net->REQ_SHOW_RANK(RankTypeOf(page));
}

void VxWorldBossWindow::SetWorldBossCategory(VxRankKind page) {
    m_category = page;
    if (engine::GameObject* rank = m_posRank.get()) rank->SetActive(true);
    const auto kind = static_cast<std::uint8_t>(RankTypeOf(page));
    VxGameInfo* game = VxGameInfo::Instance();
    const VxRankScore* own = game ? game->GetMyRankInfo(kind) : nullptr;
    if (game) game->ExtractRankInfoGroup(kind);
    if (VxArenaRankCell* cell = TryFindChildComponent<VxArenaRankCell>("cell_rank_pvp_my")) cell->SetRankInfo(own, true);
    if (VxRankScrollWrapper* list = TryFindChildComponent<VxRankScrollWrapper>("rank_wrapper")) list->Refresh();
    if (page == VxRankKind::PREV_RANK && RewardHeld())
        if (VxNet* net = VxNet::Instance()) net->REQ_DUNGEON_REWARD(VxDungeonType::WORLD_BOSS, 0);
}

void VxWorldBossWindow::OnClickStart() {
    if (RewardHeld()) {
        VxNetNotice::ShowBox(VxMessageBoxType::OK, Text(TEXT_REWARD_HELD), {}, {});
        return;
    }
    const VxCharacterInfo* character = Character();
    if (!character || character->GetGoodsAmount(TICKET_ITEM) < 1) {
        VxNetNotice::ShowBox(VxMessageBoxType::OK, Text(TEXT_NO_TICKET), {}, {});
        return;
    }
    const VxWorldBossSeasonInfo* season = character->m_dungeonInfo.m_worldBossSeason.get();
    if (!season) return;
    if (VxNet* net = VxNet::Instance()) net->REQ_ENTER_DUNGEON(VxDungeonType::WORLD_BOSS, season->m_baseValue1);
}

void VxWorldBossWindow::OnClickRewardList() {
    if (VxGui* gui = VxGui::Instance()) gui->CreateWorldBossRankRewardInfoWindow();
}

void VxWorldBossWindow::OnClickHelp() {
    if (VxGui* gui = VxGui::Instance()) gui->CreateHelpWindow();
}

void VxWorldBossWindow::Close() {
    if (VxRequiredSystem* required = VxRequiredSystem::Instance()) required->ConfirmContents();
    VxWindow::Close();
}

void VxWorldBossWindow::PlayGame() {
    if (engine::GameObject* room = m_posRoom.get()) room->SetActive(false);
    if (engine::GameObject* play = m_posPlay.get()) play->SetActive(true);
    SetLimitTime(FIGHT_TIME);
}

void VxWorldBossWindow::EndGame() {
    if (engine::GameObject* room = m_posRoom.get()) room->SetActive(true);
    if (engine::GameObject* play = m_posPlay.get()) play->SetActive(false);
}

void VxWorldBossWindow::SetLimitTime(float seconds) {
    engine::ui::Label* label = m_labLimitTime.get();
    if (!label) return;
    const std::string clock = VxUtil::GetClockText(seconds);
    label->text = seconds <= RED_TIME ? VxStringFormat::Format(RED_FORMAT, clock) : clock;
}

void VxWorldBossWindow::SetScore(double score) {
    engine::ui::Label* label = m_labScore.get();
    if (!label) return;
    for (const auto& tween : m_scoreTweens)
        if (engine::ui::Tween* t = tween.get()) t->SetEnabled(false);
    label->gameObject().SetActive(true);
    label->SetAlpha(1.0f);
    label->text = VxNumberFormat::ToUnitText(score);
    for (const auto& tween : m_scoreTweens)
        if (engine::ui::Tween* t = tween.get()) {
            t->ResetToBeginning();
            t->SetEnabled(true);
        }
}

void VxWorldBossWindow::InvisibleTexts() {
    if (engine::ui::Label* label = m_labScore.get()) label->gameObject().SetActive(false);
}
