#pragma once
// VxWorldBossWindow: the world-boss screen opened from the template "root_worldboss". The lobby
// ("pos_room"): the entry tickets, the season's remaining time, the player's own ranking line, the
// ranking list with a current/previous season switch, the rank rewards, the help and the start button;
// the play part ("pos_play"): the fight's remaining time and the run's score that the world-boss mode
// pushes. The back button closes the lobby.
//
// Decisions:
// - A template without one of the children logs it once at Init; the operations on that child then do
//   nothing.
// - The page toggles are named after their page; a toggle whose name is not a page is ignored.
// - Without a season record the start button sends nothing (there is no run to enter).
#include <string_view>
#include <vector>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui/label.h"
#include "engine/ui/tween.h"
#include "ui/cells/reward_grid.h"
#include "ui/framework/window.h"

// The current or previous season page of a competition window.
enum class VxRankKind : int { CURR_RANK = 0, PREV_RANK = 1 };

class VxWorldBossWindow : public VxWindow {
    ENGINE_COMPONENT(VxWorldBossWindow, VxWindow)

public:
    static constexpr float FIGHT_TIME = 120.0f;
    // At or below this many seconds left the time shows in red.
    static constexpr float RED_TIME = 10.0f;
    static constexpr const char* RED_FORMAT = "[ff0000]{0}";
    static constexpr const char* TICKET_ITEM = "월드 보스 입장 티켓";
    static constexpr int PAGE_TOGGLE_GROUP = 100002;
    static constexpr int TEXT_CAPTION = 6;
    static constexpr int TEXT_REWARD_HELD = VX_CONTEST_TEXT_REWARD_HELD;
    static constexpr int TEXT_NO_TICKET = VX_CONTEST_TEXT_NO_TICKET;
    static constexpr int TEXT_SEASON_END = VX_CONTEST_TEXT_SEASON_END;
    static constexpr int TEXT_DAYS_HOURS_MINUTES = VX_CONTEST_TEXT_DAYS_HOURS_MINUTES;
    static constexpr std::string_view SFX_PAGE = VX_CONTEST_PAGE_SOUND;

    bool Init() override;
    void UpdateWindow() override;
    void Close() override;
    void Update() override;

    // Shows a ranking page from the game state's lists; the previous page claims a held reward.
    void SetWorldBossCategory(VxRankKind page);
    VxRankKind Category() const { return m_category; }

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

    // The start button: refused with a held reward (44) or without a ticket (292), else the enter.
    void OnClickStart();

private:
    void OnClickPage();
    void OnClickRewardList();
    void OnClickHelp();
    void UpdateSeasonTime();

    VxRankKind m_category = VxRankKind::CURR_RANK;
    engine::Ref<engine::GameObject> m_posRoom;
    engine::Ref<engine::GameObject> m_posPlay;
    engine::Ref<engine::GameObject> m_posRank;
    engine::Ref<engine::GameObject> m_prevToggle;
    engine::Ref<engine::ui::Label> m_labLimitTime;
    engine::Ref<engine::ui::Label> m_labScore;
    engine::Ref<engine::ui::Label> m_labSeasonEnd;
    std::vector<engine::Ref<engine::ui::Tween>> m_scoreTweens;
};
