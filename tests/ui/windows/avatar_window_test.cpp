// The avatar window: it opens on the skins with the worn skin on show, a tapped costume is tried on
// without a request, the wear button is hidden for the worn one, and buying from the costume shop
// needs the price (32) and, for an armour costume, the hunter level, then sends the buy request. The
// preview model is the AVATAR render view's, shown on "rtt_avatar" from camera height 1.5 and size
// 2.5; a drag over "spr_avatar_rot" turns it about the vertical axis by -(15 x dx x frame time)
// degrees, and closing the window hides the view.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "../../model/item_rows.h"
#include "actors/mannequin.h"
#include "character_window_fixture.h"
#include "core/util/behaviour.h"
#include "data/lang/lang_mgr.h"
#include "data/reader/data_manager.h"
#include "data/tables/forge_tables.h"
#include "data/tables/hunter_tables.h"
#include "engine/layers.h"
#include "engine/present/camera.h"
#include "engine/transform.h"
#include "engine/ui/controls.h"
#include "engine/ui/sprite.h"
#include "model/character_info.h"
#include "model/character_util.h"
#include "model/item_info.h"
#include "model/my.h"
#include "model/slot_preset.h"
#include "net/client/host_transactions.h"
#include "presentation/model.h"
#include "presentation/rtt_view_system.h"
#include "ui/windows/avatar_model_view.h"
#include "ui/windows/avatar_window.h"
#include "ui/windows/create_window.h"

namespace {

using vx_test::Queued;

// The fixture builds a small wardrobe: a skin that is owned and worn, a skin and an armour costume
// that can be bought, and the currency for them. Codes, unique ids and shop indexes use separate
// number ranges, so a request that sends the wrong one is noticed.
class AvatarWindowTest : public vx_test::CharacterWindowTest {
public:
    void SetUp() override {
        CharacterWindowTest::SetUp();
        SetText(32, "short");
        // All three rows are of the costume kind; the equip slot alone decides the category. The
        // plate therefore belongs to the armour list and is absent from the skins.
        for (auto [code, name, slot] : std::vector<std::tuple<std::int32_t, std::string, VxEquipSlot>>{
                 {901, "worn skin", VxEquipSlot::COSTUME},
                 {902, "shop skin", VxEquipSlot::COSTUME},
                 {903, "plate", VxEquipSlot::ARMOR}}) {
            VxItemData* row = vx_test::AddItemRow(*dm, code, name);
            row->Kind = VxItemKind::COSTUME;
            row->EquipSlot = slot;
        }
        // The products below name their currency by this text, so the item row must have exactly
        // the same name.
        vx_test::AddItemRow(*dm, 3, "다이아");
        for (auto [idx, name] : std::vector<std::pair<int, std::string>>{{21, "shop skin"}, {22, "plate"}}) {
            auto product = std::make_shared<VxShopCostumeData>();
            product->m_idx = idx;
            product->m_itemName = name;
            product->m_costKind = "다이아";
            product->m_costAmount = 100;
            // For an armour costume this value is the hunter level needed to buy it.
            product->m_extraValue = 30;
            // Products are keyed by the name of the item they sell, which links shop index 21 to
            // code 902 and index 22 to code 903.
            dm->ForgeTables().m_shopCostumeTable.TryAdd(name, product);
        }
        vx_test::OwnItem(*character, dm->GetItemData(901), 1, 61);
        VxPresetNetInfo preset;
        // A preset has six slots, and index 3 is the skin. The slot holds both the unique id of
        // the owned item, 61, and its code, 901; the preview works with the code.
        preset.m_slots.resize(6);
        preset.m_slots[3].m_firstId = 61;
        preset.m_slots[3].m_value2 = 901;
        character->SetEquipPresetInfo(preset);
    }
    // Opens the window and refreshes it at once, so its labels and lists are filled before a test
    // reads them. The result may be null, which each test checks.
    VxAvatarWindow* Open() {
        gui->CreateAvatarWindow();
        VxAvatarWindow* window = gui->AvatarWindow();
        if (window) window->UpdateWindow();
        return window;
    }
    static bool Shown(engine::GameObject* under, const char* name) {
        engine::GameObject* obj = under ? Child(under, name) : nullptr;
        // A missing child is reported as a failure here. Without this a misspelled name would
        // return false and let an EXPECT_FALSE pass unnoticed.
        EXPECT_NE(obj, nullptr) << name;
        return obj && obj->activeSelf();
    }
    static bool Shown(VxWindow* w, const char* name) { return Shown(&w->gameObject(), name); }
};

TEST_F(AvatarWindowTest, OpensOnTheWornSkinAndTriesACostumeOnWithoutARequest) {
    VxAvatarWindow* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Preview().ShownCategory(), VxEquipSlot::COSTUME);
    EXPECT_EQ(window->Preview().Selected(), 901);
    EXPECT_FALSE(Shown(window, "btn_avatar_equip")) << "the worn skin";
    std::vector<std::string> names;
    for (engine::GameObject* cell : Children(Child(window, "grid_product"))) names.push_back(cell->name());
    // The restore cell comes before the costumes, and the cells are named by item code. Code 903
    // is missing because it is an armour costume.
    EXPECT_EQ(names, (std::vector<std::string>{"cell_costume_restore(Clone)", "901", "902"}));
    SendClick(Child(Child(window, "grid_product"), "902"));
    // The preview uses the same slot order as the preset, so the skin is at index 3.
    EXPECT_EQ(window->Preview().Preview()[3], 902);
    EXPECT_TRUE(VxTransactionQueue::Instance().Transactions().empty());
    EXPECT_TRUE(Shown(window, "btn_buy_product"));
}

