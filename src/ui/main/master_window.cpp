/*
 * Builds the main game window and keeps it in step with the character, the game mode and the chat.
 * Init finds the controls by name and binds the clicks; after that, update methods copy model
 * values into labels, bars and cells, while click handlers open windows or send requests. Two
 * values steer most of what is shown: m_menuCategory picks the one visible panel, and
 * m_dungeonType picks the stage caption and the leave request. Missing controls are mostly skipped
 * by the small null-checking helpers, and timed effects run as routines that the window starts.
 */
#include "ui/main/master_window.h"
#include "ui/windows/skill_slot_view.h"

#include <algorithm>
#include <typeinfo>

#include "actors/actor_manager.h"
#include "actors/hunter_actor.h"
#include "actors/skill_slot.h"
#include "combat/monster_stats.h"
#include "core/base/config.h"
#include "core/base/resource_manager.h"
#include "core/base/setting_manager.h"
#include "core/util/number_format.h"
#include "core/util/string_format.h"
#include "core/util/util.h"
#include "data/kinds/buff_effect_type.h"
#include "data/lang/lang_mgr.h"
#include "data/reader/data_manager.h"
#include "data/tables/buff_tables.h"
#include "data/tables/dungeon_tables.h"
#include "data/tables/enchant_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/monster_tables.h"
#include "data/tables/shop_tables.h"
#include "data/tables/skill_data.h"
#include "data/tables/tutorial_tables.h"
#include "engine/application.h"
#include "engine/log.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/markup.h"
#include "engine/ui/tween.h"
#include "guide/chatting_system.h"
#include "guide/required_system.h"
#include "guide/tutorial_system.h"
#include "model/character_info.h"
#include "model/game_info.h"
#include "model/game_records.h"
#include "model/item_info.h"
#include "model/my.h"
#include "model/option_effect.h"
#include "model/slot_preset.h"
#include "modes/game_mode_manager.h"
#include "net/client/net.h"
#include "ui/cells/cell_drop_item_info.h"
#include "ui/framework/gui.h"
#include "ui/framework/row_widgets.h"
#include "ui/framework/ui_sound.h"
#include "ui/main/cell_buff.h"
#include "ui/main/cell_skill_slot.h"
#include "ui/main/dev_damage_print.h"
#include "ui/windows/avatar_model_view.h"
#include "ui/windows/button_skill.h"
#include "ui/windows/cell_active_skill.h"
#include "ui/windows/chatting_window.h"
#include "ui/windows/chicken_world_window.h"
#include "ui/windows/dungeon_treasure_window.h"
#include "ui/windows/element_dungeon_window.h"
#include "ui/windows/gateway_window.h"
#include "ui/windows/guardian_bridge_window.h"
#include "ui/windows/setting_window.h"
#include "ui/windows/user_icon.h"
#include "ui/windows/window_clicks.h"
#include "ui/windows/window_texts.h"
#include "ui/windows/world_boss_window.h"
#include "wire/messages/rank_type.h"

// Reads the popup's own active flag. A popup that was never found counts as not visible.
bool VxMasterWindow::IsVisibleItemPopup() const {
    const engine::GameObject* popup = m_itemPopup.get();
    return popup && popup->activeSelf();
}

bool VxMasterWindow::IsVisibleSkillPopup() const {
    const engine::GameObject* popup = m_skillPopup.get();
    return popup && popup->activeSelf();
}

void VxMasterWindow::CloseSkillPopup() {
    if (engine::GameObject* popup = m_skillPopup.get()) popup->SetActive(false);
}

// ---- the item answers' popup refreshes ----
// ---- the equipment item popup's refreshes are the equipment tab's (master_window_equipment.cpp) ----

// ---- frame -------------------------------------------------------------------------------------------

namespace {

// The first seven names stand in the order of VxMenuCategory, because SetMenuCategory uses the
// category's number as the panel index. The spelling, "memu_equipment" included, is what FindChild
// searches for, so it must match the layout.
constexpr std::array<const char*, 8> kPanelNames = {"menu_character", "memu_equipment", "menu_skill",
                                                    "menu_costume",   "menu_contents",  "menu_guild",
                                                    "menu_shop",      "menu_play"};
// The play panel comes after the seven tabs and has no category of its own; VxMenuCategory::MAX
// stands for it.
constexpr std::size_t kPlayPanel = 7;

// Null as long as there is no account object or no character on it. The callers test the result
// and then leave their controls as they are, or fall back to a default.
VxCharacterInfo* Character() {
    VxMy* my = VxMy::IfExists();
    return my ? my->CharacterInfo() : nullptr;
}

VxHunterActor* Hunter() {
    // Exists is asked first, so that looking for the hunter doesn't go through Instance while
    // there is no actor manager.
    return VxActorManager::Exists() ? VxActorManager::Instance()->MyActor() : nullptr;
}

// Skips a null label, which lets callers pass controls that a layout may lack, such as the costume
// tab's copies. The text is taken by value so that a temporary can be moved into the label.
void SetText(engine::ui::Label* label, std::string text) {
    if (label) label->text = std::move(text);
}

void SetShown(const engine::Ref<engine::GameObject>& obj, bool shown) {
    VxUtil::SetActive(obj.get(), shown);
}

bool IsShown(const engine::Ref<engine::GameObject>& obj) {
    const engine::GameObject* o = obj.get();
    return o && o->activeSelf();
}

// Changes only whether the button reacts. Whether it is shown is a separate matter, handled by
// SetShown, so a button can be visible and disabled at once.
void SetEnabledButton(const engine::Ref<engine::GameObject>& obj, bool enabled) {
    if (engine::GameObject* o = obj.get())
        if (auto* button = o->GetComponent<engine::ui::Button>()) button->SetIsEnabled(enabled);
}

void SetSlider(const engine::Ref<engine::ui::Slider>& slider, float value) {
    if (engine::ui::Slider* s = slider.get()) s->SetValue(value);
}

void ShowSlider(const engine::Ref<engine::ui::Slider>& slider, bool shown) {
    if (engine::ui::Slider* s = slider.get()) VxUtil::SetActive(&s->gameObject(), shown);
}

// Gathers the tweens under an object once, so that an effect can be replayed without searching
// again. They are kept as Refs because RestartTweens tests each one before using it.
std::vector<engine::Ref<engine::ui::Tween>> CollectTweens(engine::GameObject* root) {
    std::vector<engine::Ref<engine::ui::Tween>> out;
    if (!root) return out;
    for (engine::ui::Tween* tween : root->GetComponentsInChildren<engine::ui::Tween>(true))
        out.emplace_back(tween);
    return out;
}

VxNet* Net() {
    return VxNet::Instance();
}

}  // namespace

// The order matters. InitMainSkillStrip has to come before InitMenuTabs, whose last step shows or
// hides that strip. InitMenuTabs fills m_panels, which the contents tab, the play panel and the
// skill buttons then search. UpdateSkillButton comes last because it hides the buttons that
// InitSkillButtons has collected.
bool VxMasterWindow::Init() {
    VxWindow::Init();
    InitTopBar();
    InitLines();
    InitModeControls();
    InitSideButtons();
    InitBuffCells();
    InitDevPanel();
    // Takes the present gold as the starting point. Otherwise the first UpdateGoods would compare
    // with the old m_lastGold and could show the whole balance as a gain.
    if (const VxCharacterInfo* character = Character()) m_lastGold = character->GetGold();
    InitMainSkillStrip();
    InitMenuTabs();
    InitTopMenu();
    InitCharacterTab();
    InitSkillTab();
    InitEquipmentTab();
    InitCostumeTab();
    InitContentsTab();
    InitShopTab();
    InitPlayPanel();
    InitSkillButtons();
    UpdateSkillButton();
    return true;
}

void VxMasterWindow::Release() {
    VxWindow::Release();
    VxAvatarModelView::Hide();  // the costume tab's preview
}

void VxMasterWindow::UpdateWindow() {
    UpdateExp();
    UpdateStage();
    // Setting the category that is already set isn't idle: it runs the open tab's own update, so a
    // refresh reaches the visible tab too.
    SetMenuCategory(m_menuCategory);
    // The marks read the model of this refresh; they are recomputed one frame later.
    if (VxRequiredSystem* marks = VxRequiredSystem::Instance()) marks->ConfirmRequired();
    UpdateDevMyStats();
}

// Drops the boss along with its bars. With m_bossStats null, UpdateEnemyHP no longer reads the
// stats of a monster from before the refresh.
void VxMasterWindow::Refresh() {
    ShowSlider(m_sldEnemyHp, false);
    ShowSlider(m_sldLimitTime, false);
    m_bossStats = nullptr;
    UpdateWindow();
}

// ---- tabs --------------------------------------------------------------------------------------------

void VxMasterWindow::InitMenuTabs() {
    for (std::size_t i = 0; i < kPanelNames.size(); ++i) {
        m_panels[i] = FindChild(kPanelNames[i]);
        SetShown(m_panels[i], false);
    }
    m_skillPopup = TryFindChild("pos_skill_popup");
    SetShown(m_skillPopup, false);
    m_menuToggles.clear();
    if (engine::GameObject* grid = FindChild("grid_menu")) {
        engine::Transform& t = grid->transform();
        // Bounded by both the layout's children and the button array, so a grid with extra
        // children doesn't write past the end.
        for (std::size_t i = 0; i < t.childCount() && i < m_menuButtons.size(); ++i) {
            engine::GameObject& button = t.GetChild(i)->gameObject();
            // The object takes the category's enum name, and OnClickMenuTab parses that name back
            // into the category. Renaming the object elsewhere would make its clicks do nothing.
            button.SetName(ToString(static_cast<VxMenuCategory>(i)));
            m_menuButtons[i] = &button;
            VxBindClick(this, &button, &VxMasterWindow::OnClickMenuTab);
            // SelectMenuTab indexes this list by category number, so the toggles have to be added
            // in child order.
            if (auto* toggle = button.GetComponent<engine::ui::Toggle>()) m_menuToggles.emplace_back(toggle);
        }
    }
    m_menuCategory = VxMenuCategory::MAX;
    // Starts with no tab open: the play panel is shown and the main skill strip is hidden.
    SetMenuCategory(VxMenuCategory::MAX);
}

