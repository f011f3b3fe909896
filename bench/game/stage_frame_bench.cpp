// One frame of the main hunting scene: the client as vxclient boots it, signed in against the test
// peer on 127.0.0.1 in this process, the hunter in a stage run in PLAY against a list of N monsters
// (N = 30, 120 and 480, the field's limit raised from the wave's to N) and the stage's boss, their
// missiles and the main window's HUD. Once the field is full every unit gets a million times its HP,
// so the fight goes on but the field holds its N monsters through every measured frame; the counters
// say what the frames held.
// A benchmark named "<group>/floor/<N>" is the floor of every benchmark "<group>/<subject>/<N>": the
// runner prints their CPU-time ratio.
//   StageFrame/hunt/N  one engine frame of that stage (actors, animation, missiles, spawn spot, camera,
//                      windows, network tick); units and units_min: the mean and least count of units
//                      on the field over the measured frames (the hunter and N monsters when held),
//                      missiles: those in flight on average
//   StageFrame/floor/N the plainest work such a frame cannot avoid, as bare C++ on the same N + 1 units:
//                      each finds its nearest foe among the other side's, steps towards it and writes
//                      its HP bar's value (linear in N: the hunter looks at N monsters, each at one)
//
// The set-up runs once per process for one N (the engine and the game's singletons live for the whole
// run): scripts/bench.sh runs each N in a process of its own. A frame holds at most 4,096 bytes, so the
// list goes out as the server sends a long one: one clear, then pushes of at most 100 records.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "../../tests/support/dungeon_peer.h"
#include "../../tests/support/local_peers.h"
#include "../../tests/support/peer_keys.h"
#include "actors/actor_manager.h"
#include "actors/unit_actor.h"
#include "app/scenes/title_scene.h"
#include "app/start/game_components.h"
#include "combat/unit_stats.h"
#include "core/base/config.h"
#include "core/base/scene.h"
#include "core/base/scene_manager.h"
#include "core/base/setting_manager.h"
#include "engine/engine.h"
#include "engine/host/host.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/registry.h"
#include "modes/agent_spot.h"
#include "modes/game_mode_manager.h"
#include "modes/map_manager.h"
#include "modes/stage_mode.h"
#include "net/client/net.h"
#include "ui/windows/title_window.h"
#include "wire/messages/bodies.h"
#include "wire/messages/dungeon_type.h"
#include "wire/messages/msg_ids.h"

namespace {

constexpr float kFrame = 1.0f / 60;
// The monsters' level (the weakest row), against a hunter trained in HP and dodging but not in
// attack: it needs over a hundred strikes for one monster, so the field stays full.
constexpr std::int64_t kMonsterLevel = 1;
constexpr int kRecordsPerPush = 100;
constexpr int kStage = 5;

using M = VxHostMsgId;

// The stage's list of monsters records and the boss, all of kMonsterLevel.
std::vector<VxMonsterNetInfo> StageList(int monsters) {
    std::vector<VxMonsterNetInfo> out;
    for (int i = 1; i <= monsters + 1; ++i) {
        VxMonsterNetInfo info;
        info.m_uniqueId = static_cast<std::uint32_t>(i);
        info.m_monsterCode = 103;  // the goblin archer: its shots are missiles
        info.m_setUpValue = 1;
        info.m_level = kMonsterLevel;
        out.push_back(info);
    }
    return out;
}

class StageScene {
public:
    explicit StageScene(int monsters) : m_monsters(monsters) {
        engine::Log::SetDefaultSinkEnabled(false);
        std::string why;
        if (!VxLoadPeerCipherKeys(VX_BENCH_RESOURCES "/config.tmpl", why)) throw std::runtime_error(why);
        StartPeers();

        engine::EngineConfig config;
        config.resourceRoot = VX_BENCH_RESOURCES;
        config.prefs = engine::EngineConfig::PrefsKind::Memory;
        config.manualClock = true;
        config.seed = 7;
        engine::host::RegisterEngineComponents(engine::Registry::Default());
        VxRegisterGameComponents(engine::Registry::Default());
        m_engine = std::make_unique<engine::Engine>(config);
        engine::host::InstallEngineModules(*m_engine);

        // The stored choices of a guest who picked the peer's server, as the client keeps them.
        Until("the start-up", [] { return VxSettingManager::Exists(); });
        VxSettingManager::Instance()->SetSelectedServerID(1);
        VxSettingManager::Instance()->SetLoginMethod(VxLoginMethod::GUEST);
        Until("the agent endpoint", [this] {
            VxConfig* config = VxConfig::IfExists();
            if (!config || config->CurrentAgentServerHost().empty()) return false;
            config->SetAgentEndpoint(VxServerTarget::SERVICE, m_peers->Agent().Host(),
                                     m_peers->Agent().Port());
            return true;
        });
        // The title waits for its start button; the button sends the host log-in, as here.
        Until("the front log-in", [] {
            const VxTitleScene* title = VxSceneManager::Exists()
                                            ? VxSceneManager::Instance()->GetCurrentSceneAs<VxTitleScene>()
                                            : nullptr;
            return title && title->CurrentState() == VxTitleState::WAITING;
        });
        if (VxTitleWindow* window = engine::FindObjectOfType<VxTitleWindow>())
            window->SetVisibleStartButton(false);
        VxNet::Instance()->REQ_ENTER_HOSTSERVER();
        Until("a stage run in PLAY", [] { return Playing(); });
        // The field's limit is the list's length, and the wave's pace is quickened until the field
        // holds them all (the set-up is not measured); then the wave's own pace is back.
        VxAgentSpot* spot = VxMapManager::Instance() ? VxMapManager::Instance()->AgentSpot() : nullptr;
        if (!spot) throw std::runtime_error("stage frame set-up: no spawn spot");
        spot->m_limitAdventureMonsterCount = m_monsters;
        const float pace = spot->m_spotTime;
        spot->m_spotTime = kFrame / 2;
        Until("the field filled", [this] { return Units() >= m_monsters + 1 || !Playing(); });
        spot->m_spotTime = pace;  // a monster struck down is replaced at the wave's own pace
        Toughen();
        // Let the monsters close in, so the measured frames are the fight and not the approach.
        for (int i = 0; i < 600; ++i) m_engine->Step(kFrame);
        if (!Playing()) throw std::runtime_error("stage frame set-up: the run left PLAY");
    }

