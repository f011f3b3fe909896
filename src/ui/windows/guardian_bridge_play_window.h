#pragma once
// VxGuardianBridgePlayWindow: the heads-up display of the guarded-bridge lane battle ("root_guardian_
// bridge_play", a base window): the own champion's HP, the remaining time, both sides' lane progress and
// player cells, the enemy champion's HP, skill charge and skill queue, the own champion's three skill
// buttons and invincibility button, the target-behaviour toggles, the give-up button and a help panel.
// It holds no battle state: the mode and the champions push values into it (through the links the game
// installs), and its buttons act on the own champion and the mode.
//
// Decisions:
// - The own champion is the actor manager's hunter when it is a bridge champion; every button does
//   nothing without one.
// - The enemy panel acts only once the enemy champion's stat block is set; it keeps that block by the
//   champion's handle, so a champion gone mid-battle leaves the panel as it was, never a freed block.
// - A side with no player cell, or a behaviour with no toggle, is ignored.
// - A refused skill click makes the order popup system when it is not there yet, so the reason is
//   never dropped.
// - The player cells show the name only: the user icon is left to the cell's own template.
// - The development balance panel (no-attack switches, damage and stat read-outs) exists only in
//   development builds: its own template is added to the window there and stays hidden; in a release
//   build its operations do nothing.
#include <array>
#include <map>
#include <string_view>
#include <vector>

#include "actors/bridge_hunter_actor.h"
#include "core/base/build_config.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "ui/framework/window.h"
#include "ui/main/cell_skill_slot.h"
#include "ui/main/dev_damage_print.h"
#include "ui/windows/cell_gbridge_enemy_skill.h"
#include "ui/windows/cell_player.h"

class VxCharacterInfo;
class VxGuardianBridgeMode;
class VxGuardianBridgeSettings;

class VxGuardianBridgePlayWindow : public VxWindow {
    ENGINE_COMPONENT(VxGuardianBridgePlayWindow, VxWindow)

public:
    static constexpr int SKILL_SLOTS = VxBridgeHunterActor::RANDOM_SKILLS;
    static constexpr int TARGET_TOGGLE_GROUP = 100015;
    static constexpr VxBridgeBehaviorType START_BEHAVIOR = VxBridgeBehaviorType::TARGET_MONSTER;
    static constexpr float INVINCIBLE_TOTAL = 15.0f;
    static constexpr float RED_TIME = 10.0f;
    static constexpr int TEXT_CROWD_CONTROL = 150;
    static constexpr int TEXT_SKILL_COOL_TIME = 151;
    static constexpr int TEXT_SKILL_RANGE = 152;
    // The window's own template (opened by the window manager under its name) and the cells it clones.
    static constexpr std::array<std::string_view, 3> TEMPLATES = {
        "gui/root_guardian_bridge_play", VxCellPlayer::TEMPLATE, "gui/dev_bridge_balance"};

    bool Init() override;

    void SetLimitTime(float seconds);
    // "{0} / {1}" of the own champion's HP in unit text; the bar is its HP rate.
    void UpdateMyHp();
    void SetVisibleGiveUpButton(bool visible);
    // Side 1 sets the own lane bar, any other side the enemy's.
    void SetPositionMark(int side, float value);
    // A player cell of the character under the side's grid, kept under 1 or 2.
    void AddPlayer(int side, const VxCharacterInfo& character, bool hideName);
    void SetPlayerDie(int side, bool dead);
    void SetPlayerReviveCooltime(int side, float seconds);

    // The enemy panel follows this champion: HP bar full, skill bar empty.
    void SetEnemeyChampStats(VxBridgeHunterActor* champ);
    void UpdateEnemyChampHP();
    // The bar shows 1 - rate: it fills as the next skill becomes ready.
    void SetEnemyChampSkillCool(float rate);
    // Cell i shows skill i of the queue (the first glowing), or hides.
    void UpdateEnemeySkillList();

    // Skill cell i shows the own champion's skill of slot i.
    void UpdateSkillSlot();
    // The three skill cells' cool-downs and the invincibility's.
    void TickSkillSlot();
    // The toggle of the own champion's behaviour turns on.
    void UpdateBehaviorSetting();

