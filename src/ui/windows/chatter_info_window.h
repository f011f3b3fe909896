#pragma once
// VxChatterInfoWindow ("root_chat_info"): one chat sender, with the sender's icon and name and the
// button that blocks them.
//
// Decisions:
// - The window keeps a copy of the line it shows, not a reference into the chat state.
#include <optional>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui/label.h"
#include "guide/chatting_system.h"
#include "ui/framework/window.h"
#include "ui/windows/user_icon.h"

class VxChatterInfoWindow : public VxWindow {
    ENGINE_COMPONENT(VxChatterInfoWindow, VxWindow)

public:
    static constexpr int BLOCK_FULL_TEXT = 92;
    static constexpr int ALREADY_BLOCKED_TEXT = 93;

    bool Init() override;
    void SetUserInfo(const VxChatMessage& message);
    void OnClickBlock();

private:
    engine::Ref<engine::ui::Label> m_labNick;
    engine::Ref<VxUserSpriteIcon> m_icon;
    std::optional<VxChatMessage> m_message;
};
