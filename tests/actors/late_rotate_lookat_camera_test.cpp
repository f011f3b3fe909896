// The late rotation offset on top of the animated pose and its blend, and the facing of a target, at
// a fixed frame time, both as the templates carry them.
#include <gtest/gtest.h>

#include "../core/base/app_fixture.h"
#include "actors/late_rotate.h"
#include "actors/lookat_camera.h"
#include "core/base/resource_manager.h"
#include "core/util/util.h"
#include "engine/math.h"
#include "engine/transform.h"

namespace {

using engine::Quaternion;
using engine::Vector3;

// Builds two small templates in a temporary content folder and clones them through the resource
// manager, so both components are tested with the field values a template gives them. Each test
// steps the app by 0.05 s, the frame time that the expected blend shares are worked out from.
class RotationTest : public vxtest::AppFixture {
protected:
    // resourceRoot is set in the constructor because gtest runs it before SetUp, where the base
    // fixture starts the app.
    RotationTest() : dir("rotation") {
        dir.CopyContent("engine/layers.txt");
        dir.Write("model/twist.tmpl", R"(<template><object name="twist">
  <object name="bone"><component class="VxLateRotate" m_x="10" m_z="30"/></object>
  <object name="still"><component class="VxLateRotate"/></object>
</object></template>)");
        // The target "@eye" is resolved by id although the eye comes after the face in the
        // template.
        dir.Write("model/label.tmpl", R"(<template><object name="label">
  <object name="face"><component class="VxLookatCamera" m_target="@eye"/></object>
  <object name="eye" id="eye" position="3 4 0"/>
  <object name="blind"><component class="VxLookatCamera"/></object>
</object></template>)");
        resourceRoot = dir.path();
    }
    // The animation's pose for this frame, then the frame.
    void PosedFrame(engine::GameObject* bone, Vector3 pose) {
        // The pose has to be written again before each step, as an animation would do, so that the
        // offset lands on a fresh pose and not on last frame's twisted one.
        bone->transform().SetLocalEulerAngles(pose);
        Step(1, 0.05f);
    }
    // Compares the raw numbers without wrapping, so 350 and -10 would count as different angles.
    static void ExpectAngles(Vector3 actual, Vector3 expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-3);
        EXPECT_NEAR(actual.y, expected.y, 1e-3);
        EXPECT_NEAR(actual.z, expected.z, 1e-3);
    }

    vxtest::TempDir dir;
};

TEST_F(RotationTest, TheOffsetTwistsEachFramesPoseOnceAndZeroLeavesItAlone) {
    engine::GameObject* model = VxResourceManager::Instance()->GetClone("model/twist");
    ASSERT_NE(model, nullptr);
    engine::GameObject* bone = VxUtil::FindChild(model, "bone", true);
    engine::GameObject* still = VxUtil::FindChild(model, "still", true);
    ASSERT_NE(bone, nullptr);
    ASSERT_NE(still, nullptr);
    for (int frame = 0; frame < 3; ++frame) {
        PosedFrame(bone, {0, 20, 0});
        ExpectAngles(bone->transform().localEulerAngles(), {10, 20, 30});  // no accumulation
    }
    PosedFrame(bone, {0, 350, 0});
    ExpectAngles(bone->transform().localEulerAngles(), {10, 350, 30});
    PosedFrame(still, {5, 20, 40});
    ExpectAngles(still->transform().localEulerAngles(), {5, 20, 40});
}

