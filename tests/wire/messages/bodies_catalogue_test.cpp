// The whole body catalogue against the id list: the body families (each tested in its own
// bodies_*_test.cpp, which checks that its bodies are exactly those of its ids) hold every message id
// exactly once, each family's directions are those of the id list, and together they make the
// catalogue's totals. Also the enumerations that travel as plain integers. No body class is compiled
// here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "body_families.h"
#include "engine/enum_names.h"
#include "wire/messages/awakening_group.h"
#include "wire/messages/buff_scope.h"
#include "wire/messages/dungeon_type.h"
#include "wire/messages/event_reward_kind.h"
#include "wire/messages/msg_ids.h"
#include "wire/messages/option_change_kind.h"
#include "wire/messages/preset_kind.h"
#include "wire/messages/rank_type.h"

namespace {

using bodytest::DirectionCounts;
using bodytest::kFamilies;

TEST(HostBodies, FamiliesHoldEveryMessageIdOnce) {
    std::map<int, std::string> owner;
    for (const bodytest::BodyFamily& family : kFamilies)
        for (const bodytest::IdRange& r : family.ranges)
            for (int id = r.first; id <= r.last; ++id) {
                const auto [it, inserted] = owner.emplace(id, family.name);
                EXPECT_TRUE(inserted) << id << " is in " << it->second << " and " << family.name;
            }
    std::vector<VxHostMsgId> ids;
    for (const auto& [id, family] : owner) ids.push_back(static_cast<VxHostMsgId>(id));
    EXPECT_EQ(ids.size(), 282u);
    EXPECT_EQ(ids, VxHostMsgIds::Messages());
}

TEST(HostBodies, FamilyCountsAreThoseOfTheIdListAndMakeTheTotals) {
    DirectionCounts total;
    for (const bodytest::BodyFamily& family : kFamilies) {
        SCOPED_TRACE(family.name);
        DirectionCounts fromIds;
        for (const bodytest::IdRange& r : family.ranges)
            for (int id = r.first; id <= r.last; ++id) {
                switch (VxHostMsgIds::Direction(static_cast<VxHostMsgId>(id))) {
                    case VxHostMsgDirection::REQUEST:
                        ++fromIds.requests;
                        break;
                    case VxHostMsgDirection::ANSWER:
                        ++fromIds.answers;
                        break;
                    case VxHostMsgDirection::PUSH:
                        ++fromIds.pushes;
                        break;
                    default:
                        ADD_FAILURE() << "marker " << id << " in a family";
                }
            }
        fromIds.resultEnums = family.counts.resultEnums;
        EXPECT_EQ(fromIds, family.counts);
        EXPECT_LE(family.counts.resultEnums, family.counts.answers);
        total.requests += family.counts.requests;
        total.answers += family.counts.answers;
        total.pushes += family.counts.pushes;
        total.resultEnums += family.counts.resultEnums;
    }
    // 78 answers, less the five without named codes and HS2C_HUNTER_SELECT, have result enumerations.
    EXPECT_EQ(total, (DirectionCounts{93, 78, 111, 72}));
}

// ---- Enumerations carried as plain integers ------------------------------------------------------

template <class E>
std::vector<std::pair<std::string, int>> Members() {
    std::vector<std::pair<std::string, int>> out;
    for (E v : engine::EnumValues<E>()) out.emplace_back(ToString(v), static_cast<int>(v));
    return out;
}

// Every member numbered one after the other from the first value, ending at the end marker, with a few
// members whose number the protocol fixes.
TEST(HostBodies, EnumerationsNumberTheirMembersInOrder) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, int>> members;
        int first;
        const char* last;
        std::vector<std::pair<std::string, int>> fixed;
    };
    const Case cases[] = {
        {"VxDungeonType",
         Members<VxDungeonType>(),
         0,
         "DUNGEON_MAX",
         {{"SUPPLY_DEPOT", 3}, {"WORLD_BOSS", 8}, {"GATEWAY", 10}, {"GURDIAN_BRIDGE", 14}}},
        {"VxRankType",
         Members<VxRankType>(),
         0,
         "MAX",
         {{"WORLD_BOSS_CURR", 8}, {"STAGE_IRON", 12}, {"STAGE_GRAND_MASTER_S4", 23}}},
        {"VxPresetKind", Members<VxPresetKind>(), 0, "MAX", {{"SKILL", 1}}},
        {"VxOptionChangeKind", Members<VxOptionChangeKind>(), 0, "MAX", {{"TRANSCEND", 0}}},
        {"VxBuffScope", Members<VxBuffScope>(), 0, "MAX", {{"HUNTER", 3}, {"GUILD", 4}}},
        {"VxAwakeningGroup", Members<VxAwakeningGroup>(), 1, "MAX", {{"ABILITY_AWAKENING_GROUP_3", 3}}},
        {"VxAwakeningType", Members<VxAwakeningType>(), 1, "MAX", {{"ABILITY_AWAKENING_TYPE_5", 5}}},
        {"VxEventRewardKind",
         Members<VxEventRewardKind>(),
         0,
         "MAX",
         {{"PRESENT_DAY7", 2}, {"DAY_OF_THE_WEEK", 7}, {"SPECIAL_REPEAT", 8}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.members.empty());
        for (std::size_t i = 0; i < c.members.size(); ++i)
            EXPECT_EQ(c.members[i].second, c.first + static_cast<int>(i)) << c.members[i].first;
        EXPECT_EQ(c.members.back().first, c.last);
        for (const auto& fixed : c.fixed)
            EXPECT_NE(std::find(c.members.begin(), c.members.end(), fixed), c.members.end()) << fixed.first;
    }
}

}  // namespace
