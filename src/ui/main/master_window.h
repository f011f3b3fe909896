#pragma once
// VxMasterWindow: the main window of the MASTER scene and of every dungeon scene (template
// "root_master_new"), a base window: the heads-up display over the running stage or dungeon (top bar,
// skill strips, boss controls, bars, drops, side buttons, top menu) and the seven menu tabs over the
// play panel. The tabs' own pages (character, equipment, skill, costume, shop) come with those tabs:
// the tab switch shows and hides their panels.
//
// Decisions:
// - The quest bar's description is the quest's tutorial text formatted with the quest's goal count:
//   the texts hold the goal as "{0}", which would otherwise show unfilled.
// - A tab value outside 0..6 is MAX: the play panel shows.
// - The give-up button asks the running mode's GiveUp, which acts only in READY or PLAY, so one run is
//   never reported twice (the mode's own clear or fail routine reports it); the stage mode sends its
//   own leave request and turns the automatic boss off, the window the other kinds' requests.
// - The skill cells hold their running skill as a shared handle (see VxCellSkillSlot).
// - The boss's stat block is kept only until the next SetBossHp, SetVisibleBossHp or Refresh (a new
//   run or its end), and only the boss that owns it reports its damage.
// - The treasure give-up names the run by the id its enter answer kept, the key the run's ready and
//   leave requests carry; the treasure step only captions the stage.
// - The give-up leave request goes by the HUD's current mode; the stage caption's second stage
//   value is not kept by the character yet, so the stage caption is "STAGE {0}".
// - The development panel and its damage read-out exist in development builds only; a release
//   build's panel operations do nothing.
// - Both top menu layouts are bound once when the window is built; RefreshMenu only picks the one of
//   the current language, so a language change never binds a button twice.
// - The ranking button asks for the ranking of the promotion grade, kept within the graded rankings.
// - The equipment item popup and the skill popup are the objects m_itemPopup and m_skillPopup (set by
//   the window's template wiring); a popup is visible while its object is active.
// - The item popup's selection is m_selectedItemData (the row) and m_selectedItem (the owned item, or
//   none), set by whoever opens the popup.
// - Another player's nickname and chat text are shown with their colour tags escaped; operator lines,
//   congratulation texts and item names keep their markup.
// - The skill buttons and active skill cells are the ones the play panel's template carries under
//   "grid_skill_button" and "grid_active_skill" (none is filled by the window itself).
// - The development panel's accumulated damage and hit count labels show what the monsters report
//   while the panel is shown.
// - An item line's congratulation is composed once and kept with the message (the chat list keeps the
//   same one), so the line does not change its wording on every refresh.
// - The chat line's level colour is the sender record's second value (its level).
// - A short notice shows its first text.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/build_config.h"
#include "data/kinds/main_window_pages.h"
#include "data/kinds/menu_button_state.h"
#include "data/kinds/skill_slot_index.h"
#include "data/tables/table_forward.h"
#include "engine/enum_names.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "ui/framework/gui.h"
#include "ui/framework/window.h"
#include "ui/main/cell_skill_slot.h"
#include "ui/main/master_character_tab.h"
#include "ui/main/master_costume_tab.h"
#include "ui/main/master_equipment_tab.h"
#include "ui/main/master_shop_tab.h"
#include "ui/main/master_skill_tab.h"
#include "wire/messages/dungeon_type.h"

namespace engine::ui {
class Label;
class Slider;
class Sprite;
class Toggle;
class Tween;
}  // namespace engine::ui

#define VX_MENU_CATEGORIES(X) \
    X(MENU_CHARACTER, 0)      \
    X(MENU_EQUIPMENT, 1)      \
    X(MENU_SKILL, 2) X(MENU_COSTUME, 3) X(MENU_CONTENTS, 4) X(MENU_GUILD, 5) X(MENU_SHOP, 6) X(MAX, 7)
ENGINE_ENUM(VxMenuCategory, std::int32_t, VX_MENU_CATEGORIES)

#if VX_DEVELOPMENT_TOOLS
class VxDevDamagePrint;
#endif

class VxButtonSkill;
class VxCellBuff;
class VxCellDropItemInfo;
class VxItemData;
class VxItemInfo;
class VxMonsterStats;
class VxUserSpriteIcon;
class vxCellActiveSkill;

