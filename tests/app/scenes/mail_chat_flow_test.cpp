// Mail, notices and chat against the test peer on 127.0.0.1: the mailbox the server pushes on entry is
// received from the main window's mail button and the result shows what came; a chat line typed into
// the chat screen reaches the server, comes back as the server echoes it, with another player's reply.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../support/mail_peer.h"
#include "client_flow_fixture.h"
#include "core/base/build_config.h"
#include "guide/chatting_system.h"
#include "guide/required_system.h"
#include "managers/mail_manager.h"
#include "model/game_info.h"
#include "ui/framework/gui.h"
#include "ui/windows/cell_item_mail.h"
#include "ui/windows/chatter_info_window.h"
#include "ui/windows/chatting_window.h"
#include "ui/windows/mail_result_window.h"
#include "ui/windows/mail_window.h"

namespace {

using vxflow::StandbyToMasterTest;

// Item codes as they travel in the mails; the result window's cells carry the same numbers, as in
// "4 x 300" for gold.
constexpr std::uint32_t kGold = 4;
constexpr std::uint32_t kDiamond = 3;

class MailChatFlowTest : public StandbyToMasterTest {
protected:
    // Takes the options by value, because it fills in the hunter's id and name so that the mail
    // script and the login speak of the same hunter. It returns once the main scene is current and
    // the host has received the dungeon-ready message.
    void LogInWithMail(VxMailScriptOptions mail) {
        mail.hunterId = vxflow::kHeldHunter;
        mail.nickname = "Held";
        // Must be set before the login. The mail script wraps the script it is given as next, and
        // the captured shared pointer lets the peer write to the log that the test reads.
        m_hostPart = [mail, log = m_log](VxTestPeer::Script next) {
            return VxMailScript(mail, log, std::move(next));
        };
        // A fatal failure inside a helper only returns from that helper. The macro passes it on,
        // so the test does not wait for scenes that can no longer come.
        ASSERT_NO_FATAL_FAILURE(LogInToStandby({}));
        ASSERT_TRUE(Pump([] { return SceneIs(VxSceneType::MASTER); }));
        ASSERT_TRUE(Pump([this] { return HostSent(VxHostMsgId::C2HS_DUNGEON_READY); }));
    }
    static VxGui* Gui() { return VxGui::Instance(); }
    static std::size_t HeldMails() {
        // Asks Exists first, so that merely counting mails does not create the manager.
        return VxMailManager::Exists() ? VxMailManager::Instance()->MailInfos().size() : 0;
    }
    // Gives each line as "sender: text" in the chat system's own order, where index 0 is the
    // newest. Before there is a chat system the list is empty, so it can be polled at any time.
    static std::vector<std::string> Lines() {
        std::vector<std::string> out;
        VxChattingSystem* chat = VxChattingSystem::IfExists();
        for (int i = 0; chat && i < chat->MessageCount(); ++i)
            out.push_back(chat->GetChatMessage(i)->m_sender.m_text.str() + ": " +
                          chat->GetChatMessage(i)->m_body.m_message.str());
        return out;
    }