TEST_F(AvatarWindowTest, BuyingNeedsThePriceAndForArmourTheLevel) {
    // 99 is one short of the price of 100.
    auto gems = vx_test::OwnItem(*character, dm->GetItemData(3), 99, 5);
    vx_test::OwnItem(*character, vx_test::AddItemRow(*dm, 100003, "ruby"), 1234, 6);
    VxAvatarWindow* window = Open();
    ASSERT_NE(window, nullptr);
    // The goods bar: the amount of the avatar goods code 100003, and the diamonds.
    EXPECT_EQ(Label(window, "lab_ruby"), "1,234");
    EXPECT_EQ(Label(window, "lab_gem"), "99");
    window->SelectCostume(902);
    SendClick(Child(window, "btn_buy_product"));
    EXPECT_NE(TopBoxMessage().find("short"), std::string::npos);
    EXPECT_TRUE(Queued<VxTxnShopBuy>().empty());
    // The message box has to go before the next click, so that the next TopBoxMessage reads a new
    // message and not this one.
    gui->PopWindow();

    // Exactly the price is enough. With the money no longer in the way, the next refusal can come
    // only from the level.
    gems->SetAmount(100);
    window->SelectCategory(VxEquipSlot::ARMOR);
    window->SelectCostume(903);
    SendClick(Child(window, "btn_buy_product"));
    // The needed level from the product row must appear in the message.
    EXPECT_NE(TopBoxMessage().find("30"), std::string::npos) << "level 0 of 30";
    EXPECT_TRUE(Queued<VxTxnShopBuy>().empty());
    gui->PopWindow();

    // Exactly the needed level passes too. The costume is still selected, so the click is simply
    // repeated.
    character->m_level = 30;
    SendClick(Child(window, "btn_buy_product"));
    auto sent = Queued<VxTxnShopBuy>();
    ASSERT_EQ(sent.size(), 1u);
    const auto body = sent[0]->RequestFor(sent[0]->Id());
    EXPECT_EQ(body.m_shopType, 7);
    // The request names the product by its shop index, 22 for the plate, not by the item code 903.
    EXPECT_EQ(body.m_shopIndex, 22u);
    EXPECT_EQ(body.m_count, 1);
}