class VxMasterWindow : public VxWindow {
    ENGINE_COMPONENT(VxMasterWindow, VxWindow)

public:
    // The resources the window loads by name.
    static constexpr const char* SOUND_TAB = "ui_popup_1";
    static constexpr const char* SOUND_WARNING = "sfx_ui_warning";
    static constexpr const char* DEV_BALANCE = "gui/dev_balance";
#if VX_DEVELOPMENT_TOOLS
    static constexpr std::array<const char*, 4> RESOURCES = {VxCellSkillSlot::TEMPLATE, "sound/fx/ui_popup_1",
                                                             "sound/fx/sfx_ui_warning", DEV_BALANCE};
#else
    static constexpr std::array<const char*, 3> RESOURCES = {VxCellSkillSlot::TEMPLATE, "sound/fx/ui_popup_1",
                                                             "sound/fx/sfx_ui_warning"};
#endif
    static constexpr int TAB_COUNT = 7;
    static constexpr int SLOT_COUNT = 10;
    static constexpr const char* GOLD_NAME = "골드";
    static constexpr const char* MILEAGE_NAME = "마일리지";
    static constexpr const char* ROULETTE_TICKET_NAME = "일일 룰렛 티켓";
    static constexpr std::uint64_t CHICKEN_WORLD_TOP_STAGE = 150;
    static constexpr std::uint64_t GUARDIAN_BRIDGE_TOP_STAGE = 100;
    static constexpr float WARNING_SECONDS = 2.5f;
    static constexpr float DRAIN_SECONDS = 1.0f;
    static constexpr float BOSS_KILL_SECONDS = 60.0f;
    static constexpr float NOTICE_SECONDS = 15.0f;
    static constexpr int BUFF_CELL_COUNT = 3;
    static constexpr int TEXT_RANK_CHANGE = 213;
    static constexpr int TEXT_CHEST_TREASURE = 214;
    static constexpr int TEXT_CHEST_OTHER = 215;
    static constexpr int TEXT_GIFT_BOX_COUNT = 221;
    static constexpr int TEXT_FREEZE = 222;
    static constexpr int TEXT_AIRBORNE = 223;
    static constexpr int TEXT_PORTAL_BOSS_OUT = 225;
    static constexpr int TEXT_CONTENTS_LOCKED = 212;
    static constexpr int TEXT_ELEMENT_FLOOR = 43;
    static constexpr int TEXT_EVENT_SHOP_CLOSED = 245;
    static constexpr int TEXT_POWER_SAVING_ASK = 246;
    static constexpr std::array<int, 5> TEXT_DEV_STATS = {183, 184, 185, 186, 187};

    bool Init() override;
    void Release() override;
    // UpdateExp, UpdateStage, SetMenuCategory(current), UpdateDevMyStats.
    void UpdateWindow() override;
    // Hides the boss and limit-time bars, then UpdateWindow (after a run).
    void Refresh();

    // ---- tabs ----
    // The tab shown.
    VxMenuCategory GetMenuCategory() const {
        return m_menuCategory;
    }
    VxMenuCategory MenuCategory() const {
        return m_menuCategory;
    }
    // Stores the tab and shows its panels (a value outside the tabs shows the play panel).
    void SetMenuCategory(VxMenuCategory category);
    // Removes the open dungeon lobbies, closes the popups; a second click (toggle) on the open tab
    // closes it; otherwise opens the tab (the shop by a shop-enter request). Plays the tab sound.
    void OpenMenu(VxMenuCategory tab, bool toggle);
    // Only this tab's toggle set; stores and shows it.
    void SelectMenuTab(VxMenuCategory tab);
    void OnClickMenuTab(engine::Ref<engine::GameObject> sender);
    // true: shows the stored tab again; false: hides every panel, keeping the stored tab.
    void SetVisibleMenu(bool visible);
    // false when the shop is shown; else shows it and answers true.
    bool ChangeShopCategory();
    engine::GameObject* GetMenuButton(VxMenuCategory tab) const;
    engine::GameObject* RootSkill() const {
        return m_panels[2].get();
    }

    bool IsVisibleItemPopup() const;
    bool IsVisibleSkillPopup() const;
    // Hides the equipment item popup.
    void CloseWeaponItemPopup();
    // Hides the skill popup.
    void CloseSkillPopup();
    // ---- the item answers' popup refreshes ----
    // Opens the equipment item popup for the row: the row and the owned item of its code become the
    // selection (the popup's pages come with the equipment tab).
    virtual void SetVisibleItempPopup(const VxItemData* row);
    // The open equipment item popup again, with fresh values; nothing while it is hidden.
    virtual void UpdateVisibleWeaponPopup();
    // The open skill popup again, with fresh values; nothing while it is hidden.
    virtual void UpdateVisibleSkillPopup();

    static constexpr const char* DICE_NAME = "주사위";
    static constexpr int TEXT_OPTION_DICE_SHORT = 231;
    static constexpr int TEXT_OPTION_NOT_CHANGEABLE = 232;

