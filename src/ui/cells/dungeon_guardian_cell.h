#pragma once
// VxDungeonGuardianCell: one floor of the guardian dungeon list: the floor text and, by the row's two
// flags, the enter and quick-clear buttons. Both buttons check the tickets the player holds: without
// an entry ticket box 296, and for a quick clear without a sweep ticket its own box; with the
// tickets nothing is sent (the guardian dungeon has no request of its own).
//
// Decision: of the row's four values the first is the floor, the third the enter flag and the fourth
// the quick-clear flag (a value other than 0 shows the button).
#include <string_view>

#include "engine/object.h"

struct VxDungeonGuardianData;

class VxDungeonGuardianCell : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxDungeonGuardianCell, engine::MonoBehaviour)

public:
    static constexpr std::string_view TEMPLATE = "gui/cell_dungeon_guardian";
    static constexpr const char* ENTRY_TICKET = "가디언 던전 입장권";
    static constexpr const char* SWEEP_TICKET = "가디언 던전 소탕권";
    static constexpr const char* NO_SWEEP_TICKET = "가디언 던전 소탕권이 없습니다.";
    static constexpr int TEXT_NO_ENTRY_TICKET = 296;

    void Awake() override;
    // Null draws nothing.
    void UpdateData(const VxDungeonGuardianData* row);
    const VxDungeonGuardianData* Row() const { return m_row; }

private:
    void OnClickEnter();
    void OnClickQuickClear();

    const VxDungeonGuardianData* m_row = nullptr;
};
