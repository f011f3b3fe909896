// The unit model on the project's bodies and weapons: costumes that keep or rebuild the body, the
// fallback weapon of an unknown code, the right-hand weapon with its sheathed copy, HP-bar visibility
// by rate, the always-shown bar and the "HUD" anchor of a heads-up element, hiding the renderers, the
// weapon ease and the flicker, and the shader looks reaching the toon materials.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../core/base/app_fixture.h"
#include "../model/item_rows.h"
#include "actors/mannequin.h"
#include "core/base/build_config.h"
#include "core/base/config.h"
#include "core/base/resource_manager.h"
#include "core/util/util.h"
#include "data/reader/data_manager.h"
#include "data/tables/hunter_tables.h"
#include "data/tables/item_tables.h"
#include "engine/layers.h"
#include "engine/present/material.h"
#include "engine/present/particles.h"
#include "engine/present/renderer.h"
#include "engine/transform.h"
#include "engine/ui/controls.h"
#include "engine/ui/sprite.h"
#include "model/character_info.h"
#include "model/my.h"
#include "model/slot_preset.h"
#include "presentation/hud_mgr.h"
#include "presentation/model.h"
#include "presentation/presentation_links.h"
#include "presentation/toon_shader.h"

namespace {

// The first four codes get item rows in SetUp, so the tests can use them as costume entries. In a
// costume list, entry 0 is the weapon and entry 3 the body. A plain 0 marks an empty entry, which
// is a different case from a code that has no row.
constexpr std::int32_t KATANA = 1001;
constexpr std::int32_t LONGBOW = 1011;
constexpr std::int32_t PISTOL = 1031;  // a right-hand model only
constexpr std::int32_t COAT = 7001;
// Must never be given a row: the tests pass it to reach the fallbacks, where an unknown weapon
// becomes the default weapon and an unknown body becomes the base body.
constexpr std::int32_t NO_ROW = 424242;

// Gives each test loaded config, four item rows, one hunter row and an empty unit object. The
// tests hang a model under that unit, change it, run frames with Step, and read the result back
// from the object tree.
class ModelTest : public vxtest::AppFixture {
protected:
    // Set in the constructor because gtest constructs the fixture before it calls SetUp, so the
    // content root is already in place when the base set-up runs.
    ModelTest() { resourceRoot = vxtest::BuiltContent(); }
    void SetUp() override {
        vxtest::AppFixture::SetUp();
        // A fatal assertion here makes gtest skip the test body, so no test runs on config that
        // failed to load.
        ASSERT_TRUE(VxConfig::Instance()->Init());
        VxDataManager* dm = VxDataManager::Instance();
        // The last two arguments decide the hand: a ModelName ends up on the left weapon bone, a
        // SubModelName on the right. The katana and longbow fill only the first, the pistol only
        // the second.
        Item(dm, KATANA, "katana item", VxItemKind::WEAPON, "katana", "");
        Item(dm, LONGBOW, "longbow item", VxItemKind::WEAPON, "longbow", "");
        Item(dm, PISTOL, "pistol item", VxItemKind::WEAPON, "", "pistol_myth");
        Item(dm, COAT, "coat item", VxItemKind::COSTUME, "hunter_coat_black", "");
        auto hunter = std::make_shared<VxHunterData>();
        // This is an item's name, not its code, so it has to match the longbow row's Name exactly
        // for the fallback weapon to be found.
        hunter->defaultWeapon = "longbow item";
        // Key 1 is also the hunter id that the mannequin test gives its character.
        dm->HunterTables().m_hunterDataTable.TryAdd(1, hunter);
        holder = engine::GameObject::Create("unit");
    }
    void TearDown() override {
        // The HUD test installs a lambda that captures its own locals by reference, so the links
        // are emptied before another test could call it. The mannequin test therefore depends on
        // set-up installing the real links afresh.
        VxPresentationLinks::Installed() = VxPresentationLinks();
        vxtest::AppFixture::TearDown();
    }
    // Files one shared row under both its code and its name: costumes ask by code, a hunter's
    // default weapon by name. With only one of the tables filled, the other lookup would miss.
    static void Item(VxDataManager* dm, std::int32_t code, const std::string& name, VxItemKind kind,
                     const std::string& model, const std::string& sub) {
        auto row = std::make_shared<VxItemData>();
        row->Code = code;
        row->Name = name;
        row->Kind = kind;
        row->ModelName = model;
        row->SubModelName = sub;
        dm->ItemTables().m_itemDataTable.TryAdd(code, row);
        dm->ItemTables().m_itemDataNameTable.TryAdd(name, row);
    }
    // A hunter model under the unit's object, as its actor holds it.
    VxModel* Hunter(std::vector<std::int32_t> costumes) {
        // The costume is applied during creation, before the model has a parent. The parent
        // matters later, because HP bars are attached to the model's parent rather than to the
        // model.
        VxModel* model = VxModel::CreateHunterModel(costumes);
        model->transform().SetParent(&holder->transform());
        return model;
    }
    // Lists direct children only, in child order. A null object gives an empty list too, so an
    // empty result does not tell a missing bone from a bare one.
    static std::vector<std::string> ChildNames(engine::GameObject* obj) {
        std::vector<std::string> names;
        if (!obj) return names;
        for (std::size_t i = 0; i < obj->transform().childCount(); ++i)
            names.push_back(obj->transform().GetChild(i)->gameObject().name());
        return names;
    }
    // Takes the first child as the body, which holds while the body is the model's only child; a
    // "HUD" anchor, for instance, would be a second one.
    static engine::GameObject* Body(VxModel* model) {
        return model->transform().childCount() ? &model->transform().GetChild(0)->gameObject() : nullptr;
    }
    // Reads x alone as the scale, and needs a model that has a weapon bone, since the pointer is
    // not checked.
    static float WeaponScale(VxModel* model) { return model->WeaponBone()->transform().localScale().x; }