    // 1 + one dice per fixed option; 1 without an owned item.
    static int GetOptionChangeCost(const VxItemInfo* item);
    // Some random option slot of the item (one per transcend level of its row) holds an option that is
    // not fixed, and the item's growth level has reached that slot's level.
    static bool HasChangeableOption(const VxItemInfo& item);
    // The automatic option change's next step for the selected owned item: sends the option change when
    // the dice suffice and an option is changeable (true); otherwise ends the automatic change (false).
    // Without an owned item nothing happens.
    bool SendOptionChange();

    // The automatic boss call ("tgl_auto_boss"), off at start; entering a dungeon other than the stage
    // turns it off.
    bool IsAutoBoss() const;
    void SetIsAutoBoss(bool on);

    // ---- top bar ----
    // UpdateSimpleUserInfo, UpdateGoods, UpdateExp.
    void UpdateNavi();
    void UpdateSimpleUserInfo();
    // The goods labels; a rise of gold since the last refresh plays the gain effect.
    virtual void UpdateGoods();
    void SetIncreaseGold(double amount);
    void SetVisibleGold(bool visible);
    void UpdateExp();
    void SetChangeRank(double value);
    // The tutorial quest bar.
    void UpdateTutorial();
    // After a language change: the notice line and the buff cells.
    void UpdateLanguage();
    void SetVisibleTopLeftMenu(bool visible);
    void SetVisibleTopRightMenu(bool visible);
    double LastGold() const {
        return m_lastGold;
    }
    void OnClickQuest();
    void OnClickQuestReward();

    // ---- one-line chat and notice line ----
    // The chat line from the newest chat message (empty without one).
    void UpdateSimpleChatting();
    // Restarts the notice rotation: a notice at once, then one every 15 s.
    void UpdateNoti();
    // The next short notice of the current language; the line hides without any.
    void UpdateLanguageNoti();
    int NoticeIndex() const {
        return m_notiIndex;
    }
    const engine::RoutineHandle& NoticeRoutine() const {
        return m_notiRoutine;
    }

    // ---- skill strips and hit points ----
    virtual void UpdateMainSkillSlot();
    void UpdatePlaySkillSlot();
    virtual void TickMainSkillSlot();
    virtual void TickPlaySkillSlot();
    void SetVisibleSkillUnequipDescription(bool visible);
    void UpdateMyHp();
    // Ticks the shown active skill cells in order, up to the first hidden one.
    virtual void UpdateSkillCooltime();
    // A play frame's cool-down display: the HUD strip, the skill tab's cells, the play panel, the
    // active skill cells, in that order.
    void TickSkillCooldowns();
    // Hides every skill button.
    void UpdateSkillButton();
    void SetDefensceMode() {
        UpdateSkillButton();
    }
    // Shows the button at that index with the skill row of that name, run by the hunter on a click.
    // An index without a button or a name without a row changes nothing.
    void SetSkillButton(int index, std::string_view skillName);
    void OnClickSkillButton(engine::Ref<engine::GameObject> sender);
    const std::vector<engine::Ref<VxButtonSkill>>& SkillButtons() const {
        return m_skillButtons;
    }
    const std::vector<engine::Ref<vxCellActiveSkill>>& ActiveSkillCells() const {
        return m_activeSkills;
    }
    VxCellSkillSlot* MainSlot(VxSkillSlotIndex index) const;
    VxCellSkillSlot* PlaySlot(VxSkillSlotIndex index) const;

    // ---- mode, stage caption, boss controls ----
    void SetGameMode(VxDungeonType mode);
    VxDungeonType GameMode() const {
        return m_dungeonType;
    }
    void UpdateStage();
    void SetBossCallButtonState(VxMenuButtonState state);
    // While the stage boss is out, skill-preset changes, skill equipping and the portal are refused;
    // the skill tab's blocker covers the presets.
    void SetBlockSkillPreset(bool blocked);
    bool IsBlockSkillPreset() const {
        return m_isBlockSkillPreset;
    }
    void SetVisibleTreasureInfo(bool visible, bool treasure);
    virtual void SetChestClashCount(int count);
    void PlayWarnningFx();
    void OnClickBossCall();
    void OnClickPortal();
    void OnClickGiveUp();
    // The leave request of a give-up for that dungeon kind; none for STAGE (the stage mode's own).
    void SendGiveUpLeave(VxDungeonType kind);

