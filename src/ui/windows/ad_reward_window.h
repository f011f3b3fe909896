#pragma once
// VxAdRewardWindow: the present of one day of the week event ("root_ad_reward"), taken plainly or after
// a rewarded advertisement (or by the skip button, with the advertisement skip or before the day
// present tutorial is done). The reward answer closes the window.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "data/reader/entries.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "ui/framework/window.h"

class VxAdRewardWindow : public VxWindow {
    ENGINE_COMPONENT(VxAdRewardWindow, VxWindow)

public:
    static constexpr std::string_view CELL_REWARD = "gui/cell_reward_item";
    static constexpr std::array<std::string_view, 1> GUI_RESOURCES{CELL_REWARD};

    bool Init() override;
    void SetDayIndex(std::int32_t day) { m_dayIndex = day; }
    void SetEventItems(const std::vector<VxPresentItem>& entries);
    void OnClickAd(engine::Ref<engine::GameObject> clicked);
    void OnClickNormal(engine::Ref<engine::GameObject> clicked);
    void OnClickAdSkip(engine::Ref<engine::GameObject> clicked);
    void OnAdRewarded();
    void OnAdClosed();

private:
    engine::Ref<engine::GameObject> m_grid;
    engine::Ref<engine::GameObject> m_adPart;
    engine::Ref<engine::GameObject> m_skipButton;
    std::int32_t m_dayIndex = 0;
};
