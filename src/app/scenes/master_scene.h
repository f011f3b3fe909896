#pragma once
// VxMasterScene: the main hunting scene. Its enter routine tears down what the last scene left, loads
// the battle map, enters the stage mode, opens the game and main windows behind the loading window and
// then forces the stage mode's READY; its tick runs the mode, actor and judgement managers while the
// scene is active; its exit routine clears the field and leaves the mode. Inside the scene it switches
// to the draw presentation and back.
//
// Decisions:
// - The own hunter's damaged and healed callbacks are bound to the main window of this entry: once that
//   window is gone they do nothing, so a hunter that outlives its window never reaches a freed one.
// - The draw presentation's template is cloned and kept; the drawn items stay in the game state for it.
#include <cstdint>
#include <string_view>

#include "core/base/scene.h"
#include "data/tables/gamble_tables.h"
#include "engine/ref.h"
#include "ui/main/master_window.h"

class VxMasterScene : public VxScene {
    ENGINE_COMPONENT(VxMasterScene, VxScene)

public:
    static constexpr const char* BGM_BATTLE = "Battle Loop #4";
    static constexpr const char* BGM_DRAW = "Stay Strong (Unbreakable)";
    static constexpr const char* DRAW_TEMPLATE = "etc/gambleApp";
    // Every resource the scene names, for the content check.
    static constexpr std::string_view MUSIC[] = {BGM_BATTLE, BGM_DRAW};
    static constexpr std::string_view TEMPLATES[] = {DRAW_TEMPLATE};
    static constexpr float ENTER_MUSIC_FADE = 0.5f;
    static constexpr float EXIT_MUSIC_FADE = 1.0f;
    static constexpr float DRAW_MUSIC_FADE = 0.5f;
    static constexpr float LOADING_TARGET = 100.0f;

    engine::Routine OnEnter() override;
    void Tick() override;
    engine::Routine OnExit() override;

    // The draw kind and count of the last draw; starts the switch to the draw presentation.
    void SetGambleInfo(VxGambleKind kind, std::int32_t count);
    // Back from the draw presentation to the hunt.
    void ExitGambleScene();

    VxGambleKind GambleKind() const { return m_gambleKind; }
    std::int32_t GambleCount() const { return m_gambleCount; }
    engine::GameObject* GambleApp() const { return m_gambleApp.get(); }
    // The main window the hunter's callbacks of this entry reach.
    VxMasterWindow* HpWindow() const { return m_hpWindow.get(); }

protected:
    // What a variant of the hunting scene changes: the game mode it plays, the main window's set-up
    // after it opens, and what follows the first READY.
    virtual VxGameModeType PlayMode() const { return VxGameModeType::STAGE; }
    virtual VxGameModeType CameraMode() const { return PlayMode(); }
    // The hit history and the monster pool of the last scene stay.
    virtual bool KeepsHitHistory() const { return false; }
    // The stage mode's saved skill cool times back.
    virtual void RestoreCoolTimes();
    virtual void SetUpMasterWindow(VxMasterWindow& master);
    // The chatting window opened with the main window.
    virtual bool OpensChattingWindow() const { return false; }
    // Just before the game view fades in.
    virtual void OnBeforeFadeIn() {}
    virtual void OnFirstReady();
    // Back from the draw presentation, once the main window is refreshed, before the curtain clears.
    virtual void OnDrawExitRefreshed() {}

private:
    engine::Routine CoCreateStageWindows();
    engine::Routine CoEnterDraw();
    engine::Routine CoExitDraw();
    void BindHunterCallbacks();

    VxGambleKind m_gambleKind = VxGambleKind::UNKNOWN;
    std::int32_t m_gambleCount = 0;
    engine::Ref<engine::GameObject> m_gambleApp;
    engine::Ref<VxMasterWindow> m_hpWindow;
};