TEST_F(RotationTest, TheBlendClosesItsShareOfWhatIsLeftAndASecondTargetStartsFromThere) {
    engine::GameObject* model = VxResourceManager::Instance()->GetClone("model/twist");
    ASSERT_NE(model, nullptr);
    auto* twist = VxUtil::FindChild(model, "bone", true)->GetComponent<VxLateRotate>();
    ASSERT_NE(twist, nullptr);
    // This step sets the frame time of 0.05 that the first SetTargetRoate works with: the call
    // itself already moves x from 10 to 13 and y from 0 to 3.
    Step(1, 0.05f);
    // Shares 0.05 / (1/6) = 0.3, then 0.6, 0.9 and 1 of the rest.
    twist->SetTargetRoate(20, 10, 30);
    EXPECT_NEAR(twist->m_x, 13, 1e-3);
    EXPECT_NEAR(twist->m_y, 3, 1e-3);
    Step(1, 0.05f);
    EXPECT_NEAR(twist->m_x, 17.2f, 1e-3);
    EXPECT_NEAR(twist->m_y, 7.2f, 1e-3);
    // The new target drops the old blend and its share begins at 0.3 again: 17.2 x 0.7 = 12.04,
    // and 7.2 + 0.3 x 2.8 = 8.04.
    twist->SetTargetRoate(0, 10, 30);  // restarted from 17.2 and 7.2
    EXPECT_NEAR(twist->m_x, 12.04f, 1e-3);
    EXPECT_NEAR(twist->m_y, 8.04f, 1e-3);
    // What is left of x shrinks by 0.6, 0.9 and then 1: 12.04 x 0.4 = 4.816, x 0.1 = 0.4816, then
    // exactly 0.
    const float rest[][2] = {{4.816f, 9.216f}, {0.4816f, 9.9216f}, {0, 10}};
    for (const auto& expected : rest) {
        Step(1, 0.05f);
        EXPECT_NEAR(twist->m_x, expected[0], 1e-3);
        EXPECT_NEAR(twist->m_y, expected[1], 1e-3);
    }
    EXPECT_FLOAT_EQ(twist->m_z, 30);
    Step(3, 0.05f);
    EXPECT_FLOAT_EQ(twist->m_x, 0);
    EXPECT_FLOAT_EQ(twist->m_y, 10);
    // The current offsets: nothing starts.
    twist->m_x = 5;
    // A blend still running towards the old target would pull x away from 5 during the three
    // steps.
    twist->SetTargetRoate(5, 10, 30);
    Step(3, 0.05f);
    EXPECT_FLOAT_EQ(twist->m_x, 5);
}

TEST_F(RotationTest, AFacingObjectLooksAtItsTargetOnAllAxes) {
    engine::GameObject* label = VxResourceManager::Instance()->GetClone("model/label");
    ASSERT_NE(label, nullptr);
    engine::GameObject* face = VxUtil::FindChild(label, "face", true);
    engine::GameObject* eye = VxUtil::FindChild(label, "eye", true);
    engine::GameObject* blind = VxUtil::FindChild(label, "blind", true);
    ASSERT_NE(face, nullptr);
    ASSERT_NE(eye, nullptr);
    ASSERT_NE(blind, nullptr);
    auto* look = face->GetComponent<VxLookatCamera>();
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(look->m_target.get(), eye);
    EXPECT_FLOAT_EQ(look->m_speed, 3);
    EXPECT_FLOAT_EQ(look->m_sideAngle, 135);
    // A turn of 45 degrees tells an untouched rotation apart from one reset to identity.
    blind->transform().SetRotation(Quaternion::Euler(0, 45, 0));
    Step(1, 0.05f);
    // From the origin to (3, 4, 0) is 5 units, so the unit direction is (0.6, 0.8, 0), reached in
    // full after a single step.
    const Vector3 forward = face->transform().forward();
    EXPECT_NEAR(forward.x, 0.6f, 1e-4);
    EXPECT_NEAR(forward.y, 0.8f, 1e-4);
    EXPECT_NEAR(forward.z, 0, 1e-4);
    EXPECT_EQ(blind->transform().rotation(), Quaternion::Euler(0, 45, 0));  // no target: untouched
    face->transform().SetPosition(eye->transform().position());
    Step(1, 0.05f);
    EXPECT_EQ(face->transform().rotation(), Quaternion::identity);  // the zero vector's look rotation
}

}  // namespace
