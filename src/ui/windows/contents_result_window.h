#pragma once
// VxContentsResultWindow: the outcome of a dungeon run or a quick clear of any content, opened from the
// template "root_element_dungeon_result": a victory or defeat banner and the items gained (charms left
// out), an optional count-down that closes the window by itself and runs an action then (the chicken
// world's automatic re-challenge), and the close that otherwise sends the player back to stage hunting.
//
// Decisions:
// - The gained items live in VxContentsElementManager (the answers store them there); the window reads
//   them whenever it updates. SetGetItems stores into the same manager and redraws, so every writer
//   goes through one list.
// - A gained item whose code has no item row still gets its cell, drawn empty.
// - A second SetAutoCloseTime replaces the first: one count-down runs, with the last action.
// - A template without the count-down label still counts down and closes; only the text is missing.
// - The back key drops the stored action as the close button does; closing with it still stored and
//   no count-down left would request nothing and leave the player in the finished run.
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/ui/label.h"
#include "ui/framework/window.h"
#include "wire/messages/records.h"

class VxContentsResultWindow : public VxWindow {
    ENGINE_COMPONENT(VxContentsResultWindow, VxWindow)

public:
    static constexpr std::string_view LAB_AUTO_CLOSE = "lab_auto_close_msg";
    // The general text of the count-down, "{0}" the seconds left.
    static constexpr int TEXT_AUTO_CLOSE = 100;
    static constexpr float AUTO_CHALLENGE_TIME = 5.0f;

    bool Init() override;
    // The grid emptied and one item reward cell per gained item that is not a charm, in order.
    void UpdateWindow() override;
    // Stores the gained items in the content result manager (none: the grid stays empty), then redraws.
    void SetGetItems(std::optional<std::vector<VxGainedItemInfo>> items);
    // The victory banner on success, the defeat banner otherwise.
    void SetResultText(bool success);
    // Stores the action, shows the count-down and closes after that many seconds of game time, running
    // the action first.
    void SetAutoCloseTime(float seconds, std::function<void()> action);
    void SetIsQuickClear(bool on) { m_isQuickClear = on; }
    // The close button: the stored action is dropped, then the window closes.
    void OnClickClose(engine::Ref<engine::GameObject> clicked) override;
    // Without an action and outside a quick clear, stage hunting is requested; then the window closes.
    void Close() override;

    bool HasAutoCloseAction() const { return static_cast<bool>(DoAutoClose); }
    bool IsQuickClear() const { return m_isQuickClear; }
    engine::GameObject* RewardGrid() const { return m_gridReward.get(); }
    engine::ui::Label* AutoCloseLabel() const { return m_labAutoCloseMsg.get(); }

private:
    engine::Routine CoAutoClose(float seconds);

    engine::Ref<engine::GameObject> m_gridReward;
    engine::Ref<engine::GameObject> m_sprVictory;
    engine::Ref<engine::GameObject> m_sprDefeat;
    engine::Ref<engine::ui::Label> m_labAutoCloseMsg;
    engine::RoutineHandle m_countDown;
    bool m_isQuickClear = false;
    std::function<void()> DoAutoClose;
};
