// Effect spawning: the life rule of each form (life 0, -2 and -1, the template's own auto-destroy),
// the scale rule and its four branches, the owner form's placement (raised to the ground, attached
// with an offset), the interface and mesh forms that are not tracked, ClearAllVFx after some effects
// have already gone, and the effect module's trip ending in its second effect.
#include <gtest/gtest.h>

#include "../core/base/app_fixture.h"
#include "engine/present/particles.h"
#include "engine/present/renderer.h"
#include "presentation/auto_destroy.h"
#include "presentation/particle_helpers.h"
#include "presentation/visual_fx_manager.h"
#include "vector_expect.h"

namespace {

using vxtest::ExpectNear;

class VisualFxTest : public vxtest::AppFixture {
protected:
    VisualFxTest() : dir("vfx") {
        dir.CopyContent("engine/layers.txt");
        // A particle system on the root, with a life-time setter.
        dir.Write("vfx/spark.tmpl", R"(<template><object name="spark">
  <component class="ParticleSystem" startLifetime="0.5" startSize="1"/>
  <component class="VxParticleLifeTime"/>
</object></template>)");
        // Three children, one above the root, one level with it, one below.
        dir.Write("vfx/three.tmpl", R"(<template><object name="three">
  <object name="high" position="0 1.5 0"><component class="ParticleSystem"/></object>
  <object name="level" position="2 0 0"><component class="ParticleSystem"/></object>
  <object name="low" position="0 -1 0"><component class="ParticleSystem"/></object>
</object></template>)");
        dir.Write("vfx/single.tmpl", R"(<template><object name="single">
  <object name="only" position="0 2 0"><component class="ParticleSystem"/></object>
</object></template>)");
        dir.Write("vfx/bare.tmpl", R"(<template><object name="bare"/></template>)");
        // Start-size setters over two systems; two children as well.
        dir.Write("vfx/sized.tmpl", R"(<template><object name="sized">
  <component class="VxParticleScaleControl"><list name="m_pss"><item v="@a"/><item v="@b"/></list></component>
  <object name="one" position="0 1 0"><component class="ParticleSystem" id="a" startSize="2"/></object>
  <object name="two"><component class="ParticleSystem" id="b" startSize="1 3"/></object>
</object></template>)");
        dir.Write("vfx/timed.tmpl", R"(<template><object name="timed">
  <component class="VxAutoDestroy" m_destroyTime="9"/>
</object></template>)");
        // Carries its ball from local z 1 to 5 in 0.5 s, then a spark.
        dir.Write("vfx/mover.tmpl", R"(<template><object name="mover">
  <component class="VxEffectModule" m_goMissile="@ball" m_destroyVFxName="spark" m_targetPosition="0 0 5" m_arrivalTime="0.5"/>
  <object name="ball" id="ball" position="0 0 1"/>
</object></template>)");
        resourceRoot = dir.path();
    }
    void SetUp() override {
        vxtest::AppFixture::SetUp();
        vfx = VxVisualFxManager::Instance();
        ASSERT_NE(vfx, nullptr);
        ASSERT_TRUE(vfx->Init());
        owner = engine::GameObject::Create("owner");
    }
    static float LifeOf(engine::GameObject* fx) {
        VxAutoDestroy* destroy = fx ? fx->GetComponent<VxAutoDestroy>() : nullptr;
        return destroy ? destroy->m_destroyTime : -100.0f;
    }

