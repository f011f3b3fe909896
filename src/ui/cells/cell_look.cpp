/*
 * Holds the drawing and look-up steps the item cells share, as static functions without state of
 * their own. The colour and texture functions look up a child by name below the given root and do
 * nothing when the child or its component is absent. The ownership functions go through the
 * current character and answer 0 or false without one. The row look-ups log a warning on failure
 * and return null, which the caller has to handle.
 */
#include "ui/cells/cell_look.h"

#include "core/base/resource_manager.h"
#include "core/util/string_format.h"
#include "data/lang/lang_mgr.h"
#include "data/reader/data_manager.h"
#include "data/tables/item_tables.h"
#include "engine/log.h"
#include "engine/present/material.h"
#include "engine/resources.h"
#include "engine/ui/events.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widget.h"
#include "model/character_info.h"
#include "model/item_info.h"
#include "model/my.h"
#include "ui/framework/gui.h"
#include "ui/framework/row_widgets.h"
#include "ui/windows/item_info_window.h"

namespace {

engine::ui::Texture* TextureWidget(engine::GameObject* root, std::string_view name) {
    engine::GameObject* obj = VxRowWidgets::Find(root, name);
    return obj ? obj->GetComponent<engine::ui::Texture>() : nullptr;
}

}  // namespace

void VxCellLook::SetTierSprites(engine::GameObject* root, const VxItemData& row, std::string_view tierSprite,
                                std::string_view glowSprite, std::string_view iconSprite) {
    if (!tierSprite.empty())
        VxRowWidgets::SetSprite(root, tierSprite, VxItemData::GetTierGradationSprite(row.Tier));
    if (!glowSprite.empty())
        VxRowWidgets::SetSprite(root, glowSprite, VxItemData::GetTierGlowSprite(row.Tier));
    if (!iconSprite.empty()) VxRowWidgets::SetSprite(root, iconSprite, row.IconName);
}

void VxCellLook::SetTierInfo(engine::GameObject* root, const VxItemData& row, std::string_view colorSprite,
                             std::string_view tierName, std::string_view grade) {
    if (!colorSprite.empty()) SetColor(root, colorSprite, VxItemData::GetTierColor(row.Tier));
    VxDataManager* data = VxDataManager::Instance();
    if (!tierName.empty())
        VxRowWidgets::SetText(root, tierName, data ? data->GetTierName(row.Tier) : std::string());
    if (!grade.empty()) VxRowWidgets::SetText(root, grade, GradeText(row));
}

void VxCellLook::SetColor(engine::GameObject* root, std::string_view name, const engine::Color& color) {
    engine::GameObject* obj = VxRowWidgets::Find(root, name);
    if (auto* widget = obj ? obj->GetComponent<engine::ui::Widget>() : nullptr) widget->color = color;
}

engine::Color VxCellLook::ColorOf(engine::GameObject* root, std::string_view name) {
    engine::GameObject* obj = VxRowWidgets::Find(root, name);
    auto* widget = obj ? obj->GetComponent<engine::ui::Widget>() : nullptr;
    return widget ? widget->color : engine::Color::clear;
}

void VxCellLook::SetIconTexture(engine::GameObject* root, std::string_view name, const VxItemData& row) {
    engine::ui::Texture* texture = TextureWidget(root, name);
    if (!texture) return;
    VxResourceManager* resources = VxResourceManager::Instance();
    // Dropped first, so that a row without an icon name shows no picture rather than that of the
    // previous row.
    texture->mainTexture.reset();
    if (resources && !row.IconName.empty()) texture->mainTexture = resources->LoadIcon(row.IconName);
}

void VxCellLook::SetIconMaterial(engine::GameObject* root, std::string_view name, std::string_view material) {
    engine::ui::Texture* texture = TextureWidget(root, name);
    if (!texture) return;
    auto source = engine::Resources::Load<engine::Material>(material);
    // On failure the widget keeps the material it had, which may be none; SetSilhouette checks for
    // that.
    if (!source) {
        engine::Log::Error("VxCellLook: the icon material \"" + std::string(material) +
                           "\" cannot be loaded");
        return;
    }
    // A clone, because SetSilhouette switches a keyword on the material; on the loaded one the
    // switch would reach other widgets that share it.
    texture->material = source->Clone();
}