    // ---- bars ----
    void SetBossHp(const VxMonsterStats* stats);
    void SetVisibleBossHp(bool visible);
    void UpdateEnemyHP();
    virtual void SetTreasureChestPercent(float rate);
    void SetClearLimitTime(float rate);
    void SetActiveBossKillTime(bool on) {
        m_isPlaying = on;
    }
    void SetBossKillAttackTime(float seconds);
    void StartLimitTime(float start);
    void SetPlayTime(float seconds) {
        m_playTime = seconds;
    }
    float PlayTime() const {
        return m_playTime;
    }
    void SetTowerMonsterHpPercent(float percent);
    void InitArena() {}
    void SetArenaPlyerNickname(const std::string&, const std::string&) {}
    void SetVictoryPlayer(int, float);
    bool m_isPlaying = false;
    bool m_isBlockSkillPreset = false;

    // ---- side buttons and drops ----
    // Each buff cell from the running buff of its product's first buff (kept as it is for an
    // advertisement-skip account without one).
    void UpdateBuffs();
    VxCellBuff* BuffCell(int index) const;
    void UpdateGlobalBuff();
    void UpdateDropItemInfos();
    void UpdateGiftBoxButton();
    void SetVisibleGiftBox(bool visible);
    void OnClickGiftBox();

    // ---- top menu ----
    // Picks the layout of the current language (Korean has the community button).
    void RefreshMenu();
    void SetVisibleTopExpensionMenu(bool visible);
    bool IsVisibleTopExpensionMenu() const;
    engine::GameObject* TopMenuButton() const {
        return Menu().topMenu.get();
    }
    engine::GameObject* MailButton() const {
        return Menu().mail.get();
    }
    engine::GameObject* InventoryButton() const {
        return Menu().inventory.get();
    }
    engine::GameObject* RankButton() const {
        return Menu().rank.get();
    }
    engine::GameObject* AchievementButton() const {
        return Menu().achievement.get();
    }
    engine::GameObject* AttendanceButton() const {
        return Menu().attendance.get();
    }
    engine::GameObject* NoticeButton() const {
        return Menu().notice.get();
    }
    engine::GameObject* BattlePassButton() const {
        return Menu().battlePass.get();
    }
    engine::GameObject* EventButton() const {
        return Menu().event.get();
    }
    engine::GameObject* BossCallButton() const {
        return m_btnBossCall.get();
    }
    engine::GameObject* MonthPackageButton() const {
        return m_btnMonthPackage.get();
    }
    engine::GameObject* GiftBoxButton() const {
        return m_btnGiftBox.get();
    }
    engine::GameObject* BuffButton() const {
        return m_btnBuffShop.get();
    }
    // A button that only opens a window of the window manager.
    template <engine::Ref<engine::GameObject> (VxGui::*Create)()>
    void OpenWindow() {
        if (VxGui* gui = VxGui::IfExists()) (gui->*Create)();
    }
    void OnClickTopMenu();
    void OnClickEventShop();
    void OnClickAchievement();
    void OnClickRank();
    void OnClickPowerSaving();
    void OnClickCommunity();

    // ---- contents tab ----
    // The entries' enter buttons, for the tutorial's focus and the new-marks.
    engine::GameObject* TreasureButton() const {
        return m_treasureButton.get();
    }
    engine::GameObject* ElementDungeonButton() const {
        return m_elementButton.get();
    }
    engine::GameObject* WorldBossButton() const {
        return m_worldBossButton.get();
    }
    engine::GameObject* ChickenWorldButton() const {
        return m_chickenWorldButton.get();
    }
    engine::GameObject* GuardianBridgeButton() const {
        return m_guardianBridgeButton.get();
    }
    void OnClickContents(engine::Ref<engine::GameObject> sender);
    void UpdateContents() {}

    // ---- development panel ----
    void SetVisibleDeveBalance(bool visible);
    bool IsVisibleDevBalance() const;
    void SetLastDamage(double damage);
    void ResetLastDamage();
    void SetDevMonsterHp(double hp);
    void UpdateDevBalance();
    void UpdateDevMyStats();
    void SetSkillAccumDamage(double damage);
    void SetDevAccumHitCount(int count);

    // The skill tab keeps no slot cells of its own: the play panel's strip.
    virtual void UpdateSkillSlot();

