// The main window's frame from its real template: the tab switching with the play panel, the lobby
// and chat windows a tab closes, the shop-enter request, the top bar's goods and gold-gain effect, the
// experience bar, the contents tab's locks, the resources it loads, and the refreshes that reach it
// from the host answers and the game state.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "app/handling/host_handlers.h"
#include "core/base/resource_manager.h"
#include "core/base/setting_manager.h"
#include "data/tables/hunter_tables.h"
#include "data/tables/tutorial_tables.h"
#include "engine/audio/audio.h"
#include "engine/resources.h"
#include "engine/ui/controls.h"
#include "engine/ui/tween.h"
#include "master_window_fixture.h"
#include "model/game_info.h"
#include "net/client/host_transactions.h"
#include "ui/windows/battle_pass_window.h"
#include "ui/windows/buff_shop_window.h"
#include "ui/windows/chatting_window.h"
#include "ui/windows/event_week_window.h"
#include "ui/windows/event_window.h"
#include "ui/windows/gateway_window.h"
#include "ui/windows/global_buff_window.h"
#include "ui/windows/inventory_window.h"
#include "ui/windows/mail_window.h"
#include "ui/windows/month_package_window.h"
#include "ui/windows/noti_window.h"
#include "ui/windows/setting_window.h"
#include "ui/windows/window_texts.h"
#include "wire/messages/rank_type.h"

