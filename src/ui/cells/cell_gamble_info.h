#pragma once
// VxCellGambleInfo: one draw category's level, progress and level-reward claim, with its chance
// window, as a cell (no window of the game creates one yet).
#include <array>
#include <string_view>

#include "core/util/behaviour.h"
#include "data/kinds/main_window_pages.h"
#include "ui/main/gamble_level_info.h"

class VxGambleDetailData;
class VxShopGambleData;

class VxCellGambleInfo : public VxBehaviour {
    ENGINE_COMPONENT(VxCellGambleInfo, VxBehaviour)

public:
    static constexpr std::array<int, 3> NAME_TEXTS = {243, 242, 241};  // weapon, ring, skill book
    static constexpr std::array<std::string_view, 3> ICONS = {"common_item_battle", "common_item_ring",
                                                              "common_item_book_magic"};
    static constexpr int NO_CATEGORY = 3;

    void Init();
    void SetGambleCategory(VxMountSlotKind kind);
    VxMountSlotKind GambleCategory() const { return m_category; }
    void SetSelected(bool selected);
    void UpdateGambleInfo();
    void OnClickReward();
    void OnClickChanceInfo();

    const VxGambleLevelInfo& LevelInfo() const { return m_level; }

private:
    VxMountSlotKind m_category = static_cast<VxMountSlotKind>(NO_CATEGORY);
    VxGambleLevelInfo m_level;
    const VxShopGambleData* m_row = nullptr;
    const VxGambleDetailData* m_levelRow = nullptr;
};
