// Damage numbers: stacking heights within a burst of 4 frames, the colour table (heal first), the
// number text, the visibility switch that spares texts, the pool growing past 50, the 2 s of game
// time a label shows (held at time scale 0), the replayed tweens and Clear dropping destroyed labels.
#include <gtest/gtest.h>

#include "../core/base/app_fixture.h"
#include "core/util/number_format.h"
#include "engine/time.h"
#include "presentation/damage_font_manager.h"
#include "vector_expect.h"

namespace {

using vxtest::ExpectNear;

class DamageFontTest : public vxtest::AppFixture {
protected:
    DamageFontTest() : dir("dmg") {
        dir.CopyContent("engine/layers.txt");
        dir.CopyContent("etc/dmg2.tmpl");
        resourceRoot = dir.path();
    }
    void SetUp() override {
        vxtest::AppFixture::SetUp();
        fonts = VxDamageFontManager::Instance();
        ASSERT_NE(fonts, nullptr);
        ASSERT_TRUE(fonts->Init());
        fonts->CachingPool();
        ASSERT_EQ(fonts->PoolCount(), 50);
        unit = engine::GameObject::Create("unit");
        unit->transform().SetPosition({1, 0.5f, 3});
        Step(10);  // well past the frame counter's start
    }
    // Labels showing, in the order they were made ready (pool order).
    std::vector<VxDamageFont*> Shown() const {
        std::vector<VxDamageFont*> out;
        for (auto* font : engine::FindObjectsOfType<VxDamageFont>())
            if (font->IsUsed) out.push_back(font);
        return out;
    }
    static engine::Color Rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        return engine::Color(engine::Color32(r, g, b, 255));
    }

    vxtest::TempDir dir;
    VxDamageFontManager* fonts = nullptr;
    engine::Ref<engine::GameObject> unit;
};

TEST_F(DamageFontTest, NumbersOfABurstStackFromItsFirstFrame) {
    // Frame f: three hits; f+1, f+2, f+3: one each; f+4 starts a new burst.
    const float expected[] = {2.5f, 2.8f, 3.1f, 3.4f, 3.7f, 4.0f, 2.5f};
    std::vector<VxDamageFont*> order;
    for (int i = 0; i < 3; ++i) fonts->AddDamageFont(unit.get(), 100, 0, false, false, 0);
    for (int frame = 1; frame <= 4; ++frame) {
        Step(1);
        fonts->AddDamageFont(unit.get(), 100, 0, false, false, 0);
    }
    auto shown = Shown();
    ASSERT_EQ(shown.size(), 7u);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE(i);
        ExpectNear(shown[i]->transform().position(), {1, expected[i], 3});
    }
    EXPECT_EQ(fonts->StackCount(), 0);

    // Five frames later: height 2 again; the boss case moves it 3 towards the camera.
    Step(5);
    fonts->AddDamageFont(unit.get(), 100, 0, false, false, -3);
    shown = Shown();
    ASSERT_EQ(shown.size(), 8u);
    ExpectNear(shown.back()->transform().position(), {1, 2.5f, 0});
}

TEST_F(DamageFontTest, ColoursAndTexts) {
    const struct {
        int kind;
        bool heal;
        engine::Color color;
    } damage[] = {
        {3, true, Rgb(0, 255, 0)},  // a heal is green whatever the kind
        {0, true, Rgb(0, 255, 0)},      {3, false, Rgb(255, 0, 0)},     {2, false, Rgb(255, 0, 255)},
        {1, false, Rgb(255, 235, 4)},   {0, false, Rgb(255, 255, 255)}, {-1, false, Rgb(255, 255, 255)},
        {7, false, Rgb(255, 255, 255)},
    };
    // The letter units (the Korean ones are the language manager's choice).
    const bool korean = VxNumberFormat::UseKoreanUnits;
    VxNumberFormat::UseKoreanUnits = false;
    for (const auto& c : damage) {
        SCOPED_TRACE(std::to_string(c.kind) + (c.heal ? " heal" : ""));
        VxDamageFont* font = fonts->GetFont();
        ASSERT_NE(font, nullptr);
        font->SetDamage(12345, c.kind, c.heal);
        EXPECT_TRUE(font->m_labText->color.Equals(c.color));
        EXPECT_EQ(font->m_labText->text, "1a2,345");
        EXPECT_FALSE(font->m_labCritical->gameObject().activeSelf());
    }
    VxNumberFormat::UseKoreanUnits = korean;
    const struct {
        int kind;
        engine::Color color;
    } texts[] = {
        {1, Rgb(60, 192, 246)}, {0, Rgb(246, 60, 102)}, {2, Rgb(246, 60, 102)}, {-1, Rgb(246, 60, 102)}};
    for (const auto& c : texts) {
        SCOPED_TRACE(c.kind);
        fonts->AddTextFont(unit.get(), "Immune", c.kind);
        VxDamageFont* font = Shown().back();
        EXPECT_EQ(font->m_labText->text, "Immune");
        EXPECT_TRUE(font->m_labText->color.Equals(c.color));
        ExpectNear(font->transform().position(), {1, 0.5f, 3});  // exactly at the unit
    }
    fonts->AddTextFont(unit.get(), "Skill", engine::Color(0.25f, 0.5f, 0.75f, 1));
    EXPECT_TRUE(Shown().back()->m_labText->color.Equals(engine::Color(0.25f, 0.5f, 0.75f, 1)));

    Step(4);
    fonts->AddDamageFont(unit.get(), 987, 1, false, false, 0);
    EXPECT_EQ(Shown().back()->m_labText->text, "987");
}

