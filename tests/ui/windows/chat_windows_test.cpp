// The chat screen, the report and sender windows and the recycled chat cell: what the inputs refuse
// and what they send, the channel number rule, the block refusals, the report mail and how a cell
// draws own, other and system lines without reading a player's text as markup.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <map>
#include "../../support/net_fixture.h"
#include "app/handling/host_handlers.h"
#include "core/base/build_config.h"
#include "core/base/setting_manager.h"
#include "data/tables/tutorial_tables.h"
#include "engine/application.h"
#include "engine/text/datetime.h"
#include "engine/ui/label.h"
#include "engine/ui/markup.h"
#include "engine/ui/recycle.h"
#include "guide/chatting_system.h"
#include "guide/order_popup_system.h"
#include "model/character_info.h"
#include "model/my.h"
#include "net/client/host_transactions.h"
#include "net/client/net.h"
#include "ui/windows/chat_cell.h"
#include "ui/windows/chat_report_window.h"
#include "ui/windows/chatter_info_window.h"
#include "ui/windows/chatting_window.h"
#include "window_test_support.h"
#include "wire/messages/bodies.h"

namespace {

// Drives the chat screen and its two side windows through their real inputs and buttons, then
// checks what reached the chat state, the popup link and the transaction queue. Server answers are
// either fed to the host handler by hand or left out, so a queued request is the end of the path.
// The chat state, settings, data manager and network object are singletons that outlive a test,
// which is why the fixture clears what it touches both before and after. Lines are read by index
// with the newest at 0. Tests that need an own line set the player's account id themselves.
class ChatWindowsTest : public vx_test::WindowTest {
protected:
    // The base set-up runs first because the later lines use the gui, texts and model it prepares.
    // Chat lines are dropped here as well as in the tear-down, so message counts in the tests
    // start from 0.
    void SetUp() override {
        WindowTest::SetUp();
        chat = VxChattingSystem::Instance();
        ASSERT_NE(chat, nullptr);
        chat->RemoveAll();
        // Links() hands out the shared object, so a full copy is kept before one entry is
        // replaced. The replacement captures this fixture and must not outlive it; the tear-down
        // puts the copy back first.
        savedPopupLinks = VxOrderPopupSystem::Links();
        VxOrderPopupSystem::Links().addSimpleMessage = [this](const std::string& caption,
                                                              const std::string& text, bool) {
            // Caption and text are joined into one string, so a single comparison covers both:
            // caption 6 with text 92 is recorded as "Notice: Block full".
            simpleMessages.push_back(caption + ": " + text);
        };
        // Short stand-alone texts under the ids the windows look up, which keeps the expectations
        // independent of the shipped language table. Placeholders are still filled by the code
        // under test: 96 with the upper limit becomes "Channel 1 to 9999".
        const std::pair<int, const char*> texts[] = {{1, "OK"},
                                                     {6, "Notice"},
                                                     {94, "Bad word"},
                                                     {95, "Chat banned"},
                                                     {96, "Channel 1 to {0}"},
                                                     {92, "Block full"},
                                                     {93, "Already blocked"},
                                                     {321, "Channel {0}"},
                                                     {390, "System"},
                                                     {410, "Chat report"}};
        for (const auto& [id, text] : texts) SetText(id, text);
        character = VxTestSelectCharacter(7);
        // Set for each test because the development command test switches the flag to true and
        // does not switch it back itself.
        VxNet::Instance()->SetIsRealServer(false);
    }
    void TearDown() override {
        VxOrderPopupSystem::Links() = savedPopupLinks;
        chat->RemoveAll();
        // The loop walks a copy of the table, since RemoveBanUser changes the table itself and
        // would disturb an iteration over it.
        for (const auto& [id, name] : std::map<std::uint64_t, std::string>(chat->BanTable()))
            chat->RemoveBanUser(id);
        // The cheat flag lives in the settings singleton, so a command typed in one test would
        // otherwise still be on in the next.
        if (VxSettingManager* settings = VxSettingManager::Instance())
            settings->SetIsOnCheatInvincible(false);
        WindowTest::TearDown();
    }
    // Returns what the gui holds after the create call, which may be null; callers assert on it
    // before using the window.
    VxChattingWindow* OpenChat() {
        gui->CreateChattingWindow();
        return gui->ChattingWindow();
    }
    // Plays the server's answer to a channel change by calling the handler directly, with no
    // request before it. The channel number travels in m_value3, the same field the request tests
    // read back.
    void EnterChannel(std::int64_t number) {
        VxChannelInfo channel;
        channel.m_value3 = number;
        handlers.OnHS2C_COMMUNITY_ENTER(VxPkt_HS2C_COMMUNITY_ENTER(std::uint16_t{0}, 10, channel));
    }
    // Goes through the input's own submit, so the window's handler decides whether the text is
    // kept or cleared. Both outcomes are checked by reading value() afterwards.
    static void Submit(engine::ui::TextInput* input, const std::string& text) {
        input->SetValue(text);
        input->Submit();
    }
    // Builds a line with the two ids that matter for drawing and blocking. The account id decides
    // whose line it is: 0 is the game's, the player's own id makes it an own line, and another
    // value makes it someone else's. The user id is what a block request carries.
    static VxChatMessage Line(std::uint64_t accountId, std::uint64_t userId, const std::string& name,
                              const std::string& text) {
        VxChatMessage message;
        message.m_sender.m_key.m_firstId = accountId;
        message.m_sender.m_key.m_hunterId = userId;
        message.m_sender.m_text = name;
        message.m_body.m_message = text;
        return message;
    }
    // Collects the channel part of each queued select request in queue order, so a test can match
    // requests to its submits by position. An empty result means nothing was sent.
    std::vector<VxChannelInfo> ChannelRequests() {
        std::vector<VxChannelInfo> out;
        for (auto* t : vx_test::Queued<VxTxnCommunitySelect>()) out.push_back(t->RequestFor(0).m_channelInfo);
        return out;
    }