namespace {

using vx_test::MasterWindowTest;
using vx_test::Queued;

// Seven tab panels and the play panel. The names are looked up in the template as they stand, the
// spelling of the equipment panel included; a name that is not found fails the test inside Find.
constexpr std::array<const char*, 8> kPanels = {"menu_character", "memu_equipment", "menu_skill",
                                                "menu_costume",   "menu_contents",  "menu_guild",
                                                "menu_shop",      "menu_play"};

// Adds two helpers to the main window fixture. One reduces the eight panels to a single name, the
// other clicks the real tab button, so the tests go through the same path as a player instead of
// calling OpenMenu.
class MasterWindowFrameTest : public MasterWindowTest {
protected:
    // The one panel shown, or "" when none or several are.
    std::string ShownPanel() const {
        std::string shown;
        for (const char* name : kPanels) {
            if (!Shown(name)) continue;
            // A second active panel ends the search with a word that no panel has as its name.
            // Comparing with one name therefore also proves that all the others are hidden.
            if (!shown.empty()) return "several";
            shown = name;
        }
        return shown;
    }
    void ClickTab(VxMenuCategory tab) {
        // When the button is missing the assertion leaves this helper but not the test, so the
        // checks that follow in the test still run.
        engine::GameObject* button = master->GetMenuButton(tab);
        ASSERT_NE(button, nullptr);
        SendClick(button);
    }
};

TEST_F(MasterWindowFrameTest, AClickOnTheOpenTabClosesItAndShowsThePlayPanel) {
    // MAX stands for no open tab. The window starts in that state with the play panel up and the
    // skill strip hidden.
    EXPECT_EQ(master->GetMenuCategory(), VxMenuCategory::MAX);
    EXPECT_EQ(ShownPanel(), "menu_play");
    EXPECT_FALSE(Shown("main_skill_slot"));
    ASSERT_NE(master->GetMenuButton(VxMenuCategory::MENU_SHOP), nullptr);
    EXPECT_EQ(master->GetMenuButton(VxMenuCategory::MENU_SHOP)->name(), "MENU_SHOP");
    EXPECT_EQ(master->GetMenuButton(VxMenuCategory::MAX), nullptr);

    // Moves the sound clock on, so the one sound counted below belongs to this click and not to an
    // earlier start.
    TickSounds();
    ClickTab(VxMenuCategory::MENU_CHARACTER);
    EXPECT_EQ(master->GetMenuCategory(), VxMenuCategory::MENU_CHARACTER);
    EXPECT_EQ(ShownPanel(), "menu_character");
    EXPECT_EQ(SoundsStarted(VxMasterWindow::SOUND_TAB), 1u);
    EXPECT_TRUE(Shown("main_skill_slot"));
    auto* toggle = master->GetMenuButton(VxMenuCategory::MENU_CHARACTER)->GetComponent<engine::ui::Toggle>();
    ASSERT_NE(toggle, nullptr);
    EXPECT_TRUE(toggle->value());

    // The second click on the same tab returns the category to MAX and releases the toggle too, so
    // the button and the panel agree.
    ClickTab(VxMenuCategory::MENU_CHARACTER);
    EXPECT_EQ(master->GetMenuCategory(), VxMenuCategory::MAX);
    EXPECT_EQ(ShownPanel(), "menu_play");
    EXPECT_FALSE(toggle->value());

    ClickTab(VxMenuCategory::MENU_CHARACTER);
    EXPECT_EQ(ShownPanel(), "menu_character");
    // The second argument decides what happens when the tab is already open: false leaves it,
    // while a click, as above, closes it.
    master->OpenMenu(VxMenuCategory::MENU_CHARACTER, false);
    EXPECT_EQ(ShownPanel(), "menu_character") << "without the toggle the open tab stays";

    ClickTab(VxMenuCategory::MENU_COSTUME);
    EXPECT_EQ(ShownPanel(), "menu_costume");
    EXPECT_FALSE(Shown("main_skill_slot")) << "the costume tab covers the strip";
    ClickTab(VxMenuCategory::MENU_GUILD);
    EXPECT_EQ(ShownPanel(), "menu_guild");
}

TEST_F(MasterWindowFrameTest, AValueOutsideTheTabsIsThePlayPanelAndHidingKeepsTheTab) {
    // A real tab is opened first, so the fall back to the play panel can be seen as a change.
    master->SetMenuCategory(VxMenuCategory::MENU_CONTENTS);
    EXPECT_EQ(ShownPanel(), "menu_contents");
    // The value is stored as MAX and not kept as 9, so later code never meets a category without a
    // panel. The negative value ends at the play panel in the same way.
    master->SetMenuCategory(static_cast<VxMenuCategory>(9));
    EXPECT_EQ(master->GetMenuCategory(), VxMenuCategory::MAX);
    EXPECT_EQ(ShownPanel(), "menu_play");
    master->SetMenuCategory(static_cast<VxMenuCategory>(-3));
    EXPECT_EQ(ShownPanel(), "menu_play");

    master->OpenMenu(VxMenuCategory::MENU_SKILL, true);
    // Hiding switches the panels off but leaves the category alone; showing again picks the panel
    // from that category, so the skill tab comes back without being reopened.
    master->SetVisibleMenu(false);
    EXPECT_EQ(ShownPanel(), "");
    EXPECT_EQ(master->GetMenuCategory(), VxMenuCategory::MENU_SKILL);
    master->SetVisibleMenu(true);
    EXPECT_EQ(ShownPanel(), "menu_skill");
}

TEST_F(MasterWindowFrameTest, OpeningATabClosesTheLobbiesAndTheChatAndTheShopIsAskedFor) {
    // Both windows are opened and checked first, since their absence after the click proves
    // nothing unless they were there before.
    gui->CreateGatewayWindow();
    gui->CreateChattingWindow();
    ASSERT_NE(gui->GatewayWindow(), nullptr);
    ASSERT_NE(gui->ChattingWindow(), nullptr);
    engine::GameObject* popup = Find("pos_skill_popup");
    ASSERT_NE(popup, nullptr);
    // The popup is switched on by hand so that the tab click has something to hide. It belongs to
    // the main window itself, so it is deactivated rather than removed.
    popup->SetActive(true);
    ClickTab(VxMenuCategory::MENU_EQUIPMENT);
    Step();  // removed windows go at the end of the frame
    EXPECT_EQ(gui->GatewayWindow(), nullptr);
    EXPECT_EQ(gui->ChattingWindow(), nullptr);
    EXPECT_FALSE(popup->activeSelf());

    SendClick(Find("btn_chat_open"));
    EXPECT_NE(gui->ChattingWindow(), nullptr) << "the chat line opens the chat window";

    master->SetShopCategory(VxShopCategory::GEM, false);  // a product page: the tab asks the shop for it
    // The shop tab closes the chat window like the other tab did and also queues one enter
    // request, which carries the page chosen just before.
    ClickTab(VxMenuCategory::MENU_SHOP);
    Step();
    EXPECT_EQ(gui->ChattingWindow(), nullptr);
    const auto enters = Queued<VxTxnShopEnter>();
    ASSERT_EQ(enters.size(), 1u);
    EXPECT_EQ(enters[0]->RequestFor(enters[0]->Id()).m_shopType,
              static_cast<std::int32_t>(VxShopCategory::GEM));
    EXPECT_EQ(master->GetMenuCategory(), VxMenuCategory::MENU_SHOP);
    EXPECT_FALSE(master->ChangeShopCategory()) << "the shop is shown already";
    ClickTab(VxMenuCategory::MENU_SHOP);  // closes it
    // Closing the shop asks for nothing, so the count stays at 1. Each reopening asks again, which
    // brings it to 2.
    EXPECT_EQ(Queued<VxTxnShopEnter>().size(), 1u);
    ClickTab(VxMenuCategory::MENU_SHOP);
    EXPECT_EQ(Queued<VxTxnShopEnter>().size(), 2u);

    master->OpenMenu(VxMenuCategory::MENU_CHARACTER, true);
    // From another tab the call switches to the shop and returns true. It returned false above,
    // where the shop was already the open tab.
    EXPECT_TRUE(master->ChangeShopCategory());
    EXPECT_EQ(ShownPanel(), "menu_shop");
}

TEST_F(MasterWindowFrameTest, GoldGainPlaysOnlyOnARiseSinceTheLastRefresh) {
    engine::GameObject* vfx = Find("vfx_gold");
    ASSERT_NE(vfx, nullptr);
    // The gold the character already has is not a gain, so this refresh fills in the label and
    // leaves the effect off.
    master->UpdateGoods();
    EXPECT_FALSE(vfx->activeSelf()) << "the first refresh after opening shows no gain";
    EXPECT_EQ(Text("lab_gold"), "100");

    // The gain is the difference from the last refresh: 150 - 100 = 50.
    gold->SetAmount(150);
    master->UpdateGoods();
    EXPECT_TRUE(vfx->activeSelf());
    EXPECT_EQ(Text("vfx_gold"), "+ 50");
    EXPECT_EQ(Text("lab_gold"), "150");
    const auto tweens = vfx->GetComponents<engine::ui::Tween>();
    ASSERT_FALSE(tweens.empty());
    // Each tween has to stand at 0 and be running; one left at its end from an earlier gain would
    // show nothing on the next.
    for (const engine::ui::Tween* tween : tweens) {
        EXPECT_TRUE(tween->enabled());
        EXPECT_FLOAT_EQ(tween->tweenFactor(), 0.0f) << "restarted from its start";
    }

    Own(Row(900, VxMasterWindow::MILEAGE_NAME), 1234);
    Own(Row(VxGameConstants::DIAMOND_CODE, "다이아몬드"), 35);
    master->UpdateGoods();
    // The three bars use the same label names, so each label is looked up inside its own bar. A
    // search from the window would find one of them and say nothing about the other two.
    for (const char* goods : {"pos_goods", "pos_shop_goods", "pos_cos_goods"}) {
        SCOPED_TRACE(goods);
        EXPECT_EQ(Label(Find(goods), "lab_cp"), "1,234") << "mileage";
        EXPECT_EQ(Label(Find(goods), "lab_gem"), "35") << "diamonds";
    }

    // Switched off by hand, so that the next check would notice if a drop in gold turned it on
    // again.
    vfx->SetActive(false);
    // The drop from 150 to 120 plays nothing but still becomes the new base. The later 130
    // therefore counts as 10 more, although it is below the earlier 150.
    gold->SetAmount(120);
    master->UpdateGoods();
    EXPECT_FALSE(vfx->activeSelf()) << "less gold is no gain";
    EXPECT_DOUBLE_EQ(master->LastGold(), 120.0);
    gold->SetAmount(130);
    master->UpdateGoods();
    EXPECT_EQ(Text("vfx_gold"), "+ 10") << "counted from the lower amount";
}

TEST_F(MasterWindowFrameTest, ARankChangeShowsTheBannerFromItsStart) {
    // The text holds a placeholder, so the label shows whether the new rank was filled in.
    SetText(VxMasterWindow::TEXT_RANK_CHANGE, "Rank {0}!");
    EXPECT_FALSE(Shown("pos_rank_display"));
    master->SetChangeRank(42);
    EXPECT_TRUE(Shown("pos_rank_display"));
    EXPECT_EQ(Text("lab_change_rank"), "Rank 42!");
    const auto tweens = Find("pos_rank_display")->GetComponents<engine::ui::Tween>();
    ASSERT_FALSE(tweens.empty());
    // These frames move the tweens away from their start. Without them a factor of 0 after the
    // second call would not prove that it restarted them.
    Step(20, 0.05f);
    master->SetChangeRank(7);
    for (const engine::ui::Tween* tween : tweens) {
        EXPECT_TRUE(tween->enabled());
        EXPECT_FLOAT_EQ(tween->tweenFactor(), 0.0f) << "restarted";
    }
}

TEST_F(MasterWindowFrameTest, TheExperienceBarIsEmptyWhenTheLevelNeedsNothing) {
    auto* bar = VxUtil::FindChildComponent<engine::ui::Slider>(&master->gameObject(), "my_exp");
    ASSERT_NE(bar, nullptr);
    struct Case {
        std::int64_t required;  // -1: no row for the level
        double exp;
        float rate;
        const char* text;
    };
    // 50 of 200 fills a quarter. A requirement of 0 must not be divided by and gives an empty bar
    // with the figures still shown, while a level without a row shows 0 / 0 even though the
    // character holds 50.
    const Case cases[] = {{200, 50, 0.25f, "50 / 200"}, {0, 50, 0.0f, "50 / 0"}, {-1, 50, 0.0f, "0 / 0"}};
    // Each case gets a level of its own, so the third finds no row instead of one left by an
    // earlier case.
    std::int32_t level = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        if (c.required >= 0) {
            auto row = std::make_shared<VxExpData>();
            row->level = level;
            row->requiredExp = c.required;
            dm->HunterTables().m_expTable.TryAdd(level, row);
        }
        // The level is raised after it is used, so the character stands at the level whose row was
        // just added.
        character->SetLevel(level++);
        character->m_exp = c.exp;
        master->UpdateExp();
        EXPECT_FLOAT_EQ(bar->value(), c.rate);
        EXPECT_EQ(Text("lab_exp"), c.text);
    }
}

