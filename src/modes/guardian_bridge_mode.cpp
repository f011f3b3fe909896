/*
 * Runs a lane battle between two champions, each side with a nexus, towers and minion waves; team
 * 1 is the player's side and team 2 the enemy's. OnEnter finds the spots, loads settings and stage
 * row, and builds the units. StartBattle then lets the waves begin and starts the countdown from
 * READY to PLAY. PLAY_UPDATE watches both nexuses and the time limit and picks CLEAR or FAIL,
 * whose routine sends the result after a wait. The HUD is reached through links, and those used
 * during the battle are skipped when unset.
 */
#include "modes/guardian_bridge_mode.h"

#include <cmath>
#include <memory>
#include <utility>

#include "actors/actor_manager.h"
#include "actors/bridge_hunter_actor.h"
#include "actors/bridge_monster_actor.h"
#include "actors/monster_actor.h"
#include "actors/skill_slot.h"
#include "combat/monster_stats.h"
#include "core/util/string_format.h"
#include "core/util/util.h"
#include "data/reader/data_manager.h"
#include "data/tables/item_tables.h"
#include "data/tables/monster_tables.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/random.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "model/character_info.h"
#include "model/my.h"
#include "net/client/net.h"
#include "presentation/camera_manager.h"
#include "wire/messages/dungeon_type.h"

namespace {

constexpr const char* LOG = "VxGuardianBridgeMode: ";

void Fail(const std::string& what) {
    engine::Log::Error(LOG + what);
}

// Tests the link before calling it, so an unset isOpen counts as a closed HUD.
bool HudOpen() {
    const VxGuardianBridgeHudLinks& hud = VxGuardianBridgeMode::HudLinks();
    return hud.isOpen && hud.isOpen();
}

// An element absent from the settings is written as 0 rather than skipped, so a resist the stats
// already had does not survive.
void SetResists(VxUnitStats& stats, const VxGuardianBridgeUnitSettings& settings) {
    for (VxElementType e : {VxElementType::FIRE, VxElementType::WATER, VxElementType::THUNDER,
                            VxElementType::HOLY, VxElementType::DARK}) {
        const auto it = settings.m_elementResists.find(e);
        stats.SetElementResist(e, it == settings.m_elementResists.end() ? 0.0f : it->second);
    }
}

void PlaceAt(engine::Transform& unit, const engine::GameObject& spot) {
    unit.SetPosition(spot.transform().position());
    unit.SetRotation(spot.transform().rotation());
}

// Switches a champion's stat ticking: PLAY_ENTER turns it on, PLAY_EXIT off. A null champion, or
// one without stats, is passed over.
void SetInPlay(VxBridgeHunterActor* champ, bool on) {
    if (VxUnitStats* stats = champ ? champ->Stats() : nullptr) stats->SetTickEnabled(on);
}

void FollowCamera(engine::Transform* target) {
    if (VxCameraManager* camera = VxCameraManager::Instance(); camera && target)
        camera->SetCameraTarget(target, false, 0);
}

}  // namespace

// Gives 1 at the target spot and falls linearly to 0 at a distance of LANE_LENGTH; beyond that the
// result is negative. If LANE_LENGTH were 100, a unit 25 away from the target would get (100 - 25)
// / 100 = 0.75.
float VxGuardianBridgeMode::PositionMark(float z, float targetSpotZ) {
    return (LANE_LENGTH - std::fabs(z - targetSpotZ)) / LANE_LENGTH;
}

// The id passes through 32 unsigned bits before it is widened, so a negative id is not
// sign-extended: -1 becomes 4294967295, which still fits the range check of LoadStage.
// SendLeaveRequest casts back the same way. Without a character the stage is 0.
std::uint64_t VxGuardianBridgeMode::EnteredStage() const {
    const VxCharacterInfo* character = Character();
    return character ? static_cast<std::uint64_t>(
                           static_cast<std::uint32_t>(character->m_dungeonInfo.GuardianBridgeId()))
                     : 0;
}

// ---- entry and exit ----

