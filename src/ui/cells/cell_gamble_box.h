#pragma once
// The draw box and card cells: an owned drawn item behind a chest (VxCellGambleBox) or a card
// (VxCellGambleCard) that opens with an animation by tier and reports when it is open.
//
// Decisions:
// - An entry whose owned item is gone (or whose code has no row) shows nothing and keeps its tier 0,
//   so the box opens with "OPEN_NORMAL".
// - Each cell takes its flip card from its own object (kept, not used).
// - A cell without an animation controller opens at once (its wait has nothing to wait for).
#include <cstdint>
#include <functional>
#include <memory>

#include "core/util/behaviour.h"
#include "engine/enum_names.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "wire/messages/records.h"

namespace engine {
class Animator;
}
class VxFlipCard;
class VxItemInfo;

#define VX_GAMBLE_BOX_STATES(X) X(IDLE, 0) X(OPENING) X(OPEN)
ENGINE_ENUM(VxGambleBoxState, std::int32_t, VX_GAMBLE_BOX_STATES)
#define VX_GAMBLE_CARD_STATES(X) X(NONE, 0) X(IDLE) X(OPENING) X(OPEN)
ENGINE_ENUM(VxGambleCardState, std::int32_t, VX_GAMBLE_CARD_STATES)

class VxCellGambleBox : public VxBehaviour {
    ENGINE_COMPONENT(VxCellGambleBox, VxBehaviour)

public:
    void Init();
    void SetItem(const VxGainedItemInfo& entry);
    // Only in IDLE: keeps the callback, triggers the opening by tier and waits for its end.
    void OpenCard(std::function<void()> callback);
    bool IsOpened() const { return m_state == VxGambleBoxState::OPEN; }
    bool IsOpen() const { return IsOpened(); }
    VxGambleBoxState State() const { return m_state; }
    static const char* OpenTrigger(int tier);

    std::int32_t Index = 0;

private:
    engine::Routine CoOpen();

    VxGambleBoxState m_state = VxGambleBoxState::IDLE;
    std::function<void()> m_callback;
    std::shared_ptr<VxItemInfo> m_item;
    int m_tier = 0;
    engine::Ref<engine::Animator> m_animator;
    engine::Ref<VxFlipCard> m_flipCard;
};

class VxCellGambleCard : public VxBehaviour {
    ENGINE_COMPONENT(VxCellGambleCard, VxBehaviour)

public:
    static constexpr const char* IDLE_NORMAL = "Card_OpenNormal_Idle";
    static constexpr const char* IDLE_EPIC = "Card_OpenEpic_Idle";
    static constexpr int TEXT_GRADE = 54;

    void Init();
    void SetItem(const VxGainedItemInfo& entry);
    void SetBounusItem(const VxGainedItemInfo& entry);
    // Only in IDLE (which nothing here sets): keeps the callback and opens.
    void OpenCard(std::function<void()> callback);
    bool IsOpened() const { return m_state == VxGambleCardState::OPEN; }
    bool IsOpen() const { return IsOpened(); }
    VxGambleCardState State() const { return m_state; }
    void SetState(VxGambleCardState state) { m_state = state; }

private:
    void Show(std::int32_t code, bool bonus, std::int64_t amount);
    engine::Routine CoOpen();

    VxGambleCardState m_state = VxGambleCardState::NONE;
    std::function<void()> m_callback;
    std::shared_ptr<VxItemInfo> m_item;
    int m_tier = 0;
    engine::Ref<engine::Animator> m_animator;
    engine::Ref<VxFlipCard> m_flipCard;
};
