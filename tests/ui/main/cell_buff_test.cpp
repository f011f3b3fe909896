// The buff cell cloned from its template: its row's icon, a running, endless and stopped buff, the
// remaining minutes counted by the frame, and an entry that a push removed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../windows/cell_test_support.h"
#include "core/base/resource_manager.h"
#include "data/tables/buff_tables.h"
#include "data/tables/item_tables.h"
#include "model/game_info.h"
#include "model/game_records.h"
#include "ui/main/cell_buff.h"

namespace {

using CellBuffTest = vx_test::CellTest;

TEST_F(CellBuffTest, TheTemplateIsInTheContentWithBothWidgets) {
    VxCellBuff* buff = Clone<VxCellBuff>(VxCellBuff::TEMPLATE);
    ASSERT_NE(buff, nullptr);
    EXPECT_TRUE(buff->m_sprBuffIcon && buff->m_labBuffTime);
}

TEST_F(CellBuffTest, ABuffCellShowsRunningInfiniteAndInactiveBuffs) {
    VxCellBuff* cell = Clone<VxCellBuff>(VxCellBuff::TEMPLATE);
    ASSERT_NE(cell, nullptr);
    VxBuffData row;
    row.m_iconName = "icon_buff_gold";
    cell->SetBuffData(&row);
    EXPECT_EQ(cell->m_sprBuffIcon->spriteName, "icon_buff_gold");
    EXPECT_EQ(cell->m_labBuffTime->text, "-");
    cell->SetBuffData(nullptr);
    EXPECT_EQ(cell->m_sprBuffIcon->spriteName, "icon_buff_gold") << "no row keeps the icon";

    // The running buff's minutes, counted each frame: whole minutes left plus one (text 401). Half a
    // second more than the boundary leaves room for the frame's count-down.
    SetText(401, "{0} min");
    VxGameInfo* game = VxGameInfo::Instance();
    ASSERT_NE(game, nullptr);
    struct Case {
        std::int64_t remain;
        const char* text;
    };
    std::uint64_t uid = 100;
    for (const Case c : {Case{59, "1 min"}, Case{60, "2 min"}, Case{0, "1 min"}, Case{3599, "60 min"}}) {
        SCOPED_TRACE(c.text);
        auto record = std::make_shared<VxBuffNetInfo>();
        record->m_uniqueId = ++uid;
        record->m_remainSeconds = c.remain;
        game->AddBuffInfo(record);
        VxBuffInfo* running = game->GetBuffInfo(uid);
        ASSERT_NE(running, nullptr);
        running->m_remainTime = static_cast<float>(c.remain) + 0.5f;
        cell->SetData(running);
        Step();
        EXPECT_EQ(cell->m_labBuffTime->text, c.text);
        game->RemoveBuffInfo(uid);
    }

    VxBuffInfo entry;
    entry.m_info = std::make_shared<VxBuffNetInfo>();
    entry.m_info->m_uniqueId = 55;
    cell->SetData(&entry);
    EXPECT_TRUE(cell->IsActive());
    EXPECT_EQ(cell->m_labBuffTime->text, "∞");
    EXPECT_EQ(cell->m_sprBuffIcon->color.r, 1.0f);
    cell->SetData(nullptr);
    EXPECT_FALSE(cell->IsActive());
    EXPECT_EQ(cell->m_labBuffTime->text, "-");
    EXPECT_EQ(cell->m_sprBuffIcon->color.r, 0.5f);
    EXPECT_EQ(cell->m_sprBuffIcon->color.a, 1.0f);
}

TEST_F(CellBuffTest, ABuffCellWhoseEntryWasRemovedShowsTheBuffAsNotRunning) {
    VxCellBuff* cell = Clone<VxCellBuff>(VxCellBuff::TEMPLATE);
    ASSERT_NE(cell, nullptr);
    VxGameInfo* game = VxGameInfo::Instance();
    ASSERT_NE(game, nullptr);
    auto record = std::make_shared<VxBuffNetInfo>();
    record->m_uniqueId = 66;
    record->m_remainSeconds = 120;
    game->AddBuffInfo(record);
    cell->SetData(game->GetBuffInfo(66));
    game->RemoveBuffInfo(66);  // the cell's entry is freed here
    Step();
    EXPECT_FALSE(cell->IsActive());
    EXPECT_EQ(cell->m_labBuffTime->text, "-");
}

}  // namespace