    engine::Ref<engine::GameObject> holder;
};

TEST_F(ModelTest, TheSameBodySlotKeepsTheBodyAndOnlySwapsTheWeapons) {
    VxModel* model = Hunter({KATANA, 0, 0, 0, 0, 0});
    EXPECT_EQ(ChildNames(&model->gameObject()), std::vector<std::string>{"hunter_base(Clone)"})
        << "slot 3 still 0: the base body stays";
    // A Ref turns false once its object is destroyed, which a raw pointer cannot show. That is how
    // the checks below tell a kept body from a rebuilt one.
    engine::Ref<engine::GameObject> body(Body(model));
    EXPECT_EQ(ChildNames(model->LeftWeapon()), std::vector<std::string>{"katana(Clone)"});

    model->ChangeCostume({LONGBOW, 0, 0, 0, 0, 0});
    // Replaced objects are only marked for destruction at first, so a frame has to pass before the
    // child lists show just the new ones.
    Step();
    EXPECT_TRUE(body) << "the body objects are kept";
    EXPECT_EQ(Body(model), body.get());
    EXPECT_EQ(ChildNames(model->LeftWeapon()), std::vector<std::string>{"longbow(Clone)"});
    EXPECT_TRUE(model->IsEqualCostumeIndex(0, LONGBOW));

    // Only entry 3 changes, from 0 to the coat. The weapon code stays the same, yet the longbow
    // has to be put on again because its bone belongs to the body that is replaced.
    model->ChangeCostume({LONGBOW, 0, 0, COAT, 0, 0});
    Step();
    EXPECT_FALSE(body) << "a new body slot rebuilds the body";
    EXPECT_EQ(ChildNames(&model->gameObject()), std::vector<std::string>{"hunter_coat_black(Clone)"});
    EXPECT_EQ(ChildNames(model->LeftWeapon()), std::vector<std::string>{"longbow(Clone)"});
    EXPECT_TRUE(model->IsEqualCostumeIndex(3, COAT));
    // The list has entries 0 to 5. Index 6 compares unequal even to 0, so an entry past the end is
    // not read as an empty one here.
    EXPECT_FALSE(model->IsEqualCostumeIndex(6, 0)) << "past the list";

    // A body code without a row takes the base body; the whole tree is on the hunter layer.
    model->ChangeCostume({KATANA, 0, 0, NO_ROW});
    Step();
    EXPECT_EQ(ChildNames(&model->gameObject()), std::vector<std::string>{"hunter_base(Clone)"});
    // The unknown code is stored as it was given, although the base body stands in for it, and the
    // four entries are filled up to six.
    EXPECT_EQ(model->CostumeIndexes(), (std::vector<std::int32_t>{KATANA, 0, 0, NO_ROW, 0, 0}))
        << "a short list reads its missing slots as 0";
    const int hunterLayer = engine::LayerMask::NameToLayer("HUNTER");
    // The renderer sits deep in a weapon clone that was just added, so this shows the layer
    // reaching new clones and not just the root checked next.
    EXPECT_EQ(model->LeftWeapon()->GetComponentInChildren<engine::MeshRenderer>()->gameObject().layer(),
              hunterLayer);
    EXPECT_EQ(model->gameObject().layer(), hunterLayer);
}

TEST_F(ModelTest, AnUnknownWeaponCodeFallsBackToTheFirstHuntersDefaultWeapon) {
    // The code has no row, so the model goes to hunter row 1, reads "longbow item" and finds that
    // row by name. The longbow has no SubModelName, which leaves the right hand empty.
    VxModel* model = Hunter({NO_ROW, 0, 0, 0, 0, 0});
    EXPECT_EQ(ChildNames(model->LeftWeapon()), std::vector<std::string>{"longbow(Clone)"});
    EXPECT_TRUE(ChildNames(model->RightWeapon()).empty());
}

TEST_F(ModelTest, ARightHandWeaponGetsASheathedCopyAndABodyWithoutTheHolderNone) {
    VxModel* model = Hunter({PISTOL, 0, 0, 0, 0, 0});
    EXPECT_TRUE(ChildNames(model->LeftWeapon()).empty()) << "no left-hand model";
    EXPECT_EQ(ChildNames(model->RightWeapon()), std::vector<std::string>{"pistol_myth(Clone)"});
    engine::GameObject* holderPoint = model->UnequipWeapon();
    ASSERT_NE(holderPoint, nullptr);
    ASSERT_EQ(ChildNames(holderPoint), std::vector<std::string>{"pistol_myth(Clone)"});
    // The sheathed weapon is a second clone, turned half round on the holder point. The angle is
    // compared with a tolerance because Euler angles are worked out from a quaternion.
    engine::Transform* copy = holderPoint->transform().GetChild(0);
    EXPECT_NEAR(copy->localEulerAngles().y, 180.0f, 1e-3f);
    EXPECT_FALSE(holderPoint->activeSelf()) << "ChangeCostume leaves the weapon drawn";
    EXPECT_TRUE(model->RightWeapon()->activeSelf());
    // Sheathing swaps which of the two clones is active: the holder's copy appears and the one in
    // the hand is hidden. Neither is created or destroyed.
    model->SetVisibleUnequipWeapon(true);
    EXPECT_TRUE(holderPoint->activeSelf());
    EXPECT_FALSE(model->RightWeapon()->activeSelf());

    // A monster body has no holder: no copy, and sheathing does nothing.
    engine::GameObject* slime = VxResourceManager::Instance()->GetClone("model/mon_slime");
    ASSERT_NE(slime, nullptr);
    auto* bare = slime->AddComponent<VxModel>();
    bare->Init(true);
    // Counts live pistol clones across the scene, because one left without a parent could not be
    // reached through the model. Clones already marked for destruction are skipped, as they are on
    // their way out.
    const auto pistols = [] {
        int n = 0;
        for (auto* mesh : engine::FindObjectsOfType<engine::MeshRenderer>())
            if (mesh->gameObject().name() == "pistol_myth(Clone)" && !mesh->gameObject().IsPendingDestroy())
                ++n;
        return n;
    };
    // The hunter's own pistol is still in the scene, so the count is compared with this figure and
    // not with 0.
    const int before = pistols();
    bare->ChangeWeapon(PISTOL);
    EXPECT_EQ(pistols(), before) << "no bone: no weapon clone left loose";
    EXPECT_EQ(bare->UnequipWeapon(), nullptr);
    // Has to return quietly on a model whose holder and weapon bone are both null.
    bare->SetVisibleUnequipWeapon(true);
    EXPECT_EQ(bare->WeaponBone(), nullptr);
}

TEST_F(ModelTest, AnOrdinaryBarShowsOnlyBetweenEmptyAndFull) {
    VxModel* model = Hunter({KATANA});
    const engine::Color green(0, 1, 0, 1);
    // The arguments are the fill colour, the height above the unit, which becomes local y, and
    // whether the bar is always shown.
    model->CreateHpBar(green, 2.2f, false);
    engine::GameObject* bar = model->HpBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(model->HpSlider(), nullptr);
    EXPECT_EQ(bar->name(), "hp");
    EXPECT_EQ(bar->transform().parent(), &holder->transform()) << "under the unit, not the model";
    EXPECT_EQ(bar->transform().localPosition(), engine::Vector3(0, 2.2f, 0));
    EXPECT_EQ(bar->layer(), engine::LayerMask::NameToLayer("UI_EX"));
    EXPECT_FALSE(bar->activeSelf()) << "made hidden";
    auto* fg = VxUtil::FindChildComponent<engine::ui::Sprite>(bar, "fg");
    ASSERT_NE(fg, nullptr);
    EXPECT_EQ(fg->color, green);

    // Every argument differs from the first call and all must be ignored, the last flag included:
    // had it taken hold, the bar would stay visible at rates 1 and 0 in the cases below.
    model->CreateHpBar(engine::Color(1, 0, 0, 1), 5.0f, true);
    EXPECT_EQ(model->HpBar(), bar) << "a second bar is not made";

    struct Case {
        float rate;
        bool shown;
        float slider;
    };
    // 100 is what the modes pass for full: not 1, so the bar shows, full.
    const Case cases[] = {{0.5f, true, 0.5f}, {1.0f, false, 1.0f}, {0.0f, false, 0.0f}, {100.0f, true, 1.0f}};
    // The order of the cases matters. The bar starts hidden and 0.5 shows it, so the following 1.0
    // has to hide it actively, and 100 has to bring it back after 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        model->SetHpRate(c.rate);
        EXPECT_EQ(bar->activeSelf(), c.shown);
        EXPECT_EQ(model->HpSlider()->gameObject().activeSelf(), c.shown);
        // The slider is limited to 1, so a rate of 100 reads as 1.0, while visibility is decided
        // on the rate as passed.
        EXPECT_FLOAT_EQ(model->HpSlider()->value(), c.slider);
    }
}