void VxCellLook::SetSilhouette(engine::GameObject* root, std::string_view name, bool on) {
    engine::ui::Texture* texture = TextureWidget(root, name);
    if (!texture) return;
    // Loads the default material on first need, then tests again because that load can fail. A
    // material already present is kept, so one set earlier through SetIconMaterial is not
    // replaced.
    if (!texture->material) SetIconMaterial(root, name);
    if (!texture->material) return;
    if (on)
        texture->material->EnableKeyword(SILHOUETTE_KEYWORD);
    else
        texture->material->DisableKeyword(SILHOUETTE_KEYWORD);
}

bool VxCellLook::IsSilhouette(engine::GameObject* root, std::string_view name) {
    engine::ui::Texture* texture = TextureWidget(root, name);
    return texture && texture->material && texture->material->IsKeywordEnabled(SILHOUETTE_KEYWORD);
}

// Equal counts are enough: 5 of 5 gives "[00ff00]5/5", while 3 of 5 gives "[ff0000]3/5".
std::string VxCellLook::HaveNeedText(std::int64_t have, std::int64_t need) {
    return VxStringFormat::Format(have < need ? "[ff0000]{0:n0}/{1:n0}" : "[00ff00]{0:n0}/{1:n0}", have,
                                  need);
}

engine::Color VxCellLook::HaveNeedColor(double have, double need) {
    return have >= need ? engine::Color(0, 1, 0, 1) : engine::Color(1, 0, 0, 1);
}

std::string VxCellLook::GradeText(const VxItemData& row) {
    VxLangMgr* lang = VxLangMgr::Instance();
    return VxStringFormat::Format(lang ? lang->GetText(GRADE_TEXT) : std::string(), row.Grade);
}

namespace {
VxCharacterInfo* CurrentCharacter() {
    VxMy* my = VxMy::Instance();
    return my ? my->CharacterInfo() : nullptr;
}
}  // namespace

// Reads a single item entry, whereas OwnedAmount asks for the total of the code, so the two can
// differ when several entries share a code.
double VxCellLook::FirstOwnedAmount(std::int32_t code) {
    VxCharacterInfo* character = CurrentCharacter();
    const auto item = character ? character->GetItemByCode(code) : nullptr;
    return item ? item->GetConfirmedAmount() : 0.0;
}

// Tests that an entry exists and does not look at its amount.
bool VxCellLook::IsOwned(std::int32_t code) {
    VxCharacterInfo* character = CurrentCharacter();
    return character && character->GetItemByCode(code) != nullptr;
}

double VxCellLook::OwnedAmount(std::int32_t code) {
    VxCharacterInfo* character = CurrentCharacter();
    return character ? character->GetAmountByCode(code) : 0.0;
}

// The wrapper drops the clicked object that the event passes, so handlers capture what they need.
// It calls onClick untested: an empty std::function would throw at the tap, not here.
void VxCellLook::SetClick(engine::GameObject* obj, std::function<void()> onClick) {
    if (!obj) return;
    engine::ui::EventListener::Get(*obj)->onClick.Set(
        [fn = std::move(onClick)](engine::Ref<engine::GameObject>) { fn(); });
}

// Without the gui, the window object or its component the call ends quietly and no row is shown.
// The window is handed the row's address, not a copy.
void VxCellLook::OpenItemInfo(const VxItemData& row) {
    VxGui* gui = VxGui::Instance();
    engine::Ref<engine::GameObject> obj =
        gui ? gui->CreateItemInfoWindow() : engine::Ref<engine::GameObject>();
    auto* window = obj ? obj->GetComponent<VxItemInfoWindow>() : nullptr;
    if (window) window->SetItemData(&row);
}

// `cell` serves the log line alone; emptying the widgets is left to the caller, as
// VxCellItemReward does with ShowEmpty.
const VxItemData* VxCellLook::RowByCode(std::int32_t code, std::string_view cell) {
    VxDataManager* data = VxDataManager::Instance();
    const VxItemData* row = data ? data->GetItemData(code) : nullptr;
    if (!row)
        engine::Log::Warning(std::string(cell) + ": item code " + std::to_string(code) +
                             " has no ITEM row; the cell stays empty");
    return row;
}

const VxItemData* VxCellLook::RowByName(const std::string& name, std::string_view cell) {
    VxDataManager* data = VxDataManager::Instance();
    const VxItemData* row = data ? data->GetItemDataByString(name) : nullptr;
    if (!row)
        engine::Log::Warning(std::string(cell) + ": item \"" + name +
                             "\" has no ITEM row; the cell stays empty");
    return row;
}

bool VxCellLook::IsStackable(const VxItemData& row) {
    // Limits of 0 and 1 both count as not stackable, as do negative limits other than -1.
    return row.MaxCount > 1 || row.MaxCount == -1;
}
