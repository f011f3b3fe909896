// The chat state: the bounded newest-first list, blocked senders, the report toggle, system lines,
// the block limit, channel text and notices by language code.
#include <gtest/gtest.h>

#include <string>

#include "data/lang/lang_mgr.h"
#include "data/reader/data_manager.h"
#include "engine/test/fixture.h"
#include "guide/chatting_system.h"

namespace {

// Test fixture around the shared chat object. Both refresh links are replaced by counters, so a
// test can tell a message that entered the list from one that was turned away.
class ChattingSystemTest : public engine::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        chat = VxChattingSystem::Instance();
        ASSERT_NE(chat, nullptr);
        // Emptied first, so that only the two hooks set below are in place. Both lambdas hold this
        // fixture's pointer and must not outlive it.
        VxChattingSystem::Links() = {};
        VxChattingSystem::Links().updateSimpleChatting = [this] { ++simpleRefreshes; };
        VxChattingSystem::Links().updateChatting = [this] { ++listRefreshes; };
        // Gives the system sender's name a known text in language 0. That language is selected
        // below, so the lookup lands on this entry.
        VxDataManager::Instance()->m_langTable.GetOrAdd(0).GetOrAdd(VxChattingSystem::SYSTEM_NAME_TEXT) =
            "T390";
        VxLangMgr::Instance()->SetLanguage(0);
    }
    void TearDown() override {
        // Drops the hooks that point into this fixture before the base class takes the rest down.
        VxChattingSystem::Links() = {};
        EngineFixture::TearDown();
    }
    // The first id is a fixed non-zero 7, which sets these senders apart from system lines, whose
    // two ids are 0. The user id goes into m_hunterId, the number that the block calls are given.
    static VxChatSenderInfo Sender(std::uint64_t userId, const std::string& name) {
        VxChatSenderInfo sender;
        sender.m_key.m_firstId = 7;
        sender.m_key.m_hunterId = userId;
        sender.m_text = name;
        return sender;
    }
    static VxChatBodyInfo Body(const std::string& text) {
        VxChatBodyInfo body;
        body.m_message = text;
        return body;
    }
    // User 5 speaks under the name "u5". The code 3 is what the list test later expects in m_code.
    void Say(std::uint64_t userId, const std::string& text) {
        chat->AddChatMessage(Sender(userId, "u" + std::to_string(userId)), 3, Body(text));
    }
    // The language code travels in m_value5, the field the notice getters are checked against.
    static VxSimpleNoticeInfo Notice(std::uint64_t id, int lang, const std::string& text) {
        VxSimpleNoticeInfo notice;
        notice.m_noticeId = id;
        notice.m_value5 = lang;
        notice.m_text1 = text;
        return notice;
    }

    VxChattingSystem* chat = nullptr;
    int simpleRefreshes = 0;
    int listRefreshes = 0;
};

TEST_F(ChattingSystemTest, SixtyMessagesKeepTheFiftyOneNewestNewestFirst) {
    // With 51 places, m60 sits at index 0 and index 50 holds m10 (60 - 50). The messages m1 to m9
    // have fallen off the old end.
    for (int i = 1; i <= 60; ++i) Say(1, "m" + std::to_string(i));
    EXPECT_EQ(chat->MessageCount(), 51);
    ASSERT_NE(chat->GetChatMessage(0), nullptr);
    EXPECT_EQ(chat->GetChatMessage(0)->m_body.m_message, "m60");
    // Compares pointers: the last message is the very entry at index 0, not a copy of it.
    EXPECT_EQ(chat->GetLastMessage(), chat->GetChatMessage(0));
    ASSERT_NE(chat->GetChatMessage(50), nullptr);
    EXPECT_EQ(chat->GetChatMessage(50)->m_body.m_message, "m10");
    EXPECT_EQ(chat->GetChatMessage(51), nullptr);
    EXPECT_EQ(chat->GetChatMessage(-1), nullptr);
    ASSERT_NE(chat->GetChatMessage(1), nullptr);
    // Serials rise by one per message, so in a newest-first list the entry before another is one
    // higher.
    EXPECT_EQ(chat->GetChatMessage(0)->m_serial, chat->GetChatMessage(1)->m_serial + 1);
    EXPECT_EQ(chat->GetChatMessage(0)->m_code, 3);
    EXPECT_FALSE(chat->GetChatMessage(0)->m_isShowReport);
    EXPECT_FALSE(chat->GetChatMessage(0)->m_displayText.has_value());
    // One refresh of each kind per added message, including those that pushed an old one out.
    EXPECT_EQ(simpleRefreshes, 60);
    EXPECT_EQ(listRefreshes, 60);
    // Copied as a number before RemoveAll, since the entry itself does not survive the clearing.
    // As the count goes on, a serial remembered from before cannot match a later message.
    const std::uint64_t last = chat->GetChatMessage(0)->m_serial;
    chat->RemoveAll();
    EXPECT_EQ(chat->GetLastMessage(), nullptr);
    Say(1, "after");
    EXPECT_EQ(chat->GetChatMessage(0)->m_serial, last + 1) << "the serial counter is not reset";
}

