#pragma once
// VxAgroSlotView: one aggro slot of a guardian's battle line ("agro_1" to "agro_5"): its class colour
// sprite and icon, hidden until a unit takes it.
#include <string_view>

#include "engine/object.h"
#include "engine/ref.h"
#include "ui/framework/row_widgets.h"

struct VxAgroSlotView {
    engine::Ref<engine::GameObject> m_root;
    engine::Ref<engine::GameObject> m_sprClass;
    engine::Ref<engine::GameObject> m_texIcon;

    // The slot of that name below `grid`, hidden; an empty view when the grid lacks it.
    static VxAgroSlotView Find(engine::GameObject* grid, std::string_view name) {
        VxAgroSlotView view;
        engine::GameObject* root = grid ? VxRowWidgets::Find(grid, name) : nullptr;
        if (!root) return view;
        view.m_root = engine::Ref<engine::GameObject>(root);
        if (engine::GameObject* spr = VxRowWidgets::Find(root, "spr_class"))
            view.m_sprClass = engine::Ref<engine::GameObject>(spr);
        if (engine::GameObject* tex = VxRowWidgets::Find(root, "tex_icon"))
            view.m_texIcon = engine::Ref<engine::GameObject>(tex);
        root->SetActive(false);
        return view;
    }
};
