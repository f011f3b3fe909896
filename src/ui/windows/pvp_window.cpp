/*
 * Shows one of four duel pages at a time and, in its place when asked, a panel presenting the two
 * duellists. A page click either draws the opponents at once or sends a request, in which case the
 * page changes only when SetArenaCategory is called later. SetArenaCategory is the one place that
 * stores the page, switches the panels and draws the content, and UpdateWindow goes through it
 * again to redraw the stored page. The lists are rebuilt from the arena manager and the game info
 * on each draw, so the window keeps no copy of them.
 */
#include "ui/windows/pvp_window.h"

#include <iterator>
#include <string>

#include "core/util/string_format.h"
#include "core/util/util.h"
#include "data/reader/data_manager.h"
#include "engine/transform.h"
#include "engine/ui/controls.h"
#include "engine/ui/markup.h"
#include "engine/ui/sprite.h"
#include "guide/required_system.h"
#include "managers/arena_manager.h"
#include "model/character_info.h"
#include "model/game_info.h"
#include "model/my.h"
#include "net/client/net.h"
#include "presentation/rtt_view_duel_info.h"
#include "presentation/sound_manager.h"
#include "ui/cells/arena_rank_cell.h"
#include "ui/cells/arena_result_cell.h"
#include "ui/cells/cell_arena_hunter_info.h"
#include "ui/cells/reward_grid.h"
#include "ui/framework/gui.h"
#include "ui/framework/row_widgets.h"
#include "ui/windows/contest_lobby_window.h"
#include "ui/windows/window_clicks.h"
#include "wire/messages/rank_type.h"

namespace {

// The order must match the values of VxDuelCategory, because OnClickPage casts the index found
// here to that enum: DUEL_RECORD sits at index 3 and is category 3. The strings are also the names
// by which the pressed toggle is recognised.
constexpr const char* PAGE_NAMES[] = {"DUEL_ENEMY", "DUEL_RANK", "DUEL_PREV_RANK", "DUEL_RECORD"};

VxCharacterInfo* Character() {
    VxMy* my = VxMy::Instance();
    return my ? my->CharacterInfo() : nullptr;
}

// Decides both the mark on the previous season toggle and whether opening that page sends a claim,
// so the two follow the same condition.
bool RewardHeld() {
    const VxArenaManager* arena = VxArenaManager::Instance();
    return arena && arena->IsHaveArenaReward(VxDungeonType::ARENA);
}

}  // namespace

bool VxPvpWindow::Init() {
    VxWindow::Init();
    engine::GameObject* self = &gameObject();
    // The same starting state that SetVisibleDuelInfo(false) and SetVisibleSpeech(false) produce:
    // pages shown, duel panel and both bubbles hidden.
    VxRowWidgets::SetActive(self, "pos_duel_info", false);
    VxRowWidgets::SetActive(self, "pos_arena", true);
    VxRowWidgets::SetActive(self, "speech_bubble_1p", false);
    VxRowWidgets::SetActive(self, "speech_bubble_2p", false);
    // The returned object is kept because UpdateWindow puts the reward mark on it.
    m_prevToggle = VxNamePageToggles(this, TryFindChild("grid_pvp_category"), PAGE_NAMES, PAGE_TOGGLE_GROUP,
                                     2, &VxPvpWindow::OnClickPage);
    // The two ticket items are looked up by name; one without an item row leaves its icon as the
    // template has it.
    if (const VxDataManager* data = VxDataManager::Instance()) {
        if (const VxItemData* ticket = data->GetItemDataByString(TICKET_ITEM))
            VxRowWidgets::SetSprite(self, "tex_ticket_icon", ticket->IconName);
        if (const VxItemData* ticket = data->GetItemDataByString(TICKET_ITEM_FREE))
            VxRowWidgets::SetSprite(self, "tex_ticket_icon_free", ticket->IconName);
    }
    VxBindClick(this, TryFindChild("btn_reward_list"), &VxPvpWindow::OnClickRewardList);
    VxBindClick(this, TryFindChild("btn_chang_ment"), &VxPvpWindow::OnClickChangeMent);
    return true;
}

void VxPvpWindow::UpdateWindow() {
    if (engine::GameObject* prev = m_prevToggle.get()) VxRequiredSystem::SetRequiredNew(prev, RewardHeld());
    SetArenaCategory(m_category);
}

void VxPvpWindow::Close() {
    if (VxRequiredSystem* required = VxRequiredSystem::Instance()) required->ConfirmContents();
    VxWindow::Close();
}