TEST_F(ModelTest, AnAlwaysShownBarStaysAtFullAndEmpty) {
    struct Case {
        int kind;
        const char* colour;  // the template's own fill colour is kept
    };
    // Both rounds hang a model on the same unit, so the first round's bar is still there in the
    // second. The bar is therefore taken from the model and not searched for under the unit.
    for (const Case& c : {Case{1, "#FFD21EFF"}, Case{2, "#E62828FF"}}) {
        SCOPED_TRACE(c.kind);
        VxModel* model = Hunter({KATANA});
        // The second argument selects the bar template. No colour is passed, so the fill checked
        // below comes from the template itself.
        model->CreateHpBarEx(3.0f, c.kind);
        engine::GameObject* bar = model->HpBar();
        ASSERT_NE(bar, nullptr);
        EXPECT_TRUE(model->IsHpBarAlways());
        EXPECT_TRUE(bar->activeSelf());
        engine::Color expected;
        ASSERT_TRUE(engine::Color::TryParseHtml(c.colour, expected));
        EXPECT_EQ(VxUtil::FindChildComponent<engine::ui::Sprite>(bar, "fg")->color, expected);
        // These are the two rates at which an ordinary bar hides.
        for (float rate : {1.0f, 0.0f}) {
            model->SetHpRate(rate);
            EXPECT_TRUE(bar->activeSelf());
            EXPECT_FLOAT_EQ(model->HpSlider()->value(), rate);
        }
    }
    // Without a parent the clone is made but not attached, and no slider is taken.
    VxModel* loose = VxModel::CreateHunterModel({KATANA});
    // This model was made without the Hunter helper, so it has no parent for the bar to hang on.
    loose->CreateHpBar(engine::Color(1, 1, 1, 1), 2.0f, false);
    EXPECT_EQ(loose->HpSlider(), nullptr);
    loose->SetHpRate(0.5f);  // nothing without a slider
}

