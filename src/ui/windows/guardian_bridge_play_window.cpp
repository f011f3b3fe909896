/*
 * Drives the battle display in two stages: Init looks up the widgets, binds the clicks and sets
 * starting values, then SetupBattle ties the window to a running mode and hooks its refresh
 * methods onto the champions' notifications. From there control runs both ways: champion callbacks
 * and outside setters change bars, labels and cells, while clicks go back to the own champion, the
 * mode or the server. Widgets and actors are held through handles that are tested before use, so a
 * missing template part or a vanished actor skips an update. Skill cells, target toggles and
 * attack switches are matched by position or object name, which makes the child order in the
 * templates part of the contract.
 */
#include "ui/windows/guardian_bridge_play_window.h"

#include <array>
#include <cmath>
#include <string>

#include "actors/actor_manager.h"
#include "actors/skill_slot.h"
#include "combat/unit_stats.h"
#include "core/base/resource_manager.h"
#include "core/util/number_format.h"
#include "core/util/string_format.h"
#include "core/util/util.h"
#include "data/lang/lang_mgr.h"
#include "data/tables/item_tables.h"
#include "engine/log.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "guide/order_popup_system.h"
#include "model/character_info.h"
#include "model/item_info.h"
#include "model/my.h"
#include "modes/game_mode_manager.h"
#include "modes/guardian_bridge_mode.h"
#include "net/client/net.h"
#include "ui/main/cell_skill_slot.h"
#include "ui/windows/cell_gbridge_enemy_skill.h"
#include "ui/windows/cell_player.h"
#include "ui/windows/window_clicks.h"
#include "wire/messages/battle_result.h"
#include "wire/messages/dungeon_type.h"

namespace {

constexpr const char* LOG = "VxGuardianBridgePlayWindow: ";

// A rate that is not finite, such as the NaN from 0 / 0 when a maximum is zero, becomes an empty
// bar. Finite rates are passed on without clamping.
void SetBar(engine::ui::Slider* bar, double rate) {
    if (bar) bar->SetValue(std::isfinite(rate) ? static_cast<float>(rate) : 0.0f);
}

// The language manager is only looked up, not made: without one the popup still appears, with an
// empty text.
void ShowText(int id) {
    const VxLangMgr* lang = VxLangMgr::IfExists();
    if (VxOrderPopupSystem* popup = VxOrderPopupSystem::Instance())
        popup->AddSimpleMessage("", lang ? lang->GetText(id) : std::string(), true);
}

VxCharacterInfo* Character() {
    VxMy* my = VxMy::Instance();
    return my ? my->CharacterInfo() : nullptr;
}

}  // namespace

// Looked up afresh on each call instead of being cached, so a replaced actor is picked up at once.
// The cast gives null both for no actor and for an actor of another type, and callers need just
// the one test.
VxBridgeHunterActor* VxGuardianBridgePlayWindow::MyChamp() {
    VxActorManager* actors = VxActorManager::IfExists();
    return actors ? dynamic_cast<VxBridgeHunterActor*>(actors->MyActor()) : nullptr;
}

