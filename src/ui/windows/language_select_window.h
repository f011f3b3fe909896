#pragma once
// VxLanguageSelectWindow: the languages of the language-kind table, one cell each, named with the
// language index. Choosing one stores it, switches every text to it and closes the list; on the title
// screen it brings back the start controls, in the main scene it refreshes every window and tells
// the host server.
//
// Decisions:
// - A cell name that is not a language index of the table changes nothing (the window stays open).
// - In the main scene the main window's and the chat window's own language refreshes and the
//   new-mark recomputation are left to those windows' refresh (UpdateAllWindow): they have no
//   language operation of their own yet.
#include <string_view>

#include "engine/object.h"
#include "engine/ref.h"
#include "ui/framework/window.h"

class VxLanguageSelectWindow : public VxWindow {
    ENGINE_COMPONENT(VxLanguageSelectWindow, VxWindow)

public:
    static constexpr std::string_view CELL_LANG = "gui/cell_lang";

    bool Init() override;
    void FillLanguageList();
    void OnClickLanguageCell(engine::Ref<engine::GameObject> clicked);

private:
    engine::Ref<engine::GameObject> m_grid;
};
