#pragma once
// VxActor: base of every object the actor manager drives (units, missiles and traps, dropped items,
// experience orbs): an in-use flag for pooling, a team and a direction, and the three operations
// through which the manager creates, reuses and ticks them.
#include "core/util/behaviour.h"
#include "engine/math.h"

class VxActor : public VxBehaviour {
    ENGINE_COMPONENT(VxActor, VxBehaviour)

public:
    // m_isUsing := use, and the actor's object (with its whole tree) is shown or hidden to match.
    virtual void SetUse(bool use);
    // Subclasses prepare themselves here; called after every creation and every reuse from a pool.
    virtual bool Init() { return true; }
    // Per-frame work of the subclasses, called once per frame by the actor manager.
    virtual void Tick() {}

    int TeamIdx() const { return m_teamIdx; }

    bool m_isUsing = false;
    // Sight queries and judgement volumes compare this team; team lists compare the stat block's.
    int m_teamIdx = 0;
    engine::Vector3 m_direction{};
};