bool VxGuardianBridgePlayWindow::Init() {
    VxWindow::Init();
    m_sldMyHp = FindChildComponent<engine::ui::Slider>("pos_my_hp");
    m_labMyHp = FindChildComponent<engine::ui::Label>("lab_my_hp");
    m_posEnemyInfo = FindChild("pos_enemy_info");
    m_sldEnemyHp = FindChildComponent<engine::ui::Slider>(m_posEnemyInfo.get(), "sld_enemy_hp");
    m_sldEnemySkill = FindChildComponent<engine::ui::Slider>(m_posEnemyInfo.get(), "sld_enemy_skill");

    // The lists are emptied before they are filled, so a second Init does not double their
    // entries.
    m_enemySkills.clear();
    if (engine::GameObject* grid = FindChild("grid_enemy_skill")) {
        engine::Transform& t = grid->transform();
        for (std::size_t i = 0; i < t.childCount(); ++i) {
            engine::GameObject& child = t.GetChild(i)->gameObject();
            auto* cell = child.GetComponent<VxCellGBridgeEnemySkill>();
            if (!cell) cell = child.AddComponent<VxCellGBridgeEnemySkill>();
            cell->Init();
            // Inserting at the front reverses the order: children 0, 1, 2 are stored as 2, 1, 0,
            // so index 0 of the skill queue lands on the last child.
            m_enemySkills.insert(m_enemySkills.begin(), engine::Ref<VxCellGBridgeEnemySkill>(cell));
        }
    }

    m_btnGiveUp = FindChild("btn_giveup");
    VxBindClick(this, m_btnGiveUp.get(), &VxGuardianBridgePlayWindow::OnClickGiveUp);
    VxUtil::SetActive(m_btnGiveUp, false);
    m_labLimitTime = FindChildComponent<engine::ui::Label>("lab_limit_time");
    m_sld1p = FindChildComponent<engine::ui::Slider>("sld_1p");
    m_sld2p = FindChildComponent<engine::ui::Slider>("sld_2p");
    m_grid1p = FindChild("grid_1p");
    m_grid2p = FindChild("grid_2p");
    // Cells that came with the template are removed here; the real ones are added by AddPlayer,
    // which records them in m_players.
    VxUtil::DestroyChildren(m_grid1p.get());
    VxUtil::DestroyChildren(m_grid2p.get());
    m_players.clear();

    m_targetToggles.clear();
    if (engine::GameObject* grid = FindChild("grid_target")) {
        engine::Transform& t = grid->transform();
        for (std::size_t i = 0; i < t.childCount(); ++i) {
            // The child's position is taken as the enum value, so the children of this grid must
            // stand in the same order as VxBridgeBehaviorType.
            const auto type = static_cast<VxBridgeBehaviorType>(i);
            engine::GameObject& child = t.GetChild(i)->gameObject();
            // The name carries the behaviour to the click: OnClickTarget parses it back with
            // TryParse, so it must stay a text that ToString produced.
            child.SetName(ToString(type));
            if (auto* toggle = child.GetComponent<engine::ui::Toggle>()) {
                toggle->group = TARGET_TOGGLE_GROUP;
                toggle->SetValue(type == START_BEHAVIOR);
                m_targetToggles[type] = toggle;
            }
            VxBindClick(this, &child, &VxGuardianBridgePlayWindow::OnClickTarget);
        }
    }

    m_skillSlots.clear();
    for (int i = 0; i < SKILL_SLOTS; ++i) {
        // The template counts its cells from 1, the champion's slots count from 0.
        // "cell_skill_slot_1" is therefore renamed to "0", the number OnClickSkill later reads
        // from the clicked object's name.
        engine::GameObject* cell = FindChild(VxStringFormat::Format("cell_skill_slot_{0}", i + 1));
        if (!cell) continue;
        cell->SetName(std::to_string(i));
        VxBindClick(this, cell, &VxGuardianBridgePlayWindow::OnClickSkill);
        if (auto* slot = cell->GetComponent<VxCellSkillSlot>())
            m_skillSlots.emplace_back(slot);
        else
            engine::Log::Error(std::string(LOG) + "the skill cell " + std::to_string(i + 1) +
                               " has no skill slot");
    }
    // The invincibility cell is kept apart from m_skillSlots because it has no entry in the
    // champion's skill slots: it has its own click and its cool time comes straight from the
    // champion.
    if (engine::GameObject* ex = FindChild("cell_skill_slot_ex")) {
        m_skillSlotEx = ex->GetComponent<VxCellSkillSlot>();
        VxBindClick(this, ex, &VxGuardianBridgePlayWindow::OnClickInvincible);
    }

    InitDevBalance();

    m_posHelp = FindChild("pos_help");
    VxUtil::SetActive(m_posHelp, false);
    m_tglHelp = FindChildComponent<engine::ui::Toggle>("tgl_help");
    if (engine::ui::Toggle* help = m_tglHelp.get()) {
        // Set before the callback is added, so this first value does not run OnChangeHelp; the
        // panel was hidden by hand above.
        help->SetValue(false);
        // The callback holds a handle instead of a bare this, so a change that arrives after the
        // window is gone finds null and does nothing.
        engine::Ref<VxGuardianBridgePlayWindow> self(this);
        help->onChange.Add([self] {
            if (VxGuardianBridgePlayWindow* w = self.get()) w->OnChangeHelp();
        });
    }
    SetLimitTime(VxGuardianBridgeMode::LIMIT_TIME);
    return true;
}

