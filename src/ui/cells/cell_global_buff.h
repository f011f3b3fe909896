#pragma once
// VxCellGlobalBuff: one running global buff of the hot-time list ("gui/cell_global_buff"): the buff's
// icon, its name and bonus, and its remaining time as a clock, counted down every frame.
//
// Decision: the cell keeps the entry's unique id and reads its remaining time from the game state each
// frame (a buff push replaces the entries); an entry that is gone reads 00:00.
#include <cstdint>
#include <optional>

#include "core/util/behaviour.h"

class VxBuffInfo;

class VxCellGlobalBuff : public VxBehaviour {
    ENGINE_COMPONENT(VxCellGlobalBuff, VxBehaviour)

public:
    static constexpr const char* TEMPLATE = "gui/cell_global_buff";

    void SetData(const VxBuffInfo& entry);
    void Update() override;

private:
    std::optional<std::uint64_t> m_buffUid;
};
