// The animation facade over both back ends: the replay rules of the legacy clips and of the animator,
// stopping and resuming the animator's speed, the speed weight, capturing and replaying a state,
// rebinding to another body and a model with no animation at all.
#include <gtest/gtest.h>

#include <memory>

#include "../core/base/app_fixture.h"
#include "engine/present/animation.h"
#include "engine/present/animator.h"
#include "engine/resources.h"
#include "presentation/animation_system.h"

namespace {

// Makes a clip with a length and a loop flag but no motion data, which is enough for tests that
// look at time, speed, wrap mode and length. It also sets no name: a caller either passes one to
// AddClip or calls SetName.
std::shared_ptr<engine::AnimationClipAsset> Clip(float length, bool loop) {
    auto clip = std::make_shared<engine::AnimationClipAsset>();
    clip->length = length;
    clip->loop = loop;
    return clip;
}

// Each test first calls one of the two builders, which returns the facade and leaves the engine
// component behind it in `animation` or `animator`. The tests then drive the facade and read the
// result from the component itself, so they check what reached the engine and not just what the
// facade reports.
class AnimationSystemTest : public vxtest::AppFixture {
protected:
    // gtest runs the constructor before SetUp, so the root is in place before any body is built or
    // any resource is loaded.
    AnimationSystemTest() { resourceRoot = vxtest::BuiltContent(); }

    // A body whose legacy component (on a child, as in the models) holds "stand" (2 s) and "die" (1 s).
    VxAnimationSystem* LegacyBody() {
        // The Ref locals end with the function while the tests go on using raw pointers into these
        // objects, so the tests rely on the objects outliving the builder.
        engine::Ref<engine::GameObject> root = engine::GameObject::Create("unit");
        engine::Ref<engine::GameObject> body = engine::GameObject::Create("body");
        body->transform().SetParent(&root->transform());
        animation = body->AddComponent<engine::Animation>();
        // With automatic play off, a clip starts only when the facade asks for it, so the times
        // the tests measure begin at that call.
        animation->playAutomatically = false;
        animation->AddClip(Clip(2.0f, true), "stand");
        animation->AddClip(Clip(1.0f, false), "die");
        auto* system = root->AddComponent<VxAnimationSystem>();
        // Init comes after the component and its clips are in place, because the back end is
        // chosen from what the body holds: an Animation on the child gives the legacy player here.
        system->Init();
        return system;
    }
    // A monster body of the content: an animator with stand, run, attack, hit and die.
    VxAnimationSystem* AnimatorBody() {
        engine::Ref<engine::GameObject> root = engine::GameObject::Create("monster");
        animator = root->AddComponent<engine::Animator>();
        animator->runtimeAnimatorController =
            engine::Resources::Load<engine::AnimatorControllerAsset>("anim/monster/monster");
        // EXPECT is used because ASSERT needs a function returning void. A missing controller is
        // therefore reported, but the test still goes on.
        EXPECT_NE(animator->runtimeAnimatorController, nullptr);
        auto* system = root->AddComponent<VxAnimationSystem>();
        system->Init();
        return system;
    }
    // Takes a fresh reading of layer 0 on each call, so a value kept from before a Step does not
    // move with it. It needs AnimatorBody to have run first.
    engine::AnimatorStateInfo Info() const { return animator->GetCurrentAnimatorStateInfo(0); }