    vxtest::TempDir dir;
    VxVisualFxManager* vfx = nullptr;
    engine::Ref<engine::GameObject> owner;
};

TEST_F(VisualFxTest, LifeRuleOfEveryForm) {
    const struct {
        const char* form;
        float life;
        float destroyTime;  // -100: no auto-destroy at all
        float particleLife;
    } cases[] = {
        {"world", 3, 3, 3},       {"world", 0, 2, 0.5f}, {"world", -2, 2, 0.5f}, {"world", -1, 2, 0.5f},
        {"owner", 4, 4, 4},       {"owner", 0, 2, 0.5f}, {"owner", -2, 2, 0.5f}, {"owner", -1, -100, 0.5f},
        {"ui", 1.5f, 1.5f, 1.5f}, {"ui", -1, 2, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.form) + " " + std::to_string(c.life));
        engine::GameObject* fx = nullptr;
        if (std::string(c.form) == "world")
            fx = vfx->CreateVisualFx("spark", engine::Vector3(1, 2, 3), engine::Quaternion::identity, c.life,
                                     1);
        else if (std::string(c.form) == "owner")
            fx = vfx->CreateVisualFx(owner.get(), "spark", nullptr, {}, {}, false, c.life, 1);
        else
            fx = vfx->CreateVisualUIFx(owner.get(), "spark", c.life, 1);
        ASSERT_NE(fx, nullptr);
        EXPECT_FLOAT_EQ(LifeOf(fx), c.destroyTime);
        EXPECT_FLOAT_EQ(fx->GetComponent<engine::ParticleSystem>()->startLifetime.constant(), c.particleLife);
    }
    // The parent form is always 2 s; a template's own auto-destroy is taken, not doubled.
    engine::GameObject* attached = vfx->CreateVisualFx("timed", owner.get(), true);
    ASSERT_NE(attached, nullptr);
    EXPECT_EQ(attached->GetComponents<VxAutoDestroy>().size(), 1u);
    EXPECT_FLOAT_EQ(LifeOf(attached), 2.0f);
    engine::GameObject* kept = vfx->CreateVisualFx(owner.get(), "timed", nullptr, {}, {}, false, -1, 1);
    EXPECT_FLOAT_EQ(LifeOf(kept), 9.0f);  // -1 adds nothing; the template's time stays
    // A missing template gives none and tracks nothing.
    const std::size_t tracked = vfx->TrackedCount();
    EXPECT_EQ(vfx->CreateVisualFx("nothing", engine::Vector3::zero, engine::Quaternion::identity, 1, 1),
              nullptr);
    EXPECT_EQ(vfx->CreateVisualFx("nothing", owner.get(), false), nullptr);
    EXPECT_EQ(vfx->CreateVisualFx(owner.get(), "nothing", nullptr, {}, {}, false, 1, 1), nullptr);
    EXPECT_EQ(vfx->CreateVisualUIFx(owner.get(), "nothing", 1, 1), nullptr);
    EXPECT_EQ(vfx->TrackedCount(), tracked);
}

TEST_F(VisualFxTest, AnEffectLivesItsLifeThenTwoSecondsMore) {
    engine::Ref<engine::GameObject> fx(
        vfx->CreateVisualFx("spark", engine::Vector3::zero, engine::Quaternion::identity, 1.0f, 1));
    ASSERT_TRUE(fx);
    engine::ParticleSystem* ps = fx->GetComponent<engine::ParticleSystem>();
    Step(9, 0.1f);
    EXPECT_TRUE(ps->emissionEnabled());
    Step(2, 0.1f);  // past its 1 s: emission off, the particles keep their 2 s
    EXPECT_FALSE(ps->emissionEnabled());
    Step(18, 0.1f);
    EXPECT_TRUE(fx);
    Step(4, 0.1f);
    EXPECT_FALSE(fx);
}

