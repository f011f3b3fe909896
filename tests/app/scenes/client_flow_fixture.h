#pragma once
// The client as vxclient runs it (boot scene, real window manager and network facade) against the
// test peer's agent, front and host servers on 127.0.0.1, for the flow tests: ClientFlowTest starts the
// peers and the client up to the title's log-in, StandbyToMasterTest logs one held hunter in up to the
// standby scene's stage knock.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "../../core/base/app_fixture.h"
#include "../../support/dungeon_peer.h"
#include "../../support/item_peer.h"
#include "../../support/login_peers.h"
#include "../../support/net_fixture.h"
#include "actors/unit_actor.h"
#include "app/scenes/title_scene.h"
#include "app/start/app.h"
#include "combat/attack_info.h"
#include "core/base/config.h"
#include "core/base/scene_manager.h"
#include "core/base/setting_manager.h"
#include "engine/scene.h"
#include "engine/ui/driver.h"
#include "modes/game_mode.h"
#include "modes/game_mode_manager.h"
#include "modes/stage_mode.h"
#include "net/client/agent_net.h"
#include "net/client/front_net.h"
#include "net/client/host_net.h"
#include "net/client/net.h"
#include "net/client/transaction_queue.h"
#include "ui/windows/create_window.h"
#include "wire/messages/bodies.h"
#include "wire/messages/msg_ids.h"
#include "wire/transport/tcp_client.h"

namespace vxflow {

constexpr int kServerId = 1;
constexpr std::uint64_t kHeldHunter = 7001;

class ClientFlowTest : public vxtest::AppFixture {
protected:
    ClientFlowTest() {
        resourceRoot = vxtest::BuiltContent();
        bootScene = "boot";
        installLinks = false;
    }

    // The transaction queue outlives an engine: each test starts with an empty one.
    void SetUp() override {
        VxTransactionQueue::Instance().ResetState();
        vxtest::AppFixture::SetUp();
    }
    void TearDown() override {
        vxtest::AppFixture::TearDown();
        VxTransactionQueue::Instance().ResetState();
    }

    // The three servers; the host plays the log-in flow with the given account.
    void StartPeers(VxHostScriptOptions host = {},
                    std::function<void(VxFrontScriptOptions&)> frontChange = {},
                    std::optional<VxDungeonScriptOptions> dungeon = std::nullopt,
                    std::optional<VxItemScriptOptions> items = std::nullopt) {
        host.playLogin = true;
        VxTestPeer::Script script = VxHostScript(host);
        if (dungeon) script = VxDungeonScript(*dungeon, std::move(script));
        if (items) script = VxItemScript(*items, std::move(script));
        if (m_hostPart) script = m_hostPart(std::move(script));
        m_host = std::make_unique<VxTestPeer>(std::move(script));
        VxFrontScriptOptions front;
        front.servers = {VxTestHostInfo(kServerId, m_host->Host(), m_host->Port())};
        if (frontChange) frontChange(front);
        m_front = std::make_unique<VxTestPeer>(VxFrontScript(front));
        VxAgentScriptOptions agent;
        agent.frontHost = m_front->Host();
        agent.frontPort = m_front->Port();
        agent.live = 0;  // a development server: the development guest button shows
        m_agent = std::make_unique<VxTestPeer>(VxAgentScript(agent));
    }

    // Frames of the usual length until pred holds, waiting between them as a --fast client run does
    // (VxPumpFrames).
    bool Pump(const std::function<bool()>& pred, int timeoutMs = 20000) {
        return VxPumpFrames([this] { Step(1); }, pred, timeoutMs, &m_exhausted);
    }

    static VxTitleScene* Title() {
        return VxSceneManager::Exists() ? VxSceneManager::Instance()->GetCurrentSceneAs<VxTitleScene>()
                                        : nullptr;
    }
    static bool TitleIn(VxTitleState state) {
        VxTitleScene* title = Title();
        return title && title->CurrentState() == state;
    }
    static bool SceneIs(VxSceneType type) {
        return VxSceneManager::Exists() && !VxSceneManager::Instance()->IsTransitionScene() &&
               VxSceneManager::Instance()->GetCurrentSceneType() == type;
    }
    // A click as a person makes it, once the object can be hit.
    bool ClickWhenTouchable(const std::string& name, int timeoutMs = 20000) {
        if (!Pump([&] { return static_cast<bool>(engine::test::CheckTouchable(name)); }, timeoutMs)) {
            ADD_FAILURE() << "cannot click " << name << ": " << engine::test::CheckTouchable(name).message;
            return false;
        }
        const auto clicked = Click(name);
        if (!clicked) ADD_FAILURE() << "click " << name << ": " << clicked.message;
        return static_cast<bool>(clicked);
    }
    bool Touchable(const std::string& name, int timeoutMs) {
        return Pump([&] { return static_cast<bool>(engine::test::CheckTouchable(name)); }, timeoutMs);
    }
    // The creation window as the player uses it: a nickname typed into its input, then create.
    void TypeNameAndCreate(const std::string& nickname) {
        ASSERT_TRUE(Pump([] { return engine::FindObjectOfType<VxCreateWindow>() != nullptr; }))
            << "the creation scene opened no creation window";
        VxCreateWindow* create = engine::FindObjectOfType<VxCreateWindow>();
        ASSERT_NE(create->Input(), nullptr);
        create->Input()->SetValue(nickname);
        ASSERT_TRUE(ClickWhenTouchable("btn_create"));
    }
    // The standby scene's STAGE knock, answered by the peer.
    void ExpectStageKnock() {
        ASSERT_TRUE(Pump([this] { return HostSent(VxHostMsgId::C2HS_DUNGEON_KNOCK); }))
            << "the standby scene did not knock";
        EXPECT_EQ(HostBody<VxPkt_C2HS_DUNGEON_KNOCK>(VxHostMsgId::C2HS_DUNGEON_KNOCK).m_dungeonType, 0)
            << "STAGE is kind 0";
    }
    // The body of the index-th frame of that id the host peer received (the frame outlives the read).
    template <class Body>
    Body HostBody(VxHostMsgId id, std::size_t index = 0) const {
        const std::vector<VxPeerFrame> frames = HostFrames(id);
        if (index >= frames.size()) {
            ADD_FAILURE() << "no frame " << index << " of " << static_cast<int>(id);
            return Body();
        }
        VxPacketReader reader = frames[index].Body();
        return Body(reader);
    }
    bool HostSent(VxHostMsgId id) const {
        for (const VxPeerFrame& f : m_host->AllFrames())
            if (f.id == static_cast<std::uint16_t>(id)) return true;
        return false;
    }
    std::vector<VxPeerFrame> HostFrames(VxHostMsgId id) const {
        std::vector<VxPeerFrame> out;
        for (const VxPeerFrame& f : m_host->AllFrames())
            if (f.id == static_cast<std::uint16_t>(id)) out.push_back(f);
        return out;
    }

