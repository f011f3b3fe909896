// The competition cells on their templates: the ranking line ("-" rules, frames for 1 to 3 and 4, a
// score of 2.5 as 2 in a row and 2.5 in the own line, another player's name shown as typed), the plain
// ranking lines (points and level), the rank reward range texts and their item cells, the season reward
// group's kind text and items, the referral quest states and slots, the request cell's accept and
// reject; and every resource and text these cells and windows name.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../framework/content_resources.h"
#include "cell_fixture.h"
#include "data/tables/reward_tables.h"
#include "data/tables/slot_tables.h"
#include "managers/recommend_manager.h"
#include "net/client/host_transactions.h"
#include "ui/cells/arena_rank_cell.h"
#include "ui/cells/cell_rank.h"
#include "ui/cells/cell_rank_reward.h"
#include "ui/cells/cell_recommend.h"
#include "ui/cells/cell_recommend_quest.h"
#include "ui/cells/cell_recommend_request.h"
#include "ui/cells/cell_reward_item.h"
#include "ui/cells/cell_season_reward.h"
#include "ui/cells/reward_grid.h"
#include "ui/windows/event_season_reward_info_window.h"

namespace vx_test {
namespace {

// Builds the records that the competition cells are fed with, each with just the fields these
// tests check. Names carry colour markup where a test has to prove that it is not interpreted.
class ContestCellsTest : public CellTest {
protected:
    static VxRankEntryInfo Entry(std::int32_t rank, double score) {
        VxRankEntryInfo entry;
        entry.m_score.m_rank = rank;
        entry.m_score.m_score = score;
        // With encoding on, a label would take the bracketed part as a colour and show only "Red".
        entry.m_profile.m_name = "[ff0000]Red";
        entry.m_profile.m_level = 30;
        return entry;
    }
    // All rows share one quest kind, so in the tests below the quests differ only by code and
    // text.
    static std::shared_ptr<VxRecommendQuestData> QuestRow(std::int32_t code, std::int32_t target) {
        auto row = std::make_shared<VxRecommendQuestData>();
        row->Code = code;
        row->Kind = VxRecommendQuestKind::RQ_CLEAR_STAGE;
        row->TargetCount = target;
        row->Text3 = "quest " + std::to_string(code);
        return row;
    }
    // The user id links the slot to that user's progress record, and done is the number of quests
    // already rewarded.
    static VxRecommendSlotInfo Slot(std::int32_t index, std::uint64_t user, std::int32_t done) {
        VxRecommendSlotInfo slot;
        slot.m_firstId = user;
        slot.m_value2 = index;
        slot.m_value3 = done;
        slot.m_profile.m_name = "Friend";
        return slot;
    }
};

TEST_F(ContestCellsTest, TheRankingLineShowsDashesFramesAndPointsByItsRules) {
    VxCharacterInfo& me = Character();
    me.m_nickname = "Me";
    // An own score carries no name, so the cell takes it from the selected character; without this
    // line "Me" could not be expected below.
    VxMy::Instance()->m_myInfo.m_selectedCharacterId = me.m_characterId;
    VxArenaRankCell* cell = CloneCell<VxArenaRankCell>(VxArenaRankCell::TEMPLATE);
    ASSERT_NE(cell, nullptr);
    struct Case {
        std::int32_t rank;
        double score;
        bool frame;
        const char* sprite;
        const char* rankText;
        const char* points;
    };
    // Rank 3 is the last with a numbered frame and rank 4 the first with the "empty" sprite. Rank
    // 0 has no frame and shows a dash. A score of 2.5 is cut to 2, and 0.5 is cut to 0, which is
    // shown as a dash.
    const Case cases[] = {
        {1, 1000, true, "frame_rank_1", "1", "1,000"},
        {3, 2.5, true, "frame_rank_3", "3", "2"},
        {4, 50, true, "empty", "4", "50"},
        {0, 50, false, "", "-", "50"},
        {7, 0.5, true, "empty", "7", "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        const VxRankEntryInfo entry = Entry(c.rank, c.score);
        cell->SetRankInfo(&entry, false);
        EXPECT_EQ(Text(cell, "lab_rank"), c.rankText);
        EXPECT_EQ(Active(cell, "spr_rank_bg"), c.frame);
        // The sprite name is compared only when the frame is visible, since a hidden frame may
        // keep the sprite of the case before.
        if (c.frame) {
            EXPECT_EQ(SpriteName(cell, "spr_rank_bg"), c.sprite);
        }
        EXPECT_EQ(Text(cell, "lab_point"), c.points);
        EXPECT_EQ(Text(cell, "lab_level"), "Lv. 30");
        EXPECT_EQ(Text(cell, "lab_nickname"), "[ff0000]Red");
        EXPECT_FALSE(VxRowWidgets::Label(&cell->gameObject(), "lab_nickname")->supportEncoding)
            << "another player's name is shown as typed";
    }
    const VxRankEntryInfo row = Entry(2, 2.5);
    EXPECT_EQ(VxArenaRankCellData::From(0, row, false).pointText, "2") << "a row cuts the score";
    // Converting 1e300 straight to a 64-bit integer is undefined in C++, so the score has to be
    // limited to the range first. The next check does the same for the lower end.
    EXPECT_EQ(VxArenaRankCellData::From(0, Entry(2, 1e300), false).pointText, "9,223,372,036,854,775,807")
        << "a score beyond the 64-bit range shows its nearest end";
    EXPECT_EQ(VxArenaRankCellData::From(0, Entry(2, -1e300), false).pointText, "-9,223,372,036,854,775,808");
    // The own line comes through the overload that takes a bare score. It keeps the fraction,
    // unlike a row for another player.
    VxRankScore own;
    own.m_rank = 2;
    own.m_score = 2.5;
    cell->SetRankInfo(&own, false);
    EXPECT_EQ(Text(cell, "lab_point"), "2.5") << "the own line shows it as it is";
    EXPECT_EQ(Text(cell, "lab_nickname"), "Me");
    EXPECT_EQ(SpriteName(cell, "spr_rank_bg"), "frame_rank_2");
    // SetRankInfo accepts two pointer types, so a plain nullptr would be ambiguous and the cast
    // picks the own-score overload. The cell was filled before, so the dashes also prove that the
    // old texts are replaced.
    cell->SetRankInfo(static_cast<const VxRankScore*>(nullptr), false);
    for (const char* label : {"lab_rank", "lab_level", "lab_nickname", "lab_point"})
        EXPECT_EQ(Text(cell, label), "-");
    EXPECT_FALSE(Active(cell, "spr_rank_bg"));
}

// Both cell types get the same entry, so the cases show where they differ: points are grouped by
// thousands, the level is not and ends in "Lv".
TEST_F(ContestCellsTest, ThePlainRankLinesShowRankNameAndTheWholeScoreAsPointsOrLevel) {
    SetText(VxCellRank::TEXT_RANK, "No. {0}");
    VxCellRank* points = CloneCell<VxCellRank>(VxCellRank::TEMPLATE);
    VxCellLevelRank* level = CloneCell<VxCellLevelRank>(VxCellLevelRank::TEMPLATE);
    ASSERT_NE(points, nullptr);
    ASSERT_NE(level, nullptr);
    EXPECT_TRUE(Has(points, "spr_league"));
    EXPECT_TRUE(Has(level, "spr_league"));
    struct Case {
        std::int32_t rank;
        double score;
        const char* points;
        const char* level;
    };
    // The fraction is dropped, not rounded: 1234567.9 stays at 1,234,567. A score of 0.9 gives "0"
    // here, where the arena line would show a dash.
    const Case cases[] = {
        {1, 1234567.9, "1,234,567", "1234567 Lv"},
        {12, 57.5, "57", "57 Lv"},
        {3, 0.9, "0", "0 Lv"},
        {4, 1e300, "9,223,372,036,854,775,807", "9223372036854775807 Lv"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        const VxRankEntryInfo entry = Entry(c.rank, c.score);
        points->SetRankInfo(entry);
        level->SetRankInfo(entry);
        const std::string rank = "No. " + std::to_string(c.rank);
        EXPECT_EQ(Text(points, "lab_rank"), rank);
        EXPECT_EQ(Text(level, "lab_rank"), rank);
        EXPECT_EQ(Text(points, "lab_value"), c.points);
        EXPECT_EQ(Text(level, "lab_value"), c.level);
        EXPECT_EQ(Text(points, "lab_name"), "[ff0000]Red");
        EXPECT_EQ(Text(level, "lab_name"), "[ff0000]Red");
    }
    // The casts give the list a single element type, because the two cells are of different
    // classes.
    for (engine::Component* line :
         {static_cast<engine::Component*>(points), static_cast<engine::Component*>(level)}) {
        engine::ui::Label* name = VxRowWidgets::Label(&line->gameObject(), "lab_name");
        ASSERT_NE(name, nullptr);
        EXPECT_FALSE(name->supportEncoding) << "another player's name is shown as typed";
    }
}

TEST_F(ContestCellsTest, ARankRewardRowNamesItsRangeAndListsItsItemsWithAnAmount) {
    SetText(81, "{0}위");
    SetText(82, "{0}위 이하");
    SetText(83, "{0}~{1}위");
    ItemRow(901, "Gem");
    struct Case {
        std::int32_t from, to;
        const char* text;
    };
    // Three forms are chosen by the ends of the range: equal ends name one rank, two different
    // ends name both, and an upper end of 0 leaves the range open, as in 101 and below.
    const Case cases[] = {{1, 1, "1위"}, {4, 10, "4~10위"}, {101, 0, "101위 이하"}};
    for (const Case& c : cases) {
        VxRankRewardData row;
        row.rankFrom = c.from;
        row.rankTo = c.to;
        EXPECT_EQ(VxCellRankReward::RangeText(row), c.text);
    }
    VxCellRankReward* cell = CloneCell<VxCellRankReward>(VxCellRankReward::TEMPLATE);
    ASSERT_NE(cell, nullptr);
    VxRankRewardData row;
    row.rankFrom = 2;
    row.rankTo = 3;
    // Of the four rewards, the second and third have amount 0, so the cells for 5 and 1 remain.
    row.rewards = {{"Gem", 5}, {"Gem", 0}, {"", 0}, {"Gem", 1}};
    cell->SetData(row);
    EXPECT_EQ(Text(cell, "lab_rank"), "2~3위");
    EXPECT_EQ(Children(VxRowWidgets::Find(&cell->gameObject(), "grid_items")).size(), 2u)
        << "amount 0 gets no cell";
}

// The same cell is filled again and again, so each step also checks what is left from the step
// before.
TEST_F(ContestCellsTest, ASeasonRewardGroupNamesItsKindAndListsEveryItem) {
    // The label's text id is 85 plus the kind. Only the ids for kinds 0 and 3 are given texts
    // here: 85 + 0 and 85 + 3 = 88.
    SetText(85, "kind 0");
    SetText(88, "kind 3");
    ItemRow(901, "Gem");
    ItemRow(902, "Coin");
    VxCellSeasonReward* cell = CloneCell<VxCellSeasonReward>(VxEventSeasonRewardInfoWindow::LINE_TEMPLATE);
    ASSERT_NE(cell, nullptr);
    cell->Init();
    const auto item = [](std::uint32_t code, std::int32_t count) {
        VxItemCountInfo info;
        info.m_itemCode = code;
        info.m_count = count;
        return info;
    };
    // Reads the count label of each child in grid order, so one comparison covers the number of
    // cells, their order and their amounts.
    const auto counts = [cell] {
        std::vector<std::string> out;
        for (engine::GameObject* c : Children(VxRowWidgets::Find(&cell->gameObject(), "grid_items")))
            out.push_back(Text(c->GetComponent<VxCellRewardItem>(), "lab_count"));
        return out;
    };
    VxSeasonRewardGroup group;
    group.m_value1 = 3;
    group.m_items = {item(901, 5), item(902, 2)};
    cell->SetData(group);
    EXPECT_EQ(Text(cell, "lab"), "kind 3") << "text 85 + kind";
    EXPECT_EQ(counts(), (std::vector<std::string>{"5", "2"}));
    group.m_value1 = 0;
    group.m_items = {item(902, 1)};
    cell->SetData(group);
    EXPECT_EQ(Text(cell, "lab"), "kind 0");
    // Without emptying the grid, the two cells of the first group would still be there and the
    // list would have three entries.
    EXPECT_EQ(counts(), (std::vector<std::string>{"1"})) << "the grid is emptied first";
    // These kinds lie on both sides of the accepted range. The label must stay at "kind 0" from
    // the previous group, while the items are still replaced.
    for (const std::int32_t other : {9, 7, -1}) {
        SCOPED_TRACE(other);
        group.m_value1 = other;
        group.m_items = {item(901, 4)};
        cell->SetData(group);
        EXPECT_EQ(Text(cell, "lab"), "kind 0") << "another kind keeps the label";
        EXPECT_EQ(counts(), (std::vector<std::string>{"4"})) << "and still lists its items";
    }
}

TEST_F(ContestCellsTest, AReferralQuestShowsItsProgressCappedAndItsRewardOnlyWhenDue) {
    auto& table = dm->SlotTables().m_recommendQuestTable;
    // The rows must be in the table before the cells look them up. Each one has a target of 10.
    for (int code = 1; code <= 4; ++code) table.GetOrAdd(code) = QuestRow(code, 10);
    VxRecommendQuestInfo progress;
    // The record's id equals the slot's user id 50, which is how the cell finds the progress that
    // belongs to its slot.
    progress.m_firstId = 50;
    progress.m_values = {0, 12};  // past the target: shown as the target
    VxRecommendManager::Instance()->AddRecommendQuestInfo(progress);

    struct Case {
        std::int32_t code;
        bool complete;
        bool reward;
    };
    // The slot has 2 quests done, so codes 1 and 2 are complete. Code 3 is next and has reached
    // its target, so its reward is due. Code 4 has the same progress but must wait for its turn.
    const Case cases[] = {{1, true, false}, {2, true, false}, {3, false, true}, {4, false, false}};
    const VxRecommendSlotInfo slot = Slot(1, 50, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        VxCellRecommendQuest* cell = CloneCell<VxCellRecommendQuest>(VxCellRecommendQuest::TEMPLATE);
        ASSERT_NE(cell, nullptr);
        cell->Init();
        cell->SetQuestData(*table.GetOrAdd(c.code));
        cell->SetInfo(&slot);
        // The counter is 12 and the target 10, so the text is capped at 10/10.
        EXPECT_EQ(Text(cell, "lab_progress"), "[fb191a]10/10");
        EXPECT_EQ(Active(cell, "spr_complete"), c.complete);
        EXPECT_EQ(Active(cell, "btn_reward"), c.reward);
        if (c.reward) {
            SendClick(VxRowWidgets::Find(&cell->gameObject(), "btn_reward"));
            const auto claims = Queued<VxTxnRecommandMasterReward>();
            // Code 3 is the sole case with a reward, so exactly one claim is queued in the whole
            // loop. It names the slot by its index, not by the user or the quest.
            ASSERT_EQ(claims.size(), 1u);
            EXPECT_EQ(claims[0]->RequestFor(1).m_slotIndex, 1);
        }
        // Clearing the slot after it was filled proves that neither the progress nor the reward
        // button survives from the earlier user.
        cell->SetInfo(nullptr);
        EXPECT_EQ(Text(cell, "lab_progress"), "[fb191a]0/10") << "an empty slot";
        EXPECT_FALSE(Active(cell, "btn_reward"));
    }
    // This record has an empty value list, so the counter for the quest cannot be read from it and
    // counts as 0.
    VxRecommendQuestInfo shortList;
    shortList.m_firstId = 51;
    EXPECT_EQ(VxCellRecommendQuest::Progress(&shortList, *table.GetOrAdd(2)), 0) << "a missing counter is 0";
}

TEST_F(ContestCellsTest, AReferralSlotShowsItsUserOrTheEmptyLineAndADoneUserCannotBeDeleted) {
    auto& table = dm->SlotTables().m_recommendQuestTable;
    // Init makes the quest cells from this table, so the four rows have to exist before the cell
    // is initialised.
    for (int code = 1; code <= 4; ++code) table.GetOrAdd(code) = QuestRow(code, 10);
    VxCellRecommend* cell = CloneCell<VxCellRecommend>(VxCellRecommend::TEMPLATE);
    ASSERT_NE(cell, nullptr);
    cell->Init();
    EXPECT_EQ(cell->QuestCells().size(), 4u) << "one quest cell per quest row";
    cell->SetInfo(nullptr);
    EXPECT_EQ(Text(cell, "lab_nick"), "나를 추천해 줄 사람 슬롯");
    EXPECT_FALSE(Active(cell, "btn_delete"));
    EXPECT_FALSE(Active(cell, "spr_regist"));
    // One quest done is below the last step, so the slot may still be deleted.
    const VxRecommendSlotInfo busy = Slot(2, 60, 1);
    cell->SetInfo(&busy);
    EXPECT_EQ(Text(cell, "lab_nick"), "Friend");
    EXPECT_TRUE(Active(cell, "btn_delete"));
    EXPECT_TRUE(Active(cell, "spr_regist"));
    // The delete asks first and then names the slot.
    SendClick(VxRowWidgets::Find(&cell->gameObject(), "btn_delete"));
    EXPECT_TRUE(Queued<VxTxnRecommandMasterDelete>().empty()) << "nothing before OK";
    // The request is queued by the confirmation, not by the button. It carries slot index 2, not
    // user id 60.
    ClickBoxOk();
    const auto deletes = Queued<VxTxnRecommandMasterDelete>();
    ASSERT_EQ(deletes.size(), 1u);
    EXPECT_EQ(deletes[0]->RequestFor(1).m_slotIndex, 2);
    // Index and user are the same as before and just the step differs, so the hidden button can
    // come only from the finished quests.
    const VxRecommendSlotInfo done = Slot(2, 60, VxCellRecommend::LAST_STEP);
    cell->SetInfo(&done);
    EXPECT_FALSE(Active(cell, "btn_delete"));
}

// Accept and reject are both clicked on one cell without refilling it. The two requests therefore
// show that the requester's key is still held after the first click.
TEST_F(ContestCellsTest, ARequestCellAcceptsIntoAFreeSlotAndRejectsByTheRequester) {
    VxCellRecommendRequest* cell = CloneCell<VxCellRecommendRequest>(VxCellRecommendRequest::TEMPLATE);
    ASSERT_NE(cell, nullptr);
    cell->Init();
    VxRecommendNetInfo request;
    request.m_key = 77;
    request.m_profile.m_name = "[00ff00]Green";
    cell->SetInfo(request);
    EXPECT_EQ(Text(cell, "lab_nick"), "[00ff00]Green");
    SendClick(VxRowWidgets::Find(&cell->gameObject(), "btn_accept"));
    SendClick(VxRowWidgets::Find(&cell->gameObject(), "btn_reject"));
    const auto accepts = Queued<VxTxnRecommandMasterAccept>();
    ASSERT_EQ(accepts.size(), 1u);
    EXPECT_EQ(accepts[0]->RequestFor(1).m_userId, 77u);
    // No slot was filled in this test, so the search ends at index 1. The reject below needs the
    // user id alone.
    EXPECT_EQ(accepts[0]->RequestFor(1).m_slotIndex, 1) << "the first free slot";
    const auto rejects = Queued<VxTxnRecommandMasterReject>();
    ASSERT_EQ(rejects.size(), 1u);
    EXPECT_EQ(rejects[0]->RequestFor(1).m_userId, 77u);
}

TEST_F(ContestCellsTest, EveryNamedResourceAndTextIsInTheContent) {
    ExpectResourcesLoad(VX_CONTEST_RESOURCES);
    std::map<int, std::vector<std::string>> texts = ReadGeneralTexts();
    for (int text : VX_CONTEST_TEXTS) {
        // Indexing the map adds an empty list for an unknown id, so a missing text fails on the
        // size 0 and is named in the message.
        ASSERT_EQ(texts[text].size(), 2u) << "text " << text << " in both languages";
        for (const std::string& written : texts[text]) EXPECT_FALSE(written.empty()) << "text " << text;
    }
}

}  // namespace
}  // namespace vx_test