engine::Routine VxGuardianBridgeMode::OnEnter() {
    // At 0 the first call of UpdateWaveTimer sends a wave at once instead of waiting out an
    // interval.
    m_waveTimer = 0;
    ForgetUnits();  // a failed entry keeps nothing of an earlier run
    // The chain stops at the first step that fails. m_isBuilt then stays false, which keeps
    // PLAY_UPDATE from reporting a result for a battle that was never complete.
    if (FindSpots() && LoadSettings() && LoadStage(EnteredStage()) && BuildUnits()) {
        if (m_myChamp) FollowCamera(&m_myChamp->transform());
        m_limitTime = LIMIT_TIME;
    }
    co_await engine::NextFrame{};
}

engine::Routine VxGuardianBridgeMode::OnExit() {
    Stop();
    co_await engine::NextFrame{};
}

bool VxGuardianBridgeMode::LoadSettings() {
    std::string error;
    if (m_settingInfo.Load(error)) return true;
    Fail("the battle settings are refused: " + error);
    return false;
}

// Takes the settings from text handed in instead of through Load. Units already on the lane are
// not rebuilt and keep the values they were given; later waves read m_settingInfo again.
bool VxGuardianBridgeMode::ParseSettings(std::string_view text) {
    std::string error;
    if (m_settingInfo.Parse(text, VxGuardianBridgeSettings::PATH, error)) return true;
    Fail("the battle settings are refused: " + error);
    return false;
}

// The range is checked before the cast because a larger number would wrap onto another row:
// 4294967297 would look up row 1. On failure the former row and round wait stay in place.
bool VxGuardianBridgeMode::LoadStage(std::uint64_t stage) {
    const VxDataManager* data = VxDataManager::Instance();
    const VxDungeonGuardianBridgeData* row =
        data && stage <= 0xFFFFFFFFull ? data->GetDungeonGuardianBridgeData(static_cast<std::uint32_t>(stage))
                                       : nullptr;
    if (!row) {
        Fail("no guarded-bridge stage row " + std::to_string(stage));
        return false;
    }
    // The row is copied, so minions made later in the battle take their values from it without
    // another lookup.
    m_stageData = *row;
    // Comes from the settings, so LoadSettings has to run before this method.
    m_minionRoundWait = m_settingInfo.m_minionRegenTime;
    return true;
}

// Drops the references and the built flag only. The actors themselves are not removed here;
// ResetGuardianBridge does that through the actor manager.
void VxGuardianBridgeMode::ForgetUnits() {
    m_myChamp = {};
    m_enemyChamp = {};
    m_myNexus = {};
    m_enemyNexus = {};
    m_firstEnemyTower = {};
    m_isBuilt = false;
}

// The champions come before the nexuses because CreateNexusAndTowers gives each champion the
// opposing nexus. When a step fails, the units made before it stay on the lane and m_isBuilt is
// false.
bool VxGuardianBridgeMode::BuildUnits() {
    m_isBuilt = CreateOwnChampion() && CreateEnemyChampion() && CreateNexusAndTowers();
    return m_isBuilt;
}

// Rebuilds the battle without passing through OnEnter, reusing the spots found on entry. A failure
// returns before SetNextState, so the mode keeps its state and has no complete set of units.
void VxGuardianBridgeMode::ResetGuardianBridge() {
    m_waveTimer = 0;
    if (VxActorManager* actors = VxActorManager::Instance()) {
        actors->Clear(false);
        actors->ClearMonsterActorPool();
    }
    ForgetUnits();
    if (!LoadSettings()) return;
    // The stage of the settings, not the entered one.
    if (!LoadStage(static_cast<std::uint64_t>(static_cast<std::uint32_t>(m_settingInfo.m_level))) ||
        !BuildUnits())
        return;
    if (m_myChamp) FollowCamera(&m_myChamp->transform());
    m_limitTime = LIMIT_TIME;
    // Entering READY clears m_isStarted, so StartBattle has to be called again before READY sends
    // waves, and the ready request goes out with the entered stage.
    SetNextState(VxGameModeState::READY);
    SetupHud();
}

// ---- the lane's spots and units ----

