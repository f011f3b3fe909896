// The main hunting scene on the project's content: one entry and exit as a trace of frames (the
// curtain cleared for the loading window, covered once loading is complete, cleared again, and only
// then the stage mode's forced READY, once); the automatic-hunting request at 600 s and not at 599 s;
// the hunter's callbacks bound to the main window of the entry; the tick stopping during the draw
// presentation; and every resource the scene names present in content/.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../../support/scene_support.h"
#include "actors/actor_manager.h"
#include "actors/hunter_actor.h"
#include "app/handling/dungeon_flow.h"
#include "app/scenes/gamble_weapon.h"
#include "app/scenes/master_scene.h"
#include "battle_scene_fixture.h"
#include "core/base/config.h"
#include "core/base/resource_manager.h"
#include "core/base/scene_manager.h"
#include "core/util/string_format.h"
#include "data/lang/lang_mgr.h"
#include "data/reader/data_manager.h"
#include "data/tables/hunter_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/monster_tables.h"
#include "data/tables/stage_tables.h"
#include "engine/present/camera.h"
#include "engine/resources.h"
#include "engine/routine.h"
#include "engine/time.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "model/character_info.h"
#include "model/game_info.h"
#include "model/my.h"
#include "modes/game_mode_manager.h"
#include "modes/stage_mode.h"
#include "net/client/host_transactions.h"
#include "net/client/transaction_queue.h"
#include "presentation/rtt_view_system.h"
#include "presentation/sound_manager.h"
#include "ui/framework/gui.h"
#include "ui/framework/screen_curtain_system.h"
#include "ui/main/master_window.h"
#include "ui/windows/gamble_result_window.h"
#include "ui/windows/game_window.h"
#include "ui/windows/loading_window.h"

namespace {

using State = VxGameModeState;

using scene_test::Event;
using scene_test::Note;

class MasterSceneTest : public scene_test::BattleSceneFixture {
protected:
    void SetUp() override {
        BattleSceneFixture::SetUp();
        if (HasFatalFailure()) return;
        AddOrcStage();
        character->m_dungeonInfo.m_topStage = 20;

        VxStageMode::Requests().ready = [](std::uint64_t id) { Note("ready " + std::to_string(id)); };
        VxStageMode::Requests().leave = [](VxBattleResult, std::uint64_t) { Note("leave"); };
        VxStageMode::Requests().enter = [](std::uint64_t) { Note("enter"); };
        VxStageMode::Links().updateMyHp = [] { Note("updateMyHp"); };

        StartScenes([](VxSceneType type, std::vector<VxSceneManager::SceneEntry>& list) {
            if (type != VxSceneType::MASTER) return false;
            list.push_back(VxSceneManager::Entry<VxMasterScene>(type));
            return true;
        });
        ChangeTo(VxSceneType::STANDBY);
        events.clear();
    }
    void TearDown() override {
        VxStageMode::Requests() = VxStageMode::NetRequests();
        VxStageMode::Links() = {};
        BattleSceneFixture::TearDown();
    }

