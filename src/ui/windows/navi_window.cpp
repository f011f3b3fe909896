#include "ui/windows/navi_window.h"

#include "core/util/number_format.h"
#include "core/util/string_format.h"
#include "core/util/util.h"
#include "model/character_info.h"
#include "model/my.h"
#include "model/slot_preset.h"

namespace {

VxCharacterInfo* Character() {
    VxMy* my = VxMy::Instance();
    return my ? my->CharacterInfo() : nullptr;
}

void SetText(const engine::Ref<engine::ui::Label>& label, std::string text) {
    if (engine::ui::Label* l = label.get()) l->text = std::move(text);
}

}  // namespace

bool VxNaviWindow::Init() {
    m_goInfo = FindChild("pos_info");
    m_labNick = FindChildComponent<engine::ui::Label>(m_goInfo.get(), "lab_nick");
    m_labLevel = FindChildComponent<engine::ui::Label>(m_goInfo.get(), "lab_level");
    m_goGold = FindChild("gold");
    m_labCp = FindChildComponent<engine::ui::Label>("lab_cp");
    m_labGold = FindChildComponent<engine::ui::Label>("lab_gold");
    m_labGem = FindChildComponent<engine::ui::Label>("lab_gem");
    m_sldExp = FindChildComponent<engine::ui::Slider>("my_exp");
    m_labExp = FindChildComponent<engine::ui::Label>(m_sldExp ? &m_sldExp->gameObject() : nullptr, "lab_exp");
    m_icon = FindChildComponent<VxUserIcon>("spr_account");
    m_vfxGold = FindChildComponent<engine::ui::Label>("vfx_gold");
    if (engine::ui::Label* vfx = m_vfxGold.get()) {
        for (engine::ui::Tween* tween : vfx->gameObject().GetComponentsInChildren<engine::ui::Tween>(true))
            m_goldTweens.emplace_back(tween);
        vfx->gameObject().SetActive(false);
    }
    const VxCharacterInfo* character = Character();
    m_lastGold = character ? character->GetGold() : 0;
    return true;
}

void VxNaviWindow::UpdateWindow() {
    UpdateAvatarIcon();
    UpdateVip();
    UpdateGoods();
    UpdateExp();
}

void VxNaviWindow::UpdateAvatarIcon() {
    const VxCharacterInfo* character = Character();
    const auto preset = character ? character->GetCurrentEquipPreset() : nullptr;
    if (VxUserIcon* icon = m_icon.get(); icon && preset) icon->SetUserData(preset->GetItemCodes());
}

void VxNaviWindow::UpdateVip() {
    const VxCharacterInfo* character = Character();
    if (!character) return;
    if (engine::ui::Label* nick = m_labNick.get()) {
        nick->supportEncoding = false;
        nick->text = character->m_nickname;
    }
    SetText(m_labLevel, VxStringFormat::Format("Lv.{0}", character->GetLevel()));
}

void VxNaviWindow::UpdateGoods() {
    const VxCharacterInfo* character = Character();
    const VxMy* my = VxMy::Instance();
    if (!character || !my) return;
    const double gem = character->GetDiamond();
    const double gold = character->GetGold();
    if (gold > m_lastGold) SetIncreaseGold(gold - m_lastGold);
    m_lastGold = gold;
    SetText(m_labCp, VxStringFormat::Format("{0:n0}", my->m_myInfo.m_cp));
    SetText(m_labGem, VxStringFormat::Format("{0:n0}", gem));
    SetText(m_labGold, VxNumberFormat::ToUnitText(gold));
}

void VxNaviWindow::UpdateExp() {
    const VxCharacterInfo* character = Character();
    if (!character) return;
    double current = 0;
    double needed = 0;
    character->GetExpValues(current, needed);
    if (engine::ui::Slider* bar = m_sldExp.get()) bar->SetValue(character->GetExpRate());
    SetText(m_labExp, VxStringFormat::Format("{0} / {1}", VxNumberFormat::ToUnitText(current),
                                             VxNumberFormat::ToUnitText(needed)));
}

void VxNaviWindow::SetIncreaseGold(double amount) {
    for (const auto& tween : m_goldTweens)
        if (engine::ui::Tween* t = tween.get()) t->SetEnabled(false);
    if (engine::ui::Label* vfx = m_vfxGold.get()) {
        vfx->gameObject().SetActive(true);
        vfx->SetAlpha(1.0f);
        vfx->text = VxStringFormat::Format(GAIN_FORMAT, VxNumberFormat::ToUnitText(amount));
    }
    for (const auto& tween : m_goldTweens) {
        if (engine::ui::Tween* t = tween.get()) {
            t->ResetToBeginning();
            t->SetEnabled(true);
        }
    }
}

void VxNaviWindow::SetVisibleGold(bool visible) {
    VxUtil::SetActive(m_goGold, visible);
}

void VxNaviWindow::SetGameMode(VxDungeonType kind) {
    const bool shown = kind != VxDungeonType::WORLD_BOSS;
    VxUtil::SetActive(m_goInfo, shown);
    VxUtil::SetActive(m_goGold, shown);
}
