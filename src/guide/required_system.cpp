/*
 * Works out which controls show the "new" mark, from the character, the data tables, the managers
 * and the preference store. ConfirmRequired puts the full run off to the next frame, where
 * RunChecks calls the checks one by one; most mark their own button, and RunChecks joins their
 * results for the menu buttons. MarkMain looks a control up in the linked main window and
 * SetRequiredNew creates, shows or hides its mark. Windows can also call single checks directly,
 * some of them with a control of their own. Read and new states of notices and items are kept in
 * the preference store, so they outlast the run.
 */
#include "guide/required_system.h"

#include "managers/mail_manager.h"

#include <algorithm>
#include <cmath>

#include "core/base/resource_manager.h"
#include "core/base/setting_manager.h"
#include "core/util/util.h"
#include "data/reader/data_manager.h"
#include "data/tables/battle_pass_data.h"
#include "data/tables/gamble_tables.h"
#include "data/tables/package_tables.h"
#include "data/tables/passive_tables.h"
#include "data/tables/recipe_tables.h"
#include "data/tables/stat_tables.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "guide/tutorial_system.h"
#include "managers/achievement_manager.h"
#include "model/character_info.h"
#include "model/game_info.h"
#include "model/item_info.h"
#include "model/my.h"
#include "model/my_info.h"
#include "wire/messages/records.h"

namespace {

VxCharacterInfo* Character() {
    VxMy* my = VxMy::Instance();
    return my ? my->CharacterInfo() : nullptr;
}

const VxDataManager* Data() {
    return VxDataManager::IfExists();
}

double Owned(const VxCharacterInfo& character, std::string_view name) {
    return character.GetGoodsAmount(name);
}

// Every cost with an item name is owned in its amount.
bool HasCosts(const VxCharacterInfo& character, const std::vector<VxMaterialCost>& costs) {
    for (const VxMaterialCost& cost : costs) {
        // A cost without an item name is an unused entry and asks for nothing, so a list of only
        // such entries, or an empty one, counts as affordable.
        if (cost.itemName.empty()) continue;
        if (Owned(character, cost.itemName) < static_cast<double>(cost.amount)) return false;
    }
    return true;
}

bool TutorialBlocks(VxTutorialQuestType type) {
    VxTutorialSystem* tutorial = VxTutorialSystem::Instance();
    // Without a tutorial system nothing is blocked.
    return tutorial && tutorial->IsBlockTutorialByType(type);
}

}  // namespace

// ---- the mark widget ------------------------------------------------------------------------------------

void VxRequiredSystem::GetWidgetBounds(engine::GameObject* control, std::int32_t& depth, float& width,
                                       float& height) {
    // These starting values are what a control without a countable widget gets: its mark ends up
    // at depth 0 and 2 by 2 in size.
    depth = -1;
    width = 2;
    height = 2;
    if (!control) return;
    for (engine::ui::Widget* widget : control->GetComponentsInChildren<engine::ui::Widget>(false)) {
        // Labels are left out so that a text's size and depth do not shape the mark; a type
        // derived from the label still counts.
        if (widget->Type() == engine::ui::Label::StaticType()) continue;  // exactly a label
        // The three maxima are taken separately and may come from different widgets: depth 3 at
        // 100x40 and depth 5 at 60x50 give depth 5, width 100, height 50.
        depth = std::max(depth, widget->depth);
        width = std::max(width, static_cast<float>(widget->width));
        height = std::max(height, static_cast<float>(widget->height));
    }
}