// ---- the pushed values ----

void VxGuardianBridgePlayWindow::SetLimitTime(float seconds) {
    engine::ui::Label* label = m_labLimitTime.get();
    if (!label) return;
    const std::string text = VxUtil::GetMinuteSecondText(seconds);
    // The limit itself counts as red: with RED_TIME at 10, 10.0 seconds gets the colour prefix and
    // 10.5 does not.
    label->text = seconds <= RED_TIME ? VxStringFormat::Format("[ff0000]{0}", text) : text;
}

// Without a champion or its stats the label and bar keep their last values. The two widgets are
// tested separately, so one still updates when the other is missing.
void VxGuardianBridgePlayWindow::UpdateMyHp() {
    VxBridgeHunterActor* champ = MyChamp();
    const VxUnitStats* stats = champ ? champ->Stats() : nullptr;
    if (!stats) return;
    if (engine::ui::Label* label = m_labMyHp.get())
        label->text = VxStringFormat::Format("{0} / {1}", VxNumberFormat::ToUnitText(stats->GetHp()),
                                             VxNumberFormat::ToUnitText(stats->GetMaxHp()));
    SetBar(m_sldMyHp.get(), stats->GetHpRate());
}

void VxGuardianBridgePlayWindow::SetVisibleGiveUpButton(bool visible) {
    VxUtil::SetActive(m_btnGiveUp, visible);
}

void VxGuardianBridgePlayWindow::SetPositionMark(int side, float value) {
    SetBar(side == 1 ? m_sld1p.get() : m_sld2p.get(), value);
}

// Clones a player cell, fills it and files it under its side. Without a grid no clone is made, so
// a failure leaves nothing behind in either case: an object lacking the cell component is
// destroyed before the return.
void VxGuardianBridgePlayWindow::AddPlayer(int side, const VxCharacterInfo& character, bool hideName) {
    engine::GameObject* grid = (side == 1 ? m_grid1p : m_grid2p).get();
    VxResourceManager* resources = VxResourceManager::Instance();
    engine::GameObject* obj = grid && resources ? resources->GetClone(VxCellPlayer::TEMPLATE) : nullptr;
    auto* cell = obj ? obj->GetComponent<VxCellPlayer>() : nullptr;
    if (!cell) {
        engine::Log::Error(std::string(LOG) + "no player cell from \"" + VxCellPlayer::TEMPLATE + "\"");
        if (obj) engine::GameObject::Destroy(obj);
        return;
    }
    VxUtil::AttachChild(grid, obj);
    cell->SetPlayerInfo(character, hideName);
    cell->SetDie(false);
    // Any side other than 1 is filed under 2, matching the grid chosen above. PlayerCell does not
    // fold numbers this way: a cell added with side 5 is found with 2, not with 5.
    m_players[side == 1 ? 1 : 2] = cell;
    // Runs after the attach so that the new cell is part of the layout.
    if (auto* layout = grid->GetComponent<engine::ui::Grid>()) layout->Reposition();
}

