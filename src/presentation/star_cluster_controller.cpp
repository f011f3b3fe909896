/*
 * Plays the tier sequences as routines that write two material values over time, the tint and the
 * brightness multiplier. SetSummonTier stops whatever runs and starts one sequence, which awaits
 * its brightness steps one after another, while ChangeColor starts a routine of its own so that a
 * colour blend can overlap them. Both kinds of step end in SetTint or SetMultiplier, which write
 * to the renderer's non-null materials and do nothing without a renderer.
 */
#include "presentation/star_cluster_controller.h"

#include <algorithm>

#include "core/base/build_config.h"
#include "core/util/behaviour.h"
#include "core/util/util.h"
#include "engine/input.h"
#include "engine/present/material.h"
#include "engine/present/renderer.h"

void VxStarClusterController::Start() {
    // The order matters, since sequences and keys pick by index: 0 green, 1 gold, 2 white.
    m_colors = {VxUtil::ColorFrom255(0, 255, 134), VxUtil::ColorFrom255(255, 207, 0),
                engine::Color(1, 1, 1, 1)};
    SetTint(m_colors[0]);
}

void VxStarClusterController::Update() {
#if VX_DEVELOPMENT_TOOLS
    if (engine::Input::GetKeyDown(engine::KeyCode::Space)) {
        if (m_flicker) StopRoutine(m_flicker);
        m_flicker = StartRoutine(CoFlicker());
    }
    if (engine::Input::GetKeyDown(engine::KeyCode::F5)) ChangeColor(0);
    if (engine::Input::GetKeyDown(engine::KeyCode::F6)) ChangeColor(1);
    if (engine::Input::GetKeyDown(engine::KeyCode::F7)) ChangeColor(2);
#endif
}

void VxStarClusterController::SetSummonTier(int tier) {
    // Ends the old sequence and its colour blend together, so neither writes over the new one. A
    // tier other than 1 or 2 only stops them.
    StopAllRoutines();
    if (tier == 1) StartRoutine(CoTier1());
    if (tier == 2) StartRoutine(CoTier2());
}

void VxStarClusterController::SetTint(engine::Color c) {
    if (engine::Renderer* r = m_renderer.get())
        for (const auto& m : r->materials())
            if (m) m->SetColor(TINT, c);
}

void VxStarClusterController::SetMultiplier(float value) {
    if (engine::Renderer* r = m_renderer.get())
        for (const auto& m : r->materials())
            if (m) m->SetFloat(MULTIPLIER, value);
}

void VxStarClusterController::ChangeColor(int i) {
    // Stopped before the index is checked, so an index out of range still ends the running blend
    // and leaves the tint where it was.
    if (m_colorRoutine) StopRoutine(m_colorRoutine);
    m_colorRoutine = {};
    if (i < 0 || i >= static_cast<int>(m_colors.size())) return;
    m_colorRoutine = StartRoutine(CoChangeColor(m_colors[static_cast<std::size_t>(i)]));
}

engine::Routine VxStarClusterController::CoRamp(float from, float to, float rate) {
    float w = 0.0f;
    // The rate is one over the seconds taken: at rate 4 the ramp lasts about a quarter of a
    // second. The clamp keeps a long frame from overshooting the target.
    while (w < 1.0f) {
        w += VxTime::deltaTime() * rate;
        SetMultiplier(from + (to - from) * std::clamp(w, 0.0f, 1.0f));
        co_await engine::NextFrame{};
    }
}

engine::Routine VxStarClusterController::CoTier1() {
    SetTint(m_colors[0]);
    SetMultiplier(1.0f);
    co_await engine::WaitSeconds{2.0f};
    co_await CoRamp(1.0f, 2.0f, 4.0f);
    co_await engine::WaitSeconds{0.5f};
    co_await CoRamp(2.0f, 1.0f, 2.0f);
    co_await CoRamp(1.0f, 2.5f, 4.0f);
    co_await engine::WaitSeconds{0.5f};
    co_await CoRamp(2.5f, 1.0f, 2.0f);
    // Not awaited, so gold blends in while the third pulse is already rising.
    ChangeColor(1);
    co_await CoRamp(1.0f, 3.0f, 4.0f);
    co_await engine::WaitSeconds{2.0f};
    co_await CoRamp(3.0f, 1.0f, 1.0f);
}

engine::Routine VxStarClusterController::CoTier2() {
    SetTint(m_colors[0]);
    co_await CoFlicker();
    ChangeColor(1);
    co_await CoFlicker();
    ChangeColor(2);
    co_await engine::NextFrame{};
}

engine::Routine VxStarClusterController::CoFlicker() {
    constexpr float kPhase = 0.5f;
    constexpr float kPeak = 2.0f;
    float time = 0.0f;
    bool rising = true;
    int flickers = 0;
    // A flicker counts when its fall ends, so two take about 2 seconds. At 0.25 seconds into a
    // rise c is 0.5 and the multiplier 1.5.
    while (flickers < 2) {
        time += VxTime::deltaTime();
        const float c = std::clamp(time / kPhase, 0.0f, 1.0f);
        SetMultiplier(rising ? 1.0f + (kPeak - 1.0f) * c : kPeak + (1.0f - kPeak) * c);
        if (time / kPhase >= 1.0f) {
            if (!rising) ++flickers;
            rising = !rising;
            time = 0.0f;
        }
        co_await engine::NextFrame{};
    }
}

engine::Routine VxStarClusterController::CoChangeColor(engine::Color col) {
    engine::Renderer* r = m_renderer.get();
    const auto& materials = r ? r->materials() : std::vector<std::shared_ptr<engine::Material>>{};
    // Starting from the tint now shown lets a blend that replaced another go on without a jump.
    // The first material stands for all, as SetTint gives them one colour.
    const engine::Color current = !materials.empty() && materials.front() ? materials.front()->GetColor(TINT)
                                                                          : engine::Color(1, 1, 1, 1);
    constexpr float kDuration = 0.2f;
    float time = 0.0f;
    float w = 0.0f;
    while (w < 1.0f) {
        time += VxTime::deltaTime();
        w = time / kDuration;
        const float k = std::clamp(w, 0.0f, 1.0f);
        SetTint(engine::Color(current.r + (col.r - current.r) * k, current.g + (col.g - current.g) * k,
                              current.b + (col.b - current.b) * k, current.a + (col.a - current.a) * k));
        co_await engine::NextFrame{};
    }
}
