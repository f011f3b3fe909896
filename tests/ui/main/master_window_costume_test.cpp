// The costume tab of the main window on its real template: the preview follows the worn set and the
// tapped costumes without a request, the restore click's four branches, and buying from the costume
// shop (short of the price: 32 at once; else a confirmation whose OK buys and whose cancel sends
// nothing); the tab's model view from camera height 2 and size 2.5, turned by a drag over
// "spr_avatar_rot" and hidden with the window.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/base/resource_manager.h"
#include "core/util/behaviour.h"
#include "data/tables/hunter_tables.h"
#include "data/tables/shop_tables.h"
#include "engine/present/camera.h"
#include "engine/transform.h"
#include "engine/ui/sprite.h"
#include "master_window_fixture.h"
#include "model/character_util.h"
#include "model/slot_preset.h"
#include "net/client/host_transactions.h"
#include "presentation/rtt_view_system.h"
#include "ui/windows/avatar_model_view.h"
#include "ui/windows/costume_list.h"
#include "ui/windows/create_window.h"

namespace {

using vx_test::Queued;

constexpr std::int32_t kWornSkin = 901;
constexpr std::int32_t kShopSkin = 902;
constexpr std::int32_t kDefaultRing = 911;
constexpr std::int32_t kOtherRing = 912;
constexpr std::int32_t kDiamondCode = 3;

// Fixture with two skins and two rings, a default ring from the hunter row and one product in the
// costume shop. Nothing is owned or worn until a test says so.
class MasterCostumeTabTest : public vx_test::MasterWindowTest {
public:
    void SetUp() override {
        MasterWindowTest::SetUp();
        // Short texts for the two boxes, so a test can tell the shortage message from the purchase
        // question.
        SetText(32, "short");
        SetText(77, "buy {0}?");
        Costume(kWornSkin, "worn skin", VxEquipSlot::COSTUME);
        Costume(kShopSkin, "shop skin", VxEquipSlot::COSTUME);
        Costume(kDefaultRing, "basic ring", VxEquipSlot::AVATAR_RING);
        Costume(kOtherRing, "gold ring", VxEquipSlot::AVATAR_RING);
        diamond = Row(kDiamondCode, "다이아");
        auto hunter = std::make_shared<VxHunterData>();
        hunter->id = 1;
        // The default is given by item name. The window resolves it to the code 911 and keeps it
        // as the default of slot 4.
        hunter->defaultItem4 = "basic ring";
        dm->HunterTables().m_hunterDataTable.TryAdd(1, hunter);
        // The tab reads the defaults when the window is built: build it again with the hunter row.
        gui->RemoveWindow(master);
        gui->CreateMasterWindow();
        // The old window is gone, so the fixture's pointer must be fetched again before anything
        // uses it.
        master = gui->MasterWindow();
        ASSERT_NE(master, nullptr);
        AddCostumeProduct(12, "shop skin", "다이아", 1000);
    }
    // The kind and the slot decide that an item is a costume and in which category it appears.
    void Costume(std::int32_t code, const std::string& name, VxEquipSlot slot) {
        VxItemData* row = vx_test::AddItemRow(*dm, code, name);
        row->Kind = VxItemKind::COSTUME;
        row->EquipSlot = slot;
    }
    // The equipment preset 0 wearing these unique ids by slot.
    void Wear(std::vector<std::pair<VxEquipSlot, std::uint64_t>> worn) {
        // Builds the whole preset each time, so a slot not named in the argument ends up empty;
        // Wear({}) takes everything off.
        VxPresetNetInfo record;
        record.m_value2 = 0;
        record.m_slots.resize(6);
        for (auto [slot, uid] : worn) {
            record.m_slots[static_cast<std::size_t>(slot)].m_firstId = uid;
            // The item code is looked up by unique id, so an item must be owned before it is worn.
            // An unknown id leaves the code at 0.
            const auto item = character->GetItemByUid(uid);
            record.m_slots[static_cast<std::size_t>(slot)].m_value2 =
                item ? static_cast<std::uint32_t>(item->m_code) : 0;
        }
        character->SetEquipPresetInfo(record);
    }
    void OpenTab() {
        master->OpenMenu(VxMenuCategory::MENU_COSTUME, false);
        Step(1);
    }
    // Product cells are named by item code. The result depends on the category on show, since the
    // grid holds that category's cells.
    engine::GameObject* Cell(std::int32_t code) {
        return Child(Find("grid_product"), std::to_string(code).c_str());
    }
    // The restore cell is the first one in the grid; null means the grid is empty.
    engine::GameObject* RestoreCell() {
        std::vector<engine::GameObject*> cells = Children(Find("grid_product"));
        return cells.empty() ? nullptr : cells.front();
    }
    const VxCostumePreview& Preview() const { return master->CostumePreview(); }

