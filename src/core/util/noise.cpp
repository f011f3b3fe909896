/*
 * Produces smooth pseudo-random motion in three layers: a shuffled lattice of gradients, a sum of
 * octaves over it, and helpers that sample that sum at the current game time. Init fills the
 * tables once and Noise2 only reads them, so several noise objects can share one lattice. The
 * motion helpers share a single noise object and tell their vector components apart by sampling
 * different fixed y rows.
 */
#include "core/util/noise.h"

#include <cmath>

#include "engine/time.h"

using engine::Vector2;

namespace {

// The slope is zero at t = 0 and t = 1, so neighbouring cells join without a crease; 0.25 gives
// 0.15625 and 0.5 stays 0.5.
float SCurve(float t) {
    return t * t * (3.0f - 2.0f * t);
}

float LerpF(float t, float a, float b) {
    return a + t * (b - a);
}

// The reference lattice set-up: integer cell (truncated) and the two fractions. The cell is taken
// through a 64-bit integer, so inputs past the int range (whole numbers in f32 anyway) keep the
// reference result instead of overflowing the conversion; values beyond that, and non-finite ones,
// sit on cell 0 with no fraction.
void Setup(float v, int& b0, int& b1, float& r0, float& r1) {
    // The offset makes inputs above -4096 positive, where truncation equals rounding down. For v =
    // -0.25, t is 4095.75, so b0 = 255, b1 wraps to 0, r0 = 0.75 and r1 = -0.25.
    const float t = v + static_cast<float>(VxGradientNoise::N);
    long long cell = 0;
    r0 = 0.0f;
    if (std::isfinite(t) && std::fabs(t) < 9.0e18f) {
        cell = static_cast<long long>(t);
        r0 = t - static_cast<float>(cell);
    }
    b0 = static_cast<int>(cell & VxGradientNoise::BM);
    b1 = (b0 + 1) & VxGradientNoise::BM;
    r1 = r0 - 1.0f;
}

}  // namespace

VxGradientNoise::VxGradientNoise() {
    engine::Random rng;
    Init(rng);
}

VxGradientNoise::VxGradientNoise(engine::Random& rng) {
    Init(rng);
}

// The gradients are drawn before the shuffle, from the same generator, so swapping the two steps
// would change the pattern a given seed yields.
void VxGradientNoise::Init(engine::Random& rng) {
    int i = 0;
    for (i = 0; i < B; ++i) {
        m_p[static_cast<std::size_t>(i)] = i;
        // A draw of 384 becomes (384 - 256) / 256 = 0.5; the pair is then scaled to unit length.
        const float gx = static_cast<float>(rng.Range(0, B + B) - B) / B;
        const float gy = static_cast<float>(rng.Range(0, B + B) - B) / B;
        const float length = std::sqrt(gx * gx + gy * gy);
        m_g2[static_cast<std::size_t>(i)] = length > 0.0f ? Vector2(gx / length, gy / length) : Vector2(0, 0);
    }
    // i enters at 256, so the swaps run from entry 255 down to 1; entry 0 moves only as a partner.
    while (--i) {
        const int k = m_p[static_cast<std::size_t>(i)];
        const int j = rng.Range(0, B);
        m_p[static_cast<std::size_t>(i)] = m_p[static_cast<std::size_t>(j)];
        m_p[static_cast<std::size_t>(j)] = k;
    }
    // The tables repeat after 256 entries, so sums such as i + by0, at most 510, need no mask.
    // Ascending order matters: entries 512 and 513 are copied from 256 and 257, which this loop
    // has written first.
    for (i = 0; i < B + 2; ++i) {
        m_p[static_cast<std::size_t>(B + i)] = m_p[static_cast<std::size_t>(i)];
        m_g2[static_cast<std::size_t>(B + i)] = m_g2[static_cast<std::size_t>(i)];
    }
}

