/*
 * Guides the player through the tutorial quests by opening the menu page a quest needs and
 * focusing the control to use. SetTutorialInfo stores the quest id and progress, GetTutorialData
 * turns the id into a table row and binds the handler for its type, and CallNavigation runs that
 * handler. The calls belong in this order, as the handler and the reward check work on the row
 * found last. Everything on screen is reached through Links().
 */
#include "guide/tutorial_system.h"

#include "data/reader/data_manager.h"
#include "data/tables/tutorial_tables.h"
#include "net/client/net.h"

namespace {

// Null while there is no data manager; the callers treat that like a missing row.
const VxDataManager* Data() {
    return VxDataManager::IfExists();
}

VxTutorialLinks& L() {
    return VxTutorialSystem::Links();
}

// A link that is not installed turns its step into nothing. The result is dropped, so links that
// answer a question are tested and called directly.
template <class F, class... A>
void Call(const F& f, A&&... args) {
    if (f) f(std::forward<A>(args)...);
}

}  // namespace

// Changes the numbers only: the row and the bound handler stay those of the former quest until
// GetTutorialData runs.
void VxTutorialSystem::SetTutorialInfo(std::int32_t questId, std::int64_t progressCount) {
    m_info.m_questId = questId;
    m_info.m_progressCount = progressCount;
}

// More than a getter: each call removes the focus, looks the row up again and binds the handler
// anew. An unknown quest id gives null and the state MAX.
const VxTutorialQuestData* VxTutorialSystem::GetTutorialData() {
    Call(L().removeAllFocus);
    const VxDataManager* dm = Data();
    m_questData = dm ? dm->GetTutorialQuestData(m_info.m_questId) : nullptr;
    SetState(m_questData ? m_questData->questType : VxTutorialQuestType::MAX);
    return m_questData;
}

void VxTutorialSystem::SetState(VxTutorialQuestType type) {
    m_state = type;
    // Bound once per state change, so CallNavigation runs whatever the last SetState chose.
    DoFsmUpdate = Vxtl::ConfigureDelegate(this, Vxtl::NoOp(), type);
}

void VxTutorialSystem::CallNavigation() {
    if (m_questData && DoFsmUpdate) DoFsmUpdate();
}

// Only the first row of the type counts, and ids are taken to rise in play order. If that row has
// id 12 and target 5, quest 13 gives true, quest 12 gives false at progress 3 and true at 5, and
// quest 10 gives false.
bool VxTutorialSystem::IsCompleteTutorialByType(VxTutorialQuestType type) const {
    const VxDataManager* dm = Data();
    const VxTutorialQuestData* first = dm ? dm->GetFirstTutorialQuestDataByType(type) : nullptr;
    // A type without a row counts as complete, so nothing waits for a quest that does not exist.
    if (!first) return true;
    if (m_info.m_questId > first->id) return true;
    if (!m_questData) return true;
    if (m_questData->id != first->id) return false;
    return m_info.m_progressCount >= first->targetCount;
}

// With a first row of id 12, quest 11 gives true and quest 12 gives false. Without a row this and
// IsCompleteTutorialByType both answer true, so the two are not opposites.
bool VxTutorialSystem::IsBlockTutorialByType(VxTutorialQuestType type) const {
    const VxDataManager* dm = Data();
    const VxTutorialQuestData* first = dm ? dm->GetFirstTutorialQuestDataByType(type) : nullptr;
    if (!first) return true;
    return m_info.m_questId < first->id;
}

// Sends the stored quest id without testing the progress, and changes nothing locally.
void VxTutorialSystem::RequestQuestReward() {
    if (VxNet::Exists()) VxNet::Instance()->REQ_REWARD_TUTORIAL(m_info.m_questId);
}

// Has an effect besides its answer: at target 3, progress 2 just gives false, while 3 or more also
// puts the focus on the reward button.
bool VxTutorialSystem::CheckRewardReady() {
    if (!m_questData) return false;
    if (m_info.m_progressCount < m_questData->targetCount) return false;
    Call(L().focusMainWindow, REWARD_BUTTON);
    return true;
}

// ---- handler steps ------------------------------------------------------------------------------------

bool VxTutorialSystem::Guarded() {
    // True tells the handler to stop, either because there is no main window to point into or
    // because the reward button has just taken the focus. An unset link counts as no window.
    if (!L().hasMainWindow || !L().hasMainWindow()) return true;
    return CheckRewardReady();
}

