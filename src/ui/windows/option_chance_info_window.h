#pragma once
// VxOptionChanceInfoWindow: the modal list of every option an item's random option can roll
// ("root_option_chance"): a heading naming the option group and one "gui/cell_option_chance" row per
// group row with its value range and its chance in percent.
//
// Decisions:
// - An item without a transcend row that names a group, a group without rows, or a group whose
//   weights sum to 0 shows an empty list (and the heading it has); a group row whose OPTION row is
//   missing keeps its place with the option name left out, so the chances still add up.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/framework/window.h"

class VxItemData;
class VxItemOptionGroupData;
class VxItemTrancendData;
class VxOptionData;

class VxOptionChanceInfoWindow : public VxWindow {
    ENGINE_COMPONENT(VxOptionChanceInfoWindow, VxWindow)

public:
    static constexpr std::string_view CELL_TEMPLATE = "gui/cell_option_chance";

    bool Init() override;
    void SetItemData(const VxItemData* row);

    const VxItemTrancendData* ChosenRow() const { return m_transcend; }

    // What this window and the automatic option change list share: the first transcend row of the
    // item's group that names a random-option group (none without one), the sum of a group's weights,
    // and an option's "[8E7962]{name} ({first} ~ {second})" line (empty name and 0 without a row).
    static const VxItemTrancendData* FirstRolledRow(const VxItemData* row);
    static float WeightSum(const std::vector<std::shared_ptr<VxItemOptionGroupData>>& rows);
    static std::string RangeText(const VxOptionData* option);

private:
    void BuildList();

    engine::GameObject* m_grid = nullptr;
    const VxItemTrancendData* m_transcend = nullptr;
};
