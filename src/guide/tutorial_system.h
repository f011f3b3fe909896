#pragma once
// VxTutorialSystem: the player's place in the tutorial quest chain: the current quest id and the
// progress on it as the server sends them, the quest's TUTORIAL row as last looked up, and the
// completion and block tests other windows ask, the reward request; and one navigation handler per
// quest type, bound by the type's member name and run once per press of the quest bar's navigate
// button: it opens the main window's tab where the quest is done and shakes the widget to press.
//
// Decisions:
// - The handlers reach the main window only through Links(); an unset link is a step that does
//   nothing, and an unset hasMainWindow reads as no main window, so the guarded handlers stop.
// - The two enchant handlers (29, 30) skip the guard and act through the links, which do nothing
//   without a main window.
// - Tabs are named by their member names (the tab buttons carry the same names), so this layer needs
//   no copy of the main window's tab enumeration.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/base/singleton.h"
#include "core/base/vxtl.h"
#include "data/kinds/main_window_pages.h"
#include "data/kinds/tutorial_quest_type.h"
#include "data/tables/shop_tables.h"
#include "engine/named_ops.h"
#include "engine/object.h"
#include "engine/routine.h"

struct VxTutorialQuestData;

// The progress record (also what the single-game save keeps).
struct VxTutorialInfo {
    std::int32_t m_questId = 0;
    std::int64_t m_progressCount = 0;
};

// What the tutorial asks of the window manager and the main window; the game's link list installs
// it, and an unset link does nothing.
struct VxTutorialLinks {
    // Every tutorial focus is removed.
    std::function<void()> removeAllFocus;
    // The focus is put on the main window's child of that name (false without a main window).
    std::function<bool(const char* childName)> focusMainWindow;
    // The named child under the named group of the main window is shaken.
    std::function<void(std::string_view group, std::string_view child)> focusGroup;
    // The main window's boss call button is shaken, shown or not.
    std::function<void()> shakeBossCallButton;
    // The window manager holds a main window.
    std::function<bool()> hasMainWindow;
    // Opens the main window's tab of that member name ("MENU_SKILL"), never as a toggle.
    std::function<void(std::string_view tab)> openMenu;
    // The member name of the main window's open tab.
    std::function<std::string()> menuCategory;
    std::function<void(VxCharacterCategory)> setCharacterCategory;
    std::function<void(VxEquipmentCategory)> setEquipmentCategory;
    std::function<void(VxShopCategory, bool resetScroll)> setShopCategory;
    std::function<void(VxMountSlotKind)> setShopGambleCategory;
    std::function<void(bool visible)> setVisibleTopExpensionMenu;
    std::function<void()> createEventWeekWindow;
};

class VxTutorialSystem : public VxMonoSingletonGeneratable<VxTutorialSystem> {
    ENGINE_COMPONENT(VxTutorialSystem, engine::MonoBehaviour)
    ENGINE_NAMED_OPS(
        VxTutorialSystem, engine::MonoBehaviour, void(),
        (T_HUNTER_LEVEL)(T_HUNTER_SLOT_SKILL)(T_ABILITY_PASSIVE_ATTACK)(T_ABILITY_PASSIVE_HP),
        (T_ABILITY_PASSIVE_CRITICAL)(T_ABILITY_PASSIVE_CRITICAL_DMG)(T_ABILITY_PASSIVE_ST_LEVEL_UP),
        (T_BUFF_COUNT)(T_DUNGEON_STAGE_VICTORY)(T_DUNGEON_GATEWAY_VICTORY)(T_DUNGEON_ELEMENT_FIRE_VICTORY),
        (T_DUNGEON_ELEMENT_WATER_VICTORY)(T_DUNGEON_ELEMENT_THUNDER_VICTORY)(T_DUNGEON_ELEMENT_HOLY_VICTORY),
        (T_DUNGEON_ELEMENT_DARK_VICTORY)(T_DUNGEON_ELEMENT_VICTORY)(T_DUNGEON_TREASURE_ENTER),
        (T_DUNGEON_WORLD_BOSS_KNOCK)(T_GAMBLE_WEAPON)(T_GAMBLE_RING)(T_GAMBLE_HOLY)(T_GAMBLE_SKILL),
        (T_ITEM_COMBINATIION_WEAPON)(T_ITEM_COMBINATIION_RING)(T_ITEM_COMBINATIION_SKILL),
        (T_ITEM_MOUNT_WEAPON)(T_ITEM_MOUNT_RING)(T_ITEM_MOUNT_SKILL)(T_ITEM_ENCHANT_WEAPON),
        (T_ITEM_ENCHANT_RING)(T_ITEM_ENCHANT_SKILL)(T_ITEM_TRANCEND_WEAPON)(T_ITEM_TRANCEND_RING),
        (T_ITEM_TRANCEND_SKILL)(T_ITEM_OPTION_GENERATE_WEAPON)(T_ITEM_OPTION_GENERATE_RING),
        (T_ACHIEVEMENT_REWARD)(T_REVIEW)(T_ENTER_HUNTING_GROUND)(T_DAY_PRESENT)(T_BUY_AD_SHOP),
        (T_CHALLEGE_TOWER_ENTER)(T_ARENA_ENTER)(T_FLASH_ENTER)(T_ARCADE_ENTER))

public:
    static VxTutorialLinks& Links() {
        static VxTutorialLinks links;
        return links;
    }

