// The windows of the log-in road: the server list's order, names, marks and choice; the recycling
// server cell; the language switch on the title screen; the loading progress; the character
// selection; and the nickname change with and without the diamonds it costs.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/base/setting_manager.h"
#include "data/lang/lang_mgr.h"
#include "data/reader/data_manager.h"
#include "data/tables/item_tables.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "model/character_info.h"
#include "model/game_info.h"
#include "model/item_info.h"
#include "model/my.h"
#include "net/client/host_transactions.h"
#include "net/client/login_transactions.h"
#include "net/client/transaction_queue.h"
#include "ui/windows/character_select_window.h"
#include "ui/windows/language_select_window.h"
#include "ui/windows/loading_window.h"
#include "ui/windows/server_select_window.h"
#include "ui/windows/title_window.h"
#include "ui/windows/update_nick_name_window.h"
#include "window_test_support.h"

namespace vx_test {
namespace {

// Opens each log-in window through the gui, feeds it from the shared game, setting, data and
// player singletons, and checks labels, settings and queued transactions. Every test sets its data
// before the window opens, then clicks and, where a window should close, steps a frame before
// looking for it. The two ways of choosing a server differ: a cell of the selection window only
// stores the choice and brings back the title controls, while the recycling cell also queues the
// entry to the host. NicknameTest adds a character holding a given number of diamonds and follows
// the rename through its confirmation box.
class LoginWindowsTest : public WindowTest {
public:
    void SetUp() override {
        WindowTest::SetUp();
        // Each text carries its own id, so a box showing "T32" or "T289" tells which message was
        // chosen.
        for (int id : {6, 32, 289}) SetText(id, "T" + std::to_string(id));
        // The placeholder takes the server number: server 4 becomes "서버 4" in the recycling cell's
        // row.
        SetText(287, "서버 {0}");
        SetText(300, "생성");
    }
    static VxHostInfo Host(int id, int isNew = 0, int state = 0) {
        VxHostInfo info;
        info.m_serverId = id;
        info.m_value7 = isNew;
        info.m_value8 = state;
        return info;
    }
    // Replaces the whole list with a fresh one, so servers of an earlier case do not linger. It
    // has to run before the selection window is opened.
    static void Servers(const std::vector<VxHostInfo>& hosts) {
        VxGameInfo::Instance()->SetServerInfos(std::make_shared<VxGameInfo::ServerList>(hosts));
    }
};

// ---- server selection ----

TEST_F(LoginWindowsTest, TheServerListPutsServerOneLastAndNamesEveryServerByNumber) {
    // Server 1 is "KOREA 1" and moves to the end; a higher id n is "GLOBAL n-1"; zero and negative
    // ids are "UNKNOWN". The others keep their list order: 3, 1, 2 is shown as 3, 2, 1, which
    // reads GLOBAL 2, GLOBAL 1, KOREA 1. An empty list gives no cells.
    const struct {
        std::vector<int> servers;
        std::vector<const char*> shown;
    } cases[] = {
        {{3, 1, 2}, {"GLOBAL 2", "GLOBAL 1", "KOREA 1"}},
        {{5, 2}, {"GLOBAL 4", "GLOBAL 1"}},  // without server 1: list order
        {{1, 0, -1}, {"UNKNOWN", "UNKNOWN", "KOREA 1"}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.servers));
        std::vector<VxHostInfo> hosts;
        for (int id : c.servers) hosts.push_back(Host(id));
        Servers(hosts);
        gui->CreateServerSelectWindow();
        VxServerSelectWindow* window = gui->ServerSelectWindow();
        ASSERT_NE(window, nullptr);
        std::vector<std::string> names;
        // The names are read in child order, so a single comparison covers both the sorting and
        // the naming.
        for (engine::GameObject* cell :
             Children(VxUtil::FindChild(&window->gameObject(), "grid_servers", true)))
            names.push_back(Label(cell, "lab_name"));
        EXPECT_EQ(names, std::vector<std::string>(c.shown.begin(), c.shown.end()));
        window->Close();
        // Gives the closing window a frame to go before the next case opens its own.
        Step();
    }
}

TEST_F(LoginWindowsTest, AServerCellShowsItsMarksAndItsChoiceBringsBackTheStartControls) {
    Servers({Host(2, 1, 1), Host(3, 0, 2)});
    // The title window has to exist before the choice is made, because the start controls and the
    // server name label checked below belong to it.
    gui->CreateTitleWindow();
    VxTitleWindow* title = gui->TitleWindow();
    ASSERT_NE(title, nullptr);
    gui->CreateServerSelectWindow();
    VxServerSelectWindow* window = gui->ServerSelectWindow();
    ASSERT_NE(window, nullptr);
    const auto cells = Children(VxUtil::FindChild(&window->gameObject(), "grid_servers", true));
    ASSERT_EQ(cells.size(), 2u);
    auto newMark = [](engine::GameObject* cell) {
        return VxUtil::FindChild(cell, "spr_new", true)->activeSelf();
    };
    auto light = [](engine::GameObject* cell) {
        return VxUtil::FindChildComponent<engine::ui::Sprite>(cell, "spr_state")->color;
    };
    EXPECT_TRUE(newMark(cells[0]));
    EXPECT_FALSE(newMark(cells[1]));
    EXPECT_EQ(light(cells[0]), engine::Color(1, 0, 0, 1)) << "state 1 is red";
    EXPECT_EQ(light(cells[1]), engine::Color(0, 1, 0, 1)) << "any other state is green";

    SendClick(cells[1]);
    Step();
    // The stored choice is the raw server id 3, while the title shows the derived name, 3 - 1 =
    // "GLOBAL 2".
    EXPECT_EQ(VxSettingManager::Instance()->SelectedServerID(), 3);
    EXPECT_EQ(gui->ServerSelectWindow(), nullptr);
    auto shown = [&](const char* name) {
        return VxUtil::FindChild(&title->gameObject(), name, true)->activeSelf();
    };
    EXPECT_TRUE(shown("btn_start"));
    EXPECT_TRUE(shown("btn_change_account"));
    EXPECT_EQ(Label(&title->gameObject(), "lab_server_name"), "GLOBAL 2");
    EXPECT_TRUE(Queued<VxTxnEnterHost>().empty()) << "choosing a server does not enter it";
}

TEST_F(LoginWindowsTest, TheRecyclingServerCellEntersTheChosenServerAtOnce) {
    Servers({Host(4)});
    VxServerInfoCellData row;
    row.SetData(Host(4));
    EXPECT_EQ(row.m_serverId, 4);
    EXPECT_TRUE(row.m_isNew);
    EXPECT_EQ(row.m_serverName, "서버 4");
    EXPECT_EQ(row.m_createText, "생성");

    gui->CreateServerSelectWindow();
    // This cell is built from its own tree and not by the selection window, yet its click must
    // still close the open window.
    engine::GameObject* obj = MakeTree("server_cell");
    auto* cell = obj->AddComponent<VxServerInfoCell>();
    // A plain base row carries no server data. The cell must check the row's kind before using it,
    // and its id stays 0.
    engine::ui::RowData other;
    cell->UpdateData(other);
    EXPECT_EQ(cell->ServerId(), 0) << "a row of another kind is ignored";
    cell->UpdateData(row);
    EXPECT_EQ(cell->ServerId(), 4);
    cell->OnClickServer();
    Step();
    EXPECT_EQ(VxSettingManager::Instance()->SelectedServerID(), 4);
    // Exactly one entry is queued by the click itself, with no start button in between.
    EXPECT_EQ(Queued<VxTxnEnterHost>().size(), 1u);
    EXPECT_EQ(gui->ServerSelectWindow(), nullptr);
}

// ---- language ----

TEST_F(LoginWindowsTest, ChoosingALanguageOnTheTitleScreenSwitchesTheTextsWithoutARequest) {
    VxDataManager* data = VxDataManager::Instance();
    // The language list is built from this table: two entries give two cells, and a cell is named
    // by its language index, "0" for the first.
    data->m_langTypeTable.TryAdd(0, "한국어");
    data->m_langTypeTable.TryAdd(1, "English");
    // SetUp gave text 6 the value "T6", so reading "Notice" after the click proves that the lookup
    // moved to language 1.
    data->m_langTable.GetOrAdd(1).GetOrAdd(6) = "Notice";
    gui->CreateTitleWindow();
    gui->CreateLanguageSelectWindow();
    VxLanguageSelectWindow* window = gui->LanguageSelectWindow();
    ASSERT_NE(window, nullptr);
    const auto cells = Children(VxUtil::FindChild(&window->gameObject(), "grid_language", true));
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0]->name(), "0");
    EXPECT_EQ(Label(cells[1], "lab_name"), "English");

    SendClick(cells[1]);
    Step();
    EXPECT_EQ(VxSettingManager::Instance()->SelectedLanguageIdx(), 1);
    EXPECT_EQ(VxLangMgr::Instance()->GetText(6), "Notice");
    EXPECT_EQ(gui->LanguageSelectWindow(), nullptr);
    EXPECT_TRUE(VxUtil::FindChild(&gui->TitleWindow()->gameObject(), "btn_start", true)->activeSelf());
    // Looks at the whole queue and not at one kind of transaction, so a request of any type would
    // fail the test.
    EXPECT_TRUE(VxTransactionQueue::Instance().Transactions().empty()) << "nothing is sent from the title";
}

