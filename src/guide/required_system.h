#pragma once
// VxRequiredSystem: the new-marks. A mark is the sprite "spr_required_new" laid over a control to say
// that something behind it wants the player's attention; the system creates it on the first show,
// sized over the control's widgets, and switches it afterwards. It keeps the read state of notices
// ("notice_{id}": absent or 0 unread, 1 read) and the new state of owned items (the decimal unique
// id: 1 new), and recomputes the main window's marks one frame after it is asked, however often it
// was asked in between.
//
// Decisions:
// - The main window lives in the UI layer: its object is reached through Links().mainWindow, and its
//   controls are found there by name (the tab buttons carry their tab's member name). A control that
//   is not there is skipped; the rest of the recomputation goes on. A name the window holds twice
//   (each language layout's top menu) is the shown control, so the mark is where the player looks.
// - The season pass mark compares the received steps with the reached row's step number, as the
//   season pass window does.
// - The record fields the checks read are the wire records' own: the daily active record's claimable
//   days are its last value (m_activeValue2); an event receive record's last day and claimable count
//   are its two 32-bit values (m_value3, m_value4); a package present record's claimable count and
//   state are its fifth value and its active mark (m_value5, m_active).
// - The mail mark shows while the mail manager holds mail.
// - A mastery or passive check without its table row or level entry hides the mark. A mastery record's
//   level is its mastery row id (its second value): the row of that id holds the next level's costs.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/base/singleton.h"
#include "data/tables/item_tables.h"
#include "engine/object.h"
#include "engine/routine.h"

class VxItemData;
class VxItemRecipeData;
class VxMaterialRecipeData;
struct VxMasteryLevelInfo;

// What the marks ask of the UI; the game's link list installs it.
struct VxRequiredLinks {
    // The main window's object; none while there is no main window.
    std::function<engine::GameObject*()> mainWindow;
};

class VxRequiredSystem : public VxMonoSingletonGeneratable<VxRequiredSystem> {
    ENGINE_COMPONENT(VxRequiredSystem, engine::MonoBehaviour)

public:
    static constexpr const char* MARK_NAME = "spr_required_new";
    static constexpr const char* MARK_TEMPLATE = "gui/spr_required_new";
    static constexpr std::array<const char*, 1> RESOURCES = {MARK_TEMPLATE};
    static constexpr std::int64_t MAX_LEVEL = 4000;

    static VxRequiredLinks& Links() {
        static VxRequiredLinks links;
        return links;
    }

    static std::string NoticeKey(std::uint64_t noticeId) { return "notice_" + std::to_string(noticeId); }
    static std::string ItemKey(std::uint64_t uid) { return std::to_string(uid); }

    // ---- the mark widget ----
    // Shows or hides the control's mark; the first show creates it. None does nothing.
    static void SetRequiredNew(engine::GameObject* control, bool show);
    // The highest depth and the largest width and height of the control's active widgets, labels
    // excepted; starts at -1 and 2 x 2.
    static void GetWidgetBounds(engine::GameObject* control, std::int32_t& depth, float& width,
                                float& height);

    // ---- recomputation ----
    // Restarts the recomputation, which runs one frame later.
    void ConfirmRequired();
    // How many recomputations have run (for tests).
    int ConfirmCount() const { return m_confirmCount; }

    // ---- stored state ----
    // Registers the notice as unread unless it is already known.
    void AddNewNotice(std::uint64_t noticeId);
    void ReadNotice(std::uint64_t noticeId);
    // True unless the notice was read.
    bool IsNewNotice(std::uint64_t noticeId) const;
    // Marks the current character's item of that unique id as new when its row's use kind is MOUNT;
    // nothing for another kind or an item not owned.
    void AddNewItem(std::uint64_t uid);
    void RemoveNewItem(std::uint64_t uid);
    bool IsNewItem(std::uint64_t uid) const;

    // ---- checks of the recomputation (each marks its own button where it has one) ----
    bool ConfirmAchievement();
    bool ConfirmDayPresent();
    bool ConfirmNoti();
    bool ConfirmEventReward();
    static bool IsEventRewardReady();
    bool ConfirmUsableItem();
    bool ConfirmRankReward();
    bool ConfirmBattlePass();
    void ConfirmMonthPackage();
    void ConfirmMail();
    bool ConfirmCharacterLevelStats();
    bool ConfirmCharacterSpecialPassive();
    bool ConfirmHolyEnchant();
    bool ConfirmCombination();
    bool ConfirmRecommendEquip();
    bool ConfirmContents();
    bool ConfirmSkillCombination();

    // ---- checks called by windows ----
    bool ConfirmItemCombination(VxItemKind kind);
    // Marks "btn_recommend_equip"; false always.
    bool ConfirmRecommendItem(VxEquipSlot slot);
    void ExternalConfirmBattlePass();
    void ConfirmMixItem(engine::GameObject* control, const VxItemData* item);
    static bool CanMakeMaterialRecipe(const VxMaterialRecipeData& recipe);
    // The record's next level (level + 1) is within the hunter's level and the maximum, and
    // IsRequiredAbility.
    void ConfirmMastery(engine::GameObject* control, const VxMasteryLevelInfo& record);
    // Every cost with an item name of the record's mastery row is owned; false without the row.
    bool IsRequiredAbility(const VxMasteryLevelInfo& record) const;
    // The passive's next level from its confirmed level is within the hunter's level and the maximum,
    // and its level entry's costs are owned.
    void ConfirmPassive(engine::GameObject* control, std::int32_t passiveId);

private:
    engine::Routine CoConfirmRequired();
    void RunChecks();
    // The main window's control of that name; none without a main window or such a child.
    static engine::GameObject* MainControl(std::string_view name);
    static void MarkMain(std::string_view name, bool show);
    static bool HasMainWindow();

    engine::RoutineHandle m_confirmRoutine;
    int m_confirmCount = 0;
};