    static int QueuedSupplyKnocks() { return QueuedKnocks(VxDungeonType::SUPPLY_DEPOT); }
};

TEST_F(MasterSceneTest, EntryClearsForTheLoadingWindowCoversOnceLoadedAndForcesReadyOnceAfterTheLastCurtain) {
    ASSERT_TRUE(ChangeTo(VxSceneType::MASTER));
    // The stage mode's READY runs with the scene's first ticks.
    Step(3);
    VxMasterScene* master = scenes->GetCurrentSceneAs<VxMasterScene>();
    ASSERT_NE(master, nullptr);

    // The curtains: cleared at once for the loading window, covered when it is complete, cleared
    // again; nothing else touches them.
    const std::vector<Event> curtains = Curtains();
    ASSERT_EQ(curtains.size(), 3u) << ::testing::PrintToString(events);
    EXPECT_EQ(curtains[0].what, "dissolve");
    EXPECT_EQ(curtains[1].what, "capture");
    EXPECT_EQ(curtains[2].what, "dissolve");
    // Loading completes no sooner than one second (60 frames) after its target is set, which follows
    // the map load, the unload, the collect and the windows' frames.
    EXPECT_GE(curtains[1].frame - curtains[0].frame, 60);
    // Covered -> close the loading window, a frame; unload and wait for it, a frame; collect, a frame;
    // then the music and the curtain away.
    EXPECT_GE(curtains[2].frame - curtains[1].frame, 3);

    // READY, forced, exactly once, after the last curtain; its request names the current stage.
    const std::vector<Event> ready = Named("ready");
    ASSERT_EQ(ready.size(), 1u) << ::testing::PrintToString(events);
    EXPECT_EQ(ready[0].what, "ready 5");
    EXPECT_GE(ready[0].frame, curtains[2].frame);
    const auto at = [&](const Event& e) {
        return std::find(events.begin(), events.end(), e) - events.begin();
    };
    EXPECT_GT(at(ready[0]), at(curtains[2])) << "READY comes after the last curtain";
    EXPECT_EQ(VxGameModeManager::Instance()->StageMode()->CurrentState(), State::READY);
    EXPECT_EQ(Named("enter").size(), 0u);
    EXPECT_EQ(Named("leave").size(), 0u);

    // The loading window is gone, the game and main windows are up.
    VxGui* gui = VxGui::Instance();
    EXPECT_EQ(gui->LoadingWindow(), nullptr);
    EXPECT_NE(gui->GameWindow(), nullptr);
    ASSERT_NE(gui->MasterWindow(), nullptr);
    EXPECT_EQ(master->HpWindow(), gui->MasterWindow());
    EXPECT_EQ(gui->MasterWindow()->GameMode(), VxDungeonType::STAGE) << "the top bar is the stage's";
    EXPECT_TRUE(VxSoundManager::Instance()->IsPlayBGM("Battle Loop #4"));
    EXPECT_EQ(QueuedSupplyKnocks(), 0) << "no offline reward was held";

    // The exit covers the screen first, then clears the field and the drop list and leaves the mode.
    VxItemData dropRow;
    dropRow.Code = 500;
    VxGameInfo::Instance()->AddDropInfo(&dropRow, 1);
    events.clear();
    ASSERT_TRUE(ChangeTo(VxSceneType::STANDBY));
    const std::vector<Event> exitCurtains = Curtains();
    ASSERT_EQ(exitCurtains.size(), 1u) << ::testing::PrintToString(events);
    EXPECT_EQ(exitCurtains[0].what, "capture");
    EXPECT_LE(exitCurtains[0].frame, 1) << "covered as the exit begins";
    EXPECT_EQ(VxGameInfo::Instance()->DropInfoCount(), 0);
    EXPECT_EQ(Named("ready").size(), 0u);

    // A second entry (back through STANDBY) forces READY again, once more.
    events.clear();
    ASSERT_TRUE(ChangeTo(VxSceneType::MASTER));
    Step(3);
    EXPECT_EQ(Named("ready").size(), 1u) << "READY is forced even though the mode reads READY already";
}

TEST_F(MasterSceneTest, TheStageTransitionsFadeTheGameViewsOwnCurtainAndLeaveTheScreenCurtainAlone) {
    ASSERT_TRUE(ChangeTo(VxSceneType::MASTER));
    Step(3);
    VxGameWindow* game = VxGui::Instance()->GameWindow();
    ASSERT_NE(game, nullptr);
    ASSERT_NE(game->Curtain(), nullptr);
    VxStageMode* mode = VxGameModeManager::Instance()->StageMode();
    ASSERT_NE(mode, nullptr);
    VxScreenCurtainSystem* screen = VxScreenCurtainSystem::Instance();
    ASSERT_NE(screen, nullptr);
    const bool screenShown = screen->IsShown();
    const float screenAlpha = screen->Alpha();

    ASSERT_TRUE(VxStageMode::Links().screenFadeOut);
    engine::RoutineHandle out = mode->StartRoutine(VxStageMode::Links().screenFadeOut());
    Step(30);
    EXPECT_TRUE(out.finished());
    EXPECT_TRUE(game->Curtain()->gameObject().activeSelf());
    EXPECT_GE(game->Curtain()->alpha(), 1.0f) << "the game view is covered";
    EXPECT_EQ(screen->IsShown(), screenShown);
    EXPECT_FLOAT_EQ(screen->Alpha(), screenAlpha);

    ASSERT_TRUE(VxStageMode::Links().screenFadeIn);
    engine::RoutineHandle in = mode->StartRoutine(VxStageMode::Links().screenFadeIn());
    Step(30);
    EXPECT_TRUE(in.finished());
    EXPECT_FALSE(game->Curtain()->gameObject().activeSelf()) << "cleared and hidden";
    EXPECT_EQ(screen->IsShown(), screenShown);
}

TEST_F(MasterSceneTest, TheGiveUpButtonGivesTheStageUpThroughTheStageModeOnce) {
    ASSERT_TRUE(ChangeTo(VxSceneType::MASTER));
    Step(3);
    VxMasterWindow* window = VxGui::Instance()->MasterWindow();
    ASSERT_NE(window, nullptr);
    VxStageMode* mode = VxGameModeManager::Instance()->StageMode();
    ASSERT_NE(mode, nullptr);
    ASSERT_EQ(mode->CurrentState(), State::READY);
    window->SetIsAutoBoss(true);
    events.clear();
    const int queued = VxTransactionQueue::Instance().Count();
    window->OnClickGiveUp();
    EXPECT_EQ(mode->NextState(), State::GIVE_UP);
    EXPECT_FALSE(window->IsAutoBoss());
    EXPECT_EQ(Named("leave").size(), 1u) << ::testing::PrintToString(events);
    EXPECT_EQ(VxTransactionQueue::Instance().Count(), queued) << "no second request from the window";
    Step(1);
    EXPECT_EQ(mode->CurrentState(), State::GIVE_UP);
    window->OnClickGiveUp();
    EXPECT_EQ(Named("leave").size(), 1u) << "a run given up is not given up twice";
}

TEST_F(MasterSceneTest, TheAutomaticHuntingRequestGoesOutFrom600Seconds) {
    struct Case {
        double minutes;
        int knocks;
    };
    // 599 s and 600 s of automatic hunting.
    const Case cases[] = {{599.0 / 60.0, 0}, {10.0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.minutes);
        VxTransactionQueue::Instance().ResetState();
        VxGameInfo::Instance()->SetAutoHuntingTime(c.minutes);
        ASSERT_TRUE(ChangeTo(VxSceneType::MASTER));
        EXPECT_EQ(QueuedSupplyKnocks(), c.knocks);
        ASSERT_TRUE(ChangeTo(VxSceneType::STANDBY));
    }
}

TEST_F(MasterSceneTest, TheHuntersCallbacksReachTheMainWindowOfThisEntryOnly) {
    ASSERT_TRUE(ChangeTo(VxSceneType::MASTER));
    VxHunterActor* hunter = VxActorManager::Instance()->MyActor();
    ASSERT_NE(hunter, nullptr) << "the stage mode's entry makes the player's hunter";
    ASSERT_TRUE(hunter->DoDamaged);
    ASSERT_TRUE(hunter->DoHeal);
    VxGui* gui = VxGui::Instance();
    VxMasterWindow* master = gui->MasterWindow();
    ASSERT_NE(master, nullptr);
    VxMasterScene* scene = scenes->GetCurrentSceneAs<VxMasterScene>();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->HpWindow(), master);
    engine::ui::Label* label = nullptr;
    for (engine::ui::Label* l : master->gameObject().GetComponentsInChildren<engine::ui::Label>(true))
        if (l->gameObject().name() == "lab_my_hp") label = l;
    ASSERT_NE(label, nullptr);

