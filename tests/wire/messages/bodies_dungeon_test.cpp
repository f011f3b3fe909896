// The dungeon flow messages (3001 to 3023): every body from the description, the dungeon kind in its two
// widths, the bool field, and result codes.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

#define BODYTEST_FAMILY_DEF "wire/messages/bodies_dungeon.def"
#include "body_family.h"
#include "body_test_util.h"

namespace {

using bodytest::Bytes;
using bodytest::Golden;

const std::vector<bodytest::BodyOps>& Bodies() {
    static const std::vector<bodytest::BodyOps> all =
        bodytest::CollectBodies<bodytest::kDungeon>([](auto&& visit) { ForEachFamilyBody(visit); });
    return all;
}

BODYTEST_FAMILY_TESTS(DungeonBodies, Bodies, bodytest::kDungeon)

TEST(DungeonBodies, ResultCodeMembersAsTheProtocolNamesThem) {
    EXPECT_TRUE(bodytest::ResultMembers(Bodies(), {
                                                      {"HS2C_DUNGEON_ENTER", "FAIL_END_DUNGEON", 7, 8},
                                                      {"HS2C_DUNGEON_QUICK_CLEAR", "FULL_INVENTORY", 3, 4},
                                                  }));
}

// The dungeon kind is an i32 in exactly two requests and a u16 in every other body that carries it (the
// other families hold no dungeon kind of another width: their conventions test checks it).
TEST(DungeonBodies, DungeonKindWidths) {
    std::map<std::string, std::size_t> widths;
    for (const bodytest::BodyOps& b : Bodies())
        for (const bodytest::WireNode& f : b.fields)
            if (f.name == "m_dungeonType") widths[bodytest::MessageName(b)] = f.width;
    EXPECT_EQ(widths["C2HS_DUNGEON_ARENA_RESULT_GET"], 4u);
    EXPECT_EQ(widths["C2HS_DUNGEON_MONSTER_KILL_UPDATE"], 4u);
    std::size_t u16Kinds = 0;
    for (const auto& [name, width] : widths) {
        if (name == "C2HS_DUNGEON_ARENA_RESULT_GET" || name == "C2HS_DUNGEON_MONSTER_KILL_UPDATE") continue;
        EXPECT_EQ(width, 2u) << name;
        ++u16Kinds;
    }
    EXPECT_EQ(u16Kinds, 13u);
}

TEST(DungeonBodies, GoldenBytes) {
    EXPECT_TRUE(bodytest::GoldenBytes({
        Golden("dungeon knock: u16 kind", VxPkt_C2HS_DUNGEON_KNOCK(1, 4), "01 00 00 00 04 00"),
        Golden("duel record list: i32 kind", VxPkt_C2HS_DUNGEON_ARENA_RESULT_GET(1, 4),
               "01 00 00 00 04 00 00 00"),
        Golden("kill update: i32 kind, empty list", VxPkt_C2HS_DUNGEON_MONSTER_KILL_UPDATE(1, 13, {}),
               "01 00 00 00 0D 00 00 00 00 00"),
        Golden("dungeon enter", VxPkt_C2HS_DUNGEON_ENTER(2, 0, 17),
               "02 00 00 00 00 00 11 00 00 00 00 00 00 00"),
        Golden("pause answer", VxPkt_HS2C_DUNGEON_PAUSE_PLAY(0, 0, true, 60), "00 00 00 00 01 3C 00 00 00"),
    }));
}

TEST(DungeonBodies, BoolReadsAnyNonZeroByteAsTrueAndWritesOne) {
    const Bytes bytes = {0x00, 0x00, 0x00, 0x00, 0x02, 0x3C, 0x00, 0x00, 0x00};
    VxPacketReader reader{std::span<const std::uint8_t>(bytes)};
    VxPkt_HS2C_DUNGEON_PAUSE_PLAY body(reader);
    EXPECT_TRUE(body.m_isPause);
    EXPECT_EQ(body.m_playTime, 60);
    EXPECT_EQ(bodytest::Hex(bodytest::WriteBody(body)), "00 00 00 00 01 3C 00 00 00");
}

}  // namespace
