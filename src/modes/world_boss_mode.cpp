/*
 * Carries a boss fight from set-up to the leave request. SetUpRun makes hunter and boss and points
 * them at each other; the boss's damage hook then feeds m_accumDamage, while PLAY_UPDATE runs
 * m_limitTime down and chooses between CLEAR and FAIL. Both endings go through SendLeaveAfter,
 * which reads the score only when the delayed send fires. The two actors are held through Refs and
 * tested at each use, so the run goes on when one is absent.
 */
#include "modes/world_boss_mode.h"

#include <memory>
#include <string>
#include <utility>

#include "actors/actor_manager.h"
#include "actors/hunter_subclasses.h"
#include "actors/monster_subclasses.h"
#include "combat/monster_stats.h"
#include "data/reader/data_manager.h"
#include "data/tables/dungeon_tables.h"
#include "data/tables/monster_tables.h"
#include "engine/log.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "model/character_info.h"
#include "model/character_util.h"
#include "modes/environment_manager.h"
#include "modes/link_call.h"
#include "modes/mode_requests.h"
#include "modes/mode_window_links.h"
#include "presentation/camera_manager.h"

namespace {

constexpr const char* OWNER = "VxWorldBossMode";
constexpr engine::Vector3 HUNTER_POSITION{0, 0, -2.5f};
constexpr engine::Vector3 BOSS_POSITION{0, 0, 14};

// Folds a missing character and a missing season record into one null, so callers have a single
// pointer to test.
const VxWorldBossSeasonInfo* Season(const VxCharacterInfo* character) {
    return character ? character->m_dungeonInfo.m_worldBossSeason.get() : nullptr;
}

}  // namespace

// The hunter's step comes first because it calls Clear on the actor manager, and because the
// boss's step needs m_hunter to link the two as targets. Score and time are reset here, so each
// set-up starts from 0 damage and the full 120 s.
void VxWorldBossMode::SetUpRun() {
    CreateWorldBossHunter();
    CreateWorldBossMonster();
    if (VxEnvironmentManager* env = VxEnvironmentManager::Instance()) env->ChangeWorldBossMap();
    if (VxCameraManager* cameras = VxCameraManager::IfExists())
        cameras->SetCameraTarget(m_hunter ? &m_hunter->transform() : nullptr, false, CAMERA_FRONT);
    m_accumDamage = 0;
    m_limitTime = FIGHT_TIME;
}

engine::Routine VxWorldBossMode::OnExit() {
    Stop();
    co_await engine::NextFrame{};
}

VxWorldBossHunterActor* VxWorldBossMode::HunterOfRun() const {
    return m_hunter.get();
}
VxWorldBossMonsterActor* VxWorldBossMode::Boss() const {
    return m_boss.get();
}

void VxWorldBossMode::CreateWorldBossHunter() {
    VxActorManager* actors = VxActorManager::Instance();
    VxCharacterInfo* character = Character();
    // Emptied before any check, so a failed creation cannot leave the hunter of an earlier run in
    // place.
    m_hunter = nullptr;
    if (!actors || !character) {
        engine::Log::Error("VxWorldBossMode: no current character, no hunter made");
        return;
    }
    actors->Clear(false);
    VxWorldBossHunterActor* hunter = actors->CreateWorldBossHunterActor(*character);
    if (!hunter) return;
    hunter->transform().SetPositionAndRotation(HUNTER_POSITION, engine::Quaternion::LookRotation({0, 0, 1}));
    // The hunter waits in READY until PLAY_ENTER moves it to STAND and switches its stats tick on.
    hunter->SetNextState(VxUnitState::READY);
    if (VxUnitStats* stats = hunter->Stats()) stats->m_unitId = 0;
    hunter->SetUseMove(false);
    hunter->SetTreasureHunter(false);
    hunter->SetCurrentContentsType(VxDungeonType::WORLD_BOSS);
    m_hunter = hunter;
    VxCharacterUtil::RefillHunterHp();
    VxCharacterUtil::ApplySkillPreset();
}

