/*
 * Runs the chat window: the line list, the chat input, the channel entry, and the clicks on a
 * line's sender and report button. The list pulls its rows from the chat system by position, so
 * UpdateChatting only has to refresh it. Submitted text passes the slang filter, then the
 * development commands, then the chat ban, before it goes to the server. Clicks on rows are bound
 * separately by BindReportButtons, since the row objects belong to the recycled list and have to
 * exist first.
 */
#include "ui/windows/chatting_window.h"

#include <algorithm>
#include <charconv>
#include <system_error>
#include <vector>

#include "core/base/build_config.h"
#include "core/base/resource_manager.h"
#include "core/base/setting_manager.h"
#include "core/util/util.h"
#include "data/lang/lang_mgr.h"
#include "data/reader/data_manager.h"
#include "engine/text/datetime.h"
#include "engine/ui/events.h"
#include "engine/ui/recycle.h"
#include "guide/chatting_system.h"
#include "guide/order_popup_system.h"
#include "model/character_info.h"
#include "model/my.h"
#include "net/client/net.h"
#include "ui/framework/chat_element.h"
#include "ui/framework/gui.h"
#include "ui/framework/input_field.h"
#include "ui/main/master_window.h"
#include "ui/windows/chat_report_window.h"
#include "ui/windows/chatter_info_window.h"
#include "ui/windows/window_clicks.h"
#include "ui/windows/window_texts.h"

namespace {

// The video provider the advertisement system tries first, as the confirmations name it.
constexpr const char* kFirstProviderName = "비디오";
// ReplaceProvider searches for exactly this word, so a confirmation that is to name another
// provider has to contain it.
constexpr const char* kSecondProviderName = "구글";

// Apply has a case for each value and no default, so a value added here without a case there would
// do nothing.
enum class Command {
    ADS1_ON,
    ADS1_OFF,
    ADS2_ON,
    ADS2_OFF,
    INVINCIBLE_ON,
    INVINCIBLE_OFF,
    ONEPUNCH_ON,
    ONEPUNCH_OFF,
    SHOW_DAMAGE,
    HIDE_DAMAGE
};

// One typed command with its effect and its answer. RunDevelopmentCommand takes the first row
// whose text matches, so texts should be unique.
struct CommandRow {
    const char* text;
    Command command;
    const char* confirmation;  // empty: none
    const char* providerName;  // replaces the second provider's name in the confirmation
    // True keeps the typed line out of the chat. The ads rows have false, so their text takes
    // effect and then goes on to the normal chat send.
    bool consumed;
};

constexpr CommandRow kCommands[] = {
    {"/on ads1", Command::ADS1_ON, "[00FF00]구글 광고 켜짐", kFirstProviderName, false},
    {"/off ads1", Command::ADS1_OFF, "[00FF00]구글 광고 비활성화", kFirstProviderName, false},
    {"/on ads2", Command::ADS2_ON, "[00FF00]구글 광고 켜짐", kSecondProviderName, false},
    {"/off ads2", Command::ADS2_OFF, "[00FF00]구글 광고 비활성화", kSecondProviderName, false},
    {"/on invincible", Command::INVINCIBLE_ON, "[00FF00]무적 활성화", kSecondProviderName, true},
    {"/off invincible", Command::INVINCIBLE_OFF, "[FF0000]무적 비활성화", kSecondProviderName, true},
    {"/on onepunch", Command::ONEPUNCH_ON, "[00FF00]원펀맨 활성화", kSecondProviderName, true},
    {"/off onepunch", Command::ONEPUNCH_OFF, "[FF0000]원펀맨 비활성화", kSecondProviderName, true},
    {"/show damage", Command::SHOW_DAMAGE, "", kSecondProviderName, true},
    {"/hide damage", Command::HIDE_DAMAGE, "", kSecondProviderName, true},
};

void SimpleMessage(int caption, const std::string& text) {
    if (VxOrderPopupSystem* popup = VxOrderPopupSystem::Instance())
        popup->AddSimpleMessage(VxWindowText(caption), text, true);
}

// The ads settings are stored as "off" flags, so switching ads on passes false and switching them
// off passes true; the other settings take the state directly. A missing settings object or master
// window makes the command do nothing.
void Apply(Command command) {
    VxSettingManager* settings = VxSettingManager::Instance();
    VxGui* gui = VxGui::IfExists();
    VxMasterWindow* master = gui ? gui->MasterWindow() : nullptr;
    switch (command) {
        case Command::ADS1_ON:
            if (settings) settings->SetIsCheatOffAds1(false);
            break;
        case Command::ADS1_OFF:
            if (settings) settings->SetIsCheatOffAds1(true);
            break;
        case Command::ADS2_ON:
            if (settings) settings->SetIsCheatOffAds2(false);
            break;
        case Command::ADS2_OFF:
            if (settings) settings->SetIsCheatOffAds2(true);
            break;
        case Command::INVINCIBLE_ON:
            if (settings) settings->SetIsOnCheatInvincible(true);
            break;
        case Command::INVINCIBLE_OFF:
            if (settings) settings->SetIsOnCheatInvincible(false);
            break;
        case Command::ONEPUNCH_ON:
            if (settings) settings->SetIsOnCheatOnePunch(true);
            break;
        case Command::ONEPUNCH_OFF:
            if (settings) settings->SetIsOnCheatOnePunch(false);
            break;
        case Command::SHOW_DAMAGE:
            if (master) master->SetVisibleDeveBalance(true);
            break;
        case Command::HIDE_DAMAGE:
            if (master) master->SetVisibleDeveBalance(false);
            break;
    }
}

// "[00FF00]구글 광고 켜짐" with the name "비디오" becomes "[00FF00]비디오 광고 켜짐". Rows that pass the second
// provider's own name come out unchanged, as does a text without that name, such as the invincible
// ones.
std::string ReplaceProvider(std::string text, std::string_view name) {
    const std::string_view from = kSecondProviderName;
    // Position and length are in bytes, not characters, so from.size() covers the whole multi-byte
    // word. Only the first occurrence is replaced.
    if (const std::size_t at = text.find(from); at != std::string::npos) text.replace(at, from.size(), name);
    return text;
}

// Uses the label assigned to the input, or else a label on the input's own object; with neither
// there is no limit.
void LimitToOneLine(engine::ui::TextInput& input) {
    engine::ui::Label* label =
        input.label ? input.label.get() : input.gameObject().GetComponent<engine::ui::Label>();
    if (label) label->maxLineCount = 1;
}

}  // namespace

