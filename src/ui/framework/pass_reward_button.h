#pragma once
// VxPassRewardButton: a reward slot of the season-pass window with a lock object and a received mark.
#include "core/util/behaviour.h"
#include "engine/object.h"
#include "engine/ref.h"

class VxPassRewardButton : public VxBehaviour {
    ENGINE_COMPONENT(VxPassRewardButton, VxBehaviour)
    ENGINE_FIELDS(VxPassRewardButton, (m_goLock)(m_goRecievedReward))

public:
    // The lock shows exactly when locked, the received mark exactly when not.
    void SetLock(bool locked);
    // The received mark shows exactly when received.
    void SetRecieved(bool received);
    // Hides both.
    void ActiveRequired();

    engine::Ref<engine::GameObject> m_goLock;
    engine::Ref<engine::GameObject> m_goRecievedReward;
};