    VxChattingSystem* chat = nullptr;
    VxCharacterInfo* character = nullptr;
    VxOrderPopupLinks savedPopupLinks;
    std::vector<std::string> simpleMessages;
    VxHostHandlers handlers;
};

TEST_F(ChatWindowsTest, AnEmptyLineSendsNothingASlangLineIsNeverSentAndABannedPlayerKeepsTheText) {
    VxChattingWindow* window = OpenChat();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->MessageInput(), nullptr);
    ASSERT_NE(character, nullptr);
    // The entry is lower case and the typed line has "DARN" in the middle, so the check has to
    // ignore case and look inside the line.
    VxDataManager::Instance()->TutorialTables().m_slangTable = {"darn"};

    Submit(window->MessageInput(), "");
    EXPECT_EQ(chat->MessageCount(), 0);
    EXPECT_TRUE(TopBoxMessage().empty());

    // The ban is set before the slang line on purpose: with both conditions true, the single "Bad
    // word" line and the missing message box show which check ran first.
    character->m_isChatBan = true;
    Submit(window->MessageInput(), "oh DARN it");
    ASSERT_EQ(chat->MessageCount(), 1) << "the slang check comes before the ban";
    EXPECT_EQ(chat->GetChatMessage(0)->m_body.m_message, "Bad word");
    EXPECT_EQ(chat->GetChatMessage(0)->m_sender.m_key.m_firstId, 0u) << "a system line";
    EXPECT_EQ(window->MessageInput()->value(), "");
    EXPECT_TRUE(TopBoxMessage().empty());