// Everything from the chat list to the channel label is searched below "pos_big", so that object
// has to be found first. The list gets its row template and its row source here, and both inputs
// get their submit handlers.
bool VxChattingWindow::Init() {
    VxWindow::Init();
    VxBindClick(this, FindChild("btn_channel"), &VxChattingWindow::OnClickChannel);
    VxBindClick(this, FindChild("btn_channel_all"), &VxChattingWindow::OnClickChannelAll);
    VxBindClick(this, FindChild("btn_ban"), &VxChattingWindow::OnClickBlockList);
    m_goBig = FindChild("pos_big");
    engine::GameObject* big = m_goBig.get();
    m_svChat = FindChild(big, "sv_chat_new");
    m_chatList = FindChildComponent<VxChatScrollWrapper>(big, "chat_wrapper");
    m_input = FindChildComponent<VxInputField>(big, "input");
    m_channelInput = FindChildComponent<engine::ui::TextInput>(big, "channel_input");
    m_goCurChannel = FindChild(big, "pos_cur_channel");
    m_labChannel = FindChildComponent<engine::ui::Label>(big, "lab_channel");
    if (VxChatScrollWrapper* list = m_chatList.get()) {
        // The rows are clones of the chat line template, kept hidden under the window.
        if (engine::GameObject* row = VxResourceManager::Instance()->GetClone(ROW_TEMPLATE)) {
            VxUtil::AttachChild(&gameObject(), row);
            // Hidden because this clone serves as the pattern for rows and is not a chat line
            // itself.
            row->SetActive(false);
            list->m_rowTemplate = engine::Ref<engine::GameObject>(row);
        }
        // Looks the chat system up on each call instead of capturing it, so the list keeps working
        // if the system appears later. A position without a message gives null.
        list->m_source = [](int position) -> std::shared_ptr<const VxChatRow> {
            VxChattingSystem* chat = VxChattingSystem::IfExists();
            const VxChatMessage* message = chat ? chat->GetChatMessage(position) : nullptr;
            return message ? RowOf(*message) : nullptr;
        };
    }
    // The submit handlers hold this reference and not a plain this, and do nothing once it yields
    // null.
    engine::Ref<VxChattingWindow> self(this);
    if (VxInputField* input = m_input.get()) {
        LimitToOneLine(*input);
        input->DoSelect = [](bool) {};
        input->onSubmit.Add([self] {
            if (VxChattingWindow* w = self.get()) w->OnSubmitChat();
        });
    }
    if (engine::ui::TextInput* input = m_channelInput.get()) {
        LimitToOneLine(*input);
        input->onSubmit.Add([self] {
            if (VxChattingWindow* w = self.get()) w->OnSubmitChannel();
        });
    }
    // The channel label and the channel entry have to start as opposites, because
    // ToggleChannelInput derives the state of both from the entry alone.
    VxUtil::SetActive(m_goCurChannel, true);
    VxUtil::SetActive(m_channelInput ? &m_channelInput->gameObject() : nullptr, false);
    return true;
}

