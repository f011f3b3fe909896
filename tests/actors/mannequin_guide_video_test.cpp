// The mannequin's idle pose from its folder's script, the guide's talk animations and the video prop
// that flies and removes itself.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../core/base/app_fixture.h"
#include "actors/actor_manager.h"
#include "actors/guide_actor.h"
#include "actors/mannequin.h"
#include "actors/video_actor.h"
#include "core/base/config.h"
#include "engine/present/animation.h"
#include "engine/random.h"
#include "engine/transform.h"
#include "presentation/animation_system.h"
#include "presentation/model.h"
#include "presentation/toon_shader.h"

namespace {

using engine::Vector3;

// Gives the mannequin, guide and video prop a content folder with one ready script and, through
// Body, a bare figure whose clips are known by name. No real model is loaded here.
class DisplayActorTest : public vxtest::AppFixture {
protected:
    DisplayActorTest() : dir("display") {
        dir.CopyContent("engine/layers.txt");
        // Init("pose") reads this as action/pose/ready. Both entries start at frame 0, and idle_a
        // asks not to loop so that the test can see the mannequin override it.
        dir.Write("action/pose/ready.xml", R"(<action>
  <active>
    <ani fps="0" name="idle_a" loop="false"/>
    <end fps="0"/>
    <ani fps="0" name="idle_b"/>
  </active>
</action>)");
        resourceRoot = dir.path();
    }
    // The random generator is shared by the whole process, so a script left in it would feed its
    // draws to later tests.
    void TearDown() override {
        engine::Random::Shared().ClearScript();
        vxtest::AppFixture::TearDown();
    }
    // An object whose body child holds a legacy animation with these (non-looping) clips.
    engine::GameObject* Body(std::initializer_list<const char*> clips) {
        // The figure outlives these local refs, so the raw pointer returned stays usable in the
        // test. Each call also points the animation member at the newest body.
        engine::Ref<engine::GameObject> root = engine::GameObject::Create("figure");
        engine::Ref<engine::GameObject> body = engine::GameObject::Create("body");
        body->transform().SetParent(&root->transform());
        animation = body->AddComponent<engine::Animation>();
        // With automatic play off, a current animation can only come from the actor under test.
        animation->playAutomatically = false;
        for (const char* name : clips) {
            auto clip = std::make_shared<engine::AnimationClipAsset>();
            clip->length = 1;
            animation->AddClip(clip, name);
        }
        return root.get();
    }

    vxtest::TempDir dir;
    engine::Animation* animation = nullptr;
};

TEST_F(DisplayActorTest, AMannequinStartsEveryIdleEntryOfItsReadyScriptInFileOrder) {
    engine::GameObject* figure = Body({"idle_a", "idle_b"});
    auto* mannequin = figure->AddComponent<VxMannequin>();
    mannequin->Init("pose");
    auto* anim = figure->GetComponent<VxAnimationSystem>();
    ASSERT_NE(anim, nullptr);
    EXPECT_EQ(anim->GetCurrentAnimationName(), "idle_b");  // the last entry
    engine::AnimationState* first = animation->GetState("idle_a");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->wrapMode, engine::WrapMode::Loop);  // played too, looped whatever the file says
    // A second Init must reuse the animation system that the first one added, not stack another on
    // the figure.
    mannequin->Init("pose");
    EXPECT_EQ(figure->GetComponents<VxAnimationSystem>().size(), 1u);
}

TEST_F(DisplayActorTest, AMannequinWithoutItsScriptSaysSoAndOneWithoutAFolderPlaysNothing) {
    engine::GameObject* figure = Body({"idle_a"});
    auto* mannequin = figure->AddComponent<VxMannequin>();
    mannequin->Init("");
    // The animation system is added even when there is nothing to play, and its current name stays
    // empty.
    EXPECT_EQ(figure->GetComponent<VxAnimationSystem>()->GetCurrentAnimationName(), "");
    // The expected error is announced before the Init that reports it. The folder name goes into
    // the middle of the script path.
    ExpectError("mannequin: no action \"action/absent/ready\"");
    mannequin->Init("absent");
}

