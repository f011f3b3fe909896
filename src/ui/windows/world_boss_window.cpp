#include "ui/windows/world_boss_window.h"

#include <string>

#include "app/util/number_format.h"
#include "app/util/string_format.h"
#include "app/util/util.h"
#include "engine/ui/label.h"
#include "engine/ui/tween.h"

bool VxWorldBossWindow::Init() {
    VxWindow::Init();
    m_posRoom = FindChild("pos_room");
    m_posPlay = FindChild("pos_play");
    m_labLimitTime = FindChildComponent<engine::ui::Label>("lab_limit_time");
    m_labScore = FindChildComponent<engine::ui::Label>("lab_score");
    EndGame();
    m_scoreTweens.clear();
    if (engine::ui::Label* score = m_labScore.get()) {
        for (engine::ui::Tween* tween : score->gameObject().GetComponentsInChildren<engine::ui::Tween>(true))
            m_scoreTweens.emplace_back(tween);
    }
    InvisibleTexts();
    SetLimitTime(FIGHT_TIME);
    return true;
}

void VxWorldBossWindow::PlayGame() {
    if (engine::GameObject* room = m_posRoom.get()) room->SetActive(false);
    if (engine::GameObject* play = m_posPlay.get()) play->SetActive(true);
    SetLimitTime(FIGHT_TIME);
}

void VxWorldBossWindow::EndGame() {
    if (engine::GameObject* room = m_posRoom.get()) room->SetActive(true);
    if (engine::GameObject* play = m_posPlay.get()) play->SetActive(false);
}

void VxWorldBossWindow::SetLimitTime(float seconds) {
    engine::ui::Label* label = m_labLimitTime.get();
    if (!label) return;
    const std::string clock = VxUtil::GetClockText(seconds);
    label->text = seconds <= RED_TIME ? VxStringFormat::Format(RED_FORMAT, clock) : clock;
}

void VxWorldBossWindow::SetScore(double score) {
    engine::ui::Label* label = m_labScore.get();
    if (!label) return;
    for (const auto& tween : m_scoreTweens)
        if (engine::ui::Tween* t = tween.get()) t->SetEnabled(false);
    label->gameObject().SetActive(true);
    label->SetAlpha(1.0f);
    label->text = VxNumberFormat::ToUnitText(score);
    for (const auto& tween : m_scoreTweens)
        if (engine::ui::Tween* t = tween.get()) {
            t->ResetToBeginning();
            t->SetEnabled(true);
        }
}

void VxWorldBossWindow::InvisibleTexts() {
    if (engine::ui::Label* label = m_labScore.get()) label->gameObject().SetActive(false);
}
