// The item messages that use, select, equip, unequip and lock items (5501 to 5512) and the item pushes
// (571 to 576, 601): every body from the description, golden bytes of the layouts that are easy to get
// wrong, result codes, and reads that must fail.
#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <vector>

#define BODYTEST_FAMILY_DEF "wire/messages/bodies_item.def"
#include "body_family.h"
#include "body_test_util.h"

namespace {

using bodytest::Bytes;
using bodytest::Golden;
using bodytest::WriteBody;

const std::vector<bodytest::BodyOps>& Bodies() {
    static const std::vector<bodytest::BodyOps> all =
        bodytest::CollectBodies<bodytest::kItem>([](auto&& visit) { ForEachFamilyBody(visit); });
    return all;
}

BODYTEST_FAMILY_TESTS(ItemBodies, Bodies, bodytest::kItem)

TEST(ItemBodies, ResultCodeMembersAsTheProtocolNamesThem) {
    EXPECT_TRUE(bodytest::ResultMembers(Bodies(), {
                                                      {"HS2C_ITEM_USE", "FAIL_COST", 1, 2},
                                                      {"HS2C_ITEM_MOUNT_SKILL", "FAIL_MOUNT_FULL_SLOT", 2, 3},
                                                      {"HS2C_ITEM_UNMOUNT", "FAIL_CANT_UNEQUIP", 1, 2},
                                                  }));
}

TEST(ItemBodies, ACodeWithoutAMemberIsReadLikeAnyOther) {
    const Bytes bytes = {0x07, 0x00, 5, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0x00, 0x00};
    VxPacketReader reader{std::span<const std::uint8_t>(bytes)};
    VxPkt_HS2C_ITEM_USE body(reader);
    EXPECT_EQ(body.m_result, 7u);
    EXPECT_FALSE(body.Is(VxPkt_HS2C_ITEM_USE::Result::SUCCESS));
    EXPECT_FALSE(body.Is(VxPkt_HS2C_ITEM_USE::Result::FAIL_COST));
    EXPECT_EQ(body.m_uniqueId, 5u);
    EXPECT_EQ(reader.Remaining(), 0);
}

TEST(ItemBodies, GoldenBytes) {
    VxGainedItemInfo gained;
    gained.m_uniqueId = 5;
    gained.m_itemCode = 1001;
    gained.m_amount = 2;

    EXPECT_TRUE(bodytest::GoldenBytes({
        Golden("item use, transaction 7, uid 5, count 3", VxPkt_C2HS_ITEM_USE(7, 5, 3),
               "07 00 00 00 05 00 00 00 00 00 00 00 03 00 00 00"),
        Golden("item lock of one item", VxPkt_C2HS_ITEM_LOCK(1, 2, {0x0102030405060708ull}),
               "01 00 00 00 02 01 00 08 07 06 05 04 03 02 01"),
        Golden("unmount answer: kind before uid", VxPkt_HS2C_ITEM_UNMOUNT(0, 10, 0x55, 1, 3),
               "00 00 0A 00 00 00 55 00 00 00 00 00 00 00 01 00 03 00 00 00"),
        Golden("item use answer with one gained entry", VxPkt_HS2C_ITEM_USE(0, 5, 3, {gained}),
               "00 00 05 00 00 00 00 00 00 00 03 00 00 00 01 00 "
               "05 00 00 00 00 00 00 00 E9 03 00 00 02 00 00 00 00 00 00 00"),
        Golden("select box: u32 item code", VxPkt_C2HS_ITEM_USE_SELECT(3, 4, 0x01020304),
               "03 00 00 00 04 00 00 00 00 00 00 00 04 03 02 01"),
        Golden("mount skill: u16 preset, u16 slot", VxPkt_C2HS_ITEM_MOUNT_SKILL(2, 0x10, 1, 9),
               "02 00 00 00 10 00 00 00 00 00 00 00 01 00 09 00"),
        Golden("mount skill answer", VxPkt_HS2C_ITEM_MOUNT_SKILL(2, 0x10, 1, 9),
               "02 00 10 00 00 00 00 00 00 00 01 00 09 00"),
        Golden("mount answer: no named codes", VxPkt_HS2C_ITEM_MOUNT(5, 0x10, 2),
               "05 00 10 00 00 00 00 00 00 00 02 00"),
        Golden("removed items, none", VxPkt_HS2C_ITEM_REMOVE_INFOS(std::vector<std::uint64_t>{}), "00 00"),
    }));
}

TEST(ItemBodies, MinimumSizesOfFixedBodies) {
    EXPECT_EQ(VxPkt_C2HS_ITEM_USE::kMinWireSize, 16u);
    EXPECT_EQ(VxPkt_C2HS_ITEM_LOCK::kMinWireSize, 7u);  // 15 with one id
    EXPECT_EQ(VxPkt_HS2C_ITEM_UNMOUNT::kMinWireSize, 20u);
}

// A frame's payload region inside a larger buffer: the bytes after the region are never read.
TEST(ItemBodies, ReadStopsAtTheRegionNotTheBuffer) {
    const Bytes frame = {0xAA, 0xAA, 0xAA, 0xAA, 0x07, 0x00, 0x00, 0x00, 0x05, 0,
                         0,    0,    0,    0,    0,    0,    0x03, 0,    0,    0};
    // The region ends one byte before the body does; the buffer itself still holds the byte.
    EXPECT_EQ(bodytest::ReadFailure([&] {
                  VxPacketReader reader(std::span<const std::uint8_t>(frame), 4, 15);
                  VxPkt_C2HS_ITEM_USE body(reader);
              }),
              VxPacketReader::kOutOfBounds);
    VxPacketReader reader(std::span<const std::uint8_t>(frame), 4, 16);
    VxPkt_C2HS_ITEM_USE body(reader);
    EXPECT_EQ(body, VxPkt_C2HS_ITEM_USE(7, 5, 3));
}

TEST(ItemBodies, OversizedListCountFailsBeforeAllocating) {
    EXPECT_TRUE(bodytest::OversizedListCountsFailBeforeAllocating(
        Bodies(), {
                      {"HS2C_ITEM_INFOS", "m_itemInfos", {}},
                      {"HS2C_ITEM_REMOVE_INFOS", "m_uniqueIds", {}},
                  }));
}

// Three removed ids, then one: the second read keeps only its own list.
TEST(ItemBodies, RemovedIdsReadTwiceKeepOnlyTheSecondList) {
    VxPkt_HS2C_ITEM_REMOVE_INFOS body;
    const Bytes three = WriteBody(VxPkt_HS2C_ITEM_REMOVE_INFOS({1, 2, 3}));
    const Bytes one = WriteBody(VxPkt_HS2C_ITEM_REMOVE_INFOS({9}));
    VxPacketReader r1{std::span<const std::uint8_t>(three)};
    body.Read(r1);
    VxPacketReader r2{std::span<const std::uint8_t>(one)};
    body.Read(r2);
    EXPECT_EQ(body.m_uniqueIds, std::vector<std::uint64_t>{9});
}

}  // namespace
