/*
 * Holds one component per game mode, forwards ticks and requests to the current one, and prepares
 * the monster records a run spawns from. A scene runs OnExit and then OnEnter to change modes;
 * between them Tick drives whichever mode is current. Each run's set-up fills or rewrites the
 * record queue through the matching Create operation, and the HP and hunt counters then work from
 * those records. Results reach the screen through optional links, so the counting also works with
 * no window attached.
 */
#include "modes/game_mode_manager.h"

#include <cstddef>
#include <string>
#include <utility>

#include "actors/actor_manager.h"
#include "actors/unit_actor.h"
#include "combat/unit_stats.h"
#include "core/base/config.h"
#include "data/reader/data_manager.h"
#include "data/tables/dungeon_tables.h"
#include "data/tables/monster_tables.h"
#include "data/tables/stage_tables.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/time.h"
#include "managers/level_manager.h"
#include "model/character_info.h"
#include "model/my.h"
#include "modes/agent_spot.h"
#include "modes/chicken_world_mode.h"
#include "modes/element_mode.h"
#include "modes/gateway_mode.h"
#include "modes/guardian_bridge_mode.h"
#include "modes/map_manager.h"
#include "modes/stage_mode.h"
#include "modes/test_mode.h"
#include "modes/tool_action_mode.h"
#include "modes/treasure_mode.h"
#include "modes/world_boss_mode.h"

namespace {

// The share for a bar, with 0 for an empty whole instead of a division by zero. It does not clamp:
// a part above the whole gives more than 1.
float Rate(double part, double whole) {
    return whole == 0 ? 0.0f : static_cast<float>(part / whole);
}

void SetBossBar(float rate) {
    const VxGameModeLinks& links = VxGameModeManager::Links();
    if (links.setBossBarRate) links.setBossBarRate(rate);
}

}  // namespace

// A filled slot is kept, so repeating Init or the development install adds no second component.
// The type indexes the table unchecked and must be one of its slots.
template <class T>
void VxGameModeManager::AddMode(VxGameModeType type) {
    auto& slot = m_modes[static_cast<std::size_t>(type)];
    if (!slot) slot = engine::Ref<VxGameMode>(gameObject().AddComponent<T>());
}

// The cast is unchecked: T must be the class that AddMode put in this slot. An empty slot comes
// back as null.
template <class T>
T* VxGameModeManager::ModeAs(VxGameModeType type) const {
    return static_cast<T*>(GetGameMode(type));
}

bool VxGameModeManager::Init() {
    AddMode<VxEmptyMode>(VxGameModeType::NONE);
    AddMode<VxStageMode>(VxGameModeType::STAGE);
    AddMode<VxGatewayMode>(VxGameModeType::GATEWAY);
    AddMode<VxTreasureMode>(VxGameModeType::TREASURE);
    AddMode<VxElementMode>(VxGameModeType::ELEMENT);
    AddMode<VxWorldBossMode>(VxGameModeType::WOLRD_BOSS);
    AddMode<VxChickenWorldMode>(VxGameModeType::CHICKEN_WORLD);
    AddMode<VxGuardianBridgeMode>(VxGameModeType::GUARDIAN_BRIDGE);
    // The empty mode is current from the start, so ticks and requests have a target before the
    // first scene enters a mode.
    m_currentMode = m_modes[static_cast<std::size_t>(VxGameModeType::NONE)];
    m_currentModeType = VxGameModeType::NONE;
    return true;
}

#if VX_DEVELOPMENT_TOOLS
// Until this has run, the two slots are empty and OnEnter for either type ends without starting a
// mode.
void VxGameModeManager::InstallDevelopmentModes() {
    AddMode<VxToolActionMode>(VxGameModeType::TOOL_ACTION);
    AddMode<VxTestMode>(VxGameModeType::TEST);
}
#endif

void VxGameModeManager::Tick() {
    if (VxGameMode* mode = CurrentMode()) mode->Tick();
}

