/*
 * Writes a passive's picture, name and level into a small cell, with a shared helper that loads a
 * texture into a named child. The setters are independent and can run in any order.
 */
#include "ui/cells/cell_passive.h"

#include "core/base/resource_manager.h"
#include "engine/ui/sprite.h"
#include "ui/framework/row_widgets.h"
#include "ui/windows/window_texts.h"

void VxSetChildTexture(engine::GameObject* root, std::string_view child, const std::string& path) {
    engine::GameObject* obj = VxRowWidgets::Find(root, child);
    auto* texture = obj ? obj->GetComponent<engine::ui::Texture>() : nullptr;
    VxResourceManager* resources = VxResourceManager::Instance();
    // A missing child, texture component or resource manager leaves the old picture in place.
    if (texture && resources) texture->mainTexture = resources->LoadTexture(path);
}

void VxCellPassive::SetPassiveName(int index, const std::string& name) {
    // Index 7 loads "texture/skill/p_7".
    VxSetChildTexture(&gameObject(), "tex_icon", VxFormatOrAsIs(std::string(ICON_FORMAT), index));
    VxRowWidgets::SetText(&gameObject(), "lab_name", name);
}

void VxCellPassive::SetLevel(std::int64_t level) {
    VxRowWidgets::SetText(&gameObject(), "lab_level", VxFormatOrAsIs("Lv.{0}", level));
}
