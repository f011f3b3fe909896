/*
 * Remembers the tweens below an object so that an effect can be replayed; Restart skips those
 * destroyed since Collect.
 */
#include "ui/cells/fx_tweens.h"

#include "engine/ui/tween.h"

void VxFxTweens::Collect(engine::GameObject* under) {
    m_tweens.clear();
    if (!under) return;
    for (engine::ui::Tween* tween : under->GetComponentsInChildren<engine::ui::Tween>(true))
        m_tweens.emplace_back(tween);
}

void VxFxTweens::Restart() {
    for (const auto& ref : m_tweens)
        if (auto* tween = dynamic_cast<engine::ui::Tween*>(ref.get())) {
            // Rewound before being enabled, so that play does not resume from where it stopped.
            tween->ResetToBeginning();
            tween->SetEnabled(true);
        }
}