TEST_F(ModelTest, TheHudManagerPointsAnElementAtTheModelsAnchor) {
    // Stands in for the real heads-up element: the link below records which transform it was given
    // and returns this slider, so the test can see both ends of the connection.
    engine::Ref<engine::GameObject> element = engine::GameObject::Create("element");
    auto* slider = element->AddComponent<engine::ui::Slider>();
    engine::Transform* followed = nullptr;
    VxPresentationLinks::Installed().createHud = [&](engine::Transform* target, engine::Camera*) {
        followed = target;
        return slider;
    };
    VxModel* model = Hunter({KATANA});
    // The manager has the model make its anchor, hands the anchor to the link, and gives the
    // returned slider back to the model. From then on HpBar() is the anchor, so SetHpRate switches
    // the anchor on and off.
    VxHUDMgr::Instance()->CreateHUD(*model);
    engine::GameObject* anchor = model->HpBar();
    ASSERT_NE(anchor, nullptr);
    EXPECT_EQ(anchor->name(), "HUD");
    // The anchor hangs under the model itself, unlike an ordinary bar, which hangs under the unit.
    EXPECT_EQ(anchor->transform().parent(), &model->transform());
    EXPECT_EQ(anchor->transform().localPosition(), engine::Vector3(0, 3, 0));
    EXPECT_EQ(followed, &anchor->transform());
    EXPECT_EQ(model->HpSlider(), slider);
    EXPECT_TRUE(anchor->activeSelf()) << "rate 100 shows it";
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
    EXPECT_EQ(model->GetHUDObj(), anchor) << "the anchor is made once";
    EXPECT_EQ(VxHUDMgr::Instance()->GetHUD(1), nullptr) << "the map is never filled";

    VxPresentationLinks::Installed().createHud = nullptr;
    // Announced before the call that reports it, since an empty link is expected to end in an
    // error message and not in a call through an empty function.
    ExpectError("heads-up link");
    VxHUDMgr::Instance()->CreateHUD(*model);
}