// The category is stored first, so a later UpdateWindow redraws this same page. Both rankings
// share the panel pos_rank and differ only in the flag given to DrawRanking.
void VxPvpWindow::SetArenaCategory(VxDuelCategory category) {
    m_category = category;
    engine::GameObject* self = &gameObject();
    const bool ranking = category == VxDuelCategory::DUEL_RANK || category == VxDuelCategory::DUEL_PREV_RANK;
    VxRowWidgets::SetActive(self, "pos_enemy", category == VxDuelCategory::DUEL_ENEMY);
    VxRowWidgets::SetActive(self, "pos_rank", ranking);
    VxRowWidgets::SetActive(self, "pos_record", category == VxDuelCategory::DUEL_RECORD);
    // Hidden for every category: a held duel reward is claimed by opening the previous season
    // page, not by a button.
    VxRowWidgets::SetActive(self, "btn_reward", false);
    switch (category) {
        case VxDuelCategory::DUEL_ENEMY:
            DrawEnemies();
            break;
        case VxDuelCategory::DUEL_RANK:
            DrawRanking(false);
            break;
        case VxDuelCategory::DUEL_PREV_RANK:
            DrawRanking(true);
            // The claim belongs to drawing the page, so a refresh while this page is open also
            // sends it, for as long as the arena manager still reports a reward.
            if (RewardHeld())
                if (VxNet* net = VxNet::Instance()) net->REQ_DUNGEON_REWARD(VxDungeonType::ARENA, 0);
            break;
        case VxDuelCategory::DUEL_RECORD:
            DrawRecords();
            break;
    }
}

// Without a character the ticket counts and the comment keep their former texts. They are written
// before the grid is looked up, so a missing grid costs only the opponent list.
void VxPvpWindow::DrawEnemies() {
    engine::GameObject* self = &gameObject();
    if (const VxCharacterInfo* character = Character()) {
        VxRowWidgets::SetText(self, "lab_arena_ticket",
                              VxStringFormat::Format("{0:n0}", character->GetGoodsAmount(TICKET_ITEM)));
        VxRowWidgets::SetText(self, "lab_arena_ticket_free",
                              VxStringFormat::Format("{0:n0}", character->GetGoodsAmount(TICKET_ITEM_FREE)));
        VxRowWidgets::SetPlainText(self, "lab_pvp_ment", character->m_profileText);
    }
    engine::GameObject* grid = TryFindChild("grid_enemy");
    if (!grid) return;
    VxUtil::DestroyChildren(grid);
    const VxArenaManager* arena = VxArenaManager::Instance();
    // Without a manager or a list of this type the loop is skipped, and the grid, already emptied
    // above, stays empty.
    if (const auto* hunters = arena ? arena->GetHunterInfosByType(OPPONENT_LIST_TYPE) : nullptr) {
        for (const VxArenaHunterInfo& hunter : *hunters) {
            engine::GameObject* cell = VxRewardGrid::CloneUnder(grid, VxCellArenaHunterInfo::TEMPLATE);
            if (auto* opponent = cell ? cell->GetComponent<VxCellArenaHunterInfo>() : nullptr) {
                opponent->Init();
                opponent->SetData(hunter);
            }
        }
    }
    VxRewardGrid::Relayout(grid);
}

// The own line and the list are read with the same kind, so both belong to the same season.
// Without game info both are given null.
void VxPvpWindow::DrawRanking(bool previous) {
    const auto kind = static_cast<std::uint8_t>(previous ? VxRankType::ARENA_PREV : VxRankType::ARENA_CURR);
    VxGameInfo* game = VxGameInfo::Instance();
    if (VxArenaRankCell* own = TryFindChildComponent<VxArenaRankCell>("cell_rank_pvp_my"))
        own->SetRankInfo(game ? game->GetMyRankInfo(kind) : nullptr, false);
    VxRewardGrid::FillRanking(TryFindChild("grid_rank"), game ? game->GetRankInfoGroup(kind) : nullptr);
}

// Rows need the arena manager for the records and the character for its id; if either is missing,
// the old rows are still removed and the grid stays empty.
void VxPvpWindow::DrawRecords() {
    engine::GameObject* grid = TryFindChild("grid_record");
    if (!grid) return;
    VxUtil::DestroyChildren(grid);
    const VxArenaManager* arena = VxArenaManager::Instance();
    const VxCharacterInfo* character = Character();
    if (arena && character) {
        int index = 0;
        for (const VxArenaResultInfo& record : arena->ArenaResultInfos()) {
            engine::GameObject* cell = VxRewardGrid::CloneUnder(grid, VxArenaResultCell::TEMPLATE);
            // The index is advanced only when the clone has its component, so a failed cell uses
            // up no number and the remaining rows still count 0, 1, 2 without a gap.
            if (auto* row = cell ? cell->GetComponent<VxArenaResultCell>() : nullptr)
                row->UpdateData(VxArenaResultCellData::From(index++, record, character->m_characterId));
        }
    }
    VxRewardGrid::Relayout(grid);
}

