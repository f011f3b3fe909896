// The network facade: the key table from the configuration, the agent endpoint, the connect and
// disconnect operations, what a lost socket does on each connection, the order of the per-frame
// steps, and the enumeration types its requests take.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "../../support/net_fixture.h"
#include "../../support/test_peer.h"
#include "app/start/game_components.h"
#include "core/base/config.h"
#include "core/base/setting_manager.h"
#include "data/tables/achievement_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/shop_tables.h"
#include "engine/engine.h"
#include "engine/registry.h"
#include "net/client/agent_net.h"
#include "net/client/front_net.h"
#include "net/client/host_net.h"
#include "net/client/net.h"
#include "net/client/transaction_queue.h"
#include "wire/transport/cipher_key_table.h"

namespace {

using S = VxConnectionState;

class NetFacadeTest : public VxNetFixture {};

// A connection that notes its per-frame step before taking it.
template <class Connection>
class StepRecorder : public Connection {
public:
    StepRecorder(VxNet& net, std::vector<std::string>& log, std::string name)
        : Connection(net), m_log(log), m_name(std::move(name)) {}
    void Update(std::uint32_t unused = 0) override {
        m_log.push_back(m_name);
        Connection::Update(unused);
    }

private:
    std::vector<std::string>& m_log;
    std::string m_name;
};

TEST_F(NetFacadeTest, TickStepsTheFrontThenTheHostThenTheAgentEveryFrameAlsoWhileWaiting) {
    ASSERT_FALSE(VxNet::Exists());
    VxNet& net = *VxNet::Instance();
    std::vector<std::string> steps;
    net.m_frontNet = std::make_unique<StepRecorder<VxFrontNet>>(net, steps, "front");
    net.m_hostNet = std::make_unique<StepRecorder<VxHostNet>>(net, steps, "host");
    net.m_agentNet = std::make_unique<StepRecorder<VxAgentNet>>(net, steps, "agent");
    ASSERT_TRUE(net.Init());
    for (VxSessionConnection* c : {static_cast<VxSessionConnection*>(net.m_frontNet.get()),
                                   static_cast<VxSessionConnection*>(net.m_hostNet.get()),
                                   static_cast<VxSessionConnection*>(net.m_agentNet.get())})
        ASSERT_EQ(c->Fsm().CurrentState(), S::WAIT);
    net.Tick();
    EXPECT_THAT(steps, testing::ElementsAre("front", "host", "agent"));
    steps.clear();
    Step(2);  // the application's tick, once a frame
    EXPECT_THAT(steps, testing::ElementsAre("front", "host", "agent", "front", "host", "agent"));
}

// Where a request names an enumeration, the facade takes that enumeration: a bare number does not
// compile (enumeration classes do not convert from integers).
template <class N>
concept TakesNumbersForEnumerations = requires(N& n) {
    n.REQ_ITEM_OPTION_CHANGE(std::uint64_t{1}, std::int32_t{0});
}
|| requires(N& n) {
    n.REQ_ITEM_OPTION_ALLOC(std::uint64_t{1}, std::int32_t{0});
}
|| requires(N& n) {
    n.REQ_TRANCEND_ITEM_HOLY(std::int32_t{0});
}
|| requires(N& n) {
    n.REQ_BATCH_MIX(std::int32_t{0});
}
|| requires(N& n, std::vector<VxItemUseAmount> a) {
    n.REQ_BATCH_RESEARCH(std::int32_t{0}, a);
}
|| requires(N& n, std::vector<VxItemUseAmount> a) {
    n.REQ_MIX_SKILL_BOOK(std::int32_t{0}, a);
}
|| requires(N& n) {
    n.REQ_PRESET_SELECT(std::int32_t{0}, std::uint16_t{0});
}
|| requires(N& n) {
    n.REQ_PRESET_EXPANSION(std::int32_t{0}, std::int32_t{0});
}
|| requires(N& n) {
    n.REQ_PRESET_EXPANSION_SLOT(std::int32_t{0}, std::int32_t{0});
}
|| requires(N& n) {
    n.REQ_ENTER_SHOP(std::int32_t{0});
}
|| requires(N& n) {
    n.REQ_AD(std::int32_t{0}, std::int32_t{0});
}
|| requires(N& n) {
    n.REQ_BUY_ITEM_RESET(std::int32_t{0});
}
|| requires(N& n) {
    n.REQ_ABILITY_AWAKENING_OPEN(std::int32_t{1});
}
|| requires(N& n) {
    n.REQ_ABILITY_AWAKENING_EXCUTE(std::int32_t{1}, std::int32_t{1});
}
|| requires(N& n) {
    n.REQ_ABILITY_AWAKENING_RESET(std::int32_t{1}, std::int32_t{1});
}
|| requires(N& n) {
    n.REQ_ACHIEVE_REWARD(std::int32_t{1});
}
|| requires(N& n) {
    n.REQ_ACHIEVE_EVENT_REWARD(std::uint64_t{1}, std::int32_t{1});
}
|| requires(N& n) {
    n.REQ_SELECT_CHANNEL(std::uint64_t{1}, std::int32_t{1});
}
|| requires(N& n) {
    n.REQ_SHOW_RANK(std::int32_t{1});
}
|| requires(N& n) {
    n.REQ_KNOCK_DUNGEON(std::int32_t{1});
}
|| requires(N& n) {
    n.REQ_DUNGEON_LEAVE_STAGE(std::int32_t{0}, std::uint64_t{1}, std::int32_t{0});
};
static_assert(!TakesNumbersForEnumerations<VxNet>);

// ... and the enumerations themselves are taken.
template <class N>
concept TakesTheEnumerations = requires(N& n, std::vector<VxItemUseAmount> a) {
    n.REQ_ITEM_OPTION_CHANGE(std::uint64_t{1}, VxOptionChangeKind::TRANSCEND);
    n.REQ_ITEM_OPTION_ALLOC(std::uint64_t{1}, VxOptionChangeKind::TRANSCEND);
    n.REQ_TRANCEND_ITEM_HOLY(VxItemSubKind{});
    n.REQ_BATCH_MIX(VxItemKind{});
    n.REQ_BATCH_RESEARCH(VxItemKind{}, a);
    n.REQ_MIX_SKILL_BOOK(VxItemKind{}, a);
    n.REQ_PRESET_SELECT(VxPresetKind::SKILL, std::uint16_t{0});
    n.REQ_PRESET_EXPANSION(VxPresetKind::SKILL, std::int32_t{0});
    n.REQ_PRESET_EXPANSION_SLOT(VxPresetKind::SKILL, std::int32_t{0});
    n.REQ_ENTER_SHOP(VxShopCategory::GEM);
    n.REQ_AD(VxShopCategory::AD, std::int32_t{0});
    n.REQ_BUY_ITEM_RESET(VxShopCategory::AD);
    n.REQ_ABILITY_AWAKENING_OPEN(VxAwakeningGroup::ABILITY_AWAKENING_GROUP_1);
    n.REQ_ABILITY_AWAKENING_EXCUTE(VxAwakeningGroup::ABILITY_AWAKENING_GROUP_1,
                                   VxAwakeningType::ABILITY_AWAKENING_TYPE_1);
    n.REQ_ABILITY_AWAKENING_RESET(VxAwakeningGroup::ABILITY_AWAKENING_GROUP_1,
                                  VxAwakeningType::ABILITY_AWAKENING_TYPE_1);
    n.REQ_ACHIEVE_REWARD(VxAchievementKind{});
    n.REQ_ACHIEVE_EVENT_REWARD(std::uint64_t{1}, VxAchievementKind{});
    n.REQ_SELECT_CHANNEL(std::uint64_t{1}, VxLanguageType::ENGLISH);
    n.REQ_SHOW_RANK(VxRankType::ARENA_PREV);
};
static_assert(TakesTheEnumerations<VxNet>);

TEST_F(NetFacadeTest, InitLoadsTheKeyTableFromTheConfiguration) {
    VxCipherKeyTable::Clear();
    const std::vector<std::string> keys = VxTestCipherKeys();
    VxConfig::Instance()->SetCipherKeys(keys);
    Net();
    ASSERT_TRUE(VxCipherKeyTable::IsLoaded());
    const auto key = VxCipherKeyTable::GetKey(17);
    EXPECT_EQ(std::string(key.begin(), key.end()), keys[17]);
}

TEST_F(NetFacadeTest, AConfigurationWithoutAValidKeyTableMakesEveryKeyExchangeFail) {
    VxCipherKeyTable::Clear();
    std::vector<std::string> keys = VxTestCipherKeys();
    keys.pop_back();
    VxConfig::Instance()->SetCipherKeys(keys);
    ExpectError("cipher key table needs exactly 30 keys");
    VxNet& net = Net();
    EXPECT_FALSE(VxCipherKeyTable::IsLoaded());
    // The front's key message then fails: no ciphers, no authentication step.
    net.m_frontNet->Fsm().ChangeState(S::CHECK_VERSION);
    net.m_frontNet->OnFR2C_CIPHER_KEY(VxPkt_FR2C_CIPHER_KEY(3, {1, 2, 3}));
    EXPECT_FALSE(net.m_frontNet->HasSendCipher());
    EXPECT_EQ(net.m_frontNet->Fsm().CurrentState(), S::CHECK_VERSION);
    EXPECT_EQ(VxTransactionQueue::Instance().Count(), 0);
}

class AuthoredConfigTest : public VxNetFixture {
protected:
    void Configure(engine::EngineConfig& config) override {
        config.resourceRoot = std::string(VX_SOURCE_DIR) + "/content";
    }
    void RegisterComponents(engine::Registry& registry) override { VxRegisterGameComponents(registry); }
};

TEST_F(AuthoredConfigTest, TheAuthoredKeyTableMeetsTheTableRules) {
    ASSERT_TRUE(VxConfig::Instance()->LoadConfig());
    VxCipherKeyTable::Clear();
    Net();
    EXPECT_TRUE(VxCipherKeyTable::IsLoaded());
}

TEST_F(NetFacadeTest, ConnectAgentServerUsesTheServiceTargetsEndpoint) {
    VxNet& net = Net();
    VxConfig* config = VxConfig::Instance();
    config->m_targetServer = VxServerTarget::DEV;
    config->SetAgentEndpoint(VxServerTarget::SERVICE, "agent.example.invalid", 9100);
    net.ConnectAgentServer();
    EXPECT_EQ(config->m_targetServer, VxServerTarget::SERVICE);
    EXPECT_EQ(config->m_regionType, VxRegionType::KOR);
    EXPECT_EQ(net.m_agentNet->EndpointHost(), "agent.example.invalid");
    EXPECT_EQ(net.m_agentNet->EndpointPort(), 9100);
    EXPECT_EQ(net.m_agentNet->Fsm().CurrentState(), S::TRY_CONNECT);
    // Without a configured port the protocol's port is used.
    config->SetAgentEndpoint(VxServerTarget::SERVICE, "agent.example.invalid", 0);
    net.ConnectAgentServer();
    EXPECT_EQ(net.m_agentNet->EndpointPort(), VxNet::kAgentPort);
}

TEST_F(NetFacadeTest, ALostSocketClosesEveryConnectionExceptAfterADisableOrAKick) {
    VxNet& net = Net();
    struct Case {
        S before;
        S logInAfter;  // agent and front
    };
    const std::vector<Case> cases{{S::TRY_CONNECT, S::TRY_CONNECT},
                                  {S::CHECK_VERSION, S::TRY_CONNECT},
                                  {S::STABLE, S::TRY_CONNECT},
                                  {S::DISABLE, S::DISABLE},
                                  {S::KICKED, S::KICKED}};
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.before));
        VxTransactionQueue::Instance().ResetState();
        for (VxSessionConnection* conn : {static_cast<VxSessionConnection*>(net.m_agentNet.get()),
                                          static_cast<VxSessionConnection*>(net.m_frontNet.get()),
                                          static_cast<VxSessionConnection*>(net.m_hostNet.get())}) {
            conn->Fsm().m_closeCount = 0;
            conn->Fsm().m_isKicked = false;
            conn->Fsm().ChangeState(c.before);
        }
        net.OnDisconnectedAgent();
        net.OnDisconnectedFront();
        net.OnDisconnectedHost();
        EXPECT_EQ(net.m_agentNet->Fsm().CurrentState(), c.logInAfter);
        EXPECT_EQ(net.m_frontNet->Fsm().CurrentState(), c.logInAfter);
        const int counted = c.logInAfter == S::TRY_CONNECT ? 1 : 0;
        EXPECT_EQ(net.m_agentNet->Fsm().m_closeCount, counted);
        EXPECT_EQ(net.m_frontNet->Fsm().m_closeCount, counted);
        // The host always goes to CLOSED; unless kicked its close then reconnects (TRY_CONNECT), and a
        // kicked one stays there.
        const bool kicked = c.before == S::KICKED;
        EXPECT_EQ(net.m_hostNet->Fsm().CurrentState(), kicked ? S::CLOSED : S::TRY_CONNECT);
        EXPECT_EQ(net.m_hostNet->Fsm().PreviousState(), kicked ? c.before : S::CLOSED);
        EXPECT_EQ(net.m_hostNet->Fsm().m_closeCount, kicked ? 0 : 1);
    }
}

