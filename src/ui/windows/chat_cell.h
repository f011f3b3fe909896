#pragma once
// VxChatCell: one chat line in a recycled list, built from VxChatCellData rows: the player's own lines
// in the own part, every other line in the others' part; a system line (sender key 0) uncoloured with
// the outline effect.
//
// Decisions:
// - The nickname and the text are escaped before they go into the coloured formats, so what a player
//   typed is never read as markup; a system line is the game's own text and keeps its markup.
// - The row holds its line by shared ownership, not a pointer into the chat state.
#include <memory>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui/label.h"
#include "engine/ui/recycle.h"
#include "guide/chatting_system.h"

struct VxChatCellData : engine::ui::RowData {
    std::shared_ptr<const VxChatMessage> m_chatMessage;
};

class VxChatCell : public engine::ui::RecycleCell {
    ENGINE_COMPONENT(VxChatCell, engine::ui::RecycleCell)
    ENGINE_FIELDS(VxChatCell, (m_goOther)(m_goMy)(m_labOtherNick)(m_labOhterMsg)(m_labMyNick)(m_labMyMsg))

public:
    static constexpr const char* TEXT_FORMAT = "[E3D3B4]{0}";

    // A click on the cell itself does nothing.
    void Awake() override;
    void UpdateData(engine::ui::RowData& row) override;

    engine::Ref<engine::GameObject> m_goOther;
    engine::Ref<engine::GameObject> m_goMy;
    engine::Ref<engine::ui::Label> m_labOtherNick;
    engine::Ref<engine::ui::Label> m_labOhterMsg;
    engine::Ref<engine::ui::Label> m_labMyNick;
    engine::Ref<engine::ui::Label> m_labMyMsg;
};
