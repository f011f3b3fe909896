// The lobby board and the navigation bar: which lobby buttons knock the server or open a window and
// which stay hidden, and the bar's goods, experience line (current, then needed) and gold-gain sequence.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "../../model/item_rows.h"
#include "../../support/net_fixture.h"
#include "data/tables/hunter_tables.h"
#include "engine/ui/controls.h"
#include "engine/ui/tween.h"
#include "model/character_info.h"
#include "model/my.h"
#include "net/client/host_transactions.h"
#include "ui/windows/lobby_window.h"
#include "ui/windows/navi_window.h"
#include "ui/windows/noti_window.h"
#include "window_test_support.h"

namespace {

// Drives the lobby and the navigation bar through the gui object and reads the outcome from the
// transaction queue, the gui's window lists and the labels of child objects. The lobby cases click
// children by name and compare the dungeon types of the knocks left in the queue; no answer is
// given to a knock, so they stay there in click order. NaviTest derives from the same fixture and
// gives a selected character its goods before the bar is created, because the gold held at that
// moment is the base for later gains. Its cases then change the character or the gold item, call
// UpdateWindow and read the labels, or call the bar's setters directly.
class LobbyNaviTest : public vx_test::WindowTest {
protected:
    // Returns the dungeon type of each queued knock in queue order, so one comparison checks the
    // number, the order and the repeats. Only the type is read from the request, so the id 0 given
    // to RequestFor does not matter.
    std::vector<std::uint16_t> Knocks() {
        std::vector<std::uint16_t> out;
        for (auto* t : vx_test::Queued<VxTxnDungeonKnock>()) out.push_back(t->RequestFor(0).m_dungeonType);
        return out;
    }
};

TEST_F(LobbyNaviTest, TheLobbyKnocksForItsThreeContentsEveryClickAndHidesThePackageAndItemBook) {
    gui->CreateLobbyWindow();
    // Taken by value before the second lobby is made, so its size remains the old count for the
    // comparison at the end.
    std::vector<VxWindow*> bases = gui->BaseWindows();
    ASSERT_FALSE(bases.empty());
    auto* lobby = dynamic_cast<VxLobbyWindow*>(bases.back());
    ASSERT_NE(lobby, nullptr);
    for (std::string_view name : VxLobbyWindow::BUTTON_NAMES)
        EXPECT_NE(Child(lobby, std::string(name).c_str()), nullptr) << name;
    EXPECT_FALSE(Child(lobby, "btn_package")->activeSelf());
    // activeSelf is an object's own flag, so this proves that the mark is switched off itself and
    // not merely hidden along with its button.
    EXPECT_FALSE(Child(Child(lobby, "btn_package"), "spr_new")->activeSelf());
    EXPECT_FALSE(Child(lobby, "btn_itembook")->activeSelf());
    EXPECT_EQ(lobby->MissionButton(), Child(lobby, "btn_mission"));
    EXPECT_EQ(lobby->AchievementButton(), Child(lobby, "btn_journal"));
    EXPECT_EQ(lobby->GuardinButton(), Child(lobby, "btn_guardian_info"));

    for (const char* idle : {"btn_mine", "btn_defense", "btn_inven", "btn_passive", "btn_material",
                             "btn_guardian_info", "btn_forge", "btn_shop", "btn_journal"})
        SendClick(Child(lobby, idle));
    // Checked before the working buttons are clicked, so the four knocks compared below can come
    // from those clicks alone.
    EXPECT_TRUE(vx_test::Queued<VxTxnDungeonKnock>().empty()) << "the idle buttons start nothing";
    EXPECT_TRUE(gui->IsNothingPushWindow()) << "and open nothing";

    SendClick(Child(lobby, "btn_auto_hunting"));
    SendClick(Child(lobby, "btn_adventure"));
    // The second click comes while the first knock is still queued: it must add another knock,
    // hence the two zeros in the expected list.
    SendClick(Child(lobby, "btn_adventure"));
    SendClick(Child(lobby, "btn_mission"));
    EXPECT_EQ(Knocks(), (std::vector<std::uint16_t>{3, 0, 0, 1})) << "supply depot, stage twice, mission";

    SendClick(Child(lobby, "btn_noti"));
    EXPECT_NE(gui->NotiWindow(), nullptr);

    gui->CreateLobbyWindow();
    EXPECT_EQ(gui->BaseWindows().size(), bases.size() + 1) << "every call makes a new lobby";
}

// The guide scripts point at lobby buttons by name: each must be a child of the lobby's template.
TEST_F(LobbyNaviTest, EveryLobbyButtonAGuideScriptFocusesIsInTheLobby) {
    std::ifstream in(std::string(VX_SOURCE_DIR) + "/content/guide/guide_scripts.xml");
    ASSERT_TRUE(in.good());
    // The extra parentheses around the first iterator are needed: without them the line would
    // declare a function instead of a string.
    const std::string xml((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    gui->CreateLobbyWindow();
    auto* lobby = dynamic_cast<VxLobbyWindow*>(gui->BaseWindows().back());
    ASSERT_NE(lobby, nullptr);
    // A plain text search, so it matches only when the child attribute follows the window
    // attribute after exactly one space. The name runs from the end of this key to the next quote.
    const std::string key = "window=\"lobby\" child=\"";
    int found = 0;
    for (std::size_t at = xml.find(key); at != std::string::npos; at = xml.find(key, at + 1)) {
        const std::size_t begin = at + key.size();
        const std::string child = xml.substr(begin, xml.find('"', begin) - begin);
        ++found;
        EXPECT_NE(Child(lobby, child.c_str()), nullptr) << child;
    }
    // Without this, a script file in which the key never matches would pass with nothing checked.
    EXPECT_GT(found, 0);
}

class NaviTest : public LobbyNaviTest {
protected:
    void SetUp() override {
        LobbyNaviTest::SetUp();
        character = VxTestSelectCharacter(7);
        ASSERT_NE(character, nullptr);
        // The colour code is part of the name on purpose: the bar must show it as typed, which
        // needs the label's encoding switched off.
        character->m_nickname = "[ff0000]Ann";
        character->m_level = 12;
        VxDataManager& dm = *VxDataManager::Instance();
        // The gold item is kept so that a test can change its amount later; the gem amount stays
        // fixed and needs no handle.
        gold = vx_test::OwnItem(*character, vx_test::AddItemRow(dm, 4, "gold"), 1000);
        vx_test::OwnItem(*character, vx_test::AddItemRow(dm, 3, "gem"), 12345);
        VxMy::Instance()->m_myInfo.m_cp = 2500;
        gui->CreateNaviWindow();
        navi = gui->NaviWindow();
        ASSERT_NE(navi, nullptr);
    }
    // Gives a marker text for a missing or inactive effect, so a hidden effect cannot be mistaken
    // for one that still carries an old text.
    std::string Gain() {
        engine::GameObject* vfx = Child(navi, "vfx_gold");
        return vfx && vfx->activeSelf() ? Label(navi, "vfx_gold") : std::string("<hidden>");
    }
    VxCharacterInfo* character = nullptr;
    std::shared_ptr<VxItemInfo> gold;
    VxNaviWindow* navi = nullptr;
};

TEST_F(NaviTest, TheBarShowsTheGoodsAndTheGoldSequenceShowsOnlyRises) {
    EXPECT_EQ(Gain(), "<hidden>") << "no gain effect for the gold held at Init";
    EXPECT_EQ(Label(navi, "lab_cp"), "2,500");
    EXPECT_EQ(Label(navi, "lab_gem"), "12,345");
    EXPECT_EQ(Label(navi, "lab_level"), "Lv.12");
    EXPECT_EQ(Label(navi, "lab_nick"), "[ff0000]Ann");
    EXPECT_FALSE(Child(navi, "lab_nick")->GetComponent<engine::ui::Label>()->supportEncoding);

    struct GoldStep {
        double gold;
        std::string gain;  // the effect's text after the refresh
        double last;
        const char* shown;  // the gold label
    };
    // The rows build on each other, since the bar compares with the last gold it saw. From 1000 to
    // 1500 gives "+ 500"; the fall to 900 leaves that text alone but lowers the base, so the
    // return to 1500 gives 1500 - 900 = "+ 600".
    const GoldStep steps[] = {
        {1500, "+ 500", 1500, "1,500"},
        {900, "+ 500", 900, "900"},      // a fall shows nothing new and lowers the last gold
        {1500, "+ 600", 1500, "1,500"},  // the full rise from the lower amount
        {1500, "+ 600", 1500, "1,500"},  // no change, no restart
    };
    for (const GoldStep& s : steps) {
        SCOPED_TRACE(s.gold);
        gold->SetAmount(s.gold);
        navi->UpdateWindow();
        EXPECT_EQ(Gain(), s.gain);
        EXPECT_EQ(navi->LastGold(), s.last);
        EXPECT_EQ(Label(navi, "lab_gold"), s.shown);
    }
    auto* tween = Child(navi, "vfx_gold")->GetComponent<engine::ui::Tween>();
    ASSERT_NE(tween, nullptr);
    // Moves the effect forward first; a restart could not be told from an effect that had never
    // advanced.
    Step(30);
    const float midway = tween->tweenFactor();
    navi->SetIncreaseGold(7);
    EXPECT_EQ(Gain(), "+ 7") << "a second gain replaces the text";
    EXPECT_LT(tween->tweenFactor(), midway) << "and restarts the effect";
}

TEST_F(NaviTest, TheExperienceLineShowsTheCurrentThenTheNeededAmount) {
    auto row = std::make_shared<VxExpData>();
    row->level = 13;
    row->requiredExp = 800;
    // The row's key has to equal the character's level for the needed amount to be found. With 300
    // held of 800 the slider stands at 300 / 800 = 0.375.
    VxDataManager::Instance()->HunterTables().m_expTable.TryAdd(13, row);
    character->SetLevel(13);
    character->m_exp = 300;
    navi->UpdateWindow();
    EXPECT_EQ(Label(navi, "lab_exp"), "300 / 800") << "the current amount first";
    auto* bar = Child(navi, "my_exp")->GetComponent<engine::ui::Slider>();
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->value(), 0.375f);
}

TEST_F(NaviTest, TheWorldBossHidesTheInfoAndTheGoldUntilAnotherKind) {
    navi->SetGameMode(VxDungeonType::WORLD_BOSS);
    EXPECT_FALSE(Child(navi, "pos_info")->activeSelf());
    EXPECT_FALSE(Child(navi, "gold")->activeSelf());
    navi->SetGameMode(VxDungeonType::STAGE);
    EXPECT_TRUE(Child(navi, "pos_info")->activeSelf());
    EXPECT_TRUE(Child(navi, "gold")->activeSelf());
    // The gold has its own switch besides the game mode: it goes off here although the stage mode
    // has just shown it.
    navi->SetVisibleGold(false);
    EXPECT_FALSE(Child(navi, "gold")->activeSelf());
}

}  // namespace
