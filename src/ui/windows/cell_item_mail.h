#pragma once
// VxCellItemMail: one received item of the mail result window ("gui/cell_item_mail"): tier background,
// icon, amount as large-amount text and, when asked, the name.
#include "core/util/behaviour.h"

class VxItemData;

class VxCellItemMail : public VxBehaviour {
    ENGINE_COMPONENT(VxCellItemMail, VxBehaviour)

public:
    void Init() {}
    void SetData(const VxItemData& row, double amount, bool showName);

    const VxItemData* Data() const { return m_data; }

private:
    const VxItemData* m_data = nullptr;
};
