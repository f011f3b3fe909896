#pragma once
// VxAccountWindow: the rewards of the account levels, one page per level with its reward lines, paged
// with the left and right buttons between level 1 and the last level of the reward table.
//
// Decisions:
// - A level without a reward row shows an empty list.
// - The window shows the account level's page as it opens, rather than staying blank until the first
//   arrow tap.
#include <array>

#include "engine/object.h"
#include "engine/ref.h"
#include "ui/framework/window.h"

class VxAccountWindow : public VxWindow {
    ENGINE_COMPONENT(VxAccountWindow, VxWindow)

public:
    static constexpr const char* CELL = "gui/cell_vip_option";
    static constexpr std::array<const char*, 1> RESOURCES = {CELL};
    static constexpr int TEXT_REWARD_DESC = 26;

    bool Init() override;
    void UpdateWindow() override {}
    void ShowPage(int page);
    void OnClickLeft();
    void OnClickRight();
    int Page() const { return m_page; }
    int PageCount() const { return m_pageCount; }

private:
    int m_page = 0;
    int m_pageCount = 0;
    engine::Ref<engine::GameObject> m_grid, m_left, m_right;
};