void VxRequiredSystem::SetRequiredNew(engine::GameObject* control, bool show) {
    // A null control is accepted, so callers can pass on the result of a failed lookup untested.
    if (!control) return;
    // The search includes hidden children, so a mark switched off earlier is found and reused
    // instead of a second one being cloned.
    if (engine::GameObject* mark = VxUtil::FindChild(control, MARK_NAME, true)) {
        mark->SetActive(show);
        return;
    }
    // Nothing is cloned just to be hidden; a control gets its mark object the first time it has
    // something to show.
    if (!show) return;
    VxResourceManager* resources = VxResourceManager::Instance();
    engine::GameObject* mark = resources ? resources->GetClone(MARK_TEMPLATE) : nullptr;
    if (!mark) {
        engine::Log::Error(std::string("VxRequiredSystem: the mark \"") + MARK_TEMPLATE +
                           "\" cannot be cloned");
        return;
    }
    // The name is what the search above goes by: without it the next call would not find this mark
    // and would add another.
    mark->SetName(MARK_NAME);
    VxUtil::AttachChild(control, mark);
    std::int32_t depth = 0;
    float width = 0;
    float height = 0;
    // The mark is measured once, when it is created. Later calls only switch it on or off, so it
    // does not follow a control that changes its size afterwards.
    GetWidgetBounds(control, depth, width, height);
    if (engine::ui::Widget* widget = mark->GetComponent<engine::ui::Widget>()) {
        // One above the deepest counted widget, so the mark is drawn over the control: a depth of
        // 5 gives 6.
        widget->depth = depth + 1;
        widget->width = static_cast<int>(width);
        widget->height = static_cast<int>(height);
    }
}

// ---- recomputation --------------------------------------------------------------------------------------

void VxRequiredSystem::ConfirmRequired() {
    // Stopping the waiting routine first joins several requests of one frame into a single run:
    // three calls in a row leave one routine, and RunChecks runs once.
    StopRoutine(m_confirmRoutine);
    m_confirmRoutine = StartRoutine(CoConfirmRequired(), "CoConfirmRequired");
}

engine::Routine VxRequiredSystem::CoConfirmRequired() {
    // The wait lets the rest of the current frame finish its changes, so the checks see the state
    // after them.
    co_await engine::NextFrame{};
    RunChecks();
}

void VxRequiredSystem::RunChecks() {
    ++m_confirmCount;
    // Each result is stored before it is combined, because most checks also mark their own button.
    // Written straight into the || expressions below, a true first check would skip the others and
    // leave their buttons with old marks.
    const bool a = ConfirmAchievement();
    const bool b = ConfirmDayPresent();
    const bool c = ConfirmNoti();
    const bool d = ConfirmEventReward();
    const bool e = ConfirmUsableItem();
    const bool f = ConfirmRankReward();
    const bool g = ConfirmBattlePass();
    ConfirmMonthPackage();
    ConfirmMail();
    const bool h = ConfirmCharacterLevelStats();
    const bool i = ConfirmCharacterSpecialPassive();
    const bool j = ConfirmHolyEnchant();
    const bool k = ConfirmCombination();
    const bool l = ConfirmRecommendEquip();
    // These controls gather several results, or belong to checks that do not mark them. Without a
    // main window there is nothing to mark, so the lookups are skipped.
    if (HasMainWindow()) {
        MarkMain("btn_top_menu", a || b || c || d || e || f);
        MarkMain("MENU_CHARACTER", h || i || j);
        MarkMain("MENU_EQUIPMENT", k || l);
        MarkMain("btn_battle_pass", g);
    }
    // These two mark their menu buttons themselves, so their results are not needed here.
    ConfirmContents();
    ConfirmSkillCombination();
}

bool VxRequiredSystem::HasMainWindow() {
    // The link may be unset as well as return null; both mean that no main window is open.
    return Links().mainWindow && Links().mainWindow();
}

engine::GameObject* VxRequiredSystem::MainControl(std::string_view name) {
    engine::GameObject* main = Links().mainWindow ? Links().mainWindow() : nullptr;
    if (!main) return nullptr;
    // The main window holds some controls twice (the top menu of each language layout): the shown one
    // carries the mark.
    if (engine::GameObject* shown = VxUtil::FindChild(main, name, false)) return shown;
    // With no shown control of that name a hidden one is taken, so its mark is already right when
    // it appears. Null when the window has none at all.
    return VxUtil::FindChild(main, name, true);
}

void VxRequiredSystem::MarkMain(std::string_view name, bool show) {
    SetRequiredNew(MainControl(name), show);
}

// ---- stored state ---------------------------------------------------------------------------------------

void VxRequiredSystem::AddNewNotice(std::uint64_t noticeId) {
    const std::string key = NoticeKey(noticeId);
    // Written only when the key is missing: a notice already read holds 1, and announcing it again
    // must not make it new.
    if (!engine::Prefs::HasKey(key)) engine::Prefs::SetInt(key, 0);
}

void VxRequiredSystem::ReadNotice(std::uint64_t noticeId) {
    engine::Prefs::SetInt(NoticeKey(noticeId), 1);
}

