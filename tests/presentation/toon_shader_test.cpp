// The toon shader controller on a body with a toon and a plain renderer: only toon materials are
// collected and reset, the outline follows the shadow setting, the dissolves end exactly at 0 or 1 in
// their time, the rim light fades in a quarter of a second, a restarted freeze keeps the highlight,
// and the damage flash lasts a tenth of a second.
#include <gtest/gtest.h>

#include <memory>

#include "../core/base/app_fixture.h"
#include "core/base/setting_manager.h"
#include "engine/present/material.h"
#include "engine/present/renderer.h"
#include "presentation/toon_shader.h"

namespace {

using Ctrl = VxShaderCtroller;

// SetUp builds one body and lets Refresh collect from it. The tests then drive the controller and
// read the results back through first and last, raw pointers to the collected instances, so these
// are only usable while those materials live.
class ToonShaderTest : public vxtest::AppFixture {
protected:
    ToonShaderTest() { resourceRoot = vxtest::BuiltContent(); }
    void SetUp() override {
        vxtest::AppFixture::SetUp();
        // The setting has to be on before Refresh, because Refresh takes the outline keyword from
        // it.
        VxSettingManager::Instance()->m_visibleShadow = true;
        engine::Ref<engine::GameObject> root = engine::GameObject::Create("model");
        auto* body = Child(root.get(), "body")->AddComponent<engine::SkinnedMeshRenderer>();
        auto toon = std::make_shared<engine::Material>(engine::Shader::Find("VxToon/Body"));
        auto toon2 = std::make_shared<engine::Material>(engine::Shader::Find("VxToon/Body"));
        plain = std::make_shared<engine::Material>(engine::Shader::Find("Unlit/Transparent"));
        // A marker value under a property the dissolves write. If the controller picked materials
        // by property and not by shader, this 0.25 would be overwritten.
        plain->SetFloat(Ctrl::DISSOLVE_CUTOFF, 0.25f);
        // The plain material sits between the two toon ones, so toon2 is index 2 on the renderer
        // but index 1 in the controller's list.
        body->SetMaterials({toon, plain, toon2});
        // An inactive renderer is skipped.
        engine::GameObject* hidden = Child(root.get(), "hidden");
        hidden->AddComponent<engine::MeshRenderer>()->SetMaterials(
            {std::make_shared<engine::Material>(engine::Shader::Find("VxToon/Body"))});
        hidden->SetActive(false);
        ctrl = root->AddComponent<Ctrl>();
        ctrl->Refresh();
        // Four materials exist: the plain one and the one on the hidden renderer are left out. A
        // failure here ends SetUp before the indexing below, and gtest then skips the test body.
        ASSERT_EQ(ctrl->Materials().size(), 2u);
        first = ctrl->Materials()[0].get();
        last = ctrl->Materials()[1].get();
        // Index 1 of the renderer's own list, which is its instance of plain; the member plain
        // stays the shared material that was passed in.
        ownPlain = body->materials()[1].get();
    }
    // The local Ref is gone on return, so callers rely on the object staying alive under its
    // parent.
    static engine::GameObject* Child(engine::GameObject* parent, const char* name) {
        engine::Ref<engine::GameObject> child = engine::GameObject::Create(name);
        child->transform().SetParent(&parent->transform());
        return child.get();
    }
    // These helpers read the first material only; a test that must show the whole list was written
    // also checks last.
    float Cutoff() const { return first->GetFloat(Ctrl::DISSOLVE_CUTOFF); }
    float Rim() const { return first->GetFloat(Ctrl::RIM_LIGHT_INTENSITY); }
    bool Keyword(std::string_view k) const { return first->IsKeywordEnabled(k); }

