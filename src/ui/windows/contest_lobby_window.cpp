/*
 * Fills and switches the widgets of a season competition window. InitLobby has to run first, since
 * the layout, clock, season time and score methods work on the references it stores and do nothing
 * while those are empty. A click on a page toggle goes through OnClickPage to the virtual
 * RequestPage, and ShowRanking later records that page and redraws the own line and the list.
 * PopLabel holds the score label together with its tweens, so that each new score restarts the
 * animation.
 */
#include "ui/windows/contest_lobby_window.h"

#include <iterator>
#include <string>

#include "core/util/number_format.h"
#include "core/util/string_format.h"
#include "core/util/util.h"
#include "data/lang/lang_mgr.h"
#include "data/reader/data_manager.h"
#include "engine/log.h"
#include "engine/transform.h"
#include "engine/ui/controls.h"
#include "model/character_info.h"
#include "model/game_info.h"
#include "model/my.h"
#include "presentation/sound_manager.h"
#include "ui/cells/arena_rank_cell.h"
#include "ui/framework/rank_element.h"
#include "ui/framework/row_widgets.h"
#include "ui/windows/window_clicks.h"

namespace {

constexpr const char* PAGE_NAMES[] = {"CURR_RANK", "PREV_RANK"};

std::string Text(int key) {
    const VxLangMgr* lang = VxLangMgr::Instance();
    return lang ? lang->GetText(key) : std::string();
}

const VxCharacterInfo* Character() {
    VxMy* my = VxMy::Instance();
    return my ? my->CharacterInfo() : nullptr;
}

}  // namespace

// The order matters: the season label is searched below m_posRoom, and EndGame switches the room
// and play objects, so both references must be set before those steps.
void VxContestLobbyWindow::InitLobby(int toggleGroup, std::string_view ticketItem) {
    m_toggleGroup = toggleGroup;
    m_posRoom = TryFindChild("pos_room");
    m_posPlay = TryFindChild("pos_play");
    m_posRank = TryFindChild("pos_rank");
    m_labLimitTime = TryFindChildComponent<engine::ui::Label>("lab_limit_time");
    m_labSeasonEnd = VxUtil::FindChildComponent<engine::ui::Label>(m_posRoom.get(), "lab_season_end_time");
    EndGame();

    // Index 1 makes the helper return the PREV_RANK child, which PrevToggle hands to derived
    // windows; it is null when the grid is missing or has fewer than two children. The first
    // toggle starts on, in line with the initial CURR_RANK category.
    m_prevToggle = VxNamePageToggles(this, TryFindChild("grid_pvp_category"), PAGE_NAMES, toggleGroup, 1,
                                     &VxContestLobbyWindow::OnClickPage);
    m_score.Find(*this, "lab_score");
    if (const VxDataManager* data = VxDataManager::Instance())
        if (const VxItemData* ticket = data->GetItemDataByString(std::string(ticketItem)))
            VxRowWidgets::SetSprite(&gameObject(), "tex_ticket_icon", ticket->IconName);
    SetLimitTime(FIGHT_TIME);
}

void VxContestLobbyWindow::ShowTickets(std::string_view ticketItem) {
    if (const VxCharacterInfo* character = Character())
        VxRowWidgets::SetText(&gameObject(), "lab_arena_ticket",
                              VxStringFormat::Format("{0:n0}", character->GetGoodsAmount(ticketItem)));
}

// Two formats are nested: the inner one builds the duration, the outer one places it in the season
// text. Seconds are split off but not shown, so 93784 seconds (1 day, 2 hours, 3 minutes, 4
// seconds) passes 1, 2 and 3.
void VxContestLobbyWindow::ShowSeasonTime(double seconds) {
    engine::ui::Label* label = m_labSeasonEnd.get();
    if (!label) return;
    int days = 0, hours = 0, minutes = 0, secs = 0;
    VxUtil::SplitSeconds(seconds, days, hours, minutes, secs);
    label->text = VxStringFormat::Format(
        Text(TEXT_SEASON_END), VxStringFormat::Format(Text(TEXT_DAYS_HOURS_MINUTES), days, hours, minutes));
}

