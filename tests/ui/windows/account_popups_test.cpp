// The account and support popups: the notice board's order and read marks, the FAQ's questions and
// answers, the terms agreement, the store review prompt and the list of blocked users.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/base/config.h"
#include "core/base/resource_manager.h"
#include "core/base/setting_manager.h"
#include "data/lang/lang_mgr.h"
#include "data/reader/data_manager.h"
#include "engine/application.h"
#include "engine/present/physics.h"
#include "engine/transform.h"
#include "engine/ui/label.h"
#include "engine/ui/tween.h"
#include "guide/chatting_system.h"
#include "guide/required_system.h"
#include "model/game_info.h"
#include "net/client/host_transactions.h"
#include "net/client/login_transactions.h"
#include "net/client/transaction_queue.h"
#include "ui/windows/agreement_window.h"
#include "ui/windows/ban_window.h"
#include "ui/windows/coupon_window.h"
#include "ui/windows/faq_window.h"
#include "ui/windows/login_road_cells.h"
#include "ui/windows/noti_window.h"
#include "ui/windows/review_window.h"
#include "weblib/tolva_api.h"
#include "window_test_support.h"

namespace vx_test {
namespace {

// The account popups are opened through the GUI manager on their real templates, and the tests
// click their buttons and read back cells, labels and queued requests. The helpers turn a grid or
// a detail page into plain strings, so that order and content can be compared in one step.
// Language, notices, blocked users and the coupon service are held in shared instances, and a test
// sets up the part it needs before it creates the window.
class AccountPopupsTest : public WindowTest {
public:
    void SetUp() override {
        WindowTest::SetUp();
        VxSettingManager::Instance()->SetSelectedLanguageIdx(0);  // notice language 1
        VxLangMgr::Instance()->SetLanguage(0);
    }
    static std::vector<engine::GameObject*> Cells(VxWindow* w, const char* grid) {
        return Children(Child(w, grid));
    }
    static std::vector<std::string> Names(const std::vector<engine::GameObject*>& cells) {
        std::vector<std::string> names;
        for (engine::GameObject* c : cells) names.push_back(c->name());
        return names;
    }
    // A notice that has been read keeps its mark object, which is only switched off. The cell must
    // have a spr_new child, as the result is used without a null check.
    static bool NewMark(engine::GameObject* cell) {
        return VxUtil::FindChild(cell, "spr_new", true)->activeSelf();
    }
    // Joins the title and the paragraphs with " | ", so one comparison covers the whole page. A
    // title without text after it, as in "q1 | ", means one empty paragraph, not a missing one.
    static std::string Detail(VxWindow* w) {
        auto* title = VxUtil::FindChildComponent<engine::ui::Label>(Child(w, "pos_detail"), "lab_title");
        auto* list =
            VxUtil::FindChildComponent<engine::ui::TextList>(Child(w, "pos_detail"), "spr_text_board");
        std::string text = title ? title->text : "<no title>";
        // Without a text list the loop runs over an empty deque and adds nothing.
        for (const std::string& p : list ? list->paragraphs() : std::deque<std::string>{}) text += " | " + p;
        return text;
    }
    // Language code 1 is the one shown under the language index 0 that SetUp selects; a notice
    // with another code should be left out.
    static void Notice(std::uint64_t id, const std::string& title, int lang = 1) {
        auto notice = std::make_shared<VxNoticeNetInfo>();
        notice->m_noticeId = id;
        notice->m_text1 = title;
        notice->m_text2 = "body of " + title;
        notice->m_langCode = lang;
        VxGameInfo::Instance()->AddNotiInfo(notice);
    }
};

// ---- notices ----

TEST_F(AccountPopupsTest, NoticesAreListedNewestFirstAndAnOpenedOneLosesItsMark) {
    // The ids are added out of order, so 12, 7, 3 can only come from sorting by id. Notice 20
    // would head the list if its language were not filtered out.
    Notice(7, "seven");
    Notice(3, "three");
    Notice(12, "twelve");
    Notice(20, "other language", 2);
    gui->CreateNotiWindow();
    VxNotiWindow* window = gui->NotiWindow();
    ASSERT_NE(window, nullptr);
    auto cells = Cells(window, "grid_noti");
    EXPECT_EQ(Names(cells), (std::vector<std::string>{"12", "7", "3"}));
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells[0]->GetComponentInChildren<engine::ui::Label>(true)->text, "twelve");
    for (engine::GameObject* cell : cells) EXPECT_TRUE(NewMark(cell)) << cell->name();
    EXPECT_TRUE(Child(window, "sv_noti")->activeSelf());
    EXPECT_FALSE(Child(window, "pos_detail")->activeSelf());

