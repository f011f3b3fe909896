#pragma once
// VxPvpWindow: the duel screen ("root_pvp"): entry tickets and the duel comment with the offered
// opponents, the current and previous season duel rankings with the player's own line, and the duel
// record. The ranking and record pages change with their answers; the previous season page claims a
// duel reward left to take. The duel presentation panel (the two duellists and their speech) stays
// hidden until shown.
//
// Decisions:
// - The ranking and record lists are plain grids of cells, one per record the host sent.
// - The duel comment is the player's own text and shown as typed (markup off).
// - The duellists' names are shown as typed and the speech texts have their markup escaped inside the
//   bubble colour. A costume list without entry 4, or an entry without an item row, leaves the ring
//   as it was.
#include <cstddef>
#include <string>

#include "engine/ref.h"
#include "ui/framework/window.h"
#include "wire/messages/records.h"

enum class VxDuelCategory : int { DUEL_ENEMY = 0, DUEL_RANK = 1, DUEL_PREV_RANK = 2, DUEL_RECORD = 3 };

class VxPvpWindow : public VxWindow {
    ENGINE_COMPONENT(VxPvpWindow, VxWindow)

public:
    static constexpr int PAGE_TOGGLE_GROUP = 100000;
    // The type under which the matching push delivers the offered opponents.
    static constexpr int OPPONENT_LIST_TYPE = 4;
    static constexpr const char* TICKET_ITEM = "결투장 입장 티켓";
    static constexpr const char* TICKET_ITEM_FREE = "결투장 입장 티켓 (충전)";

    bool Init() override;
    // "rtt_dual_info" shows the duel model view's texture.
    void UpdateRtt();
    void UpdateWindow() override;
    void Close() override;
    void SetArenaCategory(VxDuelCategory category);
    VxDuelCategory Category() const { return m_category; }

    // The duel presentation panel: true shows it over the pages, false the pages again.
    void SetVisibleDuelInfo(bool visible);
    // The two duellists: name (as typed), "Lv. {0}" and the avatar ring of costume entry 4.
    void SetArenaDuelInfo(const VxArenaHunterInfo& first, const VxArenaHunterInfo& second);
    // Both speech bubbles.
    void SetVisibleSpeech(bool visible);
    // One text per bubble; an empty text hides its bubble.
    void SetSpeech(const std::string& first, const std::string& second);
    static constexpr std::size_t RING_COSTUME_INDEX = 4;
    static constexpr const char* SPEECH_FORMAT = "[E3D3B4]{0}";

private:
    void OnClickPage();
    void OnClickRewardList();
    void OnClickChangeMent();
    void DrawEnemies();
    void DrawRanking(bool previous);
    void DrawRecords();

    VxDuelCategory m_category = VxDuelCategory::DUEL_ENEMY;
    engine::Ref<engine::GameObject> m_prevToggle;
};