// Shows exactly one panel and refreshes the tab behind it. The menu toggles aren't touched here;
// SelectMenuTab sets them and then calls this.
void VxMasterWindow::SetMenuCategory(VxMenuCategory category) {
    const int index = static_cast<int>(category);
    // A number outside the tabs, such as -1, becomes MAX and so leads to the play panel. From here
    // on, index is used only when it names a real tab.
    if (index < 0 || index >= TAB_COUNT) category = VxMenuCategory::MAX;
    m_menuCategory = category;
    // Hidden first for whichever tab is being left, then shown again below if the new one is the
    // skill tab.
    SetVisibleSkillUnequipDescription(false);
    const std::size_t shown = category == VxMenuCategory::MAX ? kPlayPanel : static_cast<std::size_t>(index);
    for (std::size_t i = 0; i < m_panels.size(); ++i) SetShown(m_panels[i], i == shown);
    // The main strip goes with the tabs. The play panel has a strip of its own, and the costume
    // tab shows none.
    const bool strip = category != VxMenuCategory::MAX && category != VxMenuCategory::MENU_COSTUME;
    SetShown(m_mainSkillSlot, strip);
    if (category == VxMenuCategory::MENU_SKILL) SetVisibleSkillUnequipDescription(true);
    if (category == VxMenuCategory::MENU_SKILL) RefreshSkillList();
    if (category == VxMenuCategory::MENU_COSTUME) UpdateCostume();
    if (category == VxMenuCategory::MENU_EQUIPMENT) UpdateEquipment();
    if (category == VxMenuCategory::MENU_CHARACTER) UpdateCharacter();
    if (category == VxMenuCategory::MENU_SHOP) UpdateShop();
}

// Clears the toggles before setting one, so at most one stays on. A category without a toggle, as
// when going back to the play panel, leaves them off.
void VxMasterWindow::SelectMenuTab(VxMenuCategory tab) {
    for (auto& toggle : m_menuToggles)
        if (toggle) toggle->SetValue(false);
    const int index = static_cast<int>(tab);
    if (index >= 0 && index < static_cast<int>(m_menuToggles.size()) &&
        m_menuToggles[static_cast<std::size_t>(index)])
        m_menuToggles[static_cast<std::size_t>(index)]->SetValue(true);
    SetMenuCategory(tab);
}

void VxMasterWindow::OpenMenu(VxMenuCategory tab, bool toggle) {
    // The entry windows for the dungeons are closed before the tab changes, so none of them stays
    // open over the new panel.
    if (VxGui* gui = VxGui::IfExists()) {
        gui->RemoveWindow(typeid(VxGatewayWindow));
        gui->RemoveWindow(typeid(VxDungeonTreasureWindow));
        gui->RemoveWindow(typeid(VxElementDungeonWindow));
        gui->RemoveWindow(typeid(VxWorldBossWindow));
        gui->RemoveWindow(typeid(VxChickenWorldWindow));
        gui->RemoveWindow(typeid(VxGuardianBridgeWindow));
    }
    CloseWeaponItemPopup();
    CloseSkillPopup();
    // With toggle set, choosing the open tab again goes back to the play panel. Without it the
    // same choice keeps the tab open and refreshes it.
    if (toggle && tab == m_menuCategory) {
        SelectMenuTab(VxMenuCategory::MAX);
    } else {
        SelectMenuTab(tab);
        // The chat window closes only when a tab opens, not on the way back to the play panel.
        if (VxGui* gui = VxGui::IfExists())
            if (VxChattingWindow* chat = gui->ChattingWindow()) gui->RemoveWindow(chat);
        if (tab == VxMenuCategory::MENU_SHOP) {
            if (m_shopTab.page == VxShopCategory::UNKNWON)
                SetMenuCategory(tab);  // the draw page asks nothing
            else if (VxNet* net = Net())
                net->REQ_ENTER_SHOP(m_shopTab.page);
        } else {
            SetMenuCategory(tab);
        }
    }
    VxPlayUiSound(SOUND_TAB, 0.0f);
}

void VxMasterWindow::OnClickMenuTab(engine::Ref<engine::GameObject> sender) {
    const engine::GameObject* obj = sender.get();
    if (!obj) return;
    VxMenuCategory tab{};
    // A sender whose name isn't a category name is ignored, so only buttons named by InitMenuTabs
    // open a tab.
    if (!TryParse(obj->name(), tab)) return;
    OpenMenu(tab, true);
}

// Hiding leaves m_menuCategory as it was. That is how showing the menu again brings back the same
// tab, with its update run anew.
void VxMasterWindow::SetVisibleMenu(bool visible) {
    if (visible) {
        SetMenuCategory(m_menuCategory);
        return;
    }
    for (auto& panel : m_panels) SetShown(panel, false);
}

// Returns true only if the tab had to be switched. Unlike OpenMenu it doesn't set the menu
// toggles, close popups or send the shop request itself.
bool VxMasterWindow::ChangeShopCategory() {
    if (m_menuCategory == VxMenuCategory::MENU_SHOP) return false;
    SetMenuCategory(VxMenuCategory::MENU_SHOP);
    return true;
}

engine::GameObject* VxMasterWindow::GetMenuButton(VxMenuCategory tab) const {
    const int index = static_cast<int>(tab);
    // Categories outside the tabs, MAX among them, have no button and give null.
    if (index < 0 || index >= TAB_COUNT) return nullptr;
    return m_menuButtons[static_cast<std::size_t>(index)].get();
}

// ---- top bar -----------------------------------------------------------------------------------------

void VxMasterWindow::OnClickMyInfo() {
    if (VxGui* gui = VxGui::IfExists()) gui->CreateAccountWindow();
}

void VxMasterWindow::InitTopBar() {
    m_userIcon = FindChildComponent<VxUserSpriteIcon>("my_icon");
    if (VxUserSpriteIcon* icon = m_userIcon.get())
        VxBindClick(this, &icon->gameObject(), &VxMasterWindow::OnClickMyInfo);
    m_labNick = FindChildComponent<engine::ui::Label>("lab_my_nick");
    m_labLevel = FindChildComponent<engine::ui::Label>("lab_my_level");
    // The labels "lab_cp" and "lab_gem" occur in three places: the top bar, the shop tab and the
    // costume tab. Each pair is therefore looked up under its own parent and not from the window's
    // root.
    engine::GameObject* goods = FindChild("pos_goods");
    m_labCp = FindChildComponent<engine::ui::Label>(goods, "lab_cp");
    m_labGem = FindChildComponent<engine::ui::Label>(goods, "lab_gem");
    engine::GameObject* shopGoods = FindChild(FindChild("menu_shop"), "pos_shop_goods");
    m_labShopCp = FindChildComponent<engine::ui::Label>(shopGoods, "lab_cp");
    m_labShopGem = FindChildComponent<engine::ui::Label>(shopGoods, "lab_gem");
    // The costume tab repeats the user info and the goods; a layout may go without them.
    engine::GameObject* costume = TryFindChild("menu_costume");
    engine::GameObject* costumeInfo =
        costume ? VxUtil::FindChild(costume, "pos_costume_user_info", true) : nullptr;
    engine::GameObject* costumeGoods = costume ? VxUtil::FindChild(costume, "pos_cos_goods", true) : nullptr;
    // Returns null when the block itself is missing. The costume labels then stay null and SetText
    // passes over them.
    const auto optional = [](engine::GameObject* under, const char* name) -> engine::ui::Label* {
        return under ? VxUtil::FindChildComponent<engine::ui::Label>(under, name) : nullptr;
    };
    m_labTabNick = optional(costumeInfo, "lab_nick");
    m_labTabLevel = optional(costumeInfo, "lab_level");
    m_labTabCp = optional(costumeGoods, "lab_cp");
    m_labTabGem = optional(costumeGoods, "lab_gem");
    m_posGold = FindChild("pos_gold");
    m_labGold = FindChildComponent<engine::ui::Label>(m_posGold.get(), "lab_gold");
    m_vfxGold = FindChild(m_posGold.get(), "vfx_gold");
    // The label sits on the "vfx_gold" object itself, so the same name gives both the object to
    // show and the label to write.
    m_labVfxGold = FindChildComponent<engine::ui::Label>(m_posGold.get(), "vfx_gold");
    m_goldTweens = CollectTweens(m_vfxGold.get());
    SetShown(m_vfxGold, false);
    m_sldExp = FindChildComponent<engine::ui::Slider>("my_exp");
    m_labExp = FindChildComponent<engine::ui::Label>("lab_exp");
    m_posRank = FindChild("pos_rank_display");
    m_labRank = FindChildComponent<engine::ui::Label>(m_posRank.get(), "lab_change_rank");
    m_rankTweens = CollectTweens(m_posRank.get());
    SetShown(m_posRank, false);
    m_topLeftMenu = FindChild("pos_top_menu_l");
    m_btnQuest = FindChild(m_topLeftMenu.get(), "btn_quest");
    m_requiredQuest = FindChild(m_btnQuest.get(), "required_quest");
    SetShown(m_requiredQuest, false);
    m_posQuest = FindChild(m_topLeftMenu.get(), "pos_quest");
    m_labQuestDesc = FindChildComponent<engine::ui::Label>(m_posQuest.get(), "lab_quest_desc");
    m_labQuestValue = FindChildComponent<engine::ui::Label>(m_posQuest.get(), "lab_quest_value");
    m_btnQuestReward = FindChild(m_posQuest.get(), "btn_quest_reward");
    m_btnQuestNavi = FindChild(m_posQuest.get(), "btn_quest_navi");
    VxBindClick(this, m_btnQuest.get(), &VxMasterWindow::OnClickQuest);
    VxBindClick(this, m_btnQuestReward.get(), &VxMasterWindow::OnClickQuestReward);
    VxBindClick(this, FindChild("btn_chat_open"), &VxMasterWindow::OpenWindow<&VxGui::CreateChattingWindow>);
}