TEST_F(VisualFxTest, ScaleRule) {
    const auto world = [&](const char* name, float scale) {
        return vfx->CreateVisualFx(name, engine::Vector3::zero, engine::Quaternion::identity, 0, scale);
    };
    const auto ownerForm = [&](const char* name, float scale) {
        return vfx->CreateVisualFx(owner.get(), name, nullptr, {}, {}, false, 0, scale);
    };
    const auto child = [](engine::GameObject* fx, const char* name) { return fx->transform().Find(name); };

    // Scale 1 changes nothing.
    engine::GameObject* same = world("three", 1);
    ExpectNear(child(same, "high")->localScale(), {1, 1, 1});
    ExpectNear(child(same, "high")->localPosition(), {0, 1.5f, 0});

    // A particle system on the root: the root is scaled.
    engine::GameObject* spark = world("spark", 2);
    ExpectNear(spark->transform().localScale(), {2, 2, 2});

    // Three children: each scaled, the one above the root also raised.
    for (auto* fx :
         {world("three", 2), ownerForm("three", 2), vfx->CreateVisualUIFx(owner.get(), "three", 0, 2)}) {
        ASSERT_NE(fx, nullptr);
        ExpectNear(fx->transform().localScale(), {1, 1, 1});
        ExpectNear(child(fx, "high")->localScale(), {2, 2, 2});
        ExpectNear(child(fx, "high")->localPosition(), {0, 3, 0});
        ExpectNear(child(fx, "level")->localPosition(), {2, 0, 0});
        ExpectNear(child(fx, "low")->localScale(), {2, 2, 2});
        ExpectNear(child(fx, "low")->localPosition(), {0, -1, 0});
    }

    // A single child: scaled, its height kept. No child: nothing scaled.
    engine::GameObject* single = world("single", 3);
    ExpectNear(child(single, "only")->localScale(), {3, 3, 3});
    ExpectNear(child(single, "only")->localPosition(), {0, 2, 0});
    engine::GameObject* bare = world("bare", 3);
    ExpectNear(bare->transform().localScale(), {1, 1, 1});

    // Start-size setters: the world form with a position scales the sizes and nothing else.
    engine::GameObject* sized = world("sized", 2);
    auto* a = child(sized, "one")->gameObject().GetComponent<engine::ParticleSystem>();
    auto* b = child(sized, "two")->gameObject().GetComponent<engine::ParticleSystem>();
    EXPECT_FLOAT_EQ(a->startSize.constant(), 4.0f);
    EXPECT_FLOAT_EQ(b->startSize.constantMin, 2.0f);
    EXPECT_FLOAT_EQ(b->startSize.constantMax, 6.0f);
    ExpectNear(child(sized, "one")->localScale(), {1, 1, 1});
    // The owner form skips the setters and scales the children.
    engine::GameObject* sizedOwner = ownerForm("sized", 2);
    EXPECT_FLOAT_EQ(
        child(sizedOwner, "one")->gameObject().GetComponent<engine::ParticleSystem>()->startSize.constant(),
        2.0f);
    ExpectNear(child(sizedOwner, "one")->localScale(), {2, 2, 2});
    ExpectNear(child(sizedOwner, "one")->localPosition(), {0, 2, 0});
}

TEST_F(VisualFxTest, OwnerFormPlacement) {
    owner->transform().SetPosition({10, 0, 5});
    owner->transform().SetRotation(engine::Quaternion::Euler(0, 90, 0));  // forward +x, right -z

    // Below the ground: raised to height 0.
    engine::GameObject* low = vfx->CreateVisualFx(owner.get(), "spark", nullptr, {0, -1, 0}, {}, false, 0, 1);
    ExpectNear(low->transform().position(), {10, 0, 5});

    // Offset along the owner's right, the world up and the owner's forward; turned by the angles.
    engine::GameObject* placed =
        vfx->CreateVisualFx(owner.get(), "spark", nullptr, {1, 2, 3}, {0, 90, 0}, false, 0, 1);
    ExpectNear(placed->transform().position(), {13, 2, 4});
    ExpectNear(placed->transform().forward(), {0, 0, -1});
    EXPECT_EQ(placed->transform().parent(), nullptr);

    // At the attach object when one is given, still along the owner's axes.
    engine::Ref<engine::GameObject> hand = engine::GameObject::Create("hand");
    hand->transform().SetPosition({0, 1, 0});
    engine::GameObject* atHand =
        vfx->CreateVisualFx(owner.get(), "spark", hand.get(), {0, 0, 1}, {}, false, 0, 1);
    ExpectNear(atHand->transform().position(), {1, 1, 0});

    // Attached: named for the unit model, the offset and angles local.
    engine::GameObject* attached =
        vfx->CreateVisualFx(owner.get(), "spark", hand.get(), {0, 0.5f, 0}, {0, 180, 0}, true, 0, 1);
    EXPECT_EQ(attached->name(), "Attach_VFx");
    EXPECT_EQ(attached->transform().parent(), &hand->transform());
    ExpectNear(attached->transform().localPosition(), {0, 0.5f, 0});
    ExpectNear(attached->transform().forward(), {0, 0, -1});

    // The parent form: attached under it, or only placed where it is.
    engine::GameObject* under = vfx->CreateVisualFx("spark", owner.get(), true);
    EXPECT_EQ(under->name(), "Attach_VFx");
    EXPECT_EQ(under->transform().parent(), &owner->transform());
    ExpectNear(under->transform().localPosition(), {0, 0, 0});
    engine::GameObject* beside = vfx->CreateVisualFx("spark", owner.get(), false);
    EXPECT_EQ(beside->transform().parent(), nullptr);
    ExpectNear(beside->transform().position(), {10, 0, 5});
    ExpectNear(beside->transform().forward(), {1, 0, 0});
}

