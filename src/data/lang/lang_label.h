#pragma once
// VxLangLabel: a fixed caption of a window template. It carries the key of its text in the UI
// language table, fills the label widget on its object when the object wakes, and registers with the
// language manager, which refreshes it after a language change.
//
// Decision: on a text input's object the text is the input's preset (its value, which the input's
// label shows), replaced while it is still the preset this component set, so typed text is never
// overwritten. The templates' own captions are the English fallbacks for a key the table lacks.
#include <cstdint>
#include <string>

#include "core/util/behaviour.h"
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

private:
    bool m_presetSet = false;
    std::string m_preset;  // the input preset this component set last
};