    Ctrl* ctrl = nullptr;
    engine::Material* first = nullptr;
    engine::Material* last = nullptr;
    engine::Material* ownPlain = nullptr;
    std::shared_ptr<engine::Material> plain;
};

TEST_F(ToonShaderTest, OnlyToonMaterialsOfActiveRenderersAreCollectedAndReset) {
    EXPECT_FLOAT_EQ(first->GetFloat(Ctrl::SELF_SHADOW_INTENSITY), 0.5f);
    EXPECT_EQ(first->GetColor(Ctrl::RIM_LIGHT_COLOR), engine::Color(1.0f, 178.0f / 255.0f, 0.0f, 1.0f));
    EXPECT_FLOAT_EQ(Rim(), 0.0f);
    EXPECT_FLOAT_EQ(Cutoff(), 1.0f);
    EXPECT_FALSE(Keyword(Ctrl::RIM_LIGHT_KEYWORD));
    EXPECT_FALSE(Keyword(Ctrl::DISSOLVE_KEYWORD));
    EXPECT_TRUE(Keyword(Ctrl::OUTLINE_KEYWORD)) << "shadows are on";
    EXPECT_EQ(first->GetColor(Ctrl::HIGHLIGHT_COLOR), engine::Color(1, 1, 1, 1));
    EXPECT_FLOAT_EQ(first->GetFloat(Ctrl::HIGHLIGHT_COLOR_POWER), 1.0f);
    // The renderer's own instances, not the shared materials.
    EXPECT_FLOAT_EQ(plain->GetFloat(Ctrl::SELF_SHADOW_INTENSITY), 0.0f);
    EXPECT_NE(first, plain.get());

    // Both effects run for 200 * 0.05 = 10 s, well past the 2 s dissolve and the 1 s freeze, so
    // their starts, steps and ends have all had the chance to touch the plain material.
    ctrl->ActionDisappear();
    ctrl->ActionFreeze(1.0f);
    Step(200, 0.05f);
    EXPECT_FLOAT_EQ(ownPlain->GetFloat(Ctrl::DISSOLVE_CUTOFF), 0.25f) << "other shaders keep their values";
    EXPECT_FALSE(ownPlain->IsKeywordEnabled(Ctrl::DISSOLVE_KEYWORD));
    EXPECT_FALSE(ownPlain->IsKeywordEnabled(Ctrl::GLOSS_KEYWORD));

    // A second Refresh collects each material once and turns the highlight off.
    ctrl->ActionFreeze(5.0f);
    EXPECT_TRUE(Keyword(Ctrl::GLOSS_KEYWORD));
    // No time has passed since the 5 s freeze began, so it is Refresh itself that switches the
    // gloss off.
    ctrl->Refresh();
    EXPECT_EQ(ctrl->Materials().size(), 2u);
    EXPECT_FALSE(Keyword(Ctrl::GLOSS_KEYWORD));

    VxSettingManager::Instance()->m_visibleShadow = false;
    ctrl->RefreshShadow();
    EXPECT_FALSE(Keyword(Ctrl::OUTLINE_KEYWORD));
    EXPECT_FALSE(last->IsKeywordEnabled(Ctrl::OUTLINE_KEYWORD));
}

TEST_F(ToonShaderTest, DissolvesEndExactlyAtZeroOrOneInTheirTime) {
    struct Case {
        const char* name;
        void (*start)(Ctrl&);
        float seconds;
        float end;
    };
    const Case cases[] = {
        {"disappear", [](Ctrl& x) { x.ActionDisappear(); }, 2.0f, 0.0f},
        {"disappear2", [](Ctrl& x) { x.ActionDisappear2(); }, 1.0f, 0.0f},
        {"appear", [](Ctrl& x) { x.ActionApear(); }, 1.0f, 1.0f},
    };
    // The cases share one controller: a later case starts with the cutoff left at 0.75 and the
    // keyword on, so the start value checked below must come from the new dissolve.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Step(1, 0.125f);
        c.start(*ctrl);
        EXPECT_TRUE(Keyword(Ctrl::DISSOLVE_KEYWORD));
        EXPECT_FLOAT_EQ(Cutoff(), c.end == 0.0f ? 1.0f : 0.0f) << "the first step writes the start";
        // Steps of 1/8 s: halfway after half the time.
        const int steps = static_cast<int>(c.seconds * 8);
        Step(steps / 2, 0.125f);
        EXPECT_FLOAT_EQ(Cutoff(), 0.5f);
        Step(steps / 2, 0.125f);
        // EXPECT_EQ on purpose: EXPECT_FLOAT_EQ would let a value a few units in the last place
        // away from the end pass.
        EXPECT_EQ(Cutoff(), c.end) << "exactly";
        EXPECT_TRUE(last->GetFloat(Ctrl::DISSOLVE_CUTOFF) == c.end);
        // Over: nothing writes it any more.
        first->SetFloat(Ctrl::DISSOLVE_CUTOFF, 0.75f);
        Step(2, 0.125f);
        EXPECT_FLOAT_EQ(Cutoff(), 0.75f);
        EXPECT_TRUE(Keyword(Ctrl::DISSOLVE_KEYWORD)) << "the keyword stays on";
    }
}

