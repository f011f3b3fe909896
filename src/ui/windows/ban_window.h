#pragma once
// VxBanWindow: the chat users the player has blocked, one "gui/cell_ban" each with the nickname and a
// release button named with the user id; releasing asks the server to unblock that user.
//
// Decisions:
// - The blocked users come from Links().banTable (the chat state installs it); without it the list
//   is empty and the refresh warns that it is unlinked.
// - A nickname is another player's text: its colour tags are shown literally.
#include <cstdint>
#include <functional>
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

    struct LinkHooks {
        // The blocked users: user id to nickname.
        std::function<BanTable()> banTable;
    };
    static LinkHooks& Links();

    bool Init() override;
    void UpdateWindow() override;
    void OnClickRelease(engine::Ref<engine::GameObject> button);

private:
    engine::Ref<engine::GameObject> m_grid;
};