    static constexpr const char* REWARD_BUTTON = "btn_quest_reward";
    static constexpr const char* NAVI_BUTTON = "btn_quest_navi";

    // Start-up step; does nothing.
    void Init() {}

    // Stores both values; no look-up and no refresh.
    void SetTutorialInfo(std::int32_t questId, std::int64_t progressCount);
    // Clears the tutorial focus, caches the current quest's row (none for an id without one) and binds
    // the handler of its type (MAX without a row).
    const VxTutorialQuestData* GetTutorialData();
    // Binds the handler named like the type; NONE, MAX and a name without a handler bind nothing.
    void SetState(VxTutorialQuestType type);
    VxTutorialQuestType State() const { return m_state; }
    // GetTutorialData (with its effects) found no row.
    bool IsCompleteTutorial() { return GetTutorialData() == nullptr; }
    // Runs the bound handler once when a row is cached.
    void CallNavigation();
    void Tick() { CallNavigation(); }
    std::int64_t GetCurrentProgressCount() const { return m_info.m_progressCount; }

    // The first quest of the type is done: no row of the type, the current id past it, no cached
    // row, or the cached row is that quest and its target is reached.
    bool IsCompleteTutorialByType(VxTutorialQuestType type) const;
    // No row of the type, or the current id is below the type's first quest.
    bool IsBlockTutorialByType(VxTutorialQuestType type) const;

    // Sends the reward request of the current quest id.
    void RequestQuestReward();
    // The cached quest's target is reached: the main window's reward button gets the tutorial focus.
    bool CheckRewardReady();

    VxTutorialInfo& Info() { return m_info; }
    const VxTutorialQuestData* QuestData() const { return m_questData; }

    // ---- the navigation handlers, one per quest type ----
    void T_HUNTER_LEVEL();
    void T_HUNTER_SLOT_SKILL();
    void T_ABILITY_PASSIVE_ATTACK();
    void T_ABILITY_PASSIVE_HP();
    void T_ABILITY_PASSIVE_CRITICAL();
    void T_ABILITY_PASSIVE_CRITICAL_DMG();
    void T_ABILITY_PASSIVE_ST_LEVEL_UP();
    void T_BUFF_COUNT();
    void T_DUNGEON_STAGE_VICTORY();
    void T_DUNGEON_GATEWAY_VICTORY();
    void T_DUNGEON_ELEMENT_FIRE_VICTORY();
    void T_DUNGEON_ELEMENT_WATER_VICTORY() {}
    void T_DUNGEON_ELEMENT_THUNDER_VICTORY() {}
    void T_DUNGEON_ELEMENT_HOLY_VICTORY() {}
    void T_DUNGEON_ELEMENT_DARK_VICTORY() {}
    void T_DUNGEON_ELEMENT_VICTORY();
    void T_DUNGEON_TREASURE_ENTER();
    void T_DUNGEON_WORLD_BOSS_KNOCK();
    void T_GAMBLE_WEAPON();
    void T_GAMBLE_RING();
    void T_GAMBLE_HOLY();
    void T_GAMBLE_SKILL();
    void T_ITEM_COMBINATIION_WEAPON();
    void T_ITEM_COMBINATIION_RING();
    void T_ITEM_COMBINATIION_SKILL();
    void T_ITEM_MOUNT_WEAPON();
    void T_ITEM_MOUNT_RING();
    void T_ITEM_MOUNT_SKILL();
    void T_ITEM_ENCHANT_WEAPON();
    void T_ITEM_ENCHANT_RING();
    void T_ITEM_ENCHANT_SKILL() {}
    void T_ITEM_TRANCEND_WEAPON() {}
    void T_ITEM_TRANCEND_RING() {}
    void T_ITEM_TRANCEND_SKILL() {}
    void T_ITEM_OPTION_GENERATE_WEAPON() {}
    void T_ITEM_OPTION_GENERATE_RING() {}
    void T_ACHIEVEMENT_REWARD();
    void T_REVIEW() {}
    void T_ENTER_HUNTING_GROUND();
    void T_DAY_PRESENT();
    void T_BUY_AD_SHOP();
    void T_CHALLEGE_TOWER_ENTER();
    void T_ARENA_ENTER();
    void T_FLASH_ENTER();
    void T_ARCADE_ENTER();

    // Waits one frame, then shakes the first skill cell of the skill tab.
    engine::Routine CoFocusSkillInfo();

private:
    // No main window, or the reward button took the focus: the handler stops.
    bool Guarded();
    // Opens the tab, then the page through the given setter.
    void OpenMenu(std::string_view tab);
    void OpenCharacterPage(VxCharacterCategory page);
    void OpenEquipmentPage(VxEquipmentCategory page);
    void OpenGamblePage(VxMountSlotKind page);
    void Focus(std::string_view group, std::string_view child);
    // With the contents tab open, the content's entry; otherwise the contents tab button.
    void ContentsStep(std::string_view child);

    VxTutorialInfo m_info;
    const VxTutorialQuestData* m_questData = nullptr;  // a row of the data manager's table
    Vxtl::Handler DoFsmUpdate = Vxtl::NoOp();
    VxTutorialQuestType m_state = VxTutorialQuestType::NONE;
};
