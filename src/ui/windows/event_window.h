#pragma once
// VxEventWindow ("root_event"): the running events as category buttons on the left (the
// day-of-the-week events first, then the standard events, each in the server's order) and the presents
// of the selected one on the right, with its remaining time.
//
// Decisions:
// - The category toggles form one group (CATEGORY_GROUP), so exactly the selected one is on.
// - The category buttons are built once, in Init: events that start or end while the window is open
//   change the list when it is opened again. A selected event that ended shows no time and no present.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object.h"
#include "engine/ref.h"
#include "ui/cells/cell_event_category.h"
#include "ui/framework/window.h"

namespace engine::ui {
class Label;
class ScrollView;
}  // namespace engine::ui

class VxEventWindow : public VxWindow {
    ENGINE_COMPONENT(VxEventWindow, VxWindow)

public:
    static constexpr std::string_view CATEGORY_TEMPLATE = "gui/cell_event_category";
    static constexpr std::string_view REWARD_TEMPLATE = "gui/cell_event_reward";
    static constexpr std::string_view SOUND_CATEGORY = "ui_popup_1";
    static constexpr int CATEGORY_GROUP = 100018;
    static constexpr int TEXT_LIMITED_TIME = 129;
    static constexpr int TEXT_DAYS_HOURS_MINUTES = 403;

    bool Init() override;
    void UpdateWindow() override;
    void SelectEvent(VxEventType type, std::uint64_t id, bool reset);

    // Text 129 around text 403 with the days, hours and minutes, below one day as well.
    static std::string LimitedTimeText(double seconds);

    VxEventType EventType() const { return m_eventType; }
    std::uint64_t EventId() const { return m_eventId; }
    const std::vector<engine::Ref<engine::GameObject>>& CategoryButtons() const { return m_categoryButtons; }
    engine::GameObject* RewardGrid() const { return m_gridReward.get(); }

private:
    void BuildCategories();
    void AddCategory(bool active, const std::shared_ptr<VxEventDayInfo>& day,
                     const std::shared_ptr<VxEventNetInfo>& event);
    void ShowRewards();
    void UpdateMarks();
    void OnClickCategory(engine::Ref<engine::GameObject> button);
    void SetLimitedTime(std::string text);

    VxEventType m_eventType = VxEventType::NONE;
    std::uint64_t m_eventId = 0;
    std::vector<engine::Ref<engine::GameObject>> m_categoryButtons;
    engine::Ref<engine::ui::ScrollView> m_svType;
    engine::Ref<engine::GameObject> m_gridType;
    engine::Ref<engine::ui::ScrollView> m_svReward;
    engine::Ref<engine::GameObject> m_gridReward;
    engine::Ref<engine::ui::Label> m_limitedTime;
};
