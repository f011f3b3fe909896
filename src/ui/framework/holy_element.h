#pragma once
// Holy items: VxHolyElement draws one holy item row from its ITEM row and the current character's
// owned item of its code; VxHolyScrollWrapper lists the holy item rows, m_dataSize rows (25 unless
// set), past the end empty.
//
// Decisions:
// - The enchant-ratio line (text 307) keeps its template text: no table of the client holds an
//   enchant ratio for holy items, so there is no value to show.
// - The icon is the row's atlas sprite, as the row template draws it (a sprite, not a texture).
#include <cstdint>

#include "engine/object.h"
#include "ui/framework/scroll_wrapper.h"

class VxItemData;

class VxHolyElement : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxHolyElement, engine::MonoBehaviour)

public:
    // Null hides the row.
    void SetData(const VxItemData* row);

    const VxItemData* m_data = nullptr;
};

class VxHolyScrollWrapper : public VxScrollWrapper {
    ENGINE_COMPONENT(VxHolyScrollWrapper, VxScrollWrapper)

public:
    VxHolyScrollWrapper() { m_dataSize = 25; }

protected:
    void RefreshRow(engine::GameObject& row, int index) override;
};
