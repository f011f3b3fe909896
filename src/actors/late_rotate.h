#pragma once
// VxLateRotate: twists an object (a bone of a unit's model) by a fixed angular offset on top of the
// pose the animation gave it this frame; SetTargetRoate blends the offset to new angles over 1/6 s of
// game time, each step closing the given share of what is left, so the approach is front-loaded.
// Because the animation writes the pose again every frame, the offset never accumulates there.
#include "core/util/behaviour.h"
#include "engine/object.h"
#include "engine/routine.h"

class VxLateRotate : public VxBehaviour {
    ENGINE_COMPONENT(VxLateRotate, VxBehaviour)
    ENGINE_FIELDS(VxLateRotate, (m_x)(m_y)(m_z))

public:
    static constexpr float BLEND_SECONDS = 0.16666666f;

    // The local Euler angles (read in [0, 360)) plus the offsets.
    void LateUpdate() override;
    // New target offsets in degrees: nothing when they equal the current offsets exactly; otherwise
    // every routine of the component stops and the blend starts again from the current offsets.
    void SetTargetRoate(float x, float y, float z);

    float m_x = 0;
    float m_y = 0;
    float m_z = 0;
    float m_targetX = 0;
    float m_targetY = 0;
    float m_targetZ = 0;

private:
    engine::Routine CoBlendRotate();
};