void VxWorldBossMode::CreateWorldBossMonster() {
    m_boss = nullptr;
    const VxWorldBossSeasonInfo* season = Season(Character());
    const VxDataManager* data = VxDataManager::IfExists();
    const VxDungeonWorldBossData* row =
        season && data ? data->GetDungeonWorldBossData(season->m_baseValue2) : nullptr;
    // A row can only have come from data, so data needs no test of its own here. The row names its
    // monster by text, and a gap anywhere in the chain from season to row to monster ends in the
    // one null check below.
    const VxMonsterData* monster = row ? data->GetMonsterDataByName(row->textA) : nullptr;
    VxActorManager* actors = VxActorManager::Instance();
    if (!monster || !actors) {
        engine::Log::Error("VxWorldBossMode: no world boss row or monster row for the season, no boss made");
        return;
    }
    const std::int64_t level = row->intA;
    // The stats are filled in completely before they are moved into the actor. The local pointer
    // is empty after that, which is why later reads go through boss->Stats().
    auto stats = std::make_unique<VxMonsterStats>();
    stats->m_uniqueId = 1;
    stats->m_unitId = VxActorManager::GetUniqueID();
    stats->m_teamIndex = ENEMY_TEAM;
    stats->SetUp(monster->id, level, level);
    VxWorldBossMonsterActor* boss = actors->CreateWorldBossMonsterActor(std::move(stats));
    if (!boss) return;
    boss->SetWorldBossData(row);
    boss->Init();
    boss->SetActionIndex(monster->actionName);
    boss->transform().SetPositionAndRotation(BOSS_POSITION, engine::Quaternion::LookRotation({0, 0, -1}));
    boss->SetNextState(VxUnitState::STAND);
    // The hook holds a Ref to the mode and tests it on each call, so damage that finds no mode is
    // dropped.
    boss->DoAccumDamage = [mode = engine::Ref<VxWorldBossMode>(this)](double damage) {
        if (VxWorldBossMode* self = mode.get()) self->AddAccumDamage(damage);
    };
    if (VxWorldBossHunterActor* hunter = m_hunter.get()) {
        boss->SetTargetUnit(hunter);
        hunter->SetTargetUnit(boss);
    }
    // The near edge of the body is the boss's z less its radius: a radius of 4 puts it at 14 - 4 =
    // 10, and that must not lie beyond ATTACK_LINE_Z. The check only logs; the boss is kept and
    // its HP is still shown.
    if (const VxUnitStats* bossStats = boss->Stats()) {
        // A hit lands only on the boss's body; one that stops short of the attack line takes no blow.
        if (BOSS_POSITION.z - bossStats->GetRadius() > VxWorldBossHunterActor::ATTACK_LINE_Z)
            engine::Log::Error("VxWorldBossMode: the boss's body (monster " + std::to_string(monster->id) +
                               ", radius " + std::to_string(bossStats->GetRadius()) +
                               ") does not reach the hunter's attack line; no blow will land");
        VxCallLink(VxModeWindowLinks::Installed().setBossHp, OWNER, "setBossHp", *bossStats);
    }
    // Set last, so every early return above leaves m_boss null.
    m_boss = boss;
}

// The window gets the running total and not the single hit: after hits of 10 and 5 it is sent 15.
void VxWorldBossMode::AddAccumDamage(double damage) {
    m_accumDamage += damage;
    VxCallLink(VxModeWindowLinks::Installed().setWorldBossScore, OWNER, "setWorldBossScore", m_accumDamage);
}

void VxWorldBossMode::UpdateRemainTime() {
    m_limitTime -= VxTime::deltaTime();
    // The last frame usually overshoots: 0.01 s left less a frame of 0.016 s would be negative, so
    // the window is sent 0 instead.
    if (m_limitTime <= 0) m_limitTime = 0;
    VxCallLink(VxModeWindowLinks::Installed().setWorldBossLimitTime, OWNER, "setWorldBossLimitTime",
               m_limitTime);
}