TEST_F(ModelTest, HidingTheRenderersRemovesAttachedEffectsAndTheBar) {
    VxModel* model = Hunter({KATANA});
    model->CreateHpBar(engine::Color(1, 1, 1, 1), 2.0f, false);
    // Half health makes the bar visible first; otherwise it would already be hidden and the later
    // check would prove nothing.
    model->SetHpRate(0.5f);
    // Attached effects are recognised by this name and hang under the unit beside the model, so
    // the search has to start above the model. The "other_fx" sibling shows that the name decides.
    engine::Ref<engine::GameObject> fx = engine::GameObject::Create(VxModel::ATTACHED_FX);
    fx->transform().SetParent(&holder->transform());
    engine::Ref<engine::GameObject> kept = engine::GameObject::Create("other_fx");
    kept->transform().SetParent(&holder->transform());
    ASSERT_FALSE(model->Renderers().empty());

    model->SetVisibleRenderers(false, false);
    EXPECT_FALSE(fx->IsPendingDestroy()) << "only with the destroy flag";
    model->SetVisibleRenderers(false, true);
    // No frame runs in this test, so the effect is only marked for destruction and the Ref can
    // still be asked about it.
    EXPECT_TRUE(fx->IsPendingDestroy());
    EXPECT_FALSE(kept->IsPendingDestroy());
    for (const auto& renderer : model->Renderers()) EXPECT_FALSE(renderer->enabled());
    EXPECT_FALSE(model->HpBar()->activeSelf());
    model->SetVisibleRenderers(true, true);
    for (const auto& renderer : model->Renderers()) EXPECT_TRUE(renderer->enabled());
    EXPECT_FALSE(model->HpBar()->activeSelf()) << "showing leaves the bar to SetHpRate";
}

TEST_F(ModelTest, ResetDuringAWeaponEaseTakesItBackToOneFromWhereItIs) {
    VxModel* model = Hunter({KATANA});
    // The rim light and the hidden weapon give ResetAllFx something to undo besides the running
    // ease.
    model->ActiveRimLight(engine::Color(1, 0, 0, 1));
    model->SetVisibleWeapon(false);
    // Sets the frame time to 0.1 s before the ease starts. An ease takes its first step inside the
    // call that starts it, using the current frame time.
    Step(1, 0.1f);
    model->SetWeaponScale(2.0f, 1.0f, 1.0f);
    // From 1 to 2 in 1 s is 0.1 per frame: 1.1 at once, then 1.3 after two more frames.
    EXPECT_NEAR(WeaponScale(model), 1.1f, 1e-5f);
    Step(2, 0.1f);
    EXPECT_NEAR(WeaponScale(model), 1.3f, 1e-5f);
    model->ResetAllFx();
    EXPECT_TRUE(model->WeaponBone()->activeSelf());
    // The way back also takes its first step at once: 0.1 of 0.3 s covers a third of the 0.3
    // distance, so 1.3 becomes 1.2, and two more frames reach 1.
    EXPECT_NEAR(WeaponScale(model), 1.2f, 1e-5f) << "0.3 s from 1.3 to 1";
    Step(1, 0.1f);
    EXPECT_NEAR(WeaponScale(model), 1.1f, 1e-5f);
    Step(1, 0.1f);
    EXPECT_NEAR(WeaponScale(model), 1.0f, 1e-5f);
    // Ten more frames would carry an ease that was still running well on towards 2.
    Step(10, 0.1f);
    EXPECT_EQ(WeaponScale(model), 1.0f) << "the ease to 2 was stopped";
    // A time scale of 2 halves the ease.
    model->SetWeaponScale(3.0f, 0.4f, 2.0f);
    // 0.4 s at time scale 2 lasts 0.2 s, which is two frames. The first was taken inside the call,
    // so this one lands on 3.
    Step(1, 0.1f);
    EXPECT_EQ(WeaponScale(model), 3.0f);
}

TEST_F(ModelTest, ZeroLengthEasesJumpToTheirEnd) {
    VxModel* model = Hunter({KATANA});
    Step(1, 0.1f);
    model->SetWeaponScale(2.0f, 0.0f, 1.0f);
    EXPECT_EQ(WeaponScale(model), 2.0f) << "at once, never divided by zero";
    VxConfigData* config = VxConfig::CustomData();
    // The times are set before ActiveFlicker is called. With both at zero, the way out and the way
    // back finish inside the call, so the model is already at its origin on the next line.
    config->m_modelFlickerBeginTime = 0.0f;
    config->m_modelFlickerEndTime = 0.0f;
    model->ActiveFlicker(engine::Vector3(1, 0, 0));
    EXPECT_EQ(model->transform().localPosition(), engine::Vector3::zero);
    Step(2, 0.1f);
    EXPECT_TRUE(model->transform().localPosition().Equals(engine::Vector3::zero));
}