    // Each callback writes the hunter's HP into the main window's HP read-out.
    for (const auto& callback : {hunter->DoDamaged, hunter->DoHeal}) {
        label->text = "-";
        callback();
        EXPECT_NE(label->text.find(" / "), std::string::npos) << label->text;
    }

    // Once the window of this entry is gone, the callbacks reach nothing (and nothing freed).
    gui->RemoveWindow(typeid(VxMasterWindow));
    Step(1);
    ASSERT_EQ(gui->MasterWindow(), nullptr);
    hunter->DoDamaged();
    hunter->DoHeal();
    EXPECT_EQ(scene->HpWindow(), nullptr);
}

TEST_F(MasterSceneTest, TheDrawPresentationStopsTheGameTicksAndComesBack) {
    ASSERT_TRUE(ChangeTo(VxSceneType::MASTER));
    Step(3);
    VxMasterScene* master = scenes->GetCurrentSceneAs<VxMasterScene>();
    ASSERT_NE(master, nullptr);
    VxStageMode* stage = VxGameModeManager::Instance()->StageMode();
    ASSERT_EQ(stage->CurrentState(), State::READY);

    VxGameInfo* game = VxGameInfo::Instance();
    game->ClearGambleGetItem();
    for (std::int32_t code : {1001, 1002}) {
        VxGainedItemInfo drawn;
        drawn.m_uniqueId = static_cast<std::uint64_t>(code);
        drawn.m_itemCode = code;
        drawn.m_amount = 1;
        game->AddGambleGetItem(drawn);
    }
    const std::size_t drawnCount = game->GambleGetItems().size();
    master->SetGambleInfo(VxGambleKind::GAMBLE_WEAPON_AD, 10);
    EXPECT_EQ(master->GambleCount(), 10);
    ASSERT_GE(RunUntil([&] { return master->GambleApp() != nullptr; }, 20), 0);
    EXPECT_FALSE(master->IsActiveScene());
    // The cinematic gets the drawn items once the music has switched.
    ASSERT_GE(
        RunUntil([&] { return VxSoundManager::Instance()->IsPlayBGM("Stay Strong (Unbreakable)"); }, 20), 0);
    VxGambleWeapon* cinematic = VxGambleWeapon::Instance();
    ASSERT_NE(cinematic, nullptr) << "the draw template holds the cinematic";
    EXPECT_EQ(cinematic->SummonItems().size(), drawnCount);
    // A requested state waits: the mode is not ticked while the presentation is shown.
    stage->SetNextState(State::PLAY);
    Step(5);
    EXPECT_EQ(stage->CurrentState(), State::READY);
    EXPECT_TRUE(VxSoundManager::Instance()->IsPlayBGM("Stay Strong (Unbreakable)"));
    // The hunt's windows are put away for the presentation.
    VxGui* gui = VxGui::Instance();
    ASSERT_NE(gui->MasterWindow(), nullptr);
    EXPECT_FALSE(gui->MasterWindow()->gameObject().activeSelf());
    gui->CreateGambleResultWindow();  // as the presentation's RESULT opens it
    ASSERT_NE(gui->GambleResultWindow(), nullptr);

    master->ExitGambleScene();
    ASSERT_GE(RunUntil([&] { return master->GambleApp() == nullptr; }, 20), 0);
    EXPECT_TRUE(master->IsActiveScene());
    EXPECT_EQ(gui->GambleResultWindow(), nullptr) << "the draw result closes with the presentation";
    EXPECT_TRUE(gui->MasterWindow()->gameObject().activeSelf());
    Step(3);
    // The ticks run again: PLAY was taken (and, with no monster on the empty stage, CLEAR after it).
    EXPECT_TRUE(stage->CurrentState() == State::PLAY || stage->CurrentState() == State::CLEAR)
        << ToString(stage->CurrentState());
    EXPECT_TRUE(VxSoundManager::Instance()->IsPlayBGM("Battle Loop #4"));
}

