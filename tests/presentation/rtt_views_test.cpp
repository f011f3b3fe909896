// The duel and town model views and the two single-model render textures on the project's content:
// every scene they load holds what they look up; each view's texture, camera and layers; the duel
// slots 1 and 2 from each side's costume codes, an occupied slot's model destroyed; the town model
// dressed again only when the equipped codes changed; the twins building only what is missing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../core/base/app_fixture.h"
#include "../model/item_rows.h"
#include "core/base/config.h"
#include "core/base/resource_manager.h"
#include "core/util/util.h"
#include "data/reader/data_manager.h"
#include "data/tables/hunter_tables.h"
#include "data/tables/item_tables.h"
#include "engine/layers.h"
#include "engine/present/camera.h"
#include "engine/present/texture.h"
#include "engine/transform.h"
#include "managers/arena_manager.h"
#include "model/character_info.h"
#include "model/my.h"
#include "model/slot_preset.h"
#include "presentation/model.h"
#include "presentation/render_texture_manager.h"
#include "presentation/rtt_system.h"
#include "presentation/rtt_view_duel_info.h"
#include "presentation/rtt_view_system.h"
#include "presentation/rtt_view_town.h"
#include "vector_expect.h"

namespace {

// Builds the duel, town, single-model and item views and checks what each one renders: its scene,
// anchors, camera mask, texture and model. Equipment flows from item rows through a character's
// slot preset or an arena record into a list of codes, and from there through
// VxRttViewSystem::Links() to a figure. Some tests replace those links with FakeFigures, which
// records the codes asked for; others keep the installed links and look at the dressed VxModel.
// The views are singletons that keep their scene and textures between calls, so the order of calls
// inside a test matters. Destroyed objects are checked after a Step.
constexpr std::int32_t KATANA = 1001;
constexpr std::int32_t LONGBOW = 1011;
constexpr std::int32_t COAT = 7001;
constexpr std::int32_t PISTOL = 1031;  // a right-hand model only, so the body gets a sheathed copy

// Counts direct children only, and a null object counts as having none.
std::size_t Children(engine::GameObject* obj) {
    return obj ? obj->transform().childCount() : 0;
}

// Gives the layer's index, negative for an unknown name. A camera mask needs 1 shifted by it, so
// index and mask must not be mixed up.
int LayerOf(const char* name) {
    return engine::LayerMask::NameToLayer(name);
}

// Every object of the tree (the root included) on the layer; names the first one that is not.
::testing::AssertionResult AllOnLayer(engine::GameObject* root, const char* layer) {
    if (!root) return ::testing::AssertionFailure() << "no object";
    const int want = LayerOf(layer);
    // An unknown layer is a failure of its own, so a missing name in the layer table is not
    // reported as an object on the wrong layer.
    if (want < 0) return ::testing::AssertionFailure() << "no layer " << layer;
    // Walks the tree with an explicit stack. The whole tree matters because a layer belongs to a
    // single object: moving the root alone leaves its parts where they were.
    std::vector<engine::GameObject*> stack{root};
    while (!stack.empty()) {
        engine::GameObject* obj = stack.back();
        stack.pop_back();
        if (obj->layer() != want)
            return ::testing::AssertionFailure()
                   << obj->name() << " is on layer " << obj->layer() << ", not " << layer;
        for (std::size_t i = 0; i < obj->transform().childCount(); ++i)
            stack.push_back(&obj->transform().GetChild(i)->gameObject());
    }
    return ::testing::AssertionSuccess();
}

class RttViewsTest : public vxtest::AppFixture {
protected:
    RttViewsTest() { resourceRoot = vxtest::BuiltContent(); }
    void SetUp() override {
        vxtest::AppFixture::SetUp();
        ASSERT_TRUE(VxConfig::Instance()->Init());
        dm = VxDataManager::Instance();
        Item(KATANA, "katana item", VxItemKind::WEAPON, "katana");
        Item(LONGBOW, "longbow item", VxItemKind::WEAPON, "longbow");
        Item(COAT, "coat item", VxItemKind::COSTUME, "hunter_coat_black");
        // The pistol has an empty ModelName and names its model in SubModelName only, which makes
        // it the row for the right-hand case.
        Item(PISTOL, "pistol item", VxItemKind::WEAPON, "")->SubModelName = "pistol_myth";
        auto hunter = std::make_shared<VxHunterData>();
        // The default weapon is the longbow, so a body found wearing KATANA must have got it from
        // the equipped preset.
        hunter->defaultWeapon = "longbow item";
        dm->HunterTables().m_hunterDataTable.TryAdd(1, hunter);
    }
    void TearDown() override {
        // The fake links capture this fixture, so they are dropped before the fixture goes away.
        VxRttViewSystem::Links() = {};
        vxtest::AppFixture::TearDown();
    }
    VxItemData* Item(std::int32_t code, const std::string& name, VxItemKind kind, const std::string& model) {
        VxItemData* row = vx_test::AddItemRow(*dm, code, name);
        row->Kind = kind;
        row->ModelName = model;
        return row;
    }
    // A figure with one part below it, on the default layer; the codes it was asked for are kept.
    engine::GameObject* FakeFigure(const std::vector<std::int32_t>& codes) {
        // One entry is added for each call, so asked.size() counts the figures made and asked[i]
        // holds the codes of call i.
        asked.push_back(codes);
        engine::Ref<engine::GameObject> figure = engine::GameObject::Create("figure");
        // The part below the root is there for the layer checks: a view that moved only the
        // figure's root to its layer would fail AllOnLayer.
        engine::Ref<engine::GameObject> part = engine::GameObject::Create("part");
        part->transform().SetParent(&figure->transform());
        return figure.get();
    }
    void FakeFigures() {
        VxRttViewSystem::Links().createMannequinFromCodes = [this](const std::vector<std::int32_t>& codes) {
            return FakeFigure(codes);
        };
        // This link takes no codes, so its calls are recorded as empty lists and still count.
        VxRttViewSystem::Links().createCurrentMannequin = [this] { return FakeFigure({}); };
    }
    // The current character wearing the weapon code in slot 0 (owned) and nothing else.
    VxCharacterInfo* Wear(std::int32_t weapon) {
        VxMy* my = VxMy::Instance();
        VxCharacterInfo* character = my->GetCurrentCharacter();
        if (!character) {
            VxCharacterNetInfo record;
            // Hunter 1 is the row SetUp adds, so the new character has hunter data behind it.
            record.m_profile.m_key.m_hunterId = 1;
            my->AddCharacterInfo(record);
            character = my->GetCurrentCharacter();
        }
        if (!character) return nullptr;
        const VxItemData* row = dm->GetItemData(weapon);
        // The uid is fixed by the weapon code, for example 1101 for the katana (1001). Wearing the
        // same weapon again therefore finds the item already owned and does not add it twice.
        const std::uint64_t uid = 100u + static_cast<std::uint64_t>(weapon);
        if (!character->GetItemByUid(uid)) vx_test::OwnItem(*character, row, 1, uid);
        auto preset = std::make_shared<VxSlotPreset>();
        // The preset must carry the selected index, or it would not be the one the character
        // wears.
        preset->m_index = character->m_selectedEquipPreset;
        // Each slot gets an entry, though only slot 0 names an item. That gives the code list its
        // fixed length: the weapon first, then five zeros.
        for (int slot = 0; slot < VxSlotPreset::EQUIP_SLOT_COUNT; ++slot) {
            auto entry = std::make_shared<VxSlotEntry>();
            entry->m_slot = slot;
            if (slot == 0) entry->m_code = weapon, entry->m_uid = uid;
            preset->m_entries.push_back(entry);
        }
        character->m_equipPresets.clear();
        character->m_equipPresets.push_back(preset);
        return character;
    }

