// VxUtil on engine objects: tree search, attach, destroy, layers, random numbers, frames, mail.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "core/util/util.h"
#include "engine/application.h"
#include "engine/random.h"
#include "engine/test/fixture.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/ui/widget.h"

using engine::GameObject;
using engine::Ref;
using engine::Transform;
using engine::Vector3;
using ::testing::ElementsAre;

namespace {

class Marker : public engine::MonoBehaviour {
public:
    int value = 0;
};

class UtilTreeTest : public engine::test::EngineFixture {
protected:
    GameObject* Make(const std::string& name, GameObject* parent = nullptr) {
        GameObject* go = GameObject::Create(name).get();
        if (parent) go->transform().SetParent(&parent->transform());
        return go;
    }
    static std::vector<std::string> ChildNames(GameObject* go) {
        std::vector<std::string> out;
        for (Transform* t : go->transform().children()) out.push_back(t->gameObject().name());
        return out;
    }
};

TEST_F(UtilTreeTest, FindChildIsPreOrderWithAndWithoutInactiveObjects) {
    //  root
    //  |- a (inactive) - x#1
    //  |- b - x#2
    //  |      `- x#3 (under x#2)
    //  `- x#4
    GameObject* root = Make("root");
    GameObject* a = Make("a", root);
    GameObject* x1 = Make("x", a);
    GameObject* b = Make("b", root);
    GameObject* x2 = Make("x", b);
    GameObject* x3 = Make("x", x2);
    GameObject* x4 = Make("x", root);
    a->SetActive(false);
    (void)x3;
    (void)x4;

    EXPECT_EQ(VxUtil::FindChild(root, "x", true), x1);
    EXPECT_EQ(VxUtil::FindChild(root, "x", false), x2);
    EXPECT_EQ(VxUtil::FindChild(root, "root", false), root) << "the object itself comes first";
    EXPECT_EQ(VxUtil::FindChild(&root->transform(), "b", false), b) << "a component stands for its object";
    EXPECT_EQ(VxUtil::FindChild(a, "a", false), nullptr);
    EXPECT_EQ(VxUtil::FindChild(a, "a", true), a);
    EXPECT_EQ(VxUtil::FindChild(root, "X", true), nullptr) << "names match exactly";
    EXPECT_EQ(VxUtil::FindChild(root, "missing", true), nullptr);
    EXPECT_EQ(VxUtil::FindChild(Ref<GameObject>(root), "b", false), b);

    Marker* m = x1->AddComponent<Marker>();
    EXPECT_EQ(VxUtil::FindChildComponent<Marker>(root, "x"), m) << "inactive objects included";
    EXPECT_EQ(VxUtil::FindChildComponent<Marker>(root, "b"), nullptr);

    EXPECT_EQ(VxUtil::FindParent(x3, "b"), b);
    EXPECT_EQ(VxUtil::FindParent(x3, "x"), x3) << "the object itself first";
    EXPECT_EQ(VxUtil::FindParent(x3, "a"), nullptr);
}

TEST_F(UtilTreeTest, GetOrAddComponentAddsOnlyWhenMissing) {
    GameObject* go = Make("go");
    Marker* first = VxUtil::GetOrAddComponent<Marker>(go);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(VxUtil::GetOrAddComponent<Marker>(&go->transform()), first);
    EXPECT_EQ(go->GetComponents<Marker>().size(), 1u);
}

TEST_F(UtilTreeTest, AttachResetsTheLocalPlacement) {
    GameObject* parent = Make("parent");
    parent->transform().SetPosition({10, 0, 0});
    parent->transform().SetLocalScale({2, 2, 2});
    struct Row {
        bool keepScale;
        Vector3 expectedScale;
    } rows[] = {{false, {1, 1, 1}}, {true, {3, 3, 3}}};
    for (const Row& r : rows) {
        GameObject* child = Make("child");
        child->transform().SetPosition({1, 2, 3});
        child->transform().SetLocalRotation(engine::Quaternion::Euler(0, 90, 0));
        child->transform().SetLocalScale({3, 3, 3});
        if (r.keepScale)
            VxUtil::AttachChildKeepScale(parent, child);
        else
            VxUtil::AttachChild(parent, child);
        EXPECT_EQ(child->transform().parent(), &parent->transform());
        EXPECT_TRUE(child->transform().localPosition() == Vector3::zero);
        EXPECT_TRUE(child->transform().localRotation() == engine::Quaternion::identity);
        EXPECT_TRUE(child->transform().localScale() == r.expectedScale) << r.keepScale;
        EXPECT_TRUE(child->transform().position() == Vector3(10, 0, 0));
    }
}

TEST_F(UtilTreeTest, AttachWithPanelDepthTakesTheSmallestDepthOfTheParentsTree) {
    GameObject* parent = Make("parent");
    parent->AddComponent<engine::ui::Panel>()->depth = 5;
    GameObject* inner = Make("inner", parent);
    inner->AddComponent<engine::ui::Panel>()->depth = 3;
    inner->SetActive(false);
    GameObject* child = Make("child");
    engine::ui::Panel* p1 = child->AddComponent<engine::ui::Panel>();
    engine::ui::Panel* p2 = Make("deep", child)->AddComponent<engine::ui::Panel>();
    p1->depth = p2->depth = 40;

    VxUtil::AttachChildWithPanelDepth(parent, child, false);
    EXPECT_EQ(p1->depth, 40);
    VxUtil::AttachChildWithPanelDepth(parent, child, true);
    EXPECT_EQ(p1->depth, 3);
    EXPECT_EQ(p2->depth, 3);

    GameObject* bare = Make("bare");
    VxUtil::AttachChildWithPanelDepth(bare, child, true);
    EXPECT_EQ(p1->depth, INT_MAX) << "no panel in the parent's tree";
}

TEST_F(UtilTreeTest, DestroyChildrenEmptiesTheChildListAtOnce) {
    GameObject* parent = Make("parent");
    Ref<GameObject> c1 = Make("c1", parent), c2 = Make("c2", parent), c3 = Make("c3", parent);
    VxUtil::DestroyChildren(parent);
    EXPECT_EQ(parent->transform().childCount(), 0u) << "within the same frame";
    EXPECT_TRUE(c1->IsPendingDestroy());
    // Building the list again in the same call works: the new children are the only ones.
    Make("new", parent);
    EXPECT_THAT(ChildNames(parent), ElementsAre("new"));
    Step();
    EXPECT_FALSE(c1);
    EXPECT_FALSE(c2);
    EXPECT_FALSE(c3);
    EXPECT_THAT(ChildNames(parent), ElementsAre("new"));
    VxUtil::DestroyChildren(static_cast<engine::Object*>(nullptr));
}

TEST_F(UtilTreeTest, DestroyChildrenByNameReachesBelowAMatch) {
    GameObject* root = Make("root");
    Ref<GameObject> fx1 = Make("Attach_VFx", root);
    Ref<GameObject> fx2 = Make("Attach_VFx", fx1.get());  // below a match
    Ref<GameObject> keep = Make("body", root);
    Ref<GameObject> fx3 = Make("Attach_VFx", keep.get());
    Ref<GameObject> keepDeep = Make("bone", fx1.get());
    VxUtil::DestroyChildrenByName(root, "Attach_VFx");
    Step();
    EXPECT_FALSE(fx1);
    EXPECT_FALSE(fx2);
    EXPECT_FALSE(fx3);
    EXPECT_TRUE(keep);
    EXPECT_FALSE(keepDeep) << "dies with its destroyed parent";
    EXPECT_THAT(ChildNames(root), ElementsAre("body"));
}

TEST_F(UtilTreeTest, SafeDestroyDetachesObjectsAndDestroysComponentsAlone) {
    GameObject* parent = Make("parent");
    Ref<GameObject> child = Make("child", parent);
    VxUtil::SafeDestroy(child.get());
    EXPECT_EQ(parent->transform().childCount(), 0u);
    EXPECT_TRUE(child) << "destroyed at the end of the frame";

    Ref<GameObject> byTransform = Make("t", parent);
    VxUtil::SafeDestroy(&byTransform->transform());
    EXPECT_EQ(parent->transform().childCount(), 0u);

    Ref<GameObject> holder = Make("holder", parent);
    Ref<Marker> marker = holder->AddComponent<Marker>();
    VxUtil::SafeDestroy(marker);
    EXPECT_EQ(parent->transform().childCount(), 1u);

    VxUtil::SafeDestroy(static_cast<engine::Object*>(nullptr));
    Step();
    EXPECT_FALSE(child);
    EXPECT_FALSE(byTransform);
    EXPECT_FALSE(marker);
    EXPECT_TRUE(holder);
    VxUtil::SafeDestroy(marker);  // a destroyed object is ignored
}

TEST_F(UtilTreeTest, LayersDownwardAndUpward) {
    GameObject* root = Make("root");
    GameObject* mid = Make("mid", root);
    GameObject* leaf = Make("leaf", mid);
    VxUtil::SetLayer(mid, 5, false);
    EXPECT_EQ(std::vector<int>({root->layer(), mid->layer(), leaf->layer()}), std::vector<int>({0, 5, 0}));
    VxUtil::SetLayer(root, 7, true);
    EXPECT_EQ(std::vector<int>({root->layer(), mid->layer(), leaf->layer()}), std::vector<int>({7, 7, 7}));
    VxUtil::SetLayer(root, -1, true);
    EXPECT_EQ(leaf->layer(), 7) << "-1 leaves the layers";
    VxUtil::SetLayerUpward(mid, 3);
    EXPECT_EQ(std::vector<int>({root->layer(), mid->layer(), leaf->layer()}), std::vector<int>({3, 3, 7}));

    VxUtil::SetActive(mid, false);
    EXPECT_FALSE(leaf->activeInHierarchy());
    VxUtil::SetActive(static_cast<engine::Object*>(nullptr), true);
}

TEST_F(UtilTreeTest, RandomPercentIncludesBothEnds) {
    engine::test::ScriptRandom(engine::Random::Shared(), {0.0, 0.9999999, 0.5});
    EXPECT_EQ(VxUtil::RandomPercent(), 0);
    EXPECT_EQ(VxUtil::RandomPercent(), 100);
    EXPECT_EQ(VxUtil::RandomPercent(), 50);
}

TEST_F(UtilTreeTest, ReseedRandomSeedsFromGameTimeAndDropsAHundredDraws) {
    Step(90);  // 1.5 s of game time
    const int seed = static_cast<int>(engine::Time::time() * 100.0f);
    engine::Random expected(static_cast<std::uint64_t>(seed));
    for (int i = 0; i < 100; ++i) expected.Range(0, 100);

    VxUtil::ReseedRandom();
    EXPECT_TRUE(engine::Random::Shared().state() == expected.state());
}

TEST_F(UtilTreeTest, ShuffleSwapsTwoDrawnPositionsPerElement) {
    std::vector<int> list{1, 2, 3};
    // (0, 2), (1, 1), (0, 1)
    engine::test::ScriptRandom(engine::Random::Shared(), {0.0, 0.7, 0.4, 0.4, 0.0, 0.5});
    VxUtil::Shuffle(list);
    EXPECT_THAT(list, ElementsAre(2, 3, 1));
    EXPECT_EQ(engine::Random::Shared().ScriptedCount(), 0u);
    std::vector<int> empty;
    VxUtil::Shuffle(empty);
}

class FrameCounter : public engine::MonoBehaviour {
public:
    bool done = false;
    engine::Routine Run(int frames) {
        co_await VxUtil::WaitFrames(frames);
        done = true;
    }
};

TEST_F(UtilTreeTest, WaitFramesEndsAfterTheCount) {
    FrameCounter* c = Make("counter")->AddComponent<FrameCounter>();
    c->StartRoutine(c->Run(3));
    Step(2);
    EXPECT_FALSE(c->done);
    Step();
    EXPECT_TRUE(c->done);

    FrameCounter* zero = Make("zero")->AddComponent<FrameCounter>();
    zero->StartRoutine(zero->Run(0));
    EXPECT_TRUE(zero->done) << "a count of 0 ends at once";
}

TEST_F(UtilTreeTest, SupportMailOpensOnlyWithAnAddress) {
    VxUtil::SetSupportMailAddress("");
    VxUtil::OpenSupportMail("hello");
    EXPECT_TRUE(engine::Application::OpenedUrls().empty());
    VxUtil::SetSupportMailAddress("help@example.com");
    VxUtil::OpenSupportMail("hello world");
    EXPECT_THAT(engine::Application::OpenedUrls(),
                ElementsAre("mailto:help@example.com?subject=Debug&body=hello%20world"));
    VxUtil::SetSupportMailAddress("");
}

}  // namespace