void VxMasterWindow::OnClickQuest() {
    // Flips the quest box according to its present state, so no separate flag is kept for it.
    SetShown(m_posQuest, !IsShown(m_posQuest));
}

void VxMasterWindow::OnClickQuestReward() {
    if (VxTutorialSystem* tutorial = VxTutorialSystem::Instance()) tutorial->RequestQuestReward();
}

void VxMasterWindow::UpdateNavi() {
    UpdateSimpleUserInfo();
    UpdateGoods();
    UpdateExp();
}

void VxMasterWindow::UpdateSimpleUserInfo() {
    const VxCharacterInfo* character = Character();
    if (!character) return;
    if (VxUserSpriteIcon* icon = m_userIcon.get()) {
        // The icon is drawn from the item codes of the equipped preset. Without a preset it keeps
        // its earlier picture, while the name and level are still updated.
        const std::shared_ptr<VxSlotPreset> preset = character->GetCurrentEquipPreset();
        if (preset) icon->SetUserData(preset->GetItemCodes());
    }
    // Another player never writes this nickname, but it is shown as typed all the same.
    const std::string nick = engine::ui::EscapeMarkup(character->m_nickname);
    const std::string level = VxStringFormat::Format("Lv.{0}", character->GetLevel());
    SetText(m_labNick.get(), nick);
    SetText(m_labLevel.get(), level);
    SetText(m_labTabNick.get(), nick);
    SetText(m_labTabLevel.get(), level);
}

void VxMasterWindow::UpdateGoods() {
    const VxCharacterInfo* character = Character();
    if (!character) return;
    const double mileage = character->GetGoodsAmount(MILEAGE_NAME);
    const double gem = character->GetDiamond();
    const double gold = character->GetGold();
    // Only a rise plays the gain effect. Going from 100 to 150 shows a gain of 50; falling from
    // 150 to 120 shows nothing.
    if (gold > m_lastGold) SetIncreaseGold(gold - m_lastGold);
    // Stored after a fall as well, so the next gain is measured from the lower amount: 120 to 130
    // counts as 10.
    m_lastGold = gold;
    SetText(m_labGold.get(), VxNumberFormat::ToUnitText(gold));
    SetText(m_labCp.get(), VxNumberFormat::ToUnitText(mileage));
    SetText(m_labGem.get(), VxNumberFormat::ToUnitText(gem));
    SetText(m_labShopCp.get(), VxNumberFormat::ToUnitText(mileage));
    SetText(m_labShopGem.get(), VxNumberFormat::ToUnitText(gem));
    SetText(m_labTabCp.get(), VxNumberFormat::ToUnitText(mileage));
    SetText(m_labTabGem.get(), VxNumberFormat::ToUnitText(gem));
}

// Works in two passes: the tweens are all stopped before the first one is started again, so an
// effect made of several tweens restarts as a whole. Each is reset before it is enabled, which
// makes it run from its beginning even if it was cut off halfway. Refs that no longer hold a tween
// are skipped.
void VxMasterWindow::RestartTweens(std::vector<engine::Ref<engine::ui::Tween>>& tweens) {
    for (auto& tween : tweens)
        if (tween) tween->SetEnabled(false);
    for (auto& tween : tweens) {
        if (!tween) continue;
        tween->ResetToBeginning();
        tween->SetEnabled(true);
    }
}

void VxMasterWindow::SetIncreaseGold(double amount) {
    for (auto& tween : m_goldTweens)
        if (tween) tween->SetEnabled(false);
    SetShown(m_vfxGold, true);
    if (engine::ui::Label* label = m_labVfxGold.get()) {
        // Brings back full opacity, whatever alpha an earlier effect left on the label.
        label->color.a = 1.0f;
        label->text = VxStringFormat::Format("+ {0}", VxNumberFormat::ToUnitText(amount));
    }
    RestartTweens(m_goldTweens);
}

void VxMasterWindow::SetVisibleGold(bool visible) {
    SetShown(m_posGold, visible);
}

void VxMasterWindow::UpdateExp() {
    const VxCharacterInfo* character = Character();
    if (!character) return;
    double current = 0;
    double needed = 0;
    // Fills both numbers through references. The bar uses the separate GetExpRate, so the text and
    // the bar aren't computed from each other here.
    character->GetExpValues(current, needed);
    SetSlider(m_sldExp, character->GetExpRate());
    SetText(m_labExp.get(), VxStringFormat::Format("{0} / {1}", VxNumberFormat::ToUnitText(current),
                                                   VxNumberFormat::ToUnitText(needed)));
}

// The display must be shown and carry its new text before the tweens restart, so the effect never
// replays with the previous rank.
void VxMasterWindow::SetChangeRank(double value) {
    SetShown(m_posRank, true);
    for (auto& tween : m_rankTweens)
        if (tween) tween->SetEnabled(false);
    SetText(m_labRank.get(), VxWindowText(TEXT_RANK_CHANGE, value));
    RestartTweens(m_rankTweens);
}

void VxMasterWindow::UpdateTutorial() {
    VxTutorialSystem* tutorial = VxTutorialSystem::Instance();
    const VxTutorialQuestData* quest = tutorial ? tutorial->GetTutorialData() : nullptr;
    // Without a quest only the button is hidden. The quest box keeps its contents, and the next
    // call with a quest fills them again.
    if (!quest) {
        SetShown(m_btnQuest, false);
        return;
    }
    SetShown(m_btnQuest, true);
    const std::int64_t goal = quest->targetCount;
    std::int64_t progress = tutorial->GetCurrentProgressCount();
    // Decided before the cap that follows. With a goal of 10, a progress of 12 is done and is then
    // written as 10/10.
    const bool done = progress >= goal;
    if (done) progress = goal;
    // Two sets of controls exclude each other: the reward button and the mark for a finished
    // quest, the navigation button and the count for a running one.
    SetShown(m_btnQuestReward, done);
    SetShown(m_requiredQuest, done);
    SetShown(m_btnQuestNavi, !done);
    if (engine::ui::Label* value = m_labQuestValue.get()) VxUtil::SetActive(&value->gameObject(), !done);
    VxLangMgr* lang = VxLangMgr::Instance();
    // The quest texts carry the goal as their "{0}" ("Raise your hunter to level {0}.").
    SetText(
        m_labQuestDesc.get(),
        lang ? VxStringFormat::Format(lang->GetTutoText(ToString(quest->questType)), goal) : std::string());
    SetText(m_labQuestValue.get(), VxStringFormat::Format("{0}/{1}", progress, goal));
}

void VxMasterWindow::SetVisibleTopLeftMenu(bool visible) {
    SetShown(m_topLeftMenu, visible);
}

void VxMasterWindow::SetVisibleTopRightMenu(bool visible) {
    SetShown(Menu().root, visible);
}

void VxMasterWindow::UpdateLanguage() {
    InitStatsInfo(), BuildPassives(0), BuildPassives(1), BuildPassives(2);
    // Reads the language again, so the notice line follows the change at once. With several
    // notices it also moves on to the next one.
    UpdateLanguageNoti();
    UpdateBuffs();
    BuildCostumeCategories();
    UpdateShopCategoryLabels();
}

// ---- one-line chat and notice line -------------------------------------------------------------------

void VxMasterWindow::InitLines() {
    m_labSimpleMsg = FindChildComponent<engine::ui::Label>(FindChild("pos_simple_chat"), "lab_simple_msg");
    m_posSimpleNotice = FindChild("pos_simple_notice");
    m_labSimpleNotice = FindChildComponent<engine::ui::Label>(m_posSimpleNotice.get(), "lab_simple_notice");
}

// Shows the newest chat message in one of three forms: an item announcement, a player's line, or
// an operator's line, which is recognised by a sender id of 0. With no message the line is
// emptied.
void VxMasterWindow::UpdateSimpleChatting() {
    VxChattingSystem* chat = VxChattingSystem::IfExists();
    VxChatMessage* message = chat ? chat->GetLastMessage() : nullptr;
    if (!message) {
        SetText(m_labSimpleMsg.get(), std::string());
        return;
    }
    // Player text is escaped because the label reads markup: a nickname containing a colour tag
    // would otherwise recolour the line.
    const std::string nick = engine::ui::EscapeMarkup(message->m_sender.m_text);
    if (message->m_item) {
        // Composed once, so the line reads the same in every view of the message.
        if (!message->m_displayText) {
            // The greeting is picked at random, so composing it on each call would change the
            // wording. The stored text also keeps the language it was composed in. A missing item
            // row or language table gives an empty item name.
            const VxGameInfo* game = VxGameInfo::IfExists();
            const VxDataManager* dm = VxDataManager::IfExists();
            const VxItemData* row =
                dm ? dm->GetItemData(static_cast<std::int32_t>(message->m_item->m_key.m_itemCode)) : nullptr;
            const VxLangMgr* lang = VxLangMgr::IfExists();
            const std::string itemName = row && lang ? lang->GetItemText(row->Code) : std::string();
            message->m_displayText =
                VxStringFormat::Format(game ? game->GetRandomCongratsMent() : std::string(), nick, itemName);
        }
        SetText(m_labSimpleMsg.get(), *message->m_displayText);
    } else if (message->m_sender.m_key.m_firstId != 0) {
        // The sender's level gives the colour of the nickname; the tag after the colon then
        // switches to the colour of the message body.
        SetText(m_labSimpleMsg.get(),
                VxStringFormat::Format("{0}{1} : [E3D3B4]{2}",
                                       VxUtil::GetLevelColorTag(message->m_sender.m_value2), nick,
                                       engine::ui::EscapeMarkup(message->m_body.m_message)));
    } else {
        // An operator line keeps its markup.
        SetText(m_labSimpleMsg.get(),
                VxStringFormat::Format("[E3D3B4]{0} : {1}", message->m_sender.m_text.str(),
                                       message->m_body.m_message.str()));
    }
}

