#pragma once
// VxGambleLevelInfo: the draw level progress of one draw category (weapon, ring or skill book): draws
// counted towards the next level, the current level and the highest level whose reward was claimed,
// read from the current character's hunter records.
#include <cstdint>
#include <string>

#include "data/kinds/main_window_pages.h"
#include "data/tables/gamble_tables.h"

class VxGambleLevelInfo {
public:
    std::int64_t m_count = 0;
    std::int64_t m_level = 1;
    std::int64_t m_rewardLevel = 0;

    // The category's three records (a missing count or reward reads 0, a missing level 1); without a
    // current character, or for a category outside the three, the values stay.
    void Read(VxMountSlotKind category);
    // A level reward waits: the rewarded level is below level - 1.
    bool IsClaimable() const { return m_rewardLevel < m_level - 1; }
    // "{count} / {needed}" and count / needed (full when nothing is needed).
    std::string ProgressText(std::int32_t needed) const;
    float Progress(std::int32_t needed) const;

    // The category's outcome group and its diamond draw kind; UNKNOWN outside the three.
    static VxGambleGroupKind GroupOf(VxMountSlotKind category);
    static VxGambleKind DiamondKindOf(VxMountSlotKind category);
    static VxGambleKind AdKindOf(VxMountSlotKind category);
};