// Copies the message into a row of its own, so the list does not depend on the chat state keeping
// the line. Mind the numbered fields: m_value2 of the sender is the level, while m_value2 of the
// body is the time in seconds.
std::shared_ptr<const VxChatRow> VxChattingWindow::RowOf(const VxChatMessage& message) {
    auto row = std::make_shared<VxChatRow>();
    row->m_senderId = message.m_sender.m_key.m_firstId;
    row->m_level = message.m_sender.m_value2;
    row->m_name = message.m_sender.m_text;
    row->m_promotionStep = message.m_sender.m_value5;
    row->m_costumes = message.m_sender.m_values;
    row->m_timeSeconds = message.m_body.m_value2;
    row->m_text = message.m_body.m_message;
    row->m_hasItem = message.m_item.has_value();
    return row;
}

void VxChattingWindow::UpdateAll() {
    UpdateChannel();
    UpdateChatting();
}

// Without a chat system the label is blanked instead of keeping an old channel number.
void VxChattingWindow::UpdateChannel() {
    const VxChattingSystem* chat = VxChattingSystem::IfExists();
    if (engine::ui::Label* label = m_labChannel.get())
        label->text = chat ? chat->GetChannelNumber() : std::string();
}

void VxChattingWindow::UpdateChatting() {
    if (VxChatScrollWrapper* list = m_chatList.get()) list->Refresh();
}

void VxChattingWindow::ClearInput() {
    if (VxInputField* input = m_input.get()) {
        input->SetValue("");
        input->RemoveFocus();
    }
}

// Compares the whole text, including case and spaces: "/on ads1" matches, "/On ads1" or a trailing
// space does not. The result says whether the line is used up, not whether a command ran, so "/on
// ads1" takes effect and still returns false.
bool VxChattingWindow::RunDevelopmentCommand(const std::string& text) {
    for (const CommandRow& row : kCommands) {
        if (text != row.text) continue;
        Apply(row.command);
        // The two damage commands have an empty confirmation and run without a message.
        if (row.confirmation[0] != '\0')
            SimpleMessage(CONFIRM_CAPTION_TEXT, ReplaceProvider(row.confirmation, row.providerName));
        return row.consumed;
    }
    return false;
}

