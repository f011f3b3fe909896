/*
 * Shows numbers and short texts over units by taking labels from a pool and parking them again
 * when their time runs out. The manager asks for a free label, fills it and then places it; the
 * label counts down in its own Update and parks itself. IsUsed is the link between the two: Ready
 * sets it, Wait clears it, and GetFont hands out only labels where it is clear. A label never
 * leaves the pool while in use, so parking it is enough to return it.
 */
#include "presentation/damage_font_manager.h"

#include "core/base/app_control.h"
#include "core/base/resource_manager.h"
#include "core/util/number_format.h"
#include "core/util/util.h"
#include "engine/log.h"
#include "engine/time.h"

// ---- VxDamageFont ----

engine::Color32 VxDamageFont::DamageColor(int kind, bool heal) {
    if (heal) return {0, 255, 0, 255};
    switch (kind) {
        case 3:
            return {255, 0, 0, 255};
        case 2:
            return {255, 0, 255, 255};
        case 1:
            return {255, 235, 4, 255};
        default:
            return {255, 255, 255, 255};
    }
}

engine::Color32 VxDamageFont::TextColor(int kind) {
    return kind == 1 ? engine::Color32{60, 192, 246, 255} : engine::Color32{246, 60, 102, 255};
}

void VxDamageFont::Ready() {
    gameObject().SetActive(true);
    m_remainTime = SHOW_TIME;
    IsUsed = true;
    // The two tweens have different types, so both are cast to their common base to share one
    // loop. A label without one of them still works.
    for (engine::ui::Tween* tween :
         {static_cast<engine::ui::Tween*>(m_twPos.get()), static_cast<engine::ui::Tween*>(m_twAlpha.get())}) {
        if (!tween) continue;
        tween->ResetToBeginning();
        tween->SetEnabled(true);
    }
}

void VxDamageFont::Wait() {
    IsUsed = false;
    gameObject().SetActive(false);
}

void VxDamageFont::SetDamage(double amount, int kind, bool heal) {
    if (engine::ui::Label* critical = m_labCritical.get()) critical->gameObject().SetActive(false);
    if (engine::ui::Label* label = m_labText.get()) {
        label->color = engine::Color(DamageColor(kind, heal));
        label->text = VxNumberFormat::ToUnitText(amount);
    }
}

void VxDamageFont::SetText(std::string_view text, engine::Color color) {
    if (engine::ui::Label* critical = m_labCritical.get()) critical->gameObject().SetActive(false);
    if (engine::ui::Label* label = m_labText.get()) {
        label->color = color;
        label->text = std::string(text);
    }
}

// Counts down in scaled game time, so labels stay up longer in slow motion. The first test keeps
// an expired label from being parked again.
void VxDamageFont::Update() {
    if (m_remainTime <= 0) return;
    m_remainTime -= VxTime::deltaTime();
    if (m_remainTime <= 0) Wait();
}

// ---- VxDamageFontManager ----

VxDamageFont* VxDamageFontManager::CreateFont() {
    VxResourceManager* resources = VxResourceManager::Instance();
    engine::GameObject* clone = resources ? resources->GetClone(FONT_TEMPLATE) : nullptr;
    if (!clone) return nullptr;
    VxDamageFont* font = clone->GetComponent<VxDamageFont>();
    if (!font) {
        engine::Log::Error("VxDamageFontManager: \"" + std::string(FONT_TEMPLATE) + "\" has no VxDamageFont");
        engine::Destroy(clone);
        return nullptr;
    }
    VxUtil::AttachChildKeepScale(&gameObject(), clone);
    // Parked before it enters the pool, so each new label starts out free and hidden; GetFont
    // makes it ready when it is needed.
    font->Wait();
    m_fonts.emplace_back(font);
    return font;
}

void VxDamageFontManager::CachingPool() {
    for (int i = 0; i < POOL_SIZE; ++i) {
        if (!CreateFont()) break;  // no usable template: nothing to pool
    }
}

VxDamageFont* VxDamageFontManager::GetFont() {
    for (const auto& entry : m_fonts) {
        VxDamageFont* font = entry.get();
        if (font && !font->IsUsed) {
            font->Ready();
            return font;
        }
    }
    // Reached when all pooled labels are in use. The new label stays in the pool afterwards, so
    // the pool grows to the largest number shown at once and is not trimmed back.
    VxDamageFont* font = CreateFont();
    if (font) font->Ready();
    return font;
}

std::uint64_t VxDamageFontManager::FrameCounter() {
    if (const VxAppControl* app = VxAppControl::Current()) return app->Tick();
    return static_cast<std::uint64_t>(engine::Time::frameCount());
}

// Measured from the first number of the burst, not from the latest. With a first number at frame
// 100, one at 103 still stacks (3 < 4), while one at 104 opens a new burst.
bool VxDamageFontManager::IsInStackWindow(std::uint64_t frame) const {
    const auto difference = static_cast<std::int32_t>(static_cast<std::uint32_t>(frame - m_stackFrame));
    return difference < STACK_FRAMES;
}

void VxDamageFontManager::AddDamageFont(engine::GameObject* target, double amount, int kind, bool flag,
                                        bool heal, float zOffset) {
    (void)flag;
    if (amount == 0 || !IsVisible || !target) return;
    const std::uint64_t frame = FrameCounter();
    // One burst is shared by all targets, so numbers over different units raise the same count.
    // The third number of a burst has count 2 and appears 2.0 + 0.3 * 2 = 2.6 above its target.
    if (IsInStackWindow(frame)) {
        ++m_stackCount;
    } else {
        m_stackCount = 0;
        m_stackFrame = frame;
    }
    const engine::Vector3 p = target->transform().position();
    VxDamageFont* font = GetFont();
    if (!font) return;
    font->SetDamage(amount, kind, heal);
    font->transform().SetPosition({p.x, p.y + BASE_HEIGHT + STACK_STEP * m_stackCount, p.z + zOffset});
}

void VxDamageFontManager::AddTextFont(engine::GameObject* target, std::string_view text,
                                      engine::Color color) {
    if (!target) return;
    VxDamageFont* font = GetFont();
    if (!font) return;
    font->SetText(text, color);
    font->transform().SetPosition(target->transform().position());
}

void VxDamageFontManager::AddTextFont(engine::GameObject* target, std::string_view text, int kind) {
    AddTextFont(target, text, engine::Color(VxDamageFont::TextColor(kind)));
}

void VxDamageFontManager::Clear() {
    // Runs from the back so that erasing an entry does not shift those still to be visited.
    for (auto i = m_fonts.size(); i-- > 0;) {
        if (!m_fonts[i]) {
            m_fonts.erase(m_fonts.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        m_fonts[i]->Wait();
    }
}
