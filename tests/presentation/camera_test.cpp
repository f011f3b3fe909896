// The follow camera: no move without a target, the facing side and its front offset, the depth
// limits, the ease clamped to one frame's landing, unscaled time, the free-x bridge values; the
// shake within its radius for its scaled duration and then back at its origin.
#include <gtest/gtest.h>

#include "../core/base/app_fixture.h"
#include "engine/time.h"
#include "presentation/camera.h"
#include "presentation/camera_shake.h"
#include "vector_expect.h"

namespace {

using vxtest::ExpectNear;

class CameraFollowTest : public vxtest::AppFixture {
protected:
    void SetUp() override {
        vxtest::AppFixture::SetUp();
        VxCamera::FacingTargetLink() = {};
        VxCameraShake::SetShakeValue(0.0f, VxCameraShake::DEFAULT_AMOUNT);
        cameraObject = engine::GameObject::Create("camera");
        camera = cameraObject->AddComponent<VxCamera>();
        // The side view: speed 5, height 3.5, angle 30, distance 10, side angle 90.
        camera->m_speed = 5;
        camera->m_height = 3.5f;
        camera->m_angle = 30;
        camera->m_dist = 10;
        camera->m_sideAngle = 90;
        camera->m_front = 3;
        hunter = engine::GameObject::Create("hunter");
        enemy = engine::GameObject::Create("enemy");
    }
    void TearDown() override {
        VxCamera::FacingTargetLink() = {};
        VxCameraShake::SetShakeValue(0.0f, VxCameraShake::DEFAULT_AMOUNT);
        vxtest::AppFixture::TearDown();
    }
    // The hunter faces the enemy: the link the actor layer installs, reduced to one unit.
    void HunterFacesEnemy() {
        VxCamera::FacingTargetLink() = [this](engine::Transform* followed) -> engine::Transform* {
            return followed == &hunter->transform() ? &enemy->transform() : nullptr;
        };
    }
    // One frame long enough for speed 5 to land (t = 2.5, clamped to 1).
    void Land() { Step(1, 0.5f); }

    engine::Ref<engine::GameObject> cameraObject;
    VxCamera* camera = nullptr;
    engine::Ref<engine::GameObject> hunter;
    engine::Ref<engine::GameObject> enemy;
};

TEST_F(CameraFollowTest, WithoutATargetOrWithFollowingOffTheCameraStays) {
    cameraObject->transform().SetPosition({1, 2, 3});
    camera->SetFollow(true);
    Land();
    ExpectNear(cameraObject->transform().position(), {1, 2, 3});
    EXPECT_EQ(camera->Pivot(), nullptr);

    camera->SetFollow(false);
    camera->SetTarget(&hunter->transform());
    Land();
    ExpectNear(cameraObject->transform().position(), {1, 2, 3});
}

TEST_F(CameraFollowTest, FacingSideDecidesTheFrontOffset) {
    const struct {
        const char* what;
        bool link;
        engine::Vector3 enemyAt;
        VxFacingSide side;
        float pivotZ;
    } cases[] = {
        {"no unit actor", false, {0, 0, 0}, VxFacingSide::RIGHT, 13},
        {"target ahead", true, {0, 0, 20}, VxFacingSide::RIGHT, 13},
        {"target behind", true, {0, 0, 2}, VxFacingSide::LEFT, 10},
        {"target on the same spot", true, {0, 0, 10}, VxFacingSide::RIGHT, 13},
        {"target above, same depth", true, {3, 5, 10}, VxFacingSide::RIGHT, 13},
    };
    hunter->transform().SetPosition({4, 0, 10});
    camera->SetTarget(&hunter->transform());
    camera->SetFollow(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        VxCamera::FacingTargetLink() = {};
        if (c.link) HunterFacesEnemy();
        enemy->transform().SetPosition(c.enemyAt);
        EXPECT_EQ(camera->GetFacingSide(), c.side);
        Land();
        ASSERT_NE(camera->Pivot(), nullptr);
        // Fixed x 0 at height 3.5; z the hunter's plus the front offset when facing right.
        ExpectNear(camera->Pivot()->position(), {0, 3.5f, c.pivotZ});
        ExpectNear(cameraObject->transform().position(), {8.660254f, 8.5f, c.pivotZ});
        ExpectNear(cameraObject->transform().forward(), {-0.8660254f, -0.5f, 0});
    }
    // A link that finds no unit behind the followed object counts as RIGHT.
    HunterFacesEnemy();
    camera->SetTarget(&enemy->transform());
    EXPECT_EQ(camera->GetFacingSide(), VxFacingSide::RIGHT);
}

TEST_F(CameraFollowTest, DepthLimitsClampThePivot) {
    const struct {
        float limitBack, limitFront, targetZ, pivotZ;
    } cases[] = {
        {5, 0, 2, 5},      // behind the back limit
        {5, 0, 5, 5},      // on it
        {5, 0, 8, 8},      // inside
        {0, 30, 35, 30},   // past the front limit
        {5, 30, 31, 30},   // both set
        {0, 0, -50, -50},  // no limits
        {0, 0, 500, 500},
    };
    camera->m_front = 0;
    camera->SetTarget(&hunter->transform());
    camera->SetFollow(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.targetZ);
        camera->m_limitBack = c.limitBack;
        camera->m_limitFront = c.limitFront;
        hunter->transform().SetPosition({9, 0, c.targetZ});
        Land();
        ExpectNear(camera->Pivot()->position(), {0, 3.5f, c.pivotZ});
    }
    // Without the fixed x the pivot follows the target's x and no limit applies.
    camera->m_isFixedX = false;
    camera->m_limitBack = 5;
    hunter->transform().SetPosition({9, 0, 2});
    Land();
    ExpectNear(camera->Pivot()->position(), {9, 3.5f, 2});
}