    // Shared with the peer's script, so it stays valid for whichever of the two lives longer.
    std::shared_ptr<VxMailPeerLog> m_log = std::make_shared<VxMailPeerLog>();
};

TEST_F(MailChatFlowTest, TheMailboxIsReceivedFromTheMainWindowAndTheResultSumsTheGold) {
    VxMailScriptOptions mail;
    // Gold is spread over all three mails and the diamonds are in the second alone, so the result
    // tells a sum per item (3 * 100 = 300) from a list per mail.
    mail.mails = {VxTestMail(11, {{kGold, 100}}, "One"), VxTestMail(12, {{kGold, 100}, {kDiamond, 5}}, "Two"),
                  VxTestMail(13, {{kGold, 100}}, "Three")};
    VxNoticeNetInfo notice;
    notice.m_noticeId = 31;
    notice.m_text1 = "Maintenance";
    notice.m_langCode = 2;
    mail.notices = {notice};
    ASSERT_NO_FATAL_FAILURE(LogInWithMail(mail));
    // The mails and the notice are waited for separately, so a failure names the push that did not
    // arrive.
    ASSERT_TRUE(Pump([] { return HeldMails() == 3; })) << "the mailbox push never arrived";
    ASSERT_TRUE(Pump([] { return VxGameInfo::Instance()->GetNotiInfo(31) != nullptr; }))
        << "no notice pushed";
    EXPECT_TRUE(VxRequiredSystem::Instance()->IsNewNotice(31));

    ASSERT_TRUE(ClickWhenTouchable("btn_mail"));
    ASSERT_TRUE(Pump([] { return Gui()->MailWindow() != nullptr; })) << "the mail button opened no mailbox";
    // One cell for each mail held.
    EXPECT_EQ(engine::test::FindUiObject("grid_mail")->transform().childCount(), 3u);
    ASSERT_TRUE(ClickWhenTouchable("btn_read_all"));
    ASSERT_TRUE(Pump([] { return HeldMails() == 0 && Gui()->MailResultWindow() != nullptr; }))
        << "the read answer never emptied the mailbox";
    // One request with all three ids, and not one request for each mail.
    EXPECT_EQ(m_log->Reads(), (std::vector<std::vector<std::uint64_t>>{{11, 12, 13}}));

    VxMailResultWindow* result = Gui()->MailResultWindow();
    std::vector<std::string> shown;
    for (std::size_t i = 0; i < result->Grid()->transform().childCount(); ++i) {
        engine::GameObject& cell = result->Grid()->transform().GetChild(i)->gameObject();
        // Cells without an item or without data are passed over, so the comparison sees just the
        // filled ones.
        if (auto* item = cell.GetComponent<VxCellItemMail>(); item && item->Data())
            shown.push_back(std::to_string(item->Data()->Code) + " x " +
                            VxUtil::FindChildComponent<engine::ui::Label>(&cell, "lab_count")->text);
    }
    // The four attachments become two cells: the gold amounts are added up, and gold comes before
    // the diamonds.
    EXPECT_EQ(shown, (std::vector<std::string>{"4 x 300", "3 x 5"}));
    EXPECT_EQ(engine::test::FindUiObject("grid_mail")->transform().childCount(), 0u)
        << "the mailbox is refreshed";
    // Errors logged on the way fail the test even when every expectation held.
    for (const std::string& error : LoggedErrors()) ADD_FAILURE() << "logged: " << error;
}

TEST_F(MailChatFlowTest, AChatLineIsSentEchoedAndAnsweredAndADevelopmentCommandStaysOnTheClient) {
    VxMailScriptOptions mail;
    mail.channel = 7;
    mail.replyName = "Mira";
    // The bracketed code has to reach the stored line unchanged, which the checks on the chat
    // lines and on the list both rely on.
    mail.replyText = "hi [ff0000]you";
    ASSERT_NO_FATAL_FAILURE(LogInWithMail(mail));
    // The channel must have been entered before the window is opened, since its label is expected
    // to show the number 7.
    ASSERT_TRUE(Pump([] { return VxChattingSystem::Instance()->IsEnteredChannel(); }))
        << "no channel entered";

    ASSERT_TRUE(ClickWhenTouchable("btn_chat_open"));
    ASSERT_TRUE(Pump([] { return Gui()->ChattingWindow() != nullptr; })) << "the chat button opened no chat";
    VxChattingWindow* window = Gui()->ChattingWindow();
    EXPECT_EQ(VxUtil::FindChildComponent<engine::ui::Label>(&window->gameObject(), "lab_channel")->text, "7");

    ASSERT_NE(window->MessageInput(), nullptr);
    // Both lines are submitted with no frame between them, the command first. If it were sent, the
    // peer would log it ahead of "hello there", which is the order expected from a build that is
    // not a development build.
    window->MessageInput()->SetValue("/on invincible");
    window->MessageInput()->Submit();
    window->MessageInput()->SetValue("hello there");
    window->MessageInput()->Submit();
    EXPECT_EQ(window->MessageInput()->value(), "");
    // The reply is the last to arrive and so ends up at the front; waiting for it means the echo
    // is there as well.
    ASSERT_TRUE(Pump([] {
        const auto lines = Lines();
        return !lines.empty() && lines.front() == "Mira: hi [ff0000]you";
    })) << "no reply came back";
    const std::vector<std::string> sent = kVxDevelopmentBuild
                                              ? std::vector<std::string>{"hello there"}
                                              : std::vector<std::string>{"/on invincible", "hello there"};
    // Waits for at least the expected number, so one line too many also ends the wait and is then
    // reported by the exact comparison.
    ASSERT_TRUE(Pump([&] { return m_log->Lines().size() >= sent.size(); }));
    EXPECT_EQ(m_log->Lines(), sent)
        << "a development build takes the command on the client and never sends it";
    const auto lines = Lines();
    // The reply is at index 0, the echo at 1, and at least one older line follows.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[1], "Held: hello there") << "the server's echo";
    auto* list = VxUtil::FindChildComponent<VxChatScrollWrapper>(&window->gameObject(), "chat_wrapper");
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->m_source(0), nullptr);
    EXPECT_EQ(list->m_source(0)->m_text, "hi [ff0000]you") << "the chat list reads the reply first";
    for (const std::string& error : LoggedErrors()) ADD_FAILURE() << "logged: " << error;
}

