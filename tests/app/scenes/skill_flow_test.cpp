// The skill tab against the test peer on 127.0.0.1: a new player on the tutorial's skill quest opens
// the skill tab from the quest bar, picks the skill book it holds from the list, equips it from the
// popup, and the server's mount answer fills the first slot of the selected preset, counts for the
// quest and lets the player claim its reward; a tap on the filled strip slot takes the book out again.
// A player with five books of a tier mixes them from the skill tab's mix window: the server spends
// them and gives a book of the next tier, and the research result shows that book from the five.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "../../model/item_rows.h"
#include "../../support/skill_peer.h"
#include "../../support/tutorial_peer.h"
#include "client_flow_fixture.h"
#include "engine/ui/recycle.h"
#include "guide/tutorial_system.h"
#include "model/character_info.h"
#include "model/my.h"
#include "model/slot_preset.h"
#include "net/client/transaction_queue.h"
#include "ui/framework/gui.h"
#include "ui/framework/item_element.h"
#include "ui/main/master_window.h"
#include "ui/windows/cell_book_item.h"
#include "ui/windows/research_result_window.h"
#include "ui/windows/skill_book_mix_window.h"

namespace {

using vxflow::ClientFlowTest;
using Type = VxTutorialQuestType;

constexpr std::uint32_t kFireArrowBook = 6001;  // "화염 화살 스킬북", fourth in the skill arrangement
constexpr std::uint64_t kBookUid = 8001;

class SkillFlowTest : public ClientFlowTest {
protected:
    static VxMasterWindow* Master() { return VxGui::Exists() ? VxGui::Instance()->MasterWindow() : nullptr; }
    static bool Shown(const std::string& name) {
        engine::GameObject* obj = engine::test::FindUiObject(name);
        return obj && obj->activeInHierarchy();
    }
    // A new player named so, from the log-in to the main scene with its main window.
    void NewPlayerToMaster(const VxHostScriptOptions& host, const char* name) {
        StartPeers(host, {}, VxDungeonScriptOptions{});
        ASSERT_NO_FATAL_FAILURE(StartClientToLoginMethod(VxLoginMethod::NONE));
        ASSERT_NO_FATAL_FAILURE(GuestLogInAndStart());
        ASSERT_TRUE(Pump([] { return SceneIs(VxSceneType::CREATE); }));
        ASSERT_NO_FATAL_FAILURE(TypeNameAndCreate(name));
        ASSERT_TRUE(ClickWhenTouchable("btn_skip"));
        ASSERT_TRUE(Pump([] { return SceneIs(VxSceneType::MASTER) && Master() != nullptr; }));
    }
    static std::int32_t CurrentQuest() { return VxTutorialSystem::Instance()->Info().m_questId; }
    static std::shared_ptr<VxSlotPreset> SelectedPreset() {
        VxCharacterInfo* character = VxMy::Instance() ? VxMy::Instance()->CharacterInfo() : nullptr;
        return character ? character->GetSelectedSkillPreset() : nullptr;
    }
    // The shown skill list row of that book.
    static engine::GameObject* ListRow(std::uint32_t code) {
        auto* list = engine::FindObjectOfType<VxSkillScrollWrapper>();
        auto* recycle = list ? list->gameObject().GetComponent<engine::ui::RecycleList>() : nullptr;
        if (!recycle) return nullptr;
        for (const auto& row : recycle->rows()) {
            engine::GameObject* obj = row.object.get();
            const VxSkillElement* element = obj ? obj->GetComponent<VxSkillElement>() : nullptr;
            if (obj && obj->activeInHierarchy() && element && element->m_data &&
                element->m_data->Code == static_cast<std::int32_t>(code))
                return obj;
        }
        return nullptr;
    }
};

TEST_F(SkillFlowTest, TheSkillQuestIsDoneByEquippingABookFromTheSkillTab) {
    auto tutorialRecord = std::make_shared<VxTutorialPeerRecord>();
    VxTutorialScriptOptions tutorial;
    tutorial.chain = {{2, Type::T_HUNTER_SLOT_SKILL, 1, {VxTestGain(0, 3, 50)}},
                      {3, Type::T_ITEM_MOUNT_WEAPON, 1, {}}};
    tutorial.rules = {{Type::T_HUNTER_SLOT_SKILL, VxHostMsgId::C2HS_ITEM_MOUNT_SKILL, 1}};
    tutorial.record = tutorialRecord;
    auto skillRecord = std::make_shared<VxSkillPeerRecord>();
    VxHostScriptOptions host;
    host.items = VxTestStarterItems(9001);
    host.items->push_back(VxTestItem(kBookUid, kFireArrowBook, 1));
    VxSkillScriptOptions skills = VxTestSkillOptions();
    skills.items = *host.items;
    skills.record = skillRecord;
    m_hostPart = [tutorial, skills](VxTestPeer::Script next) {
        return VxTutorialScript(tutorial, VxSkillScript(skills, std::move(next)));
    };
    ASSERT_NO_FATAL_FAILURE(NewPlayerToMaster(host, "Novice"));
    ASSERT_TRUE(Pump([] { return CurrentQuest() == 2 && SelectedPreset() != nullptr; }))
        << "the skill quest and the skill presets come with the selection";

    // The quest bar leads to the skill tab; the held book is in the list.
    if (!Shown(VxTutorialSystem::NAVI_BUTTON)) {
        ASSERT_TRUE(ClickWhenTouchable("btn_quest"));
    }
    ASSERT_TRUE(ClickWhenTouchable(VxTutorialSystem::NAVI_BUTTON));
    ASSERT_EQ(Master()->MenuCategory(), VxMenuCategory::MENU_SKILL);
    ASSERT_TRUE(Pump([] { return ListRow(kFireArrowBook) != nullptr; })) << "the book's row never showed";
    ASSERT_TRUE(engine::test::SendClick(ListRow(kFireArrowBook)));
    ASSERT_TRUE(Master()->IsVisibleSkillPopup());
    ASSERT_NE(Master()->GetSelectedSkillItemData(), nullptr);
    EXPECT_EQ(Master()->GetSelectedSkillItemData()->Code, static_cast<std::int32_t>(kFireArrowBook));

    // Equip: the book goes into the first slot of preset 1, and the quest is done.
    ASSERT_TRUE(ClickWhenTouchable("btn_equip_skil"));
    ASSERT_TRUE(Pump([] { return SelectedPreset() && SelectedPreset()->GetUid(0) == kBookUid; }))
        << "the server's preset never came back";
    ASSERT_EQ(HostFrames(VxHostMsgId::C2HS_ITEM_MOUNT_SKILL).size(), 1u);
    const auto mount = HostBody<VxPkt_C2HS_ITEM_MOUNT_SKILL>(VxHostMsgId::C2HS_ITEM_MOUNT_SKILL);
    EXPECT_EQ(mount.m_uniqueId, kBookUid);
    EXPECT_EQ(mount.m_presetIndex, 1);
    EXPECT_EQ(mount.m_slotIndex, 0);
    ASSERT_TRUE(Pump([] { return !Shown("btn_equip_skil"); })) << "an equipped book offers no equip";
    const VxCellSkillSlot* slot = Master()->MainSlot(VxSkillSlotIndex::SKILL_SLOT_1);
    ASSERT_NE(slot, nullptr);
    ASSERT_NE(slot->ItemData(), nullptr) << "the strip shows the book";
    EXPECT_EQ(slot->ItemData()->Code, static_cast<std::int32_t>(kFireArrowBook));

    ASSERT_TRUE(Pump([] { return Shown(VxTutorialSystem::REWARD_BUTTON); })) << "the mount did not count";
    ASSERT_TRUE(ClickWhenTouchable(VxTutorialSystem::REWARD_BUTTON));
    ASSERT_TRUE(Pump([] { return CurrentQuest() == 3; })) << "the next quest did not follow";
    {
        std::lock_guard lock(tutorialRecord->mutex);
        EXPECT_EQ(tutorialRecord->rewarded, std::vector<std::int32_t>{2});
    }

    // A tap on the filled strip slot takes the book out again.
    Master()->CloseSkillPopup();
    Master()->OpenMenu(VxMenuCategory::MENU_SKILL, false);
    engine::GameObject* group = VxUtil::FindChild(&Master()->gameObject(), "main_skill_slot", true);
    ASSERT_NE(group, nullptr);
    ASSERT_TRUE(engine::test::SendClick(VxUtil::FindChild(group, "SKILL_SLOT_1", true)));
    ASSERT_TRUE(Pump([] { return SelectedPreset() && SelectedPreset()->GetUid(0) == 0; }))
        << "the unmount never came back";
    {
        std::lock_guard lock(skillRecord->mutex);
        EXPECT_EQ(skillRecord->mountResults, std::vector<std::uint16_t>{0});
        EXPECT_EQ(skillRecord->unmounted, std::vector<std::uint64_t>{kBookUid});
    }
    for (const std::string& error : LoggedErrors()) ADD_FAILURE() << "logged: " << error;
}

TEST_F(SkillFlowTest, FiveBooksOfATierAreMixedIntoABookOfTheNextTierAndItsResearchResultShows) {
    constexpr std::uint32_t kFirstBook = 6101;  // five tier-2 books the test adds to the item table
    constexpr std::uint64_t kFirstUid = 8101;
    auto skillRecord = std::make_shared<VxSkillPeerRecord>();
    VxHostScriptOptions host;
    host.items = VxTestStarterItems(9001);
    for (std::uint32_t i = 0; i < 5; ++i) host.items->push_back(VxTestItem(kFirstUid + i, kFirstBook + i, 1));
    VxSkillScriptOptions skills = VxTestSkillOptions();
    skills.items = *host.items;
    skills.mixResultCode = kFireArrowBook;  // tier 3
    skills.record = skillRecord;
    m_hostPart = [skills](VxTestPeer::Script next) { return VxSkillScript(skills, std::move(next)); };
    ASSERT_NO_FATAL_FAILURE(NewPlayerToMaster(host, "Mixer"));
    // The rows of the five books, once the log-in has loaded the tables; the held books take them.
    VxDataManager* dm = VxDataManager::Instance();
    VxCharacterInfo* character = VxMy::Instance()->CharacterInfo();
    ASSERT_TRUE(dm && character);
    for (std::uint32_t i = 0; i < 5; ++i) {
        VxItemData* row = vx_test::AddItemRow(*dm, static_cast<std::int32_t>(kFirstBook + i),
                                              "mix book " + std::to_string(i));
        row->Kind = VxItemKind::SKILL;
        row->SubKind = VxItemSubKind::SKILL_BOOK;
        row->Tier = 2;
        const auto held = character->GetItemByCode(row->Code);
        ASSERT_NE(held, nullptr) << "the server's book " << i << " is not held";
        held->RefreshData();
    }

    Master()->OpenMenu(VxMenuCategory::MENU_SKILL, false);
    // While a request waits for its answer the waiting screen takes every touch.
    ASSERT_TRUE(Pump([] { return VxTransactionQueue::Instance().Count() == 0; })) << "an answer never came";
    ASSERT_TRUE(ClickWhenTouchable("btn_skill_mix"));
    VxSkillBookMixWindow* mix = VxGui::Instance()->SkillBookMixWindow();
    ASSERT_NE(mix, nullptr);
    EXPECT_EQ(mix->Tier(), 2);
    ASSERT_EQ(mix->Candidates().size(), 5u) << "the five held tier-2 books are offered";
    ASSERT_TRUE(engine::test::SendClick(VxUtil::FindChild(&mix->gameObject(), "btn_auto_select", true)));
    ASSERT_EQ(mix->Selection().size(), 5u);
    ASSERT_TRUE(engine::test::SendClick(VxUtil::FindChild(&mix->gameObject(), "btn_mix_skillbook", true)));
    ASSERT_TRUE(Pump([this] { return !HostFrames(VxHostMsgId::C2HS_ITEM_COMBINATION_RESEARCH).empty(); }))
        << "the mix request never reached the server";
    ASSERT_TRUE(Pump([] { return VxGui::Instance()->ResearchResultWindow() != nullptr; }))
        << "the research result never showed";

    VxResearchResultWindow* research = VxGui::Instance()->ResearchResultWindow();
    EXPECT_FLOAT_EQ(research->ResultRate(), 1.0f);
    engine::GameObject* grid = VxUtil::FindChild(&research->gameObject(), "grid_material", true);
    ASSERT_NE(grid, nullptr);
    std::vector<std::int32_t> books;
    for (std::size_t i = 0; i < grid->transform().childCount(); ++i)
        if (const auto* cell = grid->transform().GetChild(i)->gameObject().GetComponent<VxCellBookItem>())
            books.push_back(cell->m_data ? cell->m_data->Code : 0);
    EXPECT_EQ(books, (std::vector<std::int32_t>{6101, 6102, 6103, 6104, 6105}));
    {
        std::lock_guard lock(skillRecord->mutex);
        ASSERT_EQ(skillRecord->researches.size(), 1u);
        EXPECT_EQ(skillRecord->researches[0].result, 0);
        EXPECT_EQ(skillRecord->researches[0].itemKind, static_cast<std::int32_t>(VxItemKind::SKILL));
        ASSERT_EQ(skillRecord->researches[0].uses.size(), 5u);
        for (std::size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(skillRecord->researches[0].uses[i].first, kFirstUid + i);
            EXPECT_EQ(skillRecord->researches[0].uses[i].second, 1);
        }
    }
    // The five books are spent and the new one is held.
    ASSERT_TRUE(Pump(
        [character] { return character->GetItemByCode(static_cast<std::int32_t>(kFirstBook)) == nullptr; }));
    for (std::uint32_t i = 0; i < 5; ++i)
        EXPECT_EQ(character->GetItemByCode(static_cast<std::int32_t>(kFirstBook + i)), nullptr) << i;
    EXPECT_NE(character->GetItemByCode(static_cast<std::int32_t>(kFireArrowBook)), nullptr);
    EXPECT_TRUE(mix->Selection().empty()) << "the mix window starts again";
    for (const std::string& error : LoggedErrors()) ADD_FAILURE() << "logged: " << error;
}

}  // namespace