void VxWorldBossMode::READY_ENTER() {
    const VxWorldBossSeasonInfo* season = Season(Character());
    // The request carries the season's m_baseValue1, or 0 without a season, whereas the boss row
    // is looked up by m_baseValue2.
    VxModeRequests::Current().ReadyDungeon(VxDungeonType::WORLD_BOSS, season ? season->m_baseValue1 : 0);
    if (VxCameraManager* cameras = VxCameraManager::IfExists()) cameras->SetFollow(true);
}

void VxWorldBossMode::PLAY_ENTER() {
    if (VxWorldBossHunterActor* hunter = m_hunter.get()) {
        hunter->SetNextState(VxUnitState::STAND);
        if (VxUnitStats* stats = hunter->Stats()) stats->SetTickEnabled(true);
    }
}

void VxWorldBossMode::PLAY_UPDATE() {
    TickSkillCells();
    UpdateRemainTime();
    // Time is tested before death, so a hunter that dies in the frame in which the time runs out
    // still gets CLEAR and a VICTORY report.
    if (m_limitTime <= 0) {
        SetNextState(VxGameModeState::CLEAR);
        return;
    }
    VxHunterActor* hunter = Hunter();
    if (hunter && hunter->IsDie()) SetNextState(VxGameModeState::FAIL);
}

void VxWorldBossMode::PLAY_EXIT() {
    SetHunterInPlay(false);
}

// Automatic control is switched off for both actors. RETURN is given to the hunter as a reserve
// state, unlike the READY that FAIL_ENTER sets as its next state.
void VxWorldBossMode::CLEAR_ENTER() {
    if (VxWorldBossHunterActor* hunter = m_hunter.get()) {
        hunter->SetAuto(false);
        hunter->SetReserveState(VxUnitState::RETURN);
    }
    if (VxWorldBossMonsterActor* boss = m_boss.get()) boss->SetAuto(false);
    SendLeaveAfter("CoClear", VxBattleResult::VICTORY);
}

void VxWorldBossMode::FAIL_ENTER() {
    if (VxHunterActor* hunter = Hunter()) hunter->SetNextState(VxUnitState::READY);
    SendLeaveAfter("CoFail", VxBattleResult::DEFEAT);
}

// Only the result is fixed at the call. Score and world boss stage are read when the send fires
// LEAVE_DELAY later, so damage the boss reports in between still counts. If the mode is gone by
// then, the score sent is 0.
void VxWorldBossMode::SendLeaveAfter(const char* name, VxBattleResult result) {
    SendAfter(name, LEAVE_DELAY, [mode = engine::Ref<VxWorldBossMode>(this), result] {
        const VxCharacterInfo* character = Character();
        const VxWorldBossMode* self = mode.get();
        VxModeRequests::Current().LeaveWorldBoss(self ? self->m_accumDamage : 0, result,
                                                 character ? character->m_dungeonInfo.m_worldBossStage : 0);
    });
}

void VxWorldBossMode::ShowWorldBossResult() {
    StartRoutine(CoShowWorldBossResult(), "CoShowWorldBossResult");
}

// RESULT_DELAY counts from the leave answer, so it comes on top of LEAVE_DELAY: the result window
// opens 2 + 2 = 4 s after the fight ends, plus the time the answer took.
engine::Routine VxWorldBossMode::CoShowWorldBossResult() {
    engine::WaitSeconds wait{RESULT_DELAY};
    co_await wait;
    const VxModeWindowLinks& links = VxModeWindowLinks::Installed();
    VxCallLink(links.showWorldBossResult, OWNER, "showWorldBossResult");
    VxCallLink(links.updateNavi, OWNER, "updateNavi");
}