    // Both pointers are non-owning, and each stays null unless its builder was called.
    engine::Animation* animation = nullptr;
    engine::Animator* animator = nullptr;
};

TEST_F(AnimationSystemTest, LegacyLoopedStateOnlyChangesSpeedAndAOnceStateRestarts) {
    VxAnimationSystem* system = LegacyBody();
    ASSERT_NE(dynamic_cast<VxLegacyAnimPlayer*>(system->Player()), nullptr);
    EXPECT_EQ(animation->cullingType, engine::AnimationCullingType::AlwaysAnimate);

    system->SetAnimation("stand", true, 1.0f, 0.08f, false, 0);
    // 30 steps of 1/60 s make about 0.5 s at speed 1, hence the bound of 0.4 below.
    Step(30, 1.0f / 60);
    engine::AnimationState* stand = animation->GetState("stand");
    ASSERT_NE(stand, nullptr);
    const float before = stand->time;
    EXPECT_GT(before, 0.4f);
    system->SetAnimation("stand", true, 1.5f, 0.08f, false, 0);
    EXPECT_FLOAT_EQ(stand->time, before) << "kept running";
    EXPECT_FLOAT_EQ(stand->speed, 1.5f);
    EXPECT_EQ(stand->wrapMode, engine::WrapMode::Loop);

    system->SetAnimation("die", false, 1.0f, 0.08f, false, 0);
    engine::AnimationState* die = animation->GetState("die");
    ASSERT_NE(die, nullptr);
    // The clip's own loop flag and the argument are both false here, so this does not show which
    // of them decides the wrap mode.
    EXPECT_EQ(die->wrapMode, engine::WrapMode::ClampForever);
    Step(30, 1.0f / 60);
    EXPECT_GT(die->time, 0.4f);
    // No Step follows this call, so the time read next is exactly the restart position, not one
    // already advanced.
    system->SetAnimation("die", false, 1.0f, 0.08f, false, 0);
    EXPECT_FLOAT_EQ(die->time, 0.0f) << "a clip that does not loop plays again from its start";
    EXPECT_EQ(system->GetCurrentAnimationName(), "die");
    EXPECT_FLOAT_EQ(system->GetAnimationLength(), 1.0f);
}

TEST_F(AnimationSystemTest, LegacyTickAppliesTheWeightToTheAskedSpeed) {
    VxAnimationSystem* system = LegacyBody();
    system->SetAnimation("stand", true, 2.0f, 0.08f, false, 0);
    // The argument of this Tick is a speed weight, not a frame time: the asked 2.0 times 0.5 gives
    // 1.0.
    system->Tick(0.5f);
    EXPECT_FLOAT_EQ(animation->GetState("stand")->speed, 1.0f);
    EXPECT_FLOAT_EQ(system->GetAnimationSpeed(), 1.0f);
    // The weight alone changes nothing until it is applied.
    system->SetAnimationSpeedWeight(0.25f);
    EXPECT_FLOAT_EQ(animation->GetState("stand")->speed, 1.0f);
    // The weight multiplies the speed asked for, not the one in force: 2.0 * 0.25 = 0.5, whereas
    // starting from the current 1.0 would give 0.25. Repeated ticks therefore do not compound.
    system->Tick(0.25f);
    EXPECT_FLOAT_EQ(animation->GetState("stand")->speed, 0.5f);
}

TEST_F(AnimationSystemTest, LegacyClearRemovesOnlyTheClipsItAdded) {
    VxAnimationSystem* system = LegacyBody();
    auto extra = Clip(0.5f, false);
    // AddAnimationClip takes no separate name, so the clip must be named first for its state to be
    // found as "skill_01".
    extra->SetName("skill_01");
    system->AddAnimationClip(extra);
    EXPECT_NE(animation->GetState("skill_01"), nullptr);
    system->Clear();
    EXPECT_EQ(animation->GetState("skill_01"), nullptr);
    EXPECT_NE(animation->GetState("stand"), nullptr) << "the body's own clips stay";
}

TEST_F(AnimationSystemTest, AnimatorLoopedStateIsLeftAloneAndAOnceStateRestarts) {
    VxAnimationSystem* system = AnimatorBody();
    ASSERT_NE(dynamic_cast<VxAnimatorPlayer*>(system->Player()), nullptr);
    EXPECT_FALSE(animator->applyRootMotion);

    system->SetAnimation("run", true, 1.0f, 0.08f, false, 0);
    Step(12, 0.05f);
    const float time = Info().normalizedTime;
    EXPECT_GT(time, 0.5f);
    // This is where the two back ends differ: the same repeated call on a looped legacy clip does
    // change its speed.
    system->SetAnimation("run", true, 3.0f, 0.08f, false, 0);
    EXPECT_FLOAT_EQ(animator->speed, 1.0f) << "not even the speed changes";
    EXPECT_FLOAT_EQ(Info().normalizedTime, time);

    system->SetAnimation("attack", false, 1.0f, 0.08f, false, 0);
    // 6 steps of 0.05 s make 0.3 s, a third of the 0.9 s attack, so the state is well past its
    // start before it is asked for again.
    Step(6, 0.05f);
    EXPECT_GT(Info().normalizedTime, 0.2f);
    system->SetAnimation("attack", false, 1.0f, 0.08f, false, 0);
    EXPECT_TRUE(Info().IsName("attack"));
    EXPECT_FLOAT_EQ(Info().normalizedTime, 0.0f) << "played again from its beginning";
    EXPECT_FLOAT_EQ(system->GetAnimationLength(), 0.9f);
}

TEST_F(AnimationSystemTest, AnimatorStopHoldsTheSpeedAtZeroUntilResume) {
    VxAnimationSystem* system = AnimatorBody();
    system->SetAnimation("stand", true, 1.0f, 0.08f, false, 0);
    system->Stop();
    EXPECT_FLOAT_EQ(animator->speed, 0.0f);
    system->SetAnimationSpeed(2.0f);
    EXPECT_FLOAT_EQ(animator->speed, 0.0f);
    system->SetAnimation("die", false, 2.0f, 0.08f, false, 0);
    EXPECT_FLOAT_EQ(animator->speed, 0.0f) << "a new state while stopped stays still";
    system->Play();
    // Play brings back 1.0, not the 2.0 asked for twice while stopped, so speeds requested during
    // a stop are not kept for later. A caller that wants another speed has to set it after Play,
    // as the next line does.
    EXPECT_FLOAT_EQ(animator->speed, 1.0f);
    system->SetAnimationSpeed(2.0f);
    EXPECT_FLOAT_EQ(system->GetAnimationSpeed(), 2.0f);
}

TEST_F(AnimationSystemTest, ACapturedStatePlaysAgainWhereItWas) {
    VxAnimationSystem* system = AnimatorBody();
    system->SetAnimation("run", true, 1.5f, 0.08f, false, 0);
    Step(4, 0.05f);  // 0.3 s of a 0.6 s clip at speed 1.5 = normalised 0.5
    VxAnimClipInfo info;
    system->CaptureAnimationInfo(info);
    EXPECT_EQ(info.m_clipName, "run");
    EXPECT_FLOAT_EQ(info.m_clipSpeed, 1.5f);
    // The captured time is a fraction of the clip, not seconds, which would be 0.3. The tolerance
    // absorbs rounding from adding up float steps.
    EXPECT_NEAR(info.m_clipTime, 0.5f, 1e-4f);

    // Moves to another state and speed, so the checks after the replay cannot pass merely because
    // "run" was still playing.
    system->SetAnimation("hit", false, 1.0f, 0.08f, true, 0);
    // Here `info` is read, not filled: its name, speed and time are put back, and the state is
    // current at once without a Step.
    system->CaptureAnimationPlay(info);
    EXPECT_TRUE(Info().IsName("run"));
    EXPECT_NEAR(Info().normalizedTime, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(animator->speed, 1.5f);
    EXPECT_EQ(system->GetCurrentAnimationName(), "run");
    // The replayed state counts as recorded: playing it looped again changes nothing.
    system->SetAnimation("run", true, 1.0f, 0.08f, false, 0);
    EXPECT_FLOAT_EQ(animator->speed, 1.5f);
}

TEST_F(AnimationSystemTest, ChangeKeepsThePlayerKindAndANakedModelHasNoPlayer) {
    VxAnimationSystem* system = LegacyBody();
    engine::Animation* first = animation;
    engine::Ref<engine::GameObject> other = engine::GameObject::Create("other_body");
    // This component sits on the object itself, while LegacyBody has it on a child, so binding has
    // to find it in either place.
    auto* second = other->AddComponent<engine::Animation>();
    second->playAutomatically = false;
    second->AddClip(Clip(1.0f, true), "stand");
    system->Change(other.get());
    auto* legacy = dynamic_cast<VxLegacyAnimPlayer*>(system->Player());
    ASSERT_NE(legacy, nullptr);
    EXPECT_EQ(legacy->BoundAnimation(), second);
    system->SetAnimation("stand", true, 1.0f, 0.08f, false, 0);
    // Both bodies own a clip called "stand", so the name alone would not tell which one was
    // played; checking both components does.
    EXPECT_TRUE(second->IsPlaying("stand"));
    EXPECT_FALSE(first->IsPlaying("stand"));

    // A legacy player moved onto a body with only an animator binds nothing, and stays legacy.
    engine::Ref<engine::GameObject> monster = engine::GameObject::Create("animator_body");
    monster->AddComponent<engine::Animator>();
    system->Change(monster.get());
    legacy = dynamic_cast<VxLegacyAnimPlayer*>(system->Player());
    ASSERT_NE(legacy, nullptr);
    EXPECT_EQ(legacy->BoundAnimation(), nullptr);

    engine::Ref<engine::GameObject> naked = engine::GameObject::Create("naked");
    auto* none = naked->AddComponent<VxAnimationSystem>();
    // Init returns true even though it found nothing to drive, so success does not mean that a
    // player exists; HasPlayer answers that. The calls below must cope with having no player.
    EXPECT_TRUE(none->Init());
    EXPECT_FALSE(none->HasPlayer());
    none->Restore();
    EXPECT_FALSE(none->HasPlayer());
    none->SetAnimation("stand", true, 1.0f, 0.08f, false, 0);
    EXPECT_EQ(none->GetCurrentAnimationName(), "");
}

}  // namespace