TEST_F(MailChatFlowTest, ABlockedSendersLinesStopComingThrough) {
    VxMailScriptOptions mail;
    mail.replyName = "Pest";
    mail.replyText = "spam";
    // The same id is asked for in IsBlockUser below: blocking goes by user id and not by name.
    mail.replyUserId = 4242;
    ASSERT_NO_FATAL_FAILURE(LogInWithMail(mail));
    ASSERT_TRUE(ClickWhenTouchable("btn_chat_open"));
    ASSERT_TRUE(Pump([] { return Gui()->ChattingWindow() != nullptr; }));
    VxChattingWindow* window = Gui()->ChattingWindow();
    window->MessageInput()->SetValue("hi");
    window->MessageInput()->Submit();
    // Shows first that this sender's lines do come through; without it, the silence after the
    // block would prove nothing.
    ASSERT_TRUE(Pump([] { return !Lines().empty() && Lines().front() == "Pest: spam"; }));

    // Index 0 is the newest line, which the wait above has shown to be from Pest.
    window->OnClickSender(0);
    ASSERT_TRUE(Pump([] { return Gui()->ChatterInfoWindow() != nullptr; })) << "no sender window";
    // The sender window's own block button (the chat screen beneath has one of the same name).
    engine::GameObject* ban = VxUtil::FindChild(&Gui()->ChatterInfoWindow()->gameObject(), "btn_ban", true);
    ASSERT_NE(ban, nullptr);
    ASSERT_TRUE(static_cast<bool>(SendClick(ban)));
    ASSERT_TRUE(Pump([] { return Gui()->ChatterInfoWindow() == nullptr; })) << "the block answer closes it";
    // The block is checked on both sides: the client's own list knows the user, and the host
    // received exactly one insert request.
    EXPECT_TRUE(VxChattingSystem::Instance()->IsBlockUser(4242));
    ASSERT_EQ(HostFrames(VxHostMsgId::C2HS_COMMUNITY_BLOCK_INSERT).size(), 1u);

    window->MessageInput()->SetValue("again");
    window->MessageInput()->Submit();
    // The echo of the player's own line proves that the server handled it, which is when the reply
    // is due.
    ASSERT_TRUE(Pump([] { return !Lines().empty() && Lines().front() == "Held: again"; }));
    // The reply follows the echo, so it gets five more frames to arrive. Had it been let through,
    // the front line would now be "Pest: spam".
    Step(5);
    EXPECT_EQ(Lines().front(), "Held: again") << "the blocked sender's reply is dropped";
    for (const std::string& error : LoggedErrors()) ADD_FAILURE() << "logged: " << error;
}

}  // namespace
