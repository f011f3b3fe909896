#pragma once
// VxMailResultWindow ("root_mail_result"): what a mail read or a season-pass "receive all" gave, one
// "gui/cell_item_mail" cell per item, the counts of the same item summed. Opened again while open it
// is the same window, so a further answer adds to what is shown.
//
// Decisions:
// - Items without an ITEM row are kept in the lists but get no cell.
#include <string_view>
#include <vector>

#include "engine/object.h"
#include "engine/ref.h"
#include "ui/framework/window.h"
#include "wire/messages/records.h"

#include "engine/ui/scroll.h"

class VxItemData;

class VxMailResultWindow : public VxWindow {
    ENGINE_COMPONENT(VxMailResultWindow, VxWindow)

public:
    static constexpr std::string_view CELL_TEMPLATE = "gui/cell_item_mail";

    bool Init() override;
    // Records of a held item code add their count to it; others are appended.
    void AddGetMailItem(const std::vector<VxItemCountInfo>& items);
    // Records of a held, non-negative item id add their amount to it; others (and every negative id)
    // are appended.
    void AddGetRewardItem(const std::vector<VxGainedItemInfo>& items);
    // The grid anew: every item but packages, mail items first.
    void UpdateGetAllItem();

    const std::vector<VxItemCountInfo>& MailItems() const { return m_mailItems; }
    const std::vector<VxGainedItemInfo>& RewardItems() const { return m_rewardItems; }
    engine::GameObject* Grid() const { return m_gridItems.get(); }

private:
    void AddCell(const VxItemData* row, double amount);

    engine::Ref<engine::ui::ScrollView> m_svItems;
    engine::Ref<engine::GameObject> m_gridItems;
    std::vector<VxItemCountInfo> m_mailItems;
    std::vector<VxGainedItemInfo> m_rewardItems;
};