    VxDataManager* dm = nullptr;
    std::vector<std::vector<std::int32_t>> asked;
};

TEST_F(RttViewsTest, EverySceneTheViewsLoadHoldsItsAnchorsAndACameraOfItsOwnLayerOnly) {
    struct Case {
        std::string_view path;
        std::vector<std::string_view> anchors;
        const char* layer;
    };
    // The anchors are the objects the views stand their models on. The last scene has none and
    // brings no camera that is checked here; it serves as a background for cameras made in code.
    const Case cases[] = {
        {"map/scene_duel_info", {"model_1p", "model_2p"}, "RTT_DUEL"},
        {"map/scene_town", {"rank_1"}, "RTT_TOWN"},
        {"etc/rtt_scene", {}, "RTT"},
    };
    // The paths each view loads are these.
    EXPECT_EQ(VxRttViewDuelInfo::RESOURCES[0], "map/scene_duel_info");
    EXPECT_EQ(VxRttViewTown::RESOURCES[0], "map/scene_town");
    EXPECT_EQ(VxRenderTextureManager::RESOURCES[0], "etc/rtt_scene");
    EXPECT_EQ(VxRttSystem::RESOURCES[0], "etc/rtt_scene");
    EXPECT_EQ(VxRttViewSystem::CAMERA_TEMPLATE, "camera/rtt_camera");
    EXPECT_EQ(VxRttViewSystem::SCENE_TEMPLATE, "etc/rtt_scene");
    EXPECT_EQ(VxRttViewItem::WEAPON_TEMPLATE, "model/weapon/{0}");
    // If the two layers were the same, the duel camera would also see the town scene and the other
    // way round.
    EXPECT_NE(LayerOf("RTT_DUEL"), LayerOf("RTT_TOWN"));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path));
        engine::GameObject* scene = VxResourceManager::Instance()->GetClone(c.path);
        ASSERT_NE(scene, nullptr);
        EXPECT_TRUE(AllOnLayer(scene, c.layer)) << "only the view's own camera may see its scene";
        for (std::string_view anchor : c.anchors)
            EXPECT_NE(VxUtil::FindChild(scene, anchor, true), nullptr) << anchor;
        if (c.anchors.empty()) continue;
        auto* camera = VxUtil::FindChildComponent<engine::Camera>(scene, "rtt_camera");
        ASSERT_NE(camera, nullptr);
        // Equality with a single bit, and not a test of that bit, ensures that the camera sees no
        // other layer.
        EXPECT_EQ(camera->cullingMask, 1 << LayerOf(c.layer));
    }
}

