// Every missile model, effect and sound that an authored action script, a bullet or trap effect, a trap
// kind or the summoned missile names loads from the real content/ folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "action_fixture.h"
#include "actors/actor_manager.h"
#include "actors/summon_missile.h"
#include "actors/trap.h"
#include "combat/buff_bullet_effects.h"
#include "combat/buff_trap_effects.h"
#include "core/base/resource_manager.h"
#include "core/util/string_format.h"
#include "engine/xml/xml.h"
#include "presentation/animation_system.h"
#include "presentation/sound_manager.h"
#include "presentation/visual_fx_manager.h"

namespace {

namespace fs = std::filesystem;

// The tests collect names into sets first and load them afterwards, so a name shared by many
// scripts is loaded and reported once. Scripts, tables and class constants all go through the same
// two checks.
class MissileContentTest : public action_test::ActionFixture {
protected:
    // True selects the project's real content, where the other choice leaves the scripts to the
    // test.
    MissileContentTest() : ActionFixture(true) {}

    // Turns a bare name into a resource path, for example "m_arrow_1" into
    // "model/missile/m_arrow_1".
    static std::string Model(std::string_view name) { return "model/missile/" + std::string(name); }
    static std::string Effect(std::string_view name) {
        return VxStringFormat::Format(VxVisualFxManager::VFX_FORMAT, std::string(name));
    }

    // EXPECT lets the loop go on after a failure, so one run lists all the paths that do not load.
    void ExpectTemplates(const std::set<std::string>& paths) const {
        VxResourceManager* resources = VxResourceManager::Instance();
        for (const std::string& path : paths) {
            SCOPED_TRACE(path);
            EXPECT_NE(resources->GetClone(path), nullptr);
        }
    }
    static void ExpectSounds(const std::set<std::string>& names) {
        for (const std::string& name : names) {
            SCOPED_TRACE(name);
            auto clip = VxSoundManager::Instance()->GetResource(
                VxStringFormat::Format(VxSoundManager::FX_FORMAT, name));
            // This is an ASSERT because the next line reads the clip through the pointer. It
            // leaves the helper, so the names after a missing clip are not checked in that run.
            ASSERT_NE(clip, nullptr);
            // A clip that loads but has no length would be silent, so it counts as a failure too.
            EXPECT_GT(clip->length, 0.0f);
        }
    }
};

TEST_F(MissileContentTest, EveryMissileOfTheAuthoredScriptsHasItsModelEffectsAndSounds) {
    VxResourceManager* resources = VxResourceManager::Instance();
    ASSERT_TRUE(resources->CachingActionData());
    std::set<std::string> templates, sounds;
    int missiles = 0;
    const fs::path root = vxtest::SourceDir() / "content";
    for (const auto& entry : fs::recursive_directory_iterator(root / "action")) {
        if (!entry.is_regular_file() || entry.path().extension() != ".xml") continue;
        // This file lies among the scripts but is not read as one.
        if (entry.path().filename() == "actionPaths.xml") continue;
        // The key is relative to content/, has no extension and uses forward slashes on each
        // platform: content/action/a/b.xml becomes action/a/b.
        const std::string path = fs::relative(entry.path(), root).replace_extension().generic_string();
        const engine::xml::Document* doc = resources->GetActionFile(path);
        ASSERT_NE(doc, nullptr) << path;
        // The search takes missiles at any depth, so one nested inside another node of the script
        // is checked as well.
        for (const engine::xml::Node& missile : doc->root().SelectNodes(".//missile")) {
            ++missiles;
            if (auto name = missile.attribute("name")) templates.insert(Model(*name));
            // These attributes are optional. An absent or an empty one means no effect, so neither
            // adds a path.
            for (const char* effect : {"hitvfx", "vfx", "castVFx", "actionVFx", "targetHitVfx"})
                if (auto name = missile.attribute(effect); name && !name->empty())
                    templates.insert(Effect(*name));
            for (const char* sound : {"hitsfx", "targetHitSfx"})
                if (auto name = missile.attribute(sound); name && !name->empty())
                    sounds.insert(std::string(*name));
        }
    }
    // With no missile found the sets would be empty and both checks below would pass without
    // testing anything, so the count guards against a wrong folder or search path.
    EXPECT_GT(missiles, 0) << "the scripts launch missiles";
    ExpectTemplates(templates);
    ExpectSounds(sounds);
}

TEST_F(MissileContentTest, EveryBulletTrapAndSummonResourceLoads) {
    // This constant is already a full path and goes in as it is, while the table names below need
    // their folder or format added.
    std::set<std::string> templates{VxActorManager::SHADOW};
    std::set<std::string> sounds{VxSummonMissile::GEN_SOUND};
    for (const VxBulletRow& row : kBulletRows) templates.insert(Model(row.name));
    for (const VxTrapRow& row : kTrapRows) templates.insert(Model(row.model));
    // Each trap kind brings its own burst effect and burst sound, next to the models that the trap
    // rows name.
    for (const VxTrapKindRow& row : kTrapKindRows) {
        templates.insert(Effect(row.burstVFx));
        sounds.insert(row.burstSFx);
    }
    templates.insert(Model(VxSummonMissile::MODEL));
    templates.insert(Effect(VxSummonMissile::TRAIL_EFFECT));
    ExpectTemplates(templates);
    ExpectSounds(sounds);
}

TEST_F(MissileContentTest, TheSummonedCowPlaysItsThreeAnimationsByName) {
    VxSummonMissile* cow = actors->CreateSummonMissile(VxSummonMissile::MODEL, 1);
    ASSERT_NE(cow, nullptr);
    // Init comes before the animation checks, which rely on a system that is already bound to the
    // model's animator.
    ASSERT_TRUE(cow->Init());
    ASSERT_NE(cow->m_animationSystem.get(), nullptr);
    ASSERT_TRUE(cow->m_animationSystem->HasPlayer()) << "the model's animator is bound";
    for (const char* name : VxSummonMissile::ANIMATIONS) {
        SCOPED_TRACE(name);
        cow->m_animationSystem->SetAnimation(name, true, 1, 0, true, 0);
        // One step lets the animator take up the request before the current name is read back.
        Step();
        EXPECT_EQ(cow->m_animationSystem->GetCurrentAnimationName(), name);
    }
}

}  // namespace