// ---- loading ----

TEST_F(LoginWindowsTest, LoadingHoldsBelowTheTargetAndCompletesAboutOneSecondAfterAHundred) {
    gui->CreateLoadingWindow();
    VxLoadingWindow* window = gui->LoadingWindow();
    ASSERT_NE(window, nullptr);
    // Three seconds would be enough to reach 100, so a percent still at 40 shows that the target
    // stops the progress and that stopping there does not count as complete.
    window->SetLoadingPercent(40);
    Step(60, 0.05f);  // three seconds
    EXPECT_FLOAT_EQ(window->Percent(), 40.0f);
    EXPECT_EQ(window->State(), VxLoadingState::PROGRESS);

    window->SetLoadingPercent(100);
    // The progress runs on scaled time. With scale 0, sixty steps add nothing even though the
    // target is already 100; the scale must go back to 1 before the steps below.
    engine::Time::SetTimeScale(0.0f);
    Step(60, 0.05f);
    EXPECT_FLOAT_EQ(window->Percent(), 40.0f) << "time scale 0 holds the progress";
    engine::Time::SetTimeScale(1.0f);
    // From 40 to 100 there are 60 points left, at about 100 points a second. Eleven steps bring it
    // to about 95, still in progress; two more make 0.65 s, past the end, where the percent is
    // held at 100.
    Step(11, 0.05f);  // 0.55 s of 0.6 s
    EXPECT_EQ(window->State(), VxLoadingState::PROGRESS);
    Step(2, 0.05f);
    EXPECT_EQ(window->State(), VxLoadingState::COMPLETE);
    EXPECT_FLOAT_EQ(window->Percent(), 100.0f);
    // The routine finds the loading complete before its first wait, so its handle has already
    // stopped without another step.
    engine::RoutineHandle done = window->StartRoutine(window->CoIsComplete());
    EXPECT_FALSE(done.running()) << "already complete: the wait ends at once";
}

