// Transform: hierarchy, attach modes, local and world values, actions.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/engine.h"
#include "engine/test/fixture.h"
#include "engine/transform.h"
#include "engine/world.h"

using namespace engine;
using ::testing::ElementsAre;

namespace {

class TransformTest : public test::EngineFixture {
protected:
    Transform& Make(const char* name, Transform* parent = nullptr) {
        GameObject& go = *GameObject::Create(name);
        if (parent) go.transform().SetParent(parent, Attach::KeepLocal);
        return go.transform();
    }
};

#define EXPECT_V3(actual, ex, ey, ez)              \
    do {                                           \
        Vector3 a_ = (actual);                     \
        EXPECT_NEAR(a_.x, (ex), 1e-4f) << #actual; \
        EXPECT_NEAR(a_.y, (ey), 1e-4f) << #actual; \
        EXPECT_NEAR(a_.z, (ez), 1e-4f) << #actual; \
    } while (0)

TEST_F(TransformTest, WorldValuesComposeThroughTheParents) {
    Transform& p = Make("p");
    p.SetLocalPosition({10, 0, 0});
    p.SetLocalEulerAngles({0, 90, 0});
    p.SetLocalScale({2, 2, 2});
    Transform& c = Make("c", &p);
    c.SetLocalPosition({0, 0, 1});  // forward of the parent, scaled by 2
    EXPECT_V3(c.position(), 12, 0, 0);
    EXPECT_V3(c.forward(), 1, 0, 0);
    EXPECT_V3(c.lossyScale(), 2, 2, 2);
    EXPECT_V3(c.eulerAngles(), 0, 90, 0);

    c.SetPosition({10, 4, 0});
    EXPECT_V3(c.localPosition(), 0, 2, 0);
    c.SetRotation(Quaternion::identity);
    EXPECT_V3(c.localEulerAngles(), 0, 270, 0);  // read in [0, 360)

    const Vector3 world{3, -1, 7};
    EXPECT_V3(c.InverseTransformPoint(c.TransformPoint(world)), 3, -1, 7);
    EXPECT_V3(p.TransformDirection({0, 0, 1}), 1, 0, 0);  // rotation only
    EXPECT_V3(p.TransformVector({0, 0, 1}), 2, 0, 0);     // rotation and scale
    EXPECT_V3(p.InverseTransformDirection({1, 0, 0}), 0, 0, 1);
}

TEST_F(TransformTest, AttachModesPlaceTheChild) {
    struct Case {
        Attach mode;
        Vector3 localPos, localEuler, localScale;
        Vector3 worldPos;
    };
    // Parent at (10,0,0), turned 90 degrees about y, scale 2. The child starts as a root at
    // (10,0,4) with y rotation 180 and scale 4 x 4 x 4 and local scale (4,4,4).
    const Case cases[] = {
        {Attach::KeepWorld, {-2, 0, 0}, {0, 90, 0}, {2, 2, 2}, {10, 0, 4}},
        {Attach::Reset, {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, {10, 0, 0}},
        {Attach::ResetKeepScale, {0, 0, 0}, {0, 0, 0}, {4, 4, 4}, {10, 0, 0}},
        {Attach::KeepLocal, {10, 0, 4}, {0, 180, 0}, {4, 4, 4}, {18, 0, -20}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(static_cast<int>(k.mode));
        Transform& p = Make("p");
        p.SetLocalPosition({10, 0, 0});
        p.SetLocalEulerAngles({0, 90, 0});
        p.SetLocalScale({2, 2, 2});
        Transform& c = Make("c");
        c.SetPosition({10, 0, 4});
        c.SetEulerAngles({0, 180, 0});
        c.SetLocalScale({4, 4, 4});
        c.SetParent(&p, k.mode);
        EXPECT_EQ(c.parent(), &p);
        EXPECT_V3(c.localPosition(), k.localPos.x, k.localPos.y, k.localPos.z);
        EXPECT_V3(c.localEulerAngles(), k.localEuler.x, k.localEuler.y, k.localEuler.z);
        EXPECT_V3(c.localScale(), k.localScale.x, k.localScale.y, k.localScale.z);
        EXPECT_V3(c.position(), k.worldPos.x, k.worldPos.y, k.worldPos.z);
        Destroy(p.gameObject());
        Step();
    }
}

TEST_F(TransformTest, DetachingKeepsTheWorldPlacementByDefault) {
    Transform& p = Make("p");
    p.SetLocalPosition({1, 2, 3});
    p.SetLocalEulerAngles({0, 0, 90});
    Transform& c = Make("c", &p);
    c.SetLocalPosition({1, 0, 0});
    const Vector3 before = c.position();
    c.SetParent(nullptr);
    EXPECT_EQ(c.parent(), nullptr);
    EXPECT_V3(c.localPosition(), before.x, before.y, before.z);
    EXPECT_V3(c.localEulerAngles(), 0, 0, 90);
    EXPECT_EQ(world().SceneRoots().back(), &c.gameObject());
}

// Where a transform was found last is only a hint: siblings that came, went or moved before it (and
// roots, for a root) leave every index right.
TEST_F(TransformTest, SiblingIndexFollowsSiblingsThatComeAndGo) {
    Transform& root = Make("root");
    std::vector<Transform*> kids;
    for (const char* name : {"k0", "k1", "k2", "k3", "k4", "k5", "k6", "k7"})
        kids.push_back(&Make(name, &root));
    for (std::size_t i = 0; i < kids.size(); ++i) EXPECT_EQ(kids[i]->GetSiblingIndex(), i);
    auto expectOrder = [&](std::vector<int> order) {
        ASSERT_EQ(root.childCount(), order.size());
        for (std::size_t i = 0; i < order.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(kids[static_cast<std::size_t>(order[i])]->GetSiblingIndex(), i);
        }
    };
    kids[0]->SetParent(nullptr);
    kids[3]->SetParent(nullptr);
    expectOrder({1, 2, 4, 5, 6, 7});
    kids[7]->SetAsFirstSibling();
    expectOrder({7, 1, 2, 4, 5, 6});
    kids[0]->SetParent(&root);
    expectOrder({7, 1, 2, 4, 5, 6, 0});
    EXPECT_EQ(kids[3]->GetSiblingIndex(), 1u) << "the second root, after root";
    root.GetChild(1)->SetParent(nullptr);  // k1 after k3 among the roots
    EXPECT_EQ(kids[1]->GetSiblingIndex(), 2u);
    EXPECT_EQ(kids[3]->GetSiblingIndex(), 1u);
}

TEST_F(TransformTest, HierarchyOrderSiblingsAndPaths) {
    Transform& root = Make("root");
    Transform& a = Make("a", &root);
    Transform& b = Make("b", &root);
    Transform& b1 = Make("b1", &b);
    b.gameObject().SetActive(false);
    EXPECT_EQ(root.childCount(), 2u);
    EXPECT_EQ(root.GetChild(0), &a);
    EXPECT_EQ(root.GetChild(1), &b);
    EXPECT_EQ(root.GetChild(2), nullptr);
    EXPECT_EQ(root.Find("b/b1"), &b1);    // inactive included
    EXPECT_EQ(root.Find("b1"), nullptr);  // direct children only
    EXPECT_EQ(root.Find("b//b1"), nullptr);
    EXPECT_EQ(root.Find(""), nullptr);
    EXPECT_EQ(&b1.root(), &root);
    EXPECT_TRUE(b1.IsChildOf(root));
    EXPECT_TRUE(b1.IsChildOf(b1));
    EXPECT_FALSE(a.IsChildOf(b));

    b.SetAsFirstSibling();
    EXPECT_EQ(root.GetChild(0), &b);
    EXPECT_EQ(a.GetSiblingIndex(), 1u);
    b.SetSiblingIndex(99);
    EXPECT_EQ(b.GetSiblingIndex(), 1u);

    root.DetachChildren();
    EXPECT_EQ(root.childCount(), 0u);
    EXPECT_EQ(a.parent(), nullptr);
    EXPECT_EQ(b1.parent(), &b);
    EXPECT_THAT(world().SceneRoots(), ElementsAre(&root.gameObject(), &a.gameObject(), &b.gameObject()));
}

TEST_F(TransformTest, CyclesAreRefusedAndLogged) {
    Transform& a = Make("a");
    Transform& b = Make("b", &a);
    Transform& c = Make("c", &b);
    ExpectError("'a' cannot go under 'c'");
    a.SetParent(&c);
    EXPECT_EQ(a.parent(), nullptr);
    EXPECT_EQ(c.parent(), &b);
    ExpectError("'b' cannot go under 'b'");
    b.SetParent(&b);
    EXPECT_EQ(b.parent(), &a);
}

TEST_F(TransformTest, ActionsMoveAndTurn) {
    Transform& t = Make("t");
    t.SetEulerAngles({0, 90, 0});
    t.Translate({0, 0, 1});  // self space: along its forward (world +x)
    EXPECT_V3(t.position(), 1, 0, 0);
    t.Translate({0, 0, 1}, Space::World);
    EXPECT_V3(t.position(), 1, 0, 1);

    t.Rotate({0, 90, 0});
    EXPECT_V3(t.eulerAngles(), 0, 180, 0);
    t.Rotate(Vector3::up, -90, Space::World);
    EXPECT_V3(t.eulerAngles(), 0, 90, 0);

    t.SetPosition({1, 0, 0});
    t.RotateAround(Vector3::zero, Vector3::up, 90);
    EXPECT_V3(t.position(), 0, 0, -1);
    EXPECT_V3(t.eulerAngles(), 0, 180, 0);

    t.LookAt({0, 0, 5});
    EXPECT_V3(t.forward(), 0, 0, 1);
    t.LookAt(t.position());  // no direction: unchanged
    EXPECT_V3(t.forward(), 0, 0, 1);
}

TEST_F(TransformTest, LocalEulerAnglesReadInRange) {
    Transform& t = Make("t");
    t.SetLocalEulerAngles({-90, 0, 0});
    EXPECT_V3(t.localEulerAngles(), 270, 0, 0);
    t.SetLocalEulerAngles({0, 450, 0});
    EXPECT_V3(t.localEulerAngles(), 0, 90, 0);
}

}  // namespace