TEST_F(ModelTest, ASecondFlickerReplacesTheFirstAndEndsAtTheOrigin) {
    VxConfigData* config = VxConfig::CustomData();
    ASSERT_NE(config, nullptr);
    // With frames of 1/32 s, the way out takes 4 frames of 0.5 and the way back 2 frames of 1.0.
    // All these values are exact in binary, which lets the positions be compared without a
    // tolerance.
    config->m_modelFlickerBeginTime = 0.125f;
    config->m_modelFlickerEndTime = 0.0625f;
    config->m_modelFlickerDistance = 2.0f;
    VxModel* model = Hunter({KATANA});
    // The direction is given in world space but the offset is applied locally. Under a parent
    // turned 90 degrees about y, world (1,0,0) becomes local (0,0,1) and world (0,0,1) becomes
    // local (-1,0,0).
    holder->transform().SetRotation(engine::Quaternion::Euler(0, 90, 0));
    constexpr float dt = 1.0f / 32;
    // Makes 1/32 s the current frame time, which the first step inside ActiveFlicker uses.
    Step(1, dt);
    // World right is the turned parent's forward.
    model->ActiveFlicker(engine::Vector3(1, 0, 0));
    EXPECT_EQ(model->transform().localPosition(), engine::Vector3(0, 0, 0.5f));
    Step(1, dt);
    EXPECT_EQ(model->transform().localPosition(), engine::Vector3(0, 0, 1.0f));
    // The first flicker is 1.0 out along z at this point. The new one starts from the origin and
    // not from there, so z drops to 0 at once and x takes its first 0.5.
    model->ActiveFlicker(engine::Vector3(0, 0, 1));
    EXPECT_EQ(model->transform().localPosition(), engine::Vector3(-0.5f, 0, 0));
    // Steps two to four of the way out: -1.0, -1.5, -2.0.
    Step(3, dt);
    EXPECT_EQ(model->transform().localPosition(), engine::Vector3(-2.0f, 0, 0)) << "out";
    Step(1, dt);
    EXPECT_EQ(model->transform().localPosition(), engine::Vector3(-1.0f, 0, 0)) << "back";
    // The first of these frames completes the way back; the other two show that the model stays
    // put and that the replaced flicker does not resume.
    Step(3, dt);
    EXPECT_EQ(model->transform().localPosition(), engine::Vector3::zero);
}