bool VxGuardianBridgeMode::FindSpots() {
    // The lists are filled with push_back, so without this a second entry would double them.
    m_myTowerSpots.clear();
    m_enemyTowerSpots.clear();
    m_myMinionSpots.clear();
    m_enemyMinionSpots.clear();
    m_spotRoot = engine::GameObject::Find(SPOT_ROOT);
    if (!m_spotRoot) {
        Fail(std::string("the scene has no ") + SPOT_ROOT);
        return false;
    }
    bool complete = true;
    // A missing spot is logged and kept as a null reference, and the search goes on, so one entry
    // reports every gap. A missing side counts as a gap for each of its spots: without "2P" there
    // are 1 + 1 + 3 + 2 = 7 errors.
    auto find = [&](engine::GameObject* side, const std::string& name) {
        engine::GameObject* spot = side ? VxUtil::FindChild(side, name, true) : nullptr;
        if (!spot) {
            Fail("the lane has no spot " + name);
            complete = false;
        }
        return engine::Ref<engine::GameObject>(spot);
    };
    for (const bool own : {true, false}) {
        engine::GameObject* side = VxUtil::FindChild(m_spotRoot.get(), own ? "1P" : "2P", true);
        (own ? m_myChampSpot : m_enemyChampSpot) = find(side, "CHAMP");
        (own ? m_myNexusSpot : m_enemyNexusSpot) = find(side, "GUARDIAN");
        // Names count from 1 and the list from 0: TOWER_1 lands at index 0, the entry
        // CreateNexusAndTowers keeps as m_firstEnemyTower.
        for (int i = 1; i <= 3; ++i)
            (own ? m_myTowerSpots : m_enemyTowerSpots)
                .push_back(find(side, VxStringFormat::Format("TOWER_{0}", i)));
        for (int i = 1; i <= 2; ++i)
            (own ? m_myMinionSpots : m_enemyMinionSpots)
                .push_back(find(side, VxStringFormat::Format("MINION_{0}", i)));
    }
    return complete;
}

// Both champions are made from the player's own character and get its skill items; the enemy's
// different numbers are set afterwards by CreateEnemyChampion. A champion without stats is refused
// with null, so callers may dereference Stats() once they have checked the pointer.
VxBridgeHunterActor* VxGuardianBridgeMode::CreateChampion(bool own) {
    VxActorManager* actors = VxActorManager::Instance();
    VxCharacterInfo* character = Character();
    engine::GameObject* spot = (own ? m_myChampSpot : m_enemyChampSpot).get();
    VxBridgeHunterActor* champ =
        actors && character && spot ? actors->CreateBridgeHunter(*character, own, !own) : nullptr;
    if (!champ || !champ->Stats()) {
        Fail(own ? "the own champion cannot be made" : "the enemy champion cannot be made");
        return nullptr;
    }
    PlaceAt(champ->transform(), *spot);
    champ->SetNextState(VxUnitState::READY);
    if (!own) champ->SetAI(true);
    champ->SetSkillItems(character->GetItemsByKind(VxItemKind::SKILL));
    return champ;
}

// What both champions take from the settings besides their own parts.
void VxGuardianBridgeMode::SetUpChampion(VxBridgeHunterActor& champ, const VxGuardianBridgeUnitSettings& side,
                                         float reviveAddTime) {
    const VxGuardianBridgeSettings& s = m_settingInfo;
    // Dereferenced without a test because CreateChampion has already refused a champion without
    // stats.
    VxUnitStats& stats = *champ.Stats();
    SetResists(stats, side);
    stats.SetMinionDamageReduce(s.m_minionToChampReduce);
    stats.SetTowerDamageReduce(s.m_towerToChampReduce);
    champ.SetAttackerType(VxAttackerKind::CHAMP);
    // The own champion passes 0 as the added time and the enemy m_enemyRegenIncreaseTime, so the
    // two sides can differ in revive time although they share m_champRegenTime.
    champ.SetReviveCoolTime(s.m_champRegenTime, reviveAddTime);
    champ.SetInvincibleTimes(s.m_champInvincibleTime, s.m_champInvincibleCoolTime);
    // These percents sit on the unit that is hit, here the champion; CreateLaneUnit fills the
    // matching entries for the other unit types.
    stats.m_bridgeDamagePercents.m_towerToChamp = s.m_tower2ChampPer;
    stats.m_bridgeDamagePercents.m_minionToChamp = s.m_minion2ChampPer;
}

