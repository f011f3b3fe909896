#pragma once
// VxGuardianBridgeWindow: the guarded-bridge entry screen ("root_guardian_bridge"): the entry tickets,
// the season's remaining time, the ranking pages with the own line, the rank rewards and the start
// button that leads to the stage choice (the shared lobby parts, VxContestLobbyWindow). The help button
// is hidden.
#include "ui/windows/contest_lobby_window.h"

class VxGuardianBridgeWindow : public VxContestLobbyWindow {
    ENGINE_COMPONENT(VxGuardianBridgeWindow, VxContestLobbyWindow)

public:
    static constexpr const char* TICKET_ITEM = "수호자의 다리 입장 티켓";
    static constexpr int PAGE_TOGGLE_GROUP = 100016;
    static constexpr int MIN_SKILLS = 3;
    static constexpr int TEXT_FEW_SKILLS = 156;
    static constexpr int TEXT_NO_TICKET = 98;

    bool Init() override;
    void UpdateWindow() override;
    void Close() override;
    void Update() override;

    void SetGuardianBridgeCategory(VxRankKind page);
    // Refused with fewer than 3 skills (156) or no ticket (98), else the stage choice.
    void OnClickStart();

protected:
    void RequestPage(VxRankKind page) override;

private:
    void OnClickRewardList();
};
