/*
 * Drives one passive's level-up cell from press to server request. SetData picks the row and cost
 * goods and calls UpdateInfo, which works out the step and price that the next level-up uses. A
 * press, and then Update while the button is held, calls LevelUpOnce, which changes the local
 * level and amount and refreshes the cell through UpdateInfo. SendPending closes the run with one
 * request. The m_holding flag ties these together: it must be set before the first step, because
 * UpdateInfo sends at the maximum level only while it is true.
 */
#include "ui/cells/cell_passive_info.h"

#include <cmath>

#include "core/util/behaviour.h"
#include "core/util/number_format.h"
#include "core/util/string_format.h"
#include "core/util/util.h"
#include "data/lang/lang_mgr.h"
#include "data/reader/data_manager.h"
#include "data/tables/item_tables.h"
#include "data/tables/passive_tables.h"
#include "engine/present/particles.h"
#include "engine/ui/events.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "managers/level_manager.h"
#include "model/character_info.h"
#include "model/game_info.h"
#include "model/item_info.h"
#include "model/my.h"
#include "net/client/net.h"
#include "presentation/sound_manager.h"
#include "presentation/visual_fx_manager.h"
#include "ui/framework/gui.h"
#include "ui/framework/row_widgets.h"
#include "ui/framework/ui_sound.h"
#include "ui/main/master_window.h"
#include "ui/windows/window_texts.h"

namespace {

VxCharacterInfo* Character() {
    VxMy* my = VxMy::IfExists();
    return my ? my->CharacterInfo() : nullptr;
}

std::string Format(const char* format, const std::string& a, const std::string& b) {
    return VxFormatOrAsIs(format, a, b);
}

}  // namespace

int VxCellPassiveInfo::PageGroupOf(VxPassiveType type) {
    const auto v = static_cast<int>(type);
    // Groups are ranges over the enum's numeric values, so a type inserted between a first and
    // last name joins that group. Reordering the enum can move passives to another page and change
    // what they cost.
    if (v >= static_cast<int>(VxPassiveType::GO_ATTACK) && v <= static_cast<int>(VxPassiveType::GO_GOLD))
        return 0;
    if (v >= static_cast<int>(VxPassiveType::ST_ATTACK) && v <= static_cast<int>(VxPassiveType::ST_DODGE))
        return 1;
    if (v >= static_cast<int>(VxPassiveType::CW_ATTACK) && v <= static_cast<int>(VxPassiveType::CW_GOLD))
        return 2;
    return -1;
}

std::string VxCellPassiveInfo::CostGoodsName(const VxPassiveData& row) {
    if (!row.costItem.empty()) return row.costItem;
    // Group 1 pays with level points; group 2 and types outside the groups fall back to gold when
    // the row names no cost item.
    return PageGroupOf(row.passiveType) == 1 ? LEVEL_POINT_NAME : GOLD_NAME;
}

double VxCellPassiveInfo::CostOf(const VxPassiveData& row, std::int64_t level, std::int64_t step) {
    // A group 2 passive at level 4 costs 5.
    if (PageGroupOf(row.passiveType) == 2) return static_cast<double>(level + 1);
    return std::trunc(VxLevelManager::GetCostPassiveLevelup(level, step, row.intB, row.valueA));
}

void VxCellPassiveInfo::PlayHitEffect(engine::GameObject* button) {
    if (VxVisualFxManager* fx = VxVisualFxManager::IfExists(); fx && button)
        fx->CreateVisualUIFx(button, HIT_FX, 2.0f, 1.0f);
    VxPlayUiSound(HIT_SOUND, 0.0f);
}

void VxCellPassiveInfo::ActiveVFx() {
    PlayHitEffect(VxRowWidgets::Find(&gameObject(), "btn_enchant"));
}

void VxCellPassiveInfo::Init() {
    // Placed before the guard, so each Init hides the effect, even a repeated one.
    VxRowWidgets::SetActive(&gameObject(), "gui_enchant_1", false);
    // Without this guard a second Init would add another press handler, and one press would level
    // twice.
    if (m_inited) return;
    m_inited = true;
    if (engine::GameObject* button = VxRowWidgets::Find(&gameObject(), "btn_enchant")) {
        // The handler holds a Ref and checks it at each press, so a press that arrives after the
        // cell is gone does nothing.
        engine::Ref<VxCellPassiveInfo> self(this);
        engine::ui::EventListener::Get(*button)->onPress.Add(
            [self](engine::Ref<engine::GameObject>, bool pressed) {
                if (VxCellPassiveInfo* cell = self.get()) cell->OnPressEnchant(pressed);
            });
    }
}

void VxCellPassiveInfo::SetData(const VxPassiveData* row, std::int64_t count) {
    m_row = row;
    if (!row) return;
    VxRowWidgets::SetText(&gameObject(), "lab_passive_max_level",
                          VxFormatOrAsIs("Max Lv.{0}", row->maxLevel));
    VxDataManager* dm = VxDataManager::Instance();
    m_costRow = dm ? dm->GetItemDataByString(CostGoodsName(*row)) : nullptr;
    if (m_costRow) VxRowWidgets::SetSprite(&gameObject(), "tex_price_icon", m_costRow->IconName);
    FindCostItem();
    UpdateInfo(count);
}

