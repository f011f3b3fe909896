#pragma once
// VxCellHolySlot: one holy item of the character tab's holy page ("gui/cell_holy_slot"): icon, short
// name, level (the owned amount), maximum, and a "+ Lv." counter after a summon.
#include <string>
#include <string_view>

#include "engine/object.h"
#include "ui/cells/fx_tweens.h"

class VxItemData;

class VxCellHolySlot : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxCellHolySlot, engine::MonoBehaviour)

public:
    static constexpr std::string_view TEMPLATE = "gui/cell_holy_slot";
    static constexpr std::string_view SOUND_LEVEL_UP = "sfx_chimes_magic_bell_ding_1";

    // The item name without a prefix before "- " or ": " and without a level suffix (" Lv", " Nv",
    // " Cấp").
    static std::string ShortName(std::string name);

    void Init();
    void SetData(const VxItemData* row);
    void UpdateInfo();
    void SaveLevel();
    void UpdateLevelUpCount();
    void SetLevelUpVFx(double count);
    // The row's maximum level minus the owned amount (negative above the maximum).
    double GetRemainLevelCount() const;
    void StartFx() {}
    const VxItemData* Row() const { return m_row; }
    double SavedLevel() const { return m_savedLevel; }

private:
    double Owned() const;

    const VxItemData* m_row = nullptr;
    double m_savedLevel = 0;
    VxFxTweens m_tweens;
};
