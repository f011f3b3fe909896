#pragma once
// VxShopManager: the shop product indexes the host server says are on sale now. The shop window and
// the main window's shop tab list only table products whose index is in this list.
#include <cstdint>
#include <vector>

#include "core/base/singleton.h"
#include "data/tables/shop_tables.h"
#include "engine/object.h"

class VxShopManager : public VxMonoSingletonGeneratable<VxShopManager> {
    ENGINE_COMPONENT(VxShopManager, engine::MonoBehaviour)

public:
    void ClearSellingList() { m_sellingShopIndexs.clear(); }
    // Appends the index unless it is already listed.
    void AddSellingShopIndex(std::int32_t index);
    bool IsSellingShopIndex(std::int32_t index) const;
    // The list from the tables: every row of the category that is marked on sale, in table order.
    // The rotation shop's list stays empty.
    void CreateSellingList(VxShopCategory category);

    const std::vector<std::int32_t>& SellingShopIndexs() const { return m_sellingShopIndexs; }

private:
    std::vector<std::int32_t> m_sellingShopIndexs;
};