    // Every unit on the field a million times its HP, full: the fight's work goes on as before
    // (strikes, missiles, damage numbers, HP bars), but nobody falls while measured, so the field holds
    // its N and the hunter outlives N archers.
    static void Toughen() {
        VxActorManager* actors = VxActorManager::IfExists();
        VxUnitActor* hunter = actors ? actors->FindHunter() : nullptr;
        if (!hunter || !hunter->Stats()) throw std::runtime_error("stage frame set-up: no hunter");
        std::vector<VxUnitActor*> units = actors->GetEnemys(hunter->Stats()->m_teamIndex);
        units.push_back(hunter);
        for (VxUnitActor* unit : units) {
            if (VxUnitStats* stats = unit->Stats()) {
                stats->MultiplyMaxHp(1e6);
                stats->FillHp();
            }
        }
    }

    int Monsters() const { return m_monsters; }
    void Step() { m_engine->Step(kFrame); }
    static int Units() { return VxActorManager::IfExists() ? VxActorManager::IfExists()->UnitCount() : 0; }
    static int Missiles() {
        return VxActorManager::IfExists() ? VxActorManager::IfExists()->MissileCount() : 0;
    }
    static bool Playing() {
        const VxGameModeManager* modes = VxGameModeManager::IfExists();
        const VxStageMode* stage = modes ? modes->StageMode() : nullptr;
        return stage && stage->CurrentState() == VxGameModeState::PLAY;
    }

private:
    void StartPeers() {
        VxHostScriptOptions host;
        host.hunters = {VxTestHunter(7001, "Bench", 1, 1, 5)};
        VxDungeonScriptOptions dungeon;
        dungeon.topStage = kStage;
        // Passive kinds: 1 HP, 11 and 17 more HP, 15 dodging, all at their highest; no attack training.
        for (const auto& [kind, level] :
             {std::pair{1, 2000}, std::pair{11, 300}, std::pair{17, 100}, std::pair{15, 200}}) {
            VxPassiveLevelInfo info;
            info.m_passiveId = kind;
            info.m_level = level;
            dungeon.passiveLevels.push_back(info);
        }
        const int monsters = m_monsters;
        // The stage enter is answered here, with the list in pushes that each fit in one frame.
        auto wrap = [monsters](const std::string& server, VxTestPeer::Script script) -> VxTestPeer::Script {
            if (server != "host") return script;
            return [monsters, script](VxTestPeer& peer, const VxPeerFrame& frame) {
                VxPkt_C2HS_DUNGEON_ENTER request;
                if (frame.id != VxWireId(M::C2HS_DUNGEON_ENTER) || !VxReadRequest(frame, request) ||
                    request.m_dungeonType != static_cast<std::uint16_t>(VxDungeonType::STAGE)) {
                    if (script) script(peer, frame);
                    return;
                }
                peer.Push(VxWireId(M::HS2C_DUNGEON_STAGE_INFO),
                          VxBodyBytes(VxPkt_HS2C_DUNGEON_STAGE_INFO(request.m_dungeonId,
                                                                    static_cast<std::uint64_t>(kStage))));
                peer.Push(VxWireId(M::HS2C_DUNGEON_MONSTER_STAGE_INFOS_CLEAR),
                          VxBodyBytes(VxPkt_HS2C_DUNGEON_MONSTER_STAGE_INFOS_CLEAR(std::int32_t{0})));
                const std::vector<VxMonsterNetInfo> list = StageList(monsters);
                for (std::size_t at = 0; at < list.size(); at += kRecordsPerPush) {
                    const std::size_t end = std::min(list.size(), at + kRecordsPerPush);
                    peer.Push(
                        VxWireId(M::HS2C_DUNGEON_MONSTER_STAGE_INFOS),
                        VxBodyBytes(VxPkt_HS2C_DUNGEON_MONSTER_STAGE_INFOS(
                            std::vector<VxMonsterNetInfo>(list.begin() + static_cast<std::ptrdiff_t>(at),
                                                          list.begin() + static_cast<std::ptrdiff_t>(end)))));
                }
                peer.Answer(VxWireId(M::HS2C_DUNGEON_ENTER), VxRequestTxn(frame),
                            VxBodyBytes(VxPkt_HS2C_DUNGEON_ENTER(std::uint16_t{0}, request.m_dungeonType,
                                                                 request.m_dungeonId, std::int32_t{0})));
            };
        };
        m_peers = std::make_unique<VxLocalPeers>(host, dungeon, wrap);
        if (!m_peers->Ok()) throw std::runtime_error("the test peer cannot listen on 127.0.0.1");
    }