    SendClick(cells[1]);
    // The list and the detail page take turns: opening a notice hides one and shows the other, and
    // the confirm button swaps them back.
    EXPECT_FALSE(Child(window, "sv_noti")->activeSelf());
    EXPECT_TRUE(Child(window, "pos_detail")->activeSelf());
    // The window puts a white colour tag in front of the body; the title is shown as it is.
    EXPECT_EQ(Detail(window), "seven | [ffffff]body of seven");
    EXPECT_FALSE(VxRequiredSystem::Instance()->IsNewNotice(7));

    SendClick(VxUtil::FindChild(Child(window, "pos_detail"), "btn_confirm", true));
    EXPECT_TRUE(Child(window, "sv_noti")->activeSelf());
    // These are the cells gathered before the notice was opened, so their marks must change in
    // place.
    EXPECT_TRUE(NewMark(cells[0]));
    EXPECT_FALSE(NewMark(cells[1])) << "read";
    EXPECT_TRUE(NewMark(cells[2]));
}

TEST_F(AccountPopupsTest, ReadingTheLastUnreadNoticeClearsTheMainWindowsNoticeMark) {
    // A bare object with a btn_noti child is enough of a main window here, since the notice mark
    // is put on that button.
    engine::Ref<engine::GameObject> main = engine::GameObject::Create("main");
    engine::Ref<engine::GameObject> button = engine::GameObject::Create("btn_noti");
    button->transform().SetParent(&main->transform(), false);
    const auto saved = VxRequiredSystem::Links().mainWindow;
    // The lambda copies the reference and so keeps the object alive for as long as the link is in
    // place.
    VxRequiredSystem::Links().mainWindow = [main] { return main.get(); };
    Notice(5, "five");
    // The notice has to be known in two places: in the game info, which fills the window's list,
    // and in the required system, which decides on the mark.
    VxRequiredSystem::Instance()->AddNewNotice(5);
    ASSERT_TRUE(VxRequiredSystem::Instance()->ConfirmNoti());
    gui->CreateNotiWindow();
    VxNotiWindow* window = gui->NotiWindow();
    ASSERT_NE(window, nullptr);
    auto cells = Cells(window, "grid_noti");
    ASSERT_EQ(cells.size(), 1u);
    // The button was created without children, so a mark found under it has been added since.
    engine::GameObject* mark = VxUtil::FindChild(button.get(), "spr_required_new", true);
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->activeSelf());
    SendClick(cells[0]);
    EXPECT_FALSE(mark->activeSelf()) << "opening the notice recomputes the notice mark at once";
    VxRequiredSystem::Links().mainWindow = saved;
}

TEST_F(AccountPopupsTest, NoNoticesShowAnEmptyList) {
    gui->CreateNotiWindow();
    VxNotiWindow* window = gui->NotiWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(Cells(window, "grid_noti").empty());
}

// ---- FAQ ----

TEST_F(AccountPopupsTest, TheFaqListsEveryOtherEntryAndShowsEachQuestionWithItsAnswer) {
    // Entries come in pairs, a question at an even index and its answer right after it, and a cell
    // is named by the answer's index. Cell "3" therefore shows entries 2 and 3, "q1" and "a1".
    // With three entries index 3 is past the end, and the answer is shown empty.
    const struct {
        std::vector<std::string> entries;
        std::vector<std::string> cells;
        const char* open;
        std::string detail;
    } cases[] = {
        {{"q0", "a0", "q1", "a1", "q2", "a2"}, {"1", "3", "5"}, "3", "q1 | a1"},
        {{"q0", "a0", "q1"}, {"1", "3"}, "3", "q1 | "},  // the last question has no answer
        {{}, {}, nullptr, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.entries));
        VxDataManager* data = VxDataManager::Instance();
        data->m_langFaqTable.GetOrAdd(0) = c.entries;
        // The language is set again after the table has changed, so that the window works with
        // this case's entries.
        VxLangMgr::Instance()->SetLanguage(0);
        gui->CreateFaqWindow();
        VxFaqWindow* window = gui->FaqWindow();
        ASSERT_NE(window, nullptr);
        const auto cells = Cells(window, "grid_noti");
        EXPECT_EQ(Names(cells), c.cells);
        if (c.open) {
            for (engine::GameObject* cell : cells)
                if (cell->name() == c.open) SendClick(cell);
            EXPECT_EQ(Detail(window), c.detail);
            EXPECT_TRUE(Child(window, "pos_detail")->activeSelf());
        }
        // Closed and stepped so that the next case gets a new window, built from its own entries.
        window->Close();
        Step();
    }
}