TEST_F(CameraFollowTest, EaseByUnscaledTimeClampedToOneFrame) {
    hunter->transform().SetPosition({0, 0, 0});
    camera->m_front = 0;
    cameraObject->transform().SetPosition({0, 0, 0});
    camera->SetTarget(&hunter->transform());
    camera->SetFollow(true);

    // t = 5 x 0.1 = 0.5: halfway to (8.660254, 8.5, 0).
    Step(1, 0.1f);
    ExpectNear(cameraObject->transform().position(), {4.330127f, 4.25f, 0});
    // The game paused: the ease runs on unscaled time.
    engine::Time::SetTimeScale(0.0f);
    Step(1, 0.1f);
    ExpectNear(cameraObject->transform().position(), {6.4951905f, 6.375f, 0});
    Step(1, 0.1f);
    ExpectNear(cameraObject->transform().position(), {7.5777225f, 7.4375f, 0});
    engine::Time::SetTimeScale(1.0f);
    // t = 2.5 is clamped to 1: it lands in one frame.
    Step(1, 0.5f);
    ExpectNear(cameraObject->transform().position(), {8.660254f, 8.5f, 0}, 1e-4f);
    ExpectNear(camera->m_desiredPosition, {8.660254f, 8.5f, 0}, 1e-4f);

    // Speed 0 freezes the camera while following stays on.
    camera->m_speed = 0;
    hunter->transform().SetPosition({0, 0, 40});
    Step(3, 0.5f);
    ExpectNear(cameraObject->transform().position(), {8.660254f, 8.5f, 0}, 1e-4f);
    EXPECT_TRUE(camera->m_isFollow);
}

TEST_F(CameraFollowTest, BridgeValuesFollowTheTargetsX) {
    camera->m_height = 0;
    camera->m_angle = 50;
    camera->m_dist = 30;
    camera->m_sideAngle = 145;
    camera->m_front = 0;
    camera->m_isFixedX = false;
    hunter->transform().SetPosition({4, 0, 7});
    camera->SetTarget(&hunter->transform());
    camera->SetFollow(true);
    Land();
    ExpectNear(camera->Pivot()->position(), {4, 0, 7});
    // Forward of (-50, 145, 0): (cos 50 sin 145, sin 50, cos 50 cos 145) = (0.368688, 0.766044, -0.526541).
    ExpectNear(cameraObject->transform().position(), {4 + 11.06064f, 22.98133f, 7 - 15.79623f});
    ExpectNear(cameraObject->transform().forward(), {-0.368688f, -0.766044f, 0.526541f});
}

TEST_F(CameraFollowTest, ImmediatePlacingIgnoresFrontLimitsAndTheFollowFlag) {
    camera->m_limitBack = 50;
    camera->m_fixedPositionX = 2;
    camera->m_isFixedX = false;  // not consulted by the immediate placing
    HunterFacesEnemy();
    enemy->transform().SetPosition({0, 0, 100});
    hunter->transform().SetPosition({6, 1, 10});

    camera->UpdateImediate();  // no target yet: nothing
    EXPECT_EQ(camera->Pivot(), nullptr);

    camera->SetTarget(&hunter->transform());
    camera->UpdateImediate();
    ExpectNear(camera->Pivot()->position(), {2, 3.5f, 10});
    ExpectNear(cameraObject->transform().position(), {10.660254f, 8.5f, 10});
    ExpectNear(cameraObject->transform().forward(), {-0.8660254f, -0.5f, 0});
    engine::Transform* pivot = camera->Pivot();

    camera->SetTargetPosition({-3, -3, 100});
    EXPECT_EQ(camera->Pivot(), pivot);  // made once
    ExpectNear(cameraObject->transform().position(), {10.660254f, 8.5f, 100});
}

TEST_F(CameraFollowTest, ShakeStaysWithinItsRadiusForItsScaledTimeThenReturns) {
    engine::Ref<engine::GameObject> shakerObject = engine::GameObject::Create("Shaker");
    VxCameraShake* shake = shakerObject->AddComponent<VxCameraShake>();
    EXPECT_EQ(shake->camTransform.get(), &shakerObject->transform());  // its own by default
    shakerObject->transform().SetLocalPosition({0.5f, 0.5f, 0});

    VxCameraShake::SetShakeValue(0.3f, 0.2f);
    int shaken = 0;
    for (int i = 0; i < 6; ++i) {  // 0.3 s in frames of 0.05 s
        Step(1, 0.05f);
        const engine::Vector3 p = shakerObject->transform().localPosition();
        EXPECT_LE(p.magnitude(), 0.2f + 1e-5f);
        EXPECT_FLOAT_EQ(p.z, 0.0f);
        if (p.magnitude() > 0) ++shaken;
    }
    EXPECT_GE(shaken, 5);
    Step(2, 0.05f);
    EXPECT_TRUE(shakerObject->transform().localPosition().Equals(engine::Vector3::zero));
    EXPECT_LE(VxCameraShake::shakeDuration, 0.0f);

    // A new shake replaces both values at once, also for a second shake component.
    engine::Ref<engine::GameObject> other = engine::GameObject::Create("other");
    other->AddComponent<VxCameraShake>();
    VxCameraShake::SetShakeValue(1.0f, 0.05f);
    Step(1, 0.05f);
    EXPECT_LE(shakerObject->transform().localPosition().magnitude(), 0.05f + 1e-6f);
    EXPECT_LE(other->transform().localPosition().magnitude(), 0.05f + 1e-6f);
}

}  // namespace