void VxTutorialSystem::OpenMenu(std::string_view tab) {
    Call(L().openMenu, tab);
}

void VxTutorialSystem::OpenCharacterPage(VxCharacterCategory page) {
    OpenMenu("MENU_CHARACTER");
    Call(L().setCharacterCategory, page);
}

void VxTutorialSystem::OpenEquipmentPage(VxEquipmentCategory page) {
    OpenMenu("MENU_EQUIPMENT");
    Call(L().setEquipmentCategory, page);
}

// Unlike the character and equipment helpers, this one also makes a call before the menu opens:
// the shop category is set first, the gamble page last.
void VxTutorialSystem::OpenGamblePage(VxMountSlotKind page) {
    Call(L().setShopCategory, VxShopCategory::UNKNWON, false);
    OpenMenu("MENU_SHOP");
    Call(L().setShopGambleCategory, page);
}

// The group is needed because child names repeat: "btn_enchant" is looked for under GO_ATTACK,
// GO_HP and others.
void VxTutorialSystem::Focus(std::string_view group, std::string_view child) {
    Call(L().focusGroup, group, child);
}

// Leads in two steps and leaves the opening to the player. While another menu is open the focus
// goes to the MENU_CONTENTS tab; once that menu is open, the next run focuses the child.
void VxTutorialSystem::ContentsStep(std::string_view child) {
    const bool open = L().menuCategory && L().menuCategory() == "MENU_CONTENTS";
    // Copied into a string because c_str() ends in a null character, which a string_view does not
    // promise.
    const std::string target(open ? child : std::string_view("MENU_CONTENTS"));
    Call(L().focusMainWindow, target.c_str());
}

// ---- the handlers -------------------------------------------------------------------------------------

void VxTutorialSystem::T_HUNTER_LEVEL() {
    // Called for its effect alone: this quest opens no page, but a reached target still focuses
    // the reward button.
    Guarded();
}

void VxTutorialSystem::T_HUNTER_SLOT_SKILL() {
    if (Guarded()) return;
    OpenMenu("MENU_SKILL");
    Focus("main_skill_slot", "SKILL_SLOT_2");
}

void VxTutorialSystem::T_ABILITY_PASSIVE_ATTACK() {
    if (Guarded()) return;
    OpenCharacterPage(VxCharacterCategory::ENCHANT);
    Focus("GO_ATTACK", "btn_enchant");
}

void VxTutorialSystem::T_ABILITY_PASSIVE_HP() {
    if (Guarded()) return;
    OpenCharacterPage(VxCharacterCategory::ENCHANT);
    Focus("GO_HP", "btn_enchant");
}

void VxTutorialSystem::T_ABILITY_PASSIVE_CRITICAL() {
    if (Guarded()) return;
    OpenCharacterPage(VxCharacterCategory::ENCHANT);
    Focus("GO_CRITICAL_CHANCE", "btn_enchant");
}

void VxTutorialSystem::T_ABILITY_PASSIVE_CRITICAL_DMG() {
    if (Guarded()) return;
    OpenCharacterPage(VxCharacterCategory::ENCHANT);
    Focus("GO_CRITICAL_DAMAGE", "btn_enchant");
}

void VxTutorialSystem::T_ABILITY_PASSIVE_ST_LEVEL_UP() {
    if (Guarded()) return;
    // Opens the page without a focus, so the player picks the stat.
    OpenCharacterPage(VxCharacterCategory::STATS);
}

void VxTutorialSystem::T_BUFF_COUNT() {
    if (Guarded()) return;
    Call(L().focusMainWindow, "btn_buff_shop");
}

void VxTutorialSystem::T_DUNGEON_STAGE_VICTORY() {
    if (Guarded()) return;
    Call(L().shakeBossCallButton);
}

void VxTutorialSystem::T_DUNGEON_GATEWAY_VICTORY() {
    if (Guarded()) return;
    OpenCharacterPage(VxCharacterCategory::ENCHANT);
    Call(L().focusMainWindow, "btn_gateway");
}

void VxTutorialSystem::T_DUNGEON_ELEMENT_FIRE_VICTORY() {
    if (Guarded()) return;
    OpenMenu("MENU_CONTENTS");
}

void VxTutorialSystem::T_DUNGEON_ELEMENT_VICTORY() {
    if (Guarded()) return;
    OpenMenu("MENU_CONTENTS");
}

