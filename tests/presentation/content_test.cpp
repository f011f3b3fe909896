// The project's content for the unit models and their looks: every path the model and the UI model
// render manager name, the configured base body, the body of every costume row, the models of every
// weapon row and the body of every monster row load through the resource manager; the bodies carry
// the bones, points, animations and toon materials the code looks up; the bars their slider and fill;
// the toon shader declares every property and keyword the controller writes.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "../core/base/app_fixture.h"
#include "core/base/config.h"
#include "core/base/resource_manager.h"
#include "core/util/util.h"
#include "data/reader/content_build.h"
#include "engine/file.h"
#include "engine/present/animation.h"
#include "engine/present/animator.h"
#include "engine/present/material.h"
#include "engine/resources.h"
#include "engine/ui/controls.h"
#include "engine/ui/sprite.h"
#include "presentation/agent_dummy.h"
#include "presentation/model.h"
#include "presentation/toon_shader.h"
#include "presentation/ui_model_render_manager.h"

namespace {

// The cells of one column of an authored table, for the rows whose "kind" is one of kinds (all rows
// when kinds is empty).
std::vector<std::string> Column(const std::string& table, const std::string& column,
                                const std::vector<std::string>& kinds = {}) {
    // The names come from the authored .tsv files in the source tree, while the fixture loads
    // objects from the built content, so a row whose model is absent from the build fails here.
    const auto text = engine::File::ReadAll(vxtest::SourceDir() / "content" / "tables" / (table + ".tsv"));
    // ASSERT_* works only in a void function, so an unreadable or malformed table is recorded with
    // EXPECT and the code goes on with whatever it has.
    EXPECT_TRUE(text.has_value()) << table;
    VxAuthoredTable parsed;
    std::string error;
    EXPECT_TRUE(VxParseAuthoredTable(text.value_or(""), parsed, error)) << error;
    // Gives a column's position in the header, or -1 after recording a failure.
    auto index = [&](const std::string& name) {
        for (std::size_t i = 0; i < parsed.header.size(); ++i)
            if (parsed.header[i] == name) return static_cast<int>(i);
        ADD_FAILURE() << table << " has no column " << name;
        return -1;
    };
    const int col = index(column);
    // A value of -1 switches the row filter off, which is how an empty kinds list keeps every row.
    const int kind = kinds.empty() ? -1 : index("kind");
    std::vector<std::string> out;
    if (col < 0) return out;
    for (const auto& row : parsed.rows) {
        // Header positions index the cells directly, so a row must be long enough to hold the
        // columns used here.
        if (kind >= 0 &&
            std::find(kinds.begin(), kinds.end(), row[static_cast<std::size_t>(kind)]) == kinds.end())
            continue;
        // Blank cells are dropped: callers put a path prefix before each name, and the prefix
        // alone would name no model. Duplicates stay, so a model shared by two rows is returned
        // twice.
        if (!row[static_cast<std::size_t>(col)].empty()) out.push_back(row[static_cast<std::size_t>(col)]);
    }
    return out;
}

class PresentationContentTest : public vxtest::AppFixture {
protected:
    // The root is set in the constructor so that it is in place before AppFixture::SetUp runs.
    PresentationContentTest() { resourceRoot = vxtest::BuiltContent(); }
    void SetUp() override {
        vxtest::AppFixture::SetUp();
        // The tests read PATH_BASE_MODEL from the configuration; a fatal failure here keeps the
        // test body from running without it.
        ASSERT_TRUE(VxConfig::Instance()->Init());
    }
    // A failed load is recorded but null is still returned, so a test that only loads can go
    // through all its paths, while one that uses the object must assert on it first.
    engine::GameObject* Load(std::string_view path) {
        engine::GameObject* obj = VxResourceManager::Instance()->GetClone(path);
        EXPECT_NE(obj, nullptr) << path;
        return obj;
    }
    // Every toon material the shader controller finds on it.
    static std::size_t ToonMaterials(engine::GameObject* obj) {
        // Adds a controller to the object and refreshes it by hand, so the count needs no frame to
        // pass. Callers use it once per loaded object, which keeps one controller on each.
        auto* shader = obj->AddComponent<VxShaderCtroller>();
        shader->Refresh();
        return shader->Materials().size();
    }
    // The ASSERTs leave only this helper, not the calling test, which goes on with its other
    // checks.
    static void ExpectPoints(engine::GameObject* body) {
        auto* dummy = body->GetComponent<VxAgentDummy>();
        ASSERT_NE(dummy, nullptr) << body->name();
        for (const char* point : {VxAgentDummy::FRONT, VxAgentDummy::CENTRE, VxAgentDummy::BACK}) {
            engine::GameObject* found = dummy->GetDummy(point);
            ASSERT_NE(found, nullptr) << body->name() << " " << point;
            // The name is compared too, so a lookup that answers with some other object in place
            // of the point does not pass.
            EXPECT_EQ(found->name(), point);
        }
    }
};

TEST_F(PresentationContentTest, EveryNamedPathLoads) {
    for (std::string_view path : VxModel::RESOURCES) Load(path);
    for (std::string_view path : VxUiModelRenderManager::RESOURCES) Load(path);
    Load(VxConfig::CustomData()->PATH_BASE_MODEL);
    for (const auto& name : Column("ITEM", "model", {"COSTUME"}))
        Load(std::string(VxModel::HUNTER_BODY_FORMAT) + name);
    // A weapon row may name a second model; rows that leave sub_model blank add nothing to the
    // second pass.
    for (const char* column : {"model", "sub_model"})
        for (const auto& name : Column("ITEM", column, {"WEAPON"}))
            Load(std::string(VxModel::WEAPON_FORMAT) + name);
    // No kinds are given, so every monster row counts.
    for (const auto& name : Column("UNIT_MONSTER", "model_name")) Load("model/" + name);
}

// Bodies come from three sources: the configured base body, the guardian constant and the costume
// rows. All must meet the same demands, because the code looks up the same bones, points and clips
// on each.
TEST_F(PresentationContentTest, HunterBodiesCarryBonesPointsClipsAndToonMaterials) {
    std::vector<std::string> bodies{VxConfig::CustomData()->PATH_BASE_MODEL,
                                    std::string(VxModel::GUARDIAN_BODY)};
    for (const auto& name : Column("ITEM", "model", {"COSTUME"}))
        bodies.push_back(std::string(VxModel::HUNTER_BODY_FORMAT) + name);
    for (const auto& path : bodies) {
        SCOPED_TRACE(path);
        engine::GameObject* body = Load(path);
        // Stops the whole test, since the checks below dereference the body; SCOPED_TRACE names
        // the path that failed.
        ASSERT_NE(body, nullptr);
        for (const char* bone :
             {VxModel::LEFT_WEAPON_BONE, VxModel::RIGHT_WEAPON_BONE, VxModel::UNEQUIP_WEAPON})
            EXPECT_NE(VxUtil::FindChild(body, bone, true), nullptr) << bone;
        ExpectPoints(body);
        auto* animation = body->GetComponent<engine::Animation>();
        ASSERT_NE(animation, nullptr);
        for (const char* clip : {"ready", "stand", "die"})
            EXPECT_NE(animation->GetState(clip), nullptr) << clip;
        // A hunter body may have several toon materials, so only a minimum is set; weapons and
        // monsters must have exactly one.
        EXPECT_GE(ToonMaterials(body), 1u);
    }
    // Only the main model's materials are counted; sub_model is covered by the load test alone.
    for (const auto& name : Column("ITEM", "model", {"WEAPON"})) {
        engine::GameObject* weapon = Load(std::string(VxModel::WEAPON_FORMAT) + name);
        ASSERT_NE(weapon, nullptr);
        EXPECT_EQ(ToonMaterials(weapon), 1u) << name;
    }
}

TEST_F(PresentationContentTest, MonsterBodiesCarryPointsStatesAndToonMaterials) {
    for (const auto& name : Column("UNIT_MONSTER", "model_name")) {
        SCOPED_TRACE(name);
        engine::GameObject* body = Load("model/" + name);
        ASSERT_NE(body, nullptr);
        ExpectPoints(body);
        auto* animator = body->GetComponent<engine::Animator>();
        ASSERT_NE(animator, nullptr);
        // Monsters use an Animator rather than the hunters' Animation, so states are looked up by
        // name hash, on layer 0.
        for (const char* state : {"stand", "run", "attack", "hit", "die"})
            EXPECT_TRUE(animator->HasState(0, engine::Animator::StringToHash(state))) << state;
        EXPECT_EQ(ToonMaterials(body), 1u);
    }
}

TEST_F(PresentationContentTest, BarsHoldTheirSliderAndFill) {
    for (std::string_view path :
         {VxModel::HP_BAR, VxModel::HP_BAR_BIG, VxModel::HP_BAR_YELLOW, VxModel::HP_BAR_RED}) {
        SCOPED_TRACE(path);
        engine::GameObject* bar = Load(path);
        ASSERT_NE(bar, nullptr);
        EXPECT_NE(bar->GetComponentInChildren<engine::ui::Slider>(true), nullptr);
        // The fill is found by its child name and must also carry a Sprite; renaming that child in
        // the content breaks this.
        EXPECT_NE(VxUtil::FindChildComponent<engine::ui::Sprite>(bar, VxModel::HP_BAR_SPRITE), nullptr);
    }
}

TEST_F(PresentationContentTest, TheToonShaderDeclaresWhatTheControllerWrites) {
    auto shader = engine::Shader::Find("VxToon/Body");
    ASSERT_NE(shader, nullptr);
    // The family is matched as a substring of the shader name, the same test that must fail for
    // the shadow material below.
    EXPECT_NE(shader->shaderName.find(VxShaderCtroller::TOON_SHADER_FAMILY), std::string::npos);
    using C = VxShaderCtroller;
    // Checked against the shader's declarations, so a property renamed on one side only, in the
    // shader or in the controller's constants, shows up here by name.
    for (std::string_view property :
         {C::SELF_SHADOW_INTENSITY, C::RIM_LIGHT_COLOR, C::RIM_LIGHT_INTENSITY, C::RIM_LIGHT_UNFILL,
          C::RIM_LIGHT_COLOR_POWER, C::RIM_LIGHT_SOFTNESS, C::RIM_LIGHT_IN_LIGHT,
          C::LIGHT_AFFECT_RIM_LIGHT_COLOR, C::DISSOLVE_CUTOFF, C::HIGHLIGHT_COLOR, C::HIGHLIGHT_COLOR_POWER,
          C::GLOSS_INTENSITY, C::GLOSSINESS, C::GLOSS_SOFTNESS, C::LERP_WEIGHT})
        EXPECT_TRUE(shader->HasDeclaredProperty(property)) << property;
    for (std::string_view keyword :
         {C::RIM_LIGHT_KEYWORD, C::DISSOLVE_KEYWORD, C::OUTLINE_KEYWORD, C::GLOSS_KEYWORD})
        EXPECT_NE(std::find(shader->keywords.begin(), shader->keywords.end(), keyword),
                  shader->keywords.end())
            << keyword;
    // The ground shadow is not a toon material, so the looks leave it alone.
    auto blob = engine::Resources::Load<engine::Material>("materials/blob_shadow");
    // Asserted first because the next line reads its shader name.
    ASSERT_NE(blob, nullptr);
    EXPECT_EQ(blob->shaderName().find(VxShaderCtroller::TOON_SHADER_FAMILY), std::string::npos);
}

}  // namespace
