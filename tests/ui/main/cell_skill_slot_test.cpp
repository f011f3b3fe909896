// The skill slot cell cloned from the game's template: the three looks, the kept row and name of an
// empty equip, the cool-down overlay driven by the running skill and by two given times, and the
// unequip hint.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../windows/window_test_support.h"
#include "actors/skill_slot.h"
#include "core/base/resource_manager.h"
#include "data/tables/item_tables.h"
#include "data/tables/skill_data.h"
#include "data/tables/skill_tables.h"
#include "ui/main/cell_skill_slot.h"

namespace {

class CellSkillSlotTest : public vx_test::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        engine::GameObject* obj = VxResourceManager::Instance()->GetClone(VxCellSkillSlot::TEMPLATE);
        ASSERT_NE(obj, nullptr);
        cell = obj->GetComponent<VxCellSkillSlot>();
        ASSERT_NE(cell, nullptr);
        ASSERT_TRUE(cell->m_goOpenSlot && cell->m_goLockSlot && cell->m_texIcon && cell->m_sprBlock &&
                    cell->m_labCooltime && cell->m_goUnequipDesc && cell->m_labSkillName)
            << "every widget is set in the template";
        VxDataManager* dm = VxDataManager::Instance();
        auto skill = std::make_shared<VxSkillData>();
        skill->m_id = 77;
        dm->SkillTables().m_hunterSkillStringIdxTable.TryAdd("SK_FIRE", skill);
        dm->m_langSkillTable.GetOrAdd(0).GetOrAdd(77) = "Fire Ball";
        VxLangMgr::Instance()->SetLanguage(0);
        book.IconName = "icon_fire_book";
        book.SkillKey = "SK_FIRE";
        running = std::make_shared<VxSkillSlot>();
        running->m_fullCoolTime = 10.0f;
    }
    bool Shown(const engine::Ref<engine::GameObject>& obj) const { return obj && obj->activeSelf(); }
    bool IconShown() const { return cell->m_texIcon->gameObject().activeSelf(); }
    bool OverlayShown() const { return cell->m_sprBlock->gameObject().activeSelf(); }
    float Fill() const { return cell->m_sprBlock->fillAmount(); }
    const std::string& Seconds() const { return cell->m_labCooltime->text; }
    void Cooling(float remaining) {
        running->m_isReady = false;
        running->m_remainCoolTime = remaining;
    }

    VxCellSkillSlot* cell = nullptr;
    VxItemData book;
    std::shared_ptr<VxSkillSlot> running;
};

TEST_F(CellSkillSlotTest, TheThreeLooksAreExclusiveAndEachEmptiesTheOverlay) {
    cell->TickEx(10.0f, 4.0f);
    cell->OpenSlot();
    EXPECT_TRUE(Shown(cell->m_goOpenSlot));
    EXPECT_FALSE(Shown(cell->m_goLockSlot));
    EXPECT_FALSE(IconShown());
    EXPECT_FLOAT_EQ(Fill(), 0.0f);
    EXPECT_EQ(Seconds(), "");

    cell->LockSlot();
    EXPECT_FALSE(Shown(cell->m_goOpenSlot));
    EXPECT_TRUE(Shown(cell->m_goLockSlot));
    EXPECT_FALSE(IconShown());

    cell->TickEx(10.0f, 4.0f);
    cell->EquipSlot(&book);
    EXPECT_FALSE(Shown(cell->m_goOpenSlot));
    EXPECT_FALSE(Shown(cell->m_goLockSlot));
    EXPECT_TRUE(IconShown());
    EXPECT_EQ(cell->m_texIcon->spriteName, "icon_fire_book");
    EXPECT_EQ(cell->m_labSkillName->text, "Fire Ball");
    EXPECT_EQ(cell->ItemData(), &book);
    EXPECT_FLOAT_EQ(Fill(), 0.0f);
    EXPECT_EQ(Seconds(), "");
}

TEST_F(CellSkillSlotTest, AnEmptyEquipHidesTheIconButKeepsTheNameAndTheRow) {
    cell->EquipSlot(&book);
    cell->TickEx(10.0f, 4.0f);
    cell->EquipSlot(nullptr);
    EXPECT_FALSE(IconShown());
    EXPECT_EQ(cell->m_labSkillName->text, "Fire Ball");
    EXPECT_EQ(cell->ItemData(), &book);
    EXPECT_FLOAT_EQ(Fill(), 0.0f);
    EXPECT_EQ(Seconds(), "");
}

TEST_F(CellSkillSlotTest, TickShowsTheRemainingCoolDownInWholeSecondsAndHidesWhenReady) {
    cell->Tick();  // no running skill: nothing
    EXPECT_FALSE(OverlayShown());

    cell->SetSkill(running);
    running->m_isReady = true;
    cell->Tick();
    EXPECT_FALSE(OverlayShown()) << "ready with the overlay hidden changes nothing";

    struct Case {
        float remaining;
        const char* seconds;
        float fill;
    };
    for (const Case& c : {Case{2.6f, "3", 0.26f}, Case{0.4f, "0", 0.04f}, Case{10.0f, "10", 1.0f}}) {
        SCOPED_TRACE(c.remaining);
        Cooling(c.remaining);
        cell->Tick();
        EXPECT_TRUE(OverlayShown());
        EXPECT_TRUE(cell->m_labCooltime->gameObject().activeSelf());
        EXPECT_EQ(Seconds(), c.seconds);
        EXPECT_NEAR(Fill(), c.fill, 1e-5);
    }
    running->m_isReady = true;
    cell->Tick();
    EXPECT_FALSE(OverlayShown());
    EXPECT_FALSE(cell->m_labCooltime->gameObject().activeSelf());
}

TEST_F(CellSkillSlotTest, TickExShowsTheShareOfTwoGivenTimes) {
    cell->TickEx(10.0f, 2.5f);
    EXPECT_TRUE(OverlayShown());
    EXPECT_FLOAT_EQ(Fill(), 0.25f);
    cell->TickEx(10.0f, 7.2f);
    EXPECT_EQ(Seconds(), "7");
    cell->TickEx(10.0f, 0.0f);
    EXPECT_FALSE(OverlayShown());
    cell->TickEx(10.0f, -1.0f);
    EXPECT_FALSE(OverlayShown());
}

TEST_F(CellSkillSlotTest, TheUnequipHintNeedsARunningSkill) {
    cell->SetVisibleUnequipDescription(true);
    EXPECT_FALSE(Shown(cell->m_goUnequipDesc)) << "no running skill";
    cell->SetSkill(running);
    cell->SetVisibleUnequipDescription(true);
    EXPECT_TRUE(Shown(cell->m_goUnequipDesc));
    cell->SetVisibleUnequipDescription(false);
    EXPECT_FALSE(Shown(cell->m_goUnequipDesc));

    cell->m_goUnequipDesc = nullptr;  // a template without the hint
    cell->SetVisibleUnequipDescription(true);
    SUCCEED();
}

TEST_F(CellSkillSlotTest, ALockedCellWithARunningSkillStillTicks) {
    cell->SetSkill(running);
    cell->LockSlot();
    Cooling(5.0f);
    cell->Tick();
    EXPECT_TRUE(OverlayShown());
    EXPECT_EQ(Seconds(), "5");
}

}  // namespace
