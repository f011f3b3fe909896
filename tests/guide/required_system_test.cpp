// The new-marks: the stored state of notices and items, the mark widget (sized once over the
// control's widgets), the recomputation that runs once a frame after any number of requests, and the
// checks behind the main window's marks.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "../model/model_fixture.h"
#include "core/base/resource_manager.h"
#include "core/base/setting_manager.h"
#include "core/util/util.h"
#include "data/reader/data_manager.h"
#include "data/tables/achievement_tables.h"
#include "data/tables/battle_pass_data.h"
#include "data/tables/battle_pass_tables.h"
#include "data/tables/gamble_tables.h"
#include "data/tables/package_tables.h"
#include "data/tables/passive_tables.h"
#include "data/tables/recipe_tables.h"
#include "data/tables/stat_tables.h"
#include "data/tables/tutorial_tables.h"
#include "engine/prefs.h"
#include "engine/transform.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "guide/required_system.h"
#include "guide/tutorial_system.h"
#include "managers/achievement_manager.h"
#include "managers/mail_manager.h"
#include "model/character_info.h"
#include "model/game_info.h"
#include "model/game_records.h"
#include "model/my.h"
#include "model/my_info.h"
#include "wire/messages/records.h"

namespace {

using vxtest::ModelFixture;

// Fixture for the mark checks. It puts a plain object in place of the main window, and each test
// hangs under it just the controls it asserts on, named as the checks look them up. Table rows,
// owned items and records are filled in by hand, so an answer depends on the few values visible in
// the test.
class RequiredSystemTest : public ModelFixture {
protected:
    void Configure(engine::EngineConfig& config) override {
        ModelFixture::Configure(config);
        // The mark's template from the real content folder.
        const std::filesystem::path gui = dataFolder() / "resources" / "gui";
        // The folder must exist before the copy, because copy_file does not create parent
        // directories. This overload throws when the source is missing or the target already
        // exists, so a bad content path fails here and not later as a mark that never appears.
        std::filesystem::create_directories(gui);
        std::filesystem::copy_file(
            std::filesystem::path(VX_SOURCE_DIR) / "content" / "gui" / "spr_required_new.tmpl",
            gui / "spr_required_new.tmpl");
    }
    void SetUp() override {
        ModelFixture::SetUp();
        marks = VxRequiredSystem::Instance();
        ASSERT_NE(marks, nullptr);
        // The links are copied before mainWindow is replaced, because TearDown writes this copy
        // back. In the opposite order the copy would hold the lambda below, which captures this
        // fixture and must not be called once the fixture is gone.
        saved = VxRequiredSystem::Links();
        main = engine::GameObject::Create("main");
        VxRequiredSystem::Links().mainWindow = [this]() -> engine::GameObject* { return main.get(); };
    }
    void TearDown() override {
        VxRequiredSystem::Links() = saved;
        ModelFixture::TearDown();
    }
    // A control under the stand-in main window.
    engine::GameObject* Control(const std::string& name, engine::GameObject* parent = nullptr) {
        engine::Ref<engine::GameObject> go = engine::GameObject::Create(name);
        go->transform().SetParent(&(parent ? parent : main.get())->transform());
        return go.get();
    }
    static engine::ui::Sprite* AddSprite(engine::GameObject* obj, int depth, int w, int h) {
        auto* sprite = obj->AddComponent<engine::ui::Sprite>();
        sprite->depth = depth;
        sprite->width = w;
        sprite->height = h;
        return sprite;
    }
    // Gives null until a first SetRequiredNew(control, true) has made the mark. Tests that must
    // prove a control was never touched compare this with nullptr, since Shown cannot tell that
    // case apart.
    static engine::GameObject* Mark(engine::GameObject* control) {
        return VxUtil::FindChild(control, VxRequiredSystem::MARK_NAME, true);
    }
    // False both for a control without a mark and for one whose mark is switched off. It reads the
    // mark's own active flag.
    static bool Shown(engine::GameObject* control) {
        engine::GameObject* mark = Mark(control);
        return mark && mark->activeSelf();
    }
    // Selects character 1 on the first call and returns the same one afterwards, so it can be
    // called inline again and again without losing items already owned. A test that selects other
    // characters itself should not mix in this helper, as the cached pointer would not follow.
    VxCharacterInfo& Hunter() {
        if (!character) character = &SelectNewCharacter(1);
        return *character;
    }
    // The row id doubles as the quest's place in the tutorial order: the contents test compares
    // ids 10 and 20 with current positions 5, 15 and 25.
    void TutorialRow(int id, VxTutorialQuestType type) {
        auto row = std::make_shared<VxTutorialQuestData>();
        row->id = id;
        row->questType = type;
        row->targetCount = 1;
        dm().TutorialTables().m_tutorialQuestTable.TryAdd(id, row);
    }