bool VxGuardianBridgeMode::CreateOwnChampion() {
    VxBridgeHunterActor* champ = CreateChampion(true);
    if (!champ) return false;
    // The player's hunter keeps its own attack, HP and speeds.
    champ->Stats()->m_unitId = 0;
    SetUpChampion(*champ, m_settingInfo.m_my.m_champSettings, 0);
    // The reduction between champions and the heal percent are set for the player's side alone,
    // which is why they are not in SetUpChampion.
    champ->Stats()->SetChampToChampDamageReduce(m_settingInfo.m_champToChampReduce);
    champ->SetHealPercent(m_settingInfo.m_healPercent);
    m_myChamp = champ;
    return true;
}

bool VxGuardianBridgeMode::CreateEnemyChampion() {
    VxBridgeHunterActor* champ = CreateChampion(false);
    if (!champ) return false;
    VxUnitStats& stats = *champ->Stats();
    // Replaces the numbers that came with the player's character: valueE is the attack and valueF
    // the HP, in the same argument order as in CreateLaneUnit.
    stats.SetBaseStats(m_stageData.valueE, m_stageData.valueF, 0);
    stats.SetMoveSpeed(ENEMY_CHAMP_MOVE_SPEED, ENEMY_CHAMP_EXTRA_SPEED);
    SetUpChampion(*champ, m_settingInfo.m_enemy.m_champSettings, m_settingInfo.m_enemyRegenIncreaseTime);
    // Has to follow SetBaseStats, so that the HP is filled to the stage's value and not to the one
    // of the copied character.
    stats.FillHp();
    m_enemyChamp = champ;
    return true;
}

// Makes each nexus before the towers of its side and returns at the first unit that fails, leaving
// those already made on the lane. Nothing is scattered here, so the buildings stand exactly on
// their spots.
bool VxGuardianBridgeMode::CreateNexusAndTowers() {
    const VxGuardianBridgeSettings& s = m_settingInfo;
    VxMonsterActor* myNexus =
        CreateLaneUnit(1, MY_NEXUS_ROW, m_myNexusSpot.get(), s.m_my.m_nexusSettings, false);
    if (!myNexus) return false;
    m_myNexus = myNexus;
    for (const auto& spot : m_myTowerSpots)
        if (!CreateLaneUnit(1, MY_TOWER_ROW, spot.get(), s.m_my.m_towerSettings, false)) return false;
    // The nexus of one side is the goal of the other side's champion, so this link can be set only
    // now that the own nexus exists. The mirrored link follows below once the enemy nexus is made.
    if (VxBridgeHunterActor* enemy = m_enemyChamp.get()) {
        enemy->SetHoldPos(myNexus->transform().position());
        enemy->SetNexusActor(myNexus);
    }
    VxMonsterActor* enemyNexus =
        CreateLaneUnit(2, ENEMY_NEXUS_ROW, m_enemyNexusSpot.get(), s.m_enemy.m_nexusSettings, false);
    if (!enemyNexus) return false;
    m_enemyNexus = enemyNexus;
    for (std::size_t i = 0; i < m_enemyTowerSpots.size(); ++i) {
        VxMonsterActor* tower =
            CreateLaneUnit(2, ENEMY_TOWER_ROW, m_enemyTowerSpots[i].get(), s.m_enemy.m_towerSettings, false);
        if (!tower) return false;
        if (i == 0) m_firstEnemyTower = tower;
    }
    if (VxBridgeHunterActor* own = m_myChamp.get()) {
        own->SetHoldPos(enemyNexus->transform().position());
        own->SetNexusActor(enemyNexus);
    }
    return true;
}

