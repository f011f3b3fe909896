// The chat, notice and buff pushes through the host connection: what reaches the chat state, the
// game state's notices and buff lists, the account and the character, and which refreshes follow.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../../support/net_fixture.h"
#include "../../support/scene_support.h"
#include "core/base/scene_manager.h"
#include "counting_master_window.h"
#include "data/lang/lang_mgr.h"
#include "data/reader/data_manager.h"
#include "engine/prefs.h"
#include "guide/chatting_system.h"
#include "guide/order_popup_system.h"
#include "host_handler_fixture.h"
#include "model/character_info.h"
#include "model/game_info.h"
#include "model/my.h"
#include "net/client/host_net.h"
#include "net/client/net.h"
#include "ui/framework/gui.h"
#include "ui/main/master_window.h"
#include "wire/messages/bodies.h"
#include "wire/messages/buff_scope.h"

namespace {

using vx_test::CountingMasterWindow;

// Replaces the outward links of the chat and popup systems by recorders, so a handler's effects
// can be read from counters and lists without a real window.
class CommunityHandlersTest : public vx_test::HostHandlerTest {
protected:
    void SetUp() override {
        vx_test::HostHandlerTest::SetUp();
        // An ASSERT that fails in the base SetUp only leaves that function, so the failure has to
        // be checked here before its objects are used.
        if (HasFatalFailure()) return;
        chat = VxChattingSystem::Instance();
        game = VxGameInfo::Instance();
        ASSERT_TRUE(chat && game);
        // The chat system is a singleton that outlives a test, so lines and notices left by an
        // earlier one would spoil the counts.
        chat->RemoveAll();
        chat->ClearSimpleNoti();
        // Saved before they are replaced. The new links capture this fixture and must not remain
        // in place once it is gone.
        savedChatLinks = VxChattingSystem::Links();
        savedPopupLinks = VxOrderPopupSystem::Links();
        VxChattingSystem::Links().updateSimpleChatting = [this] { ++lineRefreshes; };
        VxOrderPopupSystem::Links().addGmMessage = [this](const std::string& text) {
            gmMessages.push_back(text);
        };
        VxOrderPopupSystem::Links().addSimpleMessage = [this](const std::string& caption,
                                                              const std::string& text, bool) {
            simpleMessages.push_back(caption + ": " + text);
        };
        // Fills language 0 with short known texts, and SetLanguage(0) below selects them. The
        // tests can then compare whole messages, with {0} replaced by the channel or the user.
        auto& general = VxDataManager::Instance()->m_langTable.GetOrAdd(0);
        const std::pair<int, const char*> texts[] = {
            {6, "Notice"},        {321, "Channel {0}"},    {322, "Channel full"},   {323, "{0} blocked"},
            {325, "Not blocked"}, {92, "Block list full"}, {93, "Already blocked"}, {390, "System"}};
        for (const auto& [id, text] : texts) general.GetOrAdd(id) = text;
        VxLangMgr::Instance()->SetLanguage(0);
    }
    void TearDown() override {
        // Restored before anything else is torn down, so later clean-up cannot call back into the
        // recorders of this fixture.
        VxChattingSystem::Links() = savedChatLinks;
        VxOrderPopupSystem::Links() = savedPopupLinks;
        chat->RemoveAll();
        chat->ClearSimpleNoti();
        VxSceneManager::SetSceneList({});
        VxNetFixture::TearDown();
    }
    // Brings the scene manager into the MASTER scene, with stubs in place of the real scenes.
    // Operator popups appear only there, so a test that expects one has to call this first.
    void StandInMasterScene() {
        std::vector<VxSceneManager::SceneEntry> list;
        for (int t = 0; t < static_cast<int>(VxSceneType::MAX); ++t)
            list.push_back(VxSceneManager::Entry<VxStubScene>(static_cast<VxSceneType>(t)));
        VxSceneManager::SetSceneList(std::move(list));
        VxSceneManager* scenes = VxSceneManager::Instance();
        ASSERT_TRUE(scenes->Init());
        scenes->ChangeScene(VxSceneType::MASTER);
        // The change takes several frames. A negative result means that the transition did not end
        // within the limit of 100.
        ASSERT_GE(RunUntil([&] { return !scenes->IsTransitionScene(); }, 100), 0);
        ASSERT_EQ(scenes->GetCurrentSceneType(), VxSceneType::MASTER);
    }
    static CountingMasterWindow* MakeMaster() { return CountingMasterWindow::Open(); }
    // A first id of 0 marks an operator in these tests. The user id goes into m_hunterId, which is
    // the number the block table is compared with.
    static VxChatSenderInfo Sender(std::uint64_t firstId, std::uint64_t userId) {
        VxChatSenderInfo sender;
        sender.m_key.m_firstId = firstId;
        sender.m_key.m_hunterId = userId;
        sender.m_text = "user " + std::to_string(userId);
        return sender;
    }
    // m_value4 carries the number of users in the channel, which the handler takes over together
    // with the line.
    static VxChatBodyInfo Body(const std::string& text, std::int32_t userCount = 0) {
        VxChatBodyInfo body;
        body.m_value4 = userCount;
        body.m_message = text;
        return body;
    }
    // 600 s are far more than a test runs, so a buff that disappears was removed by a push and did
    // not run out.
    static VxBuffNetInfo Buff(std::uint64_t uid, std::uint32_t buffId) {
        VxBuffNetInfo record;
        record.m_uniqueId = uid;
        record.m_buffId = buffId;
        record.m_remainSeconds = 600;
        return record;
    }
    // Index 0 is the newest line, so the result reads from newest to oldest.
    std::vector<std::string> Lines() {
        std::vector<std::string> out;
        for (int i = 0; i < chat->MessageCount(); ++i)
            out.push_back(chat->GetChatMessage(i)->m_body.m_message);
        return out;
    }

