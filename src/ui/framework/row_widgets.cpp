#include "ui/framework/row_widgets.h"

#include <algorithm>

#include "core/base/resource_manager.h"
#include "core/util/util.h"
#include "data/tables/item_tables.h"
#include "engine/log.h"
#include "engine/transform.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "ui/windows/user_icon.h"

engine::GameObject* VxRowWidgets::Find(engine::GameObject* root, std::string_view name) {
    if (!root) return nullptr;
    if (root->name() == name) return root;
    for (engine::Transform* child : root->transform().children())
        if (engine::GameObject* found = Find(&child->gameObject(), name)) return found;
    return nullptr;
}

engine::ui::Label* VxRowWidgets::Label(engine::GameObject* root, std::string_view name) {
    engine::GameObject* obj = Find(root, name);
    return obj ? obj->GetComponent<engine::ui::Label>() : nullptr;
}

engine::ui::Sprite* VxRowWidgets::Sprite(engine::GameObject* root, std::string_view name) {
    engine::GameObject* obj = Find(root, name);
    return obj ? obj->GetComponent<engine::ui::Sprite>() : nullptr;
}

void VxRowWidgets::SetText(engine::GameObject* root, std::string_view name, std::string text) {
    if (engine::ui::Label* label = Label(root, name)) {
        label->supportEncoding = true;
        label->text = std::move(text);
    }
}

void VxRowWidgets::SetPlainText(engine::GameObject* root, std::string_view name, std::string text) {
    if (engine::ui::Label* label = Label(root, name)) {
        label->supportEncoding = false;
        label->text = std::move(text);
    }
}

void VxRowWidgets::SetActive(engine::GameObject* root, std::string_view name, bool active) {
    if (engine::GameObject* obj = Find(root, name)) obj->SetActive(active);
}

void VxRowWidgets::SetSprite(engine::GameObject* root, std::string_view name, std::string spriteName) {
    if (engine::ui::Sprite* sprite = Sprite(root, name)) sprite->spriteName = std::move(spriteName);
}

void VxRowWidgets::SetFill(engine::GameObject* root, std::string_view name, double owned, double required) {
    engine::ui::Sprite* sprite = Sprite(root, name);
    if (!sprite) return;
    const double rate = required > 0 ? owned / required : 1.0;
    sprite->SetFillAmount(static_cast<float>(std::clamp(rate, 0.0, 1.0)));
}

void VxRowWidgets::SetStars(engine::GameObject* root, int level) {
    for (int i = 1; i <= STAR_COUNT; ++i) {
        const bool show = level > 4 ? i == STAR_COUNT : i <= level;
        SetActive(root, "spr_star_" + std::to_string(i), show);
    }
}

std::string VxRowWidgets::TextOf(engine::GameObject* root, std::string_view name) {
    engine::ui::Label* label = Label(root, name);
    return label ? label->text : std::string();
}

engine::GameObject* VxRowWidgets::AddClone(engine::GameObject* parent, std::string_view path,
                                           std::string_view owner) {
    VxResourceManager* resources = VxResourceManager::Instance();
    engine::GameObject* obj = parent && resources ? resources->GetClone(path) : nullptr;
    if (!obj) {
        engine::Log::Error(std::string(owner) + ": no " + std::string(path));
        return nullptr;
    }
    VxUtil::AttachChild(parent, obj);
    return obj;
}

void VxRowWidgets::SetUserIcon(engine::GameObject* root, std::string_view name,
                               const std::vector<std::uint32_t>& codes) {
    std::vector<std::int32_t> signedCodes(codes.begin(), codes.end());
    const VxUserIconRows rows = VxUserIconRows::From(signedCodes);
    if (!rows.icon) return;
    if (engine::ui::Sprite* sprite = Sprite(root, name)) sprite->spriteName = rows.icon->IconName;
}