    std::shared_ptr<VxItemInfo> diamonds;
    const VxItemData* diamond = nullptr;
};

// Slot 3 of the preview is the skin and slot 4 the ring. A tap changes only the local preview, and
// a refresh after an equip answer puts the worn set back.
TEST_F(MasterCostumeTabTest, ThePreviewFollowsTheWornSetAndTheTappedCostumeWithoutARequest) {
    Own(dm->GetItemData(kWornSkin), 1, 61);
    Wear({{VxEquipSlot::COSTUME, 61}});
    OpenTab();
    EXPECT_EQ(Preview().ShownCategory(), VxEquipSlot::COSTUME);
    EXPECT_EQ(Preview().Selected(), kWornSkin) << "the worn skin is on show";
    EXPECT_EQ(Preview().Preview()[3], kWornSkin);
    EXPECT_EQ(Preview().Defaults()[4], kDefaultRing) << "slot 4's default from hunter row 1";
    EXPECT_FALSE(Shown("btn_avatar_equip")) << "the worn skin offers no wear";
    EXPECT_FALSE(Shown("btn_buy_product"));
    ASSERT_NE(Cell(kShopSkin), nullptr);

    SendClick(Cell(kShopSkin));
    EXPECT_EQ(Preview().Selected(), kShopSkin);
    EXPECT_EQ(Preview().Preview()[3], kShopSkin) << "tried on locally";
    // The whole queue is checked, not just one kind of request, so trying on may not send anything
    // at all.
    EXPECT_TRUE(VxTransactionQueue::Instance().Transactions().empty());
    EXPECT_TRUE(Shown("btn_buy_product"));
    EXPECT_EQ(Label(Find("btn_buy_product"), "lab_price"), "1,000");

    // The equip answer's change step gives the tab the worn set as its preview again.
    ASSERT_NE(character->GetCurrentEquipPreset(), nullptr);
    // Stands in for the equip answer, with the worn item's unique id and the current preset's
    // index.
    VxCharacterUtil::OnEquipChanged(61, character->GetCurrentEquipPreset()->m_index);
    EXPECT_EQ(Preview().Preview()[3], kWornSkin) << "the worn set, not the tried-on skin";
    // The selection and the preview part here: the shop skin stays selected although the preview
    // wears skin 901 again.
    EXPECT_EQ(Preview().Selected(), kShopSkin) << "the costume on show survives the refresh";
}

// The branches are: preview already the default, default worn again, worn skin taken off, and
// preview reset only.
TEST_F(MasterCostumeTabTest, TheRestoreClickFollowsItsFourBranches) {
    auto defaultRing = Own(dm->GetItemData(kDefaultRing), 1, 71);
    auto goldRing = Own(dm->GetItemData(kOtherRing), 1, 72);
    auto skin = Own(dm->GetItemData(kWornSkin), 1, 61);
    OpenTab();

    // Rings: the default worn, so the preview equals the default and restore does nothing.
    Wear({{VxEquipSlot::AVATAR_RING, 71}});
    // The handler receives the category's cell object, as it would from a click on it.
    master->OnClickCostumeCategory(
        engine::Ref<engine::GameObject>(Child(Find("grid_avatar_category"), "AVATAR_RING")));
    ASSERT_EQ(Preview().ShownCategory(), VxEquipSlot::AVATAR_RING);
    SendClick(RestoreCell());
    EXPECT_TRUE(VxTransactionQueue::Instance().Transactions().empty()) << "the preview is the default";

    // Another ring tried on: restore wears the default again.
    SendClick(Cell(kOtherRing));
    // Restoring after the gold ring was tried on mounts the owned default ring, so the request
    // carries its unique id 71 rather than the item code 911.
    SendClick(RestoreCell());
    auto equip = Queued<VxTxnItemMount>();
    ASSERT_EQ(equip.size(), 1u);
    EXPECT_EQ(equip[0]->RequestFor(equip[0]->Id()).m_uniqueId, 71u);
    EXPECT_EQ(Preview().Selected(), kDefaultRing);
    // Empties the queue so that the next branch counts only its own requests.
    VxTransactionQueue::Instance().ResetState();

    // Skins have no default: a worn skin is taken off, none worn only resets the preview.
    Wear({{VxEquipSlot::COSTUME, 61}});
    master->OnClickCostumeCategory(
        engine::Ref<engine::GameObject>(Child(Find("grid_avatar_category"), "COSTUME")));
    SendClick(Cell(kShopSkin));
    // The skin to take off is the worn one, unique id 61, not the shop skin that was being tried
    // on.
    SendClick(RestoreCell());
    auto unequip = Queued<VxTxnItemUnmount>();
    ASSERT_EQ(unequip.size(), 1u);
    EXPECT_EQ(unequip[0]->RequestFor(unequip[0]->Id()).m_uniqueId, 61u);
    VxTransactionQueue::Instance().ResetState();

    // With no skin worn there is nothing to take off, so restore only clears slot 3 and the
    // selection to 0.
    Wear({});
    SendClick(Cell(kShopSkin));
    SendClick(RestoreCell());
    EXPECT_TRUE(VxTransactionQueue::Instance().Transactions().empty());
    EXPECT_EQ(Preview().Preview()[3], 0) << "the preview went back to no skin";
    EXPECT_EQ(Preview().Selected(), 0);
    (void)defaultRing;
    (void)goldRing;
    (void)skin;
}

// Goes through the purchase three times: one diamond short of the price, then enough but
// cancelled, then confirmed.
TEST_F(MasterCostumeTabTest, BuyingNeedsThePriceThenAsksAndBuysOnlyOnOk) {
    auto gems = Own(diamond, 999, 5);
    OpenTab();
    SendClick(Cell(kShopSkin));
    ASSERT_TRUE(Shown("btn_buy_product"));

    TouchNamed("btn_buy_product");
    EXPECT_NE(TopBoxMessage().find("short"), std::string::npos) << "999 of 1,000: text 32 at once";
    EXPECT_TRUE(Queued<VxTxnShopBuy>().empty());
    gui->PopWindow();

    gems->SetAmount(1000);
    TouchNamed("btn_buy_product");
    ASSERT_NE(TopBoxMessage().find("buy"), std::string::npos) << TopBoxMessage();
    // The question is the window pushed last, and its cancel button sits under the group that
    // holds both answers.
    std::vector<VxWindow*> pushed = gui->PushWindows();
    ASSERT_FALSE(pushed.empty());
    SendClick(Child(Child(&pushed.back()->gameObject(), "pos_ok_cancel"), "btn_cancel"));
    EXPECT_TRUE(Queued<VxTxnShopBuy>().empty()) << "cancel sends nothing";

    // The cancelled box is gone, so the question has to be opened again before OK can be clicked.
    TouchNamed("btn_buy_product");
    ClickBoxOk();
    auto sent = Queued<VxTxnShopBuy>();
    ASSERT_EQ(sent.size(), 1u);
    const auto body = sent[0]->RequestFor(sent[0]->Id());
    EXPECT_EQ(body.m_shopType, 7);
    // 12 is the product added in SetUp, not the item code of the skin.
    EXPECT_EQ(body.m_shopIndex, 12u);
    EXPECT_EQ(body.m_count, 1);
}

TEST_F(MasterCostumeTabTest, TheTabsModelViewShowsTheHunterAndADragTurnsIt) {
    // The links are shared by the whole program, so they are saved here and put back once the tab
    // is open; otherwise the stub would leak into later tests.
    VxRttViewLinks saved = VxRttViewSystem::Links();
    // An empty object is enough as the mannequin, since only its rotation and its link to the drag
    // area are checked.
    VxRttViewSystem::Links().createMannequin = [](const VxCharacterInfo&) {
        return engine::GameObject::Create("mannequin").get();
    };
    OpenTab();
    VxRttViewSystem::Links() = saved;
    VxRttViewSystem* views = VxRttViewSystem::IfExists();
    ASSERT_NE(views, nullptr) << "showing the tab set up no render view";
    auto* view = dynamic_cast<VxRttViewCharacter*>(views->GetRttView(VxRttViewKind::AVATAR));
    ASSERT_NE(view, nullptr);
    engine::GameObject* model = view->Mannequin();
    ASSERT_NE(model, nullptr);
    engine::GameObject* panel = Find("menu_costume");
    auto* texture = Child(panel, "rtt_avatar")->GetComponent<engine::ui::Texture>();
    ASSERT_NE(texture, nullptr);
    // The panel must display the very texture this view renders into.
    EXPECT_EQ(texture->mainTexture, view->RTT());
    ASSERT_NE(views->ViewCamera(), nullptr);
    EXPECT_FLOAT_EQ(views->ViewCamera()->transform().position().y, 2.0f);
    EXPECT_FLOAT_EQ(views->ViewCamera()->orthographicSize, 2.5f);
    VxDragRotation* drag = Child(panel, "spr_avatar_rot")->GetComponent<VxDragRotation>();
    ASSERT_NE(drag, nullptr);
    // The drag area turns the model itself, not the view or the camera.
    EXPECT_EQ(drag->m_goTarget.get(), model);
    const float before = model->transform().eulerAngles().y;
    // A frame runs before the drag so that the frame time used in the expected angle is the one
    // the drag sees.
    Step();
    drag->OnDrag({-20.0f, 0.0f});
    // Angles wrap at 360, so the difference is brought into the range above -180 up to 180: going
    // from 358 to 3 gives -355, which becomes 5.
    float turned = model->transform().eulerAngles().y - before;
    while (turned > 180.0f) turned -= 360.0f;
    while (turned <= -180.0f) turned += 360.0f;
    // The turn is 15 x the drag distance x the frame time; 20 units at 1/60 of a second would be 5
    // degrees.
    EXPECT_NEAR(turned, 15.0f * 20.0f * VxTime::deltaTime(), 1e-3f)
        << "a drag to the left turns it to the right";
    // Leaving the main window hides the view.
    master->Release();
    // The view object still exists after the release and is only inactive.
    EXPECT_FALSE(view->gameObject().activeSelf());
}

TEST_F(MasterCostumeTabTest, TheCategoryCellsAreRebuiltWithTheLanguageAndTheCellsLoad) {
    SetText(29, "Skins");
    // The cells take their names from the text table when they are built, so the new text 29
    // appears only after this call.
    master->UpdateLanguage();
    std::vector<engine::GameObject*> cells = Children(Find("grid_avatar_category"));
    // The order of the three categories is checked as well as their number.
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells[0]->name(), "COSTUME");
    EXPECT_EQ(cells[1]->name(), "AVATAR_RING");
    EXPECT_EQ(cells[2]->name(), "AVATAR_ICON");
    EXPECT_EQ(Label(cells[0], "lab_name"), "Skins");
    for (const char* path : VxCostumeList::RESOURCES) {
        // Adds the path to a failure message, so it is clear which resource did not load.
        SCOPED_TRACE(path);
        engine::GameObject* clone = VxResourceManager::Instance()->GetClone(path);
        ASSERT_NE(clone, nullptr);
        // Each clone is destroyed at once, so none stays behind for the next path.
        engine::Object::DestroyImmediate(clone);
    }
}

}  // namespace
