#pragma once
// VIP levels and their benefits. No table fills the holding: it stays empty for the whole run, so the
// account window lists no VIP level.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/reader/ordered_map.h"
#include "data/tables/table_forward.h"
#include "engine/enum_names.h"

#define VX_VIP_BENEFIT_KINDS(X) \
    X(STAGE_CLEAR_EXP, 0) X(STAGE_CLEAR_GOLD) X(GOLD_JACKPOT) X(ARENA_TICKET) X(AUTOHUNT_TIME) X(MAX)
ENGINE_ENUM(VxVipBenefitKind, std::int32_t, VX_VIP_BENEFIT_KINDS)

struct VxVipRewardItem {
    std::int32_t m_value = 0;
    std::string m_label;
};

struct VxVipRewardData {
    std::int32_t m_level = 0;
    std::int64_t m_pointMin = 0;
    std::int64_t m_pointMax = 0;
    std::vector<VxVipRewardItem> m_rewards;  // one per VxVipBenefitKind, in value order

    // The benefit at the kind's position; null for a kind outside m_rewards.
    const VxVipRewardItem* GetBenefit(VxVipBenefitKind kind) const {
        const auto i = static_cast<std::int32_t>(kind);
        if (i < 0 || i >= static_cast<std::int32_t>(m_rewards.size())) return nullptr;
        return &m_rewards[static_cast<std::size_t>(i)];
    }
};

// The holdings of these tables, the filing of their rows and their queries, in one object.
// VxDataManager owns the one instance (VipTables()); its readers and queries of the same names forward here.
class VxVipTables {
public:
    // Queries.
    const VxVipRewardData* GetVipRewardData(int level) const;
    int GetVipRewardCount() const;
    int GetVipLevelByPoint(std::int64_t point) const;

    // Holdings (read-only once loaded; every dictionary enumerates in row order).
    VxOrderedMap<std::int32_t, std::shared_ptr<VxVipRewardData>> m_vipRewardTable;  // no table
};