// Only the opponent page opens straight away. The other three send a request and leave m_category
// alone, so the old page stays up until the answer brings the new one.
void VxPvpWindow::OnClickPage() {
    engine::ui::Toggle* active = engine::ui::Toggle::GetActiveToggle(PAGE_TOGGLE_GROUP);
    if (!active) return;
    const std::string& name = active->gameObject().name();
    int page = -1;
    for (std::size_t i = 0; i < std::size(PAGE_NAMES); ++i)
        if (name == PAGE_NAMES[i]) page = static_cast<int>(i);
    // A toggle with an unknown name leaves page at -1, and the page already shown needs no work.
    // With the record page open (3), pressing DUEL_PREV_RANK finds 2 and goes on; pressing
    // DUEL_RECORD stops here.
    if (page < 0 || page == static_cast<int>(m_category)) return;
    if (VxSoundManager* sound = VxSoundManager::IfExists())
        sound->PlaySoundFx(std::string(VX_CONTEST_PAGE_SOUND));
    VxNet* net = VxNet::Instance();
    switch (static_cast<VxDuelCategory>(page)) {
        case VxDuelCategory::DUEL_ENEMY:
            SetArenaCategory(VxDuelCategory::DUEL_ENEMY);
            break;
        case VxDuelCategory::DUEL_RANK:
            if (net) net->REQ_SHOW_RANK(VxRankType::ARENA_CURR);
            break;
        case VxDuelCategory::DUEL_PREV_RANK:
            if (net) net->REQ_SHOW_RANK(VxRankType::ARENA_PREV);
            break;
        case VxDuelCategory::DUEL_RECORD:
            if (net) net->REQ_SHOW_ARENA_RESULT(VxDungeonType::ARENA);
            break;
    }
}

// Assigns the texture the view holds at the time of the call; if either the control or the view is
// missing, the picture stays as it was.
void VxPvpWindow::UpdateRtt() {
    engine::ui::Texture* texture = FindChildComponent<engine::ui::Texture>("rtt_dual_info");
    VxRttViewDuelInfo* view = VxRttViewDuelInfo::Instance();
    if (texture && view) texture->mainTexture = view->RTT();
}

void VxPvpWindow::OnClickRewardList() {
    if (VxGui* gui = VxGui::Instance()) gui->CreateArenaRankRewardInfoWindow();
}

void VxPvpWindow::OnClickChangeMent() {
    if (VxGui* gui = VxGui::Instance()) gui->CreatePvpMentWindow();
}

// The two panels get opposite flags, so a call never leaves both on or both off.
void VxPvpWindow::SetVisibleDuelInfo(bool visible) {
    engine::GameObject* self = &gameObject();
    VxRowWidgets::SetActive(self, "pos_arena", !visible);
    VxRowWidgets::SetActive(self, "pos_duel_info", visible);
}

// Each side writes the name and level before it looks at the costume list, so missing costume or
// item data costs only the ring picture.
void VxPvpWindow::SetArenaDuelInfo(const VxArenaHunterInfo& first, const VxArenaHunterInfo& second) {
    const VxDataManager* data = VxDataManager::Instance();
    const auto side = [&](const char* panel, const VxArenaHunterInfo& hunter) {
        engine::GameObject* pos = TryFindChild(panel);
        if (!pos) return;
        VxRowWidgets::SetPlainText(pos, "lab_nick", hunter.m_profile.m_name);
        VxRowWidgets::SetText(pos, "lab_level", VxStringFormat::Format("Lv. {0}", hunter.m_profile.m_level));
        // Entry 4 exists only from five codes on: a list of 4 stops here, a list of 5 reads its
        // last code.
        if (hunter.m_appearanceCodes.size() <= RING_COSTUME_INDEX || !data) return;
        const VxItemData* ring =
            data->GetItemData(static_cast<std::int32_t>(hunter.m_appearanceCodes[RING_COSTUME_INDEX]));
        if (ring) VxRowWidgets::SetSprite(pos, "spr_avatar_ring", ring->IconName);
    };
    side("pos_1p", first);
    side("pos_2p", second);
}

// Switches both bubbles whatever text they hold. Called with true after SetSpeech, it also shows a
// bubble that SetSpeech had hidden for an empty text.
void VxPvpWindow::SetVisibleSpeech(bool visible) {
    engine::GameObject* self = &gameObject();
    VxRowWidgets::SetActive(self, "speech_bubble_1p", visible);
    VxRowWidgets::SetActive(self, "speech_bubble_2p", visible);
}

void VxPvpWindow::SetSpeech(const std::string& first, const std::string& second) {
    const auto bubble = [this](const char* name, const std::string& text) {
        engine::GameObject* speech = TryFindChild(name);
        if (!speech) return;
        // An empty text only hides the bubble; the label keeps its last message until the next
        // text that is not empty.
        speech->SetActive(!text.empty());
        // The text is escaped before it goes into the format, so the bubble's own colour code
        // takes effect while codes typed by a player appear as plain characters.
        if (!text.empty())
            VxRowWidgets::SetText(speech, "lab_msg",
                                  VxStringFormat::Format(SPEECH_FORMAT, engine::ui::EscapeMarkup(text)));
    };
    bubble("speech_bubble_1p", first);
    bubble("speech_bubble_2p", second);
}