// Stops the running loop before starting another. Two loops at once would both advance
// m_notiIndex, and the notices would change too soon.
void VxMasterWindow::UpdateNoti() {
    StopRoutine(m_notiRoutine);
    m_notiRoutine = StartRoutine(CoNotice(), "CoNotice");
}

// Shows a notice right away and then once per NOTICE_SECONDS. It has no end of its own; UpdateNoti
// stops it before a restart.
engine::Routine VxMasterWindow::CoNotice() {
    for (;;) {
        UpdateLanguageNoti();
        co_await engine::WaitSeconds{NOTICE_SECONDS};
    }
}

void VxMasterWindow::UpdateLanguageNoti() {
    const VxChattingSystem* chat = VxChattingSystem::IfExists();
    VxSettingManager* settings = VxSettingManager::IfExists();
    const int lang = settings ? static_cast<int>(settings->GetLanguageType()) : 0;
    const int count = chat ? chat->GetCountSimpleNotiInfo(lang) : 0;
    // A missing chat system counts as zero notices, so this return is also what makes the use of
    // chat further down valid.
    if (count < 1) {
        SetShown(m_posSimpleNotice, false);
        return;
    }
    int position = 0;
    // The index moves only if there is something to rotate. With three notices the positions run
    // 0, 1, 2 and back to 0. Testing the index before use also covers a list that has shrunk: an
    // index of 4 with two notices left starts again at 0.
    if (count > 1) {
        if (m_notiIndex >= count) m_notiIndex = 0;
        position = m_notiIndex++;
    }
    const VxSimpleNoticeInfo* notice = chat->GetSimpleNotiInfoByLangCode(position, lang);
    SetShown(m_posSimpleNotice, true);
    SetText(m_labSimpleNotice.get(), notice ? notice->m_text1.str() : std::string());
}

// ---- top menu ----------------------------------------------------------------------------------------

void VxMasterWindow::BindTopMenu(TopMenuLayout& layout, const char* rootName, bool korean) {
    // The Korean and the global menu use the same child names, so each lookup starts from the
    // layout's own root or from its expansion block.
    layout.root = FindChild(rootName);
    engine::GameObject* root = layout.root.get();
    layout.expansion = FindChild(root, "pos_expention_menu");
    engine::GameObject* more = layout.expansion.get();
    // Stores the found button in its slot and binds the handler in one step, so the two can't be
    // given different objects.
    const auto bind = [&](engine::Ref<engine::GameObject>& slot, engine::GameObject* under, const char* name,
                          void (VxMasterWindow::*handler)()) {
        slot = FindChild(under, name);
        VxBindClick(this, slot.get(), handler);
    };
    bind(layout.topMenu, root, "btn_top_menu", &VxMasterWindow::OnClickTopMenu);
    bind(layout.mail, root, "btn_mail", &VxMasterWindow::OpenWindow<&VxGui::CreateMailWindow>);
    bind(layout.inventory, root, "btn_inven", &VxMasterWindow::OpenWindow<&VxGui::CreateInventoryWindow>);
    bind(layout.battlePass, root, "btn_battle_pass",
         &VxMasterWindow::OpenWindow<&VxGui::CreateBattlePassWindow>);
    bind(layout.eventShop, root, "btn_event_shop", &VxMasterWindow::OnClickEventShop);
    bind(layout.achievement, more, "btn_achievement", &VxMasterWindow::OnClickAchievement);
    bind(layout.attendance, more, "btn_attendance",
         &VxMasterWindow::OpenWindow<&VxGui::CreateEventWeekWindow>);
    bind(layout.rank, more, "btn_rank", &VxMasterWindow::OnClickRank);
    bind(layout.powerSaving, more, "btn_power_saving", &VxMasterWindow::OnClickPowerSaving);
    // The layouts differ in two places: the notice button sits in the expansion block of the
    // Korean menu but in the top row of the global one, and only the Korean menu has the community
    // button.
    bind(layout.notice, korean ? more : root, "btn_noti",
         &VxMasterWindow::OpenWindow<&VxGui::CreateNotiWindow>);
    bind(layout.event, more, "btn_event", &VxMasterWindow::OpenWindow<&VxGui::CreateEventWindow>);
    bind(layout.setting, more, "btn_game_setting", &VxMasterWindow::OpenWindow<&VxGui::CreateSettingWindow>);
    if (korean) bind(layout.community, root, "btn_naver", &VxMasterWindow::OnClickCommunity);
}

void VxMasterWindow::InitTopMenu() {
    BindTopMenu(m_menuKorean, "pos_top_menu", true);
    BindTopMenu(m_menuGlobal, "pos_top_menu_global", false);
    // Has to run before the expansion is hidden, because it sets the language flag that decides
    // which layout Menu() means.
    RefreshMenu();
    SetVisibleTopExpensionMenu(false);
}

void VxMasterWindow::RefreshMenu() {
    VxSettingManager* settings = VxSettingManager::Instance();
    // Without a setting manager the global menu is used. The flag is set before Menu() is called
    // below, so one root is hidden and the other is shown.
    m_korean = settings && settings->GetLanguageType() == VxLanguageType::KOREAN;
    SetShown((m_korean ? m_menuGlobal : m_menuKorean).root, false);
    SetShown(Menu().root, true);
}

void VxMasterWindow::SetVisibleTopExpensionMenu(bool visible) {
    SetShown(Menu().expansion, visible);
}

bool VxMasterWindow::IsVisibleTopExpensionMenu() const {
    return IsShown(Menu().expansion);
}

void VxMasterWindow::OnClickTopMenu() {
    // Acts on the layout of the current language only; the other layout's root is hidden.
    SetVisibleTopExpensionMenu(!IsVisibleTopExpensionMenu());
}

void VxMasterWindow::OnClickEventShop() {
    const VxCharacterInfo* character = Character();
    if (character && character->HasEventSpecialInfo()) {
        if (VxGui* gui = VxGui::IfExists()) gui->CreateEventShopWindow();
        return;
    }
    VxShowSimpleText(TEXT_EVENT_SHOP_CLOSED);
}

void VxMasterWindow::OnClickAchievement() {
    if (VxNet* net = Net()) net->REQ_ACHIEVEMENT_KNOCK();
}

// Opens the stage ranking that fits the character's promotion. The promotion level counts up from
// STAGE_IRON, so level 0, or no character, asks for STAGE_IRON and level 2 for the value two
// places later. The clamp keeps a level beyond the last grade on STAGE_GRAND_MASTER_S4.
void VxMasterWindow::OnClickRank() {
    const VxCharacterInfo* character = Character();
    const int grade = character ? character->m_promotionLevel : 0;
    const int first = static_cast<int>(VxRankType::STAGE_IRON);
    const int last = static_cast<int>(VxRankType::STAGE_GRAND_MASTER_S4);
    const int rank = std::clamp(grade + first, first, last);
    if (VxNet* net = Net()) net->REQ_SHOW_RANK(static_cast<VxRankType>(rank));
}

void VxMasterWindow::OnClickPowerSaving() {
    VxGui* gui = VxGui::IfExists();
    if (!gui) return;
    // The answer comes later, so the callback captures nothing and looks up the game info at that
    // time.
    gui->ShowMessageBox(VxMessageBoxType::OK_CANCEL, VxWindowText(kVxBoxCaptionText),
                        VxWindowText(TEXT_POWER_SAVING_ASK), [](engine::Ref<engine::GameObject>) {
                            if (VxGameInfo* game = VxGameInfo::Instance()) game->SetActivePowerSaving(true);
                        });
}

void VxMasterWindow::OnClickCommunity() {
    VxConfig* config = VxConfig::Instance();
    const std::string address =
        config ? config->GetSetting(VxSettingWindow::SETTING_COMMUNITY_URL) : std::string();
    // An address missing from the settings is only logged; the player sees no message and no page
    // opens.
    if (address.empty()) {
        engine::Log::Warning("VxMasterWindow: no community address is set");
        return;
    }
    engine::Application::OpenURL(address);
}

// ---- skill strips and hit points ---------------------------------------------------------------------

void VxMasterWindow::BuildStrip(engine::GameObject* grid, SlotCells& cells) {
    // Emptied before the old children are destroyed and before the early return, so the map
    // doesn't go on listing cells from an earlier build.
    cells.clear();
    if (!grid) return;
    VxUtil::DestroyChildren(grid);
    VxResourceManager* resources = VxResourceManager::Instance();
    for (int i = 0; i < SLOT_COUNT; ++i) {
        engine::GameObject* cell = resources ? resources->GetClone(VxCellSkillSlot::TEMPLATE) : nullptr;
        // A missing template ends the build. The strip then has fewer cells, and FillStrip works
        // with those that exist.
        if (!cell) break;
        VxUtil::AttachChild(grid, cell);
        const auto index = static_cast<VxSkillSlotIndex>(i);
        cell->SetName(ToString(index));
        auto* slot = cell->GetComponent<VxCellSkillSlot>();
        if (!slot) {
            engine::Log::Error("VxMasterWindow: the skill slot cell has no VxCellSkillSlot");
            break;
        }
        // Named after the index: the skill tab's unequip click on the HUD strip reads the name.
        cells[index] = slot;
    }
    // The grid is laid out once, after the cells are attached, since it can place only the
    // children it has by then.
    if (auto* layout = grid->GetComponent<engine::ui::Grid>()) layout->Reposition();
}

void VxMasterWindow::InitMainSkillStrip() {
    m_mainSkillSlot = FindChild("main_skill_slot");
    // Shown only for the moment; the category set at the end of InitMenuTabs hides it again for
    // the play panel.
    SetShown(m_mainSkillSlot, true);
    BuildStrip(FindChild(m_mainSkillSlot.get(), "grid_skill_slot"), m_mainSlots);
    UpdateMainSkillSlot();
}

