#pragma once
// VxWorldBossWindow: the world-boss screen opened from the template "root_worldboss": the lobby with
// the entry tickets, the season's remaining time, the ranking pages with the own line, the rank
// rewards, the help and the start button, and the back button; the play part shows the fight's time
// and score that the world-boss mode pushes (the shared lobby parts, VxContestLobbyWindow).
//
// Decisions:
// - Without a season record the start button sends nothing (there is no run to enter).
// - The element mark names the boss of the row the world-boss run fights (the season's boss index);
//   without a season, boss row or monster row the mark stays as it was.
#include "ui/windows/contest_lobby_window.h"

class VxWorldBossWindow : public VxContestLobbyWindow {
    ENGINE_COMPONENT(VxWorldBossWindow, VxContestLobbyWindow)

public:
    static constexpr const char* TICKET_ITEM = "월드 보스 입장 티켓";
    static constexpr int PAGE_TOGGLE_GROUP = 100002;
    static constexpr int TEXT_REWARD_HELD = VX_CONTEST_TEXT_REWARD_HELD;
    static constexpr int TEXT_NO_TICKET = VX_CONTEST_TEXT_NO_TICKET;

    bool Init() override;
    void UpdateWindow() override;
    void Close() override;
    void Update() override;

    // Shows a ranking page from the game state's lists; the previous page claims a held reward.
    void SetWorldBossCategory(VxRankKind page);
    // The start button: refused with a held reward (44) or without a ticket (292), else the enter.
    void OnClickStart();

protected:
    void RequestPage(VxRankKind page) override;

private:
    void ShowBossElement();
    void OnClickRewardList();
    void OnClickHelp();
};