TEST_F(ToonShaderTest, DissolvesOfOtherKindsRunSideBySide) {
    Step(1, 0.125f);
    ctrl->ActionDisappear();
    Step(4, 0.125f);  // the dissolve-out has written 1 - 0.25
    ctrl->ActionApear();
    EXPECT_FLOAT_EQ(Cutoff(), 0.0f) << "the dissolve-in writes after it";
    Step(1, 0.125f);
    // Both wrote this frame; the older writes first, the younger last.
    EXPECT_FLOAT_EQ(Cutoff(), 0.125f);
    // The dissolve-in needs 7 more steps and the dissolve-out 11, so for the last 4 the older one
    // writes alone and takes the cutoff from 1 back down to 0.
    Step(20, 0.125f);
    EXPECT_FLOAT_EQ(Cutoff(), 0.0f) << "the 2-second dissolve-out ends last";
}

TEST_F(ToonShaderTest, TheRimLightFadesInAQuarterSecondAndOutToOff) {
    // Sets the frame time that the immediate first step of the fade uses: 0.0625 / 0.25 = 0.25 of
    // the way.
    Step(1, 0.0625f);
    const engine::Color red(1, 0, 0, 1);
    ctrl->ActiveRimLight(red);
    EXPECT_TRUE(Keyword(Ctrl::RIM_LIGHT_KEYWORD));
    EXPECT_EQ(first->GetColor(Ctrl::RIM_LIGHT_COLOR), red);
    EXPECT_FLOAT_EQ(first->GetFloat(Ctrl::RIM_LIGHT_UNFILL), 1.4f);
    EXPECT_FLOAT_EQ(first->GetFloat(Ctrl::RIM_LIGHT_COLOR_POWER), 2.0f);
    EXPECT_FLOAT_EQ(Rim(), 0.25f) << "the first step runs at once";
    Step(2, 0.0625f);
    EXPECT_FLOAT_EQ(Rim(), 0.75f);
    Step(1, 0.0625f);
    EXPECT_FLOAT_EQ(Rim(), 1.0f) << "a quarter of a second";
    Step(3, 0.0625f);
    EXPECT_FLOAT_EQ(Rim(), 1.0f);
    EXPECT_TRUE(Keyword(Ctrl::RIM_LIGHT_KEYWORD)) << "a fade-in leaves it on";

    ctrl->DeactiveRimLight();
    EXPECT_FLOAT_EQ(Rim(), 0.75f);
    // 0.75 falls by 0.25 a step and reaches 0 on the third. The keyword is still on then, as the
    // switch-off comes in a later step than the one that writes 0.
    Step(3, 0.0625f);
    EXPECT_FLOAT_EQ(Rim(), 0.0f);
    EXPECT_TRUE(Keyword(Ctrl::RIM_LIGHT_KEYWORD));
    Step(2, 0.0625f);
    EXPECT_FALSE(Keyword(Ctrl::RIM_LIGHT_KEYWORD)) << "a fade-out that reached 0 switches it off";
}