// ---- agreement and review ----

TEST_F(AccountPopupsTest, CancellingTheAgreementQuitsWithoutSending) {
    gui->CreateAgreementWindow();
    VxAgreementWindow* window = gui->AgreementWindow();
    ASSERT_NE(window, nullptr);
    SendClick(Child(window, "btn_cancel"));
    // Cancelling asks the application to quit; the queue must stay empty, so nothing is reported
    // as agreed.
    EXPECT_TRUE(engine::Application::isQuitting());
    EXPECT_TRUE(VxTransactionQueue::Instance().Transactions().empty());
}

TEST_F(AccountPopupsTest, AgreeingSendsTheAgreementAndTheHelpOpensTheTermsOfTheLanguage) {
    VxConfig::Instance()->SetSetting("TERMS_URL_KO", "https://terms.example.invalid/ko");
    VxConfig::Instance()->SetSetting("TERMS_URL_EN", "https://terms.example.invalid/en");
    gui->CreateAgreementWindow();
    VxAgreementWindow* window = gui->AgreementWindow();
    ASSERT_NE(window, nullptr);
    SendClick(Child(window, "btn_help"));
    // The language changes while the window stays open. The second address differs, so it is
    // chosen at the tap and not when the window is created.
    VxSettingManager::Instance()->SetSelectedLanguageIdx(1);
    SendClick(Child(window, "btn_help"));
    const auto opened = engine::Application::OpenedUrls();
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], "https://terms.example.invalid/ko");
    EXPECT_EQ(opened[1], "https://terms.example.invalid/en");
    SendClick(Child(window, "btn_agree"));
    Step();
    EXPECT_EQ(Queued<VxTxnClauseAgreement>().size(), 1u);
    EXPECT_EQ(gui->AgreementWindow(), nullptr);
    // Agreeing closes the window without quitting, the opposite of the cancel button.
    EXPECT_FALSE(engine::Application::isQuitting());
}

TEST_F(AccountPopupsTest, TheReviewPromptOpensTheStorePageOnce) {
    gui->CreateReviewWindow();
    VxReviewWindow* window = gui->ReviewWindow();
    ASSERT_NE(window, nullptr);
    // The number of opened pages is taken first, so the check counts what this one tap adds.
    const std::size_t before = engine::Application::OpenedUrls().size();
    SendClick(Child(window, "btn_ok"));
    Step();
    const auto opened = engine::Application::OpenedUrls();
    ASSERT_EQ(opened.size(), before + 1) << "one store page per tap";
    // Only the start of the address is compared; the application id after it is left open.
    EXPECT_EQ(opened.back().rfind("market://details?id=", 0), 0u) << opened.back();
    EXPECT_EQ(gui->ReviewWindow(), nullptr);
}

// ---- coupon entry ----