TEST_F(LoginWindowsTest, AHundredFromTheStartTakesAboutOneSecond) {
    gui->CreateLoadingWindow();
    VxLoadingWindow* window = gui->LoadingWindow();
    ASSERT_NE(window, nullptr);
    window->SetLoadingPercent(100);
    // The wait starts before any progress and has to last through it: 19 steps are 0.95 s, just
    // short of the end, and 22 steps are 1.1 s. The gap around one second leaves room for rounding
    // in the summed steps.
    engine::RoutineHandle wait = window->StartRoutine(window->CoIsComplete());
    Step(19, 0.05f);
    EXPECT_TRUE(wait.running());
    Step(3, 0.05f);
    EXPECT_FALSE(wait.running());
}

// ---- character selection ----

TEST_F(LoginWindowsTest, TheSelectionShowsTheHunterAndPlaysIt) {
    gui->CreateCharacterSelectWindow();
    VxCharacterSelectWindow* window = gui->CharacterSelectWindow();
    ASSERT_NE(window, nullptr);
    engine::GameObject* play = VxUtil::FindChild(&window->gameObject(), "btn_play", true);
    ASSERT_NE(play, nullptr);
    // A click before SetCharacterInfo must be harmless: there is no hunter whose id could be sent.
    SendClick(play);
    EXPECT_TRUE(Queued<VxTxnHunterSelect>().empty()) << "no hunter yet";

    auto hunter = std::make_shared<VxCharacterInfo>();
    hunter->m_characterId = 77;
    hunter->m_nickname = "헌터";
    hunter->m_level = 12;
    window->SetCharacterInfo(hunter);
    EXPECT_EQ(Label(&window->gameObject(), "lab_nick"), "헌터");
    EXPECT_EQ(Label(&window->gameObject(), "lab_level_info"), "Level 12");
    SendClick(play);
    const auto sent = Queued<VxTxnHunterSelect>();
    ASSERT_EQ(sent.size(), 1u);
    // The request carries the character id of the hunter that was set, not its position or level.
    EXPECT_EQ(sent[0]->RequestFor(sent[0]->Id()).m_hunterId, 77u);
}

