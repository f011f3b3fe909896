#pragma once
// Every resource the lobby, mail, chat and material book windows name (cell templates and sound
// effects), in one list that a content test loads, and the general texts they show.
#include <array>
#include <string_view>

#include "ui/windows/window_texts.h"

#include "ui/windows/cell_book_item.h"
#include "ui/windows/cell_mail.h"
#include "ui/windows/chat_report_window.h"
#include "ui/windows/chatter_info_window.h"
#include "ui/windows/chatting_window.h"
#include "ui/windows/mail_result_window.h"
#include "ui/windows/mail_window.h"
#include "ui/windows/portal_window.h"
#include "ui/windows/slot_expansion_window.h"

struct VxLobbyResource {
    enum class Kind { TEMPLATE, SOUND_FX };
    Kind kind;
    std::string_view name;  // a resource path; a sound effect by its name under "sound/fx/"
};

inline constexpr std::string_view VX_MAIL_READ_SOUND = "sfx_chimes_magic_bell_ding_1";
inline constexpr std::string_view VX_TAB_SOUND = "ui_popup_1";
inline constexpr int VX_MAIL_READ_FAILED_TEXT = 357;

inline constexpr std::array<VxLobbyResource, 6> VX_LOBBY_RESOURCES = {{
    {VxLobbyResource::Kind::TEMPLATE, VxMailWindow::CELL_TEMPLATE},
    {VxLobbyResource::Kind::TEMPLATE, VxMailResultWindow::CELL_TEMPLATE},
    {VxLobbyResource::Kind::TEMPLATE, VxChattingWindow::ROW_TEMPLATE},
    {VxLobbyResource::Kind::SOUND_FX, VX_MAIL_READ_SOUND},
    {VxLobbyResource::Kind::SOUND_FX, VX_TAB_SOUND},
    {VxLobbyResource::Kind::TEMPLATE, VxCellBookItem::TEMPLATE},  // the material book's cells
}};

// The general texts these windows show; the number says how many arguments each is formatted with.
struct VxLobbyText {
    int id;
    int arguments;
};
inline constexpr std::array<VxLobbyText, 18> VX_LOBBY_TEXTS = {{
    {VxCellMail::SENDER_TEXT, 0},
    {VxChattingWindow::SLANG_TEXT, 0},
    {VxChattingWindow::CHAT_BAN_TEXT, 0},
    {VxChattingWindow::CHANNEL_RANGE_TEXT, 1},
    {VxChattingWindow::BLOCK_LIST_TEXT, 0},
    {VxChattingWindow::CONFIRM_CAPTION_TEXT, 0},
    {VxChattingWindow::REPORT_WAIT_TEXT, 1},
    {VxChatterInfoWindow::BLOCK_FULL_TEXT, 0},
    {VxChatterInfoWindow::ALREADY_BLOCKED_TEXT, 0},
    {VxChatReportWindow::SUBJECT_TEXT, 0},
    {VxPortalWindow::LIMIT_TEXT, 1},
    {VxPortalWindow::BOSS_TEXT, 0},
    {VxPortalWindow::NOT_PLAYING_TEXT, 0},
    {VxPortalWindow::OUT_OF_RANGE_TEXT, 0},
    {VxSlotExpansionWindow::REQUIRE_TEXT, 1},
    {VxSlotExpansionWindow::NOT_ENOUGH_TEXT, 0},
    {VX_MAIL_READ_FAILED_TEXT, 0},
    {kVxBoxCaptionText, 0},
}};