TEST_F(MasterWindowFrameTest, TheTwoLockedContentsOpenAtTheirTopStage) {
    SetText(VxMasterWindow::TEXT_CONTENTS_LOCKED, "Clear stage {0} first");
    SetText(kVxBoxCaptionText, "Notice");
    master->OpenMenu(VxMenuCategory::MENU_CONTENTS, true);
    // Every entry calls its button btn_enter, so the search has to start from the entry and not
    // from the window.
    auto enter = [&](const char* entry) { SendClick(VxUtil::FindChild(Find(entry), "btn_enter", true)); };
    struct Case {
        const char* entry;
        std::uint64_t top;
        bool knocks;
        const char* box;
        VxDungeonType kind;
        engine::GameObject* button;
    };
    // The two locked entries are tried one stage below their limit and exactly at it: 149 and 150,
    // then 99 and 100. Reaching the stage is enough. The other three open even with a top stage of
    // 0.
    const Case cases[] = {
        {"contents_chickenworld", 149, false, "Clear stage 150 first", VxDungeonType::CHICKEN_WORLD,
         master->ChickenWorldButton()},
        {"contents_chickenworld", 150, true, "", VxDungeonType::CHICKEN_WORLD, master->ChickenWorldButton()},
        {"contents_guardianbridge", 99, false, "Clear stage 100 first", VxDungeonType::GURDIAN_BRIDGE,
         master->GuardianBridgeButton()},
        {"contents_guardianbridge", 100, true, "", VxDungeonType::GURDIAN_BRIDGE,
         master->GuardianBridgeButton()},
        {"contents_treasure", 0, true, "", VxDungeonType::TREASURE, master->TreasureButton()},
        {"contents_element", 0, true, "", VxDungeonType::ELEMENT, master->ElementDungeonButton()},
        {"contents_worldboss", 0, true, "", VxDungeonType::WORLD_BOSS, master->WorldBossButton()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.entry) + " " + std::to_string(c.top));
        VxTransactionQueue::Instance().ResetState();
        // The box of the case before is taken away first; otherwise an open entry, which expects
        // no box, would read the old message.
        for (VxWindow* box : gui->PushWindows()) gui->PopWindow(box, false);
        character->m_dungeonInfo.m_topStage = c.top;
        // The window's accessor and the layout must lead to the same object, since the click below
        // goes through the layout.
        EXPECT_EQ(c.button, VxUtil::FindChild(Find(c.entry), "btn_enter", true)) << "the entry's button";
        enter(c.entry);
        const auto knocks = Queued<VxTxnDungeonKnock>();
        // A locked entry must leave the queue empty, so the request and the box exclude each other
        // in every case.
        ASSERT_EQ(knocks.size(), c.knocks ? 1u : 0u);
        if (c.knocks) {
            EXPECT_EQ(knocks[0]->RequestFor(knocks[0]->Id()).m_dungeonType,
                      static_cast<std::uint16_t>(c.kind));
        }
        const std::string box = TopBoxMessage();  // the box colours its text
        if (*c.box)
            EXPECT_NE(box.find(c.box), std::string::npos) << box;
        else
            EXPECT_EQ(box, "");
    }
}