TEST_F(VisualFxTest, ClearAllDestroysOnlyTheTrackedEffectsStillAlive) {
    engine::Ref<engine::GameObject> shortLived(
        vfx->CreateVisualFx("spark", engine::Vector3::zero, engine::Quaternion::identity, 0.2f, 1));
    engine::Ref<engine::GameObject> longLived(
        vfx->CreateVisualFx("spark", engine::Vector3::zero, engine::Quaternion::identity, 30, 1));
    engine::Ref<engine::GameObject> kept(
        vfx->CreateVisualFx(owner.get(), "bare", nullptr, {}, {}, false, -1, 1));
    engine::Ref<engine::GameObject> ui(vfx->CreateVisualUIFx(owner.get(), "spark", 30, 1));
    engine::Ref<engine::GameObject> weapon = engine::GameObject::Create("weapon");
    weapon->AddComponent<engine::MeshRenderer>();
    std::vector<engine::Ref<engine::GameObject>> meshFx;
    vfx->CreateVisualFxMeshFx(weapon.get(), "spark", 30, meshFx);
    ASSERT_EQ(meshFx.size(), 1u);
    EXPECT_EQ(vfx->TrackedCount(), 3u);
    // The parent form, attached and in place: both tracked.
    owner->transform().SetPosition({4, 0, 2});
    owner->transform().SetRotation(engine::Quaternion::Euler(0, 90, 0));
    engine::Ref<engine::GameObject> onOwner(vfx->CreateVisualFx("bare", owner.get(), true));
    engine::Ref<engine::GameObject> atOwner(vfx->CreateVisualFx("bare", owner.get(), false));
    ASSERT_TRUE(onOwner);
    ASSERT_TRUE(atOwner);
    EXPECT_EQ(vfx->TrackedCount(), 5u);
    EXPECT_EQ(onOwner->name(), "Attach_VFx");
    EXPECT_EQ(onOwner->transform().parent(), &owner->transform());
    EXPECT_EQ(onOwner->transform().localPosition(), engine::Vector3::zero);
    EXPECT_EQ(atOwner->transform().parent(), nullptr);
    EXPECT_EQ(atOwner->transform().position(), engine::Vector3(4, 0, 2));
    EXPECT_EQ(atOwner->transform().rotation(), owner->transform().rotation());
    // Both forms' 2 s are below the long one's 30 s.
    engine::GameObject* lasting = vfx->CreateVisualFx("bare", owner.get(), true);
    ASSERT_NE(lasting, nullptr);
    lasting->GetComponent<VxAutoDestroy>()->m_destroyTime = 30;
    EXPECT_EQ(vfx->TrackedCount(), 6u);

    Step(30, 0.1f);  // 0.2 s + 2 s: the short one is gone
    EXPECT_FALSE(shortLived);
    EXPECT_EQ(vfx->TrackedCount(), 6u);  // its entry stays until the clear

    engine::Ref<engine::GameObject> lastingRef(lasting);
    vfx->ClearAllVFx();
    EXPECT_EQ(vfx->TrackedCount(), 0u);
    Step(1);
    EXPECT_FALSE(longLived);
    EXPECT_FALSE(kept);
    EXPECT_FALSE(lastingRef) << "the parent form's effects go with the clear";
    EXPECT_TRUE(ui);
    EXPECT_TRUE(meshFx[0]);
    vfx->ClearAllVFx();  // nothing left: harmless
}

