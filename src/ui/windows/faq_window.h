#pragma once
// VxFaqWindow: the questions of the current language's FAQ list (entries 0, 2, 4 ... are questions,
// each followed by its answer); a question cell is named with its entry number + 1 and opens the
// question with its answer.
//
// Decision: a last question without an answer (an odd count) shows an empty answer.
#include <cstdint>
#include <map>

#include "engine/object.h"
#include "engine/ref.h"
#include "ui/framework/window.h"
#include "ui/windows/notice_board.h"

class VxFaqWindow : public VxWindow {
    ENGINE_COMPONENT(VxFaqWindow, VxWindow)

public:
    bool Init() override;
    void UpdateWindow() override;
    void OnClickFaqItem(engine::Ref<engine::GameObject> cell);
    void OnClickBack();

    const std::map<std::int32_t, engine::Ref<engine::GameObject>>& Cells() const { return m_cells; }

private:
    VxNoticeBoard m_board;
    std::map<std::int32_t, engine::Ref<engine::GameObject>> m_cells;
};