void VxCellPassiveInfo::FindCostItem() {
    // An item already found is kept; the search repeats only while there is none.
    if (m_costItem || !m_costRow) return;
    if (VxCharacterInfo* character = Character()) m_costItem = character->GetItemByCode(m_costRow->Code);
}

double VxCellPassiveInfo::CurrentAmount() const {
    return m_costItem ? m_costItem->GetAmount() : 0.0;
}

void VxCellPassiveInfo::UpdateInfo(std::int64_t count) {
    if (!m_row) return;
    engine::GameObject* self = &gameObject();
    VxCharacterInfo* character = Character();
    const std::int64_t level =
        character ? character->GetPassiveLevel(static_cast<std::int32_t>(m_row->passiveType)) : 0;
    m_step = count;
    // A maximum of -1 means no cap, so the step is never cut for such a row.
    if (m_row->maxLevel == -1) {
        VxRowWidgets::SetActive(self, "btn_enchant", true);
    } else if (level >= m_row->maxLevel) {
        // Reaching the maximum in the middle of a hold ends it here, since the button is about to
        // be hidden and its release may not arrive. The flag is cleared first, so Update does not
        // level again.
        if (m_holding) {
            m_holding = false;
            SendPending();
        }
        VxRowWidgets::SetActive(self, "btn_enchant", false);
    } else {
        VxRowWidgets::SetActive(self, "btn_enchant", true);
        // The last step is cut to what remains: at level 95 of 100 with a count of 10, the step
        // becomes 5. The price below is computed from this cut step.
        if (level + count > m_row->maxLevel) m_step = m_row->maxLevel - level;
    }
    VxLangMgr* lang = VxLangMgr::Instance();
    VxRowWidgets::SetSprite(self, "tex_icon", m_row->textB);
    VxRowWidgets::SetText(self, "lab_passive_name", lang ? lang->GetPassiveText(m_row->id) : m_row->name);
    VxRowWidgets::SetText(self, "lab_passive_level",
                          level > 0 ? VxFormatOrAsIs("Lv.{0}", level) : VxWindowText(TEXT_NO_LEVEL));
    const double value = VxLevelManager::GetPassiveValueByLevel(m_row->passiveType, level);
    // The description is itself a format whose "{0}" takes the value, in the figure the cell shows.
    const std::string descFormat = lang ? lang->GetPassiveDescText(m_row->id) : std::string();
    std::string descText;
    if (m_row->effectType == VxPassiveEffectType::ATTACK || m_row->effectType == VxPassiveEffectType::HP) {
        const std::string figure = VxNumberFormat::ToUnitText(value);
        descText = Format("[EFE2D2]{0} [F5C467]+{1}", VxFormatOrAsIs(descFormat, figure), figure);
    } else if (m_row->effectType == VxPassiveEffectType::ATTACK_SPEED) {
        // The value is divided by 100 and shown with three decimals, so 25 reads 0.250. The same
        // figure fills the description and follows the plus sign.
        const std::string figure = VxFormatOrAsIs("{0:F3}", value / 100.0);
        descText = Format("[EFE2D2]{0} [F5C467]+{1}", VxFormatOrAsIs(descFormat, figure), figure);
    } else {
        // Other effects keep the value as it is, with two decimals and a percent sign: 12.5 reads
        // 12.50%.
        const std::string figure = VxFormatOrAsIs("{0:F2}", value);
        descText = Format("[EFE2D2]{0} [F5C467]+{1}%", VxFormatOrAsIs(descFormat, figure), figure);
    }
    VxRowWidgets::SetText(self, "lab_passive_desc", std::move(descText));
    m_cost = CostOf(*m_row, level, m_step);
    VxRowWidgets::SetText(self, "lab_price", VxNumberFormat::ToUnitText(m_cost));
    const double confirmed = character && m_costRow ? character->GetAmountByCode(m_costRow->Code) : 0.0;
    VxRowWidgets::SetActive(self, "spr_block", confirmed < m_cost);
    const VxPassiveType required = m_row->requiredPassive;
    VxDataManager* dm = VxDataManager::Instance();
    // MAX and UNKNOWNUNKNOWN both stand for no required passive. The lock is then hidden, as it is
    // when the required row cannot be found.
    const VxPassiveData* requiredRow =
        required == VxPassiveType::MAX || required == VxPassiveType::UNKNOWNUNKNOWN || !dm
            ? nullptr
            : dm->GetPassiveDataByType(required);
    if (!requiredRow) {
        VxRowWidgets::SetActive(self, "spr_lock", false);
        return;
    }
    VxRowWidgets::SetText(
        self, "lab_block",
        VxWindowText(TEXT_LOCK, lang ? lang->GetPassiveText(requiredRow->id) : requiredRow->name,
                     requiredRow->maxLevel));
    const std::int64_t requiredLevel =
        character ? character->GetPassiveLevel(static_cast<std::int32_t>(requiredRow->passiveType)) : 0;
    // The lock lifts only when the required passive is at its own maximum: with a maximum of 50,
    // level 49 still shows it.
    VxRowWidgets::SetActive(self, "spr_lock", requiredLevel < requiredRow->maxLevel);
}

