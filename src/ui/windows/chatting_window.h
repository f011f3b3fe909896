#pragma once
// VxChattingWindow ("root_chatting"): the chat screen. It shows the entered channel and the chat
// state's lines (newest first), sends the player's line after the slang check and the chat-ban rule,
// switches the channel by number (the player's language, or every language), and on development
// servers takes a few text commands first.
//
// Decisions:
// - The chat list reads the chat state through the list's row source, set here; a player's name and
//   text reach no label as markup (the list escapes them).
// - The chat-ban flag is the character's m_isChatBan.
// - A tap on a row's sender icon opens the sender window, from which the sender can be blocked.
// - The report button of a list row is bound here, from the rows the list has made; the row's line
//   is the chat state's line at the row's index when the button is pressed. A last report time that
//   does not read as a date allows a report.
// - The development commands exist only in development builds (kVxDevelopmentBuild); a release
//   build sends every text as chat.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "ui/framework/chat_element.h"
#include "ui/framework/input_field.h"
#include "ui/framework/window.h"

struct VxChatMessage;

class VxChattingWindow : public VxWindow {
    ENGINE_COMPONENT(VxChattingWindow, VxWindow)

public:
    static constexpr int SLANG_TEXT = 94;
    static constexpr int CHAT_BAN_TEXT = 95;
    static constexpr int CHANNEL_RANGE_TEXT = 96;
    static constexpr int BLOCK_LIST_TEXT = 97;
    static constexpr int CONFIRM_CAPTION_TEXT = 1;
    static constexpr int REPORT_WAIT_TEXT = 415;
    static constexpr double REPORT_INTERVAL_HOURS = 6.0;
    static constexpr std::uint64_t MAX_CHANNEL = 9999;
    static constexpr std::string_view ROW_TEMPLATE = "gui/cell_chat";

    bool Init() override;
    void UpdateWindow() override { UpdateAll(); }
    // The channel label and the list.
    void UpdateAll();
    void UpdateChannel();
    void UpdateChatting();

    void OnSubmitChat();
    void OnSubmitChannel();
    void OnClickChannel() { ToggleChannelInput(false); }
    void OnClickChannelAll() { ToggleChannelInput(true); }
    void OnClickBlockList();
    // A row's report button: the report window for the line at that list index, unless the last
    // report is less than six hours old (then the time left).
    void OnClickReport(int index);
    // A row's sender icon: the sender window for the line at that list index (not for the player's own
    // lines or the game's).
    void OnClickSender(int index);
    // Binds the report button and sender icon of every list row not bound yet (the list makes its rows when
    // it starts).
    void Update() override { BindReportButtons(); }

    // The chat state's line as the list draws it.
    static std::shared_ptr<const VxChatRow> RowOf(const VxChatMessage& message);

    VxInputField* MessageInput() const { return m_input.get(); }
    engine::ui::TextInput* ChannelInput() const { return m_channelInput.get(); }
    bool IsAllLanguages() const { return m_isAllLanguages; }

private:
    // Applies a development command; true when the command is not sent as chat.
    static bool RunDevelopmentCommand(const std::string& text);
    void ToggleChannelInput(bool allLanguages);
    void ClearInput();
    void BindReportButtons();

    engine::Ref<engine::GameObject> m_svChat;
    engine::Ref<VxChatScrollWrapper> m_chatList;
    engine::Ref<VxInputField> m_input;
    engine::Ref<engine::ui::TextInput> m_channelInput;
    engine::Ref<engine::GameObject> m_goBig;
    engine::Ref<engine::GameObject> m_goCurChannel;
    engine::Ref<engine::ui::Label> m_labChannel;
    bool m_isAllLanguages = false;
    std::vector<engine::Ref<engine::GameObject>> m_boundRows;
};