// Takes the typed line through its checks in a fixed order. The input is cleared after a slang
// hit, a used-up command or a send, but not when the chat ban stops the line.
void VxChattingWindow::OnSubmitChat() {
    VxInputField* input = m_input.get();
    if (!input) return;
    const std::string text = input->value();
    if (text.empty()) return;
    const VxDataManager* data = VxDataManager::IfExists();
    // Comes before the commands and the send, so a line with slang does neither. The notice is
    // added to the chat list on this device, and the refresh makes it appear.
    if (data && data->IsSlang(text)) {
        if (VxChattingSystem* chat = VxChattingSystem::Instance())
            chat->AddSystemMessage(VxWindowText(SLANG_TEXT), false);
        UpdateChatting();
        ClearInput();
        return;
    }
    VxNet* net = VxNet::Instance();
    // A missing connection counts as live, so commands run only in a development build that is
    // connected to a server known not to be the real one.
    const bool live = !net || net->IsRealServer();
    const bool consumed = kVxDevelopmentBuild && !live && RunDevelopmentCommand(text);
    if (!consumed) {
        VxMy* my = VxMy::Instance();
        const VxCharacterInfo* character = my ? my->CharacterInfo() : nullptr;
        // Checked only for lines that would be sent, so a used-up command still works for a banned
        // character. Returning here leaves the typed text in the field.
        if (character && character->m_isChatBan) {
            VxShowTextBox(VxMessageBoxType::OK, CHAT_BAN_TEXT);
            return;
        }
        if (net) net->SND_CHAT_MESSAGE(0, text);
    }
    ClearInput();
}

// Both channel buttons lead here and differ only in the language flag, which OnSubmitChannel reads
// later. Nothing happens until a channel has been entered.
void VxChattingWindow::ToggleChannelInput(bool allLanguages) {
    const VxChattingSystem* chat = VxChattingSystem::IfExists();
    if (!chat || !chat->IsEnteredChannel()) return;
    m_isAllLanguages = allLanguages;
    engine::ui::TextInput* input = m_channelInput.get();
    if (!input) return;
    // The entry's state before the click decides everything: if it was hidden, shown is false, so
    // the label goes off and the entry comes on with the focus; if it was visible, the reverse
    // happens.
    const bool shown = input->gameObject().activeSelf();
    VxUtil::SetActive(m_goCurChannel, shown);
    input->gameObject().SetActive(!shown);
    input->SetSelected(!shown);
}

// Closes the entry first and then judges the number, so the channel label is back even when the
// number is refused.
void VxChattingWindow::OnSubmitChannel() {
    engine::ui::TextInput* input = m_channelInput.get();
    if (!input) return;
    input->RemoveFocus();
    VxUtil::SetActive(m_goCurChannel, true);
    input->gameObject().SetActive(false);
    const std::string digits = VxUtil::KeepDigits(input->value());
    std::uint64_t channel = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), channel);
    // Three things have to hold: there was something to read, it fitted into 64 bits, and all of
    // it was used. A number of 21 nonzero digits, for example, fails with an out-of-range error
    // instead of wrapping to a small channel.
    const bool read = !digits.empty() && error == std::errc() && end == digits.data() + digits.size();
    // Channels run from 1 to MAX_CHANNEL, both included. A refused entry keeps its text, so it can
    // be corrected when the field is opened again.
    if (!read || channel == 0 || channel > MAX_CHANNEL) {
        SimpleMessage(kVxBoxCaptionText, VxWindowText(CHANNEL_RANGE_TEXT, MAX_CHANNEL));
        return;
    }
    VxSettingManager* settings = VxSettingManager::Instance();
    // Falls back to all languages when the settings are missing, as well as when the all-languages
    // button was used.
    const VxLanguageType language =
        m_isAllLanguages || !settings ? VxLanguageType::ALL : settings->GetLanguageType();
    if (VxNet* net = VxNet::Instance()) net->REQ_SELECT_CHANNEL(channel, language);
    input->SetValue("");
}

void VxChattingWindow::OnClickBlockList() {
    SimpleMessage(kVxBoxCaptionText, VxWindowText(BLOCK_LIST_TEXT));
}