TEST_F(MasterWindowFrameTest, EveryResourceTheWindowNamesIsInTheContent) {
    for (const char* path : VxMasterWindow::RESOURCES) {
        SCOPED_TRACE(path);
        const std::string name(path);
        // True when the name begins with "sound/": the search may match at position 0 alone.
        // Sounds are loaded as clips, while the other names are cloned as objects.
        if (name.rfind("sound/", 0) == 0) {
            EXPECT_NE(engine::Resources::Load<engine::audio::AudioClip>(name), nullptr);
        } else {
            engine::GameObject* clone = VxResourceManager::Instance()->GetClone(name);
            ASSERT_NE(clone, nullptr);
            // The clone is wanted just to prove that the name loads, so it is destroyed at once
            // and does not stay in the scene for the next name.
            engine::Object::DestroyImmediate(clone);
        }
    }
}

TEST_F(MasterWindowFrameTest, TheQuestBarCapsACompletedQuestAtItsGoal) {
    auto quest = std::make_shared<VxTutorialQuestData>();
    quest->id = 3;
    quest->questType = VxTutorialQuestType::T_HUNTER_LEVEL;
    quest->targetCount = 5;
    dm->TutorialTables().m_tutorialQuestTable.TryAdd(3, quest);
    // The text is filed under the quest type's name in language 0, so that language has to be the
    // selected one before the bar is filled.
    dm->m_langTutoTable.GetOrAdd(0).GetOrAdd("T_HUNTER_LEVEL") = "Reach level {0}";
    VxLangMgr::Instance()->SetLanguage(0);
    VxHostHandlers host;
    struct Case {
        std::int64_t progress;
        const char* value;
        bool done;
    };
    // Progress 2 of 5 is open, 9 is shown as 5/5, and exactly 5 already counts as done.
    for (const Case& c : {Case{2, "2/5", false}, Case{9, "5/5", true}, Case{5, "5/5", true}}) {
        SCOPED_TRACE(c.progress);
        VxTutorialNetInfo info;
        info.m_questId = 3;
        info.m_progress = c.progress;
        // The answer goes through the host handler instead of a call on the window, so the test
        // also covers the way from the packet to the bar.
        host.OnHS2C_HUNTER_TUTORIAL_INFO(VxPkt_HS2C_HUNTER_TUTORIAL_INFO(info));
        EXPECT_TRUE(Shown("btn_quest"));
        EXPECT_EQ(Text("lab_quest_desc"), "Reach level 5") << "the text carries the goal as its {0}";
        EXPECT_EQ(Text("lab_quest_value"), c.value);
        // A finished quest swaps the controls: the reward button and its mark come up, and the way
        // to the goal and the count go. Both directions are checked, as the first case is not
        // done.
        EXPECT_EQ(Shown("btn_quest_reward"), c.done);
        EXPECT_EQ(Shown("required_quest"), c.done);
        EXPECT_EQ(Shown("btn_quest_navi"), !c.done);
        EXPECT_EQ(Shown("lab_quest_value"), !c.done) << "the count gives way to the reward button";
    }
    // The bar was visible after the last case, so its absence now comes from the unknown quest id.
    VxTutorialNetInfo none;
    none.m_questId = 4;  // no row: the tutorial is over
    host.OnHS2C_HUNTER_TUTORIAL_INFO(VxPkt_HS2C_HUNTER_TUTORIAL_INFO(none));
    EXPECT_FALSE(Shown("btn_quest"));
}

