// The spot file: hand-written bytes read into the spot's three lists, the writer's bytes, the version
// and length checks (a short file is refused before a byte past its end is read and adds nothing),
// and the lists over two loads.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../core/base/app_fixture.h"
#include "engine/file.h"
#include "engine/resources.h"
#include "modes/agent_spot.h"
#include "modes/spot_file.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using engine::Vector3;

// Writes the lowest byte first by shifting, so the bytes are the same on a host of either byte
// order. For example 0x3F800000 goes out as 00 00 80 3F.
void I32(Bytes& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
// The head is 12 bytes: a 4-byte tag, the version and the count. The count is written as given and
// not checked against the records that follow, which lets the tests build files that promise more
// than they hold.
Bytes Head(std::uint32_t version, std::uint32_t count) {
    Bytes b = {0x5A, 0x4F, 0x4E, 0x45};
    I32(b, version);
    I32(b, count);
    return b;
}
// id, kind and x, y, z as IEEE single bits.
void Record(Bytes& b, std::uint32_t id, std::uint32_t kind, std::uint32_t x, std::uint32_t y,
            std::uint32_t z) {
    // Five 32-bit values make a record 20 bytes long, so a file of five spots is 12 + 5 * 20 = 112
    // bytes, the number the truncation message states.
    for (std::uint32_t v : {id, kind, x, y, z}) I32(b, v);
}
constexpr std::uint32_t F1 = 0x3F800000, F2 = 0x40000000, FM05 = 0xBF000000, F10 = 0x41200000, F0 = 0;

// START (1, 0, 10), ENEMY (-0.5, 0, 2), GOAL (0, 0, 10)... the kinds of the five-record case.
Bytes FiveSpots(std::uint32_t version = 1) {
    // The ids 7 to 11 are all non-zero, so a reader that stored them instead of skipping them
    // would be noticed.
    Bytes b = Head(version, 5);
    Record(b, 7, 1, F1, F0, F10);
    Record(b, 8, 3, FM05, F0, F2);
    Record(b, 9, 2, F0, F0, F10);
    Record(b, 10, 0, F2, F2, F2);
    Record(b, 11, 3, F1, F1, F1);
    return b;
}

class SpotFileTest : public vxtest::AppFixture {
protected:
    // The base set-up must run first, as it provides the data folder. The resource root is then
    // moved into that folder, so files written by a test are found by Load without touching the
    // shipped content.
    void SetUp() override {
        AppFixture::SetUp();
        root = dataFolder() / "res";
        std::filesystem::create_directories(root / "spot");
        engine::Resources::SetRoot(root);
        spot = engine::GameObject::Create("spot")->AddComponent<VxAgentSpot>();
        ASSERT_TRUE(spot->Init());
    }
    // Puts bytes at "spot/{name}" and loads it.
    bool Load(const std::string& name, const Bytes& bytes) {
        // The stream is a temporary that is destroyed at the end of this statement, which flushes
        // and closes the file before Load opens it. The ".bytes" ending is on the disk name only;
        // Load gets the name without it.
        std::ofstream(root / "spot" / (name + ".bytes"), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return spot->Load("spot/" + name, false);
    }
    std::vector<VxSpotKind> Kinds(const std::vector<VxSpotSlotInfo*>& list) const {
        std::vector<VxSpotKind> out;
        for (const VxSpotSlotInfo* s : list) out.push_back(s->m_kind);
        return out;
    }
    std::filesystem::path root;
    VxAgentSpot* spot = nullptr;
};

TEST_F(SpotFileTest, RecordsFillTheThreeListsInFileOrderSharingTheRecords) {
    ASSERT_TRUE(Load("five", FiveSpots()));
    ASSERT_EQ(spot->m_spotDatas.size(), 5u);
    // Kinds 1 and 2 go to the gate list and kind 3 to the monster list. Kind 0 is in neither and
    // stays in m_spotDatas alone, which is why five records give two gates and two enemies.
    EXPECT_EQ(Kinds(spot->m_gateSpots), (std::vector<VxSpotKind>{VxSpotKind::START, VxSpotKind::GOAL}));
    EXPECT_EQ(Kinds(spot->m_monsterSpots), (std::vector<VxSpotKind>{VxSpotKind::ENEMY, VxSpotKind::ENEMY}));
    EXPECT_EQ(spot->m_gateSpots[0], spot->m_spotDatas[0].get()) << "one record, two lists";
    EXPECT_EQ(spot->m_spotDatas[3]->m_kind, VxSpotKind::NONE);
    EXPECT_EQ(spot->m_spotDatas[0]->m_id, 0) << "the file's id is skipped";
    EXPECT_EQ(spot->GetStartSpotData().m_position, Vector3(1, 0, 10));
    EXPECT_EQ(spot->GetGoalSpotData().m_position, Vector3(0, 0, 10));
    // Each call hands out the next enemy spot in file order, and the third call comes back empty
    // because the file has two.
    auto first = spot->PopSpotData();
    auto second = spot->PopSpotData();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->m_position, Vector3(-0.5f, 0, 2));
    EXPECT_EQ(second->m_position, Vector3(1, 1, 1));
    EXPECT_FALSE(spot->PopSpotData());
}

TEST_F(SpotFileTest, AGoalBeforeTheStartIsTheStartAndMissingGatesReadAsNone) {
    EXPECT_EQ(spot->GetStartSpotData().m_id, -1);
    Bytes b = Head(1, 2);
    Record(b, 0, 2, F2, F0, F0);
    Record(b, 0, 1, F1, F0, F0);
    ASSERT_TRUE(Load("swapped", b));
    EXPECT_EQ(spot->GetStartSpotData().m_kind, VxSpotKind::GOAL);
    // The gates are told apart by their place in the list, not by their kind: the first one is the
    // start and the second the goal. Here the file has the GOAL first, so the two roles are
    // exchanged.
    EXPECT_EQ(spot->GetGoalSpotData().m_kind, VxSpotKind::START);
    Bytes one = Head(1, 1);
    Record(one, 0, 1, F1, F0, F0);
    ASSERT_TRUE(Load("one", one));
    EXPECT_EQ(spot->GetGoalSpotData().m_id, -1);
    EXPECT_EQ(spot->GetGoalSpotData().m_kind, VxSpotKind::NONE);
}

TEST_F(SpotFileTest, TheWriterWritesTheSpotListWithIdZeroInTheSpecifiedBytes) {
    ASSERT_TRUE(Load("five", FiveSpots()));
    const std::filesystem::path out = root / "spot" / "saved.bytes";
    ASSERT_TRUE(spot->Save(out.string()));
    const std::optional<std::string> file = engine::File::ReadAll(out);
    ASSERT_TRUE(file);
    // The expected bytes repeat the loaded spots with id 0 in each record, because loading skipped
    // the ids 7 to 11 and the writer has none to give back.
    Bytes expected = Head(1, 5);
    Record(expected, 0, 1, F1, F0, F10);
    Record(expected, 0, 3, FM05, F0, F2);
    Record(expected, 0, 2, F0, F0, F10);
    Record(expected, 0, 0, F2, F2, F2);
    Record(expected, 0, 3, F1, F1, F1);
    EXPECT_EQ(Bytes(file->begin(), file->end()), expected);
    EXPECT_FALSE(spot->Save(""));
}

TEST_F(SpotFileTest, ASavedFileLoadsBackIntoTheSameSpots) {
    // The coordinates all have an exact single-precision form, so the comparison after the round
    // trip can ask for equality.
    spot->AddSpotData(VxSpotKind::START, {0, 0, 1.25f});
    spot->AddSpotData(VxSpotKind::ENEMY, {-3, 0.5f, 40});
    ASSERT_TRUE(spot->Save((root / "spot" / "trip.bytes").string()));
    // A second component does the loading, because loads add to the spot list and the first one
    // already holds the two spots.
    VxAgentSpot* other = engine::GameObject::Create("other")->AddComponent<VxAgentSpot>();
    ASSERT_TRUE(other->Load("spot/trip", false));
    ASSERT_EQ(other->m_spotDatas.size(), 2u);
    EXPECT_EQ(other->m_spotDatas[0]->m_position, Vector3(0, 0, 1.25f));
    EXPECT_EQ(other->m_spotDatas[1]->m_position, Vector3(-3, 0.5f, 40));
    EXPECT_EQ(other->m_spotDatas[1]->m_kind, VxSpotKind::ENEMY);
}

TEST_F(SpotFileTest, VersionZeroIsReadAndTwoRefused) {
    EXPECT_TRUE(Load("v0", FiveSpots(0)));
    EXPECT_EQ(spot->m_spotDatas.size(), 5u);
    // The count stays at the five spots of the version 0 load, and the expected message is
    // announced before the load that reports it.
    ExpectError("spot/v2: version 2 is newer than 1");
    EXPECT_FALSE(Load("v2", FiveSpots(2)));
    EXPECT_EQ(spot->m_spotDatas.size(), 5u) << "nothing added";
    EXPECT_TRUE(spot->m_gateSpots.empty()) << "the gate and enemy lists were emptied first";
    EXPECT_TRUE(spot->m_monsterSpots.empty());
}

TEST_F(SpotFileTest, ShortAndMalformedFilesAreRefusedAddingNothing) {
    Bytes truncated = FiveSpots();
    truncated.pop_back();
    Bytes headOnly = Head(1, 1);
    Bytes negative = Head(1, 0xFFFFFFFF);
    // The largest signed count tests the size sum. 2147483647 * 20 + 12 is 42949672952, which
    // would wrap to -8 in 32 bits and seem to fit the 32 bytes present; the length check must
    // therefore be done in a wider type.
    Bytes huge = Head(1, 0x7FFFFFFF);
    Record(huge, 0, 3, F1, F1, F1);
    Bytes tag = FiveSpots();
    tag[3] = 'X';
    const Bytes shortHead = {0x5A, 0x4F, 0x4E, 0x45, 1, 0, 0};
    struct Case {
        const char* name;
        Bytes bytes;
        const char* says;
    };
    const std::vector<Case> cases = {
        {"truncated", truncated, "truncated: 5 spots need 112 bytes, the file has 111"},
        {"head_only", headOnly, "truncated: 1 spots need 32 bytes"},
        {"negative", negative, "negative spot count -1"},
        {"huge", huge, "truncated: 2147483647 spots"},
        {"tag", tag, "not a spot file (no \"ZONE\" tag)"},
        {"short_head", shortHead, "7 bytes, shorter than the 12-byte head"},
    };
    // All cases share one spot object, so its list staying empty after each of them also shows
    // that no earlier refusal left records behind.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectError(std::string("spot/") + c.name + ": " + c.says);
        EXPECT_FALSE(Load(c.name, c.bytes));
        EXPECT_TRUE(spot->m_spotDatas.empty());
    }
}