// Connects the report button and the sender icon of each list row to this window. It can be called
// repeatedly as the list gains rows: m_boundRows remembers the objects already handled, since a
// second binding would run the handler twice per click.
void VxChattingWindow::BindReportButtons() {
    VxChatScrollWrapper* list = m_chatList.get();
    engine::ui::RecycleList* rows = list ? list->m_wrapper : nullptr;
    if (!rows) return;
    engine::Ref<VxChattingWindow> self(this);
    for (const engine::ui::RecycleList::Row& row : rows->rows()) {
        engine::GameObject* obj = row.object.get();
        if (!obj) continue;
        const bool bound = std::any_of(m_boundRows.begin(), m_boundRows.end(),
                                       [obj](const auto& held) { return held.get() == obj; });
        if (bound) continue;
        m_boundRows.emplace_back(obj);
        engine::Ref<engine::GameObject> rowRef(obj);
        auto bind = [&](const char* name, void (VxChattingWindow::*handler)(int)) {
            engine::GameObject* control = VxUtil::FindChild(obj, name, true);
            if (!control) return;
            engine::ui::EventListener::Get(*control)->onClick.Add(
                [self, rowRef, handler](engine::Ref<engine::GameObject>) {
                    VxChattingWindow* w = self.get();
                    VxChatScrollWrapper* l = w ? w->m_chatList.get() : nullptr;
                    // The index is looked up at the time of the click, because a recycled row
                    // object shows different lines as the list scrolls; an index stored at binding
                    // would soon point to the wrong message.
                    if (l && l->m_wrapper && rowRef) (w->*handler)(l->m_wrapper->IndexOf(*rowRef));
                });
        };
        bind("btn_report", &VxChattingWindow::OnClickReport);
        bind("spr_user_icon", &VxChattingWindow::OnClickSender);
    }
}

// Opens the sender's window. Negative positions, system lines (sender key 0) and the player's own
// lines are ignored, so players cannot reach the block button for themselves from here.
void VxChattingWindow::OnClickSender(int index) {
    VxChattingSystem* chat = VxChattingSystem::IfExists();
    const VxChatMessage* message = chat && index >= 0 ? chat->GetChatMessage(index) : nullptr;
    if (!message || message->m_sender.m_key.m_firstId == 0) return;
    const VxMy* my = VxMy::IfExists();
    if (my && my->m_myInfo.m_accountId == message->m_sender.m_key.m_firstId) return;
    VxGui* gui = VxGui::IfExists();
    if (!gui) return;
    // The pointer leads into the chat state, so the line is copied before the window is created
    // and no longer depends on that state.
    const VxChatMessage copy = *message;
    gui->CreateChatterInfoWindow();
    if (VxChatterInfoWindow* info = gui->ChatterInfoWindow()) info->SetUserInfo(copy);
}

// Opens the report window for a line unless the last report is too recent. The stored time is
// written when a report is confirmed, so opening the window and closing it again costs no waiting
// time.
void VxChattingWindow::OnClickReport(int index) {
    VxChattingSystem* chat = VxChattingSystem::IfExists();
    const VxChatMessage* message = chat && index >= 0 ? chat->GetChatMessage(index) : nullptr;
    if (!message) return;
    VxSettingManager* settings = VxSettingManager::Instance();
    if (settings) {
        const auto last = engine::text::DateTime::TryParse(settings->ChatReportTime());
        // A stored time that cannot be parsed, as before a first report, counts as no earlier
        // report and imposes no wait.
        if (last) {
            // Seconds still to wait: the interval less the time since the last report. With an
            // interval of 2 hours and a report 1800 seconds ago, 7200 - 1800 leaves 5400; at 0 or
            // below the report may go ahead.
            const double left =
                REPORT_INTERVAL_HOURS * 3600.0 - (engine::text::DateTime::Now() - *last).TotalSeconds();
            if (left > 0) {
                SimpleMessage(kVxBoxCaptionText,
                              VxWindowText(REPORT_WAIT_TEXT, VxLangMgr::GetRemainTimeString(left)));
                return;
            }
        }
    }
    VxGui* gui = VxGui::IfExists();
    if (!gui) return;
    const VxChatMessage copy = *message;
    gui->CreateChatReportWindow();
    if (VxChatReportWindow* report = gui->ChatReportWindow()) report->SetData(copy);
}
