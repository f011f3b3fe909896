// The development test scene in place of the main scene: the TEST mode entered and forced to READY,
// the balance panel shown, the running buffs refreshed and the hot-time mark left alone, the loading
// window gone, no automatic-hunting request even with an offline reward waiting, and the active flag
// set again by the draw exit's refresh.
#include "app/scenes/test_scene.h"
#if VX_DEVELOPMENT_TOOLS
#include <gtest/gtest.h>

#include <memory>

#include "../../support/scene_support.h"
#include "battle_scene_fixture.h"
#include "combat/attack_data_manager.h"
#include "core/base/scene_manager.h"
#include "core/util/util.h"
#include "data/reader/data_manager.h"
#include "data/tables/buff_tables.h"
#include "data/tables/monster_tables.h"
#include "data/tables/stage_tables.h"
#include "model/game_info.h"
#include "modes/game_mode_manager.h"
#include "net/client/transaction_queue.h"
#include "presentation/sound_manager.h"
#include "ui/framework/gui.h"
#include "ui/main/cell_buff.h"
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
    VxGameInfo* game = VxGameInfo::Instance();
    game->SetAutoHuntingTime(10.0);  // an offline reward the main scene would collect
    // A running buff of the first buff product, without end, and a server-wide buff (hot time).
    VxBuffTables& buffs = VxDataManager::Instance()->BuffTables();
    auto buffRow = std::make_shared<VxBuffData>();
    buffRow->m_idx = 11;
    buffs.m_assistBuffTable.TryAdd(buffRow->m_idx, buffRow);
    buffs.m_buffDataTable.push_back(buffRow);
    auto product = std::make_shared<VxBuffProductData>();
    product->m_idx = 1;
    product->m_itemName = "product 0";
    product->m_buffIds = {buffRow->m_idx};
    buffs.m_buffProducts.push_back(product);
    auto running = std::make_shared<VxBuffNetInfo>();
    running->m_uniqueId = 41;
    running->m_buffId = 11;
    running->m_value3 = 1;  // no end
    game->AddBuffInfo(running);
    auto hotTime = std::make_shared<VxBuffNetInfo>();
    hotTime->m_uniqueId = 42;
    hotTime->m_remainSeconds = 600;
    game->AddGlobalBuffInfo(hotTime);
    ASSERT_TRUE(game->IsActiveGlobalBuff());
    VxAttackDataManager::Instance()->AddAttackData(VxAttackInfo{});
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
    VxCellBuff* buffCell = gui->MasterWindow()->BuffCell(0);
    ASSERT_NE(buffCell, nullptr);
    EXPECT_TRUE(buffCell->IsActive()) << "the set-up refreshes the buff cells";
    EXPECT_EQ(buffCell->m_labBuffTime->text, "∞");
    engine::GameObject* hotTimeMark =
        VxUtil::FindChild(&gui->MasterWindow()->gameObject(), "btn_hottime", true);
    ASSERT_NE(hotTimeMark, nullptr);
    EXPECT_FALSE(hotTimeMark->activeSelf()) << "the hot-time mark is left as the template has it";
    EXPECT_TRUE(VxSoundManager::Instance()->IsPlayBGM(VxTestScene::BGM_BATTLE));
    EXPECT_EQ(QueuedKnocks(VxDungeonType::SUPPLY_DEPOT), 0);
    EXPECT_TRUE(VxTransactionQueue::Instance().Transactions().empty()) << "the scene sends nothing";
    EXPECT_TRUE(VxAttackDataManager::Instance()->History().empty()) << "the entry clears the hit history";
    ASSERT_TRUE(ChangeTo(VxSceneType::STANDBY));
}

// The way back from a draw that never began still shows the hunt: its windows and the battle music.
// (The background switch of the way back has no effect of its own.)
TEST_F(TestSceneTest, TheDrawExitWithoutADrawShowsTheHunt) {
    ASSERT_TRUE(ChangeTo(VxSceneType::MASTER));
    Step(3);
    VxTestScene* scene = scenes->GetCurrentSceneAs<VxTestScene>();
    ASSERT_NE(scene, nullptr);
    VxGui* gui = VxGui::Instance();
    ASSERT_NE(gui->MasterWindow(), nullptr);
    gui->SetVisibleAllWindow(false);
    VxSoundManager::Instance()->StopBGM(0.0f);
    ASSERT_GE(RunUntil([&] { return !VxSoundManager::Instance()->IsPlayBGM(VxTestScene::BGM_BATTLE); }, 20),
              0);
    scene->ExitGambleScene();
    ASSERT_GE(RunUntil([&] { return VxSoundManager::Instance()->IsPlayBGM(VxTestScene::BGM_BATTLE); }, 20),
              0);
    EXPECT_TRUE(gui->MasterWindow()->gameObject().activeSelf());
    EXPECT_TRUE(scene->IsActiveScene());
    EXPECT_EQ(scene->GambleApp(), nullptr);
    ASSERT_TRUE(ChangeTo(VxSceneType::STANDBY));
}

TEST_F(TestSceneTest, TheDrawExitSetsTheActiveFlagAgainAfterItsRefresh) {
    ASSERT_TRUE(ChangeTo(VxSceneType::MASTER));
    Step(3);
    VxTestScene* scene = scenes->GetCurrentSceneAs<VxTestScene>();
    ASSERT_NE(scene, nullptr);
    scene->SetGambleInfo(VxGambleKind::GAMBLE_WEAPON_AD, 10);
    ASSERT_GE(RunUntil([&] { return scene->GambleApp() != nullptr; }, 20), 0);
    EXPECT_FALSE(scene->IsActiveScene()) << "the presentation pauses the ticks";

    scene->ExitGambleScene();
    ASSERT_GE(RunUntil([&] { return scene->GambleApp() == nullptr; }, 20), 0);
    scenes->SetActiveScene(false);  // cleared again before the refresh step
    Step(1);
    EXPECT_TRUE(scene->IsActiveScene()) << "the refresh step sets it again";
    ASSERT_GE(RunUntil([&] { return VxSoundManager::Instance()->IsPlayBGM(VxTestScene::BGM_BATTLE); }, 20),
              0);
    ASSERT_TRUE(ChangeTo(VxSceneType::STANDBY));
}

}  // namespace
#endif