TEST_F(NetFacadeTest, ConnectAndDisconnectOperations) {
    VxNet& net = Net();
    net.ConnectFrontServer();
    EXPECT_EQ(net.m_frontNet->Fsm().CurrentState(), S::TRY_CONNECT);
    net.DisconnectFront();
    EXPECT_EQ(net.m_frontNet->Fsm().CurrentState(), S::DISABLE);
    net.DisconnectAgent();
    EXPECT_EQ(net.m_agentNet->Fsm().CurrentState(), S::DISABLE);

    // The host's client closes without a state change.
    VxTestPeer host;
    net.m_selectedHostInfo.m_address = host.Host();
    net.m_selectedHostInfo.m_port = host.Port();
    net.m_hostNet->Fsm().ChangeState(S::TRY_CONNECT);
    ASSERT_TRUE(Pump([&] { return net.m_hostNet->Fsm().CurrentState() == S::CHECK_VERSION; }));
    net.DisconnectHost();
    EXPECT_TRUE(net.m_hostNet->Client()->IsClosed());
    EXPECT_EQ(net.m_hostNet->Fsm().CurrentState(), S::CHECK_VERSION);
    EXPECT_TRUE(host.WaitForPeerClosed());
    // Its own socket's loss then reaches the facade: CLOSED, as for any lost host socket, whose
    // close reconnects.
    ASSERT_TRUE(Pump([&] { return net.m_hostNet->Fsm().m_closeCount == 1; }));
    EXPECT_EQ(net.m_hostNet->Fsm().CurrentState(), S::TRY_CONNECT);
}

TEST_F(NetFacadeTest, TickCountsTheBoastCoolDownDownWithTheScaledFrameTime) {
    VxNet& net = Net();
    net.m_boastCooldown = 5.0f;
    Step(60, 0.05f);
    EXPECT_NEAR(net.m_boastCooldown, 2.0f, 1e-3);
}

}  // namespace
