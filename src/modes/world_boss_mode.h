#pragma once
// VxWorldBossMode: one timed attack on the season's world boss. The hunter stands facing the boss and
// fights it for 120 s; every point of damage the boss takes is added to the run's score, shown on the
// world boss window and sent with the leave request. The time running out clears the run, the hunter's
// death before that fails it; both report the score 2 s later, and the leave answer's handler asks
// for the result window.
//
// Decisions:
// - The season's boss index is the 32-bit field of the season record's base; the boss's level is the
//   DUNGEON_WORLD_BOSS row's first integer.
// - A season without a boss row or monster row makes no boss: the error is logged and the run has only
//   the hunter (the time still ends it).
// - A boss whose body (half its monster row's size) stops short of the hunter's attack line is logged
//   as an error at entry: a hit lands only on the body, so no blow could score.
#include <cstdint>
#include <vector>

#include "engine/ref.h"
#include "modes/dungeon_mode.h"
#include "wire/messages/battle_result.h"
#include "wire/messages/records.h"

class VxWorldBossHunterActor;
class VxWorldBossMonsterActor;

class VxWorldBossMode : public VxDungeonMode {
    ENGINE_COMPONENT(VxWorldBossMode, VxDungeonMode)

public:
    static constexpr float FIGHT_TIME = 120.0f;
    static constexpr float LEAVE_DELAY = 2.0f;
    static constexpr float RESULT_DELAY = 2.0f;
    static constexpr float CAMERA_FRONT = 3.5f;

    engine::Routine OnExit() override;
    void READY_ENTER() override;
    void PLAY_ENTER() override;
    void PLAY_UPDATE() override;
    void PLAY_EXIT() override;
    void CLEAR_ENTER() override;
    void FAIL_ENTER() override;

    void SetAttackInfos(std::vector<VxWorldBossAttackInfo> infos) { m_attackInfos = std::move(infos); }
    const std::vector<VxWorldBossAttackInfo>& AttackInfos() const { return m_attackInfos; }
    // The boss's damage hook: the sum grows and the world boss window shows it.
    void AddAccumDamage(double damage);
    double AccumDamage() const { return m_accumDamage; }
    // The leave answer's handler: 2 s later the result window and the main window's top bar.
    void ShowWorldBossResult();
    // Each PLAY frame: the time goes down by the frame's scaled time, never below 0, and the world
    // boss window shows it.
    void UpdateRemainTime();

    VxWorldBossHunterActor* HunterOfRun() const;
    VxWorldBossMonsterActor* Boss() const;

protected:
    void SetUpRun() override;

private:
    void CreateWorldBossHunter();
    void CreateWorldBossMonster();
    void SendLeaveAfter(const char* name, VxBattleResult result);
    engine::Routine CoShowWorldBossResult();

    double m_accumDamage = 0;
    std::vector<VxWorldBossAttackInfo> m_attackInfos;
    engine::Ref<VxWorldBossHunterActor> m_hunter;
    engine::Ref<VxWorldBossMonsterActor> m_boss;
};