TEST_F(RttViewsTest, TheViewSystemsCameraAndBackgroundLoad) {
    EXPECT_NE(VxResourceManager::Instance()->GetClone("etc/rtt_scene"), nullptr);
    engine::GameObject* camera = VxResourceManager::Instance()->GetClone("camera/rtt_camera");
    ASSERT_NE(camera, nullptr);
    EXPECT_NE(camera->GetComponentInChildren<engine::Camera>(true), nullptr);
}

TEST_F(RttViewsTest, TheSceneViewsRenderTheirSceneIntoTheirTextureAndBuildItAgainAfterAClear) {
    VxRttViewDuelInfo* duel = VxRttViewDuelInfo::Instance();
    VxRttViewTown* town = VxRttViewTown::Instance();
    ASSERT_NE(duel, nullptr);
    ASSERT_NE(town, nullptr);
    // Setting the visibility builds the scene in both directions: the town is told to hide and
    // must still have its scene, camera and texture below, only switched off.
    duel->SetVisibleTown(true);
    town->SetVisibleTown(false);
    struct Case {
        const char* name;
        engine::GameObject* owner;
        engine::GameObject* scene;
        engine::Camera* camera;
        std::shared_ptr<engine::RenderTexture> texture;
        int width, height;
        bool shown;
    };
    const Case cases[] = {
        {"duel", &duel->gameObject(), duel->Scene(), duel->Camera(), duel->RTT(), 1024, 1024, true},
        {"town", &town->gameObject(), town->Scene(), town->Camera(), town->RTT(), 2048, 1024, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.scene, nullptr);
        ASSERT_NE(c.camera, nullptr);
        ASSERT_NE(c.texture, nullptr);
        EXPECT_EQ(c.scene->activeSelf(), c.shown);
        EXPECT_EQ(c.scene->transform().parent(), &c.owner->transform());
        // activeSelf reads the object's own switch and not its parents', so this holds for the
        // hidden town scene as well.
        EXPECT_TRUE(c.camera->gameObject().activeSelf()) << "the scene's camera is switched on";
        EXPECT_EQ(c.camera->targetTexture, c.texture);
        EXPECT_EQ(c.texture->width, c.width);
        EXPECT_EQ(c.texture->height, c.height);
        EXPECT_EQ(c.texture->depth(), 24);
        EXPECT_EQ(c.texture->format(), engine::RenderTextureFormat::BGRA32);
    }
    ASSERT_NE(duel->Slot(1), nullptr);
    ASSERT_NE(duel->Slot(2), nullptr);
    EXPECT_EQ(duel->Slot(1)->name(), "model_1p");
    EXPECT_EQ(duel->Slot(2)->name(), "model_2p");
    // Slots count from 1, so 0 and 3 are the nearest numbers outside the range and must give null.
    EXPECT_EQ(duel->Slot(0), nullptr);
    EXPECT_EQ(duel->Slot(3), nullptr);
    ASSERT_NE(town->RankAnchor(), nullptr);
    EXPECT_EQ(town->RankAnchor()->name(), "rank_1");
    // The first-ranked's plate at (0, 2.2, 0) turns to the town camera at (0, 1.2, -10).
    town->SetVisibleTown(true);
    engine::GameObject* plate = VxUtil::FindChild(town->Scene(), "rank_1_plate", true);
    ASSERT_NE(plate, nullptr);
    Step();
    // From the plate to the camera is (0, 1.2 - 2.2, -10 - 0) = (0, -1, -10), whose length is the
    // root of 1 + 100. Dividing by it gives the unit vector, about (0, -0.0995, -0.995). The step
    // before lets the plate turn.
    vxtest::ExpectNear(plate->transform().forward(), engine::Vector3(0, -1, -10) * (1 / std::sqrt(101.0f)));

    // Hiding keeps the same scene; a clear forgets everything and the next show builds it again.
    engine::Ref<engine::GameObject> first(duel->Scene());
    // Hiding must not rebuild: the same object is compared afterwards, with only its own switch
    // off.
    duel->SetVisibleTown(false);
    EXPECT_EQ(duel->Scene(), first.get());
    EXPECT_FALSE(first->activeSelf());
    duel->Clear();
    // The old scene is checked after a frame has passed, while the view's own pointers are null as
    // well.
    Step();
    EXPECT_FALSE(first) << "the scene is destroyed";
    EXPECT_EQ(duel->Scene(), nullptr);
    EXPECT_EQ(duel->Camera(), nullptr);
    EXPECT_EQ(duel->RTT(), nullptr);
    EXPECT_EQ(duel->Slot(1), nullptr);
    duel->SetVisibleTown(true);
    ASSERT_NE(duel->Scene(), nullptr);
    EXPECT_TRUE(duel->Scene()->activeSelf());
    ASSERT_NE(duel->RTT(), nullptr);
}

