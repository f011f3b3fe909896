#pragma once
// VxResearchResultWindow: the outcome of a research: the researched item, the book items it concerns
// and a bar that fills for one second to successes / 4 and then reads acquired (four or more) or
// failed.
//
// Decisions:
// - A successful skill book mix answer opens the window: its first gained item is the researched
//   one, the books placed in the mix window the books it concerns, with FULL_SUCCESSES (a success
//   answer is a whole research).
#include <array>
#include <cstdint>
#include <vector>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "ui/framework/window.h"

namespace engine::ui {
class Label;
class Slider;
}  // namespace engine::ui

class VxCellMaterialItem;
class VxItemData;

class VxResearchResultWindow : public VxWindow {
    ENGINE_COMPONENT(VxResearchResultWindow, VxWindow)

public:
    static constexpr float SUCCESS_RATE_STEP = 0.25f;
    static constexpr float FILL_SECONDS = 1.0f;
    static constexpr int FULL_SUCCESSES = 4;
    static constexpr const char* TEXT_ACQUIRED = "조합식 획득";
    static constexpr const char* TEXT_FAILED = "연구 실패";
    static constexpr std::array<const char*, 1> RESOURCES = {"gui/cell_book_item"};

    bool Init() override;
    void UpdateWindow() override {}
    void SetResearchResultData(const VxItemData* row, const std::vector<std::int32_t>& codes, int successes);
    float ResultRate() const { return m_rate; }

private:
    engine::Routine CoResult();

    float m_rate = 0.0f;
    engine::Ref<engine::ui::Label> m_caption, m_message;
    engine::Ref<engine::GameObject> m_grid;
    engine::Ref<engine::ui::Slider> m_bar;
    engine::Ref<VxCellMaterialItem> m_item;
    engine::RoutineHandle m_routine;
};