    // Frames until done holds, giving the peer's answers a moment between them; at most 120 s.
    template <class Pred>
    void Until(const char* what, Pred done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline)
                throw std::runtime_error(std::string("stage frame set-up: no ") + what + " (scene " +
                                         VxCurrentSceneName() + ", " + std::to_string(Units()) + " units)");
            m_engine->Step(kFrame);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }

    int m_monsters = 0;
    std::unique_ptr<VxLocalPeers> m_peers;
    std::unique_ptr<engine::Engine> m_engine;
};

// The one scene of this process, made for the first N asked; another N is refused (a process each).
StageScene* Scene(benchmark::State& state) {
    static std::unique_ptr<StageScene> scene;
    static std::string error;
    const int monsters = static_cast<int>(state.range(0));
    if (!scene && error.empty()) {
        try {
            scene = std::make_unique<StageScene>(monsters);
        } catch (const std::exception& e) {
            error = e.what();
        }
    }
    if (!scene) {
        state.SkipWithError(error.c_str());
        return nullptr;
    }
    if (scene->Monsters() != monsters) {
        state.SkipWithError("one N per process (--benchmark_filter='StageFrame/.*/N$')");
        return nullptr;
    }
    return scene.get();
}

void StageFrameHunt(benchmark::State& state) {
    StageScene* scene = Scene(state);
    if (!scene) return;
    int least = StageScene::Units();
    double units = 0;
    double missiles = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        scene->Step();
        least = std::min(least, StageScene::Units());
        units += StageScene::Units();
        missiles += StageScene::Missiles();
        ++frames;
    }
    if (!StageScene::Playing()) state.SkipWithError("the run left PLAY while measured");
    state.counters["units_min"] = least;
    state.counters["units"] = frames ? units / static_cast<double>(frames) : 0;
    state.counters["missiles"] = frames ? missiles / static_cast<double>(frames) : 0;
}
BENCHMARK(StageFrameHunt)
    ->Name("StageFrame/hunt")
    ->Arg(30)
    ->Arg(120)
    ->Arg(480)
    ->Unit(benchmark::kMicrosecond);

// ---- the floor ------------------------------------------------------------------------------------

struct BareUnit {
    float x = 0;
    float z = 0;
    float hp = 100;
    float maxHp = 100;
    int team = 0;
    int target = -1;
};

void StageFrameFloor(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0)) + 1;
    std::vector<BareUnit> units(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        units[static_cast<std::size_t>(i)].team = i == 0 ? 1 : 2;
        units[static_cast<std::size_t>(i)].x = static_cast<float>(i % 5) - 2;
        units[static_cast<std::size_t>(i)].z = static_cast<float>(i) * 0.7f;
    }
    // Each side's foes, as the actors keep their lists by team: the work is linear in the units.
    std::vector<std::size_t> hunters{0};
    std::vector<std::size_t> monsters;
    for (std::size_t i = 1; i < units.size(); ++i) monsters.push_back(i);
    std::vector<float> bars(static_cast<std::size_t>(count));
    for (auto _ : state) {
        for (std::size_t i = 0; i < units.size(); ++i) {
            BareUnit& u = units[i];
            float best = 1e30f;
            u.target = -1;
            for (const std::size_t j : u.team == 1 ? monsters : hunters) {
                const float dx = units[j].x - u.x;
                const float dz = units[j].z - u.z;
                const float d = dx * dx + dz * dz;
                if (d < best) best = d, u.target = static_cast<int>(j);
            }
            if (u.target >= 0 && best > 1) {
                const float len = std::sqrt(best);
                u.x += (units[static_cast<std::size_t>(u.target)].x - u.x) / len * kFrame;
                u.z += (units[static_cast<std::size_t>(u.target)].z - u.z) / len * kFrame;
            }
            bars[i] = u.hp / u.maxHp;
        }
        benchmark::DoNotOptimize(bars.data());
        benchmark::ClobberMemory();
    }
    state.counters["units"] = count;
}
BENCHMARK(StageFrameFloor)
    ->Name("StageFrame/floor")
    ->Arg(30)
    ->Arg(120)
    ->Arg(480)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