TEST_F(RttViewsTest, TheDuellistsStandOnTheirSlotsFromEachSidesKeyFourRecordAndAReplacedOneIsDestroyed) {
    FakeFigures();
    VxArenaManager* arena = VxArenaManager::Instance();
    VxArenaHunterInfo mine, theirs, other;
    // The position in the list is the equipment slot: the weapon stands at 0 and the coat at 3,
    // and a 0 is an empty slot. The list must reach the link unchanged, with its zeros.
    mine.m_appearanceCodes = {KATANA, 0, 0, COAT, 0, 0};
    theirs.m_appearanceCodes = {LONGBOW, 0, 0, 0, 0, 0};
    other.m_appearanceCodes = {9, 9, 9};
    arena->SetArenaMyInfo(4, mine);
    arena->SetBattleHunterInfo(4, theirs);
    arena->SetArenaMyInfo(1, other);  // another key: not the duel's
    arena->SetBattleHunterInfo(1, other);

    VxRttViewDuelInfo* duel = VxRttViewDuelInfo::Instance();
    ASSERT_NE(duel, nullptr);
    // Nothing has shown the view yet, so this call has to build the scene itself before it can use
    // the anchors.
    duel->CreateDuelMannequins();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0], (std::vector<std::int32_t>{KATANA, 0, 0, COAT, 0, 0})) << "slot 1: the player";
    EXPECT_EQ(asked[1], (std::vector<std::int32_t>{LONGBOW, 0, 0, 0, 0, 0})) << "slot 2: the opponent";
    ASSERT_NE(duel->Scene(), nullptr) << "the scene is built for its anchors";
    for (int slot : {1, 2}) {
        SCOPED_TRACE(slot);
        engine::GameObject* model = duel->GetMannequin(slot);
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->name(), "rtt_model");
        EXPECT_EQ(model->transform().parent(), &duel->Slot(slot)->transform());
        vxtest::ExpectNear(model->transform().localPosition(), engine::Vector3(0, 0, 0));
        EXPECT_TRUE(AllOnLayer(model, "RTT_DUEL"));
    }

    engine::Ref<engine::GameObject> old(duel->GetMannequin(1));
    // Slot 1 is occupied, so its old model must go and the new one take its place on the same
    // anchor. After the step the anchor has exactly one child, which shows that the two do not
    // pile up.
    duel->CreateMannequin({LONGBOW}, 1);
    Step();
    EXPECT_FALSE(old) << "the slot's old model is destroyed";
    ASSERT_NE(duel->GetMannequin(1), nullptr);
    EXPECT_EQ(duel->GetMannequin(1)->transform().parent(), &duel->Slot(1)->transform());
    EXPECT_EQ(Children(duel->Slot(1)), 1u);
    ASSERT_NE(duel->GetMannequin(2), nullptr) << "the other slot keeps its model";

    // A slot other than 1 and 2 asks for no model.
    ExpectError("no slot 3");
    duel->CreateMannequin({KATANA}, 3);
    // Still three, two from the first duel and one from the replacement: the slot is rejected
    // before a figure is made, so none is left without a place.
    EXPECT_EQ(asked.size(), 3u);
    EXPECT_EQ(duel->GetMannequin(3), nullptr);

    // Without the opponent's record the player's side is built again and the opponent's model stays.
    engine::Ref<engine::GameObject> opponent(duel->GetMannequin(2));
    arena->ClearArenaInfoTable();
    // Only the player's record is put back after the table was cleared. Slot 1 is then built
    // again, which brings the count from three to four, and the failed slot 2 must not lose the
    // model it has.
    arena->SetArenaMyInfo(4, mine);
    ExpectError("no arena hunter record for slot 2");
    duel->CreateDuelMannequins();
    Step();
    EXPECT_EQ(asked.size(), 4u);
    EXPECT_TRUE(opponent);
    EXPECT_EQ(duel->GetMannequin(2), opponent.get());

    // A second Create replaces the scene and its models.
    engine::Ref<engine::GameObject> scene(duel->Scene());
    // The models are children of the scene's anchors, so they go with the old scene, and slot 1 is
    // empty until a model is asked for again. One child under the view means that the old scene is
    // not left beside the new one.
    duel->Create();
    Step();
    EXPECT_FALSE(scene);
    EXPECT_FALSE(opponent);
    EXPECT_EQ(duel->GetMannequin(1), nullptr);
    ASSERT_NE(duel->Scene(), nullptr);
    EXPECT_EQ(Children(&duel->gameObject()), 1u);
}