    // A clean line gets past the slang check and reaches the ban. The count stays at 1, the system
    // line from before, so nothing was added locally either.
    Submit(window->MessageInput(), "hello");
    EXPECT_NE(TopBoxMessage().find("Chat banned"), std::string::npos) << TopBoxMessage();
    EXPECT_EQ(window->MessageInput()->value(), "hello") << "the text stays for the banned player";
    EXPECT_EQ(chat->MessageCount(), 1);
    // The word sits in the data manager's table, which this fixture's tear-down does not clear.
    VxDataManager::Instance()->TutorialTables().m_slangTable.clear();
}

TEST_F(ChatWindowsTest, DevelopmentCommandsApplyOnlyOffTheLiveServer) {
    VxChattingWindow* window = OpenChat();
    ASSERT_NE(window, nullptr);
    VxSettingManager* settings = VxSettingManager::Instance();
    Submit(window->MessageInput(), "/on invincible");
    // The expectation is the build constant itself, so the test holds in both kinds of build: the
    // flag turns on in a development build and stays off otherwise.
    EXPECT_EQ(settings->GetIsOnCheatInvincible(), kVxDevelopmentBuild);
    EXPECT_EQ(window->MessageInput()->value(), "");
    if (kVxDevelopmentBuild) {
        ASSERT_EQ(simpleMessages.size(), 1u);
        EXPECT_EQ(simpleMessages[0], "OK: [00FF00]무적 활성화");
    }
    // Flag and recorded messages are reset so that the second half can only see effects of the
    // command typed on the live server.
    settings->SetIsOnCheatInvincible(false);
    simpleMessages.clear();
    VxNet::Instance()->SetIsRealServer(true);
    Submit(window->MessageInput(), "/on invincible");
    EXPECT_FALSE(settings->GetIsOnCheatInvincible()) << "the live server takes it as chat text";
    EXPECT_TRUE(simpleMessages.empty());
}

TEST_F(ChatWindowsTest, TheChannelNumberRuleAndTheLanguageOfTheLastChannelButton) {
    VxChattingWindow* window = OpenChat();
    ASSERT_NE(window, nullptr);
    engine::ui::TextInput* input = window->ChannelInput();
    ASSERT_NE(input, nullptr);
    SendClick(Child(window, "btn_channel_all"));
    EXPECT_FALSE(input->gameObject().activeSelf()) << "nothing before a channel is entered";

    EnterChannel(5);
    EXPECT_EQ(Label(window, "lab_channel"), "5") << "the enter answer refreshes the open chat window";
    SendClick(Child(window, "btn_channel_all"));
    EXPECT_TRUE(input->gameObject().activeSelf());
    EXPECT_FALSE(Child(window, "pos_cur_channel")->activeSelf());
    EXPECT_TRUE(window->IsAllLanguages());

    // Covers both sides of the range 1 to 9999, inputs with no digit at all, and a number far too
    // long. Each refusal hides the input again and brings the current channel back, yet the next
    // submit still works because it goes to the input object directly.
    for (const char* refused : {"0", "10000", "", "abc", "99999999"}) {
        SCOPED_TRACE(refused);
        simpleMessages.clear();
        Submit(input, refused);
        EXPECT_EQ(simpleMessages, std::vector<std::string>{"Notice: Channel 1 to 9999"});
        EXPECT_EQ(input->value(), refused) << "the input keeps its text";
        EXPECT_TRUE(Child(window, "pos_cur_channel")->activeSelf());
    }
    EXPECT_TRUE(ChannelRequests().empty());

    // Characters other than digits are dropped before the number is read, so "12a3" is sent as
    // 123. This submit comes before btn_channel is clicked and therefore still uses the
    // all-languages choice made earlier.
    Submit(input, "12a3");
    // Switches the language choice for the two submits that follow: m_value2 goes from 0 to the
    // language type in the settings. The values 1 and 9999 are the two accepted ends of the range.
    SendClick(Child(window, "btn_channel"));
    Submit(input, "1");
    Submit(input, "9999");
    const auto sent = ChannelRequests();
    // A fatal check, because the lines below index three entries. The refused numbers left no
    // request behind, so positions 0 to 2 belong to the last three submits.
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].m_value3, 123);
    EXPECT_EQ(sent[0].m_value2, 0) << "every language after btn_channel_all";
    EXPECT_EQ(sent[1].m_value3, 1);
    EXPECT_EQ(sent[1].m_value2, static_cast<int>(VxSettingManager::Instance()->GetLanguageType()));
    EXPECT_EQ(sent[2].m_value3, 9999);
    EXPECT_EQ(input->value(), "") << "a sent number clears the input";
}

