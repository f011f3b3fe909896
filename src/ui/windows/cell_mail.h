#pragma once
// VxCellMail: one mail of the mailbox ("gui/cell_mail"): the sender, the mail's text and the attached
// items that the item table lists, and the button that receives this mail alone.
//
// Decisions:
// - An attachment without an ITEM row is not shown (it has no listed flag to read).
#include <cstdint>
#include <string_view>

#include "core/util/behaviour.h"
#include "engine/ref.h"
#include "engine/ui/label.h"
#include "wire/messages/records.h"

class VxCellMail : public VxBehaviour {
    ENGINE_COMPONENT(VxCellMail, VxBehaviour)

public:
    static constexpr int SENDER_TEXT = 64;
    static constexpr std::string_view SENDER_FORMAT = "<{0}>";

    bool Init();
    void SetMailInfo(const VxMailNetInfo& mail);
    void OnClickGet();

    const VxMailNetInfo& Mail() const { return m_mail; }
    engine::GameObject* ItemGrid() const { return m_gridItem.get(); }

private:
    engine::Ref<engine::ui::Label> m_labSend;
    engine::Ref<engine::ui::Label> m_labDesc;
    engine::Ref<engine::GameObject> m_gridItem;
    VxMailNetInfo m_mail;
};