    // The development balance panel; every operation does nothing without it (release builds).
    static constexpr std::string_view DEV_BALANCE = TEMPLATES[2];
    static constexpr int NO_ATTACK_TOGGLES = 8;
    // Toggles 0..3: the own minion, tower, champion and nexus; 4..7 the enemy's, from the mode's settings.
    void InitAttackToggle();
    void ClearAllDamagePrint();
    void SetMyStats(const std::string& line);
    void SetEnemyStats(const std::string& line);
    void SetLastDamage1(double damage);
    void SetLastDamage2(double damage);
    void SetTargetMonsterStats(double attack, double hp);
    // A no-attack switch changed: every toggle's state back into the eight flags.
    void OnClickAttackToggle();
    engine::GameObject* DevBalancePanel() const { return m_posDevBalance.get(); }

    // The mode's player lists: the current character on both sides, the enemy's name hidden.
    void AddPlayers();
    // The mode's battle set-up: skill cells, enemy panel, HP, and the champions' notifications bound
    // to this window.
    void SetupBattle(VxGuardianBridgeMode& mode);

    // The clicks (public for the tests that press them as a player would).
    void OnClickSkill(engine::Ref<engine::GameObject> clicked);
    void OnClickInvincible();
    void OnClickTarget(engine::Ref<engine::GameObject> clicked);
    void OnClickGiveUp();
    void OnChangeHelp();

    // Read-outs for the tests.
    engine::ui::Label* LimitTimeLabel() const { return m_labLimitTime.get(); }
    engine::ui::Label* MyHpLabel() const { return m_labMyHp.get(); }
    engine::ui::Slider* MyHpBar() const { return m_sldMyHp.get(); }
    engine::ui::Slider* LaneBar(int side) const { return side == 1 ? m_sld1p.get() : m_sld2p.get(); }
    engine::ui::Slider* EnemyHpBar() const { return m_sldEnemyHp.get(); }
    engine::ui::Slider* EnemySkillBar() const { return m_sldEnemySkill.get(); }
    VxCellPlayer* PlayerCell(int side) const;
    const std::vector<engine::Ref<VxCellGBridgeEnemySkill>>& EnemySkillCells() const { return m_enemySkills; }
    engine::GameObject* GiveUpButton() const { return m_btnGiveUp.get(); }
    engine::ui::Toggle* TargetToggle(VxBridgeBehaviorType type) const;

private:
    static VxBridgeHunterActor* MyChamp();

    engine::Ref<engine::ui::Slider> m_sldMyHp;
    engine::Ref<engine::ui::Label> m_labMyHp;
    engine::Ref<engine::ui::Label> m_labLimitTime;
    engine::Ref<engine::ui::Slider> m_sld1p, m_sld2p;
    engine::Ref<engine::GameObject> m_grid1p, m_grid2p;
    std::map<int, engine::Ref<VxCellPlayer>> m_players;
    engine::Ref<engine::GameObject> m_posEnemyInfo;
    engine::Ref<engine::ui::Slider> m_sldEnemyHp, m_sldEnemySkill;
    // In reverse child order: the last child shows the next skill.
    std::vector<engine::Ref<VxCellGBridgeEnemySkill>> m_enemySkills;
    engine::Ref<VxBridgeHunterActor> m_enemyChamp;
    std::vector<engine::Ref<VxCellSkillSlot>> m_skillSlots;
    engine::Ref<VxCellSkillSlot> m_skillSlotEx;
    std::map<VxBridgeBehaviorType, engine::Ref<engine::ui::Toggle>> m_targetToggles;
    engine::Ref<engine::GameObject> m_btnGiveUp;
    engine::Ref<engine::ui::Toggle> m_tglHelp;
    engine::Ref<engine::GameObject> m_posHelp;
    void InitDevBalance();
    // The settings of the mode the battle was set up with (else the mode manager's bridge mode).
    VxGuardianBridgeSettings* BridgeSettings() const;
    engine::Ref<VxGuardianBridgeMode> m_mode;
    engine::Ref<engine::GameObject> m_posDevBalance;
    engine::Ref<engine::ui::Label> m_labEnemyHp, m_labEnemyDamage;
#if VX_DEVELOPMENT_TOOLS
    engine::Ref<VxDevDamagePrint> m_devDamage1, m_devDamage2, m_devMyStats, m_devEnemyStats;
#endif
    std::vector<engine::Ref<engine::ui::Toggle>> m_noAttackToggles;
};
