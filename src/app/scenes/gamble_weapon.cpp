/*
 * Plays the weapon draw as a state machine: the item list requests READY, which dresses the fall
 * weapons, and the tier requests START, which shows one layout and plays it with the timeline. The
 * timeline's stop leads to END, and after a delay RESULT opens the result window. The item list is
 * shared by these states, and its size chooses between the single and the ten layout. Items must
 * be set, and READY entered, before the tier: both setters write the same pending state, so the
 * later request replaces the earlier one.
 */
#include "app/scenes/gamble_weapon.h"

#include <charconv>
#include <string>
#include <system_error>

#include "core/base/resource_manager.h"
#include "core/util/string_format.h"
#include "core/util/util.h"
#include "data/reader/data_manager.h"
#include "data/tables/gamble_tables.h"
#include "data/tables/item_tables.h"
#include "engine/layers.h"
#include "engine/present/timeline.h"
#include "engine/transform.h"
#include "presentation/fall_weapon.h"
#include "ui/framework/gui.h"
#include "ui/windows/gamble_result_window.h"

namespace {

// The whole name must be a decimal number: "7" gives 7, while "7a" stops before the end and fails,
// as do an empty name and a number too large for the type. "-3" parses, so callers still have to
// check the range.
bool ParseSlot(const std::string& name, std::int32_t& slot) {
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), slot);
    return error == std::errc() && end == name.data() + name.size() && !name.empty();
}

}  // namespace

void VxGambleWeapon::Start() {
    if (engine::TimelinePlayer* director = m_director.get()) {
        // The callback holds a Ref and tests it when it fires, because the timeline may stop after
        // this component is gone.
        engine::Ref<VxGambleWeapon> self(this);
        director->stopped.push_back([self](engine::TimelinePlayer&) {
            if (VxGambleWeapon* w = self.get(); w && w->m_currentState != VxGambleState::END)
                w->SetNextState(VxGambleState::END);
        });
    }
    engine::GameObject* one = m_goSummonOne.get();
    if (one && one->transform().childCount() > 0) {
        m_fallWeaponOne = one->transform().GetChild(0)->gameObject().GetComponent<VxFallWeapon>();
        if (VxFallWeapon* fall = m_fallWeaponOne.get()) fall->Init();
    }
    if (engine::GameObject* ten = m_goSummonTen.get()) {
        engine::Transform& t = ten->transform();
        for (std::size_t i = 0; i < t.childCount(); ++i) {
            engine::GameObject& child = t.GetChild(i)->gameObject();
            std::int32_t slot = 0;
            VxFallWeapon* fall = child.GetComponent<VxFallWeapon>();
            // Children without a fall weapon or a numeric name are passed over; of two children
            // with the same number, the later one keeps the slot.
            if (!fall || !ParseSlot(child.name(), slot)) continue;
            m_fallWeaponTen[slot] = fall;
            fall->Init();
        }
    }
}

void VxGambleWeapon::Update() {
    ChangeUpdate();
    if (DoFsmUpdate) DoFsmUpdate();
}

void VxGambleWeapon::SetSummonItems(const std::vector<VxGainedItemInfo>& items) {
    m_summonItems = items;
    if (m_currentState != VxGambleState::READY) m_nextState = VxGambleState::READY;
}

void VxGambleWeapon::SetSummonTier(VxSummonTier tier) {
    m_summonTier = tier;
    if (m_currentState != VxGambleState::START) m_nextState = VxGambleState::START;
}

void VxGambleWeapon::Prepare(VxFallWeapon& fall, const VxGainedItemInfo& item) {
    // Cleared before the lookup, so an item without a row leaves the fall weapon empty instead of
    // showing the previous draw's model.
    fall.Clear();
    VxDataManager* data = VxDataManager::Instance();
    const VxItemData* row = data ? data->GetItemData(item.m_itemCode) : nullptr;
    if (!row) return;
    VxResourceManager* resources = VxResourceManager::Instance();
    if (engine::GameObject* model =
            resources ? resources->GetClone(VxStringFormat::Format(WEAPON_TEMPLATE, row->ModelName))
                      : nullptr) {
        model->SetName(
            VxStringFormat::Format("weapon_{0}", row->ModelName));  // the fall finds it by "weapon"
        VxUtil::AttachChild(&fall.gameObject(), model);
    }
    // Set even when no model could be cloned.
    fall.SetTier(row->Tier);
}

void VxGambleWeapon::READY_ENTER() {
    if (m_summonItems.size() > 1) {
        for (auto& [slot, fall] : m_fallWeaponTen) {
            VxFallWeapon* f = fall.get();
            if (!f) continue;
            f->Clear();
            // Slots count from 1 and items from 0: with three items, slots 1 to 3 take items 0 to
            // 2 and slot 4 is only cleared. The lower bound matters because slot 0 would pass the
            // size test and index before the first item.
            if (slot >= 1 && static_cast<std::size_t>(slot) <= m_summonItems.size())
                Prepare(*f, m_summonItems[static_cast<std::size_t>(slot - 1)]);
        }
    } else if (m_summonItems.size() == 1) {
        if (VxFallWeapon* f = m_fallWeaponOne.get()) Prepare(*f, m_summonItems.front());
    }
    // Done after Prepare so that the newly attached models are already under the layouts. Both
    // layouts stay hidden until START shows one; a negative layer index leaves the layers
    // unchanged.
    const int cinema = engine::LayerMask::NameToLayer(CINEMA_LAYER);
    for (engine::GameObject* layout : {m_goSummonOne.get(), m_goSummonTen.get()}) {
        VxUtil::SetActive(layout, false);
        if (layout && cinema >= 0) VxUtil::SetLayer(layout, cinema, true);
    }
}

void VxGambleWeapon::START_ENTER() {
    // Must split the same way as READY_ENTER, or the layout shown would not be the one that was
    // dressed; an empty list counts as single.
    const bool many = m_summonItems.size() > 1;
    VxUtil::SetActive(m_goSummonOne.get(), !many);
    VxUtil::SetActive(m_goSummonTen.get(), many);
    if (many) {
        // The same slot test as in READY_ENTER, so slots that were only cleared do not play.
        for (auto& [slot, fall] : m_fallWeaponTen)
            if (VxFallWeapon* f = fall.get();
                f && slot >= 1 && static_cast<std::size_t>(slot) <= m_summonItems.size())
                f->Play();
    } else if (VxFallWeapon* f = m_fallWeaponOne.get()) {
        f->Play();
    }
    // The end of this timeline is what requests END, through the callback added in Start.
    if (engine::TimelinePlayer* director = m_director.get()) director->Play();
}

void VxGambleWeapon::END_ENTER() {
    // The wait needs a routine, since a state's enter method runs straight through.
    StartRoutine(CoResult());
}

engine::Routine VxGambleWeapon::CoResult() {
    co_await engine::WaitSeconds{RESULT_DELAY};
    SetNextState(VxGambleState::RESULT);
}

void VxGambleWeapon::RESULT_ENTER() {
    VxGui* gui = VxGui::IfExists();
    if (!gui || !gui->CreateGambleResultWindow()) return;
    if (VxGambleResultWindow* window = gui->GambleResultWindow())
        window->SetGambleInfo(VxGambleKind::GAMBLE_WEAPON_DIAMOND,
                              static_cast<std::int32_t>(m_summonItems.size()));
}
