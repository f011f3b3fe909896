#pragma once
// VxContentsFlashWindow: the flash contest's lobby and play display ("root_flash"): the current and
// previous season ranking pages (each with its own line and list), the entry tickets, the start, help
// and reward-list buttons; the play part pops the score, the grade and the combo (the shared lobby
// parts, VxContestLobbyWindow).
//
// Decisions:
// - The ranking lists are plain grids of ranking line cells, one per record the host sent.
#include <cstdint>
#include <string>

#include "ui/windows/contest_lobby_window.h"

class VxContentsFlashWindow : public VxContestLobbyWindow {
    ENGINE_COMPONENT(VxContentsFlashWindow, VxContestLobbyWindow)

public:
    static constexpr const char* TICKET_ITEM = "벽력일섬 입장 티켓 (충전)";
    static constexpr const char* NO_TICKET = "벽력일섬 입장 티켓이 없습니다.";
    static constexpr int PAGE_TOGGLE_GROUP = 100001;
    static constexpr int TEXT_REWARD_HELD = VX_CONTEST_TEXT_REWARD_HELD;

    bool Init() override;
    void UpdateWindow() override;
    void SetFlashCategory(VxRankKind page);
    void OnClickStart();

    void SetScore(std::int64_t score);
    void SetGradeText(std::string text);
    // Below 2 only hides the combo.
    void SetComboCount(std::int64_t count);
    void InvisibleTexts();

protected:
    void RequestPage(VxRankKind page) override;

private:
    void FillPage(const char* page, std::uint8_t rankKind);
    void OnClickRewardList();
    void OnClickHelp();
    void OnNothing() {}

    PopLabel m_combo;
    PopLabel m_grade;
    PopLabel m_flashScore;
};
