#pragma once
// VxDungeonTreasureWindow: the treasure dungeon lobby ("root_treasure_dungeon", a base window): the
// ticket count, the character's treasure stage, quick clear and challenge. Its room is the window's own
// object, so a run hides the whole window and the run's end shows it again.
//
// Decisions:
// - The previous and next buttons stay hidden and unbound: the stage is the server's.
#include <string_view>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui/label.h"
#include "ui/framework/window.h"

class VxDungeonTreasureWindow : public VxWindow {
    ENGINE_COMPONENT(VxDungeonTreasureWindow, VxWindow)

public:
    static constexpr std::string_view TICKET = "보물 던전 티켓";
    static constexpr int TEXT_NO_STAGE = 107;
    static constexpr int TEXT_NO_TICKET_QUICK = 108;
    static constexpr int TEXT_NO_TICKET = 98;

    bool Init() override;
    void UpdateWindow() override;
    void UpdateTicket();
    void PlayGame() { gameObject().SetActive(false); }
    void EndGame() { gameObject().SetActive(true); }

    void OnClickQuickClear();
    void OnClickChallenge();

private:
    engine::Ref<engine::ui::Label> m_labKey;
    engine::Ref<engine::ui::Label> m_labStage;
};