    VxChattingSystem* chat = nullptr;
    VxGameInfo* game = nullptr;
    VxChattingLinks savedChatLinks;
    VxOrderPopupLinks savedPopupLinks;
    int lineRefreshes = 0;
    std::vector<std::string> gmMessages;
    std::vector<std::string> simpleMessages;
};

TEST_F(CommunityHandlersTest, AClearThenALogOfSixtyLeavesTheLastFiftyOneNewestFirstWithTheChannelsKind) {
    host->OnHS2C_COMMUNITY_CHAT_MSG(VxPkt_HS2C_COMMUNITY_CHAT_MSG(Sender(1, 10), 0, Body("old")));
    host->OnHS2C_COMMUNITY_CHAT_MSG_LOG_CLEAR(VxPkt_HS2C_COMMUNITY_CHAT_MSG_LOG_CLEAR(5));
    EXPECT_EQ(chat->MessageCount(), 0);

    VxPkt_HS2C_COMMUNITY_CHAT_MSG_LOG log;
    // The channel's value is sent once for the whole log and must end up as the code of each
    // stored line.
    log.m_channelInfo.m_value1 = 3;
    // The entries run from oldest to newest. The chat holds 51 lines, so of the 60 the newest 51
    // stay: log 60 at index 0 down to log 10 at index 50.
    for (int i = 1; i <= 60; ++i) {
        VxChatLogEntry entry;
        entry.m_sender.m_sender = Sender(1, 100 + static_cast<std::uint64_t>(i));
        entry.m_body = Body("log " + std::to_string(i));
        log.m_logEntries.push_back(entry);
    }
    host->OnHS2C_COMMUNITY_CHAT_MSG_LOG(log);
    ASSERT_EQ(chat->MessageCount(), 51);
    EXPECT_EQ(chat->GetChatMessage(0)->m_body.m_message, "log 60");
    EXPECT_EQ(chat->GetChatMessage(50)->m_body.m_message, "log 10");
    EXPECT_EQ(chat->GetChatMessage(0)->m_code, 3);
    // 1 live line + 60 logged ones = 61. The clear adds no refresh, and the nine lines that were
    // pushed out again are counted too.
    EXPECT_EQ(lineRefreshes, 61) << "the live line and each logged one refresh the main window's line";
}

TEST_F(CommunityHandlersTest, ALogWithoutAClearGoesInFrontOfTheHeldLines) {
    host->OnHS2C_COMMUNITY_CHAT_MSG(VxPkt_HS2C_COMMUNITY_CHAT_MSG(Sender(1, 10), 0, Body("held")));
    VxPkt_HS2C_COMMUNITY_CHAT_MSG_LOG log;
    for (const char* text : {"a", "b"}) {
        VxChatLogEntry entry;
        entry.m_sender.m_sender = Sender(1, 11);
        entry.m_body = Body(text);
        log.m_logEntries.push_back(entry);
    }
    host->OnHS2C_COMMUNITY_CHAT_MSG_LOG(log);
    // Each entry is put at the front in turn: a goes before held, then b before a. A log sent
    // without a clear therefore makes the lines already held look older.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"b", "a", "held"}));
}

TEST_F(CommunityHandlersTest, ABlockedSendersLineIsDroppedButItsUserCountIsTakenAndAnOperatorIsStillShown) {
    VxBlockUserInfo blocked;
    blocked.m_userId = 20;
    blocked.m_name = "pest";
    // The push takes the place of the player's own request: this is how the table gets its ids and
    // names.
    host->OnHS2C_COMMUNITY_BLOCK_INFOS(VxPkt_HS2C_COMMUNITY_BLOCK_INFOS({blocked}));
    ASSERT_TRUE(chat->IsBlockUser(20));
    EXPECT_EQ(chat->GetBanNick(20), "pest");
    StandInMasterScene();

    // stored and popup are separate expectations, because the block and the operator mark are
    // tested independently of each other.
    struct Case {
        const char* what;
        std::uint64_t firstId, userId;
        int userCount;
        bool stored;
        bool popup;
    };
    // User 20 is blocked in both roles. As an operator it still gets its popup, but its line is
    // not stored. The counts differ from row to row, so an old value cannot pass for a new one.
    const Case cases[] = {
        {"a player", 5, 30, 12, true, false},
        {"a blocked player", 5, 20, 13, false, false},
        {"an operator", 0, 31, 14, true, true},
        {"a blocked operator", 0, 20, 15, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int before = chat->MessageCount();
        const int refreshes = lineRefreshes;
        gmMessages.clear();
        host->OnHS2C_COMMUNITY_CHAT_MSG(
            VxPkt_HS2C_COMMUNITY_CHAT_MSG(Sender(c.firstId, c.userId), 0, Body(c.what, c.userCount)));
        // The count changes for blocked senders as well, so it has to be taken before the line is
        // dropped.
        EXPECT_EQ(chat->GetUserCount(), c.userCount);
        EXPECT_EQ(chat->MessageCount(), before + (c.stored ? 1 : 0));
        EXPECT_EQ(lineRefreshes, refreshes + (c.stored ? 1 : 0));
        EXPECT_EQ(gmMessages, c.popup ? std::vector<std::string>{c.what} : std::vector<std::string>{});
    }
}

TEST_F(CommunityHandlersTest, AnItemLineKeepsItsItemAndNeverShowsAnOperatorMessage) {
    // The main scene is set up so that the missing popup is due to the kind of message and not to
    // the scene.
    StandInMasterScene();
    VxItemNetInfo item;
    item.m_key.m_itemCode = 4242;
    host->OnHS2C_COMMUNITY_CHAT_MSG_ITEM(
        VxPkt_HS2C_COMMUNITY_CHAT_MSG_ITEM(Sender(0, 0), 2, Body("boast", 40), item));
    ASSERT_EQ(chat->MessageCount(), 1);
    const VxChatMessage* line = chat->GetLastMessage();
    ASSERT_TRUE(line && line->m_item);
    EXPECT_EQ(line->m_item->m_key.m_itemCode, 4242u);
    EXPECT_EQ(line->m_code, 2);
    EXPECT_EQ(chat->GetUserCount(), 40);
    EXPECT_TRUE(gmMessages.empty());
}

TEST_F(CommunityHandlersTest, AnOperatorLineOutsideTheMainSceneIsStoredWithoutAPopup) {
    // The same kind of sender gives a popup in the main scene. Here no scene was entered, so only
    // the chat keeps the line.
    host->OnHS2C_COMMUNITY_CHAT_MSG(VxPkt_HS2C_COMMUNITY_CHAT_MSG(Sender(0, 0), 0, Body("server restart")));
    EXPECT_EQ(chat->MessageCount(), 1);
    EXPECT_TRUE(gmMessages.empty());
}

TEST_F(CommunityHandlersTest, EnteringOrSelectingAChannelKeepsItAndSaysSoInTheChat) {
    VxChannelInfo channel;
    channel.m_value2 = 2;  // English
    channel.m_value3 = 77;
    // Result 1 is a refusal: neither the channel nor its user count of 9 may be taken over, and no
    // line is written.
    host->OnHS2C_COMMUNITY_ENTER(VxPkt_HS2C_COMMUNITY_ENTER(std::uint16_t{1}, 9, channel));
    EXPECT_FALSE(chat->IsEnteredChannel()) << "a refused enter changes nothing";
    EXPECT_EQ(chat->MessageCount(), 0);

    host->OnHS2C_COMMUNITY_ENTER(VxPkt_HS2C_COMMUNITY_ENTER(std::uint16_t{0}, 9, channel));
    EXPECT_EQ(chat->GetChannelNumber(), "77");
    EXPECT_EQ(chat->GetUserCount(), 9);
    ASSERT_NE(chat->GetLastMessage(), nullptr);
    // The line is built from text 321 with the channel's m_value3 in place of {0}, and is sent
    // under the name in text 390.
    EXPECT_EQ(chat->GetLastMessage()->m_body.m_message, "Channel 77");
    EXPECT_EQ(chat->GetLastMessage()->m_sender.m_text, "System");
    EXPECT_EQ(lineRefreshes, 1) << "the main window's line follows";

    struct Case {
        const char* what;
        std::uint16_t result;
        std::uint16_t language;
        const char* line;
        const char* sender;
    };
    // The rows run in order against one chat. The last one adds no line, so it finds the "Channel
    // full" line of the row before it.
    const Case cases[] = {
        {"the shared channel", 0, 0, "Channel 5", VxChattingSystem::GLOBAL_NAME},
        {"a language channel", 0, 4, "Channel 5", "System"},
        {"a full channel", 1, 4, "Channel full", "System"},
        {"waiting to enter", 2, 4, "Channel full", "System"},  // nothing new
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VxChannelInfo next;
        // Language 0 is the shared channel, whose line carries the global name; any other language
        // used here speaks as the system.
        next.m_value2 = c.language;
        next.m_value3 = 5;
        host->OnHS2C_COMMUNITY_SELECT(VxPkt_HS2C_COMMUNITY_SELECT(c.result, 30, next));
        ASSERT_NE(chat->GetLastMessage(), nullptr);
        EXPECT_EQ(chat->GetLastMessage()->m_body.m_message, c.line);
        EXPECT_EQ(chat->GetLastMessage()->m_sender.m_text, c.sender);
    }
    // One line from the enter, two from the successful selects and one from the full channel;
    // waiting adds none.
    EXPECT_EQ(chat->MessageCount(), 4);
    EXPECT_EQ(chat->GetChannelNumber(), "5");
}

TEST_F(CommunityHandlersTest, BlockAnswersSayWhatHappenedAndAnUnblockLetsTheUsersLinesThrough) {
    VxBlockUserInfo blocked;
    blocked.m_userId = 20;
    blocked.m_name = "pest";
    host->OnHS2C_COMMUNITY_BLOCK_INFOS(VxPkt_HS2C_COMMUNITY_BLOCK_INFOS({blocked}));
    host->OnHS2C_COMMUNITY_BLOCK_INSERT(
        VxPkt_HS2C_COMMUNITY_BLOCK_INSERT(std::uint16_t{0}, std::uint64_t{20}));
    // User 21 is not in the table, so no name is found and the text begins with the blank that
    // follows {0}.
    host->OnHS2C_COMMUNITY_BLOCK_INSERT(
        VxPkt_HS2C_COMMUNITY_BLOCK_INSERT(std::uint16_t{0}, std::uint64_t{21}));
    host->OnHS2C_COMMUNITY_BLOCK_INSERT(
        VxPkt_HS2C_COMMUNITY_BLOCK_INSERT(std::uint16_t{1}, std::uint64_t{22}));
    host->OnHS2C_COMMUNITY_BLOCK_INSERT(
        VxPkt_HS2C_COMMUNITY_BLOCK_INSERT(std::uint16_t{2}, std::uint64_t{20}));
    // Five answers lead to four messages: result 3 shows none, which the exact list below
    // confirms.
    host->OnHS2C_COMMUNITY_BLOCK_INSERT(
        VxPkt_HS2C_COMMUNITY_BLOCK_INSERT(std::uint16_t{3}, std::uint64_t{20}));
    EXPECT_EQ(simpleMessages,
              (std::vector<std::string>{"Notice: pest blocked", "Notice:  blocked", "Notice: Block list full",
                                        "Notice: Already blocked"}));
    EXPECT_FALSE(chat->IsBlockUser(21)) << "only the block list push fills the table";

    simpleMessages.clear();
    // A refused removal speaks twice, with a popup and with a line in the chat, and leaves the
    // user blocked.
    host->OnHS2C_COMMUNITY_BLOCK_REMOVE(
        VxPkt_HS2C_COMMUNITY_BLOCK_REMOVE(std::uint16_t{1}, std::uint64_t{20}));
    EXPECT_EQ(simpleMessages, std::vector<std::string>{"Notice: Not blocked"});
    ASSERT_NE(chat->GetLastMessage(), nullptr);
    EXPECT_EQ(chat->GetLastMessage()->m_body.m_message, "Channel full");
    EXPECT_TRUE(chat->IsBlockUser(20));

    host->OnHS2C_COMMUNITY_BLOCK_REMOVE(
        VxPkt_HS2C_COMMUNITY_BLOCK_REMOVE(std::uint16_t{0}, std::uint64_t{20}));
    EXPECT_FALSE(chat->IsBlockUser(20));
    const int before = chat->MessageCount();
    // A first id of 5 makes this an ordinary player, so the line is stored only because the block
    // is gone.
    host->OnHS2C_COMMUNITY_CHAT_MSG(VxPkt_HS2C_COMMUNITY_CHAT_MSG(Sender(5, 20), 0, Body("back")));
    EXPECT_EQ(chat->MessageCount(), before + 1) << "the unblocked user's line is kept";
}

TEST_F(CommunityHandlersTest, ShortNoticesAreReplacedWholeAndNoticesMergedWithTheirUnreadMark) {
    VxSimpleNoticeInfo a;
    a.m_noticeId = 1;
    a.m_text1 = "first";
    a.m_value5 = 2;
    VxSimpleNoticeInfo b = a;
    b.m_noticeId = 2;
    b.m_text1 = "second";
    host->OnHS2C_NOTICE_SIMPLE(VxPkt_HS2C_NOTICE_SIMPLE({a, b}));
    // Both notices carry 2 in m_value5, and that is the value they are counted by.
    EXPECT_EQ(chat->GetCountSimpleNotiInfo(2), 2);
    b.m_text1 = "second again";
    host->OnHS2C_NOTICE_SIMPLE(VxPkt_HS2C_NOTICE_SIMPLE({b}));
    EXPECT_EQ(chat->GetCountSimpleNotiInfo(2), 1) << "the earlier list is gone";
    ASSERT_NE(chat->GetSimpleNotiInfo(2), nullptr);
    EXPECT_EQ(chat->GetSimpleNotiInfo(2)->m_text1, "second again");
    EXPECT_EQ(chat->GetSimpleNotiInfo(1), nullptr);

    // The read marks are kept in the preferences, outside the objects of this test, so both keys
    // are put into a known state first: 77 without a mark, 78 as read.
    engine::Prefs::DeleteKey("notice_77");
    engine::Prefs::SetInt("notice_78", 1);  // already read
    VxNoticeNetInfo n;
    n.m_noticeId = 77;
    n.m_text1 = "maintenance";
    n.m_langCode = 1;
    VxNoticeNetInfo read = n;
    read.m_noticeId = 78;
    host->OnHS2C_NOTICE(VxPkt_HS2C_NOTICE({n, read}));
    n.m_text1 = "maintenance moved";
    // Only notice 77 is sent again. It replaces its own entry, and 78 stays although this push
    // does not mention it, unlike the short notices above.
    host->OnHS2C_NOTICE(VxPkt_HS2C_NOTICE({n}));
    ASSERT_NE(game->GetNotiInfo(77), nullptr);
    EXPECT_EQ(game->GetNotiInfo(77)->m_text1, "maintenance moved");
    ASSERT_NE(game->GetNotiInfosByLangCode(1), nullptr);
    EXPECT_EQ(game->GetNotiInfosByLangCode(1)->size(), 2u) << "merged by id";
    // The default of -1 tells a missing key from a stored 0, so this shows that the push itself
    // wrote the unread mark.
    EXPECT_EQ(engine::Prefs::GetInt("notice_77", -1), 0) << "unread";
    EXPECT_EQ(engine::Prefs::GetInt("notice_78", -1), 1) << "a read mark stays";
}

TEST_F(CommunityHandlersTest, EachBuffScopeGoesToItsOwnListAndEveryScopeRefreshesTheMainWindow) {
    CountingMasterWindow* master = MakeMaster();
    ASSERT_NE(master, nullptr);
    VxMy* my = VxMy::Instance();
    // The four flags name the lists in which the buff must appear. All of them are checked for
    // each scope, so a buff that also landed in a wrong list would fail.
    struct Case {
        VxBuffScope scope;
        std::uint64_t uid;
        bool global, week, account, hunter;
    };
    // The GUILD row expects no list at all but still counts the refresh, since refreshing does not
    // depend on the buff being stored.
    const Case cases[] = {
        {VxBuffScope::GLOBAL, 1, true, false, false, false},
        {VxBuffScope::GLOBAL_DAY_OF_WEEK, 2, false, true, false, false},
        {VxBuffScope::ACCOUNT, 3, false, false, true, false},
        {VxBuffScope::HUNTER, 4, false, false, false, true},
        {VxBuffScope::GUILD, 5, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.scope));
        const int updates = master->updates;
        host->OnHS2C_BUFF_INFOS(VxPkt_HS2C_BUFF_INFOS(static_cast<std::int32_t>(c.scope), {Buff(c.uid, 11)}));
        EXPECT_EQ(game->GetGlobalBuffInfo(c.uid) != nullptr, c.global);
        EXPECT_EQ(game->GetGlobalWeekBuffInfo(c.uid) != nullptr, c.week);
        EXPECT_EQ(my->GetAccountBuffInfo(c.uid) != nullptr, c.account);
        EXPECT_EQ(game->GetBuffInfo(c.uid) != nullptr, c.hunter);
        // A hunter buff is held twice, by the game state and by the current character, and its end
        // has to remove both entries.
        EXPECT_EQ(character->GetBuffInfoByUid(c.uid) != nullptr, c.hunter);
        EXPECT_EQ(master->updates, updates + 1);

        host->OnHS2C_BUFF_END(VxPkt_HS2C_BUFF_END(static_cast<std::int32_t>(c.scope), c.uid));
        EXPECT_EQ(game->GetGlobalBuffInfo(c.uid), nullptr);
        EXPECT_EQ(game->GetGlobalWeekBuffInfo(c.uid), nullptr);
        EXPECT_EQ(my->GetAccountBuffInfo(c.uid), nullptr);
        EXPECT_EQ(game->GetBuffInfo(c.uid), nullptr);
        EXPECT_EQ(character->GetBuffInfoByUid(c.uid), nullptr);
        // One refresh for the start and one for the end, which adds up to two for each scope.
        EXPECT_EQ(master->updates, updates + 2);
    }
}

TEST_F(CommunityHandlersTest, AHunterBuffWithoutACurrentCharacterIsDroppedWithoutRefreshes) {
    CountingMasterWindow* master = MakeMaster();
    ASSERT_NE(master, nullptr);
    // Without any character entry there is no current character, which a hunter buff needs as its
    // owner.
    VxMy::Instance()->m_myInfo.m_characterInfos.clear();
    const int updates = master->updates;
    host->OnHS2C_BUFF_INFOS(
        VxPkt_HS2C_BUFF_INFOS(static_cast<std::int32_t>(VxBuffScope::HUNTER), {Buff(9, 11)}));
    EXPECT_EQ(game->GetBuffInfo(9), nullptr);
    // The push is given up as a whole: not even the game state's own list takes the buff, and the
    // window is left alone.
    EXPECT_EQ(master->updates, updates);
    // A global buff needs no character.
    host->OnHS2C_BUFF_INFOS(
        VxPkt_HS2C_BUFF_INFOS(static_cast<std::int32_t>(VxBuffScope::GLOBAL), {Buff(10, 11)}));
    EXPECT_NE(game->GetGlobalBuffInfo(10), nullptr);
    EXPECT_EQ(master->updates, updates + 1);
    // Ends the buff again, so the game state does not carry it into another test.
    host->OnHS2C_BUFF_END(VxPkt_HS2C_BUFF_END(static_cast<std::int32_t>(VxBuffScope::GLOBAL), 10));
}

}  // namespace