bool VxRequiredSystem::IsNewNotice(std::uint64_t noticeId) const {
    // A notice counts as new unless 1 is stored. The default of -1 makes an id that was never
    // added new too, just like a stored 0.
    return engine::Prefs::GetInt(NoticeKey(noticeId), -1) != 1;
}

void VxRequiredSystem::AddNewItem(std::uint64_t uid) {
    VxCharacterInfo* character = Character();
    const auto item = character ? character->GetItemByUid(uid) : nullptr;
    // Only an item that the character owns, that has its table row and whose use kind is MOUNT
    // gets the new state; other ids are ignored and write nothing.
    if (!item || !item->m_data || item->m_data->UseKind != VxItemUseKind::MOUNT) return;
    engine::Prefs::SetInt(ItemKey(uid), 1);
}

void VxRequiredSystem::RemoveNewItem(std::uint64_t uid) {
    // The key is deleted rather than set to 0, so seen items leave nothing behind in the store.
    engine::Prefs::DeleteKey(ItemKey(uid));
}

bool VxRequiredSystem::IsNewItem(std::uint64_t uid) const {
    // A missing key means not new, the opposite of the notices: an item must have been added to
    // count.
    return engine::Prefs::GetInt(ItemKey(uid), 0) == 1;
}

// ---- checks of the recomputation ------------------------------------------------------------------------

bool VxRequiredSystem::ConfirmAchievement() {
    VxAchievementManager* achievements = VxAchievementManager::Instance();
    if (!achievements) return false;
    if (achievements->IsRequiredRewardAchievementDaily()) return true;
    if (achievements->IsRequiredRewardAchievementInfinity()) {
        // A waiting infinity reward lights the button only while type 2 is not banned; otherwise
        // the step and event rewards below decide.
        if (!achievements->IsBanType(2)) {
            MarkMain("btn_achievement", true);
            return true;
        }
        MarkMain("btn_achievement", false);
    }
    const bool result =
        achievements->IsRequiredRewardAchievementStep() ||
        (achievements->IsHaveAchievementEvent() && achievements->IsRequiredRewardAchievementEvent());
    MarkMain("btn_achievement", result);
    return result;
}

bool VxRequiredSystem::ConfirmDayPresent() {
    VxMy* my = VxMy::Instance();
    const VxDailyActiveInfo* record =
        my ? my->m_myInfo.GetDailyActiveInfo(VxEventRewardKind::PRESENT_DAY7) : nullptr;
    const bool result = record && record->m_activeValue2 > 0;  // the claimable days
    MarkMain("btn_attendance", result);
    return result;
}

bool VxRequiredSystem::IsEventRewardReady() {
    const VxCharacterInfo* character = Character();
    if (!character) return false;
    // A day event is ready as soon as it has no receive record; the contents of an existing record
    // are not looked at.
    for (const auto& day : character->m_eventDayInfos)
        if (day && day->m_info && !character->GetEventDayRecvInfo(day->m_info->m_eventId)) return true;
    for (const auto& event : character->m_eventInfos) {
        if (!event || !event->m_info) continue;
        const std::uint64_t id = event->m_info->m_eventId;
        // An event with no receive record is ready at once. With one, the day after the last
        // received must have a present and something must be claimable: m_value3 = 3 asks for the
        // present of day 4, and after the last day that lookup finds nothing.
        const auto received = character->GetEventRecvInfo(id);
        if (!received) return true;
        // m_value3: the last day received; m_value4: what can be claimed now.
        if (character->GetEventPresentInfo(id, received->m_value3 + 1) && received->m_value4 > 0) return true;
    }
    return false;
}

bool VxRequiredSystem::ConfirmEventReward() {
    const bool result = IsEventRewardReady();
    MarkMain("btn_event", result);
    return result;
}

bool VxRequiredSystem::ConfirmNoti() {
    VxSettingManager* settings = VxSettingManager::Instance();
    VxGameInfo* game = VxGameInfo::Instance();
    bool result = false;
    if (settings && game) {
        // Only notices in the notice language count, so an unread one in another language does not
        // light the button.
        const int code = settings->GetNoticeLanguageCode();
        if (const auto* notices = game->GetNotiInfosByLangCode(code)) {
            for (const auto& notice : *notices)
                if (notice && notice->m_langCode == code && IsNewNotice(notice->m_noticeId)) result = true;
        }
    }
    MarkMain("btn_noti", result);
    return result;
}

