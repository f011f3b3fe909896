#include "app/offline/virtual_net_system.h"
#if VX_DEVELOPMENT_TOOLS
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../model/model_fixture.h"
#include "engine/random.h"
#include "model/game_info.h"

namespace {

// Appends its name to the log when it runs, and may queue a follower.
class NotePacket : public VxVirtualPacket {
public:
    NotePacket(std::vector<std::string>& log, std::string name, float delay = 0)
        : m_log(log), m_name(std::move(name)) {
        m_delay = delay;
    }
    void Run() override {
        m_log.push_back(m_name);
        if (m_then) VxVirtualNetSystem::Instance()->AddVirtualPacket(std::move(m_then));
    }
    std::shared_ptr<VxVirtualPacket> m_then;

private:
    std::vector<std::string>& m_log;
    std::string m_name;
};

class VirtualNetSystemTest : public vxtest::ModelFixture {
protected:
    VxVirtualNetSystem& Net() { return *VxVirtualNetSystem::Instance(); }
    // One frame of dt, then the system's tick.
    void Frame(float dt) {
        Step(1, dt);
        Net().Tick();
    }
    std::vector<std::string> log;
};

TEST_F(VirtualNetSystemTest, DuePacketsRunOnceInQueuingOrderAndDelaysCountFrameTime) {
    Net().AddVirtualPacket(std::make_shared<NotePacket>(log, "later", 0.5f));
    Net().AddVirtualPacket(std::make_shared<NotePacket>(log, "first"));
    Net().AddVirtualPacket(std::make_shared<NotePacket>(log, "second"));
    Frame(0.2f);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(Net().PendingCount(), 1u);
    Frame(0.2f);
    EXPECT_EQ(log.size(), 2u);
    Frame(0.2f);  // 0.6 s since queuing
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "later"}));
    EXPECT_EQ(Net().PendingCount(), 0u);
    Frame(0.2f);
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(VirtualNetSystemTest, APacketQueuedByARunIsLookedAtInTheSamePass) {
    auto lead = std::make_shared<NotePacket>(log, "lead");
    lead->m_then = std::make_shared<NotePacket>(log, "follower");
    auto waiting = std::make_shared<NotePacket>(log, "waiting", 10);
    Net().AddVirtualPacket(lead);
    Net().AddVirtualPacket(waiting);
    Frame(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"lead", "follower"}));
    EXPECT_EQ(Net().PendingCount(), 1u);  // only the waiting one is left
}

class VirtualGambleTest : public VirtualNetSystemTest {
protected:
    void SetUp() override {
        VirtualNetSystemTest::SetUp();
        m_ch = &SelectNewCharacter();
        VxVirtualGamblePacket::SetRandom(&m_random);
    }
    void TearDown() override {
        VxVirtualGamblePacket::SetRandom(nullptr);
        VirtualNetSystemTest::TearDown();
    }
    VxCharacterInfo* m_ch = nullptr;
    engine::Random m_random{7};
};

TEST_F(VirtualGambleTest, FewerThanFiveWeaponRowsStillGiveTheCountAndOwnedCopiesGrow) {
    ItemRow(1, "stone");
    ItemRow(1001, "sword a", VxItemKind::WEAPON);
    ItemRow(1002, "sword b", VxItemKind::WEAPON);
    Own(*m_ch, 77, 1002, 4);
    VxGameInfo* game = VxGameInfo::Instance();
    ASSERT_NE(game, nullptr);
    const std::size_t before = game->GambleGetItems().size();
    VxVirtualGamblePacket(0, 3).Run();
    const auto& got = game->GambleGetItems();
    ASSERT_EQ(got.size(), before + 3);
    int copiesOfB = 0;
    for (std::size_t i = before; i < got.size(); ++i) {
        EXPECT_TRUE(got[i].m_itemCode == 1001 || got[i].m_itemCode == 1002) << got[i].m_itemCode;
        EXPECT_EQ(got[i].m_amount, 1);
        if (got[i].m_itemCode == 1002) {
            ++copiesOfB;
            EXPECT_EQ(got[i].m_uniqueId, 77u);  // the owned item took it
        } else {
            EXPECT_EQ(got[i].m_uniqueId, 1001u);  // a new item under the item id
        }
    }
    EXPECT_EQ(m_ch->GetItemByUid(77)->GetConfirmedAmount(), 4 + copiesOfB);
    if (copiesOfB < 3) {
        const auto a = m_ch->GetItemByUid(1001);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->m_code, 1001);
    }
}

TEST_F(VirtualGambleTest, OnlyTheFirstFiveWeaponRowsAreDrawnAndACountBelowOnePicksNone) {
    for (int code = 2001; code <= 2007; ++code) ItemRow(code, "weapon " + std::to_string(code), VxItemKind::WEAPON);
    VxGameInfo* game = VxGameInfo::Instance();
    const std::size_t before = game->GambleGetItems().size();
    VxVirtualGamblePacket(0, 0).Run();
    EXPECT_EQ(game->GambleGetItems().size(), before);
    VxVirtualGamblePacket(0, 60).Run();
    ASSERT_EQ(game->GambleGetItems().size(), before + 60);
    for (std::size_t i = before; i < game->GambleGetItems().size(); ++i)
        EXPECT_LE(game->GambleGetItems()[i].m_itemCode, 2005);
}

}  // namespace
#endif