void VxMasterWindow::InitPlayPanel() {
    // Needs m_panels, so InitMenuTabs must have run.
    engine::GameObject* play = m_panels[kPlayPanel].get();
    engine::GameObject* hp = FindChild(play, "pos_my_hp");
    // The slider is a component of "pos_my_hp" itself, while the text is a child that is searched
    // by name.
    m_sldMyHp = hp ? hp->GetComponent<engine::ui::Slider>() : nullptr;
    m_labMyHp = FindChildComponent<engine::ui::Label>(play, "lab_my_hp");
    VxUtil::SetActive(FindChild(play, "spr_board"), true);
    BuildStrip(FindChild(play, "grid_skill_slot"), m_playSlots);
    UpdatePlaySkillSlot();
    UpdateMyHp();
}

// Puts the selected skill preset into a strip. Both strips use it with the same preset, so they
// show the same skills. Without a character nothing changes.
void VxMasterWindow::FillStrip(SlotCells& cells) {
    VxCharacterInfo* character = Character();
    if (!character) return;
    std::shared_ptr<VxSlotPreset> preset = character->GetSelectedSkillPreset();
    // No preset becomes an empty code list, so the fill still runs and doesn't leave the strip
    // with whatever it showed before.
    const std::vector<std::int32_t> codes = preset ? preset->GetItemCodes() : std::vector<std::int32_t>();
    VxSkillSlotStrip strip;
    // Collects plain pointers for this one call. The map keeps the Refs, so the strip must not be
    // stored.
    for (auto& [index, ref] : cells) strip.emplace_back(index, ref.get());
    VxHunterActor* hunter = Hunter();
    VxFillSkillSlots(strip, codes, character->GetSkillSlotLimit(), hunter ? hunter->Stats() : nullptr);
}

// Covers both strips: after a change of the skill preset this one call is enough. It also sets the
// unequip hint again according to the open tab.
void VxMasterWindow::UpdateMainSkillSlot() {
    FillStrip(m_mainSlots);
    SetVisibleSkillUnequipDescription(m_menuCategory == VxMenuCategory::MENU_SKILL);
    UpdatePlaySkillSlot();
}

void VxMasterWindow::UpdatePlaySkillSlot() {
    FillStrip(m_playSlots);
}

void VxMasterWindow::TickMainSkillSlot() {
    for (auto& [index, cell] : m_mainSlots)
        if (cell) cell->Tick();
}

void VxMasterWindow::TickPlaySkillSlot() {
    for (auto& [index, cell] : m_playSlots)
        if (cell) cell->Tick();
}

void VxMasterWindow::TickSkillSlot() {
    for (auto& cell : m_skillTab.slotCells)
        if (cell) cell->Tick();
}

// Moves the cooldown displays one step in both strips, the skill tab's own cells and the active
// skill cells. It is meant to be called regularly, since nothing here schedules it.
void VxMasterWindow::TickSkillCooldowns() {
    TickMainSkillSlot();
    TickSkillSlot();
    TickPlaySkillSlot();
    UpdateSkillCooltime();
}

void VxMasterWindow::SetVisibleSkillUnequipDescription(bool visible) {
    for (auto& [index, cell] : m_mainSlots)
        if (cell) cell->SetVisibleUnequipDescription(visible);
}

VxCellSkillSlot* VxMasterWindow::MainSlot(VxSkillSlotIndex index) const {
    // Uses find and not the index operator, which would add an empty entry for an unknown slot and
    // isn't available on a const map.
    auto found = m_mainSlots.find(index);
    return found == m_mainSlots.end() ? nullptr : found->second.get();
}

VxCellSkillSlot* VxMasterWindow::PlaySlot(VxSkillSlotIndex index) const {
    auto found = m_playSlots.find(index);
    return found == m_playSlots.end() ? nullptr : found->second.get();
}

void VxMasterWindow::UpdateMyHp() {
    VxHunterActor* hunter = Hunter();
    const VxUnitStats* stats = hunter ? hunter->Stats() : nullptr;
    // Without a hunter the last text and bar stay, so the display isn't reset to zero between two
    // hunters.
    if (!stats) return;
    SetText(m_labMyHp.get(), VxStringFormat::Format("{0} / {1}", VxNumberFormat::ToUnitText(stats->GetHp()),
                                                    VxNumberFormat::ToUnitText(stats->GetMaxHp())));
    SetSlider(m_sldMyHp, stats->GetHpRate());
}

void VxMasterWindow::InitSkillButtons() {
    engine::GameObject* play = m_panels[kPlayPanel].get();
    // Both lists are emptied first, so a second call doesn't enter the same cells twice.
    m_activeSkills.clear();
    m_skillButtons.clear();
    if (engine::GameObject* grid = FindChild(play, "grid_active_skill"))
        for (vxCellActiveSkill* cell : grid->GetComponentsInChildren<vxCellActiveSkill>(true))
            m_activeSkills.emplace_back(cell);
    if (engine::GameObject* grid = FindChild(play, "grid_skill_button")) {
        for (VxButtonSkill* button : grid->GetComponentsInChildren<VxButtonSkill>(true)) {
            button->Init();
            VxBindClick(this, &button->gameObject(), &VxMasterWindow::OnClickSkillButton);
            m_skillButtons.emplace_back(button);
        }
    }
}

void VxMasterWindow::OnClickSkillButton(engine::Ref<engine::GameObject> sender) {
    const engine::GameObject* obj = sender.get();
    const VxButtonSkill* button = obj ? obj->GetComponent<VxButtonSkill>() : nullptr;
    // A button without skill data gives no hunter here, so tapping an unassigned button does
    // nothing. The hunter is the one the button holds, not the current one from the actor manager.
    VxHunterActor* hunter = button && button->SkillData() ? button->Hunter() : nullptr;
    if (hunter) hunter->UseSkill();
}

void VxMasterWindow::UpdateSkillCooltime() {
    for (auto& ref : m_activeSkills) {
        vxCellActiveSkill* cell = ref.get();
        // The loop ends at the first hidden cell instead of skipping it. Active cells therefore
        // have to be shown from the front without a gap, or the later ones stop counting down.
        if (!cell || !cell->gameObject().activeSelf()) break;
        cell->Tick();
    }
}

// Hides the whole row. SetSkillButton then shows the buttons it is given one by one, so this has
// to be called first when the skills change.
void VxMasterWindow::UpdateSkillButton() {
    for (auto& ref : m_skillButtons)
        if (VxButtonSkill* button = ref.get()) VxUtil::SetActive(&button->gameObject(), false);
}

void VxMasterWindow::SetSkillButton(int index, std::string_view skillName) {
    if (index < 0 || index >= static_cast<int>(m_skillButtons.size())) return;
    VxButtonSkill* button = m_skillButtons[static_cast<std::size_t>(index)].get();
    const VxDataManager* dm = VxDataManager::IfExists();
    const VxSkillData* row = dm ? dm->GetHunterSkillDataByName(skillName) : nullptr;
    // Tested before the button is shown, so a skill name without a row leaves the button in its
    // former state.
    if (!button || !row) return;
    VxUtil::SetActive(&button->gameObject(), true);
    button->SetSkillData(row);
    button->SetSkill(Hunter());
}

// ---- mode, stage caption, boss controls --------------------------------------------------------------

void VxMasterWindow::InitModeControls() {
    m_posTopInfo = FindChild("pos_top_info");
    m_tglAutoBoss = FindChildComponent<engine::ui::Toggle>(m_posTopInfo.get(), "tgl_auto_boss");
    if (engine::ui::Toggle* toggle = m_tglAutoBoss.get()) {
        // Set before the handler is attached, so this reset doesn't write to m_isAutoBoss.
        toggle->SetValue(false);
        // The handler holds a Ref and tests it on each change instead of using a bare this, so it
        // does nothing once the window is gone.
        engine::Ref<VxMasterWindow> self(this);
        toggle->onChange.Add([self] {
            VxMasterWindow* w = self.get();
            if (w && w->m_tglAutoBoss) w->m_isAutoBoss = w->m_tglAutoBoss->value();
        });
    }
    m_btnGiveUp = FindChild(m_posTopInfo.get(), "btn_giveup");
    m_labFloor = FindChildComponent<engine::ui::Label>("lab_floor");
    engine::GameObject* right = FindChild("root_tr");
    m_btnBossCall = FindChild(right, "btn_boss_call");
    m_bossAppear = FindChild(right, "boss_appear");
    m_btnPortal = FindChild(right, "btn_portal");
    m_btnMonthPackage = FindChild(right, "btn_month_package");
    m_btnGiftBox = FindChild(right, "btn_gift_box");
    m_labGiftBoxCount = FindChildComponent<engine::ui::Label>(m_btnGiftBox.get(), "lab_gift_box_count");
    m_posChest = FindChild("pos_chest_crash");
    m_labChestDesc = FindChildComponent<engine::ui::Label>(m_posChest.get(), "lab_chest_crash_desc");
    m_labChestCount = FindChildComponent<engine::ui::Label>(m_posChest.get(), "lab_chest_crash_count");
    m_posWarning = FindChild("pos_warnning");
    m_warningTweens = CollectTweens(m_posWarning.get());
    // The tweens are collected first, then the warning is hidden until PlayWarnningFx shows it.
    SetShown(m_posWarning, false);
    m_sldEnemyHp = FindChildComponent<engine::ui::Slider>("enemy_hp");
    m_labBossText = FindChildComponent<engine::ui::Label>("lab_hp");
    m_sldLimitTime = FindChildComponent<engine::ui::Slider>("skill_time");
    ShowSlider(m_sldEnemyHp, false);
    ShowSlider(m_sldLimitTime, false);
    VxBindClick(this, m_btnBossCall.get(), &VxMasterWindow::OnClickBossCall);
    VxBindClick(this, m_btnPortal.get(), &VxMasterWindow::OnClickPortal);
    VxBindClick(this, m_btnGiveUp.get(), &VxMasterWindow::OnClickGiveUp);
    VxBindClick(this, m_btnGiftBox.get(), &VxMasterWindow::OnClickGiftBox);
    VxBindClick(this, m_btnMonthPackage.get(), &VxMasterWindow::OpenWindow<&VxGui::CreateMonthPackageWindow>);
}

