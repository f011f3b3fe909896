#pragma once
// The ranking list: VxRankElement draws one rank entry, VxRankScrollWrapper lists the game state's
// picked rank list (ExtractRankInfoGroup), m_dataSize rows (30 unless set), past its end empty.
//
// Decisions:
// - The promotion title comes from the ITEM row that the entry's sixth costume entry names (its icon
//   name read as the promotion step). A missing entry, a code without a row or an icon name that is
//   not a number shows promotion text 298 instead.
// - The nickname is another player's text: its markup is escaped inside the "[{0}] {1}" line.
#include <string>

#include "engine/object.h"
#include "ui/framework/scroll_wrapper.h"
#include "wire/messages/records.h"

class VxRankElement : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxRankElement, engine::MonoBehaviour)

public:
    static constexpr int PROMOTION_COSTUME_INDEX = 5;
    static constexpr int UNKNOWN_PROMOTION_TEXT = 298;

    // Null hides the row; otherwise the row shows and keeps the entry.
    void SetRankInfo(const VxRankEntryInfo* entry);
    // The promotion title of an entry's costume list (see the decisions above).
    static std::string PromotionTitle(const VxRankEntryInfo& entry);

    const VxRankEntryInfo* m_entry = nullptr;
};

class VxRankScrollWrapper : public VxScrollWrapper {
    ENGINE_COMPONENT(VxRankScrollWrapper, VxScrollWrapper)

public:
    VxRankScrollWrapper() { m_dataSize = 30; }

protected:
    void RefreshRow(engine::GameObject& row, int index) override;
};