TEST_F(AvatarWindowTest, TheCostumeOnShowNamesItselfAndTheWearButtonWearsAnOwnedOne) {
    VxItemData* spare = vx_test::AddItemRow(*dm, 904, "spare skin");
    spare->Kind = VxItemKind::COSTUME;
    spare->EquipSlot = VxEquipSlot::COSTUME;
    // This skin is owned under unique id 62 but not worn, the case in which the wear button is
    // shown.
    vx_test::OwnItem(*character, spare, 1, 62);
    // Item names are looked up by language and then item code. The texts differ from the table
    // names by their capitals, so the labels below show which source was used. The worn skin gets
    // no text, as its name is not checked.
    dm->m_langItemTable.GetOrAdd(0).GetOrAdd(902) = "Shop Skin";
    dm->m_langItemTable.GetOrAdd(0).GetOrAdd(904) = "Spare Skin";
    VxLangMgr::Instance()->SetLanguage(0);
    VxAvatarWindow* window = Open();
    ASSERT_NE(window, nullptr);
    engine::GameObject* categories = Child(window, "grid_avatar_category");
    std::vector<std::string> names;
    for (engine::GameObject* cell : Children(categories)) names.push_back(cell->name());
    EXPECT_EQ(names, (std::vector<std::string>{"COSTUME", "AVATAR_RING", "AVATAR_ICON"}));
    EXPECT_EQ(Label(Child(categories, "AVATAR_RING"), "lab_name"), "계정 테두리");
    auto* toggle = Child(categories, "COSTUME")->GetComponent<engine::ui::Toggle>();
    ASSERT_NE(toggle, nullptr);
    // The shared group number makes the category cells one choice.
    EXPECT_EQ(toggle->group, 31);

    engine::GameObject* grid = Child(window, "grid_product");
    // On opening, the worn skin has both marks: it is equipped, and it is the one on show. Later
    // taps move only the selection.
    EXPECT_TRUE(Shown(Child(grid, "901"), "spr_equip")) << "the worn skin";
    EXPECT_TRUE(Shown(Child(grid, "901"), "spr_select"));
    EXPECT_FALSE(Shown(Child(grid, "901"), "spr_lock"));
    EXPECT_TRUE(Shown(Child(grid, "902"), "spr_lock")) << "not owned";
    EXPECT_FALSE(Shown(Child(grid, "902"), "spr_select"));

    SendClick(Child(grid, "902"));
    EXPECT_EQ(Label(window, "lab_select_name"), "Shop Skin");
    EXPECT_EQ(Label(Child(window, "btn_buy_product"), "lab_price"), "100");
    EXPECT_FALSE(Shown(window, "btn_avatar_equip"));
    EXPECT_FALSE(Shown(window, "pos_option")) << "no options";
    // The grid is looked up again after the click, so the check does not depend on cells held from
    // before the list was refreshed.
    EXPECT_TRUE(Shown(Child(Child(window, "grid_product"), "902"), "spr_select")) << "the list follows";

    SendClick(Child(Child(window, "grid_product"), "904"));
    EXPECT_EQ(Label(window, "lab_select_name"), "Spare Skin");
    // The buy button follows ownership and the wear button appears for an owned skin that is not
    // worn, so the two never show together for 902 or 904.
    EXPECT_FALSE(Shown(window, "btn_buy_product")) << "owned";
    ASSERT_TRUE(Shown(window, "btn_avatar_equip"));
    // Everything up to here was trying on. The queue must still be empty, so that the one request
    // found below comes from the wear button.
    EXPECT_TRUE(VxTransactionQueue::Instance().Transactions().empty());
    SendClick(Child(window, "btn_avatar_equip"));
    auto sent = Queued<VxTxnItemMount>();
    ASSERT_EQ(sent.size(), 1u);
    // The request carries the unique id of the owned item, 62, and not its code 904, because it is
    // the single item that is equipped.
    EXPECT_EQ(sent[0]->RequestFor(sent[0]->Id()).m_uniqueId, 62u);
    EXPECT_EQ(sent[0]->RequestFor(sent[0]->Id()).m_presetIndex, character->GetCurrentEquipPreset()->m_index);
}

