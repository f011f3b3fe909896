// The mail manager: mails kept in arrival order without two of one id, removal by id, and the
// package counts the shop reads by item name.
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "../support/mail_peer.h"
#include "data/reader/data_manager.h"
#include "data/tables/item_tables.h"
#include "engine/test/fixture.h"
#include "managers/mail_manager.h"

namespace {

// Mails are added to the shared mail manager and looked up again by mail id, item code or package
// name. SetUp empties the manager, because the tests count what it holds. The package test also
// writes item rows into the running data manager, as the package count goes from a shop name to
// the attachments through those rows.
class MailManagerTest : public engine::test::EngineFixture {
protected:
    void SetUp() override {
        engine::test::EngineFixture::SetUp();
        mails = VxMailManager::Instance();
        ASSERT_NE(mails, nullptr);
        mails->Clear();
    }
    // Each item pair is the item code followed by its count.
    static VxMailNetInfo Mail(std::uint64_t id, std::vector<std::pair<std::uint32_t, std::int32_t>> items,
                              const char* text = "") {
        return VxTestMail(id, std::move(items), text);
    }
    static void ItemRow(std::int32_t code, const char* name) {
        auto row = std::make_shared<VxItemData>();
        row->Code = code;
        row->Name = name;
        VxDataManager::Instance()->ItemTables().m_itemDataTable.TryAdd(code, row);
    }
    VxMailManager* mails = nullptr;
};

TEST_F(MailManagerTest, AMailOfAHeldIdIsDroppedAndRemovalTakesOnlyThatMail) {
    mails->AddMailInfo(Mail(1, {{4, 100}}, "first"));
    mails->AddMailInfo(Mail(2, {{3, 5}}));
    // The duplicate differs in both text and count, so an overwritten record would be noticed; the
    // size of 2 rules out a second entry.
    mails->AddMailInfo(Mail(1, {{4, 999}}, "second"));
    ASSERT_EQ(mails->MailInfos().size(), 2u);
    ASSERT_NE(mails->GetMailInfo(1), nullptr);
    EXPECT_EQ(mails->GetMailInfo(1)->m_text1, "first") << "the held record is not updated";
    EXPECT_TRUE(mails->IsReceivedMail());

    // Removing an id that is not held changes nothing.
    mails->RemoveMailInfo(7);
    EXPECT_EQ(mails->MailInfos().size(), 2u);
    mails->RemoveMailInfo(1);
    EXPECT_EQ(mails->GetMailInfo(1), nullptr);
    ASSERT_EQ(mails->MailInfos().size(), 1u);
    EXPECT_EQ(mails->MailInfos()[0].m_mailId, 2u);
    mails->RemoveMailInfo(2);
    EXPECT_FALSE(mails->IsReceivedMail());
}

TEST_F(MailManagerTest, AttachmentsAreFoundByCodeAndPackagesCountedOncePerAttachment) {
    ItemRow(9100, "starter pack");
    ItemRow(9101, "gold pack");
    mails->AddMailInfo(Mail(1, {{9100, 3}, {4, 10}}));
    mails->AddMailInfo(Mail(2, {{9100, 1}, {12345, 1}}));
    EXPECT_TRUE(mails->IsHaveMail(9100));
    // Code 12345 was given no item row here, yet it is found: this lookup needs only the
    // attachment's code.
    EXPECT_TRUE(mails->IsHaveMail(12345));
    EXPECT_FALSE(mails->IsHaveMail(9101));
    EXPECT_FALSE(mails->IsHaveMail(-1)) << "a negative code never matches";
    // Code 9100 is attached once to each mail, with counts 3 and 1. The answer is 2 attachments,
    // not 4 items.
    EXPECT_EQ(mails->GetHavePackageCount("starter pack"), 2) << "each attachment once, whatever its count";
    EXPECT_TRUE(mails->IsHavePackageByShop("starter pack"));
    EXPECT_EQ(mails->GetHavePackageCount("gold pack"), 0);
    EXPECT_FALSE(mails->IsHavePackageByShop("gold pack"));
}

}  // namespace