// ---- top menu ----

TEST_F(MasterWindowFrameTest, TheTopMenuOfTheLanguageAndItsExpansion) {
    VxSettingManager* settings = VxSettingManager::Instance();
    struct Case {
        int languageIndex;
        const char* shown;
        const char* hidden;
        bool noticeInExpansion;
        bool community;
    };
    // Index 0 shows the menu that keeps the notice button in its expansion and has the community
    // button; index 1 shows the other, with the notice button on the menu itself.
    const Case cases[] = {{0, "pos_top_menu", "pos_top_menu_global", true, true},
                          {1, "pos_top_menu_global", "pos_top_menu", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        settings->SetSelectedLanguageIdx(c.languageIndex);
        // The setting alone is not relied on to change the window; the refresh is what swaps the
        // two menus.
        master->RefreshMenu();
        EXPECT_TRUE(Shown(c.shown));
        EXPECT_FALSE(Shown(c.hidden));
        engine::GameObject* notice = master->NoticeButton();
        ASSERT_NE(notice, nullptr);
        // Both the accessor and the parent are under test: after the swap NoticeButton has to give
        // the button of the menu now shown, not the one of the hidden menu.
        EXPECT_EQ(notice->transform().parent()->gameObject().name(),
                  c.noticeInExpansion ? "pos_expention_menu" : c.shown);
        EXPECT_EQ(VxUtil::FindChild(Find(c.shown), "btn_naver", true) != nullptr, c.community);

        // Starts from a known state, so the first click must open the expansion and the second
        // close it again.
        master->SetVisibleTopExpensionMenu(false);
        SendClick(master->TopMenuButton());
        EXPECT_TRUE(master->IsVisibleTopExpensionMenu());
        SendClick(master->TopMenuButton());
        EXPECT_FALSE(master->IsVisibleTopExpensionMenu()) << "two clicks give the former state";
    }
}

TEST_F(MasterWindowFrameTest, TheTopMenuButtonsAskTheServerOrConfirmFirst) {
    SetText(VxMasterWindow::TEXT_EVENT_SHOP_CLOSED, "No event now");
    master->SetVisibleTopExpensionMenu(true);
    // The ranking asked for follows the character's promotion level, with 0 as the first grade.
    character->m_promotionLevel = 3;
    SendClick(master->RankButton());
    auto ranks = Queued<VxTxnRankGet>();
    ASSERT_EQ(ranks.size(), 1u);
    EXPECT_EQ(ranks[0]->RequestFor(ranks[0]->Id()).m_rankType,
              static_cast<std::int32_t>(VxRankType::STAGE_GOLD))
        << "grade 3 is the fourth graded ranking";
    // A level past the last graded ranking is held at that last one instead of running on into
    // other rank types. The first request is still queued, so this one is the second.
    character->m_promotionLevel = 40;  // beyond the graded rankings
    SendClick(master->RankButton());
    ranks = Queued<VxTxnRankGet>();
    ASSERT_EQ(ranks.size(), 2u);
    EXPECT_EQ(ranks[1]->RequestFor(ranks[1]->Id()).m_rankType,
              static_cast<std::int32_t>(VxRankType::STAGE_GRAND_MASTER_S4));
    SendClick(master->AchievementButton());
    EXPECT_EQ(Queued<VxTxnAchievementKnock>().size(), 1u);

    // The remaining buttons have no accessor used here, so they are searched for from the parent
    // of the top menu button, which is the menu in use.
    engine::GameObject* menu = &master->TopMenuButton()->transform().parent()->gameObject();
    engine::GameObject* eventShop = VxUtil::FindChild(menu, "btn_event_shop", true);
    ASSERT_NE(eventShop, nullptr);
    SetText(kVxBoxCaptionText, "Notice");
    SendClick(eventShop);
    // With no event running the click gives a message, recorded as caption and text, and opens no
    // event shop window.
    EXPECT_EQ(simpleMessages, std::vector<std::string>{"Notice|No event now"}) << "no special event runs";
    EXPECT_EQ(gui->EventShopWindow(), nullptr);

    engine::GameObject* powerSaving = VxUtil::FindChild(menu, "btn_power_saving", true);
    ASSERT_NE(powerSaving, nullptr);
    SendClick(powerSaving);
    // The last pushed window is the box on top. Its cancel button is looked up inside the OK and
    // cancel group of that box.
    std::vector<VxWindow*> pushed = gui->PushWindows();
    ASSERT_FALSE(pushed.empty());
    SendClick(Child(Child(&pushed.back()->gameObject(), "pos_ok_cancel"), "btn_cancel"));
    EXPECT_FALSE(VxGameInfo::Instance()->IsPowerSaving()) << "cancel leaves power saving off";
    // The same button asks again after a cancel, and this time the answer is OK.
    SendClick(powerSaving);
    ClickBoxOk();
    EXPECT_TRUE(VxGameInfo::Instance()->IsPowerSaving()) << "OK switches it on";
    // The mode is held by the game info singleton, so it is switched off again rather than left on
    // for whatever runs next.
    VxGameInfo::Instance()->SetActivePowerSaving(false);
}

TEST_F(MasterWindowFrameTest, EachMenuAndSideButtonOpensItsOwnWindow) {
    master->SetVisibleTopExpensionMenu(true);
    engine::GameObject* menu = &master->TopMenuButton()->transform().parent()->gameObject();
    struct Case {
        const char* what;
        engine::GameObject* button;
        // Reads the manager's slot for the case's window. The same function is called before the
        // click, when it must give null, and after it, when it must give the window.
        VxWindow* (*open)(VxGui&);
    };
    const Case cases[] = {
        {"mail", master->MailButton(), [](VxGui& g) -> VxWindow* { return g.MailWindow(); }},
        {"inventory", master->InventoryButton(), [](VxGui& g) -> VxWindow* { return g.InventoryWindow(); }},
        {"season pass", master->BattlePassButton(),
         [](VxGui& g) -> VxWindow* { return g.BattlePassWindow(); }},
        {"attendance", master->AttendanceButton(), [](VxGui& g) -> VxWindow* { return g.EventWeekWindow(); }},
        {"notices", master->NoticeButton(), [](VxGui& g) -> VxWindow* { return g.NotiWindow(); }},
        {"events", master->EventButton(), [](VxGui& g) -> VxWindow* { return g.EventWindow(); }},
        {"settings", VxUtil::FindChild(menu, "btn_game_setting", true),
         [](VxGui& g) -> VxWindow* { return g.SettingWindow(); }},
        {"buff shop", master->BuffButton(), [](VxGui& g) -> VxWindow* { return g.BuffShopWindow(); }},
        {"hot time", Find("btn_hottime"), [](VxGui& g) -> VxWindow* { return g.GlobalBuffWindow(); }},
        {"month package", master->MonthPackageButton(),
         [](VxGui& g) -> VxWindow* { return g.MonthPackageWindow(); }},
    };
    Find("btn_hottime")->SetActive(true);  // shown while a server-wide buff runs
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(c.button, nullptr);
        // A window already open would make the check after the click pass without the button
        // having done anything.
        ASSERT_EQ(c.open(*gui), nullptr);
        SendClick(c.button);
        VxWindow* opened = c.open(*gui);
        EXPECT_NE(opened, nullptr);
        // The opened window is popped and a frame run to finish its removal, so it cannot lie over
        // the main window when the next case starts.
        if (opened) gui->PopWindow(opened, false);
        Step();
    }
}