// The equip answer's change step gives the open window the worn set as its preview again: a skin
// tried on is dropped once the answer says no skin is worn.
TEST_F(AvatarWindowTest, AnEquipAnswerCopiesTheWornSetBackIntoThePreview) {
    VxAvatarWindow* window = Open();
    ASSERT_NE(window, nullptr);
    window->SelectCostume(902);
    ASSERT_EQ(window->Preview().Preview()[3], 902);
    // Six default slots make a preset in which nothing is worn.
    VxPresetNetInfo bare;
    bare.m_slots.resize(6);  // the skin taken off
    character->SetEquipPresetInfo(bare);
    // The step is called directly with the changed item's unique id and the preset's index, in
    // place of a server answer.
    VxCharacterUtil::OnEquipChanged(61, character->GetCurrentEquipPreset()->m_index);
    EXPECT_EQ(window->Preview().Preview()[3], 0) << "the worn set, not the tried-on skin";
    // The selection and the preview are separate: the refresh replaces the set worn by the preview
    // but leaves the selected costume alone.
    EXPECT_EQ(window->Preview().Selected(), 902) << "the costume on show survives the refresh";
}

// A default ring that is not held: restore sends nothing and keeps the ring on show as it was.
TEST_F(AvatarWindowTest, RestoringADefaultThatIsNotHeldSendsNothingAndKeepsTheShownCostume) {
    for (auto [code, name] :
         std::vector<std::pair<std::int32_t, std::string>>{{911, "basic ring"}, {912, "gold ring"}}) {
        VxItemData* row = vx_test::AddItemRow(*dm, code, name);
        row->Kind = VxItemKind::COSTUME;
        row->EquipSlot = VxEquipSlot::AVATAR_RING;
    }
    auto hunter = std::make_shared<VxHunterData>();
    hunter->id = 1;
    // The hunter row gives its default ring by name. The window turns it into code 911, found at
    // index 4 of the defaults, the ring's slot.
    hunter->defaultItem4 = "basic ring";
    dm->HunterTables().m_hunterDataTable.TryAdd(1, hunter);
    VxAvatarWindow* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->Preview().Defaults()[4], 911);
    window->SelectCategory(VxEquipSlot::AVATAR_RING);
    // The ring on show must differ from the default 911, or a restore that wrongly changed the
    // selection would leave no trace. Neither ring is given to the character.
    window->SelectCostume(912);
    window->OnClickRestore();
    EXPECT_TRUE(VxTransactionQueue::Instance().Transactions().empty());
    EXPECT_EQ(window->Preview().Selected(), 912) << "the shown ring stays the selected one";
}

// The model's turn about the vertical axis, in (-180, 180].
float Yaw(const engine::GameObject& obj) {
    // Euler angles are ambiguous by full turns, so the value is brought into one range before
    // comparing: 190 becomes -170, and -180 becomes 180.
    float yaw = obj.transform().eulerAngles().y;
    while (yaw > 180.0f) yaw -= 360.0f;
    while (yaw <= -180.0f) yaw += 360.0f;
    return yaw;
}

