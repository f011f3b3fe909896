#pragma once
// VxOrderPopupWindow: the short notifications over every other screen, in three independent displays:
// the order list (one cell a second per gained item or order message, at most four cells, a chime per
// item cell), the simple board (caption and message: fade in, 2 s, fade out; a new message cuts the
// shown one) and the game-master line (the same timing). Fed only by the order popup queue.
//
// Decisions:
// - An entry whose item id has no ITEM row is taken off the queue without a cell.
// - The chime goes through Sound() so that tests can count it; it plays through the sound manager.
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "ui/framework/window.h"

namespace engine::ui {
class Label;
class Sprite;
class ScrollView;
}  // namespace engine::ui

struct VxOrderPopupSimpleMsg {
    std::string m_caption;
    std::string m_message;
};

struct VxOrderPopupOrderMsg {
    std::int32_t m_itemId = 0;
    double m_amount = 0;
    std::string m_name;
    std::string m_message;  // empty: an item entry
    bool IsItem() const { return m_message.empty(); }
};

class VxOrderPopupWindow : public VxWindow {
    ENGINE_COMPONENT(VxOrderPopupWindow, VxWindow)

public:
    static constexpr std::string_view TEMPLATE = "root_order_popup";
    static constexpr std::string_view CELL_ORDER_INFO = "gui/cell_order_info";
    static constexpr std::string_view CHIME = "sfx_chimes_magic_bell_ding_1";
    // The resources the window loads, for the content check.
    static constexpr std::array<std::string_view, 2> GUI_RESOURCES{"gui/root_order_popup", CELL_ORDER_INFO};
    static constexpr std::array<std::string_view, 1> SOUND_RESOURCES{CHIME};
    static constexpr const char* SIMPLE_FORMAT = "[C5B8A4]{0}";
    static constexpr float HOLD_SECONDS = 2.0f;
    static constexpr float ORDER_INTERVAL_SECONDS = 1.0f;
    static constexpr int MAX_CELLS = 4;

    // Plays an effect by name; the sound manager unless a test replaced it.
    static std::function<void(const std::string&)>& Sound();

    bool Init() override;
    void AddOrderItemInfo(std::int32_t itemId, double amount);
    void AddOrderMsg(const std::string& name, const std::string& message, std::int32_t itemId);
    void AddSimpleMessage(const std::string& caption, const std::string& message, bool isVisibleBoard);
    void AddGmMessage(const std::string& message);

    bool IsOrderRunning() const { return m_orderRoutine.running(); }
    std::size_t OrderQueueSize() const { return m_orderQueue.size(); }
    // Simple messages taken so far and the last one's text (unformatted), for the console's reader.
    int SimpleCount() const { return m_simpleCount; }
    const std::string& LastSimpleMessage() const { return m_lastSimple; }

private:
    engine::Routine CoSimple(bool isVisibleBoard);
    engine::Routine CoGm();
    engine::Routine CoOrder();
    engine::Routine CoFadeIn(engine::Ref<engine::ui::Sprite> board);
    engine::Routine CoFadeOut(engine::Ref<engine::ui::Sprite> board);
    void StartOrder();
    void FillCell(engine::GameObject* cell, const VxOrderPopupOrderMsg& entry);

    engine::Ref<engine::ui::ScrollView> m_scrollView;
    engine::Ref<engine::GameObject> m_grid;
    engine::Ref<engine::ui::Sprite> m_simpleBoard;
    engine::Ref<engine::ui::Label> m_labCaption;
    engine::Ref<engine::ui::Label> m_labMsg;
    engine::Ref<engine::ui::Sprite> m_gmBoard;
    engine::Ref<engine::ui::Label> m_labGmMsg;
    std::deque<VxOrderPopupSimpleMsg> m_simpleQueue;
    std::deque<VxOrderPopupOrderMsg> m_orderQueue;
    engine::RoutineHandle m_simpleRoutine;
    engine::RoutineHandle m_orderRoutine;
    engine::RoutineHandle m_gmRoutine;
    int m_simpleCount = 0;
    std::string m_lastSimple;
};