// Uses the built content in place of the temporary folder, since dressing a model needs the real
// config and costume data. The config is loaded after the base SetUp and before a test creates its
// mannequin.
class MannequinCostumeTest : public vxtest::AppFixture {
protected:
    MannequinCostumeTest() { resourceRoot = vxtest::BuiltContent(); }
    void SetUp() override {
        vxtest::AppFixture::SetUp();
        ASSERT_TRUE(VxConfig::Instance()->Init());  // the base body
    }
};

TEST_F(MannequinCostumeTest, ACostumeUpdateDressesTheModelAndOneWithoutACharacterChangesNothing) {
    VxActorManager* manager = VxActorManager::Instance();
    ASSERT_TRUE(manager->Init());
    // An empty costume list still yields a mannequin with a model, which the updates below then
    // dress.
    VxMannequin* mannequin = manager->CreateMannequin(std::vector<std::int32_t>{});
    ASSERT_NE(mannequin, nullptr);
    VxModel* model = mannequin->Model();
    ASSERT_NE(model, nullptr);
    // The position in the list is the costume slot: the 7 at index 3 is what
    // IsEqualCostumeIndex(3, 7) finds.
    mannequin->UpdateCostume({0, 0, 0, 7, 0, 0}, true);
    EXPECT_TRUE(model->IsEqualCostumeIndex(3, 7));
    mannequin->UpdateCostume();  // no current character, so no equipment preset
    EXPECT_TRUE(model->IsEqualCostumeIndex(3, 7));
}

TEST_F(DisplayActorTest, TheGuideTalksWithOneOfItsTwoAnimations) {
    engine::GameObject* figure = Body({"talk_1", "talk_2"});
    auto* guide = figure->AddComponent<VxGuideActor>();
    guide->Init();
    guide->Init();
    EXPECT_EQ(figure->GetComponents<VxAnimationSystem>().size(), 1u);
    guide->InitShader();
    guide->InitShader();
    EXPECT_EQ(figure->GetComponents<VxShaderCtroller>().size(), 1u);
    auto* anim = figure->GetComponent<VxAnimationSystem>();
    // One draw is used for each talk call, so the script is set just before them. The range is
    // split in half: 0.0 gives talk_1, while 0.99 and also 0.5 itself give talk_2.
    engine::test::ScriptRandom(engine::Random::Shared(), {0.0, 0.99, 0.5});
    guide->PlayTalkAnimation();
    EXPECT_EQ(anim->GetCurrentAnimationName(), "talk_1");
    guide->PlayTalkAnimation();
    EXPECT_EQ(anim->GetCurrentAnimationName(), "talk_2");
    guide->PlayTalkAnimation();
    EXPECT_EQ(anim->GetCurrentAnimationName(), "talk_2");
}

TEST_F(DisplayActorTest, AVideoPropFliesAlongItsDirectionAndGoesWhenItsLifeEnds) {
    struct {
        float life;
        // With steps of 0.1 s, a life of 0.25 is still running at 0.2 and over at 0.3, so the prop
        // lives for two frames. A life of 0 ends on the first step and does not mean endless.
        int framesAlive;  // 0.2 further each
    } cases[] = {{0.25f, 2}, {0.0f, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.life);
        engine::Ref<engine::GameObject> go = engine::GameObject::Create("video");
        auto* prop = go->AddComponent<VxVideoActor>();
        // These are the defaults before SetInfo replaces them. At speed 2 a step of 0.1 s then
        // moves the prop by 0.2.
        EXPECT_FLOAT_EQ(prop->m_lifeTime, 20);
        EXPECT_FLOAT_EQ(prop->m_speed, 7);
        prop->SetInfo(c.life, 2, Vector3(1, 0, 0));
        for (int k = 1; k <= c.framesAlive; ++k) {
            Step(1, 0.1f);
            ASSERT_TRUE(go);
            // The prop must not even be marked for removal while its life lasts.
            EXPECT_FALSE(go->IsPendingDestroy());
            EXPECT_NEAR(go->transform().position().x, 0.2f * k, 1e-4);
        }
        Step(1, 0.1f);  // the life runs out: gone without a last move
        // The ref turns false once its object is destroyed, so the removal is complete within the
        // same step.
        EXPECT_FALSE(go);
    }
}

}  // namespace