TEST_F(ChattingSystemTest, ABlockedSenderChangesNothingUntilReleased) {
    Say(5, "hello");
    chat->AddBanNick(9, "troll");
    // Taken after the block is set, so only what Say does next is measured. One number serves both
    // counters because each message raises both by one.
    const int refreshes = listRefreshes;
    Say(9, "spam");
    EXPECT_EQ(chat->MessageCount(), 1);
    EXPECT_EQ(chat->GetChatMessage(0)->m_body.m_message, "hello");
    EXPECT_EQ(listRefreshes, refreshes);
    EXPECT_EQ(simpleRefreshes, refreshes);
    EXPECT_TRUE(chat->IsBlockUser(9));
    EXPECT_EQ(chat->GetBanNick(9), std::optional<std::string>("troll"));
    // Blocking an id that is already blocked replaces its stored name and keeps a single entry.
    chat->AddBanNick(9, "renamed");
    EXPECT_EQ(chat->GetBanNick(9), std::optional<std::string>("renamed"));
    chat->RemoveBanUser(9);
    chat->RemoveBanUser(9);  // absent: nothing
    EXPECT_EQ(chat->GetBanNick(9), std::nullopt);
    Say(9, "back");
    // "hello" and "back" make two: the message sent while blocked was dropped, not held back for
    // the release.
    EXPECT_EQ(chat->MessageCount(), 2);
    EXPECT_EQ(chat->GetChatMessage(0)->m_body.m_message, "back");
}

TEST_F(ChattingSystemTest, TheBlockLimitIsAHundredButAddingGoesOn) {
    // The limit is reached at 100 entries, so 99 is the last count that reads as not full.
    for (std::uint64_t id = 1; id <= 99; ++id) chat->AddBanNick(id, "n");
    EXPECT_FALSE(chat->IsFullBlockUser());
    chat->AddBanNick(100, "n");
    EXPECT_TRUE(chat->IsFullBlockUser());
    // IsFullBlockUser only reports. AddBanNick does not consult it, so a caller that wants to keep
    // the limit has to ask first.
    chat->AddBanNick(101, "n");
    EXPECT_EQ(chat->BanTable().size(), 101u);
}

TEST_F(ChattingSystemTest, TheReportButtonShowsOnOneLineAndTogglesOnARepeatedTap) {
    // Were the id stored here, a first tap on a line with that serial would count as the repeat
    // and hide the button.
    chat->SetShowReportId(1);  // empty list: nothing, not even the stored id
    Say(1, "a");
    Say(2, "b");
    // Newest first: "a" was said first and so stands at index 1.
    const std::uint64_t a = chat->GetChatMessage(1)->m_serial;
    const std::uint64_t b = chat->GetChatMessage(0)->m_serial;
    // Reads the flags in spoken order, so "a-" means that only the older line shows its button.
    auto shown = [&] {
        return std::string(chat->GetChatMessage(1)->m_isShowReport ? "a" : "-") +
               (chat->GetChatMessage(0)->m_isShowReport ? "b" : "-");
    };
    chat->SetShowReportId(a);
    EXPECT_EQ(shown(), "a-");
    chat->SetShowReportId(a);
    EXPECT_EQ(shown(), "--");
    // A third tap shows it again, so the repeat is a true toggle and not a one-time hide.
    chat->SetShowReportId(a);
    EXPECT_EQ(shown(), "a-");
    // Another serial moves the button in one call: "a" loses it and "b" gains it.
    chat->SetShowReportId(b);
    EXPECT_EQ(shown(), "-b");
}

