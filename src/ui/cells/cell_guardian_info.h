#pragma once
// VxCellGuardianInfo: one owned guardian item: its class colour, its icon and a selection frame.
#include <cstdint>
#include <string_view>

#include "engine/object.h"

class VxCellGuardianInfo : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxCellGuardianInfo, engine::MonoBehaviour)

public:
    static constexpr std::string_view TEMPLATE = "gui/cell_guardian_info";

    void Init();
    // The owned item of that unique id; an id the player does not own (or without an item row) changes
    // nothing.
    void SetItemID(std::uint64_t uniqueId);
    void SetSelected(bool selected);
    std::uint64_t ItemID() const { return m_uniqueId; }

private:
    std::uint64_t m_uniqueId = 0;
};