void VxContestLobbyWindow::ShowRanking(VxRankKind page, std::uint8_t rankKind) {
    // Recorded before any widget is looked up, so OnClickPage ignores clicks on this page even if
    // the template lacks the ranking widgets.
    m_category = page;
    if (engine::GameObject* rank = m_posRank.get()) rank->SetActive(true);
    VxGameInfo* game = VxGameInfo::Instance();
    const VxRankScore* own = game ? game->GetMyRankInfo(rankKind) : nullptr;
    if (game) game->ExtractRankInfoGroup(rankKind);
    if (VxArenaRankCell* cell = TryFindChildComponent<VxArenaRankCell>("cell_rank_pvp_my")) {
        cell->SetRankInfo(own, true);
        cell->SetOwnIcon();
    }
    if (VxRankScrollWrapper* list = TryFindChildComponent<VxRankScrollWrapper>("rank_wrapper"))
        list->Refresh();
}

void VxContestLobbyWindow::RequestPage(VxRankKind) {
    engine::Log::Error("VxContestLobbyWindow: " + std::string(TemplateName()) + " asks for no ranking page");
}

// Both toggles share this handler and it receives no sender, so the page is read from the name of
// the group's active toggle, which VxNamePageToggles set.
void VxContestLobbyWindow::OnClickPage() {
    engine::ui::Toggle* active = engine::ui::Toggle::GetActiveToggle(m_toggleGroup);
    if (!active) return;
    const std::string& name = active->gameObject().name();
    VxRankKind page;
    if (name == PAGE_NAMES[0])
        page = VxRankKind::CURR_RANK;
    else if (name == PAGE_NAMES[1])
        page = VxRankKind::PREV_RANK;
    else
        return;
    // m_category is not changed by the click itself. Until ShowRanking or SetCategory stores the
    // new page, clicking its toggle again sends another request.
    if (page == m_category) return;
    if (VxSoundManager* sound = VxSoundManager::IfExists()) sound->PlaySoundFx(std::string(SFX_PAGE));
    RequestPage(page);
}

void VxContestLobbyWindow::PlayGame() {
    if (engine::GameObject* room = m_posRoom.get()) room->SetActive(false);
    if (engine::GameObject* play = m_posPlay.get()) play->SetActive(true);
    SetLimitTime(FIGHT_TIME);
}

void VxContestLobbyWindow::EndGame() {
    if (engine::GameObject* room = m_posRoom.get()) room->SetActive(true);
    if (engine::GameObject* play = m_posPlay.get()) play->SetActive(false);
}

void VxContestLobbyWindow::SetLimitTime(float seconds) {
    engine::ui::Label* label = m_labLimitTime.get();
    if (!label) return;
    const std::string clock = VxUtil::GetClockText(seconds);
    // The limit is inclusive: 10.0 seconds gets the colour prefix, 10.4 does not.
    label->text = seconds <= RED_TIME ? VxStringFormat::Format(RED_FORMAT, clock) : clock;
}

void VxContestLobbyWindow::PopLabel::Find(VxWindow& window, std::string_view name) {
    label = window.TryFindChildComponent<engine::ui::Label>(name);
    // Clearing first keeps a repeated Find from collecting tweens twice. Passing true also
    // collects tweens on inactive children.
    tweens.clear();
    if (engine::ui::Label* found = label.get())
        for (engine::ui::Tween* tween : found->gameObject().GetComponentsInChildren<engine::ui::Tween>(true))
            tweens.emplace_back(tween);
    Hide();
}

void VxContestLobbyWindow::PopLabel::Pop(std::string text) {
    engine::ui::Label* shown = label.get();
    if (!shown) return;
    // Tweens still running from the previous pop are stopped first, so they cannot go on changing
    // the label while its alpha and text are set.
    for (const auto& tween : tweens)
        if (engine::ui::Tween* t = tween.get()) t->SetEnabled(false);
    shown->gameObject().SetActive(true);
    shown->SetAlpha(1.0f);
    shown->text = std::move(text);
    for (const auto& tween : tweens)
        if (engine::ui::Tween* t = tween.get()) {
            // Rewound before being enabled, so the animation starts at its first frame and not
            // where the last pop stopped.
            t->ResetToBeginning();
            t->SetEnabled(true);
        }
}

void VxContestLobbyWindow::PopLabel::Hide() {
    if (engine::ui::Label* shown = label.get()) shown->gameObject().SetActive(false);
}

void VxContestLobbyWindow::SetScore(double score) {
    m_score.Pop(VxNumberFormat::ToUnitText(score));
}

void VxContestLobbyWindow::InvisibleTexts() {
    m_score.Hide();
}