VxCellPlayer* VxGuardianBridgePlayWindow::PlayerCell(int side) const {
    const auto it = m_players.find(side);
    return it == m_players.end() ? nullptr : it->second.get();
}

void VxGuardianBridgePlayWindow::SetPlayerDie(int side, bool dead) {
    if (VxCellPlayer* cell = PlayerCell(side)) cell->SetDie(dead);
}

void VxGuardianBridgePlayWindow::SetPlayerReviveCooltime(int side, float seconds) {
    if (VxCellPlayer* cell = PlayerCell(side)) cell->SetTime(seconds);
}

// ---- the enemy panel ----

void VxGuardianBridgePlayWindow::SetEnemeyChampStats(VxBridgeHunterActor* champ) {
    // The bars are set to fixed starting values without reading the champion; the true HP rate
    // shows at the next UpdateEnemyChampHP, which SetupBattle hooks to the champion's damage
    // notification.
    m_enemyChamp = champ;
    SetBar(m_sldEnemyHp.get(), 1);
    SetBar(m_sldEnemySkill.get(), 0);
}

void VxGuardianBridgePlayWindow::UpdateEnemyChampHP() {
    VxBridgeHunterActor* champ = m_enemyChamp.get();
    const VxUnitStats* stats = champ ? champ->Stats() : nullptr;
    engine::ui::Slider* bar = m_sldEnemyHp.get();
    if (!stats || !bar) return;
    if (bar->value() != stats->GetHpRate()) SetBar(bar, stats->GetHpRate());
}

void VxGuardianBridgePlayWindow::SetEnemyChampSkillCool(float rate) {
    // A rate of 0.25 puts the bar at 0.75, and a rate of 0 fills it.
    if (m_enemyChamp) SetBar(m_sldEnemySkill.get(), 1.0 - rate);
}

// Walks the cells, not the queue: with five cells and three queued skills, cells 3 and 4 are
// hidden, while skills beyond the last cell are not shown.
void VxGuardianBridgePlayWindow::UpdateEnemeySkillList() {
    VxBridgeHunterActor* champ = m_enemyChamp.get();
    const VxUnitStats* stats = champ ? champ->Stats() : nullptr;
    if (!stats) return;
    const auto& queue = stats->m_skillList;
    for (std::size_t i = 0; i < m_enemySkills.size(); ++i) {
        VxCellGBridgeEnemySkill* cell = m_enemySkills[i].get();
        if (!cell) continue;
        const VxSkillSlot* skill = i < queue.size() ? queue[i].get() : nullptr;
        VxUtil::SetActive(&cell->gameObject(), skill != nullptr);
        if (!skill) continue;
        const VxItemData* row = skill->m_item ? skill->m_item->m_data : nullptr;
        // A skill without an item row keeps its cell visible and passes an empty icon name. Index
        // 0 is the front of the queue and the one flagged as next.
        cell->SetData(row ? row->IconName : std::string(), i == 0);
    }
}

// ---- the own champion ----

void VxGuardianBridgePlayWindow::UpdateSkillSlot() {
    // There is no early return here: without a champion or stats each cell is still handed a null
    // row and a null skill, so it is told that its slot holds nothing.
    VxBridgeHunterActor* champ = MyChamp();
    const VxUnitStats* stats = champ ? champ->Stats() : nullptr;
    for (std::size_t i = 0; i < m_skillSlots.size(); ++i) {
        VxCellSkillSlot* cell = m_skillSlots[i].get();
        if (!cell) continue;
        std::shared_ptr<VxSkillSlot> skill;
        if (stats) {
            const auto found = stats->m_skillSlots.find(static_cast<std::int32_t>(i));
            if (found != stats->m_skillSlots.end()) skill = found->second;
        }
        // The item row must be read before the next line, which moves the skill pointer away and
        // leaves it null.
        cell->EquipSlot(skill && skill->m_item ? skill->m_item->m_data : nullptr);
        cell->SetSkill(std::move(skill));
    }
}

