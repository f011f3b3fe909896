// The main window's option change step of the automatic option change: the dice cost (one more per
// fixed option), the changeable-option test over the item's transcend levels, and the end of the
// automatic change when a step cannot be taken.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../../model/model_fixture.h"
#include "data/tables/enchant_tables.h"
#include "guide/order_popup_system.h"
#include "model/character_info.h"
#include "model/game_info.h"
#include "model/my.h"
#include "model/option_effect.h"
#include "ui/main/master_window.h"

namespace {

using vxtest::ModelFixture;

// Each test has one character who owns a weapon named "blade" and a master window made on a bare
// game object, with that weapon set directly as its selection. Tests add options and dice, then
// ask the window for the cost, for a changeable option or for a step of the automatic change.
// Whether the automatic change runs is kept in VxGameInfo, and notices are caught in a vector
// through the replaced link.
class MasterWindowOptionTest : public ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        VxMy* my = VxMy::Instance();
        my->m_myInfo.m_characterInfos.push_back(std::make_shared<VxCharacterInfo>());
        character = my->m_myInfo.m_characterInfos.back().get();
        character->m_characterId = 1;
        my->m_myInfo.m_selectedCharacterId = 1;
        // The dice row takes its name from the window's own constant; the code 900 is only this
        // fixture's choice.
        ItemRow(900, VxMasterWindow::DICE_NAME);
        ItemRow(100, "blade", VxItemKind::WEAPON);
        // The position of a row is the option slot and its level is what opens that slot: slot 0
        // at level 0, slot 1 at level 2. There is no third row, so a third option stays out of
        // reach.
        for (int level : {0, 2}) {
            auto row = std::make_shared<VxItemTrancendData>();
            row->ItemName = "blade";
            row->Level = level;
            row->OptionGroupName = "g";
            dm().EnchantTables().m_itemTrancendGroupTable.GetOrAdd("blade").push_back(row);
        }
        item = Own(*character, 1, 100, 1);
        engine::Ref<engine::GameObject> go = engine::GameObject::Create("root_master_new");
        master = go->AddComponent<VxMasterWindow>();
        master->m_selectedItem = item;
        // The link is shared static state and the lambda holds this fixture, so the old one is
        // kept for TearDown.
        m_savedNotice = VxOrderPopupSystem::Links().addSimpleMessage;
        VxOrderPopupSystem::Links().addSimpleMessage = [this](const std::string&, const std::string& text,
                                                              bool) { notices.push_back(text); };
    }
    void TearDown() override {
        VxOrderPopupSystem::Links().addSimpleMessage = m_savedNotice;
        ModelFixture::TearDown();
    }
    void Dice(std::int64_t amount) { Own(*character, 2, 900, amount); }
    void Option(bool fixed) {
        auto option = std::make_shared<VxOptionEffect>();
        option->m_locked = fixed;
        item->m_options.push_back(option);
    }
    void StartAutoChange() {
        auto wanted = std::make_shared<std::vector<const VxOptionData*>>();
        // A single null entry makes the list non-empty; the assertion below confirms that this is
        // enough for the automatic change to count as running.
        wanted->push_back(nullptr);
        VxGameInfo::Instance()->SetOptionAutoChangeSelectedOptionDatas(wanted, 1);
        ASSERT_TRUE(VxGameInfo::Instance()->IsOptionAutoChanging());
    }

    VxCharacterInfo* character = nullptr;
    std::shared_ptr<VxItemInfo> item;
    VxMasterWindow* master = nullptr;
    std::vector<std::string> notices;
    std::function<void(const std::string&, const std::string&, bool)> m_savedNotice;
};

TEST_F(MasterWindowOptionTest, TheCostIsOneDicePlusOnePerFixedOption) {
    // Without an item the cost is the basic one dice. With two of three options fixed it is 1 + 2
    // = 3.
    EXPECT_EQ(VxMasterWindow::GetOptionChangeCost(nullptr), 1);
    EXPECT_EQ(VxMasterWindow::GetOptionChangeCost(item.get()), 1);
    Option(true);
    Option(false);
    Option(true);
    EXPECT_EQ(VxMasterWindow::GetOptionChangeCost(item.get()), 3);
}

TEST_F(MasterWindowOptionTest, AnOptionIsChangeableInAReachedSlotThatIsNotFixed) {
    struct Case {
        std::vector<bool> fixed;
        int growth;
        bool changeable;
    };
    const Case cases[] = {
        {{}, 5, false},             // no options
        {{true}, 5, false},         // the only option is fixed
        {{false}, 0, true},         // slot 0 opens at level 0
        {{true, false}, 1, false},  // slot 1 opens at level 2
        {{true, false}, 2, true},
        {{true, true, false}, 9, false},  // a third option has no transcend level
    };
    for (const Case& c : cases) {
        // The same item serves all cases and Option() appends, so the options of the case before
        // must go first.
        item->m_options.clear();
        for (bool f : c.fixed) Option(f);
        item->m_growthLevel = c.growth;
        EXPECT_EQ(VxMasterWindow::HasChangeableOption(*item), c.changeable)
            << c.fixed.size() << " options, growth " << c.growth;
    }
    // A default-made item has no transcend rows behind it, and the answer is false.
    VxItemInfo rowless;
    EXPECT_FALSE(VxMasterWindow::HasChangeableOption(rowless));
}

TEST_F(MasterWindowOptionTest, AStepThatCannotBeTakenEndsTheAutomaticChange) {
    Option(false);
    StartAutoChange();
    EXPECT_FALSE(master->SendOptionChange());  // no dice
    EXPECT_FALSE(VxGameInfo::Instance()->IsOptionAutoChanging());

    // With two fixed options the cost is 3, so five dice are enough and the second refusal can
    // only come from having nothing to change.
    Dice(5);
    item->m_options.front()->m_locked = true;  // nothing left to change
    Option(true);
    // Started again, because the first refusal ended the automatic change.
    StartAutoChange();
    EXPECT_FALSE(master->SendOptionChange());
    EXPECT_FALSE(VxGameInfo::Instance()->IsOptionAutoChanging());
    EXPECT_EQ(notices.size(), 2u) << "a notice for each refused step (dice short, then nothing to change)";
}

TEST_F(MasterWindowOptionTest, APaidChangeableStepKeepsTheAutomaticChangeRunning) {
    Option(false);
    Option(true);
    // One fixed option makes the cost 1 + 1, so the dice are just enough. The free option is in
    // slot 0, which is open at level 0.
    Dice(2);  // cost 2
    StartAutoChange();
    EXPECT_TRUE(master->SendOptionChange());
    EXPECT_TRUE(VxGameInfo::Instance()->IsOptionAutoChanging());

    master->m_selectedItem = nullptr;  // nothing selected: nothing happens
    // Also false, but unlike a refused step this leaves the automatic change running.
    EXPECT_FALSE(master->SendOptionChange());
    EXPECT_TRUE(VxGameInfo::Instance()->IsOptionAutoChanging());
}

}  // namespace