TEST_F(ModelTest, TheBodysPointsAndToonMaterialsAreFoundAndTheLooksReachThem) {
    VxModel* model = Hunter({KATANA, 0, 0, COAT});
    engine::GameObject* centre = model->GetDummy("body_c");
    ASSERT_NE(centre, nullptr);
    EXPECT_EQ(centre->name(), "body_c");
    EXPECT_NE(model->GetDummy("body_f"), nullptr);
    // A point the body does not offer gives null, with no other point in its place, so callers
    // have to check.
    EXPECT_EQ(model->GetDummy("head"), nullptr);
    for (const auto& renderer : model->Renderers()) {
        EXPECT_EQ(renderer->shadowCastingMode, engine::ShadowCastingMode::Off);
        EXPECT_FALSE(renderer->receiveShadows);
    }
    VxShaderCtroller* shader = model->Shader();
    ASSERT_NE(shader, nullptr);
    // Fatal on purpose, because the checks below index Materials()[0].
    ASSERT_EQ(shader->Materials().size(), 2u) << "the coat body and the katana";
    Step(1, 0.05f);
    model->ActionFreeze(1.0f);
    for (const auto& material : shader->Materials())
        EXPECT_TRUE(material->IsKeywordEnabled(VxShaderCtroller::GLOSS_KEYWORD));
    model->ActiveDisappear();
    // 30 frames of 0.05 s make 1.5 s, enough for this dissolve to finish. A cutoff of 0 is fully
    // dissolved and 1 fully visible.
    Step(30, 0.05f);
    EXPECT_EQ(shader->Materials()[0]->GetFloat(VxShaderCtroller::DISSOLVE_CUTOFF), 0.0f);
    model->ActiveAppear();
    Step(30, 0.05f);
    EXPECT_EQ(shader->Materials()[0]->GetFloat(VxShaderCtroller::DISSOLVE_CUTOFF), 1.0f);
    // The removal's dissolve is the 2 s one: half way after 1 s.
    engine::Material& first = *shader->Materials()[0];
    // Starts from the cutoff of 1 that ActiveAppear left. 20 frames make 1 s of the 2 s, hence
    // about 0.5; the tolerance covers a step more or less, each being 0.025. The next 30 frames
    // run past the end.
    model->ActionDisappear();
    Step(20, 0.05f);
    EXPECT_NEAR(first.GetFloat(VxShaderCtroller::DISSOLVE_CUTOFF), 0.5f, 0.06f);
    Step(30, 0.05f);
    EXPECT_EQ(first.GetFloat(VxShaderCtroller::DISSOLVE_CUTOFF), 0.0f);
    // The hit flash, a tenth of a second.
    model->ActionDamaged();
    // The flash is at full weight as soon as the call returns. Four frames make 0.2 s, twice its
    // length.
    EXPECT_EQ(first.GetFloat(VxShaderCtroller::LERP_WEIGHT), 1.0f);
    Step(4, 0.05f);
    EXPECT_EQ(first.GetFloat(VxShaderCtroller::LERP_WEIGHT), 0.0f);
    // The rim light in the asked colour, faded in and out in a quarter of a second.
    const engine::Color green(0, 1, 0, 1);
    model->ActiveRimLight(green);
    EXPECT_TRUE(first.IsKeywordEnabled(VxShaderCtroller::RIM_LIGHT_KEYWORD));
    EXPECT_EQ(first.GetColor(VxShaderCtroller::RIM_LIGHT_COLOR), green);
    // Six frames make 0.3 s, just over the quarter of a second that the fade takes.
    Step(6, 0.05f);
    EXPECT_EQ(first.GetFloat(VxShaderCtroller::RIM_LIGHT_INTENSITY), 1.0f);
    model->DeactiveRimLight();
    Step(6, 0.05f);
    EXPECT_EQ(first.GetFloat(VxShaderCtroller::RIM_LIGHT_INTENSITY), 0.0f);
    // The keyword has to be switched off once the fade is over; an intensity of 0 alone is not
    // enough.
    EXPECT_FALSE(first.IsKeywordEnabled(VxShaderCtroller::RIM_LIGHT_KEYWORD));

    VxModel* guardian = VxModel::CreateBridgeGuardianModel();
    EXPECT_EQ(ChildNames(&guardian->gameObject()), std::vector<std::string>{"DW02_Humanoid(Clone)"});
    // The guardian is made without a costume list, so its body supplies the only toon material.
    EXPECT_EQ(guardian->Shader()->Materials().size(), 1u);
}

TEST_F(ModelTest, TheInstalledMannequinLinkDressesTheCurrentCharacter) {
    // A reference to the installed link and not a copy, so the links must not be replaced while
    // this test still calls it.
    const auto& create = VxPresentationLinks::Installed().createMyMannequin;
    ASSERT_TRUE(create);
    EXPECT_TRUE(VxPresentationLinks::Installed().createHud);
    EXPECT_EQ(create(), nullptr) << "no character yet";

    VxMy* my = VxMy::Instance();
    VxCharacterNetInfo record;
    record.m_profile.m_key.m_hunterId = 1;
    my->AddCharacterInfo(record);
    VxCharacterInfo* character = my->GetCurrentCharacter();
    ASSERT_NE(character, nullptr);
    auto preset = std::make_shared<VxSlotPreset>();
    // The preset takes the index the character has selected, which makes it the one that dresses
    // the figure.
    preset->m_index = character->m_selectedEquipPreset;
    for (std::int32_t code : {KATANA, 0, 0, COAT, 0, 0}) {
        auto entry = std::make_shared<VxSlotEntry>();
        // The list's size before the push is the slot number, so the six entries get slots 0 to 5
        // in order.
        entry->m_slot = static_cast<std::int32_t>(preset->m_entries.size());
        entry->m_code = code;
        // The uid ties the entry to the owned item added on the next line: 1101 for the katana and
        // 7101 for the coat. Empty slots keep uid 0 and own nothing.
        entry->m_uid = code ? 100u + static_cast<std::uint64_t>(code) : 0u;
        if (code) vx_test::OwnItem(*character, VxDataManager::Instance()->GetItemData(code), 1, entry->m_uid);
        preset->m_entries.push_back(entry);
    }
    character->m_equipPresets.push_back(preset);
    engine::GameObject* figure = create();
    ASSERT_NE(figure, nullptr);
    // The actor manager's mannequin, dressed by its model.
    auto* mannequin = figure->GetComponent<VxMannequin>();
    ASSERT_NE(mannequin, nullptr);
    VxModel* model = mannequin->Model();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(ChildNames(&model->gameObject()), std::vector<std::string>{"hunter_coat_black(Clone)"});
    EXPECT_EQ(ChildNames(model->LeftWeapon()), std::vector<std::string>{"katana(Clone)"});
}