    VxRequiredSystem* marks = nullptr;
    VxRequiredLinks saved;
    engine::Ref<engine::GameObject> main;
    // Filled by Hunter() on first use. While it is null, the test has not selected a character
    // through this fixture.
    VxCharacterInfo* character = nullptr;
};

TEST_F(RequiredSystemTest, NoticesStayNewUntilRead) {
    // The id is 2^64 - 1, which no signed 64-bit or int value can hold. A notice without stored
    // state counts as new, the opposite of an item, which is not new until it is added.
    EXPECT_TRUE(marks->IsNewNotice(18446744073709551615ULL));  // never registered
    marks->AddNewNotice(5);
    EXPECT_TRUE(marks->IsNewNotice(5));
    // Stored 0 means unread. The fallback of -1 keeps a missing key from passing as that 0.
    EXPECT_EQ(engine::Prefs::GetInt("notice_5", -1), 0);
    marks->ReadNotice(5);
    EXPECT_FALSE(marks->IsNewNotice(5));
    // Adding a notice that was already read must not reset its state, otherwise registering the
    // same notice again would bring the mark back.
    marks->AddNewNotice(5);
    EXPECT_FALSE(marks->IsNewNotice(5));
}

TEST_F(RequiredSystemTest, OnlyOwnedMountItemsAreMarkedNew) {
    VxCharacterInfo& c = Hunter();
    ItemRow(100, "blade", VxItemKind::WEAPON).UseKind = VxItemUseKind::MOUNT;
    ItemRow(101, "potion");
    // The second argument is the id of the owned item and the third its table code. AddNewItem,
    // IsNewItem and RemoveNewItem take the owned id, so 1 below is the blade with code 100.
    Own(c, 1, 100, 1);
    Own(c, 2, 101, 1);
    marks->AddNewItem(1);
    marks->AddNewItem(2);   // not a MOUNT item
    marks->AddNewItem(99);  // not owned
    EXPECT_TRUE(marks->IsNewItem(1));
    // The key is the bare owned id, without a prefix like the notices have, and here 1 means new.
    // The fallback 0 makes a missing key fail the check.
    EXPECT_EQ(engine::Prefs::GetInt("1", 0), 1);
    EXPECT_FALSE(marks->IsNewItem(2));
    EXPECT_FALSE(marks->IsNewItem(99));
    marks->RemoveNewItem(1);
    EXPECT_FALSE(marks->IsNewItem(1));
}

TEST_F(RequiredSystemTest, TheMarkTemplateIsInTheContentFolder) {
    // The template is found because Configure copied it into the data folder. A path added to
    // RESOURCES has to be available there as well, or this loop fails and prints that path.
    for (const char* path : VxRequiredSystem::RESOURCES)
        EXPECT_NE(VxResourceManager::Instance()->GetClone(path), nullptr) << path;
}

TEST_F(RequiredSystemTest, AMarkCoversTheLargestWidgetAboveTheHighestDepth) {
    struct Case {
        const char* what;
        std::function<void(engine::GameObject*)> build;
        int depth, width, height;
    };
    // Depth is the highest counted depth plus one, while width and height are each the largest
    // found on their own. In the second case depths 3 and 5 give 6, widths 120 and 60 give 120,
    // and heights 40 and 80 give 80, a size that neither sprite has. Counting the label in the
    // first case would give 21, 300 and 300.
    const Case cases[] = {
        {"one sprite, a larger label skipped",
         [](engine::GameObject* c) {
             AddSprite(c, 7, 120, 40);
             auto* label = c->AddComponent<engine::ui::Label>();
             label->depth = 20;
             label->width = 300;
             label->height = 300;
         },
         8, 120, 40},
        {"width and height from different widgets, a child's included",
         [this](engine::GameObject* c) {
             AddSprite(c, 3, 120, 40);
             AddSprite(Control("icon", c), 5, 60, 80);
         },
         6, 120, 80},
        {"an inactive child does not count",
         [this](engine::GameObject* c) {
             AddSprite(c, 1, 50, 50);
             engine::GameObject* hidden = Control("hidden", c);
             // Larger than its parent in every respect, so if inactive children counted, the
             // expected 2, 50, 50 would turn into 10, 500, 500.
             AddSprite(hidden, 9, 500, 500);
             hidden->SetActive(false);
         },
         2, 50, 50},
        {"no widget: the mark's own size", [](engine::GameObject*) {}, 1, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a control of its own. A mark is sized when it is made and then kept, so a
        // shared control would carry the first case's size into the next ones.
        engine::GameObject* control = Control(c.what);
        c.build(control);
        VxRequiredSystem::SetRequiredNew(control, true);
        engine::GameObject* mark = Mark(control);
        ASSERT_NE(mark, nullptr);
        auto* widget = mark->GetComponent<engine::ui::Widget>();
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->depth, c.depth);
        EXPECT_EQ(widget->width, c.width);
        EXPECT_EQ(widget->height, c.height);
    }
}

TEST_F(RequiredSystemTest, AMarkIsMadeOnceAndSwitchedAfterwards) {
    engine::GameObject* control = Control("btn");
    engine::ui::Sprite* sprite = AddSprite(control, 2, 100, 30);
    VxRequiredSystem::SetRequiredNew(control, false);  // never marked: nothing made
    EXPECT_EQ(Mark(control), nullptr);
    // There is nothing to assert here: the call just has to return without touching the missing
    // control.
    VxRequiredSystem::SetRequiredNew(nullptr, true);  // no control: nothing
    VxRequiredSystem::SetRequiredNew(control, true);
    engine::GameObject* mark = Mark(control);
    ASSERT_NE(mark, nullptr);
    sprite->width = 400;  // a larger control later keeps the first size
    VxRequiredSystem::SetRequiredNew(control, false);
    EXPECT_FALSE(Shown(control));
    VxRequiredSystem::SetRequiredNew(control, true);
    // The same pointer shows that the mark was switched back on and not made again. The child
    // count at the end rules out a second mark beside it, which a search by name could miss.
    EXPECT_EQ(Mark(control), mark);
    EXPECT_TRUE(Shown(control));
    EXPECT_EQ(mark->GetComponent<engine::ui::Widget>()->width, 100);
    EXPECT_EQ(control->transform().childCount(), 1);
}

TEST_F(RequiredSystemTest, RequestsWithinAFrameRecomputeOnceOneFrameLater) {
    Hunter();
    engine::GameObject* tab = Control("MENU_CHARACTER");
    ItemRow(500, "레벨 포인트");
    marks->ConfirmRequired();
    marks->ConfirmRequired();
    marks->ConfirmRequired();
    // ConfirmRequired records a request and returns; the checks have not run yet. A test that
    // needs an answer at once calls the single check directly instead.
    EXPECT_EQ(marks->ConfirmCount(), 0);
    Own(Hunter(), 9, 500, 1);  // read when the checks run, not when asked
    Step(1);
    EXPECT_EQ(marks->ConfirmCount(), 1);
    EXPECT_TRUE(Shown(tab));  // the level points mark the character tab
    // Three more frames without a request leave the count at 1, so the first run uses up the
    // pending request and does not repeat every frame.
    Step(3);
    EXPECT_EQ(marks->ConfirmCount(), 1);
}

TEST_F(RequiredSystemTest, TheContentsMarksFollowTheTicketsOnceTheTowerQuestIsReached) {
    TutorialRow(10, VxTutorialQuestType::T_CHALLEGE_TOWER_ENTER);
    TutorialRow(20, VxTutorialQuestType::T_FLASH_ENTER);
    ItemRow(600, "도전의 탑 입장 티켓");
    ItemRow(601, "도전의 탑 입장 티켓 (구매)");
    ItemRow(602, "벽력일섬 입장 티켓 (충전)");
    engine::GameObject* tower = Control("contents_tower");
    engine::GameObject* flash = Control("contents_flash");
    engine::GameObject* tab = Control("MENU_CONTENTS");
    VxCharacterInfo& c = Hunter();
    // Holding one of the two tower tickets is enough. The bought one, code 601, is never owned in
    // this test.
    Own(c, 1, 600, 1);  // a free tower ticket, none bought
    VxTutorialSystem* tutorial = VxTutorialSystem::Instance();

    tutorial->SetTutorialInfo(5, 0);  // the tower quest is still ahead: nothing changes
    // At position 5 the tower quest, id 10, is still ahead, so the check answers false before
    // making any mark, although a tower ticket is already held. That is why Mark is compared with
    // nullptr here.
    EXPECT_FALSE(marks->ConfirmContents());
    EXPECT_EQ(Mark(tower), nullptr);
    EXPECT_EQ(Mark(tab), nullptr);

    tutorial->SetTutorialInfo(15, 0);  // tower reached, flash still ahead
    // The flash ticket is held from here on, but position 15 is still short of the flash quest's
    // id 20. The true answer therefore comes from the tower ticket alone.
    Own(c, 3, 602, 1);
    EXPECT_TRUE(marks->ConfirmContents());
    EXPECT_TRUE(Shown(tower));
    EXPECT_TRUE(Shown(tab));
    EXPECT_EQ(Mark(flash), nullptr);  // left alone while blocked

    tutorial->SetTutorialInfo(25, 0);  // both reached
    // Own with the same owned id and an amount of 0 uses up the tower ticket. The tab stays marked
    // because the flash ticket now counts; it goes dark once both are gone.
    Own(c, 1, 600, 0);
    EXPECT_TRUE(marks->ConfirmContents());
    EXPECT_FALSE(Shown(tower));
    EXPECT_TRUE(Shown(flash));
    EXPECT_TRUE(Shown(tab));

    Own(c, 3, 602, 0);
    EXPECT_FALSE(marks->ConfirmContents());
    EXPECT_FALSE(Shown(tab));
}

TEST_F(RequiredSystemTest, TheSpecialPassiveNeedsOneCostItemMoreThanItsLevel) {
    auto passive = std::make_shared<VxPassiveData>();
    passive->passiveType = VxPassiveType::CW_ATTACK;
    passive->costItem = "특수 재료";
    dm().PassiveTables().m_passiveTable.TryAdd(VxPassiveType::CW_ATTACK, passive);
    ItemRow(700, "특수 재료");
    VxCharacterInfo& c = Hunter();
    // The level compared for CW_ATTACK is the one stored under id 16. At level 3 the cost is 3 + 1
    // = 4 items, so 3 are too few and 4 are enough. If the level were not found there, 3 items
    // would already do.
    c.GetOrAddPassiveLevel(16)->SetValue(3);
    const struct {
        std::int64_t owned;
        bool ready;
    } cases[] = {{3, false}, {4, true}, {9, true}};
    for (const auto& k : cases) {
        Own(c, 1, 700, k.owned);
        EXPECT_EQ(marks->ConfirmCharacterSpecialPassive(), k.ready) << k.owned;
    }
}

TEST_F(RequiredSystemTest, TheRecommendationShowsItsMarkButAnswersFalse) {
    engine::GameObject* button = Control("btn_recommend_equip");
    VxItemData& blade = ItemRow(800, "better blade", VxItemKind::WEAPON);
    blade.EquipSlot = VxEquipSlot::WEAPON;
    blade.Score = 50;
    Own(Hunter(), 1, 800, 1);
    // The answer stays false even while the mark is on, so a caller cannot learn from it whether
    // something is recommended; the button has to be inspected.
    EXPECT_FALSE(marks->ConfirmRecommendItem(VxEquipSlot::WEAPON));
    EXPECT_TRUE(Shown(button));
    // The slots share one button, and the slot checked last decides its state: nothing is owned
    // for ACCESSORY, so the mark set for the weapon goes off.
    EXPECT_FALSE(marks->ConfirmRecommendItem(VxEquipSlot::ACCESSORY));
    EXPECT_FALSE(Shown(button));
}

TEST_F(RequiredSystemTest, AMaterialRecipeIsMarkedWhenNothingIsMissing) {
    engine::GameObject* cell = Control("cell");
    const VxItemData& result = ItemRow(900, "ingot");
    ItemRow(901, "ore");
    auto recipe = std::make_shared<VxMaterialRecipeData>();
    recipe->Code = 900;
    recipe->Materials = {{"ore", 0}, {"ore", -2}};
    dm().RecipeTables().m_materialRecipeTable.TryAdd(900, recipe);
    marks->ConfirmMixItem(cell, &result);  // every amount 0 or less: nothing is missing
    EXPECT_TRUE(Shown(cell));
    // The table holds this same row object, so changing its materials here changes what the next
    // check reads without adding the row again.
    recipe->Materials = {{"ore", 3}};
    marks->ConfirmMixItem(cell, &result);  // none owned
    EXPECT_FALSE(Shown(cell));
    // Hunter() is first called here, so the two checks above ran before this test selected a
    // character. With 3 ore owned against 3 needed, the exact amount is enough.
    Own(Hunter(), 1, 901, 3);
    marks->ConfirmMixItem(cell, &result);
    EXPECT_TRUE(Shown(cell));
    const VxItemData& other = ItemRow(902, "no recipe");
    // An item without a recipe row is not an error: its cell's mark is switched off, here the one
    // left on by the check before.
    marks->ConfirmMixItem(cell, &other);
    EXPECT_FALSE(Shown(cell));
}

// The holy draw is due with its price in hand; an owned weapon that a craftable recipe takes marks
// the batch mix; a skill book not yet owned whose recipe can be made marks the skill tab.
TEST_F(RequiredSystemTest, TheHolyDrawAndTheCraftableRecipesAreDueWithTheirMaterials) {
    VxCharacterInfo& c = Hunter();
    auto holy = std::make_shared<VxShopGambleData>();
    holy->m_gambleKind = VxGambleKind::GAMBLE_HOLY_DIAMOND;
    // The price names its item by name, not by code, so the item row below must carry exactly this
    // text. With a unit cost of 100, 99 owned is one short and 100 is enough.
    holy->m_costKind = "다이아";
    holy->m_unitCost = 100;
    dm().GambleTables().m_shopGambleTable.TryAdd(VxGambleKind::GAMBLE_HOLY_DIAMOND, holy);
    ItemRow(3, "다이아");
    auto diamonds = Own(c, 1, 3, 99);
    EXPECT_FALSE(marks->ConfirmHolyEnchant());
    diamonds->SetAmount(100);
    EXPECT_TRUE(marks->ConfirmHolyEnchant());

    // Each recipe goes into both the list and the table by code, so a check finds it whether it
    // walks all recipes or looks one up.
    auto addRecipe = [&](std::int32_t code, const std::string& material, std::int64_t amount) {
        auto recipe = std::make_shared<VxItemRecipeData>();
        recipe->Code = code;
        recipe->Materials = {{material, amount}};
        dm().RecipeTables().m_itemRecipes.push_back(recipe);
        dm().RecipeTables().m_itemRecipeTable.TryAdd(code, recipe);
    };
    engine::GameObject* batch = Control("btn_batch_mix");
    ItemRow(960, "sword", VxItemKind::WEAPON);
    ItemRow(961, "great sword", VxItemKind::WEAPON);
    addRecipe(961, "sword", 2);
    auto swords = Own(c, 2, 960, 1);
    EXPECT_FALSE(marks->ConfirmItemCombination(VxItemKind::WEAPON));
    EXPECT_FALSE(Shown(batch));
    // The handle from Own is the live item, so its amount can be raised in place. The recipe for
    // 961 takes 2 swords: 1 is too few, 2 mark the batch button.
    swords->SetAmount(2);
    EXPECT_TRUE(marks->ConfirmItemCombination(VxItemKind::WEAPON));
    EXPECT_TRUE(Shown(batch));
    EXPECT_FALSE(marks->ConfirmItemCombination(VxItemKind::ACCESSORY)) << "only items of the page's kind";
    // The overall check is true as soon as one kind can be combined: the weapons can, although the
    // accessories just answered false.
    EXPECT_TRUE(marks->ConfirmCombination());

    engine::GameObject* skillTab = Control("MENU_SKILL");
    ItemRow(970, "page");
    VxItemData& book = ItemRow(971, "fire book", VxItemKind::SKILL);
    // The deleter does nothing because this list does not own the row, which ItemRow handed out by
    // reference. An ordinary shared_ptr would delete an object it never allocated.
    dm().ItemTables().m_skillItemTable.push_back(std::shared_ptr<VxItemData>(&book, [](VxItemData*) {}));
    addRecipe(971, "page", 5);
    auto pages = Own(c, 3, 970, 5);
    EXPECT_TRUE(marks->ConfirmSkillCombination());
    EXPECT_TRUE(Shown(skillTab));
    // The 5 pages are still there, so the recipe could still be made. Owning the result is the one
    // thing that changes the answer.
    Own(c, 4, 971, 1);
    EXPECT_FALSE(marks->ConfirmSkillCombination()) << "the book is owned already";
    EXPECT_FALSE(Shown(skillTab));
    // The entry is a bare pointer to a row owned elsewhere, so it is taken out before the test
    // ends and cannot be left pointing at a destroyed row.
    dm().ItemTables().m_skillItemTable.clear();
    (void)pages;
}

TEST_F(RequiredSystemTest, TheSeasonPassWantsAStepNotYetReceived) {
    VxBattlePassList steps;
    for (int step : {1, 2, 3}) {
        auto row = std::make_shared<VxBattlePassData>();
        row->m_step = step;
        // The steps need 10, 20 and 30 quests. The 35 set below therefore reach step 3, the last
        // one, and a track is due when its last received step is lower than 3.
        row->m_questCount = step * 10;
        steps.push_back(row);
    }
    dm().BattlePassTables().m_battlePassGroupTable.TryAdd(VxBattlePassKind::BATTLE_PASS_DAILY, steps);
    VxCharacterInfo& c = Hunter();
    auto pass = std::make_shared<VxBattlePassNetInfo>();
    pass->m_passId = 77;
    pass->m_value4 = 35;  // quests: step 3 reached
    auto timed = std::make_shared<VxTimedBattlePassInfo>();
    timed->m_info = pass;
    c.m_battlePassInfos[VxBattlePassKind::BATTLE_PASS_DAILY].push_back(timed);
    const struct {
        // Last received step on the free, ad and paid tracks. With 3, 3, 1 the paid track is two
        // steps behind, which counts when the package is held and is ignored without it.
        std::int32_t free, ad, paid;
        bool package, due;
    } cases[] = {
        {3, 3, 3, false, false}, {3, 3, 1, false, false},  // the pass tier needs the package
        {3, 3, 1, true, true},   {2, 3, 3, false, true},  {3, 2, 3, false, true},
    };
    VxMy* my = VxMy::Instance();
    for (const auto& k : cases) {
        pass->m_value6 = k.free;
        pass->m_value7 = k.ad;
        pass->m_value8 = k.paid;
        my->m_battlePassPackageInfos.clear();
        if (k.package) {
            auto package = std::make_shared<VxTimedBattlePassPackageInfo>();
            package->m_info = std::make_shared<VxBattlePassPackageInfo>();
            package->m_info->m_packageKey = 77;
            my->m_battlePassPackageInfos.push_back(package);
        }
        EXPECT_EQ(marks->ConfirmBattlePass(), k.due) << k.free << k.ad << k.paid << k.package;
    }
}

TEST_F(RequiredSystemTest, TheDailyPresentWantsAClaimableDay) {
    engine::GameObject* button = Control("btn_attendance");
    VxMy* my = VxMy::Instance();
    EXPECT_FALSE(marks->ConfirmDayPresent());  // no record counts as 0
    VxDailyActiveInfo record;
    record.m_rewardKind = static_cast<std::int32_t>(VxEventRewardKind::PRESENT_DAY7);
    // This is the value that opens the day's present: the reward kind stays PRESENT_DAY7
    // throughout, and setting this back to 0 below is enough to clear the mark.
    record.m_activeValue2 = 1;
    my->m_myInfo.SetDailyActiveInfo(record);
    EXPECT_TRUE(marks->ConfirmDayPresent());
    EXPECT_TRUE(Shown(button));
    record.m_activeValue2 = 0;
    my->m_myInfo.SetDailyActiveInfo(record);
    EXPECT_FALSE(marks->ConfirmDayPresent());
    EXPECT_FALSE(Shown(button));
}

TEST_F(RequiredSystemTest, AnEventRewardIsDueForANewEventOrTheNextDaysPresent) {
    VxCharacterInfo& c = Hunter();
    VxEventDayInfo day;
    day.m_eventId = 1;
    c.SetEventDayInfo(day);
    EXPECT_TRUE(VxRequiredSystem::IsEventRewardReady());  // a day event never received from
    VxEventDayRecvInfo dayRecv;
    dayRecv.m_eventId = 1;
    // With the day event settled, it no longer makes the answer true by itself. The timed event
    // checks below depend on that.
    c.SetEventDayRecvInfo(dayRecv);
    EXPECT_FALSE(VxRequiredSystem::IsEventRewardReady());  // received, and no timed events

    VxEventNetInfo event;
    event.m_eventId = 2;
    c.SetEventInfo(event);
    EXPECT_TRUE(VxRequiredSystem::IsEventRewardReady());  // no receive record yet
    VxEventRecvInfo recv;
    recv.m_eventId = 2;
    recv.m_value3 = 3;  // last day received
    recv.m_value4 = 1;  // claimable
    c.SetEventRecvInfo(recv);
    EXPECT_FALSE(VxRequiredSystem::IsEventRewardReady());  // no present for day 4
    VxEventPresentInfo present;
    present.m_eventId = 2;
    // The next day is the last received day plus one, 3 + 1 = 4. Without a present for exactly
    // that day the event is not due, even though the record says claimable.
    present.m_key2 = 4;
    c.SetEventPresentInfo(present);
    EXPECT_TRUE(VxRequiredSystem::IsEventRewardReady());
    // The present for day 4 still exists; clearing the claimable value alone is enough to end the
    // reward.
    recv.m_value4 = 0;
    c.SetEventRecvInfo(recv);
    EXPECT_FALSE(VxRequiredSystem::IsEventRewardReady());
}

TEST_F(RequiredSystemTest, TheMonthPackageWantsAPayingPackageWithTodaysPresent) {
    engine::GameObject* button = Control("btn_month_package");
    auto row = std::make_shared<VxPackageDailyPresentData>();
    row->m_name = "month package";
    dm().PackageTables().m_packageDailyPresentDataTable.TryAdd(row->m_name, row);
    ItemRow(1200, "month package");
    VxCharacterInfo& c = Hunter();
    auto record = std::make_shared<VxPackagePresentInfo>();
    // The record gives an item code, and the daily present row is keyed by name. The name of item
    // 1200 joins the two, so both texts must stay equal.
    record->m_value2 = 1200;
    c.m_packagePresentInfos.push_back(record);
    // Both values are needed: state 0 hides the mark even with something claimable, and state 1
    // hides it with nothing claimable. A claimable value of 2 works like 1.
    const struct {
        std::int32_t state, claimable;
        bool shown;
    } cases[] = {{0, 1, false}, {1, 0, false}, {1, 1, true}, {1, 2, true}};
    for (const auto& k : cases) {
        record->m_active = k.state;
        record->m_value5 = k.claimable;
        marks->ConfirmMonthPackage();
        EXPECT_EQ(Shown(button), k.shown) << k.state << " " << k.claimable;
    }
}

TEST_F(RequiredSystemTest, ABannedRepeatableRewardAloneHidesTheAchievementMark) {
    engine::GameObject* button = Control("btn_achievement");
    VxAchievementManager* achievements = VxAchievementManager::Instance();
    ASSERT_NE(achievements, nullptr);
    auto row = std::make_shared<VxAchievementData>();
    row->m_kind = VxAchievementKind::HUNTER_LEVEL;
    row->m_category = VxAchievementCategory::AC_INFINITY;
    row->m_targetCount = 5;
    row->m_rewards.resize(1);
    row->m_rewards[0].amount = 1;
    dm().AchievementTables()
        .m_achievementCategoryTable.GetOrAdd(VxAchievementCategory::AC_INFINITY)
        .push_back(row);
    VxAchieveNetInfo record;
    record.m_kind = static_cast<std::int32_t>(VxAchievementKind::HUNTER_LEVEL);
    // Equals the row's target of 5, so the goal is just met. The record finds its row by the kind
    // above, stored as a plain integer.
    record.m_value4 = 5;  // the repeatable reward is ready
    achievements->AddAchieve(record);
    EXPECT_TRUE(marks->ConfirmAchievement());
    EXPECT_TRUE(Shown(button));
    // The record stays complete and unclaimed, so the ban alone turns both the answer and the
    // button's mark off.
    achievements->AddBanType(2);
    EXPECT_FALSE(marks->ConfirmAchievement());
    EXPECT_FALSE(Shown(button));
}

// The window checks of the next mastery and passive level: within the hunter's level, and every cost
// of the row (mastery) or level entry (passive) owned; the passive counts from its confirmed level.
TEST_F(RequiredSystemTest, TheNextMasteryAndPassiveLevelWantTheirCostsAndTheHuntersLevel) {
    VxCharacterInfo& c = Hunter();
    c.m_level = 5;
    ItemRow(800, "수련서");
    Own(c, 1, 800, 3);
    auto mastery = std::make_shared<VxHunterMasteryData>();
    // The row of the current level holds the costs of the next one: a record at level 2 reads row
    // 2 to decide on level 3.
    mastery->id = 2;
    mastery->costs = {{"수련서", 3}, {"", 99}};  // a cost without an item name asks for nothing
    dm().StatTables().m_hunterMasteryTable.TryAdd(2, mastery);
    engine::GameObject* control = Control("cell_mastery");
    const auto record = [](std::int32_t level) {
        VxMasteryLevelInfo info;
        info.m_masteryId = level;
        return info;
    };
    marks->ConfirmMastery(control, record(2));
    EXPECT_TRUE(Shown(control)) << "level 3 of a level-5 hunter, costs owned";
    mastery->costs[0].amount = 4;
    marks->ConfirmMastery(control, record(2));
    EXPECT_FALSE(Shown(control)) << "one short";
    mastery->costs[0].amount = 3;
    // Gives the same verdict as the mark without needing a control.
    EXPECT_TRUE(marks->IsRequiredAbility(record(2)));
    marks->ConfirmMastery(control, record(5));
    EXPECT_FALSE(Shown(control)) << "level 6 is above the hunter's level";
    marks->ConfirmMastery(control, record(1));
    EXPECT_FALSE(Shown(control)) << "no row for level 1";

    auto group = std::make_shared<VxHunterPassiveGroupData>();
    group->id = 7;
    group->levels = {{2, {{"수련서", 3}}}};
    dm().PassiveTables().m_hunterPassiveGroupTable.TryAdd(7, group);
    auto level = c.GetOrAddPassiveLevel(7);
    level->SetValue(2);
    engine::GameObject* passive = Control("cell_passive");
    marks->ConfirmPassive(passive, 7);
    EXPECT_TRUE(Shown(passive));
    // If the raised value counted, the check would look for an entry of level 3, which the group
    // does not have, and the mark would go off. That it stays on shows the confirmed level 2 is
    // used.
    level->Add(1);  // raised on this client, not yet answered: the entry of level 2 still counts
    marks->ConfirmPassive(passive, 7);
    EXPECT_TRUE(Shown(passive));
    // The next level is 2 + 1 = 3, now above the hunter's level 2. The 3 cost items are still
    // owned, so the level limit alone clears the mark.
    c.m_level = 2;
    marks->ConfirmPassive(passive, 7);
    EXPECT_FALSE(Shown(passive)) << "level 3 is above the hunter's level";
}

TEST_F(RequiredSystemTest, AnUnreadNoticeOfTheNoticeLanguageMarksTheNoticeButton) {
    engine::GameObject* button = Control("btn_noti");
    VxGameInfo* game = VxGameInfo::Instance();
    const int code = VxSettingManager::Instance()->GetNoticeLanguageCode();
    auto other = std::make_shared<VxNoticeNetInfo>();
    other->m_noticeId = 1;
    other->m_langCode = code + 1;  // another language
    game->AddNotiInfo(other);
    EXPECT_FALSE(marks->ConfirmNoti());
    auto notice = std::make_shared<VxNoticeNetInfo>();
    notice->m_noticeId = 2;
    notice->m_langCode = code;
    game->AddNotiInfo(notice);
    EXPECT_TRUE(marks->ConfirmNoti());
    EXPECT_TRUE(Shown(button));
    // The recomputation sums the notice into the top menu's mark; the tabs and the pass stay clear.
    engine::GameObject* topMenu = Control("btn_top_menu");
    engine::GameObject* equipment = Control("MENU_EQUIPMENT");
    engine::GameObject* pass = Control("btn_battle_pass");
    // This goes through the queued recomputation instead of a single check, because the top menu's
    // mark is set from the sum and ConfirmNoti alone marks just the notice button.
    marks->ConfirmRequired();
    Step(1);
    EXPECT_TRUE(Shown(topMenu));
    EXPECT_FALSE(Shown(equipment));
    EXPECT_FALSE(Shown(pass));
    marks->ReadNotice(2);
    EXPECT_FALSE(marks->ConfirmNoti());
    EXPECT_FALSE(Shown(button));
    // Held mail marks its own button but is not part of the top menu's sum.
    VxMailManager::Instance()->Clear();
    VxMailNetInfo mail;
    mail.m_mailId = 3;
    VxMailManager::Instance()->AddMailInfo(mail);
    engine::GameObject* mailButton = Control("btn_mail");
    // The notice has been read by now, so a mark on the top menu could come from the mail alone;
    // it must stay dark while the mail button lights up.
    marks->ConfirmRequired();
    Step(1);
    EXPECT_TRUE(Shown(mailButton));
    EXPECT_FALSE(Shown(topMenu));
    VxMailManager::Instance()->Clear();
}

TEST_F(RequiredSystemTest, AUsableListedItemMarksTheInventory) {
    engine::GameObject* button = Control("btn_inven");
    const struct {
        VxItemUseKind use;
        bool listed;
        std::int64_t amount;
        bool shown;
    } cases[] = {
        {VxItemUseKind::REPLACE_USE, true, 1, true},   {VxItemUseKind::REPLACE_USE_MULTI, true, 1, true},
        {VxItemUseKind::TIME_REWARD, true, 1, true},   {VxItemUseKind::MOUNT, true, 1, false},
        {VxItemUseKind::REPLACE_USE, false, 1, false}, {VxItemUseKind::REPLACE_USE, true, 0, false},
    };
    std::int32_t code = 1300;
    for (const auto& k : cases) {
        // A fresh character for each case, so that a usable item from an earlier case cannot mark
        // the inventory in a later one. The running code also keeps the item rows apart.
        VxCharacterInfo& c = SelectNewCharacter(static_cast<std::uint64_t>(code));
        VxItemData& row = ItemRow(code, "box " + std::to_string(code));
        row.UseKind = k.use;
        row.ShowInInventory = k.listed;
        Own(c, 1, static_cast<std::uint32_t>(code), k.amount);
        EXPECT_EQ(marks->ConfirmUsableItem(), k.shown) << code;
        // One button serves all cases, so the fourth case also proves that a mark left on by the
        // third is switched off.
        EXPECT_EQ(Shown(button), k.shown) << code;
        ++code;
    }
}

TEST_F(RequiredSystemTest, AnUnreceivedRankRewardMarksTheRankButton) {
    engine::GameObject* button = Control("btn_rank");
    VxGameInfo* game = VxGameInfo::Instance();
    EXPECT_FALSE(marks->ConfirmRankReward());
    auto reward = std::make_shared<VxStageRankRewardInfo>();
    game->SetStageRankRewardInfo(reward);
    EXPECT_TRUE(marks->ConfirmRankReward());
    EXPECT_TRUE(Shown(button));
    // The game info keeps this same object, so a change made here is seen by the next check
    // without setting the reward again.
    reward->m_received = 1;
    EXPECT_FALSE(marks->ConfirmRankReward());
    EXPECT_FALSE(Shown(button));
    // Without a main window the check still answers but marks nothing.
    VxRequiredSystem::Links().mainWindow = [] { return static_cast<engine::GameObject*>(nullptr); };
    reward->m_received = 0;
    EXPECT_TRUE(marks->ConfirmRankReward());
}

TEST_F(RequiredSystemTest, HeldMailMarksTheMailButtonUntilTheLastMailIsRead) {
    engine::GameObject* button = Control("btn_mail");
    VxMailManager* mails = VxMailManager::Instance();
    mails->Clear();
    marks->ConfirmMail();
    EXPECT_FALSE(Shown(button));
    VxMailNetInfo mail;
    mail.m_mailId = 3;
    mails->AddMailInfo(mail);
    marks->ConfirmMail();
    EXPECT_TRUE(Shown(button));
    mails->RemoveMailInfo(3);
    marks->ConfirmMail();
    EXPECT_FALSE(Shown(button));
}

}  // namespace

