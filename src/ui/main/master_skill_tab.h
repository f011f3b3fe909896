/*
 * Holds the skill tab's state as plain data: the text ids and resource names it uses, the selected
 * skill book, the popup's page mode and references to the tab's controls. It has no methods of its
 * own, so the window that owns it fills and changes the fields.
 */
#pragma once
// The skill tab's own state in VxMasterWindow: the controls found under "menu_skill" and the skill
// popup, the selected skill book and the popup's page mode.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/enum_names.h"
#include "engine/object.h"
#include "engine/ref.h"

// The X list is the single place for the modes; ENGINE_ENUM receives it whole, so a new mode is
// added here with its number.
#define VX_UPGRADE_MODES(X) X(ENCHANT, 0) X(TRANSCEND, 1)
ENGINE_ENUM(VxUpgradeMode, std::int32_t, VX_UPGRADE_MODES)

class VxCellSkillSlot;
class VxItemData;
class VxSkillData;
class VxSkillScrollWrapper;

struct VxMasterSkillTab {
    static constexpr int PRESET_GROUP = 100010;
    static constexpr int MODE_GROUP = 100008;
    static constexpr const char* SOUND_EQUIP = "sfx_equip_1";
    static constexpr const char* STAT_TYPE_ROW = "gui/cell_stat_type_long";
    static constexpr const char* STAT_VALUE_ROW = "gui/cell_stat_long_ex";
    static constexpr const char* STAT_DESC_ROW = "gui/cell_stat_desc";
    static constexpr const char* LIST_ROW = "gui/cell_skill_book";
    // The sound stands here with its folder, while SOUND_EQUIP is the bare name; a changed sound
    // has to be changed in both.
    static constexpr std::array<const char*, 5> RESOURCES = {STAT_TYPE_ROW, STAT_VALUE_ROW, STAT_DESC_ROW,
                                                             LIST_ROW, "sound/fx/sfx_equip_1"};

    static constexpr int TEXT_CAPTION = 6;
    static constexpr int TEXT_LEARN_SHORT = 209;
    static constexpr int TEXT_STAT_TYPE = 228;
    static constexpr int TEXT_GROWTH_READY = 237;
    static constexpr int TEXT_GROWTH_MAX = 236;
    static constexpr int TEXT_SKILL_INFO = 257;
    static constexpr int TEXT_COOL_TIME = 258;
    static constexpr int TEXT_PRESET_BOSS = 260;
    static constexpr int TEXT_EQUIP_BOSS = 261;
    static constexpr int TEXT_NO_EMPTY_SLOT = 262;
    static constexpr int TEXT_UNEQUIP_BOSS = 263;
    static constexpr int TEXT_OTHER_TAB = 264;
    static constexpr int TEXT_ENCHANT_SHORT = 265;

    // Both selections are plain pointers to constant rows that this struct doesn't own, and null
    // means that no book is selected yet.
    const VxItemData* selectedItem = nullptr;
    const VxSkillData* selectedSkill = nullptr;
    VxUpgradeMode mode = VxUpgradeMode::ENCHANT;

    engine::Ref<engine::GameObject> panel, presetGrid, modeGrid, blockPreset, info, equipButton,
        enchantButton, buttons, enchantMark, learnPage, learnGrid, statGrid, smallCell;
    engine::Ref<VxSkillScrollWrapper> list;
    // The tab's own skill slot cells, ticked each play frame; none are built.
    std::vector<engine::Ref<VxCellSkillSlot>> slotCells;
};