    // Start-up to the title's log-in step, the agent pointed at the peer. The server picked last time
    // is stored, so the title offers the start button at once; so is the log-in method: NONE (signed
    // out: the title shows its log-in buttons) or GUEST (a guest before: the title signs in at once).
    void StartClientToLoginMethod(VxLoginMethod stored = VxLoginMethod::GUEST) {
        ASSERT_GE(RunUntil([] { return VxApp::Instance() && VxApp::Instance()->IsStarted(); }, 400), 0);
        VxConfig::Instance()->SetAgentEndpoint(VxServerTarget::SERVICE, m_agent->Host(), m_agent->Port());
        VxSettingManager::Instance()->SetSelectedServerID(kServerId);
        VxSettingManager::Instance()->SetLoginMethod(stored);
        m_clickGuest = stored == VxLoginMethod::NONE;
        ASSERT_TRUE(Pump([] {
            return TitleIn(VxTitleState::LOGIN_METHOD) || TitleIn(VxTitleState::AUTHBYGUEST) ||
                   TitleIn(VxTitleState::WAITING);
        })) << "the agent never redirected";
    }

    // Guest log-in (the title window's guest button when signed out), then start: ends once the host
    // log-in went out.
    void GuestLogInAndStart() {
        if (m_clickGuest) {
            ASSERT_TRUE(ClickWhenTouchable("btn_guest_login"));
        }
        ASSERT_TRUE(Pump([] { return TitleIn(VxTitleState::WAITING); })) << "the front log-in never finished";
        ASSERT_TRUE(ClickWhenTouchable("btn_start"));
        ASSERT_TRUE(Pump([this] { return HostSent(VxHostMsgId::C2HS_HUNTER_LOGIN); }));
    }

    bool m_clickGuest = false;
    std::optional<double> m_exhausted;
    // A further part of the host peer, in front of the others (one line per part).
    std::function<VxTestPeer::Script(VxTestPeer::Script)> m_hostPart;
    std::unique_ptr<VxTestPeer> m_host;
    std::unique_ptr<VxTestPeer> m_front;
    std::unique_ptr<VxTestPeer> m_agent;
};

class StandbyToMasterTest : public ClientFlowTest {
protected:
    // An account with one hunter at stage 35, logged in up to the standby scene's knock.
    // With item options, the server holds their items and the select pushes them.
    void LogInToStandby(VxDungeonScriptOptions dungeon,
                        std::optional<VxItemScriptOptions> items = std::nullopt) {
        VxHostScriptOptions host;
        host.hunters = {VxTestHunter(kHeldHunter, "Held", 3, 1, 35)};
        if (items) host.items = items->items;
        StartPeers(host, {}, dungeon, items);
        ASSERT_NO_FATAL_FAILURE(StartClientToLoginMethod());
        ASSERT_NO_FATAL_FAILURE(GuestLogInAndStart());
        ASSERT_TRUE(Pump([] { return SceneIs(VxSceneType::STANDBY); }));
        ASSERT_NO_FATAL_FAILURE(ExpectStageKnock());
    }
    static VxStageMode* Stage() {
        return VxGameModeManager::Exists() ? VxGameModeManager::Instance()->StageMode() : nullptr;
    }
    static VxGameMode* Mode() {
        VxGameModeManager* modes = VxGameModeManager::Exists() ? VxGameModeManager::Instance() : nullptr;
        return modes ? modes->CurrentMode() : nullptr;
    }
    static bool ModeIn(VxGameModeType type, VxGameModeState state) {
        VxGameMode* mode = Mode();
        return mode && VxGameModeManager::Instance()->GetCurrentModeType() == type &&
               mode->CurrentState() == state;
    }
    // In the hunting scene with the stage mode ready or playing.
    static bool BackOnTheStage() {
        return SceneIs(VxSceneType::MASTER) && (ModeIn(VxGameModeType::STAGE, VxGameModeState::READY) ||
                                                ModeIn(VxGameModeType::STAGE, VxGameModeState::PLAY));
    }
    // One blow through the unit's own damage path.
    static void Hit(VxUnitActor* unit, double damage) {
        VxAttackInfo blow;
        blow.m_damage = damage;
        blow.m_attackerLevel = 1;
        blow.m_isAwaysHit = true;
        unit->AddDamage(blow);
    }
};

}  // namespace vxflow
