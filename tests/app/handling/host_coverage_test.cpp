// The coverage check of the host handler: every server-to-client id has its operation or is on the
// one list of ids the client leaves unhandled. The check itself, on small made-up tables, then the
// client's own handler and list.
#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/handling/host_handlers.h"
#include "app/handling/host_unhandled.h"
#include "net/client/host_handler.h"
#include "net/client/host_net.h"

namespace {

using Fault = VxHostCoverageFault;
using Id = VxHostMsgId;

// A handler that overrides two operations, one with a body and one without.
class TwoOperations : public VxHostHandler {
public:
    void OnHS2C_KEEP_ALIVE() override {}
    void OnHS2C_CIPHER_KEY(const VxPkt_HS2C_CIPHER_KEY&) override {}
};

// A class below it overrides nothing new: the two still count as handled.
class BelowTwoOperations : public TwoOperations {};

TEST(HostCoverage, AHandlerCountsAsHandlingExactlyTheOperationsItOverrides) {
    for (const auto& table : {VxHostCoverageOf<TwoOperations>(), VxHostCoverageOf<BelowTwoOperations>()}) {
        std::set<Id> handled;
        for (const VxHostMsgCoverage& c : table)
            if (c.handled) handled.insert(c.id);
        EXPECT_EQ(handled, (std::set<Id>{Id::HS2C_KEEP_ALIVE, Id::HS2C_CIPHER_KEY}));
    }
    const auto none = VxHostCoverageOf<VxHostHandler>();
    ASSERT_EQ(none.size(), 189u);
    EXPECT_EQ(none.front().id, Id::HS2C_KEEP_ALIVE);
    EXPECT_EQ(none.back().id, Id::HS2C_SHOP_BUY_AD_ALL);
    for (const VxHostMsgCoverage& c : none) EXPECT_FALSE(c.handled) << c.id;
}

TEST(HostCoverage, TheCheckNamesTheFirstIdThatBreaksARule) {
    // Three server ids: the first handled, the other two not.
    const std::vector<VxHostMsgCoverage> coverage{
        {Id::HS2C_KEEP_ALIVE, true}, {Id::HS2C_CIPHER_KEY, false}, {Id::HS2C_RANKING_CLEAR, false}};
    struct Case {
        const char* what;
        std::vector<Id> list;
        Fault fault;
        Id id;
    };
    const std::vector<Case> cases{
        {"every unhandled id listed",
         {Id::HS2C_CIPHER_KEY, Id::HS2C_RANKING_CLEAR},
         Fault::NONE,
         Id::HS_C_START},
        {"an id neither handled nor listed",
         {Id::HS2C_RANKING_CLEAR},
         Fault::NO_OPERATION,
         Id::HS2C_CIPHER_KEY},
        {"nothing listed: the first unhandled id", {}, Fault::NO_OPERATION, Id::HS2C_CIPHER_KEY},
        {"a handled id still listed",
         {Id::HS2C_KEEP_ALIVE, Id::HS2C_CIPHER_KEY, Id::HS2C_RANKING_CLEAR},
         Fault::HANDLED_AND_LISTED,
         Id::HS2C_KEEP_ALIVE},
        {"an id listed twice",
         {Id::HS2C_CIPHER_KEY, Id::HS2C_RANKING_CLEAR, Id::HS2C_CIPHER_KEY},
         Fault::LISTED_TWICE,
         Id::HS2C_CIPHER_KEY},
        {"a request listed",
         {Id::HS2C_CIPHER_KEY, Id::HS2C_RANKING_CLEAR, Id::C2HS_KEEP_ALIVE},
         Fault::NOT_A_SERVER_ID,
         Id::C2HS_KEEP_ALIVE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const VxHostCoverageReport report = VxCheckHostCoverage(coverage, c.list);
        EXPECT_EQ(report.fault, c.fault);
        EXPECT_EQ(report.id, c.id);
    }
}

// The build already refuses a client that breaks a rule (host_coverage.cpp); this names the id too.
TEST(HostCoverage, EveryServerIdOfTheClientIsHandledOrListed) {
    const VxHostCoverageReport report =
        VxCheckHostCoverage(VxClientHostCoverageOf<VxHostHandlers>(), kVxHostUnhandled);
    EXPECT_EQ(report.fault, Fault::NONE) << report.id;
}

// The messages the client reads and drops by design; every other server id has its operation.
TEST(HostCoverage, TheIdsIgnoredByDesignAreTheWholeList) {
    const std::set<Id> expected{
        Id::HS2C_CUMMUNITY_CURR_USER_COUNT,
        Id::HS2C_DUNGEON_FLASH_MONSTER_INFOS,
        Id::HS2C_DUNGEON_GATEWAY_INFO,
        Id::HS2C_DUNGEON_CHALLENGE_TOWER_VICTORY_INFO,
        Id::HS2C_DUNGEON_GUARDIAN_BRIDGE_PERSONAL_INFOS,
        Id::HS2C_DUNGEON_NOTICE_OPEN,
        Id::HS2C_DUNGEON_NOTICE_CLOSE,
        Id::HS2C_HUNTER_MASTERY_LEVEL,
        Id::HS2C_RANKING_CLEAR,
        Id::HS2C_ITEM_INFOS_DUEL_PARTNER,
        Id::HS2C_ABILITY_AWAKENING_INFOS_DUEL_PARTNER,
        Id::HS2C_HUNTER_PASSIVE_LEVEL_DUEL_PARTNER,
        Id::HS2C_ACHIEVEMENT_COMPLETE,
        Id::HS2C_BATTLE_PASS_BUY,
        Id::HS2C_COMMUNITY_BLOCK_LIST_GET,
        Id::HS2C_HUNTER_REVIEW_FLAG_UPDATE,
        Id::HS2C_ITEM_LOCK,
        Id::HS2C_ITEM_EXCHANGE,
        Id::HS2C_DUNGEON_MONSTER_KILL_UPDATE,
        Id::HS2C_PRESET_EXPANSION,
    };
    const std::set<Id> listed(std::begin(kVxHostUnhandled), std::end(kVxHostUnhandled));
    EXPECT_EQ(listed, expected);
}

TEST(HostCoverage, TheTotalsComeFromTheIdTable) {
    EXPECT_EQ(VxHostHandler::kOperationCount, 189);
    EXPECT_EQ(VxHostNet::kMaxMessageId, 10516);
    EXPECT_EQ(VxHostMsgIds::kLastMessage, 10516);
}

TEST(HostCoverage, AnIdPrintsItsName) {
    EXPECT_EQ(testing::PrintToString(Id::HS2C_ITEM_USE), "HS2C_ITEM_USE");
    EXPECT_EQ(testing::PrintToString(Id::HS_C_END), "HS_C_END");
    EXPECT_EQ(testing::PrintToString(static_cast<Id>(100)), "VxHostMsgId(100)");
    std::ostringstream out;
    out << Id::C2HS_KEEP_ALIVE;
    EXPECT_EQ(out.str(), "C2HS_KEEP_ALIVE");
}

}  // namespace
