/*
 * Plays a story page by page. Init collects the pages and hides them under an opaque curtain, but
 * shows none; that takes a call to PlayScenario. This starts CoShowPage, which closes the curtain,
 * swaps the page and opens the curtain again. A click on next raises m_sceneIndex and plays again
 * until the pages run out. The buttons are hidden while the routine runs, so a page cannot be
 * skipped in mid-fade.
 */
#include "ui/windows/scenario_window.h"

#include <algorithm>

#include "core/base/scene_manager.h"
#include "core/util/behaviour.h"
#include "core/util/util.h"
#include "engine/transform.h"
#include "engine/ui/events.h"
#include "engine/ui/sprite.h"

namespace {

void ChangeToSelect() {
    if (VxSceneManager* scenes = VxSceneManager::Instance()) scenes->ChangeScene(VxSceneType::SELECT, false);
}

}  // namespace

bool VxScenarioWindow::Init() {
    // A second Init would otherwise list every page twice and double PageCount.
    m_goScenes.clear();
    if (engine::GameObject* pages = FindChild("pages")) {
        const engine::Transform& t = pages->transform();
        for (std::size_t i = 0; i < t.childCount(); ++i)
            m_goScenes.emplace_back(&t.GetChild(i)->gameObject());
    }
    m_sprCurtain = FindChildComponent<engine::ui::Sprite>("spr_curtain");
    m_goNextButton = FindChild("btn_next");
    m_goSkipButton = FindChild("btn_skip");

    for (auto& page : m_goScenes) VxUtil::SetActive(page, false);
    if (engine::ui::Sprite* curtain = m_sprCurtain.get()) {
        curtain->gameObject().SetActive(true);
        curtain->SetAlpha(1.0f);
    }
    // The handlers keep a reference they test on each click, so a click after the window is gone
    // does nothing.
    engine::Ref<VxScenarioWindow> self(this);
    if (engine::GameObject* next = m_goNextButton.get())
        engine::ui::EventListener::Get(*next)->onClick.Set([self](engine::Ref<engine::GameObject> clicked) {
            if (VxScenarioWindow* window = self.get()) window->OnClickNext(clicked);
        });
    if (engine::GameObject* skip = m_goSkipButton.get())
        engine::ui::EventListener::Get(*skip)->onClick.Set([self](engine::Ref<engine::GameObject> clicked) {
            if (VxScenarioWindow* window = self.get()) window->OnClickSkip(clicked);
        });
    SetButtonsVisible(false);
    return true;
}

void VxScenarioWindow::PlayScenario() {
    StopRoutine(m_showPage);
    m_showPage = StartRoutine(CoShowPage(), "CoShowPage");
}

void VxScenarioWindow::OnClickNext(engine::Ref<engine::GameObject> button) {
    (void)button;
    m_sceneIndex += 1;
    // With three pages, two clicks lead to indices 1 and 2; the third makes 3 and leaves for
    // SELECT. Without pages the first click leaves.
    if (m_sceneIndex < PageCount()) {
        PlayScenario();
        return;
    }
    ChangeToSelect();
}

void VxScenarioWindow::OnClickSkip(engine::Ref<engine::GameObject> button) {
    (void)button;
    ChangeToSelect();
}

engine::Routine VxScenarioWindow::CoShowPage() {
    SetButtonsVisible(false);
    float t = 0.0f;
    while (t < 1.0f) {
        // At 2 per second t reaches 1 in half a second. It may end above that, say at 1.03, and
        // the clamp still leaves the curtain fully closed.
        t += 2.0f * VxTime::deltaTime();
        SetCurtainAlpha(std::clamp(t, 0.0f, 1.0f));
        co_await engine::NextFrame{};
    }
    // Swapped only while the curtain is opaque, so the change itself is not seen.
    ShowScene(m_sceneIndex);
    t = 0.0f;
    while (t < 1.0f) {
        t += 2.0f * VxTime::deltaTime();
        SetCurtainAlpha(1.0f - std::clamp(t, 0.0f, 1.0f));
        co_await engine::NextFrame{};
    }
    SetButtonsVisible(true);
}

// An index outside the list hides all pages, which also covers an empty list.
void VxScenarioWindow::ShowScene(int index) {
    for (int i = 0; i < PageCount(); ++i)
        VxUtil::SetActive(m_goScenes[static_cast<std::size_t>(i)], i == index);
}

engine::GameObject* VxScenarioWindow::ShownPage() const {
    for (const auto& page : m_goScenes)
        if (page && page->activeSelf()) return page.get();
    return nullptr;
}

float VxScenarioWindow::CurtainAlpha() const {
    const engine::ui::Sprite* curtain = m_sprCurtain.get();
    return curtain ? curtain->alpha() : 0.0f;
}

bool VxScenarioWindow::IsButtonsShown() const {
    const engine::GameObject* next = m_goNextButton.get();
    const engine::GameObject* skip = m_goSkipButton.get();
    return next && skip && next->activeSelf() && skip->activeSelf();
}

void VxScenarioWindow::SetButtonsVisible(bool visible) {
    VxUtil::SetActive(m_goNextButton, visible);
    VxUtil::SetActive(m_goSkipButton, visible);
}

void VxScenarioWindow::SetCurtainAlpha(float alpha) {
    if (engine::ui::Sprite* curtain = m_sprCurtain.get()) curtain->SetAlpha(alpha);
}
