#pragma once
// VxContentsResultWindow: the outcome of a dungeon run, opened from the template
// "root_element_dungeon_result". So far its closing: an optional count-down that closes the window by
// itself and runs an action then (the chicken world's automatic re-challenge), and the close that
// otherwise sends the player back to stage hunting. The banner and the reward grid come with the rest
// of the window.
//
// Decisions:
// - A second SetAutoCloseTime replaces the first: one count-down runs, with the last action.
// - A template without the count-down label still counts down and closes; only the text is missing.
// - The back key drops the stored action as the close button does; closing with it still stored and
//   no count-down left would request nothing and leave the player in the finished run.
#include <functional>
#include <string_view>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/ui/label.h"
#include "ui/framework/window.h"

class VxContentsResultWindow : public VxWindow {
    ENGINE_COMPONENT(VxContentsResultWindow, VxWindow)

public:
    static constexpr std::string_view LAB_AUTO_CLOSE = "lab_auto_close_msg";
    // The UI text of the count-down, "{0}" the seconds left.
    static constexpr int TEXT_AUTO_CLOSE = 100;
    static constexpr float AUTO_CHALLENGE_TIME = 5.0f;

    bool Init() override;
    // Stores the action, shows the count-down and closes after that many seconds of game time, running
    // the action first.
    void SetAutoCloseTime(float seconds, std::function<void()> action);
    void SetIsQuickClear(bool on) { m_isQuickClear = on; }
    // The close button: the stored action is dropped, then the window closes.
    void OnClickClose(engine::Ref<engine::GameObject> clicked) override;
    // Without an action and outside a quick clear, stage hunting is requested; then the window closes.
    void Close() override;

    bool HasAutoCloseAction() const { return static_cast<bool>(DoAutoClose); }
    engine::ui::Label* AutoCloseLabel() const { return m_labAutoCloseMsg.get(); }

private:
    engine::Routine CoAutoClose(float seconds);

    engine::Ref<engine::ui::Label> m_labAutoCloseMsg;
    engine::RoutineHandle m_countDown;
    bool m_isQuickClear = false;
    std::function<void()> DoAutoClose;
};
