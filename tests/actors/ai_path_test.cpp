// The path mover: its physics set-up, the straight walking step (zero direction, overshoot), arrival
// to a point and to a followed object (whose height counts), teleporting and resuming.
#include <gtest/gtest.h>

#include <limits>

#include "actors/ai_path.h"
#include "engine/present/physics.h"
#include "engine/test/fixture.h"
#include "engine/transform.h"

namespace {

using engine::Vector3;

// Tests build a walker at a known spot, give it a speed and destination, and drive it by hand, so
// positions follow from speed times frame time. Forced steps and teleports act inside the call
// itself, without a Tick.
class AIPathTest : public engine::test::EngineFixture {
protected:
    VxAIPath* Walker(Vector3 at = {}) {
        engine::Ref<engine::GameObject> go = engine::GameObject::Create("unit");
        go->transform().SetPosition(at);
        VxAIPath* path = go->AddComponent<VxAIPath>();
        EXPECT_TRUE(path->Init());
        return path;
    }
    void Walk(VxAIPath* path, int frames, float dt) {
        for (int i = 0; i < frames; ++i) {
            // The frame comes before the Tick because the walker moves by the current frame time,
            // which must already be dt when Tick runs.
            Step(1, dt);
            path->Tick();
        }
    }
    static Vector3 At(VxAIPath* path) { return path->transform().position(); }
};

TEST_F(AIPathTest, InitSetsUpABodyThatNeverMovesByItself) {
    VxAIPath* path = Walker();
    engine::Rigidbody* body = path->Body();
    engine::CapsuleCollider* capsule = path->Capsule();
    ASSERT_NE(body, nullptr);
    ASSERT_NE(capsule, nullptr);
    EXPECT_EQ(body->mass, 0.1f);
    EXPECT_EQ(body->drag, std::numeric_limits<float>::max());
    EXPECT_EQ(body->angularDrag, 0.05f);
    EXPECT_FALSE(body->useGravity);
    EXPECT_FALSE(body->isKinematic);
    EXPECT_EQ(body->constraints, engine::RigidbodyConstraints::FreezeRotation);
    EXPECT_EQ(capsule->radius, 0.5f);
    EXPECT_EQ(capsule->height, 2.0f);
    EXPECT_EQ(capsule->center, (Vector3{0, 1, 0}));
    EXPECT_EQ(capsule->direction, 1);
    EXPECT_FALSE(capsule->isTrigger);
    EXPECT_TRUE(path->Init());  // again: the same body and capsule
    // A second Init must find the body it added before; adding one blindly would make this count
    // 2.
    EXPECT_EQ(path->gameObject().GetComponents<engine::Rigidbody>().size(), 1u);
}

TEST_F(AIPathTest, ADestinationStraightAboveNeitherMovesNorTurns) {
    VxAIPath* path = Walker({1, 0, 1});
    path->transform().SetRotation(engine::Quaternion::Euler(0, 30, 0));
    const engine::Quaternion before = path->transform().rotation();
    path->SetSpeed(5);
    // The destination differs from the position in y alone, so the flat direction is zero and
    // there is nothing to normalise or to face.
    path->SetMove(Vector3{1, 7, 1});
    Walk(path, 3, 0.1f);
    EXPECT_EQ(At(path), (Vector3{1, 0, 1}));
    EXPECT_TRUE(path->transform().rotation().Equals(before));
}

TEST_F(AIPathTest, WalkingKeepsTheHeightFacesTheWayAndOvershootsUntilStopped) {
    VxAIPath* path = Walker({0, 2, 0});
    path->SetSpeed(15);
    path->SetMove(Vector3{0, 0, 1});
    Walk(path, 1, 0.1f);  // one step of 1.5 passes the point
    EXPECT_NEAR(At(path).z, 1.5f, 1e-5);
    EXPECT_EQ(At(path).y, 2);
    EXPECT_NEAR(path->transform().forward().z, 1, 1e-5);
    // The step is not cut to the distance left: from 1.5 the way to 1 points back, and a full 1.5
    // lands on 0.
    Walk(path, 1, 0.1f);  // and back
    EXPECT_NEAR(At(path).z, 0.0f, 1e-5);
    EXPECT_NEAR(path->transform().forward().z, -1, 1e-5);
    path->Stop();
    Walk(path, 2, 0.1f);
    EXPECT_NEAR(At(path).z, 0.0f, 1e-5);
    path->CheckCanMove();  // the destination was kept
    Walk(path, 1, 0.1f);
    EXPECT_NEAR(At(path).z, 1.5f, 1e-5);
}

TEST_F(AIPathTest, ArrivalToAFollowedObjectCountsItsHeight) {
    VxAIPath* path = Walker();
    engine::Ref<engine::GameObject> target = engine::GameObject::Create("target");
    target->transform().SetPosition({0, 3, 4});
    path->SetSpeed(10);
    // The target is 5 away at the start, from 3 up and 4 ahead, so 0.5 is not reached.
    path->SetMoveTarget(target.get());
    EXPECT_FALSE(path->IsReachedByDistance(0.5f));
    // Speed 10 at 0.1 s makes 1 per frame, so four frames cover the flat 4 while the height of 3
    // stays open.
    Walk(path, 4, 0.1f);  // on the ground below it, flat distance 0
    EXPECT_NEAR(At(path).z, 4, 1e-4);
    EXPECT_FALSE(path->IsReachedByDistance(0.5f));  // 3 above
    EXPECT_TRUE(path->IsReachedByDistance(3.01f));
    target->transform().SetPosition({0, 0.2f, 4});
    EXPECT_TRUE(path->IsReachedByDistance(0.5f));
    path->SetPosition(Vector3{9, 0, 9}, true);  // a teleport stops the following
    EXPECT_EQ(path->FollowTarget(), nullptr);
    EXPECT_EQ(At(path), (Vector3{9, 0, 9}));
    // Exactly at the distance counts as arrived.
    target->transform().SetPosition({9, 0.5f, 9});
    // The target hangs exactly 0.5 above the walker. That value has an exact float form, so the
    // edge can be tested without a tolerance.
    path->SetMoveTarget(target.get());
    EXPECT_TRUE(path->IsReachedByDistance(0.5f));
    EXPECT_FALSE(path->IsReachedByDistance(0.4999f));
}

TEST_F(AIPathTest, ForcedStepsStopTheWalk) {
    VxAIPath* path = Walker();
    path->SetMove(Vector3{0, 0, 10});
    // Sets the frame time to 0.5 s for the forced steps below. No Tick follows, so the walk
    // towards z 10 has not left the origin.
    Step(1, 0.5f);
    const Vector3 facing = path->transform().forward();
    // Direction times speed 4 times 0.5 s gives 2, applied within the call.
    path->SetMove(Vector3{1, 0, 0}, 4, true);
    EXPECT_FALSE(path->IsMoving());
    EXPECT_EQ(At(path), (Vector3{2, 0, 0}));
    EXPECT_EQ(path->transform().forward(), facing) << "the rotation kept";
    // Not kept: a factor of 0.5 x 360 turns it to the step's direction at once.
    path->SetMove(Vector3{-1, 0, 0}, 2, false);
    // The step back is 2 x 0.5 = 1, from x 2 to x 1.
    EXPECT_EQ(At(path), (Vector3{1, 0, 0}));
    EXPECT_NEAR(path->transform().forward().x, -1, 1e-5);
    // Here the distance is 3 x 2 = 6 and the 0.5 s frame time does not enter; with it z would be
    // 3.
    path->SetMoveEx(Vector3{0, 0, 1}, 3, 2);
    EXPECT_EQ(At(path), (Vector3{1, 0, 6}));
    EXPECT_NEAR(path->transform().forward().x, -1, 1e-5) << "the plain step does not turn";
}

}  // namespace