// Every resource the scene and the dungeon answers name is in content/ and loads through the
// managers that load them.
TEST_F(MasterSceneTest, EveryResourceTheSceneNamesLoads) {
    VxSoundManager* sound = VxSoundManager::Instance();
    const auto expectClip = [&](std::string_view format, std::string_view name) {
        SCOPED_TRACE(std::string(name));
        auto clip = sound->GetResource(VxStringFormat::Format(format, std::string(name)));
        ASSERT_NE(clip, nullptr);
        EXPECT_GT(clip->length, 0.0f);
    };
    for (std::string_view music : VxMasterScene::MUSIC) expectClip(VxSoundManager::BGM_FORMAT, music);
    expectClip(VxSoundManager::FX_FORMAT, VxDungeonFlow::REWARD_CHIME);
    for (std::string_view path : VxMasterScene::TEMPLATES) {
        SCOPED_TRACE(std::string(path));
        engine::GameObject* clone = VxResourceManager::Instance()->GetResource(path);
        ASSERT_NE(clone, nullptr);
        EXPECT_NE(clone->transform().Find("pos_summon"), nullptr);
    }
}

// The entry sets up the model views' camera and background; the main window's costume tab turns them
// on at its set-up, and the camera draws nothing until a view kind is chosen; a second entry keeps them.
TEST_F(MasterSceneTest, TheEntrySetsUpTheModelViewsCameraAndBackgroundOnce) {
    const VxRttViewSystem* before = VxRttViewSystem::IfExists();
    EXPECT_TRUE(!before || !before->ViewCamera());
    ASSERT_TRUE(ChangeTo(VxSceneType::MASTER));
    Step(3);
    VxRttViewSystem* views = VxRttViewSystem::IfExists();
    ASSERT_NE(views, nullptr);
    ASSERT_NE(views->ViewCamera(), nullptr);
    ASSERT_NE(views->Background(), nullptr);
    EXPECT_FALSE(views->ViewCamera()->enabled());
    EXPECT_TRUE(views->ViewCamera()->gameObject().activeSelf());
    EXPECT_TRUE(views->Background()->activeSelf());
    engine::Ref<engine::Camera> camera(views->ViewCamera());
    engine::Ref<engine::GameObject> background(views->Background());

    ASSERT_TRUE(ChangeTo(VxSceneType::STANDBY));
    ASSERT_TRUE(ChangeTo(VxSceneType::MASTER));
    Step(3);
    EXPECT_EQ(views->ViewCamera(), camera.get());
    EXPECT_EQ(views->Background(), background.get());
    EXPECT_EQ(views->transform().childCount(), 2u) << "one camera and one background";
}

}  // namespace
