#include "ui/devtools/test_alpha.h"
#if VX_DEVELOPMENT_TOOLS
#include "engine/present/material.h"
#include "engine/present/renderer.h"

void VxTestAlpha::Start() {
    for (engine::Renderer* r : GetComponentsInChildren<engine::Renderer>(true)) m_renderers.emplace_back(r);
}

void VxTestAlpha::Update() {
    for (const auto& ref : m_renderers) {
        engine::Renderer* renderer = ref.get();
        const auto material = renderer ? renderer->material() : nullptr;
        if (!material) continue;  // gone since the start
        engine::Color c = material->color();
        c.a = m_alpha;
        material->SetColor("_Color", c);
    }
}
#endif
