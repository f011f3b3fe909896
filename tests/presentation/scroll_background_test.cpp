// The scrolling backdrops: the scroller's tile steps by target z (truncation toward zero, the layout
// kept until the step changes, laid out again after a concept change), its tile texture; the layered
// background's texture numbers and its offsets following a moving target; every background texture of
// the content and the scroller template.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/base/resource_manager.h"
#include "engine/instantiate.h"
#include "engine/present/renderer.h"
#include "engine/resources.h"
#include "engine/template.h"
#include "periphery_fixture.h"
#include "presentation/scroll_background.h"

namespace {

using vx_periphery_test::PeripheryFixture;

// Moves its object along z by a fixed step every Update (before the backdrop's LateUpdate).
class ZWalker : public engine::MonoBehaviour {
    ENGINE_COMPONENT(ZWalker, engine::MonoBehaviour)

public:
    void Update() override {
        engine::Vector3 p = transform().position();
        p.z += step;
        transform().SetPosition(p);
    }
    float step = 0.0f;
};

class ScrollBackgroundTest : public PeripheryFixture {
protected:
    void RegisterComponents(engine::Registry& registry) override {
        PeripheryFixture::RegisterComponents(registry);
        registry.Register<ZWalker>();
    }
    // The content's scroller: three tiles, 56 long.
    VxBgScroller* MakeScroller() {
        engine::GameObject* bg = VxResourceManager::Instance()->GetClone("map/bg_2d_new");
        if (!bg) return nullptr;
        target = Make("target");
        VxBgScroller* scroller = bg->GetComponent<VxBgScroller>();
        if (scroller) scroller->m_target = &target->transform();
        return scroller;
    }
    static std::vector<float> TileXs(const VxBgScroller& scroller) {
        std::vector<float> xs;
        for (const auto& tile : scroller.m_layers)
            xs.push_back(tile ? tile->transform().localPosition().x : -9999.0f);
        return xs;
    }
    void PlaceTarget(float z) { target->transform().SetPosition(engine::Vector3(3.0f, 1.0f, z)); }
    static std::shared_ptr<engine::TextureAsset> MainTexture(engine::Renderer* renderer) {
        auto material = renderer ? renderer->material() : nullptr;
        return material ? material->mainTexture() : nullptr;
    }
    static float OffsetX(engine::Renderer* renderer) { return renderer->material()->mainTextureOffset().x; }