TEST_F(RttViewsTest, TheTownModelIsDressedAgainOnlyWhenTheEquippedCodesChanged) {
    VxRttViewTown* town = VxRttViewTown::Instance();
    ASSERT_NE(town, nullptr);
    // The error is announced before the call that reports it. Without a character no model is
    // made.
    ExpectError("no current character");
    town->CreateMyMannequin();
    EXPECT_EQ(town->Mannequin(), nullptr);

    // Through the installed links: the actor manager's figure of the current character's codes.
    ASSERT_NE(Wear(KATANA), nullptr);
    // FakeFigures is not used in this test, so the model comes from the real links and has a
    // VxModel whose costume can be read.
    town->CreateMyMannequin();
    engine::Ref<engine::GameObject> model(town->Mannequin());
    ASSERT_TRUE(model);
    EXPECT_EQ(town->CostumeCodes(), (std::vector<std::int32_t>{KATANA, 0, 0, 0, 0, 0}));
    EXPECT_EQ(model->name(), "rtt_model");
    ASSERT_NE(town->RankAnchor(), nullptr);
    EXPECT_EQ(model->transform().parent(), &town->RankAnchor()->transform());
    EXPECT_TRUE(AllOnLayer(model.get(), "RTT_TOWN"));
    VxModel* body = model->GetComponentInChildren<VxModel>(true);
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->IsEqualCostumeIndex(0, KATANA));

    // The same equipment: nothing is touched (a marker layer stays where it was put).
    VxUtil::SetLayer(model.get(), 0, true);
    town->CreateMyMannequin();
    EXPECT_EQ(town->Mannequin(), model.get());
    EXPECT_EQ(model->layer(), 0);
    EXPECT_TRUE(body->IsEqualCostumeIndex(0, KATANA));

    // New equipment: the same model dressed again, back on the town layer.
    ASSERT_NE(Wear(LONGBOW), nullptr);
    town->CreateMyMannequin();
    Step();
    // The model object stays the same and only its parts change, which is why the body pointer
    // taken earlier can still be used below.
    EXPECT_EQ(town->Mannequin(), model.get());
    EXPECT_EQ(town->CostumeCodes(), (std::vector<std::int32_t>{LONGBOW, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(body->IsEqualCostumeIndex(0, LONGBOW));
    EXPECT_TRUE(AllOnLayer(model.get(), "RTT_TOWN")) << "the new parts too";
    // Dressed again in a weapon with a sheathed copy: the town shows the weapon sheathed.
    ASSERT_NE(Wear(PISTOL), nullptr);
    town->CreateMyMannequin();
    // The weapon exists twice on this body, as a sheathed copy and in the right hand, and exactly
    // one of the two may show. Dressing must set that choice again, and the copy must be on the
    // town layer too.
    ASSERT_NE(body->UnequipWeapon(), nullptr);
    EXPECT_TRUE(body->UnequipWeapon()->activeSelf());
    ASSERT_NE(body->RightWeapon(), nullptr);
    EXPECT_FALSE(body->RightWeapon()->activeSelf());
    EXPECT_TRUE(AllOnLayer(model.get(), "RTT_TOWN"));

    // A second Create replaces the scene; the next call stands a model on the new anchor.
    engine::Ref<engine::GameObject> scene(town->Scene());
    town->Create();
    Step();
    EXPECT_FALSE(scene);
    // The model stood on the old scene's anchor and was destroyed with it.
    EXPECT_FALSE(model);
    EXPECT_EQ(town->Mannequin(), nullptr);
    // The character still wears the pistol, so the codes have not changed. The missing model must
    // be enough to build a new one, or the town would stay empty after Create.
    town->CreateMyMannequin();
    ASSERT_NE(town->Mannequin(), nullptr);
    ASSERT_NE(town->RankAnchor(), nullptr);
    EXPECT_EQ(town->Mannequin()->transform().parent(), &town->RankAnchor()->transform());
    EXPECT_EQ(Children(&town->gameObject()), 1u);
}

TEST_F(RttViewsTest, TheTwinRenderTexturesBuildOnlyWhatIsMissingWithTheirOwnCameraAndLayers) {
    FakeFigures();
    VxRenderTextureManager* manager = VxRenderTextureManager::Instance();
    VxRttSystem* system = VxRttSystem::Instance();
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(system, nullptr);
    // The two classes have no common base here, so each is wrapped in functions. These ask the
    // object anew at each call, which matters because change and clear replace what they return.
    struct Twin {
        const char* name;
        std::function<void(int, int, bool)> create;
        std::function<void()> change, clear;
        std::function<engine::GameObject*()> scene, cameraObject, model;
        std::function<engine::Camera*()> camera;
        std::function<std::shared_ptr<engine::RenderTexture>()> texture;
        engine::GameObject* owner;  // none: nothing goes under the singleton's object
        float cameraY, size;
        int mask;
        const char* modelLayer;
    };
    // The manager's camera sees the RTT layer alone, with scene and figure both on it. The system
    // puts its figure on RTT_MODEL, so its camera needs both bits.
    const int rtt = 1 << LayerOf("RTT"), model = 1 << LayerOf("RTT_MODEL");
    const Twin twins[] = {
        {"render texture manager", [&](int w, int h, bool s) { manager->CreateRttModel(w, h, s); },
         [&] { manager->ChangeMannequin(); }, [&] { manager->Clear(); },
         [&] { return manager->Rig().Scene(); }, [&] { return manager->Rig().CameraObject(); },
         [&] { return manager->Mannequin(); }, [&] { return manager->Rig().Camera(); },
         [&] { return manager->RTT(); }, nullptr, 0.75f, 3.5f, rtt, "RTT"},
        {"rtt system", [&](int w, int h, bool s) { system->CreateRttModel(w, h, s, 2.0f); },
         [&] { system->ChangeMannequin(); }, [&] { system->Clear(); }, [&] { return system->Rig().Scene(); },
         [&] { return system->Rig().CameraObject(); }, [&] { return system->Mannequin(); },
         [&] { return system->Rig().Camera(); }, [&] { return system->RTT(); }, &system->gameObject(), 2.0f,
         1.5f, rtt | model, "RTT_MODEL"},
    };
    for (const Twin& t : twins) {
        SCOPED_TRACE(t.name);
        // Both twins use the same recording links, so the list is emptied to let each count its
        // figures from 0.
        asked.clear();
        t.create(300, 400, true);
        ASSERT_NE(t.scene(), nullptr);
        EXPECT_TRUE(AllOnLayer(t.scene(), "RTT"));
        const auto texture = t.texture();
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->width, 300);
        EXPECT_EQ(texture->height, 400);
        EXPECT_EQ(texture->depth(), 16);
        EXPECT_EQ(texture->format(), engine::RenderTextureFormat::ARGB32);
        engine::Camera* camera = t.camera();
        ASSERT_NE(camera, nullptr);
        // The rig returns the camera and its object separately, and the two must belong together.
        ASSERT_EQ(&camera->gameObject(), t.cameraObject());
        EXPECT_EQ(camera->gameObject().name(), "rtt camera");
        vxtest::ExpectNear(camera->transform().position(), engine::Vector3(0, t.cameraY, -10));
        EXPECT_EQ(camera->cullingMask, t.mask);
        EXPECT_EQ(camera->clearFlags, engine::CameraClearFlags::SolidColor);
        EXPECT_EQ(camera->backgroundColor, engine::Color(0, 0, 0, 1));
        EXPECT_TRUE(camera->orthographic);
        EXPECT_FLOAT_EQ(camera->orthographicSize, t.size);
        EXPECT_EQ(camera->targetTexture, texture);
        EXPECT_EQ(camera->renderCount(), 1) << "rendered once at once";
        engine::GameObject* figure = t.model();
        ASSERT_NE(figure, nullptr);
        EXPECT_EQ(figure->name(), "rtt_model");
        // The camera stands at z -10, so a figure whose forward is -z looks at it.
        vxtest::ExpectNear(figure->transform().forward(), engine::Vector3(0, 0, -1));
        EXPECT_TRUE(AllOnLayer(figure, t.modelLayer));
        engine::Transform* owner = t.owner ? &t.owner->transform() : nullptr;
        EXPECT_EQ(t.scene()->transform().parent(), owner);
        EXPECT_EQ(camera->transform().parent(), owner);
        EXPECT_EQ(figure->transform().parent(), owner);

        // Again with other figures: everything is there already.
        t.create(64, 64, true);
        EXPECT_EQ(t.texture(), texture);
        EXPECT_EQ(t.camera(), camera);
        EXPECT_EQ(t.model(), figure);
        EXPECT_EQ(camera->renderCount(), 1);
        EXPECT_EQ(asked.size(), 1u);

        // A new figure in place of the old, not attached.
        engine::Ref<engine::GameObject> old(figure);
        t.change();
        Step();
        EXPECT_FALSE(old);
        ASSERT_NE(t.model(), nullptr);
        // Create puts the system's first figure under the singleton's object, but a changed figure
        // has no parent for either twin.
        EXPECT_EQ(t.model()->transform().parent(), nullptr);
        EXPECT_TRUE(AllOnLayer(t.model(), t.modelLayer));
        EXPECT_EQ(asked.size(), 2u);

        // A clear forgets it all; without the scene flag no scene is made again.
        engine::Ref<engine::GameObject> scene(t.scene());
        t.clear();
        Step();
        EXPECT_FALSE(scene);
        EXPECT_EQ(t.texture(), nullptr);
        EXPECT_EQ(t.camera(), nullptr);
        EXPECT_EQ(t.cameraObject(), nullptr);
        EXPECT_EQ(t.model(), nullptr);
        // With the scene flag off, the texture and the figure are still made. The width of 32
        // shows a new texture and not the one from before the clear.
        t.create(32, 32, false);
        EXPECT_EQ(t.scene(), nullptr);
        ASSERT_NE(t.texture(), nullptr);
        EXPECT_EQ(t.texture()->width, 32);
        EXPECT_NE(t.model(), nullptr);
        t.clear();
    }
}

TEST_F(RttViewsTest, TheInstalledLinkMakesTheCurrentCharactersFigureForTheSingleModelTextures) {
    // The link is taken as installed and not replaced, so this checks the real path to the figure.
    // It must be set and must cope with a missing character by returning null.
    const auto& create = VxRttViewSystem::Links().createCurrentMannequin;
    ASSERT_TRUE(create);
    EXPECT_EQ(create(), nullptr) << "no current character";
    ASSERT_NE(Wear(KATANA), nullptr);
    VxRttSystem* system = VxRttSystem::Instance();
    ASSERT_NE(system, nullptr);
    // The scene flag is off, since only the figure matters here: its costume comes from the preset
    // that Wear equipped.
    system->CreateRttModel(256, 256, false, 1.0f);
    engine::GameObject* figure = system->Mannequin();
    ASSERT_NE(figure, nullptr);
    VxModel* body = figure->GetComponentInChildren<VxModel>(true);
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->IsEqualCostumeIndex(0, KATANA));
    EXPECT_TRUE(AllOnLayer(figure, "RTT_MODEL"));
}

