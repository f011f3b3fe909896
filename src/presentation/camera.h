#pragma once
// VxCamera: follows a target (as a rule the player's hunter) from a pivot "camera target". The pivot
// sits at the target's depth (z), at a fixed height and, in the side-scrolling modes, at a fixed x;
// the camera sits m_dist in front of the pivot along the pivot's rotation and eases there in
// unscaled time, so the follow goes on while the game is paused.
//
// Decisions:
// - The facing side needs the followed unit's current target, which the actor layer holds. It is
//   asked through FacingTargetLink() (installed by the actor layer) in place of keeping the
//   target's unit actor (m_targetActor): the transform the followed object's unit faces, or none
//   when it is no unit or has no target. Without a link every target counts as facing RIGHT, as a
//   target that is no unit does.
// - The rotation eases with a spherical interpolation by the same factor as the position.
#include <array>
#include <functional>

#include "core/util/behaviour.h"
#include "engine/enum_names.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/transform.h"

#define VX_FACING_SIDES(X) X(LEFT, 0) X(RIGHT)
ENGINE_ENUM(VxFacingSide, int, VX_FACING_SIDES)

class VxCamera : public VxBehaviour {
    ENGINE_COMPONENT(VxCamera, VxBehaviour)

public:
    static constexpr const char* PIVOT_NAME = "camera target";

    using FacingTargetFn = std::function<engine::Transform*(engine::Transform* followed)>;
    static FacingTargetFn& FacingTargetLink() {
        static FacingTargetFn link;
        return link;
    }

    void SetTarget(engine::Transform* target);
    engine::Transform* GetTarget() const { return m_target.get(); }
    void SetFollow(bool on) { m_isFollow = on; }
    void SetFixedPositionX(float x) { m_fixedPositionX = x; }
    VxFacingSide GetFacingSide() const;
    // Places the camera at once for the current target (no front offset, no limits).
    void UpdateImediate();
    // Places the camera at once for a point: only its z is used.
    void SetTargetPosition(engine::Vector3 point);
    engine::Transform* Pivot() const { return m_pivot.get(); }

    void Update() override;

    engine::Ref<engine::GameObject> m_pivotObject;
    engine::Ref<engine::Transform> m_pivot;
    engine::Ref<engine::Transform> m_target;
    float m_speed = 3.0f;
    float m_height = 0.5f;
    float m_angle = 35.0f;
    float m_dist = 60.0f;
    float m_sideAngle = 135.0f;
    float m_front = 3.0f;
    float m_limitBack = 0.0f;
    float m_limitFront = 0.0f;
    float m_fixedPositionX = 0.0f;
    engine::Vector3 m_desiredPosition{};
    bool m_isFollow = false;
    bool m_isFixedX = true;
    // Two transforms the modes hand over (SetLimitTargets); the follow itself does not read them.
    std::array<engine::Ref<engine::Transform>, 2> m_limitTargets;

private:
    void EnsurePivot();
    // Puts the pivot at p with its rotation and returns the direction from the camera spot to it.
    engine::Vector3 PlacePivot(engine::Vector3 p);
    void PlaceAt(float z);
};
