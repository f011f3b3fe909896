#pragma once
// Mount items and skill books: VxItemElement draws one mount item row, VxSkillElement one skill book
// row, both from an ITEM row and the current character's owned item of its code. Their wrappers list
// the mount items of mount group m_categoryIdx (35 rows) and the skill arrangement (25 rows).
#include <cstdint>

#include "engine/object.h"
#include "ui/framework/scroll_wrapper.h"

class VxItemData;

class VxItemElement : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxItemElement, engine::MonoBehaviour)

public:
    // Null hides the row.
    void SetData(const VxItemData* row);
    // The first material amount of the recipe that uses the item as material, else of the last
    // recipe; 0 without recipes.
    static std::int64_t RequiredCount(const VxItemData& row);

    const VxItemData* m_data = nullptr;
};

class VxSkillElement : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxSkillElement, engine::MonoBehaviour)

public:
    static constexpr int REQUIRED_COPIES = 5;

    void SetData(const VxItemData* row);

    const VxItemData* m_data = nullptr;
};

class VxItemScrollWrapper : public VxScrollWrapper {
    ENGINE_COMPONENT(VxItemScrollWrapper, VxScrollWrapper)

public:
    static constexpr int ROW_COUNT = 35;
    VxItemScrollWrapper() { m_dataSize = ROW_COUNT; }

protected:
    int RowCount() const override { return ROW_COUNT; }
    void RefreshRow(engine::GameObject& row, int index) override;
};

class VxSkillScrollWrapper : public VxScrollWrapper {
    ENGINE_COMPONENT(VxSkillScrollWrapper, VxScrollWrapper)

public:
    static constexpr int ROW_COUNT = 25;

    // The skill book of arrangement entry i: the ITEM row of that name, else the ITEM row of kind SKILL
    // that teaches the SKILL row of that name; null for neither.
    static const VxItemData* RowAt(int index);

protected:
    int RowCount() const override { return ROW_COUNT; }
    void RefreshRow(engine::GameObject& row, int index) override;
};