TEST_F(VisualFxTest, MeshFormsEmitFromEachRendererOfTheirKind) {
    engine::Ref<engine::GameObject> body = engine::GameObject::Create("body");
    engine::Ref<engine::GameObject> sword = engine::GameObject::Create("sword");
    engine::Ref<engine::GameObject> shield = engine::GameObject::Create("shield");
    engine::Ref<engine::GameObject> skin = engine::GameObject::Create("skin");
    sword->transform().SetParent(&body->transform());
    shield->transform().SetParent(&body->transform());
    skin->transform().SetParent(&body->transform());
    auto* swordMesh = sword->AddComponent<engine::MeshRenderer>();
    auto* shieldMesh = shield->AddComponent<engine::MeshRenderer>();
    auto* skinMesh = skin->AddComponent<engine::SkinnedMeshRenderer>();

    std::vector<engine::Ref<engine::GameObject>> list;
    vfx->CreateVisualFxMeshFx(body.get(), "three", 5, list);
    ASSERT_EQ(list.size(), 2u);
    for (std::size_t i = 0; i < list.size(); ++i) {
        engine::Renderer* expected = i == 0 ? static_cast<engine::Renderer*>(swordMesh) : shieldMesh;
        EXPECT_EQ(list[i]->transform().parent(), &body->transform());
        EXPECT_FLOAT_EQ(LifeOf(list[i].get()), 5.0f);
        const auto systems = list[i]->GetComponentsInChildren<engine::ParticleSystem>(true);
        ASSERT_EQ(systems.size(), 3u);
        for (auto* ps : systems) {
            EXPECT_EQ(ps->shapeRenderer().get(), expected);
            EXPECT_EQ(ps->shape.shapeType, engine::ParticleSystemShapeType::MeshRenderer);
        }
    }
    vfx->CreateVisualFxMeshEmission(body.get(), "spark", 0, list);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_FLOAT_EQ(LifeOf(list[2].get()), 2.0f);
    auto* ps = list[2]->GetComponent<engine::ParticleSystem>();
    EXPECT_EQ(ps->shapeRenderer().get(), skinMesh);
    EXPECT_EQ(ps->shape.shapeType, engine::ParticleSystemShapeType::SkinnedMeshRenderer);

    vfx->CreateVisualFxMeshFx(body.get(), "nothing", 5, list);
    EXPECT_EQ(list.size(), 3u);
    EXPECT_EQ(vfx->TrackedCount(), 0u);
}

TEST_F(VisualFxTest, EffectModuleArrivesSpawnsItsSecondEffectAndEnds) {
    engine::Ref<engine::GameObject> mover(
        vfx->CreateVisualFx("mover", engine::Vector3(10, 0, 0), engine::Quaternion::identity, 10, 1));
    ASSERT_TRUE(mover);
    VxEffectModule* module = mover->GetComponent<VxEffectModule>();
    ASSERT_NE(module, nullptr);
    engine::Transform* ball = mover->transform().Find("ball");
    ASSERT_NE(ball, nullptr);
    ExpectNear(module->m_originPosition, {0, 0, 1});
    Step(2, 0.125f);
    ExpectNear(ball->localPosition(), {0, 0, 3});  // half of the 0.5 s: half way
    ExpectNear(ball->forward(), {0, 0, 1});
    const std::size_t tracked = vfx->TrackedCount();
    Step(1, 0.125f);
    ExpectNear(ball->localPosition(), {0, 0, 4});
    EXPECT_EQ(vfx->TrackedCount(), tracked);
    Step(1, 0.125f);  // 0.5 s: there; the module's object is gone at the end of that frame
    EXPECT_FALSE(mover);
    EXPECT_EQ(vfx->TrackedCount(), tracked + 1);
    engine::GameObject* spark = engine::GameObject::Find("spark(Clone)");
    ASSERT_NE(spark, nullptr);
    // Where the module is, 2 s, unscaled.
    ExpectNear(spark->transform().position(), {10, 0, 0});
    EXPECT_FLOAT_EQ(LifeOf(spark), 2.0f);
    ExpectNear(spark->transform().localScale(), {1, 1, 1});
}

TEST_F(VisualFxTest, EffectModuleWithoutArrivalTimeArrivesAtOnce) {
    dir.Write("vfx/instant.tmpl", R"(<template><object name="instant">
  <component class="VxEffectModule" m_goMissile="@ball" m_targetPosition="0 3 0" m_arrivalTime="0"/>
  <object name="ball" id="ball"/>
</object></template>)");
    engine::Ref<engine::GameObject> fx(
        vfx->CreateVisualFx("instant", engine::Vector3::zero, engine::Quaternion::identity, 10, 1));
    ASSERT_TRUE(fx);
    Step(1);
    EXPECT_FALSE(fx);
}

}  // namespace