TEST_F(AccountPopupsTest, ACouponIsSentWithItsLettersAndDigitsOnlyAndAnUntouchedPresetSendsNothing) {
    auto* api = VxTolvaSoft::VxTolvaApi::Instance();
    ASSERT_NE(api, nullptr);
    // A service that is never reached: only the code the window hands over is looked at here.
    VxConfig::Instance()->SetSetting(VxTolvaSoft::SETTING_TOLVA_SERVICE_URL, "https://127.0.0.1:9");
    VxConfig::Instance()->SetSetting(VxTolvaSoft::SETTING_TOLVA_SERVICE_KEY,
                                     "0123456789abcdef0123456789abcdef");
    // Hyphens and spaces are dropped and upper and lower case are kept: "AB-12 cd" becomes
    // "AB12cd". The Korean case shows that letters outside ASCII count as letters too.
    const struct {
        const char* typed;  // null: the preset left as it is
        const char* sent;   // null: nothing sent
    } cases[] = {
        {"AB-12 cd", "AB12cd"},
        {"쿠폰 2027-X", "쿠폰2027X"},
        {nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed ? c.typed : "the preset");
        // The API object is shared by all cases, so the last code is cleared; otherwise the case
        // that sends nothing would still find the one before.
        api->m_requestCouponCode.reset();
        gui->CreateCouponWindow();
        VxCouponWindow* window = gui->CouponWindow();
        ASSERT_NE(window, nullptr);
        ASSERT_NE(window->Input(), nullptr);
        if (c.typed) window->Input()->SetValue(c.typed);
        SendClick(Child(window, "btn_ok"));
        Step();
        if (c.sent) {
            ASSERT_TRUE(api->m_requestCouponCode.has_value());
            EXPECT_EQ(*api->m_requestCouponCode, c.sent);
            EXPECT_EQ(gui->CouponWindow(), nullptr) << "the window closes once the code is sent";
        } else {
            EXPECT_FALSE(api->m_requestCouponCode.has_value());
            // The window stays open when nothing was typed, so the loop below has to pop it before
            // the next case.
            EXPECT_NE(gui->CouponWindow(), nullptr);
        }
        while (!gui->PushWindows().empty()) gui->PopWindow();
        Step();
    }
}

// ---- blocked users ----

TEST_F(AccountPopupsTest, TheBanListShowsEachUserLiterallyAndReleasesById) {
    // The chat state's blocked users.
    VxChattingSystem* chat = VxChattingSystem::Instance();
    ASSERT_NE(chat, nullptr);
    // The larger id is added first but is expected last in the list. It does not fit in 32 bits
    // either, so an id cut short on its way to the request would show.
    chat->AddBanNick(900000000001ull, "[ff0000]GM");
    chat->AddBanNick(42, "hunter");
    gui->CreateBanWindow();
    VxBanWindow* window = gui->BanWindow();
    ASSERT_NE(window, nullptr);
    const auto cells = Cells(window, "grid_ban");
    ASSERT_EQ(cells.size(), 2u);
    auto nick = [](engine::GameObject* cell) {
        return VxUtil::FindChildComponent<engine::ui::Label>(cell, "lab_nick")->text;
    };
    EXPECT_EQ(nick(cells[0]), "hunter");
    // The opening bracket is written as "[[]", which makes the label print a bracket instead of
    // starting a colour tag.
    EXPECT_EQ(nick(cells[1]), "[[]ff0000]GM") << "another player's tags are shown, not applied";
    // The release button is found under the user's id, while the shipped cell calls it
    // btn_release. The id in the request must match the row that was tapped.
    engine::GameObject* release = VxUtil::FindChild(cells[1], "900000000001", true);
    ASSERT_NE(release, nullptr);
    SendClick(release);
    const auto sent = Queued<VxTxnCommunityBlockRemove>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->RequestFor(sent[0]->Id()).m_userId, 900000000001ull);
}

// ---- shipped cells ----

TEST_F(AccountPopupsTest, EveryCellTheWindowsCloneShipsWithTheChildrenTheyLookUp) {
    // The lists stand in the same order as kVxLoginRoadCells and are matched by index.
    const std::vector<std::vector<const char*>> children = {{"spr_new", "lab_name", "spr_state"},
                                                            {"lab_name"},
                                                            {"lab_title", "spr_new"},
                                                            {"lab_nick", "btn_release"}};
    // Guards the indexing below, and fails when a cell is added without its list of children.
    ASSERT_EQ(children.size(), kVxLoginRoadCells.size());
    for (std::size_t i = 0; i < kVxLoginRoadCells.size(); ++i) {
        SCOPED_TRACE(std::string(kVxLoginRoadCells[i]));
        engine::GameObject* cell = VxResourceManager::Instance()->GetClone(kVxLoginRoadCells[i]);
        ASSERT_NE(cell, nullptr);
        for (const char* child : children[i])
            EXPECT_NE(VxUtil::FindChild(cell, child, true), nullptr) << child;
        // A tap needs a collider on the cell itself, unless the cell has its own release button to
        // take it.
        EXPECT_TRUE(cell->GetComponent<engine::BoxCollider>() != nullptr ||
                    VxUtil::FindChild(cell, "btn_release", true) != nullptr)
            << "a cell the player taps";
        engine::Destroy(cell);
    }
}

}  // namespace
}  // namespace vx_test