TEST_F(SpotFileTest, AnEmptyOrMissingFileChangesNothing) {
    ASSERT_TRUE(Load("five", FiveSpots()));
    // Unlike a refused version, an empty file leaves even the gate and monster lists as they were.
    // No error message is announced for it, whereas the absent file below has one.
    EXPECT_FALSE(Load("empty", {}));
    EXPECT_EQ(spot->m_gateSpots.size(), 2u) << "an empty read changes nothing";
    ExpectError("no spot file spot/absent");
    EXPECT_FALSE(spot->Load("spot/absent", false));
    EXPECT_EQ(spot->m_monsterSpots.size(), 2u);
    EXPECT_FALSE(spot->Load("", false));
}

TEST_F(SpotFileTest, SpotsAccumulateOverTwoLoadsWhileTheGateAndEnemyListsHoldTheLast) {
    ASSERT_TRUE(Load("five", FiveSpots()));
    Bytes b = Head(1, 1);
    Record(b, 0, 3, F10, F0, F10);
    ASSERT_TRUE(Load("second", b));
    // Five spots plus one make six, while the gate list is empty because the second file has no
    // gate and the monster list holds just its single enemy.
    EXPECT_EQ(spot->m_spotDatas.size(), 6u);
    EXPECT_TRUE(spot->m_gateSpots.empty());
    ASSERT_EQ(spot->m_monsterSpots.size(), 1u);
    EXPECT_EQ(spot->m_monsterSpots[0]->m_position, Vector3(10, 0, 10));
    spot->Clear();
    EXPECT_TRUE(spot->m_monsterSpots.empty());
    EXPECT_EQ(spot->m_spotDatas.size(), 6u) << "Clear keeps the spot list";
}

}  // namespace
