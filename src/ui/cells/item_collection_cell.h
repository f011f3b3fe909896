#pragma once
// VxItemCollectionCell: one item collection in a recycling list: its name, its option coloured by
// completion, and one slot per member item (tier look, icon, tier figure, owned amount, growth text,
// stars, lock, combinable mark); a tap on a member opens the main window's item popup for it.
// VxItemCollectionCellData is its row data; VxItemCollectionEntryData a second row shape (index, two
// records and two flags) that no list creates yet.
//
// Decisions:
// - A member name without an ITEM row leaves its slot as it was and is not owned.
// - A collection without an option row shows an empty option text.
// - The member's growth text and stars follow the growth level (transcend level) and growth count.
#include <string_view>
#include <vector>

#include "engine/ref.h"
#include "engine/ui/recycle.h"

class VxItemCollectionData;
class VxItemData;
class VxOptionData;

struct VxItemCollectionCellData : engine::ui::RowData {
    const VxItemCollectionData* collection = nullptr;
    const VxOptionData* option = nullptr;

    int GetIndex() const { return index; }
    void SetIndex(int i) { index = i; }
    void SetData(const VxItemCollectionData* collectionRow, const VxOptionData* optionRow) {
        collection = collectionRow;
        option = optionRow;
    }
};

struct VxItemCollectionEntryData : engine::ui::RowData {
    const VxItemCollectionData* collection = nullptr;
    const VxItemData* item = nullptr;
    bool first = false;
    bool second = false;

    int GetIndex() const { return index; }
    void SetIndex(int i) { index = i; }
    void SetData(const VxItemCollectionData* collectionRow, const VxItemData* itemRow, bool flag1,
                 bool flag2) {
        collection = collectionRow;
        item = itemRow;
        first = flag1;
        second = flag2;
    }
};

// The widgets of one member slot.
struct VxItemCollectionSlotView {
    engine::Ref<engine::GameObject> slot, tier, grade, icon, attack, haveCount, levelUpCount, isNew, lock;
    std::vector<engine::Ref<engine::GameObject>> stars;
};

class VxItemCollectionCell : public engine::ui::RecycleCell {
    ENGINE_COMPONENT(VxItemCollectionCell, engine::ui::RecycleCell)

public:
    static constexpr std::string_view TEMPLATE = "gui/cell_item_collection";

    // The tier figure of a member: 1 "100", 2 "500", 3 "1000", 4 "5000", 5 and 6 "10000", else "".
    static std::string TierFigure(int tier);

    void Awake() override;
    void UpdateData(engine::ui::RowData& row) override;
    void OnClickMember(engine::Ref<engine::GameObject> slot);

    const std::vector<VxItemCollectionSlotView>& Slots() const { return m_slots; }

private:
    engine::Ref<engine::GameObject> m_name, m_option, m_complete;
    std::vector<VxItemCollectionSlotView> m_slots;
    VxItemCollectionCellData* m_data = nullptr;
};
