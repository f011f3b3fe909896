/*
 * Draws gained items on a gamble box and a gamble card and plays their opening. Setting an item
 * finds its table row, fills the widgets and keeps the tier; OpenCard picks the animator trigger
 * from that tier, so the item has to be set first. OpenCard then starts a coroutine that watches
 * the animator frame by frame, marks the cell OPEN and runs the caller's callback.
 */
#include "ui/cells/cell_gamble_box.h"

#include <string>

#include "core/base/resource_manager.h"
#include "core/util/string_format.h"
#include "core/util/util.h"
#include "data/lang/lang_mgr.h"
#include "data/reader/data_manager.h"
#include "data/tables/item_tables.h"
#include "engine/present/animator.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "model/character_info.h"
#include "model/item_info.h"
#include "model/my.h"
#include "presentation/flip_card.h"
#include "ui/framework/row_widgets.h"

namespace {

// Looks the item up among the character's own; null when there is no account or character.
std::shared_ptr<VxItemInfo> Owned(std::uint64_t uid) {
    VxMy* my = VxMy::IfExists();
    const VxCharacterInfo* character = my ? my->CharacterInfo() : nullptr;
    return character ? character->GetItemByUid(uid) : nullptr;
}

const VxItemData* RowOf(std::int32_t code) {
    VxDataManager* data = VxDataManager::Instance();
    return data ? data->GetItemData(code) : nullptr;
}

void SetIcon(engine::GameObject* root, const VxItemData& row) {
    auto* icon = VxUtil::FindChildComponent<engine::ui::Texture>(root, "tex_icon");
    VxResourceManager* resources = VxResourceManager::Instance();
    if (icon && resources) icon->mainTexture = resources->LoadIcon(row.IconName);
}

}  // namespace

// ---- box ----

void VxCellGambleBox::Init() {
    m_animator = gameObject().GetComponent<engine::Animator>();
    m_flipCard = gameObject().GetComponent<VxFlipCard>();
    m_state = VxGambleBoxState::IDLE;
}

void VxCellGambleBox::SetItem(const VxGainedItemInfo& entry) {
    // The gain entry carries a unique id, and the row is reached through the owned item. If that
    // item is not found, the tier falls to 0 and the widgets keep their last look.
    m_item = Owned(entry.m_uniqueId);
    const VxItemData* row = m_item ? RowOf(m_item->m_code) : nullptr;
    m_tier = row ? row->Tier : 0;
    if (!row) return;
    engine::GameObject* self = &gameObject();
    VxRowWidgets::SetSprite(self, "spr_tier_bg", VxItemData::GetTierGradationSprite(m_tier));
    VxRowWidgets::SetSprite(self, "spr_tier_text", VxItemData::GetTierGlowSprite(m_tier));
    SetIcon(self, *row);
    VxRowWidgets::SetText(self, "lab_name", row->Name);
}

// Tiers 5 and 6 share one trigger. Tier 0, which stands for a missing row, takes the normal
// opening along with the other tiers not listed.
const char* VxCellGambleBox::OpenTrigger(int tier) {
    switch (tier) {
        case 3:
            return "OPEN_RARE";
        case 4:
            return "OPEN_LEGEND";
        case 5:
        case 6:
            return "OPEN_MYTH";
        default:
            return "OPEN_NORMAL";
    }
}

void VxCellGambleBox::OpenCard(std::function<void()> callback) {
    // A call in any state but IDLE is dropped together with its callback, so a second tap can
    // neither restart the opening nor replace the first callback. Init brings the box back to
    // IDLE.
    if (m_state != VxGambleBoxState::IDLE) return;
    m_callback = std::move(callback);
    m_state = VxGambleBoxState::OPENING;
    if (engine::Animator* animator = m_animator.get()) animator->SetTrigger(OpenTrigger(m_tier));
    StartRoutine(CoOpen());
}