TEST_F(DamageFontTest, NothingForZeroOrWhileHiddenButTextsStillShow) {
    fonts->AddDamageFont(unit.get(), 0, 0, false, false, 0);
    EXPECT_TRUE(Shown().empty());
    fonts->SetIsVisible(false);
    fonts->AddDamageFont(unit.get(), 500, 3, false, false, 0);
    EXPECT_TRUE(Shown().empty());
    fonts->AddTextFont(unit.get(), "Miss", 0);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0]->m_labText->text, "Miss");
    fonts->SetIsVisible(true);
    fonts->AddDamageFont(unit.get(), 500, 3, false, false, 0);
    EXPECT_EQ(Shown().size(), 2u);
    fonts->AddDamageFont(nullptr, 500, 3, false, false, 0);
    fonts->AddTextFont(nullptr, "Miss", 0);
    EXPECT_EQ(Shown().size(), 2u);
}

TEST_F(DamageFontTest, ThePoolGrowsPastFiftyAndLabelsParkAfterTwoSecondsOfGameTime) {
    for (int i = 0; i < 51; ++i) fonts->AddDamageFont(unit.get(), 10, 0, false, false, 0);
    EXPECT_EQ(fonts->PoolCount(), 51);
    EXPECT_EQ(Shown().size(), 51u);

    // The game paused: the labels stay.
    engine::Time::SetTimeScale(0.0f);
    Step(20, 0.5f);
    EXPECT_EQ(Shown().size(), 51u);
    engine::Time::SetTimeScale(1.0f);
    Step(3, 0.5f);  // 1.5 s of the 2
    EXPECT_EQ(Shown().size(), 51u);
    Step(1, 0.5f);
    EXPECT_TRUE(Shown().empty());
    for (auto* font : engine::FindObjectsOfType<VxDamageFont>())
        EXPECT_FALSE(font->gameObject().activeSelf());

    // Free labels are taken again: the pool does not grow.
    fonts->AddDamageFont(unit.get(), 10, 0, false, false, 0);
    EXPECT_EQ(fonts->PoolCount(), 51);
}

TEST_F(DamageFontTest, AReusedLabelReplaysItsTweens) {
    fonts->AddDamageFont(unit.get(), 10, 0, false, false, 0);
    VxDamageFont* font = Shown().at(0);
    ASSERT_TRUE(font->m_twPos);
    ASSERT_TRUE(font->m_twAlpha);
    Step(150);  // 2.5 s: the label parked after its tweens ran
    EXPECT_FALSE(font->IsUsed);
    EXPECT_GT(font->m_twPos->tweenFactor(), 0.99f);
    EXPECT_EQ(fonts->GetFont(), font);  // the first free label
    EXPECT_FLOAT_EQ(font->m_twPos->tweenFactor(), 0.0f);
    EXPECT_FLOAT_EQ(font->m_twAlpha->tweenFactor(), 0.0f);
    EXPECT_TRUE(font->m_twPos->enabled());
    EXPECT_TRUE(font->m_twAlpha->enabled());
    EXPECT_FLOAT_EQ(font->m_remainTime, 2.0f);
}

TEST_F(DamageFontTest, ClearParksEveryLabelAndDropsDestroyedOnes) {
    for (int i = 0; i < 3; ++i) fonts->AddDamageFont(unit.get(), 10, 0, false, false, 0);
    auto shown = Shown();
    ASSERT_EQ(shown.size(), 3u);
    engine::Destroy(&shown[1]->gameObject());
    Step(1);
    fonts->Clear();
    EXPECT_EQ(fonts->PoolCount(), 49);
    EXPECT_TRUE(Shown().empty());
}

}  // namespace
