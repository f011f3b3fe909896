#pragma once
// VxScenarioWindow: the introductory story as full-screen pages. A black curtain fades in and out
// around every page change (0.5 s each way, on the game's clock); once a page shows, the next and the
// skip buttons are offered. After the last page, or on skip, the scene changes to SELECT.
//
// Template "root_scenario": the pages are the children of "pages" in showing order, the curtain is
// the sprite "spr_curtain", the buttons are "btn_next" and "btn_skip".
//
// Decisions:
// - A page routine still running is stopped before PlayScenario starts the next, so two fades never
//   drive the curtain at once.
// - Init sets the buttons' one click handler, so a second Init does not bind a second one (which
//   would advance two pages a click).
#include <vector>

#include "engine/ref.h"
#include "engine/routine.h"
#include "ui/framework/window.h"

namespace engine::ui {
class Sprite;
}

class VxScenarioWindow : public VxWindow {
    ENGINE_COMPONENT(VxScenarioWindow, VxWindow)

public:
    bool Init() override;

    // Starts showing the current page (stopping a page routine still running).
    void PlayScenario();
    void OnClickNext(engine::Ref<engine::GameObject> button);
    void OnClickSkip(engine::Ref<engine::GameObject> button);

    int SceneIndex() const { return m_sceneIndex; }
    int PageCount() const { return static_cast<int>(m_goScenes.size()); }
    // The page on show (none before the first fade has ended or without pages).
    engine::GameObject* ShownPage() const;
    float CurtainAlpha() const;
    bool IsButtonsShown() const;

private:
    engine::Routine CoShowPage();
    void ShowScene(int index);
    void SetButtonsVisible(bool visible);
    void SetCurtainAlpha(float alpha);

    std::vector<engine::Ref<engine::GameObject>> m_goScenes;
    engine::Ref<engine::ui::Sprite> m_sprCurtain;
    engine::Ref<engine::GameObject> m_goNextButton;
    engine::Ref<engine::GameObject> m_goSkipButton;
    int m_sceneIndex = 0;
    engine::RoutineHandle m_showPage;
};