// ---- the refreshes that reach the window ----

TEST_F(MasterWindowFrameTest, HostAnswersRefreshTheTopBar) {
    VxHostHandlers host;
    VxUserProfileInfo profile;
    profile.m_level = 12;
    // The level comes from the packet, but the name comes from the character, so it has to be set
    // before the answer is handled.
    character->m_nickname = "kim";
    host.OnHS2C_HUNTER_SIMPLE_INFO(VxPkt_HS2C_HUNTER_SIMPLE_INFO(profile));
    EXPECT_EQ(Text("lab_my_level"), "Lv.12");
    EXPECT_EQ(Text("lab_my_nick"), "kim");
    EXPECT_EQ(Label(Find("pos_costume_user_info"), "lab_level"), "Lv.12") << "the costume tab's copy";
    EXPECT_EQ(Label(Find("pos_costume_user_info"), "lab_nick"), "kim");
    // A layout without the costume tab's copies refreshes the rest all the same.
    engine::Object::DestroyImmediate(VxUtil::FindChild(Find("pos_costume_user_info"), "lab_level", true));
    // The costume tab's level label and goods bar are removed, so a refresh that took either for
    // granted would fail here before reaching the main bar.
    engine::Object::DestroyImmediate(Find("pos_cos_goods"));
    // A new level, so the label shows that this second refresh got through; 12 would still be
    // there from the first.
    profile.m_level = 13;
    host.OnHS2C_HUNTER_SIMPLE_INFO(VxPkt_HS2C_HUNTER_SIMPLE_INFO(profile));
    EXPECT_EQ(Text("lab_my_level"), "Lv.13");

    gold->SetAmount(400);
    VxHunterShareInfo share;
    // Matches the id the fixture gives its one character, so the answer speaks of the character
    // the window shows.
    share.m_selectedHunterId = 1;
    host.OnHS2C_HUNTER_SHARE_INFO(VxPkt_HS2C_HUNTER_SHARE_INFO(share));
    EXPECT_EQ(Text("lab_gold"), "400");
    // Counted from the fixture's 100: 400 - 100 = 300. Answers refresh the goods through the same
    // path as a direct call, the gain effect included.
    EXPECT_EQ(Text("vfx_gold"), "+ 300");

    gold->SetAmount(450);
    // A different answer reaches the gold label as well, here with an empty list.
    host.OnHS2C_HUNTER_PASSIVE_LEVEL_RESET(VxPkt_HS2C_HUNTER_PASSIVE_LEVEL_RESET(0, {}));
    EXPECT_EQ(Text("lab_gold"), "450");
}

