// The mailbox, its cells and the receive result window, with the mail answers that drive them: what
// a cell shows, which items reach the result and how their counts merge, and what the buttons send.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../../support/item_peer.h"
#include "../../support/mail_peer.h"
#include "app/handling/host_handlers.h"
#include "cell_test_support.h"
#include "engine/ui/sprite.h"
#include "managers/mail_manager.h"
#include "net/client/host_transactions.h"
#include "ui/cells/cell_item_reward.h"
#include "ui/framework/row_widgets.h"
#include "ui/windows/cell_item_mail.h"
#include "ui/windows/cell_mail.h"
#include "ui/windows/mail_result_window.h"
#include "ui/windows/mail_window.h"
#include "wire/messages/bodies.h"

namespace {

// Runs the mail flow without a network: mails enter through the manager or a mail-info packet,
// clicks queue read requests, and the tests hand the read answers straight to the host handlers. A
// successful answer removes the read mails from the manager and passes their attachments to the
// result window, which adds them up by item code. The three codes stand for a listed item, an
// unlisted item and a package, since the mail cell and the result window leave out different ones.
// The mail manager is a singleton, so the fixture clears it before and after every test.
constexpr std::int32_t kGold = 4;
constexpr std::int32_t kHidden = 9201;
constexpr std::int32_t kPackage = 9202;

class MailWindowsTest : public vx_test::CellTest {
protected:
    void SetUp() override {
        CellTest::SetUp();
        mails = VxMailManager::Instance();
        ASSERT_NE(mails, nullptr);
        mails->Clear();
        Listed(kGold, "icon_gold", true);
        Listed(kHidden, "icon_hidden", false);
        Listed(kPackage, "icon_pack", true)->UseKind = VxItemUseKind::PACKAGE;
        SetText(64, "Team");
    }
    void TearDown() override {
        mails->Clear();
        CellTest::TearDown();
    }
    // Creates the item row and sets its listed flag. The cast is needed because Row hands the row
    // out as const; the change is made on the row itself, so the windows see it too. The pointer
    // is returned for further settings, such as the package's use kind.
    VxItemData* Listed(std::int32_t code, const char* icon, bool listed) {
        auto* row = const_cast<VxItemData*>(Row(code, icon));
        row->IsListed = listed;
        return row;
    }
    // Builds a mail whose text key goes into m_value2. With the default key 0 and empty text, a
    // test need name only the id and the attachments.
    static VxMailNetInfo Mail(std::uint64_t id, std::vector<std::pair<std::uint32_t, std::int32_t>> items,
                              std::int32_t textKey = 0, const char* text = "") {
        VxMailNetInfo mail = VxTestMail(id, std::move(items), text);
        mail.m_value2 = textKey;
        return mail;
    }
    VxMailWindow* OpenMailbox() {
        gui->CreateMailWindow();
        VxMailWindow* box = gui->MailWindow();
        EXPECT_NE(box, nullptr);
        return box;
    }
    // The cells of a grid as "icon:count" in order.
    template <class Cell>
    static std::vector<std::string> Shown(engine::GameObject* grid) {
        std::vector<std::string> out;
        for (engine::GameObject* child : Children(grid)) {
            // Children without the wanted cell component are passed over, so they neither add an
            // entry nor shift the order.
            if (!child->GetComponent<Cell>()) continue;
            const engine::ui::Sprite* icon = VxRowWidgets::Sprite(child, "tex_icon");
            out.push_back((icon ? icon->spriteName : std::string("<no icon>")) + ":" +
                          Label(child, "lab_count"));
        }
        return out;
    }
    // Returns an empty list when there is no such request, so a test that expects ids fails on the
    // comparison instead of reading past the end.
    std::vector<std::uint64_t> ReadRequest(std::size_t index = 0) {
        auto queued = vx_test::Queued<VxTxnMailRead>();
        if (index >= queued.size()) return {};
        return queued[index]->RequestFor(0).m_mailIds;
    }
    // Plays the server's reply by calling the handler directly. Result 0 is success; any test of a
    // failure passes another value.
    void ReadAnswer(std::vector<std::uint64_t> ids, std::uint16_t result = 0) {
        handlers.OnHS2C_MAIL_READ(VxPkt_HS2C_MAIL_READ(result, std::move(ids)));
    }

