#pragma once
// VxCellHolyStats: one option kind of the holy page ("gui/cell_stat_holy"), summed over every holy
// item that grants it.
//
// Decisions:
// - A holy row without an option link or OPTION row counts nothing towards the sum.
#include <string>
#include <string_view>
#include <vector>

#include "engine/object.h"

class VxItemData;
class VxOptionData;

class VxCellHolyStats : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxCellHolyStats, engine::MonoBehaviour)

public:
    static constexpr std::string_view TEMPLATE = "gui/cell_stat_holy";

    // The OPTION row of the first option of the item's option link; none without one.
    static const VxOptionData* FirstOption(const VxItemData& row);

    void Init() {}
    void AddItemData(const VxItemData* row);
    bool IsEqualsOptionType(const std::string& kind) const;
    void UpdateInfo();
    const VxOptionData* Option() const { return m_option; }

private:
    std::vector<const VxItemData*> m_rows;
    const VxOptionData* m_option = nullptr;
};
