#pragma once
// VxLangLabel: a fixed caption of a window template. It carries the key of its text in the UI
// language table, fills the label widget on its object when the object wakes, and registers with the
// language manager, which refreshes it after a language change.
#include <cstdint>

#include "app/util/behaviour.h"
#include "engine/registry.h"

class VxLangLabel : public VxBehaviour {
    ENGINE_COMPONENT(VxLangLabel, VxBehaviour)
    ENGINE_FIELDS(VxLangLabel, (m_langIdx))

public:
    void Awake() override;
    // Key 0 or no label widget: nothing. An empty text: the template's caption stays and nothing
    // registers. Otherwise the label shows the text and the label registers (once).
    void UpdateLang();

    // Key of the text in the UI language table; 0 means no text.
    std::int32_t m_langIdx = 0;
};
