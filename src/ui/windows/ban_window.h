#pragma once
// VxBanWindow: the chat users the player has blocked, one "gui/cell_ban" each with the nickname and a
// release button named with the user id; releasing asks the server to unblock that user.
//
// Decisions:
// - The blocked users are the chat state's ban table (VxChattingSystem).
// - A nickname is another player's text: its colour tags are shown literally.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/object.h"
#include "engine/ref.h"
#include "ui/framework/window.h"

class VxBanWindow : public VxWindow {
    ENGINE_COMPONENT(VxBanWindow, VxWindow)

public:
    static constexpr std::string_view CELL_BAN = "gui/cell_ban";
    using BanTable = std::map<std::uint64_t, std::string>;

    bool Init() override;
    void UpdateWindow() override;
    void OnClickRelease(engine::Ref<engine::GameObject> button);

private:
    engine::Ref<engine::GameObject> m_grid;
};