    engine::GameObject* target = nullptr;
};

TEST_F(ScrollBackgroundTest, TilesMoveByWholeTileStepsOfTheTargetZ) {
    VxBgScroller* scroller = MakeScroller();
    ASSERT_NE(scroller, nullptr);
    ASSERT_EQ(scroller->m_layers.size(), 3u);
    struct Case {
        const char* name;
        float z;
        int step;
        std::vector<float> xs;
    } cases[] = {
        {"z 120: step 2", 120.0f, 2, {112, 168, 224}},
        {"z 167.9 stays on step 2", 167.9f, 2, {112, 168, 224}},
        {"z 168: step 3", 168.0f, 3, {168, 224, 280}},
        {"z 111.5 falls back to step 1", 111.5f, 1, {56, 112, 168}},
        {"z -10 truncates toward zero: step 0", -10.0f, 0, {0, 56, 112}},
        {"z 10: step 0 as well", 10.0f, 0, {0, 56, 112}},
        {"z -56: step -1", -56.0f, -1, {-56, 0, 56}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlaceTarget(c.z);
        Step();
        EXPECT_EQ(scroller->CurrentStep(), c.step);
        EXPECT_EQ(TileXs(*scroller), c.xs);
    }
    // Local y and z of the tiles are kept.
    EXPECT_FLOAT_EQ(scroller->m_layers[1]->transform().localPosition().y, 0.0f);
}

TEST_F(ScrollBackgroundTest, TheLayoutIsLeftAloneUntilTheStepChangesAndRedoneAfterAConceptChange) {
    VxBgScroller* scroller = MakeScroller();
    ASSERT_NE(scroller, nullptr);
    PlaceTarget(120.0f);
    Step();
    // Something else moves a tile: the same step leaves it there.
    engine::Transform& tile = scroller->m_layers[0]->transform();
    tile.SetLocalPosition(engine::Vector3(999.0f, 0.0f, 0.0f));
    PlaceTarget(150.0f);
    Step();
    EXPECT_FLOAT_EQ(tile.localPosition().x, 999.0f);
    // A concept change lays the tiles out on the next frame, the step unchanged.
    scroller->SetConceptIndex(4);
    EXPECT_EQ(scroller->CurrentStep(), -1);
    Step();
    EXPECT_EQ(TileXs(*scroller), (std::vector<float>{112, 168, 224}));
    // Also where the step is -1 itself.
    PlaceTarget(-60.0f);
    Step();
    scroller->SetConceptIndex(5);
    tile.SetLocalPosition(engine::Vector3(999.0f, 0.0f, 0.0f));
    Step();
    EXPECT_EQ(TileXs(*scroller), (std::vector<float>{-56, 0, 56}));
}

TEST_F(ScrollBackgroundTest, EveryTileOfAConceptShowsTextureTwo) {
    VxBgScroller* scroller = MakeScroller();
    ASSERT_NE(scroller, nullptr);
    scroller->SetConceptIndex(4);
    auto two = VxResourceManager::Instance()->LoadTexture("map/hm_4/2");
    ASSERT_NE(two, nullptr);
    for (const auto& tile : scroller->m_layers) {
        ASSERT_TRUE(tile);
        EXPECT_EQ(MainTexture(tile->m_renderer.get()), two);
        // The tile's own material instance, not the shared one.
        EXPECT_TRUE(tile->m_renderer->HasInstance(0));
    }
}

TEST_F(ScrollBackgroundTest, ATileShorterThanOneUnitLaysNothingOut) {
    VxBgScroller* scroller = MakeScroller();
    ASSERT_NE(scroller, nullptr);
    scroller->m_screenSize = 0.5f;
    ExpectError("tile length below one unit");
    PlaceTarget(120.0f);
    Step(3);
    EXPECT_EQ(TileXs(*scroller), (std::vector<float>{0, 56, 112}));
}

class LayeredBackgroundTest : public ScrollBackgroundTest {
protected:
    void SetUp() override {
        ScrollBackgroundTest::SetUp();
        auto material = engine::Resources::Load<engine::Material>("map/mat_bg_tile");
        ASSERT_NE(material, nullptr);
        engine::GameObject* root = Make("bg");
        background = root->AddComponent<Vx2DBackground>();
        const float speeds[] = {1.0f, 0.5f, 0.25f};
        for (float speed : speeds) {
            engine::GameObject* quad = Make("layer", root);
            auto* renderer = quad->AddComponent<engine::MeshRenderer>();
            renderer->SetSharedMaterial(material);
            VxBgLayer* layer = quad->AddComponent<VxBgLayer>();
            layer->m_renderer = renderer;
            layer->m_speed = speed;
            background->m_layers.emplace_back(layer);
        }
        target = Make("target");
        background->m_bgTarget = &target->transform();
        background->m_scrollSpeed = 0.01f;
    }
    engine::Renderer* Renderer(int i) const {
        return background->m_layers[static_cast<std::size_t>(i)]->m_renderer.get();
    }

    Vx2DBackground* background = nullptr;
};

TEST_F(LayeredBackgroundTest, LayersLoadTextureNumbersTwoFourSixOfTheConcept) {
    background->SetConceptIndex(4);
    const char* paths[] = {"map/hm_4/2", "map/hm_4/4", "map/hm_4/6"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(paths[i]);
        auto expected = VxResourceManager::Instance()->LoadTexture(paths[i]);
        ASSERT_NE(expected, nullptr);
        EXPECT_EQ(MainTexture(Renderer(i)), expected);
    }
}

TEST_F(LayeredBackgroundTest, OffsetsScrollAfterAMovingTarget) {
    // 7.5 units a frame: after four frames the target stands at z 30.
    auto* walker = target->AddComponent<ZWalker>();
    walker->step = 7.5f;
    Step(4);
    ASSERT_FLOAT_EQ(target->transform().position().z, 30.0f);
    // fmod(1 + 30 x 0.01 x speed, 1) for speeds 1, 0.5, 0.25.
    EXPECT_NEAR(OffsetX(Renderer(0)), 0.3f, 1e-5f);
    EXPECT_NEAR(OffsetX(Renderer(1)), 0.15f, 1e-5f);
    EXPECT_NEAR(OffsetX(Renderer(2)), 0.075f, 1e-5f);
    EXPECT_FLOAT_EQ(Renderer(0)->material()->mainTextureOffset().y, 0.0f);
    // Going back past the start keeps the sign of fmod: 1 - 150 x 0.01 = -0.5.
    walker->step = 0.0f;
    target->transform().SetPosition(engine::Vector3(0.0f, 0.0f, -150.0f));
    Step();
    EXPECT_NEAR(OffsetX(Renderer(0)), -0.5f, 1e-5f);
}

TEST_F(LayeredBackgroundTest, AnAutoAnimatedLayerInABackgroundDriftsTwiceAFrame) {
    VxBgLayer* layer = background->m_layers[0].get();
    layer->m_isAutoAnimation = true;
    layer->m_animationSpeed = 0.1f;
    target->transform().SetPosition(engine::Vector3(0.0f, 0.0f, 20.0f));
    // Two frames of 0.5 s: the drift grows by 0.05 twice a frame, 1 -> 1.2.
    Step(2, 0.5f);
    EXPECT_NEAR(layer->m_baseX, 1.2f, 1e-5f);
    // The background writes last: fmod(1.2 + 20 x 0.01, 1).
    EXPECT_NEAR(OffsetX(Renderer(0)), 0.4f, 1e-5f);
    // Another layer does not drift by itself.
    EXPECT_FLOAT_EQ(background->m_layers[1]->m_baseX, 1.0f);
}

TEST_F(ScrollBackgroundTest, EveryBackgroundTextureAndTheScrollerTemplateExist) {
    VxResourceManager* resources = VxResourceManager::Instance();
    for (int conceptIndex : VxBackgroundTextures::CONCEPTS)
        for (int number : VxBackgroundTextures::LAYER_NUMBERS) {
            const std::string path = VxBackgroundTextures::Path(conceptIndex, number);
            SCOPED_TRACE(path);
            EXPECT_NE(resources->LoadTexture(path), nullptr);
        }
    EXPECT_EQ(VxBackgroundTextures::Path(301, 2), "map/hm_301/2");
    engine::GameObject* bg = resources->GetClone("map/bg_2d_new");
    ASSERT_NE(bg, nullptr);
    VxBgScroller* scroller = bg->GetComponent<VxBgScroller>();
    ASSERT_NE(scroller, nullptr);
    EXPECT_FLOAT_EQ(scroller->m_screenSize, 56.0f);
    for (const auto& tile : scroller->m_layers) {
        ASSERT_TRUE(tile);
        EXPECT_NE(tile->m_renderer.get(), nullptr);
    }
}

}  // namespace