TEST_F(RttViewsTest, TheWeaponViewShowsTheLeftHandModelElseTheRightHandOneElseNothing) {
    VxRttViewSystem* views = VxRttViewSystem::Instance();
    ASSERT_NE(views, nullptr);
    struct Case {
        const char* left;
        const char* right;
        std::vector<std::string> shown;
    };
    // The three rows cover the order of choice: the left model wins when both are named, the right
    // one is used when the left is empty, and with neither the avatar root has no child.
    const Case cases[] = {
        {"katana", "pistol_myth", {"katana(Clone)"}},
        {"", "pistol_myth", {"pistol_myth(Clone)"}},
        {"", "", {}},
    };
    std::int32_t code = 5001;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.left) + "/" + c.right);
        VxItemData* row = vx_test::AddItemRow(*dm, code, "weapon " + std::to_string(code));
        // Each case gets its own item code, 5001 to 5003, so no row is used by two cases.
        ++code;
        row->ModelName = c.left;
        row->SubModelName = c.right;
        views->CreateEquipmentWeapon(*row);
        // The same view is filled again for each case, and the children are read after a frame so
        // that the previous weapon is no longer among them. The last case depends on this, as it
        // expects an empty list.
        Step();
        auto* view = dynamic_cast<VxRttViewItem*>(views->GetRttView(VxRttViewKind::EQUIPMENT_WEAPON));
        ASSERT_NE(view, nullptr);
        ASSERT_NE(view->ItemAvatar(), nullptr);
        std::vector<std::string> names;
        engine::Transform& root = view->ItemAvatar()->transform();
        for (std::size_t i = 0; i < root.childCount(); ++i)
            names.push_back(root.GetChild(i)->gameObject().name());
        EXPECT_EQ(names, c.shown);
    }
}

