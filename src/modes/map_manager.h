#pragma once
// VxMapManager: owns the one spawn spot every mode uses, made on the first Init and kept for the run.
#include "core/base/singleton.h"
#include "engine/object.h"
#include "engine/routine.h"

class VxAgentSpot;

class VxMapManager : public VxMonoSingletonGeneratable<VxMapManager> {
    ENGINE_COMPONENT(VxMapManager, engine::MonoBehaviour)

public:
    // The first call gets (or adds) the spot on this object and fills its offset table; later calls
    // keep the same spot as it is. Returns true.
    bool Init();
    VxAgentSpot* AgentSpot() const { return m_agentSpot.get(); }
    void SetLimitMonsterCount(int count);
    // Init (the argument is not used), then one frame.
    engine::Routine CoCreateSpotData(int n);

private:
    engine::Ref<VxAgentSpot> m_agentSpot;
};