// Each case fills the block table, opens the sender window for one user and presses the block
// button. A refusal shows a message and closes the window at once, whereas an accepted block only
// queues a request and leaves the window to the server's answer.
TEST_F(ChatWindowsTest, BlockingWithAFullTableOrAnAlreadyBlockedUserIsRefusedAndClosesTheWindow) {
    struct Case {
        const char* what;
        int blockedBefore;
        std::uint64_t userId;
        const char* message;  // empty: the request goes out and the window stays
    };
    const Case cases[] = {
        {"a free user", 3, 500, ""},
        {"the 101st user", 100, 500, "Notice: Block full"},
        {"an already blocked user", 3, 2, "Notice: Already blocked"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Blocks the ids 1 to blockedBefore. User 500 is outside that range in both cases that use
        // it, while user 2 falls inside 1 to 3 and is the duplicate.
        for (int i = 0; i < c.blockedBefore; ++i) chat->AddBanNick(static_cast<std::uint64_t>(i + 1), "x");
        simpleMessages.clear();
        VxTransactionQueue::Instance().ResetState();
        gui->CreateChatterInfoWindow();
        VxChatterInfoWindow* window = gui->ChatterInfoWindow();
        ASSERT_NE(window, nullptr);
        window->SetUserInfo(Line(9, c.userId, "[ff0000]Rude", "hi"));
        // The nickname carries a colour tag and the label must hold it unchanged as text.
        EXPECT_EQ(Label(window, "lab_nick"), "[ff0000]Rude");
        SendClick(Child(window, "btn_ban"));
        Step(1);
        if (c.message[0] == '\0') {
            ASSERT_EQ(vx_test::Queued<VxTxnCommunityBlockInsert>().size(), 1u);
            EXPECT_EQ(vx_test::Queued<VxTxnCommunityBlockInsert>()[0]->RequestFor(0).m_userId, c.userId);
            EXPECT_EQ(gui->ChatterInfoWindow(), window) << "the answer closes it";
            // No answer arrives in this test, so the window is popped by hand before the next case
            // opens its own.
            gui->PopWindow(window, true);
        } else {
            EXPECT_EQ(simpleMessages, std::vector<std::string>{c.message});
            EXPECT_TRUE(vx_test::Queued<VxTxnCommunityBlockInsert>().empty());
            EXPECT_EQ(gui->ChatterInfoWindow(), nullptr);
        }
        Step(1);
        // Empties the table between cases. Without this the third case would begin with the 100
        // entries of the second and meet the full table as well as the duplicate.
        for (const auto& [id, name] : std::map<std::uint64_t, std::string>(chat->BanTable()))
            chat->RemoveBanUser(id);
    }
}

TEST_F(ChatWindowsTest, TheReportMailKeepsItsLinesAndEscapesSpacesAsPercentTwenty) {
    gui->CreateChatReportWindow();
    VxChatReportWindow* window = gui->ChatReportWindow();
    ASSERT_NE(window, nullptr);
    VxChatMessage line = Line(9, 3, "Bad Guy", "you & me");
    // The report body has a server line, so the sender's m_value3 is filled here; the test pins
    // only the label of that line, not its value.
    line.m_sender.m_value3 = 1;
    window->SetData(line);
    ASSERT_NE(window->Input(), nullptr);
    window->Input()->SetValue("spam");
    const std::string body = window->ReportBody();
    // The first 21 characters are 8 underscores, a line break and the 12 characters of "Chat Time
    // : ". The time after them changes with each run and is left unchecked.
    EXPECT_EQ(body.substr(0, 21), "________\nChat Time : ");
    EXPECT_NE(body.find("\nUser Nickname : Bad Guy\nServer : "), std::string::npos);
    EXPECT_NE(body.find("\nChat Message : you & me\n________\nEtc : \nspam"), std::string::npos);

    // The list of opened addresses grows across calls, so the test compares with the size before
    // the click instead of expecting exactly one entry.
    const std::size_t before = engine::Application::OpenedUrls().size();
    SendClick(Child(window, "btn_confirm"));
    const auto urls = engine::Application::OpenedUrls();
    ASSERT_EQ(urls.size(), before + 1);
    const std::string& url = urls.back();
    EXPECT_EQ(url.rfind("mailto:chat-report@example.com?subject=Chat%20report&body=", 0), 0u) << url;
    EXPECT_EQ(url.find('+'), std::string::npos) << "spaces are %20, never +";
    // Line breaks and colons are escaped too, as %0A and %3A. The ampersand in the message matters
    // most: left raw, it would end the body field of a mailto link and cut off the rest of the
    // report.
    EXPECT_NE(url.find("User%20Nickname%20%3A%20Bad%20Guy%0AServer"), std::string::npos) << url;
    EXPECT_NE(url.find("you%20%26%20me"), std::string::npos) << url;
    // Sending stores the report time in the settings, and that stored time is what the six-hour
    // wait is measured from.
    EXPECT_NE(VxSettingManager::Instance()->ChatReportTime(), VxSettingManager::DEFAULT_CHAT_REPORT_TIME);
    Step(1);
    EXPECT_EQ(gui->ChatReportWindow(), nullptr) << "the report closes the window";
}

TEST_F(ChatWindowsTest, AReportOpensForTheRowsLineAndASecondWithinSixHoursShowsTheTimeLeft) {
    SetText(415, "Wait {0}");
    SetText(129, "left {0}");
    VxChattingWindow* window = OpenChat();
    ASSERT_NE(window, nullptr);
    // The default value stands for no earlier report. It is set explicitly because a report sent
    // by another test leaves its time in the settings singleton.
    VxSettingManager::Instance()->SetChatReportTime(VxSettingManager::DEFAULT_CHAT_REPORT_TIME);
    chat->AddChatMessage(Line(5, 5, "Ann", "first").m_sender, 0, Line(5, 5, "Ann", "first").m_body);
    chat->AddChatMessage(Line(6, 6, "Bob", "rude").m_sender, 0, Line(6, 6, "Bob", "rude").m_body);
    window->OnClickReport(7);
    EXPECT_EQ(gui->ChatReportWindow(), nullptr) << "no line at that index";

    // Index 0 is the newest line, so Bob's line opens although Ann's was added first.
    window->OnClickReport(0);
    VxChatReportWindow* report = gui->ChatReportWindow();
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(Label(report, "lab_nick"), "Bob");
    EXPECT_EQ(Label(report, "lab_chat_msg"), "rude");
    SendClick(Child(report, "btn_confirm"));
    Step(1);
    ASSERT_EQ(gui->ChatReportWindow(), nullptr);

    simpleMessages.clear();
    window->OnClickReport(1);
    EXPECT_EQ(gui->ChatReportWindow(), nullptr) << "a second report within six hours is refused";
    // Two texts are nested: 129 takes the remaining time and its result fills 415. A few moments
    // have passed since the report, so slightly less than six hours remain and the hours and
    // minutes read 05:59, not 06:00.
    EXPECT_EQ(simpleMessages, std::vector<std::string>{"Notice: Wait left 05:59"});

    // Moves the stored time back by 6.01 hours, about 36 seconds past the limit, which avoids
    // waiting and leaves a margin for the run time of the test.
    const std::string earlier =
        (engine::text::DateTime::Now() - engine::text::TimeSpan::FromHours(6.01)).ToString();
    VxSettingManager::Instance()->SetChatReportTime(earlier);
    window->OnClickReport(1);
    ASSERT_NE(gui->ChatReportWindow(), nullptr) << "six hours later the report opens again";
    EXPECT_EQ(Label(gui->ChatReportWindow(), "lab_chat_msg"), "first");
}

TEST_F(ChatWindowsTest, TappingARowsSenderIconShowsThatSenderButNeverTheGameOrThePlayer) {
    // The player's account id must differ from the senders' ids, which run from 100 to 150 here; a
    // match would draw the row as an own line without the icon that is tapped.
    VxMy::Instance()->m_myInfo.m_accountId = 77;
    VxChattingWindow* window = OpenChat();
    ASSERT_NE(window, nullptr);
    for (int i = 0; i < 51; ++i) {
        const VxChatMessage line =
            Line(100 + i, 1000 + i, "user" + std::to_string(i), "line " + std::to_string(i));
        chat->AddChatMessage(line.m_sender, 0, line.m_body);
    }
    Step(2);
    window->UpdateChatting();
    Step(1);
    // A row the list shows: its sender icon opens the sender window for that row's line.
    auto* rows = Child(window, "chat_wrapper")->GetComponent<engine::ui::RecycleList>();
    ASSERT_NE(rows, nullptr);
    engine::GameObject* shown = nullptr;
    // The row's index is kept along with its object because rows are reused: the position in the
    // row list does not say which line is shown, and the expected name is looked up by this index.
    int index = -1;
    for (const auto& row : rows->rows())
        if (row.object && row.object->activeSelf() && row.index >= 0)
            shown = row.object.get(), index = row.index;
    ASSERT_NE(shown, nullptr) << "the list shows no row";
    SendClick(Child(Child(shown, "grp_other"), "spr_user_icon"));
    VxChatterInfoWindow* info = gui->ChatterInfoWindow();
    ASSERT_NE(info, nullptr) << "the tap opened no sender window";
    EXPECT_EQ(Label(info, "lab_nick"), chat->GetChatMessage(index)->m_sender.m_text);
    // Closed before the second half, where a null window is the proof that a tap was ignored.
    gui->PopWindow(info, true);
    Step(1);

    chat->AddSystemMessage("welcome", false);
    window->OnClickSender(0);
    EXPECT_EQ(gui->ChatterInfoWindow(), nullptr) << "not for the game's own line";
    const VxChatMessage mine = Line(77, 1, "Me", "mine");
    chat->AddChatMessage(mine.m_sender, 0, mine.m_body);
    window->OnClickSender(0);
    EXPECT_EQ(gui->ChatterInfoWindow(), nullptr) << "not for the player's own line";
}

// Builds a cell by hand from bare objects and feeds the same cell one line after another, as the
// list does when it reuses rows. Each step therefore also checks that parts and styles left by the
// previous line were replaced.
TEST_F(ChatWindowsTest, ARecycledCellSwitchesBetweenOwnOtherAndSystemLinesAndNeverReadsMarkup) {
    VxMy::Instance()->m_myInfo.m_accountId = 77;
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("cell");
    auto* cell = go->AddComponent<VxChatCell>();
    auto part = [&](const char* name) {
        engine::Ref<engine::GameObject> obj = engine::GameObject::Create(name);
        obj->transform().SetParent(&go->transform(), false);
        return obj;
    };
    // Labels hang under the part they belong to, so the parts have to exist first. Hiding a part
    // then hides its labels with it.
    auto label = [&](engine::GameObject* under, const char* name) {
        engine::Ref<engine::GameObject> obj = engine::GameObject::Create(name);
        obj->transform().SetParent(&under->transform(), false);
        return engine::Ref<engine::ui::Label>(obj->AddComponent<engine::ui::Label>());
    };
    cell->m_goMy = part("my");
    cell->m_goOther = part("other");
    cell->m_labMyNick = label(cell->m_goMy.get(), "my_nick");
    cell->m_labMyMsg = label(cell->m_goMy.get(), "my_msg");
    cell->m_labOtherNick = label(cell->m_goOther.get(), "other_nick");
    cell->m_labOhterMsg = label(cell->m_goOther.get(), "other_msg");
    // Wraps the line in a fresh row for each call; the message is held by shared pointer, and a
    // row without one is the empty case at the end.
    auto show = [&](VxChatMessage message) {
        VxChatCellData row;
        row.m_chatMessage = std::make_shared<VxChatMessage>(std::move(message));
        cell->UpdateData(row);
    };

    show(Line(77, 1, "Me", "mine"));
    EXPECT_TRUE(cell->m_goMy->activeSelf());
    EXPECT_FALSE(cell->m_goOther->activeSelf());
    EXPECT_EQ(cell->m_labMyMsg->text, "[E3D3B4]mine");

    show(Line(12, 2, "[ff0000]Admin", "[00ff00]free gems[-]"));
    EXPECT_FALSE(cell->m_goMy->activeSelf()) << "the recycled cell shows the others' part only";
    EXPECT_TRUE(cell->m_goOther->activeSelf());
    // The cell's own colour tag stays live while the sender's text behind it is escaped, so the
    // tags a player types appear as plain characters and cannot imitate a coloured system line.
    EXPECT_EQ(cell->m_labOtherNick->text, "[E3D3B4]" + engine::ui::EscapeMarkup("[ff0000]Admin"));
    EXPECT_EQ(cell->m_labOhterMsg->text, "[E3D3B4]" + engine::ui::EscapeMarkup("[00ff00]free gems[-]"));
    EXPECT_EQ(cell->m_labOhterMsg->effectStyle, engine::ui::Effect::None);

    show(Line(0, 0, "System", "[ffcc00]Welcome"));
    EXPECT_EQ(cell->m_labOhterMsg->text, "[ffcc00]Welcome") << "the game's own line keeps its colours";
    EXPECT_EQ(cell->m_labOhterMsg->effectStyle, engine::ui::Effect::Outline);

    // A row with no message hides both parts, so a reused cell does not go on showing its last
    // line.
    VxChatCellData empty;
    cell->UpdateData(empty);
    EXPECT_FALSE(cell->m_goMy->activeSelf());
    EXPECT_FALSE(cell->m_goOther->activeSelf());
}

TEST_F(ChatWindowsTest, TheChatListReadsTheStatesLinesNewestFirst) {
    VxChattingWindow* window = OpenChat();
    ASSERT_NE(window, nullptr);
    Step(2);
    chat->AddChatMessage(Line(5, 5, "Ann", "first").m_sender, 0, Line(5, 5, "Ann", "first").m_body);
    chat->AddChatMessage(Line(6, 6, "Bob", "second").m_sender, 0, Line(6, 6, "Bob", "second").m_body);
    auto* list = Child(window, "chat_wrapper")->GetComponent<VxChatScrollWrapper>();
    ASSERT_NE(list, nullptr);
    // The source is a callable the list asks for row data by index. It is checked before it is
    // called, since calling an empty std::function would throw.
    ASSERT_TRUE(list->m_source);
    ASSERT_NE(list->m_source(0), nullptr);
    EXPECT_EQ(list->m_source(0)->m_text, "second");
    EXPECT_EQ(list->m_source(0)->m_name, "Bob");
    ASSERT_NE(list->m_source(1), nullptr);
    EXPECT_EQ(list->m_source(1)->m_text, "first");
    // Two lines exist, so index 2 is the first one past the end and yields null instead of a row.
    EXPECT_EQ(list->m_source(2), nullptr) << "past the end";
}

}  // namespace
