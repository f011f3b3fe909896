#pragma once
// VxWorldBossWindow: the world-boss screen opened from the template "root_worldboss". So far its
// in-fight part: the lobby ("pos_room") and play ("pos_play") layouts the world-boss scene switches,
// the fight's remaining time and the run's score that the world-boss mode pushes. Its ranking pages
// and start button come with the rest of the window.
//
// Decisions:
// - A template without one of the children logs it once at Init; the operations on that child then do
//   nothing.
#include <string_view>
#include <vector>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui/label.h"
#include "engine/ui/tween.h"
#include "ui/framework/window.h"

class VxWorldBossWindow : public VxWindow {
    ENGINE_COMPONENT(VxWorldBossWindow, VxWindow)

public:
    static constexpr float FIGHT_TIME = 120.0f;
    // At or below this many seconds left the time shows in red.
    static constexpr float RED_TIME = 10.0f;
    static constexpr const char* RED_FORMAT = "[ff0000]{0}";

    bool Init() override;
    // Play layout: the lobby part off, the play part on, the full fight time shown.
    void PlayGame();
    // Lobby layout: the reverse.
    void EndGame();
    // The fight's seconds left as a clock.
    void SetLimitTime(float seconds);
    // The run's accumulated damage in unit text, its tweens played again from the beginning.
    void SetScore(double score);
    // Hides the score.
    void InvisibleTexts();

private:
    engine::Ref<engine::GameObject> m_posRoom;
    engine::Ref<engine::GameObject> m_posPlay;
    engine::Ref<engine::ui::Label> m_labLimitTime;
    engine::Ref<engine::ui::Label> m_labScore;
    std::vector<engine::Ref<engine::ui::Tween>> m_scoreTweens;
};
