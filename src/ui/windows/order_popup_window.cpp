/*
 * Runs three notification displays side by side, each driven by its own routine, so that none
 * waits for another. Gained items and order messages share one queue, which CoOrder empties cell
 * by cell; once it has ended, StartOrder starts it again for the next entry. The simple board and
 * the game-master line hold only the latest message: a new one stops the running routine and
 * starts a fresh fade in, hold and fade out. Init has to run first, as it finds the boards, labels
 * and grid that the routines use.
 */
#include "ui/windows/order_popup_window.h"

#include <algorithm>
#include <utility>

#include "core/base/resource_manager.h"
#include "core/util/behaviour.h"
#include "core/util/number_format.h"
#include "core/util/string_format.h"
#include "core/util/util.h"
#include "data/reader/constants.h"
#include "data/reader/data_manager.h"
#include "data/tables/item_tables.h"
#include "engine/transform.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll.h"
#include "engine/ui/sprite.h"
#include "presentation/sound_manager.h"

namespace {

// A child that is not found is skipped without an error, here and in SetLabel.
void SetSprite(engine::GameObject* under, std::string_view name, const std::string& sprite) {
    if (auto* s = VxUtil::FindChildComponent<engine::ui::Sprite>(under, name)) s->spriteName = sprite;
}

void SetLabel(engine::GameObject* under, std::string_view name, const std::string& text) {
    if (auto* label = VxUtil::FindChildComponent<engine::ui::Label>(under, name)) label->text = text;
}

}  // namespace

// The static inside the function is one player shared by all windows; assigning through the
// returned reference replaces it for all of them.
std::function<void(const std::string&)>& VxOrderPopupWindow::Sound() {
    static std::function<void(const std::string&)> play = [](const std::string& name) {
        if (VxSoundManager* sounds = VxSoundManager::Instance()) sounds->PlaySoundFx(name, 0.0f, false);
    };
    return play;
}

bool VxOrderPopupWindow::Init() {
    VxWindow::Init();
    m_scrollView = FindChildComponent<engine::ui::ScrollView>("sv");
    m_grid = FindChild("grid");
    VxUtil::DestroyChildren(m_grid.get());  // template placeholders
    m_simpleBoard = FindChildComponent<engine::ui::Sprite>("pos_simple_msg");
    if (engine::ui::Sprite* board = m_simpleBoard.get()) {
        // Both labels are searched under the board and not in the whole window, because the order
        // cells carry a "lab_msg" of their own.
        m_labCaption = FindChildComponent<engine::ui::Label>(&board->gameObject(), "lab_caption");
        m_labMsg = FindChildComponent<engine::ui::Label>(&board->gameObject(), "lab_msg");
        board->SetAlpha(0.0f);
        board->gameObject().SetActive(false);
    }
    m_gmBoard = FindChildComponent<engine::ui::Sprite>("pos_gm_msg");
    m_labGmMsg = FindChildComponent<engine::ui::Label>("lab_gm_msg");
    if (engine::ui::Sprite* board = m_gmBoard.get()) board->gameObject().SetActive(false);
    return true;
}

void VxOrderPopupWindow::AddOrderItemInfo(std::int32_t itemId, double amount) {
    VxOrderPopupOrderMsg entry;
    entry.m_itemId = itemId;
    entry.m_amount = amount;
    m_orderQueue.push_back(std::move(entry));
    StartOrder();
}

void VxOrderPopupWindow::AddOrderMsg(const std::string& name, const std::string& message,
                                     std::int32_t itemId) {
    VxOrderPopupOrderMsg entry;
    entry.m_itemId = itemId;
    entry.m_name = name;
    // An empty message would make IsItem() true, and the entry would be drawn as an item with the
    // amount 0.
    entry.m_message = message;
    m_orderQueue.push_back(std::move(entry));
    StartOrder();
}

void VxOrderPopupWindow::StartOrder() {
    // A running CoOrder picks up new entries by itself; a second one would take from the same
    // queue and break the one-second spacing.
    if (!m_orderRoutine.running()) m_orderRoutine = StartRoutine(CoOrder(), "CoOrder");
}

void VxOrderPopupWindow::AddSimpleMessage(const std::string& caption, const std::string& message,
                                          bool isVisibleBoard) {
    ++m_simpleCount;
    m_lastSimple = message;
    // Drops a message whose routine is stopped before it could read it, so the queue never holds
    // more than one entry.
    m_simpleQueue.clear();
    m_simpleQueue.push_back({caption, VxStringFormat::Format(SIMPLE_FORMAT, message)});
    // Without the stop, two routines would set the alpha of the same board in turn.
    if (m_simpleRoutine) StopRoutine(m_simpleRoutine);
    m_simpleRoutine = StartRoutine(CoSimple(isVisibleBoard), "CoSimple");
}

void VxOrderPopupWindow::AddGmMessage(const std::string& message) {
    if (engine::ui::Label* label = m_labGmMsg.get()) label->text = message;
    if (m_gmRoutine) StopRoutine(m_gmRoutine);
    m_gmRoutine = StartRoutine(CoGm(), "CoGm");
}

// t grows by 4 per second, so the fade takes about a quarter of a second: at 0.1 s per frame the
// alpha goes 0.4, 0.8, 1. The clamp makes it end on exactly 1 when t overshoots. The Ref is read
// again each frame, because the sprite may go away while the routine is suspended.
engine::Routine VxOrderPopupWindow::CoFadeIn(engine::Ref<engine::ui::Sprite> board) {
    float t = 0;
    do {
        t += VxTime::deltaTime() * 4.0f;
        if (engine::ui::Sprite* sprite = board.get()) sprite->SetAlpha(std::clamp(t, 0.0f, 1.0f));
        co_await engine::NextFrame{};
    } while (t < 1.0f);
}