namespace {

TEST_F(RequiredSystemTest, AControlTheMainWindowHoldsTwiceIsMarkedWhereItIsShown) {
    // Each language layout of the top menu has its own mail button; the hidden layout comes first.
    engine::GameObject* hiddenLayout = Control("pos_top_menu");
    engine::GameObject* shownLayout = Control("pos_top_menu_global");
    // Both buttons have the same name, and the one in the hidden layout comes first. A lookup that
    // took the first match would mark a button nobody sees.
    engine::GameObject* hidden = Control("btn_mail", hiddenLayout);
    engine::GameObject* shown = Control("btn_mail", shownLayout);
    hiddenLayout->SetActive(false);
    auto* mails = VxMailManager::Instance();
    ASSERT_NE(mails, nullptr);
    VxMailNetInfo mail;
    mail.m_mailId = 1;
    mails->AddMailInfo(mail);
    marks->ConfirmMail();
    EXPECT_TRUE(Shown(shown)) << "the mark is on the button the player sees";
    EXPECT_EQ(Mark(hidden), nullptr);

    // After a language change the other layout is shown, and the next recomputation marks it.
    hiddenLayout->SetActive(true);
    shownLayout->SetActive(false);
    // The button is looked up again on each check, so the change of layout is picked up without
    // any notice to the mark system. A remembered control would still point at the layout now
    // hidden.
    marks->ConfirmMail();
    EXPECT_TRUE(Shown(hidden));
}

}  // namespace