// The first wait keeps the loop from reading the animator in the frame in which the trigger was
// set. The loop then goes on while layer 0 reports a normalizedTime of 1 or more. A missing
// animator ends it too, so the callback still runs.
engine::Routine VxCellGambleBox::CoOpen() {
    co_await engine::NextFrame{};
    for (;;) {
        const engine::Animator* animator = m_animator.get();
        if (!animator || animator->GetCurrentAnimatorStateInfo(0).normalizedTime < 1.0f) break;
        co_await engine::NextFrame{};
    }
    // The state changes before the callback, which therefore already sees an open box.
    m_state = VxGambleBoxState::OPEN;
    if (m_callback) m_callback();
}

// ---- card ----

void VxCellGambleCard::Init() {
    m_animator = gameObject().GetComponent<engine::Animator>();
    m_flipCard = gameObject().GetComponent<VxFlipCard>();
    // NONE is not IDLE, so OpenCard ignores calls until the state has moved on.
    m_state = VxGambleCardState::NONE;
}

// Shared by owned and bonus items. An unknown code sets the tier to 0 and leaves the widgets as
// they were.
void VxCellGambleCard::Show(std::int32_t code, bool bonus, std::int64_t amount) {
    const VxItemData* row = RowOf(code);
    m_tier = row ? row->Tier : 0;
    if (!row) return;
    engine::GameObject* self = &gameObject();
    const engine::Color color = VxItemData::GetTierColor(m_tier);
    VxRowWidgets::SetText(self, "lab_name", row->Name);
    if (engine::ui::Label* name = VxRowWidgets::Label(self, "lab_name")) name->color = color;
    if (engine::ui::Sprite* tier = VxRowWidgets::Sprite(self, "spr_tier")) tier->color = color;
    SetIcon(self, *row);
    // Only an owned item updates the grade label, hiding it below grade 1; a bonus leaves that
    // label alone.
    if (!bonus) {
        VxRowWidgets::SetActive(self, "lab_grade", row->Grade >= 1);
        VxLangMgr* lang = VxLangMgr::Instance();
        if (row->Grade >= 1 && lang)
            VxRowWidgets::SetText(self, "lab_grade",
                                  VxStringFormat::Format(lang->GetText(TEXT_GRADE), row->Grade));
    } else {
        VxRowWidgets::SetText(self, "lab_count",
                              VxStringFormat::Format("x {0:n0}", static_cast<double>(amount)));
    }
    VxRowWidgets::SetActive(self, "lab_count", false);
}

void VxCellGambleCard::SetItem(const VxGainedItemInfo& entry) {
    m_item = Owned(entry.m_uniqueId);
    // An item that is no longer owned skips Show, so the card keeps its earlier look and tier.
    if (m_item) Show(m_item->m_code, false, 0);
}

// A bonus is drawn from the entry's item code and needs no owned item; m_item is not changed.
void VxCellGambleCard::SetBounusItem(const VxGainedItemInfo& entry) {
    Show(entry.m_itemCode, true, entry.m_amount);
}

void VxCellGambleCard::OpenCard(std::function<void()> callback) {
    // As with the box, a refused call also discards its callback.
    if (m_state != VxGambleCardState::IDLE) return;
    m_callback = std::move(callback);
    m_state = VxGambleCardState::OPENING;
    StartRoutine(CoOpen());
    if (engine::Animator* animator = m_animator.get())
        animator->SetTrigger(m_tier == 4 || m_tier == 5 ? "OPEN_EPIC" : "OPEN_NORMAL");
}

// Waits until the animator is in one of the two named idle states. The pointer is fetched anew
// each frame because the animator may go away during the wait; the card then counts as open at
// once and the callback still runs.
engine::Routine VxCellGambleCard::CoOpen() {
    for (;;) {
        const engine::Animator* animator = m_animator.get();
        if (!animator) break;
        const engine::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
        if (info.IsName(IDLE_NORMAL) || info.IsName(IDLE_EPIC)) break;
        co_await engine::NextFrame{};
    }
    m_state = VxGambleCardState::OPEN;
    if (m_callback) m_callback();
}
