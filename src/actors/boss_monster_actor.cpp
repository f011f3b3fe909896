/*
 * Adds an enrage countdown and rage immunity to the monster's tick and hit handling, and picks the
 * phase monster's active skill from its remaining HP after a hit.
 */
#include "actors/boss_monster_actor.h"

#include <cmath>

#include "combat/buff_container.h"
#include "combat/unit_stats.h"
#include "core/util/behaviour.h"
#include "data/tables/monster_tables.h"
#include "presentation/damage_font_manager.h"

bool VxBossMonsterActor::Init() {
    VxMonsterActor::Init();
    // The limit is copied here, so a later change of LimitTime does not reach a countdown already
    // set.
    m_killTime = LimitTime();
    AgentBuff()->ClearEffects();
    return true;
}

void VxBossMonsterActor::Tick() {
    VxMonsterActor::Tick();
    UpdateKillTime();
}

void VxBossMonsterActor::UpdateKillTime() {
    if (!m_isActiveKillTime || m_killTime <= 0) return;
    m_killTime -= VxTime::deltaTime();
    if (m_killTime <= 0) {
        // Resting at exactly 0 makes the guard above stop later ticks, so RAGE is requested once
        // and the callback's last value is 0.
        m_killTime = 0;
        SetNextState(VxUnitState::RAGE);
    }
    if (DoKillTime) DoKillTime(m_killTime);
}

void VxBossMonsterActor::AddDamage(VxAttackInfo& record) {
    if (!m_stats || m_stats->GetHp() <= 0) return;
    if (AgentBuff()->FindEffect(VxBuffEffectType::RAGE) != nullptr) {
        if (VxDamageFontManager* fonts = VxDamageFontManager::IfExists())
            fonts->AddTextFont(&gameObject(), "Miss", 1);
        return;
    }
    VxMonsterActor::AddDamage(record);
}

bool VxMonsterAiPhase3_A::Init() {
    VxMonsterActor::Init();
    m_phase = 1;
    return true;
}

void VxMonsterAiPhase3_A::AddDamage(VxAttackInfo& record) {
    VxMonsterActor::AddDamage(record);
    UpdatePhase();
}

void VxMonsterAiPhase3_A::UpdatePhase() {
    if (m_phase > 2 || !m_stats || !m_data) return;
    const float rate = m_stats->GetHpRate() * 100.0f;
    const int p = std::isfinite(rate) ? static_cast<int>(rate) : 0;
    // The list is read from its end, starting at phase 3. With {100, 70, 40} and 55 percent, 40 is
    // passed over and 70 matches: phase 2, GetSkill(1).
    const auto& thresholds = m_data->intListA;
    int phase = 3;
    for (auto it = thresholds.rbegin(); it != thresholds.rend(); ++it, --phase) {
        if (*it < p) continue;
        if (phase != m_phase) {
            m_phase = phase;
            m_activeSkill = GetSkill(phase - 1);
        }
        return;
    }
}