// The skill cells tick even without a champion. The invincibility cell needs one, because its cool
// time is read from the champion on each call.
void VxGuardianBridgePlayWindow::TickSkillSlot() {
    for (const auto& cell : m_skillSlots)
        if (cell) cell->Tick();
    VxBridgeHunterActor* champ = MyChamp();
    if (VxCellSkillSlot* ex = m_skillSlotEx.get(); ex && champ)
        ex->TickEx(INVINCIBLE_TOTAL, champ->InvincibleCoolTime());
}

engine::ui::Toggle* VxGuardianBridgePlayWindow::TargetToggle(VxBridgeBehaviorType type) const {
    const auto it = m_targetToggles.find(type);
    return it == m_targetToggles.end() ? nullptr : it->second.get();
}

void VxGuardianBridgePlayWindow::UpdateBehaviorSetting() {
    VxBridgeHunterActor* champ = MyChamp();
    if (!champ) return;
    // Only the matching toggle is switched on. The others are not touched here; they were put in
    // the same TARGET_TOGGLE_GROUP by Init.
    if (engine::ui::Toggle* toggle = TargetToggle(champ->GetBehaviorType())) toggle->SetValue(true);
}

void VxGuardianBridgePlayWindow::AddPlayers() {
    const VxCharacterInfo* character = Character();
    if (!character) return;
    AddPlayer(1, *character, false);
    AddPlayer(2, *character, true);
}

void VxGuardianBridgePlayWindow::SetupBattle(VxGuardianBridgeMode& mode) {
    // Stored first because InitAttackToggle below reads its flags through BridgeSettings, which
    // prefers this mode over the mode manager's.
    m_mode = &mode;
    UpdateSkillSlot();
    // Must come before the stat lines are added further down, or it would wipe them along with
    // those of an earlier battle.
    ClearAllDamagePrint();
    InitAttackToggle();
    engine::Ref<VxGuardianBridgePlayWindow> self(this);
    // The development read-outs: attack and maximum HP of each side's units, texts 13 to 20.
    const auto statLines = [this](bool own, int firstText, const VxUnitActor* unit) {
        // A missing unit or stat block adds no lines. Otherwise firstText labels the final damage
        // and firstText + 1 the maximum HP: the enemy champion's 15 gives 15 for damage and 16 for
        // HP.
        const VxUnitStats* stats = unit ? unit->Stats() : nullptr;
        if (!stats) return;
        const VxLangMgr* lang = VxLangMgr::Instance();
        for (const auto& [text, value] :
             {std::pair{firstText, stats->GetFinalDamage()}, std::pair{firstText + 1, stats->GetMaxHp()}}) {
            const std::string line = VxStringFormat::Format(lang ? lang->GetText(text) : std::string(),
                                                            VxNumberFormat::ToUnitText(value));
            own ? SetMyStats(line) : SetEnemyStats(line);
        }
    };
    statLines(true, 13, mode.m_myChamp.get());
    if (VxBridgeHunterActor* enemy = mode.m_enemyChamp.get()) {
        // The champion must be set before UpdateEnemeySkillList runs, since that method returns at
        // once while m_enemyChamp is empty.
        SetEnemeyChampStats(enemy);
        enemy->DoDamaged = [self] {
            if (VxGuardianBridgePlayWindow* w = self.get()) w->UpdateEnemyChampHP();
        };
        UpdateEnemeySkillList();
        enemy->DoUseSkill = [self] {
            if (VxGuardianBridgePlayWindow* w = self.get()) w->UpdateEnemeySkillList();
        };
        statLines(false, 15, enemy);
    }
    statLines(false, 17, mode.m_firstEnemyTower.get());
    statLines(false, 19, mode.m_enemyNexus.get());
    UpdateMyHp();
    if (VxBridgeHunterActor* own = mode.m_myChamp.get()) {
        own->DoBehavior = [self] {
            if (VxGuardianBridgePlayWindow* w = self.get()) w->UpdateBehaviorSetting();
        };
        const auto hp = [self] {
            if (VxGuardianBridgePlayWindow* w = self.get()) w->UpdateMyHp();
        };
        // Damage and healing share one callback, as both change the same label and bar.
        own->DoDamaged = hp;
        own->DoHeal = hp;
    }
}