bool VxRequiredSystem::ConfirmUsableItem() {
    bool result = false;
    if (const VxCharacterInfo* character = Character()) {
        for (const auto& item : character->m_items) {
            const VxItemData* row = item ? item->m_data : nullptr;
            if (!row) continue;
            // Of the item kinds only these three light the inventory button; the first listed item
            // of them with a confirmed amount above zero ends the search.
            const bool usable = row->UseKind == VxItemUseKind::REPLACE_USE ||
                                row->UseKind == VxItemUseKind::REPLACE_USE_MULTI ||
                                row->UseKind == VxItemUseKind::TIME_REWARD;
            // The row's third flag, the inventory listing.
            if (usable && row->ShowInInventory && item->GetConfirmedAmount() > 0) {
                result = true;
                break;
            }
        }
    }
    MarkMain("btn_inven", result);
    return result;
}

bool VxRequiredSystem::ConfirmRankReward() {
    VxGameInfo* game = VxGameInfo::Instance();
    // The conditional yields a temporary, whose life the const reference extends to the end of the
    // function.
    const auto& reward = game ? game->GetStageRankRewardInfo() : nullptr;
    const bool result = reward && reward->m_received == 0;
    if (HasMainWindow()) MarkMain("btn_rank", result);
    return result;
}

// Sets no mark itself: RunChecks and ExternalConfirmBattlePass put the result on the button.
bool VxRequiredSystem::ConfirmBattlePass() {
    const VxCharacterInfo* character = Character();
    const VxDataManager* dm = Data();
    VxMy* my = VxMy::Instance();
    if (!character || !dm) return false;
    for (const auto& [kind, passes] : character->m_battlePassInfos) {
        for (const auto& timed : passes) {
            if (!timed || !timed->m_info) continue;
            const VxBattlePassNetInfo& pass = *timed->m_info;
            // The quest count in m_value4 picks the highest-level answer needed here, the
            // completed step's row; null means that no step is complete and the pass has nothing
            // to give.
            const VxBattlePassData* reached = dm->GetCompleteBattlePassDataByQuestCount(kind, pass.m_value4);
            if (!reached) continue;
            const std::int32_t step = reached->m_step;
            // A value behind the reached step means a reward is due. With step 5, values 5 and 4
            // give true. m_value8 counts only for a pass whose package the player has, so without
            // it 5, 5 and 0 give false.
            if (pass.m_value6 < step || pass.m_value7 < step) return true;
            if (my && my->GetBattlePassPackageInfo(pass.m_passId) && pass.m_value8 < step) return true;
        }
    }
    return false;
}

void VxRequiredSystem::ConfirmMonthPackage() {
    const VxCharacterInfo* character = Character();
    const VxDataManager* dm = Data();
    bool due = false;
    if (character && dm) {
        for (const auto& [name, row] : dm->PackageTables().m_packageDailyPresentDataTable) {
            // The table row knows its package only by name, while the character's record is found
            // by item code, so the item table translates between them.
            const VxItemData* item = row ? dm->GetItemDataByString(row->m_name) : nullptr;
            const auto record = item ? character->GetPackagePresentInfoById(item->Code) : nullptr;
            // m_active: the package pays out; m_value5: today's present can be claimed.
            if (record && record->m_active == 1 && record->m_value5 >= 1) {
                due = true;
                break;
            }
        }
    }
    MarkMain("btn_month_package", due);
}

void VxRequiredSystem::ConfirmMail() {
    const VxMailManager* mails = VxMailManager::IfExists();
    // A missing mail manager counts as no mail and clears the mark.
    MarkMain("btn_mail", mails && mails->IsReceivedMail());
}

bool VxRequiredSystem::ConfirmCharacterLevelStats() {
    const VxCharacterInfo* character = Character();
    return character && Owned(*character, "레벨 포인트") > 0;
}

