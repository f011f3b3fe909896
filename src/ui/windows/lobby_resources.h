#pragma once
// Every resource the lobby, mail and chat windows name (cell templates and sound effects), in one
// list that a content test loads.
#include <array>
#include <string_view>

#include "ui/windows/chatting_window.h"
#include "ui/windows/mail_result_window.h"
#include "ui/windows/mail_window.h"

struct VxLobbyResource {
    enum class Kind { TEMPLATE, SOUND_FX };
    Kind kind;
    std::string_view name;  // a resource path; a sound effect by its name under "sound/fx/"
};

inline constexpr std::string_view VX_MAIL_READ_SOUND = "sfx_chimes_magic_bell_ding_1";
inline constexpr std::string_view VX_TAB_SOUND = "ui_popup_1";

inline constexpr std::array<VxLobbyResource, 5> VX_LOBBY_RESOURCES = {{
    {VxLobbyResource::Kind::TEMPLATE, VxMailWindow::CELL_TEMPLATE},
    {VxLobbyResource::Kind::TEMPLATE, VxMailResultWindow::CELL_TEMPLATE},
    {VxLobbyResource::Kind::TEMPLATE, VxChattingWindow::ROW_TEMPLATE},
    {VxLobbyResource::Kind::SOUND_FX, VX_MAIL_READ_SOUND},
    {VxLobbyResource::Kind::SOUND_FX, VX_TAB_SOUND},
}};
