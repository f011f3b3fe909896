#include "actors/boss_monster_actor.h"

#include <cmath>

#include "app/core/setting_manager.h"
#include "app/util/behaviour.h"
#include "combat/buff_container.h"
#include "combat/unit_stats.h"
#include "data/tables/monster_tables.h"
#include "presentation/damage_font_manager.h"
#include "presentation/model.h"

bool VxBossMonsterActor::Init() {
    VxMonsterActor::Init();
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
        m_killTime = 0;
        SetNextState(VxUnitState::RAGE);
    }
    if (DoKillTime) DoKillTime(m_killTime);
}

void VxBossMonsterActor::AddDamage(VxAttackInfo& record) {
    if (!m_stats || m_stats->GetHp() <= 0) return;
    if (AgentBuff()->FindEffect(VxBuffEffectType::RAGE) != nullptr || record.m_isMiss) {
        if (VxDamageFontManager* fonts = VxDamageFontManager::IfExists()) fonts->AddTextFont(&gameObject(), "Miss", 1);
        return;
    }
    const double resist = m_stats->GetElementResist(record.m_element);
    // d - d x resist x 0.01 as one product, so an endless blow without resist stays endless (inf x 0).
    double d = record.m_damage * (1.0 - resist * 0.01);
    if (record.m_criticalCount >= 1) d = record.ApplyCritical(d);
    AgentBuff()->OnDamagedBy(record.m_attackerId);
    double c = d;
    const VxSettingManager* settings = VxSettingManager::IfExists();
    if (settings && settings->GetIsOnCheatOnePunch())
        c = m_stats->GetMaxHp();
    else if (c > 0 && c < 1)
        c = 1;
    if (!std::isfinite(c)) c = c > 0 ? m_stats->GetHp() : 0;  // never a NaN or infinite HP
    m_stats->m_hp -= c;
    if (m_stats->m_hp < 0) m_stats->m_hp = 0;
    if (c != 0) {
        if (VxDamageFontManager* fonts = VxDamageFontManager::IfExists())
            fonts->AddDamageFont(&gameObject(), c, record.m_criticalCount, record.m_isSkill, false, 0);
        m_accumDamage += c;
        m_hitCount += 1;
    }
    if (VxModel* model = Model()) {
        model->ActionDamaged();
        model->SetHpRate(m_stats->GetHpRate());
    }
    if (DoDamaged) DoDamaged();
    if (m_stats->m_hp > 0) return;
    m_stats->m_hp = 0;
    SetNextState(VxUnitState::DIE);
    record.NotifyAllyKill();
    if (DoDieRecord) DoDieRecord(static_cast<std::uint32_t>(m_stats->m_uniqueId));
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
