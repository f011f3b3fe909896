#pragma once
// VxMailWindow ("root_mail"): the mailbox. It lists the mails the mail manager holds, one
// "gui/cell_mail" cell each, and receives one mail (the cell's button) or all of them at once.
//
// Decisions:
// - A cell keeps the mail's id and a copy of the record it shows, never a pointer into the manager,
//   whose list a mail push or read changes.
#include <cstdint>
#include <string_view>

#include "engine/object.h"
#include "engine/ref.h"
#include "ui/framework/window.h"

class VxMailWindow : public VxWindow {
    ENGINE_COMPONENT(VxMailWindow, VxWindow)

public:
    static constexpr std::string_view CELL_TEMPLATE = "gui/cell_mail";

    bool Init() override;
    void UpdateWindow() override;
    void Close() override;
    // Every held mail in one request; nothing with an empty mailbox.
    void OnClickReadAll();

    engine::GameObject* Grid() const { return m_gridMail.get(); }

private:
    engine::Ref<engine::GameObject> m_gridMail;
};