TEST_F(AvatarWindowTest, TheModelViewShowsTheHunterAndADragTurnsItByTheFrameTime) {
    // The links are shared by the whole process. They are saved here and put back right after the
    // window opens, before the first assertion, so that a failing test cannot leave its
    // replacement behind for others.
    VxRttViewLinks saved = VxRttViewSystem::Links();
    // The replacement builds a bare mannequin with an empty model, so the test needs no character
    // assets; the costume indexes can still be read from that model.
    VxRttViewSystem::Links().createMannequin = [](const VxCharacterInfo&) {
        engine::GameObject* obj = engine::GameObject::Create("mannequin").get();
        obj->AddComponent<VxMannequin>()->SetModel(obj->AddComponent<VxModel>());
        return obj;
    };
    VxAvatarWindow* window = Open();
    VxRttViewSystem::Links() = saved;
    ASSERT_NE(window, nullptr);
    VxRttViewSystem* views = VxRttViewSystem::IfExists();
    ASSERT_NE(views, nullptr) << "the window set up no render view";
    // GetRttView returns the general view type; the cast gives null if the AVATAR view is of
    // another class.
    auto* view = dynamic_cast<VxRttViewCharacter*>(views->GetRttView(VxRttViewKind::AVATAR));
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->gameObject().activeSelf());
    engine::GameObject* model = VxAvatarModelView::Model();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model, view->Mannequin());
    auto* texture = Child(window, "rtt_avatar")->GetComponent<engine::ui::Texture>();
    ASSERT_NE(texture, nullptr);
    ASSERT_NE(view->RTT(), nullptr);
    // The window must show the very texture the view renders into, so the pointers are compared.
    EXPECT_EQ(texture->mainTexture, view->RTT());
    ASSERT_NE(views->ViewCamera(), nullptr);
    EXPECT_FLOAT_EQ(views->ViewCamera()->transform().position().y, 1.5f);
    EXPECT_FLOAT_EQ(views->ViewCamera()->orthographicSize, 2.5f);
    EXPECT_TRUE(views->Background() && views->Background()->activeSelf()) << "the background is on";

    VxDragRotation* drag = Child(window, "spr_avatar_rot")->GetComponent<VxDragRotation>();
    ASSERT_NE(drag, nullptr);
    // The drag control must turn the model in the view, not the control it sits on.
    EXPECT_EQ(drag->m_goTarget.get(), model);
    EXPECT_FLOAT_EQ(drag->m_rotateSpeed, 15.0f);
    EXPECT_NEAR(Yaw(*model), 180.0f, 1e-3f) << "the model faces the camera";
    // One frame has to run so that the frame time is set. With a frame time of zero a drag would
    // turn nothing, and the checks below would prove nothing.
    Step();
    const float dt = VxTime::deltaTime();
    ASSERT_GT(dt, 0.0f);
    drag->OnDrag({10.0f, 4.0f});  // the vertical part turns nothing
    // The turn is 15 times 10 times the frame time. At 0.02 seconds that is 3 degrees, so the
    // model would stand at 177.
    EXPECT_NEAR(Yaw(*model), 180.0f - 15.0f * 10.0f * dt, 1e-3f);
    drag->OnDrag({-10.0f, 0.0f});
    EXPECT_NEAR(Yaw(*model), 180.0f, 1e-3f) << "dragging back turns it back";
    float pitch = model->transform().eulerAngles().x;
    // A tiny negative pitch can read as almost 360, so it is folded to just below 0 before being
    // compared with 0.
    if (pitch > 180.0f) pitch -= 360.0f;
    EXPECT_NEAR(pitch, 0.0f, 1e-3f);

    // A drag of a finger over the control turns it to the left.
    ASSERT_TRUE(Drag("spr_avatar_rot", {60.0f, 0.0f}));
    EXPECT_LT(Yaw(*model), 180.0f - 1e-3f);
    EXPECT_GT(Yaw(*model), 0.0f);

    // The model wears the tried-on set, without a request.
    VxModel* worn = model->GetComponent<VxModel>();
    ASSERT_NE(worn, nullptr);
    SendClick(Child(Child(window, "grid_product"), "902"));
    // The size is asserted first, since reading index 3 of a shorter list would be out of bounds.
    ASSERT_EQ(worn->CostumeIndexes().size(), 6u);
    EXPECT_EQ(worn->CostumeIndexes()[3], 902);
    // The model must be on the render view's own layer after the costume has changed as well.
    EXPECT_EQ(model->layer(), engine::LayerMask::NameToLayer(VxRttViewSystem::MODEL_LAYER));
    EXPECT_TRUE(VxTransactionQueue::Instance().Transactions().empty());

    // Closing the window hides the view.
    gui->PopWindow(window, false);
    // The view is hidden and not destroyed, so its pointer is still valid after the window has
    // gone.
    EXPECT_FALSE(view->gameObject().activeSelf());
}

}  // namespace