VxGameMode* VxGameModeManager::GetGameMode(VxGameModeType type) const {
    const auto index = static_cast<std::int32_t>(type);
    // The signed index lets one test reject both negative values and values past the table.
    if (index < 0 || index >= MODE_COUNT) return nullptr;
    return m_modes[static_cast<std::size_t>(index)].get();
}

VxStageMode* VxGameModeManager::StageMode() const {
    return ModeAs<VxStageMode>(VxGameModeType::STAGE);
}
VxGatewayMode* VxGameModeManager::GatewayMode() const {
    return ModeAs<VxGatewayMode>(VxGameModeType::GATEWAY);
}
VxTreasureMode* VxGameModeManager::TreasureMode() const {
    return ModeAs<VxTreasureMode>(VxGameModeType::TREASURE);
}
VxElementMode* VxGameModeManager::ElementMode() const {
    return ModeAs<VxElementMode>(VxGameModeType::ELEMENT);
}
VxWorldBossMode* VxGameModeManager::WorldBossMode() const {
    return ModeAs<VxWorldBossMode>(VxGameModeType::WOLRD_BOSS);
}
VxChickenWorldMode* VxGameModeManager::ChickenWorldMode() const {
    return ModeAs<VxChickenWorldMode>(VxGameModeType::CHICKEN_WORLD);
}
VxGuardianBridgeMode* VxGameModeManager::GuardianBridgeMode() const {
    return ModeAs<VxGuardianBridgeMode>(VxGameModeType::GUARDIAN_BRIDGE);
}

// Types without a dungeon of their own, such as NONE and GUARDIAN_BRIDGE, also answer STAGE, so
// that answer does not prove that the stage mode is running.
VxDungeonType VxGameModeManager::DungeonTypeOf(VxGameModeType type) {
    switch (type) {
        case VxGameModeType::GATEWAY:
            return VxDungeonType::GATEWAY;
        case VxGameModeType::TREASURE:
            return VxDungeonType::TREASURE;
        case VxGameModeType::ELEMENT:
            return VxDungeonType::ELEMENT;
        case VxGameModeType::WOLRD_BOSS:
            return VxDungeonType::WORLD_BOSS;
        case VxGameModeType::CHICKEN_WORLD:
            return VxDungeonType::CHICKEN_WORLD;
        default:
            return VxDungeonType::STAGE;
    }
}

VxDungeonType VxGameModeManager::GetCurrentDungeonType() const {
    return DungeonTypeOf(m_currentModeType);
}

// Does not leave the mode it replaces. OnExit acts on the current mode, so it has to run before
// this changes it.
engine::Routine VxGameModeManager::OnEnter(VxGameModeType type) {
    const auto index = static_cast<std::int32_t>(type);
    if (index < 0 || index >= MODE_COUNT) {
        engine::Log::Warning("VxGameModeManager: no game mode " + std::to_string(index));
        co_return;
    }
    // Set before the mode's routine starts, so that ticks and type queries during its set-up
    // already refer to the new mode.
    m_currentMode = m_modes[static_cast<std::size_t>(index)];
    m_currentModeType = type;
    VxGameMode* mode = m_currentMode.get();
    if (!mode) co_return;
    // Started on the manager, so a Stop on the mode does not cut its own entry short. Awaiting the
    // handle makes the caller wait for the whole set-up.
    engine::RoutineHandle enter = StartRoutine(mode->OnEnter());
    co_await enter;
}

engine::Routine VxGameModeManager::OnExit() {
    VxGameMode* mode = m_currentMode.get();
    if (!mode) co_return;
    // Ends the mode's pending routines, such as a delayed leave request, before its exit begins.
    // The mode stays current, and is still ticked, until another is entered.
    mode->Stop();
    engine::RoutineHandle exit = StartRoutine(mode->OnExit());
    co_await exit;
}

void VxGameModeManager::SetNextState(VxGameModeState state, bool force) {
    if (VxGameMode* mode = CurrentMode()) mode->SetNextState(state, force);
}

