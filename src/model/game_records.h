#pragma once
// The small records of the game state, the character and the signed-in player besides the wire
// records: timed wrappers (a server record and its remaining seconds), the quick-clear record, the drop
// summary entry, the advertisement purchase and draw records, the buff entry and the named goods amount.
// Wrapped records are shared with their owners' lists, never copied behind their back.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/tables/buff_tables.h"
#include "data/tables/gamble_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/shop_tables.h"
#include "wire/messages/records.h"

class VxItemInfo;

// Remaining seconds counted down with the unscaled frame time and stopped at 0; an entry already at 0
// (or below) is left as it is.
inline void VxCountDownRemain(double& remain, double delta) {
    if (remain <= 0.0) return;
    remain -= delta;
    if (remain <= 0.0) remain = 0.0;
}

// A server record with the seconds left until it ends, counted down by the game state's timer step.
template <class Info>
class VxTimedInfo {
public:
    std::shared_ptr<Info> m_info;
    double m_remainTime = 0.0;
};

using VxTimedEventInfo = VxTimedInfo<VxEventNetInfo>;
using VxTimedEventDayInfo = VxTimedInfo<VxEventDayInfo>;
using VxTimedBattlePassInfo = VxTimedInfo<VxBattlePassNetInfo>;
using VxTimedAchieveEventInfo = VxTimedInfo<VxAchieveEventNetInfo>;
using VxTimedBattlePassPackageInfo = VxTimedInfo<VxBattlePassPackageInfo>;

class VxTimedEventSpecialInfo {
public:
    // Each remaining time below 0 becomes 0.
    void ClampRemainTimes();

    std::shared_ptr<VxEventSpecialInfo> m_info;
    double m_remainTime = 0.0;
    double m_remainTime2 = 0.0;
};

// The quick-clear record of the game state.
class VxQuickClearInfo {
public:
    std::int32_t m_rewardIndex = 0;  // survives ClearQuickClearInfo
    std::int32_t m_level = 0;        // the character's level when the request was sent
    std::int32_t m_counter = 0;
    std::int64_t m_expSum = 0;
    std::int64_t m_goldSum = 0;
    std::vector<std::shared_ptr<VxItemInfo>> m_items;  // every other reward, one item per record
};

// One entry of the current run's drop summary.
class VxDropInfo {
public:
    const VxItemData* m_data = nullptr;
    double m_amount = 0.0;  // sum of the amounts dropped in the run
};

// Advertisement purchase record of one shop product.
class VxBuyRecordAd {
public:
    VxShopCategory m_shopKind = VxShopCategory::UNKNWON;
    std::int32_t m_productId = 0;
    std::int32_t m_count = 0;
    std::int64_t m_purchaseStamp = 0;  // minutes
    double m_remainTime = 0.0;         // seconds of the cool-down left; 0 when available
};

// Advertisement draw record of one draw kind.
class VxGambleRecordAd {
public:
    VxGambleKind m_gambleKind{};
    std::int32_t m_id = 0;
    std::string m_text;
    std::int64_t m_elapsed = 0;  // seconds since the last advertisement draw
    double m_remainTime = 0.0;   // seconds of the cool-down left; 0 when available
};

// One entry of a buff list.
class VxBuffInfo {
public:
    std::shared_ptr<VxBuffNetInfo> m_info;
    const VxBuffData* m_buffData = nullptr;  // assist buff row of the record's code; null when none
    float m_remainTime = 0.0f;
};

// A named goods amount.
class VxGoodsInfo {
public:
    std::string m_name;
    double m_amount = 0.0;
};
