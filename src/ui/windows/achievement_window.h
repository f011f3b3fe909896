#pragma once
// VxAchievementWindow ("root_achievement"): the player's achievements in four tabs (daily, step,
// repeatable, event), one VxAchieveCell per listed row with its progress and rewards. A cell claims its
// own complete row; the get-all button starts the game state's claim-all chain for the shown tab's
// category. The server counts and decides; the window reads the achievement manager and the tables and
// is refreshed by the handlers.
//
// Decisions:
// - A row whose kind has no progress record shows progress 0 and nothing rewarded.
// - A cell keeps a copy of the progress record it shows, never a pointer into the manager, whose
//   records an info push overwrites.
// - A row is repeatable because the REPEAT tab lists it, not by its category field: event rows carry
//   category 0 as well, and their progress is the plain count.
// - Counts come from the server as 64-bit values: a repeatable row's progress and its multiplied
//   amounts saturate at the 64-bit limits instead of wrapping.
// - A row with target 0 is complete at once with a full bar, and a repeatable one multiplies no
//   amounts (there is no quotient); the server decides the claim.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "data/tables/achievement_tables.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui/recycle.h"
#include "managers/achievement_manager.h"
#include "ui/framework/window.h"
#include "wire/messages/records.h"

class VxCellItemReward;
namespace engine::ui {
class Label;
class RecycleGrid;
class Slider;
}  // namespace engine::ui

// One listed achievement row and the progress record of its kind (none when the server sent none).
struct VxAchieveCellData : engine::ui::RowData {
    std::optional<VxAchieveNetInfo> m_info;
    const VxAchievementData* m_row = nullptr;
    // Listed in the REPEAT tab: the consumed part of the count is left out and amounts multiply.
    bool m_repeatable = false;

    void SetData(const VxAchievementData* row, const VxAchieveNetInfo* info) {
        m_row = row;
        if (info)
            m_info = *info;
        else
            m_info.reset();
    }
    // The row's progress: the count, less the consumed part for a repeatable row; 0 without a record.
    std::int64_t Progress() const;
    bool IsComplete() const { return m_row && Progress() >= m_row->m_targetCount; }
};

class VxAchieveCell : public engine::ui::RecycleCell {
    ENGINE_COMPONENT(VxAchieveCell, engine::ui::RecycleCell)
    ENGINE_FIELDS(VxAchieveCell, (m_desc)(m_sldProgress)(m_labProgress)(m_rewardItems)(m_goRewardButton))

public:
    static constexpr std::string_view FIRST_REWARD_BUTTON = "first_reward_button";
    static constexpr std::string_view REWARD_BUTTON = "get_button";

    void Awake() override;
    void UpdateData(engine::ui::RowData& data) override;
    void OnClickReward();

    const VxAchieveCellData* Data() const { return m_data.get(); }

    engine::Ref<engine::ui::Label> m_desc;
    engine::Ref<engine::ui::Slider> m_sldProgress;
    engine::Ref<engine::ui::Label> m_labProgress;
    std::vector<engine::Ref<VxCellItemReward>> m_rewardItems;
    engine::Ref<engine::GameObject> m_goRewardButton;

private:
    std::shared_ptr<VxAchieveCellData> m_data;
};

class VxAchievementWindow : public VxWindow {
    ENGINE_COMPONENT(VxAchievementWindow, VxWindow)

public:
    static constexpr int TAB_GROUP = 100004;
    static constexpr std::string_view TAB_SOUND = "ui_popup_1";
    // The claim-all category of the EVENT tab: one past the table categories.
    static constexpr VxAchievementCategory EVENT_CATEGORY = VxAchievementCategory::MAX;

    bool Init() override;
    void UpdateWindow() override;
    void UpdateRemainTime();
    void ConfirmAchievementCategory();
    void SelectTab(VxAchievementTab tab);
    engine::GameObject* GetCategoryButton(VxAchievementTab tab) const;

    void OnClickTab(engine::Ref<engine::GameObject> clicked);
    void OnClickGetAll();

    VxAchievementTab Tab() const { return m_tab; }
    VxAchievementCategory Category() const { return m_category; }
    engine::ui::RecycleGrid* List() const { return m_list.get(); }

    // The rows a tab lists, complete ones first, each group in its source order.
    static std::vector<std::shared_ptr<VxAchieveCellData>> RowsOf(VxAchievementTab tab);

private:
    VxAchievementTab m_tab = VxAchievementTab::DAILY;
    VxAchievementCategory m_category = VxAchievementCategory::AC_DAILY;
    std::map<VxAchievementTab, engine::Ref<engine::GameObject>> m_tabButtons;
    engine::Ref<engine::ui::Label> m_eventRemainLabel;
    engine::Ref<engine::ui::RecycleGrid> m_list;
};
