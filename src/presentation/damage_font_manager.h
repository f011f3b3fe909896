#pragma once
// VxDamageFontManager: floating damage numbers and short texts ("Miss", "Immune", skill and state
// texts) over units, from a pool of labels cloned from "etc/dmg2". Numbers that arrive within 4
// application frames of the first number of a burst stack upward, 0.3 apart, from 2 above the unit.
// VxDamageFont is the component of one label: shown for 2 s of game time with its tweens replayed,
// then parked.
//
// Decisions:
// - The frame counter is the application object's; without one (tools, tests) the engine's frame
//   count serves.
// - A label template without a VxDamageFont is logged and gives no label; the caller shows nothing.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/singleton.h"
#include "core/util/behaviour.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui/label.h"
#include "engine/ui/tween.h"

class VxDamageFont : public VxBehaviour {
    ENGINE_COMPONENT(VxDamageFont, VxBehaviour)
    ENGINE_FIELDS(VxDamageFont, (m_labText)(m_labCritical)(m_twPos)(m_twAlpha))

public:
    static constexpr float SHOW_TIME = 2.0f;

    // The colour of a damage number: heal first, then the critical count 3, 2, 1, anything else.
    static engine::Color32 DamageColor(int kind, bool heal);
    // The colour of a text: kind 1, anything else.
    static engine::Color32 TextColor(int kind);

    // Active, in use, 2 s to show, both tweens replayed from their beginning.
    void Ready();
    // Parked: not in use, object inactive.
    void Wait();
    void SetDamage(double amount, int kind, bool heal);
    void SetText(std::string_view text, engine::Color color);
    void Update() override;

    bool IsUsed = false;
    engine::Ref<engine::ui::Label> m_labText;
    engine::Ref<engine::ui::Label> m_labCritical;
    engine::Ref<engine::ui::TweenPosition> m_twPos;
    engine::Ref<engine::ui::TweenAlpha> m_twAlpha;
    float m_remainTime = SHOW_TIME;
};

class VxDamageFontManager : public VxMonoSingletonGeneratable<VxDamageFontManager> {
    ENGINE_COMPONENT(VxDamageFontManager, engine::MonoBehaviour)

public:
    static constexpr int POOL_SIZE = 50;
    static constexpr const char* FONT_TEMPLATE = "etc/dmg2";
    // Every template the manager clones.
    static constexpr std::array<const char*, 1> RESOURCES = {FONT_TEMPLATE};
    // Frames after a burst's first number in which numbers still stack.
    static constexpr int STACK_FRAMES = 4;
    static constexpr float BASE_HEIGHT = 2.0f;
    static constexpr float STACK_STEP = 0.3f;

    bool Init() { return true; }
    // Creates POOL_SIZE labels into the pool.
    void CachingPool();
    // The first free label, else a new one; made ready. None only when the template is unusable.
    VxDamageFont* GetFont();
    // Nothing for an amount of 0 or while hidden; else a number above the target, stacked in its
    // burst. The flag is not used.
    void AddDamageFont(engine::GameObject* target, double amount, int kind, bool flag, bool heal,
                       float zOffset);
    // A text exactly at the target, shown even while numbers are hidden.
    void AddTextFont(engine::GameObject* target, std::string_view text, engine::Color color);
    void AddTextFont(engine::GameObject* target, std::string_view text, int kind);
    // Parks every pooled label; drops destroyed ones from the pool.
    void Clear();

    bool GetIsVisible() const { return IsVisible; }
    void SetIsVisible(bool visible) { IsVisible = visible; }
    int PoolCount() const { return static_cast<int>(m_fonts.size()); }
    int StackCount() const { return m_stackCount; }

private:
    // Clones the label template under the manager and parks it; none when the template is missing.
    VxDamageFont* CreateFont();
    // The application frame counter.
    static std::uint64_t FrameCounter();
    bool IsInStackWindow(std::uint64_t frame) const;

    bool IsVisible = true;
    int m_stackCount = 0;
    std::uint64_t m_stackFrame = 0;
    std::vector<engine::Ref<VxDamageFont>> m_fonts;
};
