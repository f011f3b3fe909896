// Every camera, label, effect and sound the presentation names, or that its callers pass to it by
// name, loads from the real content/ folder, holding what the code looks up.
#include <gtest/gtest.h>

#include "../core/base/app_fixture.h"
#include "app/scenes/create_scene.h"
#include "app/scenes/scenario_scene.h"
#include "core/base/resource_manager.h"
#include "core/util/string_format.h"
#include "engine/present/camera.h"
#include "engine/present/particles.h"
#include "model/character_util.h"
#include "model/game_info.h"
#include "presentation/camera_manager.h"
#include "presentation/damage_font_manager.h"
#include "presentation/sound_manager.h"
#include "presentation/visual_fx_manager.h"
#include "ui/framework/button.h"
#include "ui/windows/title_window.h"

namespace {

// Loads the assets behind the presentation's path constants and sound names and checks that each
// holds the parts the code reaches for. Paths come from the managers' own RESOURCES lists and
// format strings where these exist, so a changed constant is followed here without an edit. Names
// that live as literals inside their callers are repeated by hand and have to be kept in step with
// them. The tests only load and inspect; none of them runs a frame.
class PresentationContentTest : public vxtest::AppFixture {
protected:
    PresentationContentTest() { resourceRoot = vxtest::SourceDir() / "content"; }
};

TEST_F(PresentationContentTest, CameraTemplatesHoldACameraWithPipelineData) {
    VxResourceManager* resources = VxResourceManager::Instance();
    for (const char* path : VxCameraManager::RESOURCES) {
        SCOPED_TRACE(path);
        engine::GameObject* clone = resources->GetClone(path);
        ASSERT_NE(clone, nullptr);
        EXPECT_NE(clone->GetComponentInChildren<engine::Camera>(true), nullptr);
        EXPECT_NE(clone->GetComponentInChildren<engine::CameraData>(true), nullptr);
    }
    // The game camera is loaded a second time by its own constant because it needs more than the
    // other templates: a post volume somewhere in its tree.
    engine::GameObject* game = resources->GetClone(VxCameraManager::GAME_CAMERA);
    ASSERT_NE(game, nullptr);
    EXPECT_NE(game->GetComponentInChildren<engine::PostVolume>(true), nullptr);
}

TEST_F(PresentationContentTest, TheDamageLabelHoldsItsLabelsAndTweens) {
    for (const char* path : VxDamageFontManager::RESOURCES) {
        SCOPED_TRACE(path);
        engine::GameObject* clone = VxResourceManager::Instance()->GetClone(path);
        ASSERT_NE(clone, nullptr);
        // The component is looked up on the clone's root, so a VxDamageFont further down the tree
        // would not count. Its four references must be set in the template too, which a check for
        // the component alone would miss.
        VxDamageFont* font = clone->GetComponent<VxDamageFont>();
        ASSERT_NE(font, nullptr);
        EXPECT_TRUE(font->m_labText);
        EXPECT_TRUE(font->m_labCritical);
        EXPECT_TRUE(font->m_twPos);
        EXPECT_TRUE(font->m_twAlpha);
    }
}

TEST_F(PresentationContentTest, EffectsNamedByTheirCallersAreParticleTemplates) {
    // The guide focus ring (the window framework's focus effect).
    for (const char* name : {"gui_vfx_1"}) {
        SCOPED_TRACE(name);
        engine::GameObject* clone = VxResourceManager::Instance()->GetClone(
            VxStringFormat::Format(VxVisualFxManager::VFX_FORMAT, std::string(name)));
        ASSERT_NE(clone, nullptr);
        EXPECT_FALSE(clone->GetComponentsInChildren<engine::ParticleSystem>(true).empty());
    }
}

TEST_F(PresentationContentTest, SoundsNamedByTheirCallersAreClipsWithALength) {
    VxSoundManager* sound = VxSoundManager::Instance();
    const std::string tracks[] = {VxTitleWindow::TITLE_BGM, VxCreateScene::BGM, VxScenarioScene::BGM};
    const std::string effects[] = {
        VxCharacterUtil::EQUIP_SOUND,
        VxButton::CLICK_SOUND,
        VxGameInfo::GambleTierSoundName(1),
        VxGameInfo::GambleTierSoundName(3),
        VxGameInfo::GambleTierSoundName(4),
        // Named inside their callers' own files: the level-up answer, power saving's end and the
        // guide focus.
        "sfx_levelup_1",
        "sfx_behit_blade_04",
        "ui_Climb_Rope_Loop_00",
        "ui_help_1",
    };
    // An ASSERT that fails inside a lambda leaves only the lambda, so one missing clip does not
    // keep the loops below from trying the remaining names. The trace names the clip that failed.
    const auto expectClip = [&](std::string_view format, const std::string& name) {
        SCOPED_TRACE(name);
        auto clip = sound->GetResource(VxStringFormat::Format(format, name));
        ASSERT_NE(clip, nullptr);
        // A clip can load and still hold no sound, so its length is checked as well.
        EXPECT_GT(clip->length, 0.0f);
    };
    for (const auto& name : tracks) expectClip(VxSoundManager::BGM_FORMAT, name);
    for (const auto& name : effects) expectClip(VxSoundManager::FX_FORMAT, name);
}

}  // namespace
