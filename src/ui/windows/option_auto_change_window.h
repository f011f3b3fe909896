#pragma once
// VxOptionAutoChangeWindow: the automatic option change ("root_option_auto", pushed, modal): every
// option the item's random-option group can roll, with its chance and a toggle; the start button
// stores the toggled options in the game state, sends the first option change, closes the window and
// opens the stop window.
//
// Decisions:
// - An item without a transcend row that names a group, or a group whose weights sum to 0, lists
//   nothing (no division by zero); starting then sends nothing.
// - A group row whose OPTION row is missing is skipped (it could never be wanted).
#include <memory>
#include <vector>

#include "engine/ref.h"
#include "ui/framework/window.h"

class VxCellOptionSelect;
class VxItemData;
class VxItemInfo;
class VxItemTrancendData;

class VxOptionAutoChangeWindow : public VxWindow {
    ENGINE_COMPONENT(VxOptionAutoChangeWindow, VxWindow)

public:
    bool Init() override;
    void SetItemData(const VxItemData* row, std::shared_ptr<VxItemInfo> item);
    void OnClickStart();

    const std::vector<engine::Ref<VxCellOptionSelect>>& Cells() const { return m_cells; }
    const VxItemTrancendData* ChosenRow() const { return m_transcend; }

private:
    void BuildList();

    engine::GameObject* m_grid = nullptr;
    std::vector<engine::Ref<VxCellOptionSelect>> m_cells;
    std::uint64_t m_uniqueId = 0;
    std::shared_ptr<VxItemInfo> m_item;
    const VxItemTrancendData* m_transcend = nullptr;
};