// ---- the development balance panel ----

namespace {

// The eight no-attack flags in toggle order: own minion, tower, champion, nexus, then the enemy's.
std::array<bool*, VxGuardianBridgePlayWindow::NO_ATTACK_TOGGLES> NoAttackFlags(
    VxGuardianBridgeSettings& settings) {
    // The position in this array is the toggle's index, so it must match the child order of
    // "grid_attack": index 1 is the own tower and index 5 the enemy's. The pointers lead into the
    // settings object and must not be kept beyond its life.
    return {&settings.m_my.m_minionSettings.m_noAttack,    &settings.m_my.m_towerSettings.m_noAttack,
            &settings.m_my.m_champSettings.m_noAttack,     &settings.m_my.m_nexusSettings.m_noAttack,
            &settings.m_enemy.m_minionSettings.m_noAttack, &settings.m_enemy.m_towerSettings.m_noAttack,
            &settings.m_enemy.m_champSettings.m_noAttack,  &settings.m_enemy.m_nexusSettings.m_noAttack};
}

}  // namespace

// The fallback to the mode manager matters during Init, which fills the toggles before SetupBattle
// has stored a mode. With no mode from either source the result is null, and the toggle methods
// then do nothing.
VxGuardianBridgeSettings* VxGuardianBridgePlayWindow::BridgeSettings() const {
    VxGuardianBridgeMode* mode = m_mode.get();
    if (!mode)
        if (VxGameModeManager* modes = VxGameModeManager::IfExists()) mode = modes->GuardianBridgeMode();
    return mode ? &mode->m_settingInfo : nullptr;
}

void VxGuardianBridgePlayWindow::InitDevBalance() {
#if VX_DEVELOPMENT_TOOLS
    VxResourceManager* resources = VxResourceManager::Instance();
    engine::GameObject* panel = resources ? resources->GetClone(DEV_BALANCE) : nullptr;
    if (!panel) {
        engine::Log::Error(std::string(LOG) + "the development panel template is missing");
        return;
    }
    VxUtil::AttachChild(&gameObject(), panel);
    m_posDevBalance = VxUtil::FindChild(panel, "pos_dev_balance", true);
    // What gets hidden, and what DevBalancePanel returns, is this inner node, not the root of the
    // clone.
    VxUtil::SetActive(m_posDevBalance, false);
    engine::GameObject* pos = m_posDevBalance.get();
    m_labEnemyHp = VxUtil::FindChildComponent<engine::ui::Label>(pos, "lab_enemy_hp");
    m_labEnemyDamage = VxUtil::FindChildComponent<engine::ui::Label>(pos, "lab_enemy_damage");
    for (engine::ui::Label* label : {m_labEnemyHp.get(), m_labEnemyDamage.get()})
        if (label) label->text.clear();
    m_devDamage1 = VxUtil::FindChildComponent<VxDevDamagePrint>(pos, "dev_damage_list");
    m_devDamage2 = VxUtil::FindChildComponent<VxDevDamagePrint>(pos, "dev_damage_list_2");
    m_devMyStats = VxUtil::FindChildComponent<VxDevDamagePrint>(pos, "dev_my_stats");
    m_devEnemyStats = VxUtil::FindChildComponent<VxDevDamagePrint>(pos, "dev_enemy_stats");
    m_noAttackToggles.clear();
    if (engine::GameObject* grid = VxUtil::FindChild(pos, "grid_attack", true)) {
        for (std::size_t j = 0; j < grid->transform().childCount(); ++j) {
            engine::GameObject& child = grid->transform().GetChild(j)->gameObject();
            // The toggle may sit on the child itself or on a "tgl_attack" object below it, so both
            // places are tried. The click is bound to the child in either case.
            auto* toggle = child.GetComponent<engine::ui::Toggle>();
            if (!toggle) toggle = VxUtil::FindChildComponent<engine::ui::Toggle>(&child, "tgl_attack");
            if (!toggle) continue;
            toggle->gameObject().SetName(std::to_string(j));
            toggle->group = 0;
            m_noAttackToggles.emplace_back(toggle);
            VxBindClick(this, &child, &VxGuardianBridgePlayWindow::OnClickAttackToggle);
        }
    }
    // Comes last because it walks m_noAttackToggles, which has just been filled.
    InitAttackToggle();
#endif
}

