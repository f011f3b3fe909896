#pragma once
// VxCellEventPresent: the present of one day of a standard event ("gui/cell_event_reward" in the event
// window, "gui/cell_login_reward" in the starter window). Days up to the last received one are complete;
// the days that can be claimed now are new. A tap on any day claims the next day not yet received.
//
// Decisions:
// - The cell keeps a copy of its present record: the character replaces its present records when the
//   server sends them again.
// - A claimable count below 0 from the server counts as 0: the box, no request.
#include <optional>

#include "ui/cells/event_present_cell.h"

class VxCellEventPresent : public VxEventPresentCell {
    ENGINE_COMPONENT(VxCellEventPresent, VxEventPresentCell)

public:
    static constexpr int TEXT_DAY = 55;
    static constexpr int TEXT_NOTHING_TO_CLAIM = 56;

    void SetData(const VxEventPresentInfo& present);

protected:
    void OnClick() override;

private:
    std::optional<VxEventPresentInfo> m_present;
};