bool VxGameModeManager::CanGiveUpRunningMode() const {
    const VxGameMode* mode = CurrentMode();
    return mode && mode->CanGiveUp();
}

bool VxGameModeManager::GiveUpRunningMode() {
    VxGameMode* mode = CurrentMode();
    return mode && mode->GiveUp();
}

bool VxGameModeManager::CanCallStageBoss() const {
    const VxStageMode* stage = StageMode();
    if (!stage || CurrentMode() != stage) return false;
    if (stage->IsCreatedBossMonster() || stage->CurrentState() != VxGameModeState::PLAY) return false;
    if (!GetStageBossMonsterInfo()) return false;
    const VxMapManager* maps = VxMapManager::IfExists();
    const VxAgentSpot* spot = maps ? maps->AgentSpot() : nullptr;
    const VxActorManager* actors = VxActorManager::IfExists();
    // Refuses once the spot is clear and the whole enemy team is dead, since the stage is then
    // already won. With no spot or no actor manager that cannot be established, and the call is
    // allowed.
    return !(spot && spot->IsClear() && actors && actors->IsAllDieByTeamIdx(VxStageMode::ENEMY_TEAM));
}

// Makes none of the checks of CanCallStageBoss, so ask that first.
void VxGameModeManager::CallStageBoss() {
    if (VxStageMode* stage = StageMode()) stage->ResetSaveStage();
    VxMapManager* maps = VxMapManager::IfExists();
    if (VxAgentSpot* spot = maps ? maps->AgentSpot() : nullptr) spot->CreateBossMonster();
}

bool VxGameModeManager::IsStageBossCreated() const {
    const VxStageMode* stage = StageMode();
    return stage && stage->IsCreatedBossMonster();
}

// Runs the current state's EXIT at once instead of on the next tick. The mode itself stays
// current.
void VxGameModeManager::StopGameMode() {
    if (VxGameMode* mode = CurrentMode()) mode->ChangeUpdateImmediate(VxGameModeState::NONE);
}

void VxGameModeManager::Pause(bool pause) {
    if (pause) {
        // Keeps the scale in force, so play that ran at 2.0 resumes at 2.0 and not at 1.
        m_savedTimeScale = engine::Time::timeScale();
        engine::Time::SetTimeScale(0.0f);
    } else if (m_savedTimeScale != 0.0f) {
        engine::Time::SetTimeScale(m_savedTimeScale);
    }
}

// Makes the incoming batch the live queue. Clearing before the swap leaves the incoming queue
// empty for the next batch, and the previous boss record is dropped with the old queue.
void VxGameModeManager::UpdateAllMonsterInfo() {
    m_bossMonsterInfo.reset();
    m_monsterInfos.clear();
    m_monsterInfos.swap(m_incomingMonsterInfos);
}

std::optional<VxMonsterNetInfo> VxGameModeManager::PopFront(std::deque<VxMonsterNetInfo>& queue) {
    if (queue.empty()) return std::nullopt;
    // The record is moved out before pop_front destroys its slot.
    std::optional<VxMonsterNetInfo> front(std::move(queue.front()));
    queue.pop_front();
    return front;
}

VxMonsterNetInfo VxGameModeManager::NewRecord(std::int32_t monsterId, std::int64_t level) {
    VxMonsterNetInfo info;
    info.m_monsterCode = monsterId;
    info.m_setUpValue = level;
    info.m_level = level;
    return info;
}