bool VxMasterWindow::IsAutoBoss() const {
    const engine::ui::Toggle* toggle = m_tglAutoBoss.get();
    // The toggle decides as long as it exists; the stored flag is only the answer for a layout
    // without one.
    return toggle ? toggle->value() : m_isAutoBoss;
}

// Writes both places, the flag and the toggle, so that IsAutoBoss gives the same answer whichever
// of them it reads.
void VxMasterWindow::SetIsAutoBoss(bool on) {
    m_isAutoBoss = on;
    if (engine::ui::Toggle* toggle = m_tglAutoBoss.get()) toggle->SetValue(on);
}

void VxMasterWindow::SetAutoBossShown(bool shown) {
    if (engine::ui::Toggle* toggle = m_tglAutoBoss.get()) VxUtil::SetActive(&toggle->gameObject(), shown);
}

// The common part of the modes away from the stage. The gold display is left to the caller because
// the world boss hides it and the others keep it.
void VxMasterWindow::HideMenus(bool goldShown) {
    SetAutoBossShown(false);
    SetVisibleTopLeftMenu(false);
    SetVisibleTopRightMenu(false);
    SetVisibleGold(goldShown);
}

// Arranges the controls for a mode. The mode is stored early because UpdateStage, called at the
// end, picks the caption from m_dungeonType. A mode without a case changes only the user info, the
// goods and the caption.
void VxMasterWindow::SetGameMode(VxDungeonType mode) {
    UpdateNavi();
    m_dungeonType = mode;
    switch (mode) {
        case VxDungeonType::STAGE: {
            SetShown(m_posTopInfo, true);
            SetVisibleTopLeftMenu(true);
            SetVisibleTopRightMenu(true);
            // The stage can be entered with its boss already out. The bars, the give-up button and
            // the auto toggle then have to be there at once instead of the call button.
            const bool boss = VxActorManager::Exists() && VxActorManager::Instance()->IsAppearBossMonster();
            ShowSlider(m_sldEnemyHp, boss);
            ShowSlider(m_sldLimitTime, boss);
            SetAutoBossShown(boss);
            SetShown(m_btnGiveUp, boss);
            // Comes after the lines that show the give-up button and the auto toggle, because it
            // sets both again and hides them on the last stage.
            SetBossCallButtonState(boss ? VxMenuButtonState::APPEAR : VxMenuButtonState::ENABLE);
            SetVisibleGold(true);
            SetShown(m_posChest, false);
            UpdateTutorial();
            break;
        }
        case VxDungeonType::WORLD_BOSS:
            SetShown(m_posTopInfo, false);
            SetShown(m_btnGiveUp, false);
            HideMenus(false);
            SetBossCallButtonState(VxMenuButtonState::NONE);
            break;
        case VxDungeonType::GATEWAY:
        case VxDungeonType::ELEMENT:
            SetShown(m_posTopInfo, true);
            HideMenus(true);
            SetShown(m_posChest, false);
            SetBossCallButtonState(VxMenuButtonState::NONE);
            // Must follow SetBossCallButtonState, which hides the give-up button for NONE. In the
            // opposite order these two modes would have no way to give up.
            SetShown(m_btnGiveUp, true);
            break;
        case VxDungeonType::TREASURE:
        case VxDungeonType::CHICKEN_WORLD:
            SetShown(m_posTopInfo, true);
            HideMenus(true);
            // Both modes share the chest counter and differ only in its description. The give-up
            // button stays hidden through the NONE state set next.
            SetVisibleTreasureInfo(true, mode == VxDungeonType::TREASURE);
            SetBossCallButtonState(VxMenuButtonState::NONE);
            break;
        default:
            break;
    }
    UpdateStage();
}

void VxMasterWindow::UpdateStage() {
    const VxCharacterInfo* character = Character();
    if (!character) return;
    const VxElementDungeonInfo& info = character->m_dungeonInfo;
    // A stage of 0 is written as 1, so a character without progress reads "STAGE 1". It applies to
    // the world boss and the normal stage; the treasure value is shown as it is.
    const auto atLeastOne = [](std::uint64_t v) { return v == 0 ? std::uint64_t{1} : v; };
    std::string caption;
    switch (m_dungeonType) {
        case VxDungeonType::WORLD_BOSS:
            caption = VxStringFormat::Format("Level {0}", atLeastOne(info.m_worldBossStage));
            break;
        case VxDungeonType::GATEWAY: {
            const VxDataManager* dm = VxDataManager::IfExists();
            const VxDungeonGatewayData* row =
                dm ? dm->GetDungeonGatewayData(static_cast<std::uint32_t>(info.m_gatewayStage)) : nullptr;
            VxLangMgr* lang = VxLangMgr::Instance();
            // The gateway has no number in its caption: it shows the promotion text of the row. A
            // missing row or language table gives an empty caption.
            caption = row && lang ? lang->GetPromotionText(static_cast<int>(row->id)) : std::string();
            break;
        }
        case VxDungeonType::ELEMENT: {
            // The character keeps the row's index; the caption shows that row's floor.
            const VxDataManager* dm = VxDataManager::IfExists();
            const VxDungeonElementData* row =
                dm ? dm->GetDungeonElementDataByIdx(static_cast<std::uint32_t>(info.m_elementStage))
                   : nullptr;
            caption = row ? VxWindowText(TEXT_ELEMENT_FLOOR, row->stage) : std::string();
            break;
        }
        case VxDungeonType::TREASURE:
            caption = VxStringFormat::Format("STAGE {0}", info.m_treasureValue);
            break;
        default:
            caption = VxStringFormat::Format("STAGE {0}", atLeastOne(info.m_stage));
            break;
    }
    SetText(m_labFloor.get(), std::move(caption));
}

// Turns one state into the visibility of the whole button group. ENABLE offers the boss call and
// the portal, DISABLE shows both but greyed out, and APPEAR swaps the call for the boss sign and
// adds giving up and the auto toggle. Other states hide the group.
void VxMasterWindow::SetBossCallButtonState(VxMenuButtonState state) {
    bool call = false, callEnabled = false, appear = false, portal = false, portalEnabled = false,
         side = false, giveUp = false;
    switch (state) {
        case VxMenuButtonState::ENABLE:
            call = callEnabled = portal = portalEnabled = side = true;
            break;
        case VxMenuButtonState::DISABLE:
            call = portal = side = true;
            break;
        case VxMenuButtonState::APPEAR:
            appear = portal = side = giveUp = true;
            break;
        default:
            break;
    }
    SetShown(m_btnBossCall, call);
    SetEnabledButton(m_btnBossCall, callEnabled);
    SetShown(m_bossAppear, appear);
    SetShown(m_btnPortal, portal);
    SetEnabledButton(m_btnPortal, portalEnabled);
    SetShown(m_btnMonthPackage, side);
    // For the gift box, side is only a permission: it appears if the character also has tickets.
    SetVisibleGiftBox(side);
    SetShown(m_btnGiveUp, giveUp);
    SetAutoBossShown(giveUp);
    const VxCharacterInfo* character = Character();
    // Overrides the state on the last stage, where the boss controls are hidden whatever was asked
    // for. It has to stay at the end, or the lines above would show them again. The portal and the
    // side buttons keep their state.
    if (character && character->GetTopStage() == VxCharacterInfo::LAST_STAGE) {
        SetShown(m_btnBossCall, false);
        SetShown(m_bossAppear, false);
        SetShown(m_btnGiveUp, false);
        SetAutoBossShown(false);
    }
}

void VxMasterWindow::SetVisibleTreasureInfo(bool visible, bool treasure) {
    // The description is written only on showing; hiding leaves the old text in place.
    if (visible)
        SetText(m_labChestDesc.get(), VxWindowText(treasure ? TEXT_CHEST_TREASURE : TEXT_CHEST_OTHER));
    SetShown(m_posChest, visible);
}

void VxMasterWindow::SetChestClashCount(int count) {
    SetText(m_labChestCount.get(), VxStringFormat::Format("{0:n0}", count));
}

void VxMasterWindow::PlayWarnningFx() {
    // Shown before the tweens restart, so the effect plays on a visible object. CoHideWarning
    // takes it away again after WARNING_SECONDS.
    SetShown(m_posWarning, true);
    RestartTweens(m_warningTweens);
    VxPlayUiSound(SOUND_WARNING, 0.0f);
    StartRoutine(CoHideWarning(), "CoHideWarning");
}

engine::Routine VxMasterWindow::CoHideWarning() {
    co_await engine::WaitSeconds{WARNING_SECONDS};
    SetShown(m_posWarning, false);
}

void VxMasterWindow::OnClickBossCall() {
    VxGameModeManager* modes = VxGameModeManager::IfExists();
    // Nothing is changed before this test, so a refused call keeps the clear count and the
    // minions.
    if (!modes || !modes->CanCallStageBoss()) return;
    if (VxCharacterInfo* character = Character()) character->ResetStageClearCount();
    if (VxActorManager::Exists()) VxActorManager::Instance()->RemoveAllMinion();
    // Hides the call button before the boss is requested, so a second tap finds no button to
    // press.
    SetBossCallButtonState(VxMenuButtonState::APPEAR);
    modes->CallStageBoss();
}

void VxMasterWindow::OnClickPortal() {
    // The portal leads out of the normal stage only, and not while its boss is out. In the second
    // case the player is told why.
    if (m_dungeonType != VxDungeonType::STAGE) return;
    const VxGameModeManager* modes = VxGameModeManager::IfExists();
    if (modes && modes->IsStageBossCreated()) {
        VxShowSimpleText(TEXT_PORTAL_BOSS_OUT);
        return;
    }
    if (VxGui* gui = VxGui::IfExists()) gui->CreatePortalWindow();
}

