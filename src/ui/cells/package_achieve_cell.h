#pragma once
// VxPackageAchieveCell: one step of a growth package in a recycling list: its condition, up to four
// rewards, and the receive button (disabled while the condition is not met) or the received mark.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui/label.h"
#include "engine/ui/recycle.h"

class VxCellRewardItem;
class VxPackageAchievementData;
class VxButton;

class VxPackageAchieveCellData : public engine::ui::RowData {
public:
    void Set(std::uint64_t uid, const VxPackageAchievementData* row, std::string condition, bool received,
             bool enabled) {
        m_uid = uid;
        m_row = row;
        m_condition = std::move(condition);
        m_received = received;
        m_enabled = enabled;
    }
    std::uint64_t m_uid = 0;
    const VxPackageAchievementData* m_row = nullptr;
    std::string m_condition;
    bool m_received = false;
    bool m_enabled = false;
};

class VxPackageAchieveCell : public engine::ui::RecycleCell {
    ENGINE_COMPONENT(VxPackageAchieveCell, engine::ui::RecycleCell)
    ENGINE_FIELDS(VxPackageAchieveCell,
                  (m_labCondition)(m_rewardItemCells)(m_goRecieveButton)(m_goAlreadyRecieved))

public:
    void Awake() override;
    void UpdateData(engine::ui::RowData& row) override;
    void OnClickReceive(engine::Ref<engine::GameObject> clicked);

    engine::Ref<engine::ui::Label> m_labCondition;
    std::vector<engine::Ref<VxCellRewardItem>> m_rewardItemCells;
    engine::Ref<engine::GameObject> m_goRecieveButton;
    engine::Ref<engine::GameObject> m_goAlreadyRecieved;

private:
    engine::Ref<VxButton> m_button;
    // A copy of the shown row data: the list owns and reuses its objects.
    std::uint64_t m_uid = 0;
    const VxPackageAchievementData* m_row = nullptr;
};
