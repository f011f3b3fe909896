#pragma once
// VxContestLobbyWindow: what the season competition lobbies (world boss, guarded bridge) share: the
// lobby ("pos_room") and play ("pos_play") layouts, the fight's remaining time (red at 10 s or less)
// and score, the current/previous season page toggles, the season's remaining time, the entry ticket
// and the own ranking line with the ranking list of a page.
//
// Decisions:
// - A child missing from the template is skipped: the operations on it do nothing (the window tests
//   check the game's templates hold every child).
// - The page toggles are named after their page; a toggle whose name is not a page is ignored.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/transform.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/tween.h"
#include "ui/cells/reward_grid.h"
#include "ui/framework/window.h"
#include "ui/windows/window_clicks.h"

// Names the children of a page toggle grid after their pages (in child order), puts their toggles in
// the group with only the first on, and binds each click to the owner's handler; gives the child at
// `held` (or null).
template <class W>
engine::GameObject* VxNamePageToggles(W* owner, engine::GameObject* grid, std::span<const char* const> names,
                                      int group, std::size_t held, void (W::*onClick)()) {
    if (!grid) return nullptr;
    engine::GameObject* heldChild = nullptr;
    engine::Transform& t = grid->transform();
    for (std::size_t i = 0; i < t.childCount() && i < names.size(); ++i) {
        engine::GameObject& child = t.GetChild(i)->gameObject();
        child.SetName(names[i]);
        if (auto* toggle = child.GetComponent<engine::ui::Toggle>()) {
            toggle->group = group;
            toggle->SetValue(i == 0);
        }
        VxBindClick(owner, &child, onClick);
        if (i == held) heldChild = &child;
    }
    return heldChild;
}

// The current or previous season page of a competition window.
enum class VxRankKind : int { CURR_RANK = 0, PREV_RANK = 1 };

class VxContestLobbyWindow : public VxWindow {
    ENGINE_COMPONENT(VxContestLobbyWindow, VxWindow)

public:
    static constexpr float FIGHT_TIME = 120.0f;
    // At or below this many seconds left the time shows in red.
    static constexpr float RED_TIME = 10.0f;
    static constexpr const char* RED_FORMAT = "[ff0000]{0}";
    static constexpr int TEXT_CAPTION = 6;
    static constexpr int TEXT_SEASON_END = VX_CONTEST_TEXT_SEASON_END;
    static constexpr int TEXT_DAYS_HOURS_MINUTES = VX_CONTEST_TEXT_DAYS_HOURS_MINUTES;
    static constexpr std::string_view SFX_PAGE = VX_CONTEST_PAGE_SOUND;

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

protected:
    // The shared widgets and the page toggles of that group; the ticket's icon.
    void InitLobby(int toggleGroup, std::string_view ticketItem);
    // The owned tickets as "{0:n0}".
    void ShowTickets(std::string_view ticketItem);
    // The season's remaining seconds as text 402 of text 403 (days, hours, minutes).
    void ShowSeasonTime(double seconds);
    // The page kept, the rank panel shown, the own line and the list of that ranking kind.
    void ShowRanking(VxRankKind page, std::uint8_t rankKind);
    // A page toggle clicked for another page than the one shown: ask for that page's ranking. Every
    // lobby overrides it; the base logs an error.
    virtual void RequestPage(VxRankKind page);

    engine::GameObject* PrevToggle() { return m_prevToggle.get(); }
    void SetCategory(VxRankKind page) { m_category = page; }

    // A label that pops: its tweens stopped, shown at full alpha with the text, the tweens replayed.
    struct PopLabel {
        engine::Ref<engine::ui::Label> label;
        std::vector<engine::Ref<engine::ui::Tween>> tweens;
        // The label and the tweens below it; the label hidden.
        void Find(VxWindow& window, std::string_view name);
        void Pop(std::string text);
        void Hide();
    };

private:
    void OnClickPage();

    VxRankKind m_category = VxRankKind::CURR_RANK;
    int m_toggleGroup = 0;
    engine::Ref<engine::GameObject> m_posRoom;
    engine::Ref<engine::GameObject> m_posPlay;
    engine::Ref<engine::GameObject> m_posRank;
    engine::Ref<engine::GameObject> m_prevToggle;
    engine::Ref<engine::ui::Label> m_labLimitTime;
    engine::Ref<engine::ui::Label> m_labSeasonEnd;
    PopLabel m_score;
};