void VxGuardianBridgePlayWindow::InitAttackToggle() {
    VxGuardianBridgeSettings* settings = BridgeSettings();
    if (!settings) return;
    const auto flags = NoAttackFlags(*settings);
    // Bounded by both lengths, so a template with more or fewer than eight toggles cannot run past
    // either list. A toggle that is on means the unit does not attack.
    for (std::size_t k = 0; k < m_noAttackToggles.size() && k < flags.size(); ++k)
        if (engine::ui::Toggle* toggle = m_noAttackToggles[k].get()) toggle->SetValue(*flags[k]);
}

// The reverse of InitAttackToggle: it copies all toggles back, not just the changed one, so it
// needs no clicked object.
void VxGuardianBridgePlayWindow::OnClickAttackToggle() {
    VxGuardianBridgeSettings* settings = BridgeSettings();
    if (!settings) return;
    const auto flags = NoAttackFlags(*settings);
    for (std::size_t k = 0; k < m_noAttackToggles.size() && k < flags.size(); ++k)
        if (const engine::ui::Toggle* toggle = m_noAttackToggles[k].get()) *flags[k] = toggle->value();
}

// The damage read-outs exist in development builds only; a release build shows nothing.
#if VX_DEVELOPMENT_TOOLS
void VxGuardianBridgePlayWindow::ClearAllDamagePrint() {
    // The four print lists are of two kinds: two collect damage numbers and two collect text
    // lines, and each kind has its own clear method.
    for (VxDevDamagePrint* print : {m_devDamage1.get(), m_devDamage2.get()})
        if (print) print->ClearDamageList();
    for (VxDevDamagePrint* print : {m_devMyStats.get(), m_devEnemyStats.get()})
        if (print) print->ClearTextList();
}

void VxGuardianBridgePlayWindow::SetMyStats(const std::string& line) {
    if (VxDevDamagePrint* print = m_devMyStats.get()) print->AddText(line);
}

void VxGuardianBridgePlayWindow::SetEnemyStats(const std::string& line) {
    if (VxDevDamagePrint* print = m_devEnemyStats.get()) print->AddText(line);
}

void VxGuardianBridgePlayWindow::SetLastDamage1(double damage) {
    if (VxDevDamagePrint* print = m_devDamage1.get()) print->AddDamage(damage);
}

void VxGuardianBridgePlayWindow::SetLastDamage2(double damage) {
    if (VxDevDamagePrint* print = m_devDamage2.get()) print->AddDamage(damage);
}
#else
// Empty bodies let callers such as SetupBattle run without a build switch of their own. The print
// members are not declared in this build, so the bodies above could not compile here.
void VxGuardianBridgePlayWindow::ClearAllDamagePrint() {}
void VxGuardianBridgePlayWindow::SetMyStats(const std::string&) {}
void VxGuardianBridgePlayWindow::SetEnemyStats(const std::string&) {}
void VxGuardianBridgePlayWindow::SetLastDamage1(double) {}
void VxGuardianBridgePlayWindow::SetLastDamage2(double) {}
#endif