    // The character tab (master_window_character.cpp): its pages, passive cells, holy slots and stats.
    static constexpr const char* LEVEL_POINT_NAME = "레벨 포인트";
    static constexpr std::array<const char*, 3> EGG_NAMES = {"빨간 달걀", "파란 달걀", "초록 달걀"};
    static constexpr const char* DIAMOND_NAME = "다이아몬드";
    static constexpr double PASSIVE_RESET_COST = 10000;
    static constexpr int HOLY_SUMMON_MAX = 50;
    static constexpr const char* SOUND_HOLY_LEVEL_UP = "sfx_chimes_magic_bell_ding_1";
    static constexpr const char* HOLY_RECIPE_TEMPLATE = "gui/cell_enchant_recipe_h";
    static constexpr const char* STAT_HEADER_TEMPLATE = "gui/cell_stat_type_new";
    static constexpr const char* STAT_ROW_TEMPLATE = "gui/cell_stat_new";
    // Built once by Init: finds the pages and controls, binds them and builds the passive lists and
    // the stats rows.
    void InitCharacterTab();
    // The page again (SetCharacterCategory) and the STATS, SPECIAL and HOLY new-marks.
    void UpdateCharacter();
    engine::GameObject* GetCharacterCategoryButton(int key) const;
    void OnClickCharacterCategory();
    void OnClickAwakening();
    void OnClickGateway();
    void ActivePassiveLevelUpFx(int passiveType) {
        (void)passiveType;
    }
    const VxMasterCharacterTab& CharacterTab() const {
        return m_character;
    }
    // passive pages
    void BuildPassives(int pageGroup);
    void RefreshEnchantPage();
    void RefreshStatsPage();
    void RefreshSpecialPage();
    void UpdatePassiveStatCostItemCount();
    void UpdatePassiveSpecialCostItemCount();
    void OnClickEnchantCount();
    void OnClickStatCount();
    void OnClickPassiveReset();
    void ResetPassives();
    // holy page
    void RefreshHolyPage();
    void ShowHolyLevel(int page);
    void ShowHolyTranscend(int subKind);
    bool CanSummonHoly();
    bool IsAllHolyMax() const;
    void OnClickSummonHoly();
    void OnClickSummonHolyMax();
    // After a holy draw: the "+ Lv." counters of the shown slots.
    void UpdateHolyLevelup();
    void UpdateHolyLevelup(int itemCode);
    void OnClickTranscendHoly();
    void OnClickHolyLeft();
    void OnClickHolyRight();
    void OnClickOpenHolyOption() {
        SetVisibleHolyOptionPopup(true);
    }
    void OnClickCloseHolyOption() {
        SetVisibleHolyOptionPopup(false);
    }
    void SetVisibleHolyOptionPopup(bool visible);
    // stats page
    void InitStatsInfo();
    void UpdateStat();
    void AddStatHeader(const std::string& text);
    void AddStatRow(const std::string& name, const std::string& value, int maxLines);
    void SetStatRowValue(const std::string& name, const std::string& value);

    engine::Ref<engine::GameObject> m_itemPopup;
    engine::Ref<engine::GameObject> m_skillPopup;
    const VxItemData* m_selectedItemData = nullptr;
    std::shared_ptr<VxItemInfo> m_selectedItem;

protected:
    // One layout of the top menu and its buttons.
    struct TopMenuLayout {
        engine::Ref<engine::GameObject> root, expansion, topMenu, mail, inventory, battlePass, eventShop,
            achievement, attendance, rank, powerSaving, notice, event, setting, community;
    };
    const TopMenuLayout& Menu() const {
        return m_korean ? m_menuKorean : m_menuGlobal;
    }
    void InitTopMenu();
    void BindTopMenu(TopMenuLayout& layout, const char* rootName, bool korean);

    using SlotCells = std::map<VxSkillSlotIndex, engine::Ref<VxCellSkillSlot>>;

    void InitTopBar();
    void InitLines();
    void InitBuffCells();
    void InitSkillButtons();
    engine::Routine CoNotice();
    void InitModeControls();
    void InitSideButtons();
    void InitDevPanel();
    void InitMainSkillStrip();
    void InitMenuTabs();
    void InitContentsTab();
    void InitPlayPanel();
    void BuildStrip(engine::GameObject* grid, SlotCells& cells);
    void FillStrip(SlotCells& cells);
    void HideMenus(bool goldShown);
    void SetAutoBossShown(bool shown);
    static void RestartTweens(std::vector<engine::Ref<engine::ui::Tween>>& tweens);
    engine::Routine CoDrain(float target);
    engine::Routine CoPlayTime(float start);
    engine::Routine CoHideWarning();

    VxMenuCategory m_menuCategory = VxMenuCategory::MAX;
    bool m_isAutoBoss = false;

    // tabs: the eight panels (the seven tabs, then the play panel), the tab buttons and toggles
    std::array<engine::Ref<engine::GameObject>, 8> m_panels;
    std::array<engine::Ref<engine::GameObject>, TAB_COUNT> m_menuButtons;
    std::vector<engine::Ref<engine::ui::Toggle>> m_menuToggles;
    engine::Ref<engine::GameObject> m_mainSkillSlot;

