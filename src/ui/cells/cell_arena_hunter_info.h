#pragma once
// VxCellArenaHunterInfo: one offered duel opponent ("gui/cell_pvp"): rank, level, name (markup off) and
// the fight button. A fight needs an entry ticket and no duel reward left to take; what a permitted
// fight starts is the server's next step, so the cell sends nothing itself.
#include <optional>
#include <string_view>

#include "engine/object.h"
#include "wire/messages/records.h"

class VxCellArenaHunterInfo : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxCellArenaHunterInfo, engine::MonoBehaviour)

public:
    static constexpr std::string_view TEMPLATE = "gui/cell_pvp";
    static constexpr const char* NO_TICKET = "[fb191a]결투장 입장 티켓[ffffff]이 부족합니다.";
    static constexpr int TEXT_REWARD_HELD = 44;

    void Init();
    void SetData(const VxArenaHunterInfo& info);
    void OnClickFight();

private:
    std::optional<VxArenaHunterInfo> m_info;
};