// Needs no build switch: the label handles exist in both builds and stay empty where
// InitDevBalance has no body, so the call then changes nothing.
void VxGuardianBridgePlayWindow::SetTargetMonsterStats(double attack, double hp) {
    if (engine::ui::Label* label = m_labEnemyHp.get())
        label->text = VxStringFormat::Format("몬스터 체력 : {0}", VxNumberFormat::ToUnitText(hp));
    if (engine::ui::Label* label = m_labEnemyDamage.get())
        label->text = VxStringFormat::Format("몬스터 공격력 : {0}", VxNumberFormat::ToUnitText(attack));
}

// ---- clicks ----

void VxGuardianBridgePlayWindow::OnClickSkill(engine::Ref<engine::GameObject> clicked) {
    int slot = 0;
    VxBridgeHunterActor* champ = MyChamp();
    if (!champ || !VxParseName(clicked.get(), slot)) return;
    // A champion without a target behaviour is first put on monsters and back to standing. This
    // happens before the death check, so a click while dead still changes the behaviour although
    // no skill is tried.
    if (champ->IsNoTargetBehavior()) {
        champ->SetBehaviorType(VxBridgeBehaviorType::TARGET_MONSTER);
        champ->SetNextState(VxUnitState::STAND);
        UpdateBehaviorSetting();
    }
    if (champ->IsDie()) return;
    if (champ->GetState() == VxUnitState::CROWD_CTROL) {
        ShowText(TEXT_CROWD_CONTROL);
        return;
    }
    // The two refusals handled here show their reason and leave the cells alone. Every other
    // result, success included, refreshes the skill cells.
    switch (champ->ExcutionSkill(slot, false)) {
        case VxSkillUseResult::ERROR_SKIL_RANGE:
            ShowText(TEXT_SKILL_RANGE);
            break;
        case VxSkillUseResult::ERROR_SKILL_COOLTIME:
            ShowText(TEXT_SKILL_COOL_TIME);
            break;
        default:
            UpdateSkillSlot();
            break;
    }
}

void VxGuardianBridgePlayWindow::OnClickInvincible() {
    VxBridgeHunterActor* champ = MyChamp();
    if (champ && !champ->IsDie()) champ->ExcutionInvincible();
}

void VxGuardianBridgePlayWindow::OnClickTarget(engine::Ref<engine::GameObject> clicked) {
    VxBridgeHunterActor* champ = MyChamp();
    const engine::GameObject* obj = clicked.get();
    if (!champ || !obj) return;
    VxBridgeBehaviorType type{};
    // A name that does not parse leaves the champion's behaviour unchanged.
    if (TryParse(obj->name(), type)) champ->SetBehaviorType(type);
}

void VxGuardianBridgePlayWindow::OnClickGiveUp() {
    if (VxGameModeManager* modes = VxGameModeManager::IfExists())
        if (VxGameMode* mode = modes->CurrentMode()) mode->SetNextState(VxGameModeState::GIVE_UP, false);
    // The button is hidden before the leave request goes out, so it is no longer on show for a
    // second press.
    SetVisibleGiveUpButton(false);
    const VxCharacterInfo* character = Character();
    // The id passes through 32 unsigned bits before it is widened: a negative id such as -1
    // becomes 4294967295 instead of filling all 64 bits. Without a character the stage is sent as
    // 0.
    const std::uint64_t stage =
        character ? static_cast<std::uint32_t>(character->m_dungeonInfo.GuardianBridgeId()) : 0;
    if (VxNet* net = VxNet::Instance())
        net->REQ_DUNGEON_LEAVE(VxDungeonType::GURDIAN_BRIDGE, VxBattleResult::DEFEAT, stage, 0);
}

void VxGuardianBridgePlayWindow::OnChangeHelp() {
    if (engine::ui::Toggle* help = m_tglHelp.get()) VxUtil::SetActive(m_posHelp, help->value());
}