TEST_F(ChattingSystemTest, SystemLinesComeFromNobodyNamedGlobalOrText390) {
    chat->AddSystemMessage("joined", true);
    chat->AddSystemMessage("left", false);
    const VxChatMessage* global = chat->GetChatMessage(1);
    const VxChatMessage* local = chat->GetChatMessage(0);
    ASSERT_NE(global, nullptr);
    ASSERT_NE(local, nullptr);
    EXPECT_EQ(global->m_sender.m_text, "Global");
    EXPECT_EQ(local->m_sender.m_text, "T390");
    EXPECT_EQ(local->m_sender.m_key.m_firstId, 0u);
    EXPECT_EQ(local->m_sender.m_key.m_hunterId, 0u);
    EXPECT_EQ(local->m_body.m_message, "left");
    EXPECT_EQ(local->m_body.m_value1, 0);
    EXPECT_EQ(local->m_code, 0);
    EXPECT_FALSE(local->m_item.has_value());
}

TEST_F(ChattingSystemTest, TheChannelNumberIsEmptyUntilAChannelIsEntered) {
    EXPECT_FALSE(chat->IsEnteredChannel());
    EXPECT_EQ(chat->GetChannelNumber(), "");
    VxChannelInfo channel;
    // Larger than 4294967295, so a path through 32 bits would change the digits of the text.
    channel.m_value3 = 9'000'000'000LL;  // a 64-bit channel number
    chat->SetChannel(channel, 12);
    EXPECT_TRUE(chat->IsEnteredChannel());
    EXPECT_EQ(chat->GetChannelNumber(), "9000000000");
    EXPECT_EQ(chat->GetUserCount(), 12);
    chat->UpdateUserCount(13);
    EXPECT_EQ(chat->GetUserCount(), 13);
}

TEST_F(ChattingSystemTest, NoticeGettersReadCodeZeroAndCodesAboveFourAsTwo) {
    chat->AddSimpleNotiInfo(Notice(1, 2, "one"));
    chat->AddSimpleNotiInfo(Notice(2, 2, "two"));
    // Stored with code 7 as given. Only the code asked for is mapped, so asking for 7 looks under
    // 2 and finds "one" and "two", never this notice.
    chat->AddSimpleNotiInfo(Notice(3, 7, "seven"));
    for (int code : {0, 2, 5, 9}) EXPECT_EQ(chat->GetCountSimpleNotiInfo(code), 2) << code;
    for (int code : {1, 3, 4}) EXPECT_EQ(chat->GetCountSimpleNotiInfo(code), 0) << code;
    ASSERT_NE(chat->GetSimpleNotiInfoByLangCode(1, 7), nullptr);
    EXPECT_EQ(chat->GetSimpleNotiInfoByLangCode(1, 7)->m_text1, "two") << "code 7 reads as 2";
    // Index 2 is one past the two notices filed under code 2.
    EXPECT_EQ(chat->GetSimpleNotiInfoByLangCode(2, 2), nullptr);
    EXPECT_EQ(chat->GetSimpleNotiInfoByLangCode(0, 3), nullptr);
    ASSERT_NE(chat->GetSimpleNotiInfo(3), nullptr) << "the id search covers every language";
    EXPECT_EQ(chat->GetSimpleNotiInfo(3)->m_text1, "seven");
    // The same id again overwrites in place, the language code included.
    chat->AddSimpleNotiInfo(Notice(1, 3, "one again"));
    // Notice 1 now carries code 3 but is still counted under 2, because a repeated id keeps the
    // place it got when first added.
    EXPECT_EQ(chat->GetCountSimpleNotiInfo(2), 2);
    EXPECT_EQ(chat->GetSimpleNotiInfoByLangCode(0, 2)->m_text1, "one again");
    EXPECT_EQ(chat->GetSimpleNotiInfoByLangCode(0, 2)->m_value5, 3);
    chat->RemoveNotiInfo(1);  // no notice record of that id: the simple notice goes
    EXPECT_EQ(chat->GetSimpleNotiInfo(1), nullptr);
    EXPECT_EQ(chat->GetCountSimpleNotiInfo(2), 1);
    // Id 2 exists only as a simple notice, and this getter does not fall back to those.
    EXPECT_EQ(chat->GetNotiInfo(2), nullptr);
    chat->ClearSimpleNoti();
    EXPECT_EQ(chat->GetCountSimpleNotiInfo(2), 0);
}

}  // namespace
