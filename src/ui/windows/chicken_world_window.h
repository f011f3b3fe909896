#pragma once
// VxChickenWorldWindow: the chicken-world lobby ("root_chicken_world", a base window): the ticket count,
// a challenge and an automatic challenge, which sets the mode's switch that re-enters the run after each
// result. Its room is the window's own object, so a run hides the whole window.
#include <string_view>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui/label.h"
#include "ui/framework/window.h"

class VxChickenWorldWindow : public VxWindow {
    ENGINE_COMPONENT(VxChickenWorldWindow, VxWindow)

public:
    static constexpr std::string_view TICKET = "치킨 월드 티켓";
    static constexpr int TEXT_NO_TICKET = 98;

    bool Init() override;
    void UpdateWindow() override { UpdateTicket(); }
    void UpdateTicket();
    // A run hides the lobby, whose room is the window's own object; the run's end shows it again.
    void PlayGame() { gameObject().SetActive(false); }
    void EndGame() { gameObject().SetActive(true); }

    void OnClickAutoChallenge() { Challenge(true); }
    void OnClickChallenge() { Challenge(false); }

private:
    void Challenge(bool automatic);

    engine::Ref<engine::ui::Label> m_labKey;
    engine::Ref<engine::ui::Label> m_labStage;
};
