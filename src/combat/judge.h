#pragma once
// The hit judgement volumes: short-lived invisible shapes an action event places in the world. Each
// tick a volume looks through the actor manager's units and strikes every enemy inside it at most
// once: a hit record from the attack-data manager, the target's AddDamage, and, when the blow landed,
// the attacker's hit action played on the target. VxJudgeBox reaches forward from where it was placed;
// VxJudgeCircle is a sphere that sweeps the path of a jump at least its radius long.
//
// A friendly circle (m_isApplyFreindly) deals no damage: it plays the hit action on every ally inside
// it in every tick, since allies never enter its hit list. A friendly box strikes allies with damage.
//
// Decisions:
// - The attacker is held as a handle and its critical table shared, so a volume that outlives its
//   attacker neither reads freed memory nor loses the table it was given.
// - A unit without a stat block has no id, radius or HP to strike and is passed over.
// - The hit radius is the stat block's radius getter (half the size).
// - The hit action is played through VxJudgeManager's hit-action player; while none is installed a
//   landed blow logs an error naming the action instead.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "combat/attack_info.h"
#include "core/util/behaviour.h"
#include "core/util/geometry.h"
#include "data/kinds/element_type.h"
#include "engine/math.h"
#include "engine/ref.h"

class VxCriticalTable;
class VxUnitActor;

class VxJudge : public VxBehaviour {
    ENGINE_COMPONENT(VxJudge, VxBehaviour)

public:
    void SetSkillDamageInfo(double increase, double elementDamage) {
        m_skillIncreaseDamage = increase;
        m_skillElementDamage = elementDamage;
    }
    virtual bool Init() { return true; }
    // Counts the life time down by the game's frame time while it is above 0.
    virtual void Tick();
    bool IsComplete() const { return m_lifeTime <= 0; }
    void AddHitId(int id) { m_hitIds.push_back(id); }
    bool HasHitId(int id) const;

    std::vector<int> m_hitIds;
    std::string m_skillIndex;
    VxAttackerKind m_attackerType = VxAttackerKind::NORMAL;
    double m_skillIncreaseDamage = 0;
    double m_skillElementDamage = 0;
    VxElementType m_element = VxElementType::PHYSICAL;
    int m_teamIdx = 0;
    int m_masterID = 0;
    std::int64_t m_masterLevel = 0;
    float m_hitPoint = 0;       // set by the creating event; not read here
    bool m_isNoDamage = false;  // set by the creating event; not read here
    std::shared_ptr<VxCriticalTable> m_damageInfo;
    std::string m_pathAction;
    float m_lifeTime = 0;
    double m_damage = 0;
    bool m_isApplyFreindly = false;
};

// The fields and the strike loop both shapes share; each shape gives its own test.
class VxJudgeShape : public VxJudge {
    ENGINE_COMPONENT(VxJudgeShape, VxJudge)

public:
    void Tick() override;

    bool m_isAwaysHit = false;
    bool m_isSkill = true;
    VxCriticalType m_criticalType = VxCriticalType::NORMAL;
    int m_applyID = 0;
    engine::Ref<VxUnitActor> m_masterActor;
    int m_targetId = 0;     // when not 0, the only unit (stat-block unit id) that may be struck
    int m_targetCount = 0;  // most strikes in the volume's life; 0 = no limit
    int m_hitCount = 0;
    VxObb m_obb;

protected:
    virtual bool IsInside(engine::Vector3 position, float radius) = 0;
    // With m_isApplyFreindly: true strikes the allies with damage, false only plays the hit action.
    virtual bool DamagesAllies() const = 0;
    // Runs after the loop, also when it stopped at the strike limit; not when the limit was already
    // reached before it.
    virtual void AfterStrikes() {}

private:
    // Damage, hit id and hit action for an enemy (or any unit of a friendly box).
    void Strike(VxUnitActor& unit, engine::Vector3 direction);
    void PlayHitAction(VxUnitActor& unit, engine::Vector3 direction) const;
};

class VxJudgeBox : public VxJudgeShape {
    ENGINE_COMPONENT(VxJudgeBox, VxJudgeShape)

public:
    // The box from the object's position to m_frontDist ahead, m_range to each side; it stays where it
    // was built.
    bool Init() override;

    float m_frontDist = 0;
    float m_range = 0;

protected:
    bool IsInside(engine::Vector3 position, float radius) override;
    bool DamagesAllies() const override { return true; }
};

class VxJudgeCircle : public VxJudgeShape {
    ENGINE_COMPONENT(VxJudgeCircle, VxJudgeShape)

public:
    // Starts the sweep at the attacker's position, or at its own without an attacker.
    bool Init() override;
    // The sphere at the current position; after a move of at least the radius, the box along the
    // first such move (built once and kept). With flat, every height is taken as 0.
    bool IsHit(engine::Vector3 position, float radius, bool flat);

    float m_range = 0;
    bool m_isObbDirty = true;
    engine::Vector3 m_prevPosition{};

protected:
    bool IsInside(engine::Vector3 position, float radius) override { return IsHit(position, radius, false); }
    bool DamagesAllies() const override { return false; }
    void AfterStrikes() override;
};
