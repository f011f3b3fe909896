#pragma once
// VxCellEventWeek: one day row of the weekly present window ("gui/cell_week_reward"): "day N", the day's
// present items with an amount above 0 and the complete mark of a received day.
#include <cstdint>

#include "engine/object.h"
#include "wire/messages/event_reward_kind.h"

class VxEventDayRewardData;

// The account's daily-active days of one reward kind; a kind without a record counts 0 and 0.
struct VxDailyActiveDays {
    std::int32_t received = 0;
    std::int32_t claimable = 0;

    static VxDailyActiveDays Of(VxEventRewardKind kind);
};

class VxCellEventWeek : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxCellEventWeek, engine::MonoBehaviour)

public:
    static constexpr int TEXT_DAY = 55;

    bool Init() { return true; }
    void SetData(const VxEventDayRewardData& row, bool received);

    const VxEventDayRewardData* Row() const { return m_row; }

private:
    const VxEventDayRewardData* m_row = nullptr;
};
