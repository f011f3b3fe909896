#include "engine/random.h"

#include <algorithm>
#include <cmath>

#include "engine/clock.h"

namespace engine {

namespace {

std::uint32_t Rotl(std::uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

constexpr double kTwoPi = 6.283185307179586;

}  // namespace

Random::Random() {
    // Mix the wall clock with the tick count so two instances made in the same millisecond still
    // differ from run to run.
    const auto now = static_cast<std::uint64_t>(Clock::UtcNowMs());
    const auto tick = static_cast<std::uint64_t>(Clock::TickCountMs());
    InitState(now * 0x100000001B3ULL ^ tick ^ reinterpret_cast<std::uintptr_t>(this));
}

Random& Random::Shared() {
    static auto* instance = new Random();  // never destroyed: game code may draw during exit
    return *instance;
}

void Random::InitState(std::uint64_t seed) {
    std::uint64_t x = seed;
    const std::uint64_t a = SplitMix64(x);
    const std::uint64_t b = SplitMix64(x);
    state_.s[0] = static_cast<std::uint32_t>(a);
    state_.s[1] = static_cast<std::uint32_t>(a >> 32);
    state_.s[2] = static_cast<std::uint32_t>(b);
    state_.s[3] = static_cast<std::uint32_t>(b >> 32);
    if ((state_.s[0] | state_.s[1] | state_.s[2] | state_.s[3]) == 0) state_.s[0] = 1;
}

void Random::SetState(const State& st) {
    if ((st.s[0] | st.s[1] | st.s[2] | st.s[3]) == 0) {
        InitState(0);
        return;
    }
    state_ = st;
}

std::uint32_t Random::Raw() {
    std::uint32_t* s = state_.s;
    const std::uint32_t result = Rotl(s[1] * 5u, 7) * 9u;
    const std::uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 11);
    return result;
}

bool Random::TakeScripted(double& u) {
    if (script_.empty()) return false;
    u = script_.front();
    script_.pop_front();
    if (!(u >= 0.0)) u = 0.0;  // NaN too
    if (u > 1.0) u = 1.0;
    return true;
}

float Random::DrawUnitFloat() {
    double u;
    if (TakeScripted(u)) return static_cast<float>(u);
    return static_cast<float>(Raw() >> 8) / 16777215.0f;
}

std::uint32_t Random::NextUInt() {
    double u;
    if (TakeScripted(u))
        return static_cast<std::uint32_t>(std::min(std::floor(u * 4294967296.0), 4294967295.0));
    return Raw();
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
    double u;
    if (TakeScripted(u)) {
        const auto k = static_cast<std::int64_t>(std::floor(u * span));
        return static_cast<int>(min + std::min<std::int64_t>(k, span - 1));
    }
    // Reject the low values that would make some results one more likely than others.
    const std::uint32_t threshold = (0u - span) % span;
    std::uint32_t r;
    do {
        r = Raw();
    } while (r < threshold);
    return static_cast<int>(static_cast<std::int64_t>(min) + r % span);
}

float Random::Range(float min, float max) {
    const float u = DrawUnitFloat();
    return min + u * (max - min);
}

float Random::value() {
    return DrawUnitFloat();
}

int Random::Next(int n) {
    return n <= 0 ? 0 : Range(0, n);
}

int Random::Next() {
    return Range(0, 2147483647);
}

double Random::NextDouble() {
    double u;
    if (TakeScripted(u)) return std::min(u, 0.99999999999999989);
    const std::uint64_t hi = Raw();
    const std::uint64_t lo = Raw();
    const std::uint64_t bits = ((hi << 32) | lo) >> 11;
    return static_cast<double>(bits) * (1.0 / 9007199254740992.0);
}

Vector2 Random::InsideUnitCircle() {
    const double angle = DrawUnitFloat() * kTwoPi;
    const double r = std::sqrt(static_cast<double>(DrawUnitFloat()));
    return {static_cast<float>(r * std::cos(angle)), static_cast<float>(r * std::sin(angle))};
}

Vector3 Random::OnUnitSphere() {
    const double z = 2.0 * DrawUnitFloat() - 1.0;
    const double angle = DrawUnitFloat() * kTwoPi;
    const double rxy = std::sqrt(std::max(0.0, 1.0 - z * z));
    return {static_cast<float>(rxy * std::cos(angle)), static_cast<float>(rxy * std::sin(angle)),
            static_cast<float>(z)};
}

Vector3 Random::InsideUnitSphere() {
    const Vector3 dir = OnUnitSphere();
    return dir * static_cast<float>(std::cbrt(static_cast<double>(DrawUnitFloat())));
}

Quaternion Random::RotationUniform() {
    // Shoemake's method: three uniform draws give a uniform unit quaternion.
    const double u1 = DrawUnitFloat(), u2 = DrawUnitFloat() * kTwoPi, u3 = DrawUnitFloat() * kTwoPi;
    const double a = std::sqrt(1.0 - u1), b = std::sqrt(u1);
    return Quaternion(static_cast<float>(a * std::sin(u2)), static_cast<float>(a * std::cos(u2)),
                      static_cast<float>(b * std::sin(u3)), static_cast<float>(b * std::cos(u3)))
        .normalized();
}

void Random::Script(const std::vector<double>& values) {
    for (double v : values) script_.push_back(v);
}

}  // namespace engine