void VxMasterWindow::OnClickGiveUp() {
    VxGameModeManager* modes = VxGameModeManager::IfExists();
    // The running mode may refuse. Then the button stays and no leave request is sent.
    if (!modes || !modes->GiveUpRunningMode()) return;
    SetShown(m_btnGiveUp, false);
    SendGiveUpLeave(m_dungeonType);
}

// Reports a run that was given up as a defeat, with the stage or run id kept in the character's
// dungeon info. Kinds without a case, such as the world boss, send nothing from here.
void VxMasterWindow::SendGiveUpLeave(VxDungeonType kind) {
    const VxCharacterInfo* character = Character();
    VxNet* net = Net();
    if (!character || !net) return;
    const VxElementDungeonInfo& info = character->m_dungeonInfo;
    switch (kind) {
        case VxDungeonType::STAGE:  // the stage mode's GiveUp sends it
            break;
        case VxDungeonType::GATEWAY:
            net->REQ_DUNGEON_LEAVE(VxDungeonType::GATEWAY, VxBattleResult::DEFEAT, info.m_gatewayStage, 0);
            break;
        case VxDungeonType::ELEMENT:
            net->REQ_DUNGEON_LEAVE(VxDungeonType::ELEMENT, VxBattleResult::DEFEAT, info.m_elementStage, 0);
            break;
        case VxDungeonType::TREASURE:
            // The run's own id, widened with its sign as the run's other requests carry it.
            net->REQ_DUNGEON_LEAVE_TREASURE(
                static_cast<std::uint64_t>(static_cast<std::int64_t>(info.TreasureId())),
                VxBattleResult::DEFEAT);
            break;
        default:
            break;
    }
}

// ---- bars --------------------------------------------------------------------------------------------

void VxMasterWindow::SetBossHp(const VxMonsterStats* stats) {
    m_bossStats = stats;
    ShowSlider(m_sldEnemyHp, true);
    if (stats) {
        std::string text;
        if (const VxMonsterData* row = stats->m_monsterData) {
            // The immunity texts are joined in the order of the row's list, without a separator.
            // Other effects in the list add nothing, so the label may end up empty.
            for (VxBuffEffectType kind : row->immunities) {
                if (kind == VxBuffEffectType::FREEZE) text += VxWindowText(TEXT_FREEZE);
                if (kind == VxBuffEffectType::AIRBORNE) text += VxWindowText(TEXT_AIRBORNE);
            }
        }
        SetText(m_labBossText.get(), std::move(text));
    }
    ShowSlider(m_sldLimitTime, true);
    // Both bars start full; UpdateEnemyHP and the time setters lower them afterwards.
    SetSlider(m_sldEnemyHp, 1.0f);
    SetSlider(m_sldLimitTime, 1.0f);
}

void VxMasterWindow::SetVisibleBossHp(bool visible) {
    // Unties the bar from a monster, so UpdateEnemyHP no longer overwrites the values that
    // SetTreasureChestPercent or CoDrain put on the same bar.
    m_bossStats = nullptr;
    ShowSlider(m_sldEnemyHp, visible);
    ShowSlider(m_sldLimitTime, true);
    SetSlider(m_sldEnemyHp, 1.0f);
    SetSlider(m_sldLimitTime, 1.0f);
    SetText(m_labBossText.get(), std::string());
}

void VxMasterWindow::UpdateEnemyHP() {
    engine::ui::Slider* bar = m_sldEnemyHp.get();
    if (!m_bossStats || !bar) return;
    const float rate = m_bossStats->GetHpRate();
    // Sets the bar only when the value has changed, so repeated calls with steady hit points leave
    // the slider alone.
    if (bar->value() != rate) bar->SetValue(rate);
}

void VxMasterWindow::SetTreasureChestPercent(float rate) {
    SetSlider(m_sldEnemyHp, rate);
}

void VxMasterWindow::SetClearLimitTime(float rate) {
    // Time values that arrive while m_isPlaying is off are dropped, so the bar stays where it was.
    if (m_isPlaying) SetSlider(m_sldLimitTime, rate);
}

void VxMasterWindow::SetBossKillAttackTime(float seconds) {
    // Turns seconds into a share of the full time: half of BOSS_KILL_SECONDS puts the bar at 0.5.
    if (m_isPlaying) SetSlider(m_sldLimitTime, seconds / BOSS_KILL_SECONDS);
}

void VxMasterWindow::StartLimitTime(float start) {
    // Ends the former counter first. Two of them would both add the frame time, and m_playTime
    // would run at double speed.
    StopRoutine(m_playTimeRoutine);
    m_playTimeRoutine = StartRoutine(CoPlayTime(start), "CoPlayTime");
}

// Counts m_playTime upwards from the start value. It waits for a frame before adding, so the start
// value holds until the next frame. The loop runs until StartLimitTime stops it.
engine::Routine VxMasterWindow::CoPlayTime(float start) {
    m_playTime = start;
    for (;;) {
        co_await engine::NextFrame{};
        m_playTime += engine::Time::deltaTime();
    }
}

void VxMasterWindow::SetTowerMonsterHpPercent(float percent) {
    StopRoutine(m_drainRoutine);
    // The percentage becomes a share, so 40 lets the bar sink to 0.4.
    m_drainRoutine = StartRoutine(CoDrain(percent * 0.01f), "CoDrain");
}

// Lets the enemy bar sink evenly from full towards the target within DRAIN_SECONDS. It begins at 1
// whatever the bar showed before.
engine::Routine VxMasterWindow::CoDrain(float target) {
    float elapsed = 0.0f;
    for (;;) {
        elapsed += engine::Time::deltaTime();
        const float t = elapsed / DRAIN_SECONDS;
        // With a target of 0.4, half the time gives 1 + (0.4 - 1) * 0.5 = 0.7. The clamp matters
        // in the last step, where t passes 1: a target of 0 at t = 1.2 would give -0.2.
        SetSlider(m_sldEnemyHp, std::clamp(1.0f + (target - 1.0f) * t, 0.0f, 1.0f));
        if (t > 1.0f) co_return;
        co_await engine::NextFrame{};
    }
}

void VxMasterWindow::SetVictoryPlayer(int, float) {
    StopRoutine(m_victoryRoutine);
}

// ---- side buttons and drops --------------------------------------------------------------------------

void VxMasterWindow::InitSideButtons() {
    m_btnBuffShop = FindChild("btn_buff_shop");
    m_btnHotTime = FindChild("btn_hottime");
    VxBindClick(this, m_btnBuffShop.get(), &VxMasterWindow::OpenWindow<&VxGui::CreateBuffShopWindow>);
    VxBindClick(this, m_btnHotTime.get(), &VxMasterWindow::OpenWindow<&VxGui::CreateGlobalBuffWindow>);
    m_dropCells.clear();
    if (engine::GameObject* grid = FindChild("grid_drop_item")) {
        engine::Transform& t = grid->transform();
        for (std::size_t i = 0; i < t.childCount(); ++i) {
            engine::GameObject& obj = t.GetChild(i)->gameObject();
            // Hidden before the component test, so a child that can't serve as a drop cell doesn't
            // stay visible either.
            obj.SetActive(false);
            auto* cell = obj.GetComponent<VxCellDropItemInfo>();
            if (!cell) {
                engine::Log::Error("VxMasterWindow: a drop cell has no VxCellDropItemInfo");
                continue;
            }
            m_dropCells.emplace_back(cell);
        }
    }
}

void VxMasterWindow::InitBuffCells() {
    m_buffCells.clear();
    engine::GameObject* grid = FindChild("grid_buffs");
    const VxDataManager* dm = VxDataManager::IfExists();
    for (int i = 0; i < BUFF_CELL_COUNT; ++i) {
        // The cells are found by number, "cell_buff_0" onwards, and the same number is the order
        // of the buff row given to the cell.
        VxCellBuff* cell = FindChildComponent<VxCellBuff>(grid, VxStringFormat::Format("cell_buff_{0}", i));
        if (!cell) continue;
        cell->SetBuffData(dm ? dm->GetBuffDataByOrder(i) : nullptr);
        m_buffCells.emplace_back(cell);
    }
}

VxCellBuff* VxMasterWindow::BuffCell(int index) const {
    if (index < 0 || index >= static_cast<int>(m_buffCells.size())) return nullptr;
    return m_buffCells[static_cast<std::size_t>(index)].get();
}

void VxMasterWindow::UpdateBuffs() {
    const VxDataManager* dm = VxDataManager::IfExists();
    VxGameInfo* game = VxGameInfo::IfExists();
    const VxMy* my = VxMy::IfExists();
    const bool adSkip = my && my->IsAdSkip();
    for (std::size_t i = 0; i < m_buffCells.size(); ++i) {
        VxCellBuff* cell = m_buffCells[i].get();
        if (!cell) continue;
        const VxBuffProductData* product = dm ? dm->GetBuffProductDataByOrder(static_cast<int>(i)) : nullptr;
        // A product can carry several buff ids; the first one stands for it when asking whether
        // the buff is running.
        const VxBuffInfo* entry = product && !product->m_buffIds.empty() && game
                                      ? game->GetBuffInfoByIndex(product->m_buffIds.front())
                                      : nullptr;
        // With the ad skip, a cell without a running entry keeps what it shows. Without it the
        // cell is given null.
        if (!entry && adSkip) continue;
        cell->SetData(entry);
    }
}

void VxMasterWindow::UpdateGlobalBuff() {
    const VxGameInfo* game = VxGameInfo::IfExists();
    SetShown(m_btnHotTime, game && game->IsActiveGlobalBuff());
}

void VxMasterWindow::UpdateDropItemInfos() {
    VxGameInfo* game = VxGameInfo::IfExists();
    for (std::size_t i = 0; i < m_dropCells.size(); ++i) {
        const VxDropInfo* drop = game ? game->GetDropItemInfoByOrder(static_cast<int>(i)) : nullptr;
        VxCellDropItemInfo* cell = m_dropCells[i].get();
        if (!cell) continue;
        // Cells beyond the number of drops are hidden, so the list shrinks as drops disappear.
        VxUtil::SetActive(&cell->gameObject(), drop != nullptr);
        if (drop) cell->SetInfo(drop->m_data, drop->m_amount);
    }
}