float VxGradientNoise::Noise2(float x, float y) const {
    int bx0, bx1, by0, by1;
    float rx0, rx1, ry0, ry1;
    Setup(x, bx0, bx1, rx0, rx1);
    Setup(y, by0, by1, ry0, ry1);
    auto p = [this](int index) { return m_p[static_cast<std::size_t>(index)]; };
    // The permutation hashes each cell corner: x picks a start, y is added, and the second lookup
    // names the gradient.
    const int i = p(bx0);
    const int j = p(bx1);
    const int b00 = p(i + by0);
    const int b10 = p(j + by0);
    const int b01 = p(i + by1);
    const int b11 = p(j + by1);
    const float sx = SCurve(rx0);
    const float sy = SCurve(ry0);
    auto at = [this](int index, float rx, float ry) {
        const Vector2& q = m_g2[static_cast<std::size_t>(index)];
        return rx * q.x + ry * q.y;
    };
    // Each corner adds its gradient times the offset from that corner, so the value is exactly 0
    // on lattice points.
    const float a = LerpF(sx, at(b00, rx0, ry0), at(b10, rx1, ry0));
    const float b = LerpF(sx, at(b01, rx0, ry1), at(b11, rx1, ry1));
    return LerpF(sy, a, b);
}

VxNoise::VxNoise(float H, float lacunarity, float octaves, std::shared_ptr<VxGradientNoise> source)
    : m_source(source ? std::move(source) : std::make_shared<VxGradientNoise>()),
      m_octaves(octaves),
      m_lacunarity(lacunarity) {
    // Octave counts below 1 are never used; a negative count still gets its one entry.
    m_intOctaves = octaves >= 0.0f && octaves < 1024.0f ? static_cast<int>(octaves) : 0;
    // One weight serves all octaves: 2.04 to the power -1.27 is about 0.404. The extra entry
    // belongs to the fractional octave.
    m_exponents.assign(static_cast<std::size_t>(m_intOctaves) + 1, std::pow(lacunarity, -H));
}

float VxNoise::HybridMultifractal(float x, float y, float offset) const {
    float result = (m_source->Noise2(x, y) + offset) * m_exponents[0];
    float weight = result;
    x *= m_lacunarity;
    y *= m_lacunarity;
    int i = 1;
    for (; i < m_intOctaves; ++i) {
        // The cap keeps a strong octave from amplifying the next one; a weak product damps all the
        // later ones.
        if (weight > 1.0f) weight = 1.0f;
        const float signal = (m_source->Noise2(x, y) + offset) * m_exponents[static_cast<std::size_t>(i)];
        result += weight * signal;
        weight *= signal;
        x *= m_lacunarity;
        y *= m_lacunarity;
    }
    // With 8.36 octaves, 0.36 of a ninth one is added, without offset or running weight.
    const float remainder = m_octaves - static_cast<float>(m_intOctaves);
    const std::size_t last = static_cast<std::size_t>(m_intOctaves > 0 ? m_intOctaves : 0);
    result += remainder * m_source->Noise2(x, y) * m_exponents[last];
    return result;
}

const VxNoise& VxNoiseMotion::Shared() {
    static const VxNoise noise(1.27f, 2.04f, 8.36f, std::make_shared<VxGradientNoise>());
    return noise;
}

engine::Vector3 VxNoiseMotion::GetNoiseVector3(float speed) {
    const float t = engine::Time::time() * 0.01f * speed;
    const VxNoise& n = Shared();
    return {n.HybridMultifractal(t, 15.73f, 0.58f), n.HybridMultifractal(t, 63.94f, 0.58f),
            n.HybridMultifractal(t, 0.2f, 0.58f)};
}

Vector2 VxNoiseMotion::GetNoiseVector2(float speed) {
    const float t = engine::Time::time() * 0.01f * speed;
    const VxNoise& n = Shared();
    return {n.HybridMultifractal(t, 15.73f, 0.58f), n.HybridMultifractal(t, 63.94f, 0.58f)};
}

float VxNoiseMotion::GetNoiseValue(float speed) {
    // The second factor of 0.01 makes this form a hundred times slower than the vector forms:
    // speed 100 here moves like speed 1 there.
    return Shared().HybridMultifractal(engine::Time::time() * 0.01f * speed * 0.01f, 15.7f, 0.65f);
}

float VxNoiseMotion::GetNoiseValueCustom(float speed, float y, float offset) {
    return Shared().HybridMultifractal(engine::Time::time() * 0.01f * speed * 0.01f, y, offset);
}