TEST_F(MasterWindowFrameTest, TheGameStatesDropListShowsInTheDropSummary) {
    const VxItemData* ore = Row(700, "ore", "icon_ore");
    const VxItemData* gem = Row(701, "gem", "icon_gem");
    engine::GameObject* grid = Find("grid_drop_item");
    ASSERT_NE(grid, nullptr);
    auto cells = Children(grid);
    // Two kinds of item are dropped below, so a third cell is needed to show that unused cells
    // stay hidden.
    ASSERT_GE(cells.size(), 3u);
    auto shownCount = [&] {
        int n = 0;
        // Counts active cells and not children, because the template's cells stay in the grid and
        // are switched on and off.
        for (engine::GameObject* cell : cells) n += cell->activeSelf() ? 1 : 0;
        return n;
    };
    EXPECT_EQ(shownCount(), 0);
    VxGameInfo* game = VxGameInfo::Instance();
    game->AddDropInfo(ore, 2);
    game->AddDropInfo(gem, 1);
    // The second ore drop joins the first instead of taking a cell of its own: 2 + 3 = 5 in the
    // first cell, with two cells shown for three drops.
    game->AddDropInfo(ore, 3);
    EXPECT_EQ(shownCount(), 2);
    EXPECT_TRUE(cells[0]->activeSelf());
    EXPECT_TRUE(cells[1]->activeSelf());
    EXPECT_EQ(Label(cells[0], "lab_count"), "5");
    // Clearing the game state's list reaches the window by itself; the test calls no refresh in
    // between.
    game->ClearDropInfo();
    EXPECT_EQ(shownCount(), 0);
}

}  // namespace