VxMonsterActor* VxGuardianBridgeMode::CreateLaneUnit(std::int32_t team, std::int32_t rowId,
                                                     engine::GameObject* spot,
                                                     const VxGuardianBridgeUnitSettings& settings,
                                                     bool scatter) {
    // Makes a nexus, tower or minion in one path: a stat block from the monster row, base values
    // from the stage row adjusted by the side's settings, the placement, then the rules of its
    // unit type. Each refusal is logged here, so callers just stop on null.
    const VxDataManager* data = VxDataManager::Instance();
    VxActorManager* actors = VxActorManager::Instance();
    const VxMonsterData* row = data ? data->GetMonsterData(rowId) : nullptr;
    if (!row || !actors) {
        Fail("no lane unit row " + std::to_string(rowId));
        return nullptr;
    }
    if (!spot) {
        Fail("no spot for the lane unit " + std::to_string(rowId));
        return nullptr;
    }
    auto block = std::make_unique<VxMonsterStats>();
    block->m_unitId = VxActorManager::GetUniqueID();
    block->m_teamIndex = team;
    block->SetUp(row->id, 1, 1);
    // The block is handed over here and must not be used afterwards; from now on the stats are
    // reached through unit->Stats().
    VxMonsterActor* unit = actors->CreateMonster(std::move(block));
    if (!unit || !unit->Stats()) {
        Fail("the lane unit " + std::to_string(rowId) + " cannot be made");
        return nullptr;
    }
    unit->Init();
    unit->SetActionIndex(row->actionName);

    const VxDungeonGuardianBridgeData& stage = m_stageData;
    double attack = 0, hp = 0;
    // The type is read from the finished actor, not derived from rowId. The stage row holds one
    // attack and HP pair per type, and a type outside these three keeps 0 for both.
    switch (unit->m_unitType) {
        case VxUnitType::GUARDIAN:
            attack = stage.valueG;
            hp = stage.valueH;
            break;
        case VxUnitType::TOWER:
            attack = stage.valueC;
            hp = stage.valueD;
            break;
        case VxUnitType::MONSTER:
            attack = stage.valueA;
            hp = stage.valueB;
            break;
        default:
            break;
    }
    VxUnitStats& stats = *unit->Stats();
    // Attack and HP are stage values adjusted by the side's percents, while the attack speed is
    // taken from the settings as it is.
    stats.SetBaseStats(VxUtil::ApplyPercent(attack, settings.m_attack),
                       VxUtil::ApplyPercent(hp, settings.m_hp), settings.m_attackSpeed);
    SetResists(stats, settings);

    engine::Vector3 position = spot->transform().position();
    // Moves the unit by up to 2 on x and up to 1 on z, so minions released at the same spot do not
    // all start on one point.
    if (scatter) {
        engine::Random& random = engine::Random::Shared();
        position.x += random.Range(-2.0f, 2.0f);
        position.z += random.Range(-1.0f, 1.0f);
    }
    unit->transform().SetPosition(position);
    unit->transform().SetRotation(spot->transform().rotation());
    // Lies straight ahead of the unit, so the rotation must be set before forward() is read. If
    // HOLD_DISTANCE were 5, a unit at z 10 facing +z would hold at z 15.
    unit->SetHoldPos(position + unit->transform().forward() * HOLD_DISTANCE);

    const VxGuardianBridgeSettings& s = m_settingInfo;
    VxBridgeDamagePercents& hits = stats.m_bridgeDamagePercents;
    // Buildings start in STAND, while a minion goes through SPAWN and is the only type given a
    // move speed here. Each damage percent written below is for hits this unit takes, such as
    // m_champToTower on a tower.
    switch (unit->m_unitType) {
        case VxUnitType::GUARDIAN:
            unit->SetNextState(VxUnitState::STAND);
            stats.SetMinionDamageReduce(s.m_minionToNexusReduce);
            stats.SetChampDamageReduce(s.m_champToNexusReduce);
            unit->SetAttackerType(VxAttackerKind::NORMAL);
            hits.m_champToNexus = s.m_champ2NexusPer;
            hits.m_minionToNexus = s.m_minion2NexusPer;
            break;
        case VxUnitType::TOWER:
            unit->SetNextState(VxUnitState::STAND);
            stats.SetMinionDamageReduce(s.m_minionToTowerReduce);
            unit->SetAttackerType(VxAttackerKind::TOWER);
            hits.m_champToTower = s.m_champ2TowerPer;
            hits.m_minionToTower = s.m_minion2TowerPer;
            break;
        case VxUnitType::MONSTER:
            unit->SetNextState(VxUnitState::SPAWN);
            stats.SetMinionDamageReduce(s.m_minionToMinionReduce);
            stats.SetTowerDamageReduce(s.m_towerToMinionReduce);
            unit->SetAttackerType(VxAttackerKind::MINION);
            stats.SetMoveSpeed(MINION_MOVE_SPEED, s.m_minionSpeed);
            hits.m_champToMinion = s.m_champ2MinionPer;
            hits.m_towerToMinion = s.m_tower2MinionPer;
            hits.m_minionToMinion = s.m_minion2MinionPer;
            break;
        default:
            break;
    }
    return unit;
}

