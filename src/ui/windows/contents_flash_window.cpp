/*
 * Drives the flash contest's lobby and its in-play texts. RequestPage asks for a ranking, while
 * SetFlashCategory switches the visible page and FillPage draws whatever VxGameInfo holds for that
 * rank kind. A held season reward ties the lobby together: it marks the previous-season toggle,
 * blocks the start, and is claimed by showing the previous page. The score, grade and combo
 * setters work apart from this, on three pop labels found in Init.
 */
#include "ui/windows/contents_flash_window.h"

#include "core/util/number_format.h"
#include "core/util/string_format.h"
#include "core/util/util.h"
#include "data/kinds/tutorial_quest_type.h"
#include "guide/required_system.h"
#include "guide/tutorial_system.h"
#include "managers/contents_flash_manager.h"
#include "model/character_info.h"
#include "model/game_info.h"
#include "model/my.h"
#include "net/client/net.h"
#include "net/client/net_notice.h"
#include "ui/cells/arena_rank_cell.h"
#include "ui/framework/gui.h"
#include "ui/framework/row_widgets.h"
#include "ui/windows/window_clicks.h"
#include "wire/messages/rank_type.h"

namespace {

// False when the manager does not exist, so the start is then not blocked and no claim is sent.
bool RewardHeld() {
    const VxContentsFlashManager* flash = VxContentsFlashManager::Instance();
    return flash && flash->IsHaveFlashReward(VxDungeonType::FLASH);
}

const VxCharacterInfo* Character() {
    VxMy* my = VxMy::Instance();
    return my ? my->CharacterInfo() : nullptr;
}

}  // namespace

bool VxContentsFlashWindow::Init() {
    VxWindow::Init();
    InitLobby(PAGE_TOGGLE_GROUP, TICKET_ITEM);
    m_combo.Find(*this, "lab_combo");
    m_grade.Find(*this, "lab_grade");
    m_flashScore.Find(*this, "lab_score");
    VxBindClick(this, TryFindChild("btn_reward_list"), &VxContentsFlashWindow::OnClickRewardList);
    VxBindClick(this, TryFindChild("btn_help"), &VxContentsFlashWindow::OnClickHelp);
    VxBindClick(this, TryFindChild("btn_start"), &VxContentsFlashWindow::OnClickStart);
    VxBindClick(this, TryFindChild("btn_slash"), &VxContentsFlashWindow::OnNothing);
    VxBindClick(this, TryFindChild("btn_defeat"), &VxContentsFlashWindow::OnNothing);
    return true;
}

void VxContentsFlashWindow::UpdateWindow() {
    if (engine::GameObject* prev = PrevToggle()) VxRequiredSystem::SetRequiredNew(prev, RewardHeld());
    ShowTickets(TICKET_ITEM);
    SetFlashCategory(Category());
    // The help opens on every update until the T_FLASH_ENTER step is complete; with no tutorial
    // system it opens only by its button.
    const VxTutorialSystem* tutorial = VxTutorialSystem::IfExists();
    if (tutorial && !tutorial->IsCompleteTutorialByType(VxTutorialQuestType::T_FLASH_ENTER)) OnClickHelp();
}

void VxContentsFlashWindow::RequestPage(VxRankKind page) {
    if (VxNet* net = VxNet::Instance())
        net->REQ_SHOW_RANK(page == VxRankKind::PREV_RANK ? VxRankType::FLASH_PREV : VxRankType::FLASH_CURR);
}

// Both pages use the same child names, so the own-rank cell and the grid are looked up under the
// page and not under the window. Without game info both are given null.
void VxContentsFlashWindow::FillPage(const char* pageName, std::uint8_t rankKind) {
    engine::GameObject* page = TryFindChild(pageName);
    if (!page) return;
    VxGameInfo* game = VxGameInfo::Instance();
    if (auto* own = VxUtil::FindChildComponent<VxArenaRankCell>(page, "cell_rank_pvp_my"))
        own->SetRankInfo(game ? game->GetMyRankInfo(rankKind) : nullptr, false);
    VxRewardGrid::FillRanking(VxUtil::FindChild(page, "grid_rank", true),
                              game ? game->GetRankInfoGroup(rankKind) : nullptr);
}

void VxContentsFlashWindow::SetFlashCategory(VxRankKind page) {
    SetCategory(page);
    const bool previous = page == VxRankKind::PREV_RANK;
    engine::GameObject* self = &gameObject();
    VxRowWidgets::SetActive(self, "pos_rank", !previous);
    VxRowWidgets::SetActive(self, "pos_prev_rank", previous);
    FillPage(previous ? "pos_prev_rank" : "pos_rank",
             static_cast<std::uint8_t>(previous ? VxRankType::FLASH_PREV : VxRankType::FLASH_CURR));
    // Showing the previous page is itself the claim; there is no separate button for it here. The
    // request is repeated on a later update for as long as the manager still reports the reward as
    // held.
    if (previous && RewardHeld())
        if (VxNet* net = VxNet::Instance()) net->REQ_DUNGEON_REWARD(VxDungeonType::FLASH, 0);
}

void VxContentsFlashWindow::OnClickStart() {
    // The reward is tested before the ticket, so a player with a held reward and no ticket is told
    // about the reward.
    if (RewardHeld()) {
        VxNetNotice::ShowBox(VxMessageBoxType::OK, VxNetNotice::Text(TEXT_REWARD_HELD), {}, {});
        return;
    }
    const VxCharacterInfo* character = Character();
    if (character && character->GetGoodsAmount(TICKET_ITEM) > 0) {
        // Holding a ticket is not enough: m_canEnterDungeon must be set too. When it is not, the
        // click ends without a box, because the no-ticket message below would be wrong.
        const VxGameInfo* game = VxGameInfo::IfExists();
        if (game && game->m_canEnterDungeon)
            if (VxNet* net = VxNet::Instance()) net->REQ_ENTER_DUNGEON(VxDungeonType::FLASH, 1);
        return;
    }
    VxNetNotice::ShowBox(VxMessageBoxType::OK, NO_TICKET, {}, {});
}

void VxContentsFlashWindow::SetScore(std::int64_t score) {
    m_flashScore.Pop(VxStringFormat::Format("{0:n0}", score));
}

void VxContentsFlashWindow::SetGradeText(std::string text) {
    m_grade.Pop(std::move(text));
}

void VxContentsFlashWindow::SetComboCount(std::int64_t count) {
    // A count of 1 hides the label and 2 is the first to pop.
    if (count < 2) {
        m_combo.Hide();
        return;
    }
    m_combo.Pop(VxStringFormat::Format("{0} COMBO", VxNumberFormat::ToUnitText(static_cast<double>(count))));
}

// A further pop label has to be hidden here as well, or it stays on screen after the others go.
void VxContentsFlashWindow::InvisibleTexts() {
    m_combo.Hide();
    m_grade.Hide();
    m_flashScore.Hide();
}

void VxContentsFlashWindow::OnClickRewardList() {
    if (VxGui* gui = VxGui::Instance()) gui->CreateFlashRankRewardInfoWindow();
}

void VxContentsFlashWindow::OnClickHelp() {
    if (VxGui* gui = VxGui::Instance()) gui->CreateHelpFlashWindow();
}
