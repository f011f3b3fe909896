#pragma once
// VxGetItemWindow: a list of gained items ("root_get_item_result") with the draw reveal cells. After
// an item use it offers to use the same item again, by hand or automatically until it runs out.
//
// Decisions:
// - The use-again controls and the automatic step need at least one whole item (confirmed amount of
//   1 or more), as the button does, so a use of 0 items is never sent.
// - Entries whose item code has no row are shown as empty cells, keeping their place.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/ref.h"
#include "engine/routine.h"
#include "ui/framework/window.h"
#include "wire/messages/records.h"

class VxGambleItemFx;
class VxItemData;
class VxItemInfo;
namespace engine::ui {
class Toggle;
}

class VxGetItemWindow : public VxWindow {
    ENGINE_COMPONENT(VxGetItemWindow, VxWindow)

public:
    static constexpr int TEXT_AGAIN_COUNT = 133;
    static constexpr std::string_view OPEN_SOUND = "sfx_chimes_magic_bell_ding_1";
    static constexpr float ALL_AT_ONCE_WAIT = 0.5f;

    bool Init() override;
    // Replaces the shown list with the entries, in order, and starts the reveal.
    virtual void AddGetItems(const std::vector<VxGainedItemInfo>& items);
    // Marks the window as the result of using that item.
    virtual void SetUseItemData(const VxItemData* row);
    // The owned amount of the used item and the count of the next use.
    void UpdateGetItemInfo();
    void Shake();
    // Mail entries merged by item code into the pending list, then shown.
    void AddGetMailItem(const std::vector<VxGainedItemInfo>& items);
    void UpdateGetMailItem();

    void OnClickAgain();

    const std::vector<VxGainedItemInfo>& GetItems() const { return m_getItems; }
    const VxItemData* UseItemData() const { return m_useItemData; }
    std::int32_t NextUseCount() const { return m_nextUseCount; }
    const std::vector<engine::Ref<VxGambleItemFx>>& Cells() const { return m_cells; }

private:
    bool CanUseAgain() const;
    void ShowEndControls();
    void AutoStep();
    void SendUse();

    std::vector<VxGainedItemInfo> m_getItems;
    std::vector<VxGainedItemInfo> m_mailItems;
    const VxItemData* m_useItemData = nullptr;
    std::shared_ptr<VxItemInfo> m_useItem;
    std::int32_t m_nextUseCount = 0;
    std::vector<engine::Ref<VxGambleItemFx>> m_cells;
    engine::RoutineHandle m_reveal;

    engine::GameObject* m_posHave = nullptr;
    engine::GameObject* m_btnConfirm = nullptr;
    engine::GameObject* m_btnAgain = nullptr;
    engine::GameObject* m_grid = nullptr;
    engine::GameObject* m_posAuto = nullptr;
    engine::Ref<engine::ui::Toggle> m_tglAuto;
    engine::Ref<engine::ui::Toggle> m_tglSkip;
};
