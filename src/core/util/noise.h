#pragma once
// Smooth noise for wobble effects: VxGradientNoise (classic 2D gradient noise in its first reference
// form: a shuffled permutation of 256 entries, gradient tables of 256 + 256 + 2 entries, lattice mask
// 255, input offset 4096), VxNoise (a hybrid multifractal over it) and VxNoiseMotion (the shared noise
// the camera and object shake draw their offsets from). All arithmetic is f32.
//
// The generator only needs to be uniform and seeded per run (the pattern is not reproduced between
// runs); tests pass their own. Decision: a gradient drawn as (0, 0) stays zero instead of being
// divided by its zero length, which would make every value near it NaN.
#include <array>
#include <memory>
#include <vector>

#include "engine/math.h"
#include "engine/random.h"

class VxGradientNoise {
public:
    static constexpr int B = 256;
    static constexpr int BM = 255;
    static constexpr int N = 4096;

    // Seeded from the clock.
    VxGradientNoise();
    explicit VxGradientNoise(engine::Random& rng);

    // The reference 2D value; no further scaling.
    float Noise2(float x, float y) const;

    const engine::Vector2& Gradient(int index) const { return m_g2[static_cast<std::size_t>(index)]; }

private:
    void Init(engine::Random& rng);

    std::array<int, B + B + 2> m_p{};
    std::array<engine::Vector2, B + B + 2> m_g2{};
};

class VxNoise {
public:
    // A missing source is replaced by a new one.
    VxNoise(float H, float lacunarity, float octaves, std::shared_ptr<VxGradientNoise> source = nullptr);

    float HybridMultifractal(float x, float y, float offset) const;

    const std::vector<float>& exponents() const { return m_exponents; }

private:
    std::shared_ptr<VxGradientNoise> m_source;
    std::vector<float> m_exponents;
    int m_intOctaves = 0;
    float m_octaves = 0;
    float m_lacunarity = 0;
};

class VxNoiseMotion {
public:
    // The shared noise: H 1.27, lacunarity 2.04, octaves 8.36, created on first use.
    static const VxNoise& Shared();

    // With t = game time x 0.01 x speed: (HM(t, 15.73, 0.58), HM(t, 63.94, 0.58), HM(t, 0.2, 0.58)).
    static engine::Vector3 GetNoiseVector3(float speed);
    static engine::Vector2 GetNoiseVector2(float speed);
    static float GetNoiseValue(float speed);
    static float GetNoiseValueCustom(float speed, float y, float offset);
};