// ---- nickname change ----

class NicknameTest : public LoginWindowsTest {
public:
    // Clears the character list first, so every case holds exactly the given diamonds and not the
    // sum of earlier ones. The item and the character are created anew each time.
    void Own(double diamonds) {
        VxMy* my = VxMy::Instance();
        my->m_myInfo.m_characterInfos.clear();
        auto character = std::make_shared<VxCharacterInfo>();
        auto item = std::make_shared<VxItemInfo>();
        item->m_code = 3;
        item->m_data = &m_diamondRow;
        item->SetAmount(diamonds);
        character->m_items.push_back(item);
        my->m_myInfo.m_characterInfos.push_back(character);
    }
    // A member and not a local of Own, because the item keeps this row's address after Own has
    // returned.
    VxItemData m_diamondRow = [] {
        VxItemData row;
        row.Code = 3;
        row.Name = "다이아몬드";
        return row;
    }();
};

TEST_F(NicknameTest, TheRenameAsksForConfirmationFromThreeThousandDiamonds) {
    // The price limit is inclusive: 2999 opens the refusal box and keeps the window, while 3000
    // opens the confirmation and closes it. The filter drops the space and the hyphen, so "새 이름-1"
    // is sent as "새이름1". "Nick name" becomes "Nickname", equal to the preset, and is treated as no
    // change: no box and no request, even with 5000 diamonds.
    const struct {
        double diamonds;
        std::string typed;
        std::string box;  // the message of the box that opens; empty: none
        bool windowStays;
        std::string sentOnOk;  // empty: nothing sent
    } cases[] = {
        {2999, "새이름", "[88745F]T32", true, ""},
        {3000, "새 이름-1", "[88745F]T289", false, "새이름1"},
        {5000, "Nickname", "", true, ""},   // the preset left as it is
        {5000, "Nick name", "", true, ""},  // the preset once filtered
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed + " with " + std::to_string(c.diamonds));
        // Empties the queue, so the counts below belong to this case alone.
        VxTransactionQueue::Instance().ResetState();
        Own(c.diamonds);
        gui->CreateUpdateNickNameWindow();
        VxUpdateNickNameWindow* window = gui->UpdateNickNameWindow();
        ASSERT_NE(window, nullptr);
        ASSERT_NE(window->Input(), nullptr);
        ASSERT_EQ(window->Input()->value(), "Nickname") << "the template's preset";
        window->Input()->SetValue(c.typed);
        SendClick(VxUtil::FindChild(&window->gameObject(), "btn_update_nickname", true));
        Step();
        EXPECT_EQ(TopBoxMessage(), c.box);
        EXPECT_EQ(gui->UpdateNickNameWindow() != nullptr, c.windowStays);
        // The confirmation box on its own must not send the rename; the request may appear only
        // after ClickBoxOk.
        EXPECT_TRUE(Queued<VxTxnHunterNickNameUpdate>().empty()) << "nothing before OK";
        if (!c.box.empty()) {
            ClickBoxOk();
            Step();
        }
        const auto sent = Queued<VxTxnHunterNickNameUpdate>();
        if (c.sentOnOk.empty()) {
            EXPECT_TRUE(sent.empty());
        } else {
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0]->RequestFor(sent[0]->Id()).m_nickName, c.sentOnOk);
        }
        while (!gui->PushWindows().empty()) gui->PopWindow();
        // With the window stack emptied above, this frame lets the closed windows go, so the next
        // case starts from a new window with the preset name.
        Step();
    }
}

}  // namespace
}  // namespace vx_test