// ---- minion waves ----

void VxGuardianBridgeMode::UpdateWaveTimer() {
    // Runs in READY once the battle has started and again in PLAY, so the waves carry on across
    // the change of state.
    m_waveTimer -= engine::Time::deltaTime();
    if (m_waveTimer > 0) return;
    // The full interval is set again and any overshoot is dropped: with an interval of 30 and the
    // timer at -0.02, the next wave is due after 30 s, not 29.98.
    m_waveTimer = m_settingInfo.m_minionGroupRegenTime;
    // Both teams share one routine name, so EndBattle stops their waves with a single call.
    StartRoutine(CoMinionWave(1), WAVE_ROUTINE);
    StartRoutine(CoMinionWave(2), WAVE_ROUTINE);
}

// Releases the melee minions first, then the ranged ones, one per spot and round, with a wait
// after every round, the last one included. With two spots and a count of 3, the first round
// places 2 and the second 1; after another wait the next kind begins. A count below 1 skips that
// kind.
engine::Routine VxGuardianBridgeMode::CoMinionWave(std::int32_t team) {
    const bool own = team == 1;
    const std::int32_t rows[] = {own ? MY_MELEE_ROW : ENEMY_MELEE_ROW, own ? MY_RANGE_ROW : ENEMY_RANGE_ROW};
    const std::int32_t counts[] = {m_settingInfo.m_minionMeleeCount, m_settingInfo.m_minionRangeCount};
    for (int kind = 0; kind < 2; ++kind) {
        std::int32_t count = counts[kind];
        while (count >= 1) {
            // Spots, settings and nexus are read each round: a rebuilt battle links its new units.
            const auto& spots = own ? m_myMinionSpots : m_enemyMinionSpots;
            for (const auto& spot : spots) {
                const VxGuardianBridgeUnitSettings& settings =
                    own ? m_settingInfo.m_my.m_minionSettings : m_settingInfo.m_enemy.m_minionSettings;
                VxMonsterActor* unit = CreateLaneUnit(team, rows[kind], spot.get(), settings, true);
                auto* minion = dynamic_cast<VxBridgeMonsterActor*>(unit);
                if (!minion) {
                    // A null unit was already logged by CreateLaneUnit, so only a unit of the
                    // wrong class is reported here. Either way the rest of this team's wave is
                    // dropped.
                    if (unit) Fail("the lane unit " + std::to_string(rows[kind]) + " is no lane minion");
                    co_return;
                }
                minion->SetNexusActor((own ? m_enemyNexus : m_myNexus).get());
                // Ends the round in the middle of the spot list when the count runs out, so an odd
                // count leaves the second spot unused in the last round.
                if (--count == 0) break;
            }
            // With no spots the count would never fall, and the loop would go on waiting without
            // end.
            if (spots.empty()) co_return;
            co_await engine::WaitSeconds{m_minionRoundWait};
        }
    }
}

// ---- states ----

void VxGuardianBridgeMode::Tick() {
    VxGameMode::Tick();
    const VxGuardianBridgeHudLinks& hud = HudLinks();
    if (!HudOpen() || !hud.setPositionMark) return;
    // Mark 1 is the own champion, measured towards the enemy's champion spot; mark 2 is the enemy,
    // measured towards the own spot. Both therefore grow as a champion advances.
    if (m_myChamp && m_enemyChampSpot)
        hud.setPositionMark(
            1, PositionMark(m_myChamp->transform().position().z, m_enemyChampSpot->transform().position().z));
    if (m_myChampSpot && (m_enemyChamp || m_enemyChampSpot)) {
        // When the enemy champion does not exist, its spot stands in for it, which keeps mark 2 at
        // the enemy's starting point.
        const float z = m_enemyChamp ? m_enemyChamp->transform().position().z
                                     : m_enemyChampSpot->transform().position().z;
        hud.setPositionMark(2, PositionMark(z, m_myChampSpot->transform().position().z));
    }
}