void VxTutorialSystem::T_DUNGEON_TREASURE_ENTER() {
    if (Guarded()) return;
    OpenMenu("MENU_CONTENTS");
}

void VxTutorialSystem::T_DUNGEON_WORLD_BOSS_KNOCK() {
    if (Guarded()) return;
    OpenMenu("MENU_CONTENTS");
}

void VxTutorialSystem::T_GAMBLE_WEAPON() {
    if (Guarded()) return;
    OpenGamblePage(VxMountSlotKind::WEAPON);
}

void VxTutorialSystem::T_GAMBLE_RING() {
    if (Guarded()) return;
    OpenGamblePage(VxMountSlotKind::RING);
}

void VxTutorialSystem::T_GAMBLE_HOLY() {
    if (Guarded()) return;
    // Leads to the character menu's HOLY page, while the other gamble handlers go to the shop.
    OpenCharacterPage(VxCharacterCategory::HOLY);
}

void VxTutorialSystem::T_GAMBLE_SKILL() {
    if (Guarded()) return;
    OpenGamblePage(VxMountSlotKind::SKILL);
}

void VxTutorialSystem::T_ITEM_COMBINATIION_WEAPON() {
    if (Guarded()) return;
    OpenEquipmentPage(VxEquipmentCategory::WEAPON);
    Focus("pos_weapon", "btn_batch_mix");
}

void VxTutorialSystem::T_ITEM_COMBINATIION_RING() {
    if (Guarded()) return;
    OpenEquipmentPage(VxEquipmentCategory::ACCESSORY);
    Focus("pos_weapon", "btn_batch_mix");
}

void VxTutorialSystem::T_ITEM_COMBINATIION_SKILL() {
    if (Guarded()) return;
    OpenMenu("MENU_SKILL");
    StartRoutine(CoFocusSkillInfo(), "CoFocusSkillInfo");
}

// Leaves the skill menu one frame after opening before its cell is focused.
engine::Routine VxTutorialSystem::CoFocusSkillInfo() {
    co_await engine::NextFrame{};
    Focus("menu_skill", "cell_skill_info_small00");
}

void VxTutorialSystem::T_ITEM_MOUNT_WEAPON() {
    if (Guarded()) return;
    OpenEquipmentPage(VxEquipmentCategory::WEAPON);
    Focus("pos_weapon", "btn_recommend_equip");
}

void VxTutorialSystem::T_ITEM_MOUNT_RING() {
    if (Guarded()) return;
    OpenEquipmentPage(VxEquipmentCategory::ACCESSORY);
    Focus("pos_weapon", "btn_recommend_equip");
}

void VxTutorialSystem::T_ITEM_MOUNT_SKILL() {
    if (Guarded()) return;
    OpenMenu("MENU_SKILL");
}

void VxTutorialSystem::T_ITEM_ENCHANT_WEAPON() {
    OpenEquipmentPage(VxEquipmentCategory::WEAPON);
}

void VxTutorialSystem::T_ITEM_ENCHANT_RING() {
    OpenEquipmentPage(VxEquipmentCategory::ACCESSORY);
}

void VxTutorialSystem::T_ACHIEVEMENT_REWARD() {
    Guarded();
}

void VxTutorialSystem::T_ENTER_HUNTING_GROUND() {
    Guarded();
}

void VxTutorialSystem::T_DAY_PRESENT() {
    if (Guarded()) return;
    // The top menu is unfolded before the event window is created.
    Call(L().setVisibleTopExpensionMenu, true);
    Call(L().createEventWeekWindow);
}

void VxTutorialSystem::T_BUY_AD_SHOP() {
    Guarded();
}

void VxTutorialSystem::T_CHALLEGE_TOWER_ENTER() {
    if (Guarded()) return;
    ContentsStep("contents_tower");
}

void VxTutorialSystem::T_ARENA_ENTER() {
    if (Guarded()) return;
    ContentsStep("contents_pvp");
}

void VxTutorialSystem::T_FLASH_ENTER() {
    if (Guarded()) return;
    ContentsStep("contents_flash");
}

void VxTutorialSystem::T_ARCADE_ENTER() {
    if (Guarded()) return;
    // With the lobby's contents menu closed this focuses the tab; run again with it open, it
    // focuses "contents_arcade".
    ContentsStep("contents_arcade");
}
