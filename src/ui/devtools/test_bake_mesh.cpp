#include "ui/devtools/test_bake_mesh.h"
#if VX_DEVELOPMENT_TOOLS
#include "engine/input.h"
#include "engine/present/renderer.h"

void VxTestBakeMesh::Start() {
    for (auto* r : GetComponentsInChildren<engine::SkinnedMeshRenderer>(true)) m_renderers.emplace_back(r);
}

void VxTestBakeMesh::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Space) || !m_bakeMesh) return;
    for (const auto& ref : m_renderers)
        if (engine::SkinnedMeshRenderer* r = ref.get()) r->BakeMesh(*m_bakeMesh);
}
#endif
