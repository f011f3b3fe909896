// The ability awakening pushes and answers, and the cost goods a refused passive level-up puts back.
#include <gtest/gtest.h>

#include <memory>

#include "../../model/item_rows.h"
#include "counting_master_window.h"
#include "data/reader/data_manager.h"
#include "host_handler_fixture.h"
#include "model/character_info.h"
#include "model/game_info.h"
#include "model/item_info.h"
#include "ui/framework/gui.h"
#include "ui/windows/awakening_window.h"
#include "wire/messages/bodies.h"

namespace {

// An awakening window without its template that counts its refreshes.
class CountingAwakeningWindow : public VxAwakeningWindow {
    ENGINE_COMPONENT(CountingAwakeningWindow, VxAwakeningWindow)

public:
    bool Init() override { return true; }
    // Replaces the drawing by a counter, so a test can tell one refresh from two, or from none.
    void UpdateWindow() override { ++updates; }
    int updates = 0;
};

class AwakeningHandlersTest : public vx_test::HostHandlerTest {
protected:
    // Adds the window to the GUI and also registers it as the awakening window. The handlers find
    // it through the GUI, so without the registration no refresh would be counted.
    CountingAwakeningWindow* OpenWindow() {
        VxGui* gui = VxGui::Instance();
        engine::Ref<engine::GameObject> go = engine::GameObject::Create("awakening");
        auto* window = gui->AddWindow<CountingAwakeningWindow>(go.get());
        gui->SetAwakeningWindow(window);
        return window;
    }
};

TEST_F(AwakeningHandlersTest, ThePushesKeepTheEntriesAndTheLevelRecords) {
    // The sent entry and the held one number their values differently: the 7 sent in m_value3 is
    // held in m_value1, and the 3 sent in m_value5 is held in m_value3.
    VxAwakeningNetInfo entry;
    entry.m_awakeningId = 101;
    entry.m_value3 = 7;
    entry.m_value4 = 2;
    entry.m_value5 = 3;
    host->OnHS2C_ABILITY_AWAKENING_INFOS(
        VxPkt_HS2C_ABILITY_AWAKENING_INFOS(std::vector<VxAwakeningNetInfo>{entry}));
    const VxAwakeningInfo* held = character->GetAwakeningInfo(101);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->m_value1, 7);
    EXPECT_EQ(held->m_value3, 3);
    VxAwakeningLevelInfo first;
    first.m_awakeningId = 1;
    first.m_value4 = 1;
    // A copy with the same id, so both records fall into one group and the order within the push
    // decides which one stays.
    VxAwakeningLevelInfo second = first;
    second.m_value4 = 2;
    host->OnHS2C_ABILITY_AWAKENING_LEVEL_INFOS(
        VxPkt_HS2C_ABILITY_AWAKENING_LEVEL_INFOS(std::vector<VxAwakeningLevelInfo>{first, second}));
    auto level = character->GetAwakeningLevelInfo(1);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->m_value4, 2) << "the later record of a group replaces the earlier";
}

TEST_F(AwakeningHandlersTest, OnlyASuccessfulAnswerOpensTheGroupAndRedrawsTheWindow) {
    CountingAwakeningWindow* window = OpenWindow();
    vx_test::CountingMasterWindow::Open();  // the reset refreshes its goods
    // Taken after both windows are open, so refreshes caused by opening them are not counted
    // below.
    const int base = window->updates;
    // The first argument is the result: 0 is success, and 1 or 3 a refusal. The same group 2 is
    // refused first, so the later success proves that the refusal left nothing behind.
    host->OnHS2C_ABILITY_AWAKENING_OPEN(VxPkt_HS2C_ABILITY_AWAKENING_OPEN(std::uint16_t{1}, 2));
    EXPECT_FALSE(character->HasAwakening(2));
    EXPECT_EQ(window->updates, base) << "a refusal shows nothing";
    host->OnHS2C_ABILITY_AWAKENING_OPEN(VxPkt_HS2C_ABILITY_AWAKENING_OPEN(std::uint16_t{0}, 2));
    EXPECT_TRUE(character->HasAwakening(2));
    EXPECT_EQ(window->updates, base + 1);
    host->OnHS2C_ABILITY_AWAKENING_EXCUTE(VxPkt_HS2C_ABILITY_AWAKENING_EXCUTE(std::uint16_t{3}, 2, 1));
    EXPECT_EQ(window->updates, base + 1);
    host->OnHS2C_ABILITY_AWAKENING_EXCUTE(VxPkt_HS2C_ABILITY_AWAKENING_EXCUTE(std::uint16_t{0}, 2, 1));
    EXPECT_EQ(window->updates, base + 2);
    host->OnHS2C_ABILITY_AWAKENING_RESET(VxPkt_HS2C_ABILITY_AWAKENING_RESET(std::uint16_t{0}, 2, 1));
    EXPECT_EQ(window->updates, base + 3);
}

TEST_F(AwakeningHandlersTest, ARefusedPassiveLevelUpPutsTheSpentGoldBackAndASuccessKeepsIt) {
    VxDataManager* dm = VxDataManager::Instance();
    ASSERT_NE(dm, nullptr);
    const VxItemData* row = vx_test::AddItemRow(*dm, 4, "골드");
    for (const std::uint16_t result : {std::uint16_t{1}, std::uint16_t{0}}) {
        SCOPED_TRACE(result);
        // Every round starts again from 1000, held both as the working and as the confirmed
        // amount.
        auto gold = vx_test::OwnItem(*character, row, 1000, 9001);
        // What the passive cell does before its request: keep the gold, then spend it locally.
        VxPendingGrowth& pending = VxGameInfo::Instance()->m_pendingPassive;
        // The order matters: the gold is recorded while it still reads 1000. Recorded after the
        // spending, a refusal could only put back 800.
        pending.Begin(gold);
        pending.AddMaterial(gold);
        gold->m_amount.SetWorking(800);
        host->OnHS2C_HUNTER_PASSIVE_LEVEL_UPDATE(VxPkt_HS2C_HUNTER_PASSIVE_LEVEL_UPDATE(result, 0, 5));
        // Either answer closes the pending growth, so the next request can begin anew.
        EXPECT_FALSE(pending.IsPending());
        EXPECT_DOUBLE_EQ(gold->GetAmount(), result == 0 ? 800 : 1000);
        // The confirmed amount stays at 1000 even on success: this answer keeps the local spending
        // but does not confirm it.
        EXPECT_DOUBLE_EQ(gold->GetConfirmedAmount(), 1000);
    }
}

}  // namespace
