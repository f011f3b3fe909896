// Every resource the character tab, its cells and the awakening windows name loads from the game's
// content folder: a missing template or sound fails here by name.
#include <gtest/gtest.h>

#include <string>

#include "../framework/gui_fixture.h"
#include "core/base/resource_manager.h"
#include "core/util/string_format.h"
#include "engine/audio/audio.h"
#include "engine/resources.h"
#include "presentation/sound_manager.h"
#include "presentation/visual_fx_manager.h"
#include "ui/cells/cell_components.h"
#include "ui/cells/cell_passive_info.h"
#include "ui/cells/cell_passive_special_info.h"
#include "ui/main/master_window.h"
#include "ui/windows/awakening_window.h"

namespace vx_test {
namespace {

class CharacterResourcesTest : public GuiFixture {
public:
    static void ExpectTemplate(std::string_view name) {
        EXPECT_NE(VxResourceManager::Instance()->GetClone(name), nullptr) << name;
    }
    static void ExpectClip(std::string_view format, std::string_view name) {
        auto clip = engine::Resources::Load<engine::audio::AudioClip>(
            VxStringFormat::Format(format, std::string(name)));
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_GT(clip->length, 0.0f) << name;
    }
};

TEST_F(CharacterResourcesTest, EveryNamedResourceLoadsFromTheContent) {
    for (const VxCellResource& resource : VX_CHARACTER_RESOURCES) {
        ASSERT_FALSE(resource.name.empty());
        if (resource.kind == VxCellResource::Kind::SOUND_FX)
            ExpectClip(VxSoundManager::FX_FORMAT, resource.name);
        else
            ExpectTemplate(resource.name);
    }
    ExpectTemplate(VxAwakeningWindow::CELL_TEMPLATE);
    ExpectTemplate(VxAwakeningWindow::CATEGORY_TEMPLATE);
    ExpectTemplate("gui/root_awakening");
    ExpectTemplate("gui/root_awakening_chance");
    ExpectClip(VxSoundManager::FX_FORMAT, VxAwakeningWindow::SOUND_ATTEMPT);
    ExpectClip(VxSoundManager::BGM_FORMAT, VxAwakeningWindow::BGM);
    ExpectClip(VxSoundManager::BGM_FORMAT, VxAwakeningWindow::BGM_AFTER);
    ExpectTemplate(
        VxStringFormat::Format(VxVisualFxManager::VFX_FORMAT, std::string(VxCellPassiveInfo::HIT_FX)));
    ExpectClip(VxSoundManager::FX_FORMAT, VxCellPassiveInfo::HIT_SOUND);
}

// The template holds every control the tab binds, so a renamed child fails by name.
TEST_F(CharacterResourcesTest, TheMainWindowTemplateHoldsTheCharacterTabsControls) {
    engine::GameObject* root = VxResourceManager::Instance()->GetClone("gui/root_master_new");
    ASSERT_NE(root, nullptr);
    engine::GameObject* tab = VxUtil::FindChild(root, "menu_character", true);
    ASSERT_NE(tab, nullptr);
    for (const char* name : {"pos_char_enchant",
                             "pos_char_stats",
                             "pos_char_special",
                             "pos_root_holy",
                             "pos_char_info",
                             "grid_char_category",
                             "btn_awakening",
                             "btn_gateway",
                             "btn_stat_reset",
                             "grid_enchant_count",
                             "grid_enchant_stat_count",
                             "sv_enchant_info",
                             "grid_enchant_info",
                             "tex_promotion_icon",
                             "lab_cur_promotion",
                             "lab_stat_point",
                             "lab_red_count",
                             "lab_blue_count",
                             "lab_green_count",
                             "holy_have",
                             "holy_cost",
                             "holy_cost_max",
                             "btn_summon_holy",
                             "btn_summon_holy_max",
                             "spr_block_holy",
                             "pos_summon_holy",
                             "pos_transcend_holy",
                             "btn_transcend_holy",
                             "grid_recipe_holy",
                             "btn_holy_left",
                             "btn_holy_right",
                             "lab_holy_level",
                             "lab_max_desc",
                             "pos_holy_option_popup",
                             "btn_open_holyoption",
                             "btn_close_holyoption_popup",
                             "grid_holy_slot",
                             "grid_holy_stats",
                             "grid_stat_new"})
        EXPECT_NE(VxUtil::FindChild(tab, name, true), nullptr) << name;
}

}  // namespace
}  // namespace vx_test
