// Every effect, sound and action the guarded-bridge units name loads from the real content/ folder:
// the champion's invincibility and enemy-skill effects, its invincibility sound and its revive in
// every hunter folder, and the lane units' actions in the bridge structures' folder.
#include <gtest/gtest.h>

#include <string>

#include "../core/base/app_fixture.h"
#include "actors/action.h"
#include "actors/bridge_hunter_actor.h"
#include "actors/bridge_monster_actor.h"
#include "core/base/resource_manager.h"
#include "core/util/string_format.h"
#include "presentation/sound_manager.h"
#include "presentation/visual_fx_manager.h"

namespace {

class BridgeContentTest : public vxtest::AppFixture {
protected:
    BridgeContentTest() { resourceRoot = vxtest::BuiltContent(); }
};

TEST_F(BridgeContentTest, TheChampionsEffectsSoundsAndReviveLoad) {
    VxResourceManager* resources = VxResourceManager::Instance();
    for (const char* name : VxBridgeHunterActor::EFFECTS) {
        SCOPED_TRACE(name);
        EXPECT_NE(resources->GetClone(VxStringFormat::Format(VxVisualFxManager::VFX_FORMAT, name)), nullptr);
    }
    for (const char* name : VxBridgeHunterActor::SOUNDS) {
        SCOPED_TRACE(name);
        auto clip =
            VxSoundManager::Instance()->GetResource(VxStringFormat::Format(VxSoundManager::FX_FORMAT, name));
        ASSERT_NE(clip, nullptr);
        EXPECT_GT(clip->length, 0.0f);
    }
    for (const char* folder : {"hunter_katana", "hunter_bow", "katana"})
        for (const char* name : VxBridgeHunterActor::BRIDGE_ACTIONS) {
            SCOPED_TRACE(std::string(folder) + "/" + name);
            VxAction action;
            EXPECT_TRUE(action.Load(VxAction::MakePath(folder, name)));
        }
}

TEST_F(BridgeContentTest, TheLaneUnitsActionsLoadFromTheBridgeStructuresFolder) {
    for (const char* name : VxBridgeMonsterActor::ACTIONS) {
        SCOPED_TRACE(name);
        VxAction action;
        EXPECT_TRUE(action.Load(VxAction::MakePath("monster_mon_tower", name)));
    }
}

}  // namespace