    // top bar
    engine::Ref<engine::ui::Label> m_labNick, m_labLevel, m_labCp, m_labGem, m_labGold, m_labVfxGold;
    engine::Ref<engine::ui::Label> m_labShopCp, m_labShopGem;  // the shop tab's own goods line
    // the costume tab's user info and goods, where its layout has them
    engine::Ref<engine::ui::Label> m_labTabNick, m_labTabLevel, m_labTabCp, m_labTabGem;
    engine::Ref<engine::GameObject> m_posGold, m_vfxGold;
    std::vector<engine::Ref<engine::ui::Tween>> m_goldTweens;
    engine::Ref<engine::ui::Slider> m_sldExp;
    engine::Ref<engine::ui::Label> m_labExp;
    engine::Ref<engine::GameObject> m_posRank;
    engine::Ref<engine::ui::Label> m_labRank;
    std::vector<engine::Ref<engine::ui::Tween>> m_rankTweens;
    engine::Ref<engine::GameObject> m_topLeftMenu, m_btnQuest, m_requiredQuest, m_posQuest, m_btnQuestReward,
        m_btnQuestNavi;
    engine::Ref<engine::ui::Label> m_labQuestDesc, m_labQuestValue;
    double m_lastGold = 0;
    engine::Ref<VxUserSpriteIcon> m_userIcon;

    // one-line chat and notice line
    engine::Ref<engine::ui::Label> m_labSimpleMsg, m_labSimpleNotice;
    engine::Ref<engine::GameObject> m_posSimpleNotice;
    int m_notiIndex = 0;
    engine::RoutineHandle m_notiRoutine;

    // skill strips and hit points
    SlotCells m_mainSlots;
    SlotCells m_playSlots;
    engine::Ref<engine::ui::Slider> m_sldMyHp;
    engine::Ref<engine::ui::Label> m_labMyHp;
    std::vector<engine::Ref<vxCellActiveSkill>> m_activeSkills;
    std::vector<engine::Ref<VxButtonSkill>> m_skillButtons;

    // mode and boss controls
    VxDungeonType m_dungeonType = VxDungeonType::DUNGEON_MAX;
    engine::Ref<engine::GameObject> m_posTopInfo, m_btnBossCall, m_bossAppear, m_btnPortal, m_btnMonthPackage,
        m_btnGiftBox, m_btnGiveUp, m_posChest, m_posWarning;
    engine::Ref<engine::ui::Toggle> m_tglAutoBoss;
    engine::Ref<engine::ui::Label> m_labFloor, m_labChestDesc, m_labChestCount, m_labGiftBoxCount;
    std::vector<engine::Ref<engine::ui::Tween>> m_warningTweens;

    // bars
    engine::Ref<engine::ui::Slider> m_sldEnemyHp, m_sldLimitTime;
    engine::Ref<engine::ui::Label> m_labBossText;
    const VxMonsterStats* m_bossStats = nullptr;
    float m_playTime = 0;
    engine::RoutineHandle m_drainRoutine, m_playTimeRoutine, m_victoryRoutine;

    // side buttons, drops
    engine::Ref<engine::GameObject> m_btnHotTime, m_btnBuffShop;
    std::vector<engine::Ref<VxCellDropItemInfo>> m_dropCells;
    std::vector<engine::Ref<VxCellBuff>> m_buffCells;

    // top menu
    TopMenuLayout m_menuKorean, m_menuGlobal;
    bool m_korean = false;

    // contents tab
    engine::Ref<engine::GameObject> m_treasureButton, m_elementButton, m_worldBossButton,
        m_chickenWorldButton, m_guardianBridgeButton;

    // development panel
    engine::Ref<engine::GameObject> m_posDevBalance, m_devMyStats;
    engine::Ref<engine::ui::Label> m_labEnemyHp, m_labMyDamage, m_labAccumHitCount;
#if VX_DEVELOPMENT_TOOLS
    engine::Ref<VxDevDamagePrint> m_devDamageList;
#endif