bool VxRequiredSystem::ConfirmCharacterSpecialPassive() {
    const VxCharacterInfo* character = Character();
    const VxDataManager* dm = Data();
    if (!character || !dm) return false;
    // One affordable passive among these types is enough. The next level costs as many items as
    // its own number: at level 4 the character must own 5.
    for (int type = 16; type <= 20; ++type) {
        const std::int64_t level = character->GetPassiveLevel(type);
        const VxPassiveData* passive = dm->GetPassiveDataByType(static_cast<VxPassiveType>(type));
        const VxItemData* cost = passive ? dm->GetItemDataByString(passive->costItem) : nullptr;
        if (!cost) continue;
        if (Owned(*character, cost->Name) >= static_cast<double>(level + 1)) return true;
    }
    return false;
}

bool VxRequiredSystem::ConfirmHolyEnchant() {
    const VxCharacterInfo* character = Character();
    const VxDataManager* dm = Data();
    const VxShopGambleData* row = dm ? dm->GetShopGambleData(VxGambleKind::GAMBLE_HOLY_DIAMOND) : nullptr;
    return character && row && Owned(*character, row->m_costKind) >= static_cast<double>(row->m_unitCost);
}

namespace {

// An owned item of the kind (any kind for NONE) is a material of a recipe the character can make.
bool CanCombine(const VxCharacterInfo& character, const VxDataManager& dm, VxItemKind only) {
    for (const auto& item : character.m_items) {
        const VxItemData* row = item ? item->m_data : nullptr;
        if (!row) continue;
        // NONE stands for weapons and accessories only, not for every item kind; any other value
        // must match exactly.
        const bool kindOk = only == VxItemKind::NONE
                                ? (row->Kind == VxItemKind::WEAPON || row->Kind == VxItemKind::ACCESSORY)
                                : row->Kind == only;
        if (!kindOk) continue;
        // The recipe is found through the owned item as its material; whether the amounts suffice
        // is left to IsRecipeCraftable.
        const VxItemRecipeData* recipe = dm.GetItemRecipeDataByMaterial(row->Name);
        if (recipe && character.IsRecipeCraftable(recipe)) return true;
    }
    return false;
}

}  // namespace

bool VxRequiredSystem::ConfirmCombination() {
    const VxCharacterInfo* character = Character();
    const VxDataManager* dm = Data();
    return character && dm && CanCombine(*character, *dm, VxItemKind::NONE);
}

bool VxRequiredSystem::ConfirmRecommendEquip() {
    const VxCharacterInfo* character = Character();
    return character && (character->GetBetterItemForSlot(VxEquipSlot::WEAPON) ||
                         character->GetBetterItemForSlot(VxEquipSlot::ACCESSORY));
}

bool VxRequiredSystem::ConfirmContents() {
    // While the tutorial blocks the tower, the method leaves before any lookup or marking, so the
    // three controls below keep the state they had.
    if (TutorialBlocks(VxTutorialQuestType::T_CHALLEGE_TOWER_ENTER)) return false;
    const VxCharacterInfo* character = Character();
    const auto owned = [&](std::string_view name) { return character ? Owned(*character, name) : 0.0; };
    // Both ticket kinds open the tower, so their amounts are added: 0 of the first and 1 of the
    // second light the mark.
    const bool tower = owned("도전의 탑 입장 티켓") + owned("도전의 탑 입장 티켓 (구매)") > 0;
    MarkMain("contents_tower", tower);
    bool result = tower;
    // The second content has its own tutorial block. While that holds, its control is not touched
    // and the menu button follows the tower alone.
    if (!TutorialBlocks(VxTutorialQuestType::T_FLASH_ENTER)) {
        const bool flash = owned("벽력일섬 입장 티켓 (충전)") > 0;
        MarkMain("contents_flash", flash);
        result = result || flash;
    }
    MarkMain("MENU_CONTENTS", result);
    return result;
}

bool VxRequiredSystem::ConfirmSkillCombination() {
    const VxCharacterInfo* character = Character();
    const VxDataManager* dm = Data();
    bool result = false;
    if (character && dm) {
        for (const auto& row : dm->ItemTables().m_skillItemTable) {
            // Skills the character already owns are passed over, so only a craftable skill that
            // would be new lights the menu.
            if (!row || character->GetItemByCode(row->Code)) continue;
            const VxItemRecipeData* recipe = dm->GetItemRecipeData(row->Code);
            if (recipe && character->IsRecipeCraftable(recipe)) {
                result = true;
                break;
            }
        }
    }
    MarkMain("MENU_SKILL", result);
    return result;
}

// ---- checks called by windows ---------------------------------------------------------------------------

