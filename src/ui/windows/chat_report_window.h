#pragma once
// VxChatReportWindow ("root_chat_report"): composes a report mail about one chat line: its time,
// sender, server and text, and the reporter's remarks, opened in the device's mail application.
//
// Decisions:
// - The window copies what it shows into its labels; it keeps no reference to the chat state's line,
//   which a newer line may push out of the list.
// - The sender's name and text are shown with markup off.
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "ui/framework/window.h"

struct VxChatMessage;

class VxChatReportWindow : public VxWindow {
    ENGINE_COMPONENT(VxChatReportWindow, VxWindow)

public:
    static constexpr int SUBJECT_TEXT = 410;

    bool Init() override;
    void SetData(const VxChatMessage& message);
    void OnClickConfirm();

    // The mail's body before escaping.
    std::string ReportBody() const;
    engine::ui::TextInput* Input() const { return m_input.get(); }

private:
    engine::Ref<engine::ui::Label> m_labChatTime;
    engine::Ref<engine::ui::Label> m_labNick;
    engine::Ref<engine::ui::Label> m_labServerName;
    engine::Ref<engine::ui::Label> m_labChatMsg;
    engine::Ref<engine::ui::TextInput> m_input;
};