// A bone and one effect template, nothing else.
class WeaponFxTest : public vxtest::AppFixture {
protected:
    // Builds a small content root of its own in place of the full built content, so the one effect
    // written here is the only one that can be found.
    WeaponFxTest() : dir("weapon_fx") {
        dir.CopyContent("engine/layers.txt");
        // The file name and the object name both carry the name the test asks for, and the
        // particle system is the component it reads back from each clone.
        dir.Write("vfx/fx_weapon_glow.tmpl", R"(<template><object name="fx_weapon_glow">
  <component class="ParticleSystem"/>
</object></template>)");
        resourceRoot = dir.path();
    }
    // A member so that the directory lasts as long as the fixture whose resourceRoot points to it.
    vxtest::TempDir dir;
};

TEST_F(WeaponFxTest, ANewWeaponEffectReplacesTheOldOnTheBone) {
    engine::Ref<engine::GameObject> body = engine::GameObject::Create("body");
    // Built by hand with the name the model looks for, so no body template is needed.
    engine::Ref<engine::GameObject> bone = engine::GameObject::Create(VxModel::RIGHT_WEAPON_BONE);
    bone->transform().SetParent(&body->transform());
    // A two-part weapon on the bone, and a body mesh beside it that is not the weapon's.
    engine::Ref<engine::GameObject> blade = engine::GameObject::Create("blade");
    engine::Ref<engine::GameObject> guard = engine::GameObject::Create("guard");
    blade->transform().SetParent(&bone->transform());
    guard->transform().SetParent(&bone->transform());
    auto* bladeMesh = blade->AddComponent<engine::MeshRenderer>();
    auto* guardMesh = guard->AddComponent<engine::MeshRenderer>();
    // If the search covered the whole body and not just the bone, this mesh would bring a third
    // effect.
    body->AddComponent<engine::MeshRenderer>();
    auto* model = body->AddComponent<VxModel>();
    // Called once the bone and the meshes are in place, so that they are there to be found.
    model->Init(false);
    model->SetWeaponVisualFx("fx_weapon_glow", 5.0f);
    // One effect per weapon mesh, each emitting from its own mesh.
    ASSERT_EQ(model->WeaponFx().size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        engine::GameObject* fx = model->WeaponFx()[i].get();
        ASSERT_NE(fx, nullptr);
        EXPECT_EQ(fx->transform().parent(), &bone->transform());
        auto* ps = fx->GetComponent<engine::ParticleSystem>();
        ASSERT_NE(ps, nullptr);
        // Effects follow the order of the bone's children: the blade was attached first, so it is
        // index 0, and the guard is index 1.
        EXPECT_EQ(ps->shapeRenderer().get(), i == 0 ? static_cast<engine::Renderer*>(bladeMesh) : guardMesh);
        EXPECT_EQ(ps->shape.shapeType, engine::ParticleSystemShapeType::MeshRenderer);
    }
    // Held on to so that the old effect can still be examined after the model has dropped it from
    // its list. No frame runs in between, so it is marked for destruction but not yet gone.
    engine::Ref<engine::GameObject> first = model->WeaponFx()[0];
    model->SetWeaponVisualFx("fx_weapon_glow", 5.0f);
    ASSERT_EQ(model->WeaponFx().size(), 2u);
    EXPECT_TRUE(first->IsPendingDestroy());
    EXPECT_NE(model->WeaponFx()[0].get(), first.get());
    // Two effects are active here, and an unknown name leaves an empty list, not entries that hold
    // null.
    model->SetWeaponVisualFx("no_such_effect", 5.0f);
    EXPECT_TRUE(model->WeaponFx().empty()) << "the old one goes even when the new one does not exist";
}

#if VX_DEVELOPMENT_TOOLS
// Built only when the development tools are switched on, like the bar it checks.
TEST_F(ModelTest, TheDevelopmentBarSitsOverTheUnit) {
    VxModel* model = Hunter({KATANA});
    engine::GameObject* bar = model->CreateDebugBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->transform().parent(), &holder->transform());
    EXPECT_EQ(bar->transform().localPosition(), engine::Vector3(0, 4, 0));
    EXPECT_EQ(bar->layer(), engine::LayerMask::NameToLayer("UI_EX"));
    VxModel* loose = VxModel::CreateHunterModel({KATANA});
    // Without a parent this returns null, whereas CreateHpBar on such a model still makes its
    // clone.
    EXPECT_EQ(loose->CreateDebugBar(), nullptr);
}
#endif

}  // namespace