bool VxRequiredSystem::ConfirmItemCombination(VxItemKind kind) {
    const VxCharacterInfo* character = Character();
    const VxDataManager* dm = Data();
    const bool result = character && dm && CanCombine(*character, *dm, kind);
    MarkMain("btn_batch_mix", result);
    return result;
}

bool VxRequiredSystem::ConfirmRecommendItem(VxEquipSlot slot) {
    const VxCharacterInfo* character = Character();
    MarkMain("btn_recommend_equip", character && character->GetBetterItemForSlot(slot));
    return false;
}

void VxRequiredSystem::ExternalConfirmBattlePass() {
    // Lets a window refresh this one mark without a full run; the window test comes first so that
    // the passes are not searched for nothing.
    if (HasMainWindow()) MarkMain("btn_battle_pass", ConfirmBattlePass());
}

bool VxRequiredSystem::CanMakeMaterialRecipe(const VxMaterialRecipeData& recipe) {
    const VxCharacterInfo* character = Character();
    const VxDataManager* dm = Data();
    for (const VxMaterialCost& entry : recipe.Materials) {
        // An entry without a positive amount is an unused slot. A recipe of only such entries
        // counts as makeable, even without a character.
        if (entry.amount <= 0) continue;
        const VxItemData* row = dm ? dm->GetItemDataByString(entry.itemName) : nullptr;
        // Unlike HasCosts, which asks for goods by name, this needs the owned item record, found
        // by the code of the named row. An unknown name or an item not owned fails the recipe.
        const auto owned = row && character ? character->GetItemByCode(row->Code) : nullptr;
        if (!owned || owned->GetConfirmedAmount() < static_cast<double>(entry.amount)) return false;
    }
    return true;
}

void VxRequiredSystem::ConfirmMixItem(engine::GameObject* control, const VxItemData* item) {
    const VxDataManager* dm = Data();
    const VxMaterialRecipeData* recipe = dm && item ? dm->GetMaterialItemRecipeData(item->Code) : nullptr;
    // Also called when there is no recipe, so that a mark left from an item shown earlier in the
    // same control is switched off.
    SetRequiredNew(control, recipe && CanMakeMaterialRecipe(*recipe));
}

bool VxRequiredSystem::IsRequiredAbility(const VxMasteryLevelInfo& record) const {
    const VxCharacterInfo* character = Character();
    const VxDataManager* dm = Data();
    const VxHunterMasteryData* row = dm ? dm->GetHunterMasteryData(record.m_masteryId) : nullptr;
    return character && row && HasCosts(*character, row->costs);
}

void VxRequiredSystem::ConfirmMastery(engine::GameObject* control, const VxMasteryLevelInfo& record) {
    const VxCharacterInfo* character = Character();
    // The id plus one is the character level needed: id 9 asks for level 10. Widening before the
    // addition keeps a 32-bit id from overflowing.
    const std::int64_t next = static_cast<std::int64_t>(record.m_masteryId) + 1;
    SetRequiredNew(control, character && character->GetLevel() >= next && next <= MAX_LEVEL &&
                                IsRequiredAbility(record));
}

void VxRequiredSystem::ConfirmPassive(engine::GameObject* control, std::int32_t passiveId) {
    const VxCharacterInfo* character = Character();
    const VxDataManager* dm = Data();
    bool result = false;
    if (character && dm) {
        // The server's level, not one raised by a held button that has not been answered yet.
        const auto found = character->m_passiveLevels.find(passiveId);
        const std::int64_t level =
            found == character->m_passiveLevels.end() || !found->second ? 0 : found->second->GetConfirmed();
        // The character's level caps the passive: from confirmed level 12 the next is 13, which
        // needs a character of at least level 13 and must not pass MAX_LEVEL.
        if (character->GetLevel() >= level + 1 && level + 1 <= MAX_LEVEL) {
            const VxHunterPassiveGroupData* group = dm->GetHunterPassiveGroupData(passiveId);
            // The costs of a step are stored under the level it starts from, so going from 12 to
            // 13 reads the entry of 12. A missing group or entry means no mark.
            const VxPassiveGroupLevel* entry = group ? group->GetLevelData(level) : nullptr;
            result = entry && HasCosts(*character, entry->costs);
        }
    }
    SetRequiredNew(control, result);
}