    VxMailManager* mails = nullptr;
    VxHostHandlers handlers;
};

TEST_F(MailWindowsTest, ThreeMailsOfAHundredGoldReceivedTogetherShowOneCellOfThreeHundred) {
    for (std::uint64_t id = 1; id <= 3; ++id)
        handlers.OnHS2C_MAIL_INFOS(VxPkt_HS2C_MAIL_INFOS({Mail(id, {{kGold, 100}})}));
    VxMailWindow* box = OpenMailbox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(Children(box->Grid()).size(), 3u);

    SendClick(Child(box, "btn_read_all"));
    // Every mail arrived in its own packet, so this also shows that later packets add to the
    // mailbox instead of replacing it.
    EXPECT_EQ(ReadRequest(), (std::vector<std::uint64_t>{1, 2, 3})) << "one request with every mail in order";

    ReadAnswer({1, 2, 3});
    VxMailResultWindow* result = gui->MailResultWindow();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(Shown<VxCellItemMail>(result->Grid()), std::vector<std::string>{"icon_gold:300"});
    EXPECT_FALSE(mails->IsReceivedMail());
    // The result window is ready as soon as the answer is handled, but the mailbox grid is checked
    // only after a frame, when the old cells are gone.
    Step(1);
    EXPECT_EQ(Children(box->Grid()).size(), 0u) << "the open mailbox is rebuilt without the read mails";
}

TEST_F(MailWindowsTest, AnUnlistedItemIsLeftOutOfTheMailCellButReceivedAndAPackageIsNeverShown) {
    // Four attachments for four outcomes: gold appears in both windows, the unlisted item only in
    // the result, the package only in the mail cell, and code 77777, which has no item row, in
    // neither.
    mails->AddMailInfo(Mail(5, {{kGold, 7}, {kHidden, 2}, {kPackage, 1}, {77777, 1}}));
    VxMailWindow* box = OpenMailbox();
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(Children(box->Grid()).size(), 1u);
    engine::GameObject* cell = Children(box->Grid())[0];
    auto* mailCell = cell->GetComponent<VxCellMail>();
    ASSERT_NE(mailCell, nullptr);
    EXPECT_EQ(Shown<VxCellItemReward>(mailCell->ItemGrid()),
              (std::vector<std::string>{"icon_gold:7", "icon_pack:1"}))
        << "the listed rows only; a code without a row is left out";

    SendClick(Child(cell, "btn_get"));
    EXPECT_EQ(ReadRequest(), std::vector<std::uint64_t>{5}) << "the cell receives its own mail alone";
    ReadAnswer({5});
    VxMailResultWindow* result = gui->MailResultWindow();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(Shown<VxCellItemMail>(result->Grid()),
              (std::vector<std::string>{"icon_gold:7", "icon_hidden:2"}))
        << "the unlisted item is received; the package and the unknown code get no cell";
    // The window's own list is wider than its grid: four items are held although only two have
    // cells.
    EXPECT_EQ(result->MailItems().size(), 4u) << "every attachment is counted";
}

TEST_F(MailWindowsTest, TheSenderAndTheTextOfAMailCell) {
    // The mail text is looked up by language and then by key, so the entry must sit under the
    // language chosen on the next line. Key 1 finds it and overrides the mail's own text; key 999
    // finds nothing.
    VxDataManager::Instance()->m_langMailTitleTable.GetOrAdd(0).GetOrAdd(1) = "A gift from the team";
    VxLangMgr::Instance()->SetLanguage(0);
    mails->AddMailInfo(Mail(1, {}, 1, "own text"));
    mails->AddMailInfo(Mail(2, {}, 999, "own text"));
    VxMailWindow* box = OpenMailbox();
    ASSERT_NE(box, nullptr);
    const auto cells = Children(box->Grid());
    ASSERT_EQ(cells.size(), 2u);
    // Text 64 supplies the sender's name, and the cell puts the angle brackets around it.
    EXPECT_EQ(Label(cells[0], "lab_send"), "<Team>");
    EXPECT_EQ(Label(cells[0], "lab_desc"), "A gift from the team");
    EXPECT_EQ(Label(cells[1], "lab_desc"), "own text")
        << "a key without a mail text shows the mail's own text";
}

TEST_F(MailWindowsTest, ReadAllWithAnEmptyMailboxSendsNothing) {
    VxMailWindow* box = OpenMailbox();
    ASSERT_NE(box, nullptr);
    SendClick(Child(box, "btn_read_all"));
    EXPECT_TRUE(vx_test::Queued<VxTxnMailRead>().empty());
}

TEST_F(MailWindowsTest, AReadAnswerSkipsUnknownIdsRemovesTheReadOnesAndAFailureOnlyShowsItsBox) {
    SetText(357, "Mail failed");
    mails->AddMailInfo(Mail(1, {{kGold, 10}}));
    mails->AddMailInfo(Mail(2, {{kGold, 20}}));
    mails->AddMailInfo(Mail(3, {{kGold, 40}}));
    // The failed answer names mail 2, which exists, so all three mails remaining shows that the
    // result code is checked before anything is removed.
    ReadAnswer({2}, 1);
    EXPECT_EQ(gui->MailResultWindow(), nullptr) << "a failure opens no result";
    EXPECT_EQ(mails->MailInfos().size(), 3u);

    // Id 9 belongs to no mail and is skipped without stopping the rest: mails 1 and 3 still give
    // 10 + 40 = 50 gold.
    ReadAnswer({9, 1, 3});
    ASSERT_EQ(mails->MailInfos().size(), 1u);
    EXPECT_EQ(mails->MailInfos()[0].m_mailId, 2u);
    VxMailResultWindow* result = gui->MailResultWindow();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(Shown<VxCellItemMail>(result->Grid()), std::vector<std::string>{"icon_gold:50"});

    // The result window was never closed, so the new gold joins what it already holds: 50 + 20 =
    // 70.
    ReadAnswer({2});
    EXPECT_EQ(gui->MailResultWindow(), result) << "the open result window is the same one";
    EXPECT_EQ(Shown<VxCellItemMail>(result->Grid()), std::vector<std::string>{"icon_gold:70"});
}

TEST_F(MailWindowsTest, RewardsMergeByItemCodeButNegativeCodesStandAlone) {
    gui->CreateMailResultWindow();
    VxMailResultWindow* result = gui->MailResultWindow();
    ASSERT_NE(result, nullptr);
    result->AddGetRewardItem({VxTestGain(1, kGold, 500), VxTestGain(2, -1, 3)});
    result->AddGetRewardItem({VxTestGain(3, kGold, 250), VxTestGain(4, -1, 3), VxTestGain(5, kHidden, 1)});
    // Gold merges across the two calls, 500 + 250 = 750, and keeps its first place. The two
    // entries with code -1 stay apart although they are equal; with the hidden item that makes
    // four.
    ASSERT_EQ(result->RewardItems().size(), 4u);
    EXPECT_EQ(result->RewardItems()[0].m_amount, 750);
    // Adding rewards fills only the list; this call builds the cells. The negative codes have no
    // item row to draw, so two of the four entries are shown.
    result->UpdateGetAllItem();
    EXPECT_EQ(Shown<VxCellItemMail>(result->Grid()),
              (std::vector<std::string>{"icon_gold:750", "icon_hidden:1"}));
}

}  // namespace
