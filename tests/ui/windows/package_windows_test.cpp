// The package windows and cells: a monthly package owned or not (days left, claim button, the lock
// after the day's claim, claim refusal 56), its purchase goods without invisible, package-kind or
// empty entries; an achievement step received, open or not yet reachable; a CP-priced package cell.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "../../model/shop_rows.h"
#include "../../support/mail_peer.h"
#include "../cells/cell_fixture.h"
#include "data/reader/lang_tables.h"
#include "data/tables/package_tables.h"
#include "managers/mail_manager.h"
#include "net/client/host_transactions.h"
#include "ui/cells/cell_package.h"
#include "ui/cells/cell_reward_item.h"
#include "ui/cells/package_achieve_cell.h"
#include "ui/framework/button.h"
#include "ui/windows/month_package_window.h"

namespace vx_test {
namespace {

class PackageWindowsTest : public CellTest {
protected:
    void SetUp() override {
        CellTest::SetUp();
        SetText(6, "Notice");
        SetText(56, "already taken");
        SetText(129, "left: {0}");
        SetText(408, "{0} days");
        for (std::int32_t code : {3, 4}) ItemRow(code, code == 3 ? "다이아몬드" : "골드")->IsListed = true;
        ItemRow(9, "hidden gem")->IsListed = false;
        VxItemData* box = ItemRow(10, "inner box");
        box->IsListed = true;
        box->UseKind = VxItemUseKind::PACKAGE;
        package = ItemRow(300, "monthly box");
        VxShopData* row = AddShopRow(*dm, VxShopCategory::PACKAGE, 6, "monthly box");
        row->m_goods = {
            {"다이아몬드", "", 300}, {"hidden gem", "", 1}, {"inner box", "", 1}, {"골드", "", 0}};
        auto present = std::make_shared<VxPackageDailyPresentData>();
        present->m_name = "monthly box";
        present->m_extraValue = 30;
        present->m_rewards = {{"다이아몬드", 100}};
        dm->PackageTables().m_packageDailyPresentDataTable.TryAdd(present->m_name, present);
    }
    void Own(std::int32_t received, std::int32_t claimable, std::int32_t active = 1) {
        VxPackagePresentInfo record;
        record.m_id = 77;
        record.m_value2 = 300;
        record.m_value3 = received;
        record.m_value5 = claimable;
        record.m_active = active;
        Character().m_packagePresentInfos = {std::make_shared<VxPackagePresentInfo>(record)};
    }
    VxCellMonthPackage* OpenCell() {
        gui->CreateMonthPackageWindow();
        VxMonthPackageWindow* window = gui->MonthPackageWindow();
        if (!window || window->Cells().size() != 1) return nullptr;
        return window->Cells().front().get();
    }
    static std::vector<std::string> Claims() {
        std::vector<std::string> out;
        for (auto* t : Queued<VxTxnPackageReward>()) {
            const auto body = t->RequestFor(1);
            out.push_back(std::to_string(body.m_packageId) + " " + std::to_string(body.m_rewardKey));
        }
        return out;
    }
    VxItemData* package = nullptr;
};

TEST_F(PackageWindowsTest, AMonthlyPackageShowsItsStateAndClaimsTodaysPresentOnce) {
    VxCellMonthPackage* cell = OpenCell();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(Children(VxRowWidgets::Find(&cell->gameObject(), "grid_buy_reward")).size(), 1u)
        << "only the listed goods of another use kind with an amount";
    EXPECT_EQ(Children(VxRowWidgets::Find(&cell->gameObject(), "grid_reward")).size(), 1u);
    EXPECT_FALSE(Active(cell, "btn_get")) << "not owned";
    EXPECT_TRUE(Active(cell, "lab_disable"));
    EXPECT_FALSE(Active(cell, "lab_remain_day"));

    Own(30, 1);
    gui->MonthPackageWindow()->UpdateWindow();
    EXPECT_TRUE(Active(cell, "btn_get"));
    EXPECT_FALSE(Active(cell, "lock"));
    EXPECT_FALSE(Active(cell, "lab_disable"));
    EXPECT_EQ(Text(cell, "lab_remain_day"), "left: 0 days") << "30 of 30 received";
    cell->OnClickGet({});
    EXPECT_EQ(Claims(), (std::vector<std::string>{"77 300"}));

    VxTransactionQueue::Instance().ResetState();
    Own(12, 0);
    gui->MonthPackageWindow()->UpdateWindow();
    EXPECT_TRUE(Active(cell, "lock")) << "today's present taken";
    EXPECT_EQ(Text(cell, "lab_remain_day"), "left: 18 days");
    cell->OnClickGet({});
    EXPECT_TRUE(Claims().empty());
    EXPECT_EQ(TopBoxMessage().substr(TopBoxMessage().size() - 13), "already taken");

    Character().m_packagePresentInfos.clear();
    gui->MonthPackageWindow()->UpdateWindow();
    cell->OnClickGet({});
    EXPECT_TRUE(Claims().empty()) << "without a record nothing is claimed";
    EXPECT_FALSE(Active(cell, "btn_get"));
}

TEST_F(PackageWindowsTest, AMonthlyPackageWaitingInTheMailShowsTheOpenYourMailHint) {
    ItemRow(301, "other box");
    VxMailManager* mails = VxMailManager::Instance();
    ASSERT_NE(mails, nullptr);
    const auto mailWith = [](std::uint64_t id, std::uint32_t code) { return VxTestMail(id, {{code, 1}}); };
    VxCellMonthPackage* cell = OpenCell();
    ASSERT_NE(cell, nullptr);
    EXPECT_FALSE(Active(cell, "lab_guide_info")) << "empty mailbox";
    mails->AddMailInfo(mailWith(1, 301));
    gui->MonthPackageWindow()->UpdateWindow();
    EXPECT_FALSE(Active(cell, "lab_guide_info")) << "another package waits";
    mails->AddMailInfo(mailWith(2, 300));
    gui->MonthPackageWindow()->UpdateWindow();
    EXPECT_TRUE(Active(cell, "lab_guide_info")) << "this package waits in the mail";
    EXPECT_TRUE(Active(cell, "lab_disable"));
    Own(0, 1);
    gui->MonthPackageWindow()->UpdateWindow();
    EXPECT_FALSE(Active(cell, "lab_guide_info")) << "owned: the claim shows instead";
    EXPECT_TRUE(Active(cell, "btn_get"));
}

TEST_F(PackageWindowsTest, AnAchievementStepShowsItsRewardsAndItsReceiveState) {
    engine::Ref<engine::GameObject> root = engine::GameObject::Create("achieve");
    std::vector<engine::Ref<VxCellRewardItem>> cells;
    for (int i = 0; i < 4; ++i) {
        engine::GameObject* obj = VxResourceManager::Instance()->GetClone(VxCellRewardItem::TEMPLATE);
        ASSERT_NE(obj, nullptr);
        VxUtil::AttachChild(root.get(), obj);
        cells.emplace_back(obj->GetComponent<VxCellRewardItem>());
    }
    engine::Ref<engine::GameObject> button = engine::GameObject::Create("btn_receive");
    button->AddComponent<VxButton>();
    engine::Ref<engine::GameObject> mark = engine::GameObject::Create("received");
    auto* cell = root->AddComponent<VxPackageAchieveCell>();
    cell->m_rewardItemCells = cells;
    cell->m_goRecieveButton = button;
    cell->m_goAlreadyRecieved = mark;
    cell->Awake();

    VxPackageAchievementData row;
    row.m_packageId = 300;
    row.m_presents = {{"다이아몬드", 5}, {"골드", 0}};
    VxPackageAchieveCellData data;
    data.Set(55, &row, "Level 10", false, true);
    cell->UpdateData(data);
    EXPECT_TRUE(cells[0]->gameObject().activeSelf());
    EXPECT_FALSE(cells[1]->gameObject().activeSelf()) << "amount 0 hidden";
    EXPECT_FALSE(cells[2]->gameObject().activeSelf()) << "beyond the rewards";
    EXPECT_TRUE(button->activeSelf());
    EXPECT_FALSE(mark->activeSelf());
    cell->OnClickReceive({});
    EXPECT_EQ(Claims(), (std::vector<std::string>{"55 300"}));

    data.Set(55, &row, "Level 10", true, true);
    cell->UpdateData(data);
    EXPECT_FALSE(button->activeSelf());
    EXPECT_TRUE(mark->activeSelf());
    data.Set(55, &row, "Level 20", false, false);
    cell->UpdateData(data);
    EXPECT_TRUE(button->activeSelf());
    EXPECT_FALSE(button->GetComponent<VxButton>()->isEnabled()) << "conditions not met";
}

TEST_F(PackageWindowsTest, ACpPricedPackageShowsCpAndBuysAtOnce) {
    VxShopData* row = AddShopRow(*dm, VxShopCategory::PACKAGE, 8, "cp box", "CP", 12000);
    row->m_title = "Starter";
    engine::Ref<engine::GameObject> obj = engine::GameObject::Create("cell_package");
    for (const char* name : {"lab_name", "lab_desc", "lab_cash", "tex_price", "lab_price", "btn_buy"}) {
        engine::Ref<engine::GameObject> child = engine::GameObject::Create(name);
        if (std::string(name).rfind("lab_", 0) == 0) child->AddComponent<engine::ui::Label>();
        if (std::string(name) == "tex_price") child->AddComponent<engine::ui::Sprite>();
        VxUtil::AttachChild(obj.get(), child.get());
    }
    auto* cell = obj->AddComponent<VxCellPackage>();
    cell->Init();
    cell->SetData(*row);
    EXPECT_EQ(VxRowWidgets::TextOf(obj.get(), "lab_cash"), "CP 12,000");
    EXPECT_EQ(VxRowWidgets::TextOf(obj.get(), "lab_name"), "Starter");
    EXPECT_FALSE(VxRowWidgets::Find(obj.get(), "tex_price")->activeSelf());
    VxMy::Instance()->m_myInfo.m_cp = 20000;
    cell->OnClickBuy({});
    ASSERT_EQ(Queued<VxTxnShopBuy>().size(), 1u) << "no confirmation";
    EXPECT_EQ(Queued<VxTxnShopBuy>()[0]->RequestFor(1).m_shopIndex, 8u);
    EXPECT_EQ(Queued<VxTxnShopBuy>()[0]->RequestFor(1).m_shopType, 3) << "PACKAGE";
    EXPECT_EQ(Queued<VxTxnShopBuy>()[0]->RequestFor(1).m_count, 1);

    ItemRow(20, "ruby")->IconName = "icon_ruby";
    VxShopData* gems = AddShopRow(*dm, VxShopCategory::PACKAGE, 9, "gem box", "ruby", 1500);
    gems->m_desc = "Lots of gems";
    cell->SetData(*gems);
    EXPECT_FALSE(VxRowWidgets::Find(obj.get(), "lab_cash")->activeSelf()) << "goods price";
    EXPECT_TRUE(VxRowWidgets::Find(obj.get(), "tex_price")->activeSelf());
    EXPECT_EQ(VxRowWidgets::Find(obj.get(), "tex_price")->GetComponent<engine::ui::Sprite>()->spriteName,
              "texture/icon/icon_ruby");
    EXPECT_EQ(VxRowWidgets::TextOf(obj.get(), "lab_price"), "1,500");
    EXPECT_EQ(VxRowWidgets::TextOf(obj.get(), "lab_desc"), "Lots of gems");
}

TEST_F(PackageWindowsTest, EveryTemplateTheMonthlyWindowNamesIsInTheContentFolder) {
    for (std::string_view path : VxMonthPackageWindow::GUI_RESOURCES)
        EXPECT_NE(VxResourceManager::Instance()->GetClone(path), nullptr) << path;
}

}  // namespace
}  // namespace vx_test
