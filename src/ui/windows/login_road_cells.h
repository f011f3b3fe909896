#pragma once
// Every list cell template the log-in road and account windows clone, in one list, so a test can load
// each from the shipped content.
#include <array>
#include <string_view>

#include "ui/windows/ban_window.h"
#include "ui/windows/language_select_window.h"
#include "ui/windows/notice_board.h"
#include "ui/windows/server_select_window.h"

inline constexpr std::array<std::string_view, 4> kVxLoginRoadCells = {
    VxServerSelectWindow::CELL_SERVER,
    VxLanguageSelectWindow::CELL_LANG,
    VxNoticeBoard::CELL_NOTI,
    VxBanWindow::CELL_BAN,
};