void VxCellPassiveInfo::OnPressEnchant(bool pressed) {
    if (!pressed) {
        // The flag is cleared before sending, so Update takes no further step after the release.
        m_holding = false;
        SendPending();
        return;
    }
    // The player may not have had the cost goods when SetData ran, so they are looked up again
    // before the price check.
    FindCostItem();
    m_holdTimer = HOLD_WAIT;
    // Set before LevelUpOnce, because a first step that reaches the maximum is sent by UpdateInfo
    // only while holding.
    m_holding = true;
    if (m_costItem && m_cost <= CurrentAmount()) LevelUpOnce();
}

void VxCellPassiveInfo::Update() {
    if (!m_costItem || !m_holding) return;
    m_holdTimer -= VxTime::deltaTime();
    // The timer is not restarted after it runs out. A hold therefore levels once at the press,
    // waits HOLD_WAIT (1 second), and then levels once per Update.
    if (m_holdTimer > 0) return;
    if (m_cost <= CurrentAmount()) {
        LevelUpOnce();
    } else {
        // When the money runs out, the hold ends and the steps taken so far are sent without
        // waiting for the release.
        m_holding = false;
        SendPending();
    }
}

void VxCellPassiveInfo::LevelUpOnce() {
    VxCharacterInfo* character = Character();
    if (!m_row || !m_costItem || !character) return;
    SetActiveVFx(true);
    m_costItem->m_isTracked = true;
    // The level rises by the step and the amount falls by the price that the last UpdateInfo
    // worked out together, so both must be applied before UpdateInfo replaces them.
    character->GetOrAddPassiveLevel(static_cast<std::int32_t>(m_row->passiveType))->Add(m_step);
    m_costItem->m_amount.SetWorking(m_costItem->GetAmount() - m_cost);
    m_spent += m_cost;
    // Refreshes the price for the new level, which the next affordability check in Update relies
    // on. At the maximum this call also sends the request, so the run may already be closed when
    // it returns.
    UpdateInfo(m_step);
    if (VxGui* gui = VxGui::IfExists()) {
        if (VxMasterWindow* master = gui->MasterWindow()) {
            master->UpdateGoods();
            const int group = PageGroupOf(m_row->passiveType);
            if (group == 1) master->UpdatePassiveStatCostItemCount();
            if (group == 2) master->UpdatePassiveSpecialCostItemCount();
        }
    }
    if (VxNet* net = VxNet::Instance()) net->RECV_UPDATE_HUNTER_STAT();
}

void VxCellPassiveInfo::SendPending() {
    if (m_costItem) m_costItem->m_isTracked = false;
    VxCharacterInfo* character = Character();
    if (!m_row || !character) return;
    auto level = character->GetOrAddPassiveLevel(static_cast<std::int32_t>(m_row->passiveType));
    // A synced level has no steps to report, so a release after an unaffordable press sends
    // nothing.
    if (level->IsSynced()) return;
    if (VxGameInfo* game = VxGameInfo::IfExists(); game && m_costItem) {
        game->m_pendingPassive.Begin(m_costItem);
        game->m_pendingPassive.AddMaterial(m_costItem);
    }
    const std::int64_t total = level->GetValue();
    level->SetValue(total);
    // The request carries the resulting level rather than the steps: five steps of 1 from level 10
    // send 15.
    if (VxNet* net = VxNet::Instance())
        net->REQ_HUNTER_GROW(static_cast<std::uint8_t>(m_row->passiveType), total);
    m_spent = 0;
    SetActiveVFx(false);
}

void VxCellPassiveInfo::SetActiveVFx(bool on) {
    // LevelUpOnce asks for the effect at every step; returning here keeps one loop sound per hold
    // instead of starting another each time.
    if (m_effectOn == on) return;
    engine::GameObject* fx = VxRowWidgets::Find(&gameObject(), "gui_enchant_1");
    VxSoundManager* sound = VxSoundManager::Instance();
    if (on) {
        if (sound) m_loopSound = sound->PlayLoopSoundFx(std::string(SOUND_LOOP));
        if (fx) fx->SetActive(true);
    } else if (sound && m_loopSound) {
        sound->RemoveSoundFade(m_loopSound.get());
        m_loopSound = {};
    }
    // Switching off stops only the emission and leaves the object active, so particles already in
    // the air can finish.
    if (fx)
        for (engine::ParticleSystem* ps : fx->GetComponentsInChildren<engine::ParticleSystem>(true))
            ps->SetEmissionEnabled(on);
    m_effectOn = on;
}

void VxCellPassiveInfo::OnDestroy() {
    // A cell destroyed during a hold would otherwise leave its cost item marked as tracked and the
    // loop sound playing.
    if (m_costItem) m_costItem->m_isTracked = false;
    if (m_loopSound)
        if (VxSoundManager* sound = VxSoundManager::Instance()) sound->RemoveSoundFade(m_loopSound.get());
    m_loopSound = {};
}
