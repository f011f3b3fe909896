// The oriented box around a segment with its sphere test, and the noise sources.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "core/util/geometry.h"
#include "core/util/noise.h"
#include "engine/random.h"
#include "engine/test/fixture.h"
#include "engine/time.h"

using engine::Vector3;

namespace {

struct ObbCase {
    const char* name;
    Vector3 start, end;
    float boxRadius;
    Vector3 sphere;
    float sphereRadius;
    bool collides;
};

TEST(Obb, SphereAgainstTheBoxAroundASegment) {
    const Vector3 o(0, 0, 0), z4(0, 0, 4);
    const ObbCase rows[] = {
        // The box reaches 2 x radius to each side and a whole length beyond the centre (2) both ways.
        {"behind the start, inside the doubled length", o, z4, 1, {0, 0, -1.875f}, 0, true},
        {"behind the start, within f32 rounding", o, z4, 1, {0, 0, -1.9f}, 1e-5f, true},
        {"behind the box", o, z4, 1, {0, 0, -2.125f}, 0.1f, false},
        {"side and far end corner", o, z4, 1, {1.9f, 0, 6}, 0, true},
        {"just past the far end", o, z4, 1, {0, 0, 6.1f}, 0, false},
        {"past the far end, reached by the radius", o, z4, 1, {0, 0, 6.5f}, 0.5f, true},
        {"beside the box", o, z4, 1, {2.5f, 0, 2}, 0.4f, false},
        {"beside the box, touching", o, z4, 1, {2.5f, 0, 2}, 0.5f, true},
        {"above: axis 1 points down, extent 2", o, z4, 1, {0, 1.9f, 2}, 0, true},
        {"centre inside the box, radius 0", o, z4, 1, {0.5f, -0.5f, 3}, 0, true},
        // A zero-length segment has zero axes: a sphere-to-point test against the start.
        {"point box, within reach", {1, 1, 1}, {1, 1, 1}, 5, {1, 1, 3}, 2, true},
        {"point box, out of reach even inside the 'radius'", {1, 1, 1}, {1, 1, 1}, 5, {1, 1, 3.1f}, 2, false},
        // A vertical segment: axes 0 and 1 vanish, the box is the line through its centre.
        {"vertical segment, on the line", o, {0, 2, 0}, 1, {0, 2.9f, 0}, 0, true},
        {"vertical segment, beside the line", o, {0, 2, 0}, 1, {0.5f, 1, 0}, 0.4f, false},
    };
    for (const ObbCase& c : rows) {
        VxObb box;
        box.SetFromSegment(c.start, c.end, c.boxRadius);
        EXPECT_EQ(VxMath::IsCollisionObbSphere(c.sphere, c.sphereRadius, box), c.collides) << c.name;
    }
}

TEST(Obb, AxesAreNotNormalised) {
    VxObb box;
    EXPECT_TRUE(box.m_center == Vector3::zero);
    EXPECT_EQ(box.m_extents[2], 0.0f);

    // dir = (0.6, 0.8, 0): its horizontal part has length 0.6.
    box.SetFromSegment({0, 0, 0}, {3, 4, 0}, 0.5f);
    EXPECT_TRUE(box.m_center == Vector3(1.5f, 2, 0));
    EXPECT_NEAR(box.m_axes[0].magnitude(), 0.6f, 1e-6f);
    EXPECT_NEAR(box.m_axes[1].magnitude(), 0.6f, 1e-6f);
    EXPECT_NEAR(box.m_axes[2].magnitude(), 1.0f, 1e-6f);
    EXPECT_FLOAT_EQ(box.m_extents[0], 1.0f);
    EXPECT_FLOAT_EQ(box.m_extents[1], 1.0f);
    EXPECT_FLOAT_EQ(box.m_extents[2], 5.0f);

    box.SetFromSegment({1, 2, 3}, {1, 2, 3}, 1);
    for (const Vector3& axis : box.m_axes) EXPECT_TRUE(axis == Vector3::zero);
    EXPECT_TRUE(box.ClosestPoint({9, 9, 9}) == Vector3(1, 2, 3));
}

// ---- noise -------------------------------------------------------------------------------------

TEST(Noise, GradientNoiseIsZeroOnTheLatticeAndSmoothBetween) {
    engine::Random rng(42);
    VxGradientNoise noise(rng);
    for (int x = -3; x <= 3; ++x)
        for (int y = -3; y <= 3; ++y)
            EXPECT_EQ(noise.Noise2(static_cast<float>(x), static_cast<float>(y)), 0.0f);

    float largest = 0;
    for (int i = 0; i < 400; ++i) {
        const float x = i * 0.173f - 30.0f, y = i * 0.091f + 5.0f;
        const float v = noise.Noise2(x, y);
        ASSERT_TRUE(std::isfinite(v));
        largest = std::max(largest, std::fabs(v));
        EXPECT_NEAR(noise.Noise2(x + 1e-3f, y), v, 5e-3f) << "continuous at " << x << ", " << y;
    }
    EXPECT_GT(largest, 0.05f);
    EXPECT_LE(largest, 1.0f);

    // Huge inputs stay defined.
    // Inputs too large for the lattice's int conversion stay defined (the sanitizers check the casts).
    EXPECT_EQ(noise.Noise2(3e9f, -3e9f), 0.0f) << "whole numbers in f32 sit on the lattice";
    EXPECT_EQ(noise.Noise2(INFINITY, NAN), 0.0f);
}

TEST(Noise, SameGeneratorStateGivesTheSamePattern) {
    engine::Random a(7), b(7), c(8);
    VxGradientNoise na(a), nb(b), nc(c);
    EXPECT_EQ(na.Noise2(1.3f, 2.7f), nb.Noise2(1.3f, 2.7f));
    EXPECT_NE(na.Noise2(1.3f, 2.7f), nc.Noise2(1.3f, 2.7f));
}

TEST(Noise, ZeroGradientStaysZeroInsteadOfNaN) {
    engine::Random rng(1);
    // The first gradient draws r = 256 for both components: (0, 0) before normalising.
    engine::test::ScriptRandom(rng, {0.5, 0.5});
    VxGradientNoise noise(rng);
    EXPECT_EQ(noise.Gradient(0).x, 0.0f);
    EXPECT_EQ(noise.Gradient(0).y, 0.0f);
    EXPECT_EQ(noise.Gradient(256).x, 0.0f);
    for (int i = 0; i < 256 * 4; ++i) ASSERT_TRUE(std::isfinite(noise.Noise2(i * 0.37f, i * 0.11f))) << i;
}

TEST(Noise, HybridMultifractalSteps) {
    auto source = std::make_shared<VxGradientNoise>();
    // At the origin every octave samples a lattice point (value 0), so only offsets and weights count.
    struct Row {
        float H, lacunarity, octaves, offset, expected;
    } rows[] = {
        {0, 2, 3.5f, 0.5f, 0.875f},  // 0.5, + 0.5 x 0.5, + 0.25 x 0.5
        {0, 2, 3, 2, 6},             // weight limited to 1 before each octave
        {1, 2, 3, 1, 0.875f},        // exponents 2^-1
        {0, 2, 1, 0.5f, 0.5f},       // one whole octave: no loop
        {0, 2, 0.5f, 0.5f, 0.5f},    // below one octave: the first term only
    };
    for (const Row& r : rows) {
        VxNoise noise(r.H, r.lacunarity, r.octaves, source);
        EXPECT_FLOAT_EQ(noise.HybridMultifractal(0, 0, r.offset), r.expected)
            << r.H << " " << r.octaves << " " << r.offset;
    }
    VxNoise negative(0, 2, -3, source);
    EXPECT_EQ(negative.exponents().size(), 1u);
    EXPECT_TRUE(std::isfinite(negative.HybridMultifractal(0.4f, 0.2f, 0.5f)));
}

TEST(Noise, SharedNoiseParameters) {
    const VxNoise& shared = VxNoiseMotion::Shared();
    ASSERT_EQ(shared.exponents().size(), 9u);
    for (float e : shared.exponents()) EXPECT_NEAR(e, 0.4044f, 1e-4f);
    EXPECT_EQ(&VxNoiseMotion::Shared(), &shared);
}

class NoiseMotionTest : public engine::test::EngineFixture {};

TEST_F(NoiseMotionTest, VectorsFollowTheGameClock) {
    Step();
    const Vector3 v3 = VxNoiseMotion::GetNoiseVector3(50);
    const engine::Vector2 v2 = VxNoiseMotion::GetNoiseVector2(50);
    EXPECT_EQ(v2.x, v3.x);
    EXPECT_EQ(v2.y, v3.y);
    const float t = engine::Time::time() * 0.01f * 50;
    EXPECT_EQ(v3.z, VxNoiseMotion::Shared().HybridMultifractal(t, 0.2f, 0.58f));
    EXPECT_TRUE(VxNoiseMotion::GetNoiseVector3(50) == v3) << "same time, same offsets";

    engine::Time::SetTimeScale(0);
    Step(5);
    EXPECT_TRUE(VxNoiseMotion::GetNoiseVector3(50) == v3) << "frozen with the game clock";
    engine::Time::SetTimeScale(1);
    Step(30);
    EXPECT_FALSE(VxNoiseMotion::GetNoiseVector3(50) == v3);
    EXPECT_EQ(VxNoiseMotion::GetNoiseValueCustom(50, 15.7f, 0.65f), VxNoiseMotion::GetNoiseValue(50));
}

}  // namespace
