// One frame of the main hunting scene: the client as vxclient boots it, signed in against the test
// peer on 127.0.0.1 in this process, the hunter in a stage run in PLAY against a list of 30 monsters
// (the field's limit raised from the wave's 20 to the list's 30; the armed hunter strikes them down as
// they come), their missiles and the main window's HUD. A benchmark named "<group>/floor" is the floor of
// every benchmark named "<group>/<subject>": the runner prints their CPU-time ratio.
//   StageFrame/hunt    one engine frame of that stage (actors, animation, missiles, spawn spot, camera,
//                      windows, network tick); the counters say what the frame held (units on the
//                      field, missiles in flight)
//   StageFrame/floor   the plainest work such a frame cannot avoid, as bare C++ on the same 31 units:
//                      each finds its nearest foe, steps towards it and writes its HP bar's value
//
// The set-up runs once per process: the engine and the game's singletons live for the whole run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "../../tests/support/local_peers.h"
#include "../../tests/support/peer_keys.h"
#include "actors/actor_manager.h"
#include "app/scenes/title_scene.h"
#include "app/start/game_components.h"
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

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kMonsters = 30;
constexpr int kUnits = kMonsters + 1;

class StageScene {
public:
    StageScene() {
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
        // The armed hunter strikes monsters down as they come out, so the field may never hold the whole
        // list at once: 20 s of PLAY are enough for the fight to be under way (the counters say what the
        // measured frames held).
        int playFrames = 0;
        Until("a stage run in PLAY with the monsters out", [&playFrames] {
            const VxGameModeManager* modes = VxGameModeManager::IfExists();
            const VxStageMode* stage = modes ? modes->StageMode() : nullptr;
            const VxActorManager* actors = VxActorManager::IfExists();
            if (!stage || stage->CurrentState() != VxGameModeState::PLAY) return false;
            // The stage's wave puts 20 on the field at a time; all 30 of the list may come out here.
            if (VxMapManager* maps = VxMapManager::Instance()) maps->SetLimitMonsterCount(kMonsters);
            return (actors && actors->UnitCount() >= kUnits) || ++playFrames >= 1200;
        });
        // Let the monsters close in, so the measured frames are the fight and not the approach.
        for (int i = 0; i < 600; ++i) m_engine->Step(kFrame);
    }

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
        dungeon.topStage = 5;
        dungeon.stageMonsterCount = kMonsters + 1;  // the list's last one is the stage's boss
        dungeon.monsterCode = 103;                  // the goblin archer: its shots are missiles
        dungeon.passiveLevels = VxTestPassiveLevels();
        m_peers = std::make_unique<VxLocalPeers>(host, dungeon);
        if (!m_peers->Ok()) throw std::runtime_error("the test peer cannot listen on 127.0.0.1");
    }

    // Frames until done holds, giving the peer's answers a moment between them; at most 60 s.
    template <class Pred>
    void Until(const char* what, Pred done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline)
                throw std::runtime_error(std::string("stage frame set-up: no ") + what + " (scene " +
                                         VxCurrentSceneName() + ", " + std::to_string(Units()) + " units)");
            m_engine->Step(kFrame);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }

    std::unique_ptr<VxLocalPeers> m_peers;
    std::unique_ptr<engine::Engine> m_engine;
};

StageScene* Scene(benchmark::State& state) {
    static std::unique_ptr<StageScene> scene;
    static std::string error;
    if (!scene && error.empty()) {
        try {
            scene = std::make_unique<StageScene>();
        } catch (const std::exception& e) {
            error = e.what();
        }
    }
    if (!scene) state.SkipWithError(error.c_str());
    return scene.get();
}

void StageFrameHunt(benchmark::State& state) {
    StageScene* scene = Scene(state);
    if (!scene) return;
    double units = 0;
    double missiles = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        scene->Step();
        units += StageScene::Units();
        missiles += StageScene::Missiles();
        ++frames;
    }
    if (!StageScene::Playing()) state.SkipWithError("the run left PLAY while measured");
    state.counters["units"] = frames ? units / static_cast<double>(frames) : 0;
    state.counters["missiles"] = frames ? missiles / static_cast<double>(frames) : 0;
}
BENCHMARK(StageFrameHunt)->Name("StageFrame/hunt")->Unit(benchmark::kMicrosecond);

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
    std::vector<BareUnit> units(kUnits);
    for (int i = 0; i < kUnits; ++i) {
        units[static_cast<std::size_t>(i)].team = i == 0 ? 1 : 2;
        units[static_cast<std::size_t>(i)].x = static_cast<float>(i % 5) - 2;
        units[static_cast<std::size_t>(i)].z = static_cast<float>(i) * 0.7f;
    }
    std::vector<float> bars(kUnits);
    for (auto _ : state) {
        for (std::size_t i = 0; i < units.size(); ++i) {
            BareUnit& u = units[i];
            float best = 1e30f;
            u.target = -1;
            for (std::size_t j = 0; j < units.size(); ++j) {
                if (units[j].team == u.team) continue;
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
}
BENCHMARK(StageFrameFloor)->Name("StageFrame/floor")->Unit(benchmark::kMicrosecond);

}  // namespace