TEST_F(RttViewsTest, TheViewCameraStartsAtItsConstantsAndAKindWithoutAViewRendersTheLastTextureAgain) {
    VxRttViewSystem* views = VxRttViewSystem::Instance();
    ASSERT_NE(views, nullptr);
    views->Init();
    engine::Camera* camera = views->ViewCamera();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->gameObject().name(), "rtt_view_camera");
    vxtest::ExpectNear(camera->transform().position(), engine::Vector3(0, 1, -10));
    vxtest::ExpectNear(camera->transform().forward(), engine::Vector3(0, 0, 1));
    EXPECT_TRUE(camera->orthographic);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 1.5f);
    EXPECT_EQ(camera->clearFlags, engine::CameraClearFlags::SolidColor);
    EXPECT_EQ(camera->backgroundColor, engine::Color(0, 0, 0, 1));
    EXPECT_EQ(camera->targetTexture, nullptr);
    // After Init the camera is off and has no texture. It is switched on and given its target when
    // a kind is selected further down.
    EXPECT_FALSE(camera->enabled());
    ASSERT_NE(views->Background(), nullptr);
    EXPECT_EQ(views->Background()->name(), "rtt_view_scene");
    EXPECT_TRUE(AllOnLayer(views->Background(), "RTT"));
    views->Init();
    EXPECT_EQ(views->ViewCamera(), camera);
    // The two children are the camera and the background scene.
    EXPECT_EQ(Children(&views->gameObject()), 2u) << "a second Init makes nothing";

    // The first value becomes the camera's height and the second its orthographic size, while x
    // and z stay at 0 and -10.
    views->SetCameraY(2, 2.5f);  // the costume tab's framing
    vxtest::ExpectNear(camera->transform().position(), engine::Vector3(0, 2, -10));
    EXPECT_FLOAT_EQ(camera->orthographicSize, 2.5f);

    int made = 0;
    VxRttViewSystem::Links().createMannequin = [&](const VxCharacterInfo&) -> engine::GameObject* {
        ++made;
        return FakeFigure({});
    };
    VxCharacterInfo first, second;
    views->CreateAvatar(first);
    // The avatar view already has a mannequin, so the second character makes no new one: the link
    // is called once.
    views->CreateAvatar(second);
    EXPECT_EQ(made, 1) << "the first character's mannequin stays";
    auto* avatar = dynamic_cast<VxRttViewCharacter*>(views->GetRttView(VxRttViewKind::AVATAR));
    ASSERT_NE(avatar, nullptr);
    ASSERT_NE(avatar->Mannequin(), nullptr);
    EXPECT_EQ(avatar->Mannequin()->name(), "rtt_model");
    vxtest::ExpectNear(avatar->Mannequin()->transform().forward(),
                       engine::Vector3(0, 0, -1));  // faces the camera
    EXPECT_TRUE(AllOnLayer(avatar->Mannequin(), "RTT_MODEL"));
    // Dressed again: the new parts go to the model layer too, or the view's camera would not see them.
    int dressed = 0;
    VxRttViewSystem::Links().updateCostume = [&dressed](engine::GameObject& figure) {
        ++dressed;
        // The added part starts outside the model layer, as a newly made object does, so
        // AllOnLayer passes below only if UpdateParts sets the layer after the link has run.
        engine::GameObject::Create("new part")->transform().SetParent(&figure.transform());
    };
    views->UpdateParts();
    EXPECT_EQ(dressed, 1) << "only the avatar view exists so far";
    ASSERT_NE(avatar->Mannequin()->transform().Find("new part"), nullptr);
    EXPECT_TRUE(AllOnLayer(avatar->Mannequin(), "RTT_MODEL"));

    views->SetActiveRttViwe(true);
    EXPECT_TRUE(camera->gameObject().activeSelf());
    EXPECT_TRUE(views->Background()->activeSelf());
    // Selecting a kind that has a view switches the camera on, points it at that view's texture
    // and renders at least once.
    views->SetRttType(VxRttViewKind::AVATAR);
    EXPECT_TRUE(camera->enabled());
    EXPECT_EQ(camera->targetTexture, avatar->RTT());
    // The count is kept because the number of renders so far is not fixed; the next check is for
    // exactly one more.
    const int renders = camera->renderCount();
    EXPECT_GE(renders, 1);
    // No CAHRACTER view: every view hidden, one more render into the avatar's texture.
    views->SetRttType(VxRttViewKind::CAHRACTER);
    // The avatar's object is hidden although its texture stays the camera's target, so the extra
    // render no longer includes the mannequin.
    EXPECT_FALSE(avatar->gameObject().activeSelf());
    EXPECT_EQ(camera->targetTexture, avatar->RTT());
    EXPECT_EQ(camera->renderCount(), renders + 1);

    // Each kind's view: its object named after the kind, a texture of the kind's size, depth 16, ARGB.
    VxItemData* weapon = vx_test::AddItemRow(*dm, 5101, "view weapon");
    weapon->ModelName = "katana";
    // These calls create the three views still missing, after which GetRttView finds one for each
    // of the four kinds. The avatar's view is the one made earlier.
    views->CreateCharacterInfo(first);
    views->CreateEquipmentArmor(first);
    views->CreateEquipmentWeapon(*weapon);
    struct Kind {
        VxRttViewKind kind;
        const char* name;
        int width, height;
    };
    // The sizes differ from kind to kind, so a view that was given another kind's texture would be
    // noticed.
    const Kind kinds[] = {
        {VxRttViewKind::CAHRACTER, "CAHRACTER", 350, 450},
        {VxRttViewKind::EQUIPMENT_ARMOR, "EQUIPMENT_ARMOR", 687, 510},
        {VxRttViewKind::EQUIPMENT_WEAPON, "EQUIPMENT_WEAPON", 512, 512},
        {VxRttViewKind::AVATAR, "AVATAR", 2048, 1024},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.name);
        VxRttView* view = views->GetRttView(k.kind);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->gameObject().name(), k.name);
        EXPECT_EQ(view->transform().parent(), &views->transform());
        ASSERT_NE(view->RTT(), nullptr);
        EXPECT_EQ(view->RTT()->width, k.width);
        EXPECT_EQ(view->RTT()->height, k.height);
        EXPECT_EQ(view->RTT()->depth(), 16);
        EXPECT_EQ(view->RTT()->format(), engine::RenderTextureFormat::ARGB32);
    }
}

}  // namespace
