#include "actors/trap.h"

#include "actors/actor_manager.h"
#include "actors/unit_actor.h"
#include "combat/attack_data_manager.h"
#include "combat/unit_stats.h"
#include "core/util/util.h"
#include "presentation/sound_manager.h"
#include "presentation/visual_fx_manager.h"

using engine::Vector3;

const VxTrapKindRow& VxTrap::Row() const {
    const auto index = static_cast<std::size_t>(m_trapType);
    // A number outside the kinds is read as the first kind rather than past the table.
    return index < kTrapKindRows.size() ? kTrapKindRows[index] : kTrapKindRows[0];
}

void VxTrap::FIXED_UPDATE() {
    VxActorManager* actors = VxActorManager::IfExists();
    Vector3 at = transform().position();
    at.y = 0;
    for (int i = 0; actors != nullptr && i < actors->UnitCount(); ++i) {
        VxUnitActor* unit = actors->GetUnitAt(i);
        if (!IsEnemy(unit)) continue;
        Vector3 there = unit->Position();
        there.y = 0;
        if (!VxUtil::IsOverlapSphere(at, there, m_range, unit->Stats()->GetRadius())) continue;
        Burst();
        ShowTrapEffect();
        return;
    }
}

void VxTrap::Burst() {
    VxActorManager* actors = VxActorManager::IfExists();
    const Vector3 at = transform().position();
    for (int i = 0; actors != nullptr && i < actors->UnitCount(); ++i) {
        VxUnitActor* unit = actors->GetUnitAt(i);
        if (!IsEnemy(unit)) continue;
        const Vector3 there = unit->Position();
        if (!VxUtil::IsOverlapSphere(at, there, BURST_RANGE, unit->Stats()->GetRadius())) continue;
        // A ground-plane offset, not normalised.
        ApplyTrapEffect(*unit, Vector3{there.x - at.x, 0, there.z - at.z});
    }
    Finish();
}

void VxTrap::ShowTrapEffect() {
    const VxTrapKindRow& row = Row();
    // In the world at the trap, kept until the effect manager clears its effects.
    VxVisualFxManager::Instance()->CreateVisualFx(&gameObject(), row.burstVFx, nullptr, Vector3::zero,
                                                  Vector3::zero, false, VxVisualFxManager::KEEP_LIFE, 1.0f);
    PlaySound(row.burstSFx);
}

void VxTrap::ApplyTrapEffect(VxUnitActor& unit, Vector3 direction) {
    const VxTrapKindRow& row = Row();
    switch (row.effect) {
        case VxTrapKindRow::Effect::NOTHING:
            return;
        case VxTrapKindRow::Effect::DAMAGE: {
            VxAttackInfo record = VxAttackDataManager::Instance()->GetAttackData(
                VxElementType::DARK, m_masterID, m_masterLevel, m_damageInfo.get(), unit, m_damage, m_damage,
                m_criticalType, m_isAwaysHit, direction, m_isSkill);
            unit.AddDamage(record);
            return;
        }
        case VxTrapKindRow::Effect::STATE:
            VxPutState(&unit, row.state, m_debuffDuration, row.values, row.stateValue, direction, m_masterID,
                       m_masterLevel, m_damage);
            return;
    }
}