void VxGameModeManager::CreateStageMonsterIndex() {
    const VxCharacterInfo* character = VxGameMode::Character();
    const VxDataManager* dm = VxDataManager::IfExists();
    if (!character || !dm) {
        engine::Log::Error("VxGameModeManager: stage monsters without a character or tables");
        return;
    }
    const VxStageData* stage = dm->GetContentsStageData(character->m_dungeonInfo.m_stage);
    // Ordinary monsters follow the stage being played, but the boss belongs to the stage after the
    // highest one reached: at stage 7 with a top stage of 12, the boss comes from row 13.
    const VxStageData* bossStage = dm->GetContentsStageData(character->m_dungeonInfo.m_topStage + 1);
    // The ids read from the rows below have to be resolved first.
    if (stage) stage->ResolveMonsterIds(*dm);
    if (bossStage) bossStage->ResolveMonsterIds(*dm);
    if (m_stageMonsterInfos.empty()) {
        // Otherwise the boss of an earlier stage would remain on offer.
        m_stageBossMonsterInfo.reset();
        return;
    }

    // The last record is the boss: 11 records become 10 ordinary ones and the boss. If its row is
    // missing, it keeps the code it arrived with.
    VxMonsterNetInfo boss = std::move(m_stageMonsterInfos.back());
    m_stageMonsterInfos.pop_back();
    if (bossStage) boss.m_monsterCode = bossStage->GetBossMonsterId();
    m_stageBossMonsterInfo = std::move(boss);
    if (!stage || stage->monsterIds.empty()) return;
    int position = 0;
    for (VxMonsterNetInfo& info : m_stageMonsterInfos) info.m_monsterCode = stage->GetMonsterIdAt(position++);
}

void VxGameModeManager::CreateGatewayMonsterIdx() {
    const VxCharacterInfo* character = VxGameMode::Character();
    const VxDataManager* dm = VxDataManager::IfExists();
    const VxDungeonGatewayData* gateway =
        character && dm
            ? dm->GetDungeonGatewayData(static_cast<std::uint32_t>(character->m_dungeonInfo.m_gatewayStage))
            : nullptr;
    const VxMonsterData* monster = gateway ? dm->GetMonsterDataByName(gateway->GetMonsterName()) : nullptr;
    if (!monster) {
        engine::Log::Error("VxGameModeManager: no gateway row or monster for the gateway step");
        // Returns before anything is cleared, so the queued records stay as they were.
        return;
    }
    ClearMonsterInfo();
    // Every record gets the same monster and level, as a gateway step has one kind of monster.
    for (std::int32_t i = 0; i < gateway->GetMonsterCount(); ++i)
        AddMonsterInfo(NewRecord(monster->id, gateway->GetLevel()));
    UpdateAllMonsterInfo();
}

void VxGameModeManager::CreateElementMonsterIndex() {
    const VxCharacterInfo* character = VxGameMode::Character();
    const VxDataManager* dm = VxDataManager::IfExists();
    const VxDungeonElementData* element =
        character && dm ? dm->GetDungeonElementDataByIdx(
                              static_cast<std::uint32_t>(character->m_dungeonInfo.m_elementStage))
                        : nullptr;
    if (!element) {
        engine::Log::Error("VxGameModeManager: no element row for the element index");
        return;
    }
    // Must come before bossMonsterId and the random ids are read.
    element->ResolveMonsterIds(*dm);
    ClearMonsterInfo();
    // The code 0 is only a placeholder; the last loop replaces it once the records are in the live
    // queue.
    for (std::int32_t i = 0; i < element->GetMonsterCount(); ++i)
        AddMonsterInfo(NewRecord(0, element->GetMonsterLevel()));
    // Added last because the loop below treats the final record as the boss.
    AddMonsterInfo(NewRecord(element->bossMonsterId, element->GetBossLevel()));
    UpdateAllMonsterInfo();
    // Stops one short to spare the boss: with 20 monsters there are 21 records, 0 to 19 get random
    // ids and 20 keeps its own. Writing i + 1 also avoids the unsigned wrap of size() - 1 on an
    // empty queue.
    for (std::size_t i = 0; i + 1 < m_monsterInfos.size(); ++i)
        m_monsterInfos[i].m_monsterCode = element->GetRandomMonsterId();
}

