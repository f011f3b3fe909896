#pragma once
// What the cell tests share: the window manager's fixture, a cell cloned from its template, and item
// rows by code with an icon name.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/base/resource_manager.h"
#include "data/reader/data_manager.h"
#include "data/tables/item_tables.h"
#include "window_test_support.h"

namespace vx_test {

class CellTest : public WindowTest {
public:
    // The template's clone and its component T; none (and a failure) when either is missing.
    template <class T>
    T* Clone(const char* tmpl) {
        engine::GameObject* obj = VxResourceManager::Instance()->GetClone(tmpl);
        EXPECT_NE(obj, nullptr) << tmpl;
        return obj ? obj->GetComponent<T>() : nullptr;
    }
    const VxItemData* Row(std::int32_t code, const std::string& icon) {
        auto row = std::make_shared<VxItemData>();
        row->Code = code;
        row->Name = "item " + std::to_string(code);
        row->IconName = icon;
        VxDataManager::Instance()->ItemTables().m_itemDataTable.TryAdd(code, row);
        return row.get();
    }
};

}  // namespace vx_test