TEST_F(ToonShaderTest, AnInterruptedFadeInFadesOutFromWhereItWas) {
    Step(1, 0.0625f);
    ctrl->ActiveRimLight(engine::Color(0, 1, 0, 1));
    Step(1, 0.0625f);
    ASSERT_FLOAT_EQ(Rim(), 0.5f);
    ctrl->DeactiveRimLight();
    // The fade-out takes a share of the value it started from, 0.5 * (1 - 0.25) = 0.375; a fixed
    // 0.25 per step would give 0.25 here.
    EXPECT_FLOAT_EQ(Rim(), 0.375f) << "0.5 toward 0 by a quarter";
    Step(10, 0.0625f);
    EXPECT_FLOAT_EQ(Rim(), 0.0f);
    EXPECT_FALSE(Keyword(Ctrl::RIM_LIGHT_KEYWORD));
}

TEST_F(ToonShaderTest, DeactivatingADarkRimSwitchesItOffWithoutAFade) {
    // Rim intensity is 0 after SetUp, so only the keyword is set by hand. No Step follows the
    // call, which shows the switch-off is immediate.
    first->EnableKeyword(Ctrl::RIM_LIGHT_KEYWORD);
    ctrl->DeactiveRimLight();
    EXPECT_FALSE(Keyword(Ctrl::RIM_LIGHT_KEYWORD));
    EXPECT_FLOAT_EQ(Rim(), 0.0f);

    // Without materials the fade starts from 1 and writes nothing.
    engine::Ref<engine::GameObject> empty = engine::GameObject::Create("empty");
    auto* bare = empty->AddComponent<Ctrl>();
    bare->Refresh();
    EXPECT_TRUE(bare->Materials().empty());
    bare->DeactiveRimLight();
    // 6 * 0.0625 = 0.375 s, longer than the fade, so its end also runs with an empty material
    // list.
    Step(6, 0.0625f);
}

TEST_F(ToonShaderTest, ARestartedFreezeKeepsTheHighlightUntilTheNewEnd) {
    Step(1, 0.25f);
    ctrl->ActionFreeze(3.0f);
    EXPECT_TRUE(Keyword(Ctrl::GLOSS_KEYWORD));
    EXPECT_EQ(first->GetColor(Ctrl::HIGHLIGHT_COLOR), engine::Color(0, 50.0f / 255.0f, 1, 1));
    EXPECT_FLOAT_EQ(first->GetFloat(Ctrl::HIGHLIGHT_COLOR_POWER), 3.0f);
    EXPECT_FLOAT_EQ(first->GetFloat(Ctrl::GLOSSINESS), 0.5f);
    Step(4, 0.25f);  // one second later
    // The first freeze would last until 3 s; this one, started at 1 s, ends at 2 s. The highlight
    // must be gone at 2.25 s, so the new end replaces the old one even when it is earlier.
    ctrl->ActionFreeze(1.0f);
    Step(3, 0.25f);
    EXPECT_TRUE(Keyword(Ctrl::GLOSS_KEYWORD)) << "0.75 s into the second freeze";
    Step(2, 0.25f);
    EXPECT_FALSE(Keyword(Ctrl::GLOSS_KEYWORD));
    EXPECT_EQ(first->GetColor(Ctrl::HIGHLIGHT_COLOR), engine::Color(1, 1, 1, 1));
    EXPECT_FLOAT_EQ(first->GetFloat(Ctrl::GLOSSINESS), 0.5f) << "the gloss values stay";
}

TEST_F(ToonShaderTest, TheDamageFlashLastsATenthOfASecond) {
    Step(1, 0.05f);
    ctrl->ActionDamaged();
    EXPECT_FLOAT_EQ(first->GetFloat(Ctrl::LERP_WEIGHT), 1.0f);
    Step(1, 0.05f);
    ctrl->ActionDamaged();  // restarts the flash
    // Now 0.1 s after the first hit but 0.05 s after the second: the weight is still 1 only
    // because the flash was restarted.
    Step(1, 0.05f);
    EXPECT_FLOAT_EQ(first->GetFloat(Ctrl::LERP_WEIGHT), 1.0f);
    // 0.15 s after the second hit, past the tenth of a second.
    Step(2, 0.05f);
    EXPECT_FLOAT_EQ(first->GetFloat(Ctrl::LERP_WEIGHT), 0.0f);
    EXPECT_FLOAT_EQ(last->GetFloat(Ctrl::LERP_WEIGHT), 0.0f);
}

}  // namespace
