#pragma once
// VxMasterWindow: the main window of the MASTER scene (template "root_master_new"), a base window.
// So far what the window manager's back key and the game state need: the shown menu tab, the two
// popups and the item popup's option change without confirmation.
//
// Decisions:
// - The equipment item popup and the skill popup are the objects m_itemPopup and m_skillPopup (set by
//   the window's template wiring); a popup is visible while its object is active.
// - The item popup's selection is m_selectedItemData (the row) and m_selectedItem (the owned item, or
//   none), set by whoever opens the popup.
// - The notices 231 and 232 go to the order popup once it queues simple messages; until then a
//   failed check only ends the automatic change.
#include <cstdint>
#include <memory>

#include "engine/enum_names.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "ui/framework/window.h"

#define VX_MENU_CATEGORIES(X)                                                                     \
    X(MENU_CHARACTER, 0)                                                                          \
    X(MENU_EQUIPMENT, 1) X(MENU_SKILL, 2) X(MENU_COSTUME, 3) X(MENU_CONTENTS, 4) X(MENU_GUILD, 5) \
        X(MENU_SHOP, 6) X(MAX, 7)
ENGINE_ENUM(VxMenuCategory, std::int32_t, VX_MENU_CATEGORIES)

class VxItemData;
class VxItemInfo;

class VxMasterWindow : public VxWindow {
    ENGINE_COMPONENT(VxMasterWindow, VxWindow)

public:
    // The tab shown.
    VxMenuCategory GetMenuCategory() const { return m_menuCategory; }
    // Shows that tab (the tab panels come with the window's contents).
    void SetMenuCategory(VxMenuCategory category);

    bool IsVisibleItemPopup() const;
    bool IsVisibleSkillPopup() const;
    // Hides the equipment item popup.
    void CloseWeaponItemPopup();
    // Hides the skill popup.
    void CloseSkillPopup();

    static constexpr const char* DICE_NAME = "주사위";
    static constexpr int TEXT_OPTION_DICE_SHORT = 231;
    static constexpr int TEXT_OPTION_NOT_CHANGEABLE = 232;

    // 1 + one dice per fixed option; 1 without an owned item.
    static int GetOptionChangeCost(const VxItemInfo* item);
    // Some random option slot of the item (one per transcend level of its row) holds an option that is
    // not fixed, and the item's growth level has reached that slot's level.
    static bool HasChangeableOption(const VxItemInfo& item);
    // The automatic option change's next step for the selected owned item: sends the option change when
    // the dice suffice and an option is changeable (true); otherwise ends the automatic change (false).
    // Without an owned item nothing happens.
    bool SendOptionChange();

    // The automatic boss call ("tgl_auto_boss"), off at start; entering a dungeon other than the stage
    // turns it off.
    bool IsAutoBoss() const { return m_isAutoBoss; }
    void SetIsAutoBoss(bool on) { m_isAutoBoss = on; }

    // The boss bar's fill, 0 to 1 (a dungeon's remaining HP or chests).
    void SetTreasureChestPercent(float rate) { m_bossHpRate = rate; }
    float BossHpRate() const { return m_bossHpRate; }
    // The crash or hunt count of a run.
    void SetChestClashCount(std::int32_t count) { m_chestClashCount = count; }
    std::int32_t ChestClashCount() const { return m_chestClashCount; }
    // The skill cells of the play panel and of the main panel refresh (the cells come with the
    // window's contents).
    virtual void UpdateSkillSlot() {}
    virtual void UpdateMainSkillSlot() {}

    engine::Ref<engine::GameObject> m_itemPopup;
    engine::Ref<engine::GameObject> m_skillPopup;
    const VxItemData* m_selectedItemData = nullptr;
    std::shared_ptr<VxItemInfo> m_selectedItem;

protected:
    VxMenuCategory m_menuCategory = VxMenuCategory::MENU_CHARACTER;
    bool m_isAutoBoss = false;
    float m_bossHpRate = 1.0f;
    std::int32_t m_chestClashCount = 0;
};
