#pragma once
// VxEventWeekWindow ("root_event_week"): the day rows of the 7-day present with the received days
// marked, and the get-reward button that claims the next day. The window also fills the starter and
// new-season-member pages, which only SelectPage reaches: its tab row offers the 7-day page alone.
// How many days were received and can be claimed comes from the account's daily-active records.
#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/enum_names.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "ui/framework/window.h"
#include "wire/messages/event_reward_kind.h"

class VxEventDayRewardData;
namespace engine::ui {
class ScrollView;
}

#define VX_EVENT_WEEK_PAGES(X) X(WEEK, 0) X(STARTER, 1) X(NEW_MEMBER, 2)
ENGINE_ENUM(VxEventWeekPage, std::int32_t, VX_EVENT_WEEK_PAGES)

class VxEventWeekWindow : public VxWindow {
    ENGINE_COMPONENT(VxEventWeekWindow, VxWindow)

public:
    static constexpr std::string_view DAY_TEMPLATE = "gui/cell_week_reward";
    static constexpr std::string_view SOUND_PAGE = "ui_popup_1";
    static constexpr int PAGE_GROUP = 100003;

    bool Init() override;
    void UpdateWindow() override;
    void SelectPage(VxEventWeekPage page, bool reset);
    void UpdateWindowWeek();
    void UpdateWindowStarter();
    void UpdateWindowNewMebmer();

    VxEventWeekPage Page() const { return m_page; }
    engine::GameObject* PageButton(VxEventWeekPage page) const;
    engine::GameObject* RewardGrid() const { return m_gridRewards.get(); }
    engine::GameObject* GetRewardButton() const { return m_getRewardButton.get(); }

private:
    void FillDays(VxEventRewardKind kind, const std::vector<std::shared_ptr<VxEventDayRewardData>>& rows,
                  bool limitToRows);
    void OnClickGetReward();
    void OnClickPage(engine::Ref<engine::GameObject> button);

    VxEventWeekPage m_page = VxEventWeekPage::WEEK;
    std::map<VxEventWeekPage, engine::Ref<engine::GameObject>> m_pageButtons;
    engine::Ref<engine::GameObject> m_getRewardButton;
    engine::Ref<engine::ui::ScrollView> m_svRewards;
    engine::Ref<engine::GameObject> m_gridRewards;
};
