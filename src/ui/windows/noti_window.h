#pragma once
// VxNotiWindow: the notice board. The list shows the notices of the notice language, newest id first,
// each with its new-mark; a notice opened from the list shows its title and body and is marked read,
// so it has lost its mark when the list comes back.
//
// Decisions:
// - A cell's new-mark is its child "spr_new"; the main window's mark recomputation comes with the
//   new-mark checks.
// - The game state's notice list is left in its order; the window sorts its own copy.
// - A notice that is gone by the time it is clicked leaves the list as it is.
#include <cstdint>
#include <map>

#include "engine/object.h"
#include "engine/ref.h"
#include "ui/framework/window.h"
#include "ui/windows/notice_board.h"

class VxNotiWindow : public VxWindow {
    ENGINE_COMPONENT(VxNotiWindow, VxWindow)

public:
    static constexpr const char* BODY_FORMAT = "[ffffff]{0}";

    bool Init() override;
    void UpdateWindow() override;
    void OnClickNotice(engine::Ref<engine::GameObject> cell);
    void OnClickBack();

    const std::map<std::uint64_t, engine::Ref<engine::GameObject>>& Cells() const { return m_cells; }

private:
    void MarkNewNotices();

    VxNoticeBoard m_board;
    std::map<std::uint64_t, engine::Ref<engine::GameObject>> m_cells;
};