    // The equipment tab: its page (weapons or accessories), the list with the possession sums, the
    // item popup and its enchant, mix and transcend pages.
public:
    static constexpr const char* ENCHANT_STONE_NAME = "강화석";
    static constexpr int GROWTH_STEP = 50;
    static constexpr std::int64_t MIX_MIN_COPIES = 5;
    static constexpr int TEXT_BATCH_MIX_SKILL = 230;
    static constexpr int TEXT_HIGH_ROLL = 234;
    static constexpr int TEXT_TOP_ROLL = 233;
    static constexpr int TEXT_ENCHANT_SHORT = 235;
    static constexpr int TEXT_GROWTH_READY_TOP = 236;
    static constexpr int TEXT_GROWTH_READY = 237;
    static constexpr int TEXT_TRANSCEND_NEEDS = 238;
    static constexpr int TEXT_TRANSCEND_SHORT = 239;
    static constexpr int TEXT_TRANSCEND_DESC = 229;
    static constexpr int TEXT_FIRST_OPTIONS = 227;
    static constexpr int TEXT_SECOND_OPTIONS = 228;
    static constexpr const char* STAT_TEMPLATE = "gui/cell_stat_long";
    static constexpr const char* STAT_TYPE_TEMPLATE = "gui/cell_stat_type_long";
    static constexpr const char* STAT_RANDOM_TEMPLATE = "gui/cell_stat_random_long";
    static constexpr const char* ROW_TEMPLATE = "gui/cell_mount_item";
    static constexpr std::array<const char*, 4> EQUIPMENT_RESOURCES = {STAT_TEMPLATE, STAT_TYPE_TEMPLATE,
                                                                       STAT_RANDOM_TEMPLATE, ROW_TEMPLATE};

    void InitEquipmentTab();
    // SetEquipmentCategory with the current page.
    void UpdateEquipment();
    void UpdateEquipmentList(VxItemKind kind, int categoryIndex);
    const std::vector<VxOptionValueSum>& OptionValueSums() const {
        return m_equipmentTab.sums;
    }
    void AddOptionValueSum(const VxOptionData* option, double value);
    VxOptionValueSum* FindOptionValueSum(const VxOptionData& option);
    engine::GameObject* GetEquipmentCategory(int index) const;
    bool IsEqualSelectedItem(std::int32_t code) const;
    void SetItemPopupMode(VxItemPopupMode mode);
    VxItemPopupMode ItemPopupMode() const {
        return m_equipmentTab.popupMode;
    }
    void OnClickEquipmentCategory();
    void OnClickItemPopupMode();
    void OnClickRecommendEquip();
    void OnClickEquipItem();
    void OnClickBatchMix();
    // Some skill book row not owned has a recipe, with a material of the sub kind, that is craftable.
    static bool HasCraftableNewSkill(VxItemSubKind subKind);

    // enchant page
    void UpdateEnchantPage();
    // One local enchant step of the selected owned item; false (with its notice) when none is taken.
    bool StepEnchant();
    // The pending steps as one enchant request.
    void SendEnchant();
    // 0 none, 1 a roll of 85 to 99, 2 a roll of 100: the last unfixed, unlocked option that sets it wins.
    static int GetHighRollWarning(const VxItemInfo& item);
    void OnClickOptionChange();
    void OnClickOptionChangeAuto();
    void OnClickOptionChanceInfo();
    VxButtonEx* EnchantButton() const {
        return m_equipmentTab.enchantButton.get();
    }

    // mix and transcend pages
    void UpdateMixPage();
    void UpdateMixCount();
    void OnSliderChangeMix() {
        UpdateMixCount();
    }
    void OnClickMix();
    std::int64_t MixCount() const {
        return m_equipmentTab.mixCount;
    }
    void UpdateTranscendPage();
    void OnClickTranscend();
    bool HasTranscendMaterials(int level) const;

protected:
    void UpdateItemPopupHeader();
    // The notice that refuses an option change of the selected item (231 dice short, 232 nothing to
    // change); 0 when it may be sent.
    int OptionChangeRefusal() const;
    // The option change with its checks (and, when warn, its high-roll question); false when refused.
    bool SendOptionChangeChecked(bool warn);
    VxMasterEquipmentTab m_equipmentTab;

public:
    // The shop tab (master_window_shop.cpp): the page toggles and the draw page, built once by Init.
    void InitShopTab();
    // Shows that page: the draw page, or a product page listing the products on sale.
    void SetShopCategory(VxShopCategory category, bool resetScroll);
    VxShopCategory ShopCategory() const {
        return m_shopTab.page;
    }
    // The stored page again, scroll kept.
    void UpdateShop();
    // The page toggles' titles again in the current language (after a language change).
    void UpdateShopCategoryLabels();
    // Fills the draw page for WEAPON, RING or SKILL: its three draw buttons and the level progress.
    void SetShopGambleCategory(VxMountSlotKind category);
    VxMountSlotKind ShopGambleCategory() const {
        return m_shopTab.category;
    }
    // Shows or hides the draw page's three draw buttons (hidden while a draw is under way).
    void SetVisibleGambleAllButton(bool visible);
    const VxMasterShopTab& ShopTab() const {
        return m_shopTab;
    }
    void OnClickShopPage(engine::Ref<engine::GameObject> sender);
    void OnClickGambleCategory(engine::Ref<engine::GameObject> sender);
    void OnClickGambleReward();
    void OnClickGambleLevelReward();
    void OnClickGambleChanceInfo();

private:
    VxMasterShopTab m_shopTab;