// Adds up the floor's full HP, the whole that UpdateElementMonsterHp divides by. The records need
// their final codes first, since the code's row decides the formula. The multiplier applies to all
// but bosses, including records without a row: two monsters of 100 HP at multiplier 3 and a boss
// of 1000 make 1600.
void VxGameModeManager::InitElementMonsterHp() {
    m_totalMonsterHp = 0;
    const VxDataManager* dm = VxDataManager::IfExists();
    const VxConfigData* config = VxConfig::CustomData();
    const double multiHp = config ? config->m_elementMonsterMultiHp : 1.0;
    for (const VxMonsterNetInfo& info : m_monsterInfos) {
        const VxMonsterData* row = dm ? dm->GetMonsterData(info.m_monsterCode) : nullptr;
        if (row && row->rarity == VxMonsterRarity::BOSS)
            m_totalMonsterHp += VxLevelManager::GetBossMonsterHpByLevelVer3(info.m_level);
        else
            m_totalMonsterHp += VxLevelManager::GetMonsterHpByLevelVer3(info.m_level) * multiHp;
    }
    SetBossBar(1.0f);
}

// Compares the enemy team's present HP with the total from InitElementMonsterHp: 400 left of 1600
// shows 0.25. Before a total exists, Rate shows an empty bar.
void VxGameModeManager::UpdateElementMonsterHp() {
    m_elementUnits.clear();
    double sum = 0;
    if (VxActorManager* actors = VxActorManager::IfExists()) {
        for (VxUnitActor* unit : actors->GetUnitsByTeamIdx(ENEMY_TEAM)) {
            m_elementUnits.emplace_back(unit);
            if (const VxUnitStats* stats = unit->Stats()) sum += stats->GetHp();
        }
    }
    SetBossBar(Rate(sum, m_totalMonsterHp));
}

void VxGameModeManager::ShowHuntCount() const {
    const VxGameModeLinks& links = Links();
    if (links.setHuntCount) links.setHuntCount(m_huntCount);
}

void VxGameModeManager::CreateTreasureMonsterIndex() {
    // Only rewrites codes, so the records must already be in the live queue.
    for (VxMonsterNetInfo& info : m_monsterInfos) info.m_monsterCode = TREASURE_MONSTER_ID;
    // The count is fixed here because the queue shrinks as records are taken, while the bar needs
    // the original number.
    m_treasureMonsterCount = GetCountMonsterInfo();
    m_huntCount = 0;
    ShowHuntCount();
}

void VxGameModeManager::CreateChickenWorldMonsterIndex() {
    // Each record draws its own id, so one run can mix kinds and repeat them.
    for (VxMonsterNetInfo& info : m_monsterInfos)
        info.m_monsterCode = engine::Random::Shared().Range(CHICKEN_MONSTER_ID_FIRST, CHICKEN_MONSTER_ID_END);
    m_huntCount = 0;
    ShowHuntCount();
}

void VxGameModeManager::CrashChest() {
    ++m_huntCount;
    // Shows the chests left, this one already taken off: after 3 of 12 the bar stands at 9 / 12 =
    // 0.75.
    SetBossBar(Rate(m_treasureMonsterCount - m_huntCount, m_treasureMonsterCount));
    ShowHuntCount();
}

// Only the counter changes; unlike a chest, a chicken does not move the boss bar.
void VxGameModeManager::HuntChicken() {
    ++m_huntCount;
    ShowHuntCount();
}

// Ten stages form a band and five bands a cycle: stages 1 to 10 give 101, 11 to 20 give 201, and
// 41 to 50 are band 5 with remainder 0, hence 501. Stage 51 starts again at 101. Stage 0 falls in
// band 0 and also gives 501.
std::int32_t VxGameModeManager::GetStageCycleIndex(std::uint64_t stage) {
    const std::uint64_t band = stage / 10 + (stage % 10 != 0 ? 1 : 0);
    const auto r = static_cast<std::int32_t>(band % 5);
    return r != 0 ? r * 100 + 1 : 501;
}