void VxMasterWindow::UpdateGiftBoxButton() {
    const VxCharacterInfo* character = Character();
    const double tickets = character ? character->GetGoodsAmount(ROULETTE_TICKET_NAME) : 0.0;
    // The button exists only for someone with tickets. The count is written just in that case,
    // since otherwise nobody sees it.
    SetShown(m_btnGiftBox, tickets > 0.0);
    if (tickets > 0.0) SetText(m_labGiftBoxCount.get(), VxWindowText(TEXT_GIFT_BOX_COUNT, tickets));
}

// True doesn't force the button to appear: it hands the decision to the ticket count. False hides
// it whatever the count.
void VxMasterWindow::SetVisibleGiftBox(bool visible) {
    if (visible)
        UpdateGiftBoxButton();
    else
        SetShown(m_btnGiftBox, false);
}

void VxMasterWindow::OnClickGiftBox() {
    const VxCharacterInfo* character = Character();
    const auto ticket = character ? character->GetItemByName(ROULETTE_TICKET_NAME) : nullptr;
    // Looks at the confirmed amount, not at the one that UpdateGiftBoxButton displays, so a
    // visible button may still send nothing.
    if (!ticket || ticket->GetConfirmedAmount() < 1.0) return;
    if (VxNet* net = Net()) net->REQ_USE_ITEM(ticket->m_uniqueId, 1);
}

// ---- contents tab ------------------------------------------------------------------------------------

void VxMasterWindow::InitContentsTab() {
    // Panel 4 is "menu_contents", so InitMenuTabs must have run before.
    engine::GameObject* grid = FindChild(m_panels[4].get(), "grid_contents");
    const auto entry = [&](const char* name) -> engine::GameObject* {
        // The enter buttons all bear the name "btn_enter", so each is searched under its own
        // entry. For the same reason OnClickContents compares the objects and not their names.
        engine::GameObject* button = FindChild(FindChild(grid, name), "btn_enter");
        VxBindClick(this, button, &VxMasterWindow::OnClickContents);
        return button;
    };
    m_treasureButton = entry("contents_treasure");
    m_elementButton = entry("contents_element");
    m_worldBossButton = entry("contents_worldboss");
    m_chickenWorldButton = entry("contents_chickenworld");
    m_guardianBridgeButton = entry("contents_guardianbridge");
}

void VxMasterWindow::OnClickContents(engine::Ref<engine::GameObject> sender) {
    const engine::GameObject* button = sender.get();
    VxNet* net = Net();
    if (!button || !net) return;
    const VxCharacterInfo* character = Character();
    const std::uint64_t top = character ? character->GetTopStage() : 0;
    // Asks for the dungeon if the top stage reaches the needed one, and otherwise tells the player
    // which stage is needed. Equality is enough. Without a character the top stage counts as 0.
    const auto knockFrom = [&](VxDungeonType kind, std::uint64_t needed) {
        if (top >= needed) {
            net->REQ_KNOCK_DUNGEON(kind);
        } else if (VxGui* gui = VxGui::IfExists()) {
            gui->ShowMessageBox(VxMessageBoxType::OK, VxWindowText(kVxBoxCaptionText),
                                VxWindowText(TEXT_CONTENTS_LOCKED, needed));
        }
    };
    if (button == m_treasureButton.get())
        net->REQ_KNOCK_DUNGEON(VxDungeonType::TREASURE);
    else if (button == m_elementButton.get())
        net->REQ_KNOCK_DUNGEON(VxDungeonType::ELEMENT);
    else if (button == m_worldBossButton.get())
        net->REQ_KNOCK_DUNGEON(VxDungeonType::WORLD_BOSS);
    else if (button == m_chickenWorldButton.get())
        knockFrom(VxDungeonType::CHICKEN_WORLD, CHICKEN_WORLD_TOP_STAGE);
    else if (button == m_guardianBridgeButton.get())
        knockFrom(VxDungeonType::GURDIAN_BRIDGE, GUARDIAN_BRIDGE_TOP_STAGE);
}

// ---- development panel -------------------------------------------------------------------------------

void VxMasterWindow::InitDevPanel() {
#if VX_DEVELOPMENT_TOOLS
    // The panel is its own template, added to the window only in development builds.
    VxResourceManager* resources = VxResourceManager::Instance();
    // In builds without the tools this whole body is left out and the panel's Refs stay null.
    // IsVisibleDevBalance then returns false, which keeps the other panel methods quiet.
    engine::GameObject* panel = resources ? resources->GetClone(DEV_BALANCE) : nullptr;
    if (!panel) {
        engine::Log::Error("VxMasterWindow: the development panel template is missing");
        return;
    }
    VxUtil::AttachChild(&gameObject(), panel);
    m_posDevBalance = VxUtil::FindChild(panel, "pos_dev_balance", true);
    // Hidden until SetVisibleDeveBalance shows it; the damage list inside is switched on
    // separately and appears together with the panel.
    SetShown(m_posDevBalance, false);
    m_labEnemyHp = VxUtil::FindChildComponent<engine::ui::Label>(m_posDevBalance.get(), "lab_enemy_hp");
    m_labMyDamage = VxUtil::FindChildComponent<engine::ui::Label>(m_posDevBalance.get(), "lab_my_damage");
    m_labAccumHitCount =
        VxUtil::FindChildComponent<engine::ui::Label>(m_posDevBalance.get(), "lab_accum_hit_count");
    m_devDamageList = VxUtil::FindChildComponent<VxDevDamagePrint>(m_posDevBalance.get(), "dev_damage_list");
    if (m_devDamageList) VxUtil::SetActive(&m_devDamageList->gameObject(), true);
    m_devMyStats = VxUtil::FindChild(m_posDevBalance.get(), "dev_my_stats", true);
#endif
}

void VxMasterWindow::SetVisibleDeveBalance(bool visible) {
    SetShown(m_posDevBalance, visible);
}

bool VxMasterWindow::IsVisibleDevBalance() const {
    return IsShown(m_posDevBalance);
}

void VxMasterWindow::SetLastDamage(double damage) {
#if VX_DEVELOPMENT_TOOLS
    // Damage is recorded only while the panel is open, so the list holds nothing from the time
    // before.
    if (IsVisibleDevBalance() && m_devDamageList) m_devDamageList->AddDamage(damage);
#else
    (void)damage;
#endif
}

void VxMasterWindow::ResetLastDamage() {
#if VX_DEVELOPMENT_TOOLS
    if (IsVisibleDevBalance() && m_devDamageList) m_devDamageList->ClearDamageList();
#endif
}

void VxMasterWindow::SetSkillAccumDamage(double damage) {
    if (IsVisibleDevBalance()) SetText(m_labMyDamage.get(), VxStringFormat::Format("{0:n0}", damage));
}

void VxMasterWindow::SetDevAccumHitCount(int count) {
    if (IsVisibleDevBalance()) SetText(m_labAccumHitCount.get(), VxStringFormat::Format("{0:n0}", count));
}

void VxMasterWindow::SetDevMonsterHp(double hp) {
    SetText(m_labEnemyHp.get(), VxStringFormat::Format("몬스터 체력 : {0}", VxNumberFormat::ToUnitText(hp)));
}

// Shows the maximum hit points of the hunter's current target, not what is left of them. Without a
// target the line is emptied.
void VxMasterWindow::UpdateDevBalance() {
    if (!IsVisibleDevBalance()) return;
    VxHunterActor* hunter = Hunter();
    VxUnitActor* target = hunter ? hunter->TargetUnit() : nullptr;
    const VxUnitStats* stats = target ? target->Stats() : nullptr;
    if (stats)
        SetDevMonsterHp(stats->GetMaxHp());
    else
        SetText(m_labEnemyHp.get(), std::string());
}

void VxMasterWindow::UpdateDevMyStats() {
    VxHunterActor* hunter = Hunter();
    const VxUnitStats* stats = hunter ? hunter->Stats() : nullptr;
    engine::GameObject* block = m_devMyStats.get();
    // Without the development panel the block is null, so the call from UpdateWindow ends here.
    if (!stats || !block) return;
    block->SetActive(true);
    const double attack = stats->GetAttack();
    // The second value adds the bonus as a percentage: an attack of 200 with a bonus of 50 gives
    // 200 + 200 * 50 * 0.01 = 300. The order must match TEXT_DEV_STATS, because a row takes its
    // name and its value by the same index.
    const std::array<double, 5> values = {attack * stats->GetAttackSpeedRate(),
                                          attack + attack * stats->m_attackBonus * 0.01, stats->GetDamage(),
                                          stats->m_contentsDamageBonus, stats->GetAttackDamage()};
    engine::Transform& t = block->transform();
    // Stops at the shorter of the two, so a layout with fewer rows drops the last values and extra
    // rows stay untouched.
    for (std::size_t i = 0; i < t.childCount() && i < values.size(); ++i) {
        engine::GameObject* row = &t.GetChild(i)->gameObject();
        VxRowWidgets::SetText(row, "lab_dev_stats", VxWindowText(TEXT_DEV_STATS[i]));
        VxRowWidgets::SetText(row, "lab_dev_value", VxStringFormat::Format("{0:n2}", values[i]));
    }
}

// ---- guidance: quest navigation, pages and new-marks -------------------------------------------------

void VxMasterWindow::Complete() {
    VxWindow::Complete();
    VxBindClick(this, m_btnQuestNavi.get(), &VxMasterWindow::OnClickQuestNavi);
    if (VxRequiredSystem* marks = VxRequiredSystem::Instance()) marks->ConfirmRequired();
}

void VxMasterWindow::OnClickQuestNavi() {
    // The tutorial system decides where the navigation leads; the window only passes the tap on.
    if (VxTutorialSystem* tutorial = VxTutorialSystem::Instance()) tutorial->CallNavigation();
}
