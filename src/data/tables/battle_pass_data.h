#pragma once
// VxBattlePassData: one step of a season pass, built by the data manager from the season pass tables
// (its row layout and readers are in data/tables/battle_pass_tables.cpp) and shared by every holder.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/kinds/battle_pass_kind.h"
#include "data/reader/entries.h"
#include "data/reader/table_types.h"

class VxBattlePassData {
public:
    std::int32_t m_step = 0;                  // step number of the pass
    std::string m_passName;                   // name of the pass; also its BATTLE_PASS shop product name
    std::int32_t m_questCount = 0;            // quests needed to reach the step
    std::vector<VxRewardItem> m_baseRewards;  // free rewards
    std::vector<VxRewardItem> m_adRewards;    // rewards for watching an advertisement
    std::vector<VxRewardItem> m_passRewards;  // rewards for owners of the bought pass

    // The kind a pass name stands for, by exact text; MAX for any other text (never ENTER_HOME).
    static VxBattlePassKind GetPassKindByName(std::string_view name);

    static const VxLayout<VxBattlePassData>& Layout();
};