// The flag lets READY_UPDATE send waves while the countdown runs, so minions are on the lane
// before the champions are released in PLAY.
void VxGuardianBridgeMode::StartBattle() {
    m_isStarted = true;
    StartRoutine(CoBattleStart(), "CoBattleStart");
}

void VxGuardianBridgeMode::UpdatePlayer() {
    if (HudOpen() && HudLinks().addPlayers) HudLinks().addPlayers();
    SetupHud();
}

void VxGuardianBridgeMode::SetupHud() {
    if (HudOpen() && HudLinks().setupHud) HudLinks().setupHud(*this);
}

void VxGuardianBridgeMode::READY_ENTER() {
    // Holds the waves back until StartBattle is called, also after an earlier battle had set the
    // flag.
    m_isStarted = false;
    if (VxCameraManager* camera = VxCameraManager::Instance()) {
        // The speed stays 0 until CoBattleStart sets START_FOLLOW_SPEED.
        camera->SetFollowSpeed(0);
        camera->SetFollow(true);
    }
    SendReadyRequest(EnteredStage());
}

void VxGuardianBridgeMode::SendReadyRequest(std::uint64_t stage) {
    if (VxNet* net = VxNet::Instance()) net->REQ_READY_DUNGEON(VxDungeonType::GURDIAN_BRIDGE, stage);
}

void VxGuardianBridgeMode::SendLeaveRequest(VxBattleResult result, std::uint64_t stage) {
    // The leave request carries the run id as the i32 the enter answer gave.
    if (VxNet* net = VxNet::Instance())
        net->REQ_DUNGEON_LEAVE_GUARDIAN_BRIDGE(result,
                                               static_cast<std::int32_t>(static_cast<std::uint32_t>(stage)));
}

void VxGuardianBridgeMode::READY_UPDATE() {
    if (m_isStarted) UpdateWaveTimer();
}

// PLAY is requested START_WAIT plus m_champWaitTime after StartBattle; waits of 1 s and 5 s would
// make 6 s. The second wait is read after the first has passed, so settings loaded in between
// still count.
engine::Routine VxGuardianBridgeMode::CoBattleStart() {
    co_await engine::WaitSeconds{START_WAIT};
    if (VxCameraManager* camera = VxCameraManager::Instance()) camera->SetFollowSpeed(START_FOLLOW_SPEED);
    co_await engine::WaitSeconds{m_settingInfo.m_champWaitTime};
    SetNextState(VxGameModeState::PLAY, false);
}

void VxGuardianBridgeMode::PLAY_ENTER() {
    // CreateChampion left both champions in READY; ticking and STAND together release them. A
    // champion that was not made is skipped, as after a failed entry.
    for (VxBridgeHunterActor* champ : {m_myChamp.get(), m_enemyChamp.get()}) {
        if (!champ) continue;
        SetInPlay(champ, true);
        champ->SetNextState(VxUnitState::STAND);
    }
    if (HudOpen() && HudLinks().setVisibleGiveUpButton) HudLinks().setVisibleGiveUpButton(true);
}

// Runs only in PLAY, so the countdown in READY uses up none of the limit. The value stops at 0, so
// the HUD is not given a negative time.
void VxGuardianBridgeMode::UpdateLimitTime() {
    m_limitTime -= engine::Time::deltaTime();
    if (m_limitTime <= 0) m_limitTime = 0;
    if (HudOpen() && HudLinks().setLimitTime) HudLinks().setLimitTime(m_limitTime);
}

// Prefers the own champion while it lives, then the living enemy champion, then the first minion
// of the own team, and at last the dead own champion. Without an own champion the result is null
// and UpdateCamera leaves the camera's target alone.
VxUnitActor* VxGuardianBridgeMode::CameraTarget() const {
    VxBridgeHunterActor* own = m_myChamp.get();
    if (!own || !own->IsDie()) return own;
    if (m_enemyChamp && !m_enemyChamp->IsDie()) return m_enemyChamp.get();
    if (const VxActorManager* actors = VxActorManager::Instance()) {
        const std::vector<VxUnitActor*> minions =
            actors->GetUnitsByTeamUnitType(own->Stats() ? own->Stats()->m_teamIndex : 1, VxUnitType::MONSTER);
        if (!minions.empty()) return minions.front();
    }
    return own;
}

