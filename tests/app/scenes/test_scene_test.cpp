// The development test scene in place of the main scene: the TEST mode entered and forced to READY,
// the balance panel shown, the loading window gone, and no automatic-hunting request even with an
// offline reward waiting.
#include "app/scenes/test_scene.h"
#if VX_DEVELOPMENT_TOOLS
#include <gtest/gtest.h>

#include "../../support/scene_support.h"
#include "battle_scene_fixture.h"
#include "core/base/scene_manager.h"
#include "data/reader/data_manager.h"
#include "data/tables/monster_tables.h"
#include "data/tables/stage_tables.h"
#include "model/game_info.h"
#include "modes/game_mode_manager.h"
#include "net/client/transaction_queue.h"
#include "presentation/sound_manager.h"
#include "ui/framework/gui.h"
#include "ui/main/master_window.h"

namespace {

class TestSceneTest : public scene_test::BattleSceneFixture {
protected:
    void SetUp() override {
        BattleSceneFixture::SetUp();
        if (HasFatalFailure()) return;
        AddOrcStage();
        StartScenes([](VxSceneType type, std::vector<VxSceneManager::SceneEntry>& list) {
            if (type != VxSceneType::MASTER) return false;
            list.push_back(VxSceneManager::Entry<VxTestScene>(type));
            return true;
        });
        ChangeTo(VxSceneType::STANDBY);
        events.clear();
    }
};

TEST_F(TestSceneTest, EntersTheTestModeWithTheBalancePanelAndNoAutomaticHunting) {
    VxGameInfo::Instance()->SetAutoHuntingTime(10.0);  // an offline reward the main scene would collect
    ASSERT_TRUE(ChangeTo(VxSceneType::MASTER));
    Step(3);
    ASSERT_NE(scenes->GetCurrentSceneAs<VxTestScene>(), nullptr);
    VxGameModeManager* modes = VxGameModeManager::Instance();
    EXPECT_EQ(modes->GetCurrentModeType(), VxGameModeType::TEST);
    ASSERT_NE(modes->CurrentMode(), nullptr);
    const VxGameModeState state = modes->CurrentMode()->CurrentState();
    EXPECT_TRUE(state == VxGameModeState::READY || state == VxGameModeState::PLAY) << ToString(state);
    VxGui* gui = VxGui::Instance();
    EXPECT_EQ(gui->LoadingWindow(), nullptr);
    ASSERT_NE(gui->MasterWindow(), nullptr);
    EXPECT_TRUE(gui->MasterWindow()->IsVisibleDevBalance());
    EXPECT_TRUE(VxSoundManager::Instance()->IsPlayBGM(VxTestScene::BGM_BATTLE));
    EXPECT_EQ(QueuedKnocks(VxDungeonType::SUPPLY_DEPOT), 0);
    ASSERT_TRUE(ChangeTo(VxSceneType::STANDBY));
}

}  // namespace
#endif