// Half as fast as the fade in: t grows by 2 per second, so the alpha reaches exactly 0 after about
// half a second.
engine::Routine VxOrderPopupWindow::CoFadeOut(engine::Ref<engine::ui::Sprite> board) {
    float t = 0;
    do {
        t += VxTime::deltaTime() * 2.0f;
        if (engine::ui::Sprite* sprite = board.get()) sprite->SetAlpha(1.0f - std::clamp(t, 0.0f, 1.0f));
        co_await engine::NextFrame{};
    } while (t < 1.0f);
}

engine::Routine VxOrderPopupWindow::CoSimple(bool isVisibleBoard) {
    engine::ui::Sprite* board = m_simpleBoard.get();
    if (!board) co_return;
    board->gameObject().SetActive(true);
    board->SetEnabled(isVisibleBoard);  // false: only the two labels are drawn
    co_await engine::NextFrame{};
    if (m_simpleQueue.empty()) co_return;
    const VxOrderPopupSimpleMsg entry = std::move(m_simpleQueue.front());
    m_simpleQueue.pop_front();
    if (engine::ui::Label* label = m_labCaption.get()) label->text = entry.m_caption;
    if (engine::ui::Label* label = m_labMsg.get()) label->text = entry.m_message;
    co_await CoFadeIn(m_simpleBoard);
    co_await engine::WaitSeconds{HOLD_SECONDS};
    co_await CoFadeOut(m_simpleBoard);
}

engine::Routine VxOrderPopupWindow::CoGm() {
    engine::ui::Sprite* board = m_gmBoard.get();
    if (!board) co_return;
    board->gameObject().SetActive(true);
    co_await engine::NextFrame{};
    co_await CoFadeIn(m_gmBoard);
    co_await engine::WaitSeconds{HOLD_SECONDS};
    co_await CoFadeOut(m_gmBoard);
}

engine::Routine VxOrderPopupWindow::CoOrder() {
    const engine::WaitSeconds wait{ORDER_INTERVAL_SECONDS};
    while (!m_orderQueue.empty()) {
        const VxOrderPopupOrderMsg entry = m_orderQueue.front();
        const VxDataManager* data = VxDataManager::Instance();
        if (!data || !data->GetItemData(entry.m_itemId)) {
            m_orderQueue.pop_front();  // no ITEM row: nothing to show
            continue;
        }
        engine::GameObject* grid = m_grid.get();
        engine::GameObject* cell = grid ? VxResourceManager::Instance()->GetClone(CELL_ORDER_INFO) : nullptr;
        if (cell) {
            VxUtil::AttachChild(grid, cell);
            FillCell(cell, entry);
        }
        m_orderQueue.pop_front();
        // The new cell is already attached, so a fifth cell brings the count to 5; removing child
        // 0, the oldest, leaves four.
        if (grid && grid->transform().childCount() >= MAX_CELLS + 1)
            VxUtil::SafeDestroy(&grid->transform().GetChild(0)->gameObject());
        if (engine::ui::ScrollView* view = m_scrollView.get()) view->ResetPosition();
        if (grid)
            if (auto* layout = grid->GetComponent<engine::ui::Grid>()) layout->Reposition();
        // The wait also follows the last cell, so an entry added within that second keeps its
        // distance. An entry dropped above costs no wait.
        co_await wait;
    }
    m_orderRoutine = {};
}

// The row is used without a null check because CoOrder has just found it, with no suspension in
// between. The cell holds both layouts, and one is switched on while the other is switched off.
void VxOrderPopupWindow::FillCell(engine::GameObject* cell, const VxOrderPopupOrderMsg& entry) {
    const VxItemData* row = VxDataManager::Instance()->GetItemData(entry.m_itemId);
    engine::GameObject* order = VxUtil::FindChild(cell, "pos_order", true);
    engine::GameObject* item = VxUtil::FindChild(cell, "pos_item", true);
    if (entry.IsItem()) {
        VxUtil::SetActive(order, false);
        VxUtil::SetActive(item, true);
        SetSprite(item, "tex_icon", row->IconName);
        // In an item cell only weapons and accessories show a tier; the order layout below sets
        // the tier sprites for any item.
        const bool tiered = row->EquipSlot == VxEquipSlot::WEAPON || row->EquipSlot == VxEquipSlot::ACCESSORY;
        engine::GameObject* tier = VxUtil::FindChild(item, "spr_tier", true);
        engine::GameObject* tierText = VxUtil::FindChild(item, "spr_tier_text", true);
        VxUtil::SetActive(tier, tiered);
        VxUtil::SetActive(tierText, tiered);
        if (tiered) {
            SetSprite(item, "spr_tier", VxItemData::GetTierGradationSprite(row->Tier));
            SetSprite(item, "spr_tier_text", VxItemData::GetTierGlowSprite(row->Tier));
        }
        const std::string count =
            row->Code == VxGameConstants::GOLD_CODE
                ? VxStringFormat::Format("x {0}", VxNumberFormat::ToUnitText(entry.m_amount))
                : VxStringFormat::Format("x {0:n0}", entry.m_amount);
        SetLabel(item, "lab_count", count);
        if (Sound()) Sound()(std::string(CHIME));
        return;
    }
    VxUtil::SetActive(order, true);
    VxUtil::SetActive(item, false);
    SetSprite(order, "tex_icon", row->IconName);
    SetSprite(order, "spr_tier", VxItemData::GetTierGradationSprite(row->Tier));
    SetSprite(order, "spr_tier_text", VxItemData::GetTierGlowSprite(row->Tier));
    SetLabel(order, "lab_name", entry.m_name);
    SetLabel(order, "lab_msg", entry.m_message);
}