void VxGuardianBridgeMode::UpdateCamera() {
    if (VxUnitActor* target = CameraTarget()) FollowCamera(&target->transform());
}

void VxGuardianBridgeMode::PLAY_UPDATE() {
    // Lowered before the result is tested below, so the battle ends in the same frame in which the
    // limit reaches 0.
    UpdateLimitTime();
    if (HudOpen()) {
        const VxGuardianBridgeHudLinks& hud = HudLinks();
        if (hud.tickSkillSlot) hud.tickSkillSlot();
        if (m_enemyChamp && m_enemyChamp->Stats() && hud.setEnemyChampSkillCool)
            if (VxSkillSlot* first = m_enemyChamp->Stats()->GetFirstSkill())
                hud.setEnemyChampSkillCool(first->GetCoolTimeRate());
    }
    UpdateWaveTimer();
    UpdateCamera();
    // A battle whose entry failed has no nexus to lose or win by: it reports nothing.
    if (!m_isBuilt) return;
    // The enemy nexus first: its fall wins even in the frame the time runs out.
    if (!m_enemyNexus || m_enemyNexus->IsDie()) {
        // An empty nexus reference counts as a fallen nexus, so the m_isBuilt test has to come
        // first: without it a failed entry would be reported as a win.
        SetNextState(VxGameModeState::CLEAR);
    } else if (!m_myNexus || m_myNexus->IsDie() || m_limitTime <= 0) {
        SetNextState(VxGameModeState::FAIL);
    } else {
        return;
    }
    // Reached only when a result was chosen, since the undecided case has returned above.
    EndBattle();
}

void VxGuardianBridgeMode::PLAY_EXIT() {
    SetInPlay(m_myChamp.get(), false);
    SetInPlay(m_enemyChamp.get(), false);
}

// Ends what could still bring units onto the lane after the result: champion revives and the rest
// of the running waves. Minions already released stay, and CLEAR_ENTER or FAIL_ENTER puts all
// units into READY.
void VxGuardianBridgeMode::EndBattle() {
    if (m_myChamp) m_myChamp->SetUsingRevive(false);
    if (m_enemyChamp) m_enemyChamp->SetUsingRevive(false);
    StopRoutines(WAVE_ROUTINE);
}

void VxGuardianBridgeMode::CLEAR_ENTER() {
    if (VxActorManager* actors = VxActorManager::Instance()) actors->SetAllUnitState(VxUnitState::READY);
    StartRoutine(CoLeave(VxBattleResult::VICTORY), "CoClear");
}

void VxGuardianBridgeMode::FAIL_ENTER() {
    if (VxActorManager* actors = VxActorManager::Instance()) actors->SetAllUnitState(VxUnitState::READY);
    StartRoutine(CoLeave(VxBattleResult::DEFEAT), "CoFail");
}

// The stage is read from the character after the wait, not from m_stageData. After
// ResetGuardianBridge the battle may have used the settings' level, yet the request still names
// the entered stage.
engine::Routine VxGuardianBridgeMode::CoLeave(VxBattleResult result) {
    co_await engine::WaitSeconds{RESULT_WAIT};
    SendLeaveRequest(result, EnteredStage());
}

void VxGuardianBridgeMode::ShowWorldBossResult() {
    StartRoutine(CoShowWorldBossResult(), "CoShowWorldBossResult");
}

// The link is looked up after the wait, so one installed in the meantime is still used. Unlike the
// other HUD calls, this one does not ask whether the HUD is open, and an unset link is logged
// instead of skipped.
engine::Routine VxGuardianBridgeMode::CoShowWorldBossResult() {
    co_await engine::WaitSeconds{RESULT_WAIT};
    if (HudLinks().showWorldBossResult)
        HudLinks().showWorldBossResult();
    else
        Fail("showWorldBossResult is not installed");
}