    // ---- guidance: quest navigation, pages and new-marks ----
public:
    // Binds the quest bar's navigate button to the tutorial's navigation and asks for the new-marks.
    void Complete() override;
    void OnClickQuestNavi();
    // The pages of the character and equipment tabs (the pages' panels come with those tabs);
    // the equipment page also recomputes its combination and recommendation marks.
    void SetCharacterCategory(VxCharacterCategory page);
    VxCharacterCategory CharacterCategory() const {
        return m_characterCategory;
    }
    void SetEquipmentCategory(VxEquipmentCategory page);
    VxEquipmentCategory EquipmentCategory() const {
        return m_equipmentCategory;
    }
    // Controls the template gives the window; none when the template has no such child.
    engine::GameObject* ChallengeTowerButton() {
        return TryFindChild("contents_tower");
    }
    engine::GameObject* ContentsFlashButton() {
        return TryFindChild("contents_flash");
    }
    engine::GameObject* BathCombinationButton() {
        return TryFindChild("btn_batch_mix");
    }
    engine::GameObject* RecommendEquipButton() {
        return TryFindChild("btn_recommend_equip");
    }

public:
    // The skill tab: finds its controls under "menu_skill" and the skill popup, binds the HUD strip's
    // unequip taps.
    void InitSkillTab();
    // Redraws every shown row of the skill list.
    void RefreshSkillList();
    // Nothing for no row; else opens the popup on the row (and its page in ENCHANT mode).
    void SetVisibleSkillPopup(const VxItemData* row);
    const VxItemData* GetSelectedSkillItemData() const {
        return m_skillTab.selectedItem;
    }
    const VxMasterSkillTab& SkillTab() const {
        return m_skillTab;
    }
    VxUpgradeMode UpgradeMode() const {
        return m_skillTab.mode;
    }
    void SetUpgradeMode(VxUpgradeMode mode);
    // Ticks the skill tab's own slot cells. The tab builds none (the strip above it is the HUD's,
    // ticked by TickMainSkillSlot), so this changes nothing on screen.
    virtual void TickSkillSlot();
    void RefreshSkillPopup();
    void OnClickSkillPreset(engine::Ref<engine::GameObject> sender);
    void OnClickBlockPreset();
    void OnClickUpgradeMode(engine::Ref<engine::GameObject> sender);
    void OnClickEquipSkill();
    // A HUD strip cell, named after its slot index.
    void OnClickSkillSlot(engine::Ref<engine::GameObject> sender);
    void OnClickEnchantSkill();
    void OnClickLearnSkill();
    void OnClickSkillMix();

    // The costume tab: finds its controls and builds its category cells (again after a language change).
    void InitCostumeTab();
    void BuildCostumeCategories();
    // Category selection with the current category and the display of the selected costume.
    void UpdateCostume();
    // After an equip answer: the worn set becomes the preview again, then the window refreshes.
    void UpdateAll();
    void UpdatePreviewAvatar();
    const VxCostumePreview& CostumePreview() const {
        return m_costumeTab.preview;
    }
    void OnClickCostumeCategory(engine::Ref<engine::GameObject> sender);
    // A costume cell, named after its item code.
    void OnClickCostume(engine::Ref<engine::GameObject> sender);
    void OnClickCostumeRestore();
    void OnClickCostumeWear();
    // 32 when the price item is short; else asks with 77 and buys from the costume shop on OK.
    void OnClickCostumeBuy();
    // The top bar's own icon ("my_icon") opens the account level rewards.
    void OnClickMyInfo();
    // The equipment popup's item header opens the item detail window on the owned item, or on the
    // row at level 1 when none is owned.
    void OnClickItemPopupHeader();

private:
    void SelectCostumeCategory(VxEquipSlot category);
    void SelectCostume(std::int32_t code);
    void RebuildCostumeList(bool resetScroll);
    void ShowSelectedCostume();

    VxMasterSkillTab m_skillTab;
    VxMasterCostumeTab m_costumeTab;

private:
    VxCharacterCategory m_characterCategory = VxCharacterCategory::ENCHANT;
    VxMasterCharacterTab m_character;
    void ShowCharacterPage(VxCharacterCategory page);
    void RefreshPassivePage(int pageGroup, int toggleGroup);
    // The holy draw row of a tier (1 to 3).
    static const VxShopGambleData* HolyDrawRow(int tier);
    // The summon count and its maximum for the shown cells and a draw row.
    std::pair<int, int> HolySummonCount(const VxShopGambleData* row) const;
    VxEquipmentCategory m_equipmentCategory = VxEquipmentCategory::WEAPON;
};
