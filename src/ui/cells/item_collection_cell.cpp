/*
 * Draws a collection by pairing its member names with the slot objects found under the grid. Awake
 * collects the slots once; UpdateData then looks up each member's item row and the character's
 * owned item, fills the slot, and finally judges whether the collection is complete. The item code
 * travels from UpdateData to OnClickMember as the name of the slot object, so the two must agree
 * on that format.
 */
#include "ui/cells/item_collection_cell.h"

#include "core/util/string_format.h"
#include "core/util/util.h"
#include "data/reader/constants.h"
#include "data/reader/data_manager.h"
#include "data/tables/item_tables.h"
#include "data/tables/option_tables.h"
#include "data/tables/recipe_tables.h"
#include "data/tables/slot_tables.h"
#include "engine/transform.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll.h"
#include "engine/ui/sprite.h"
#include "model/character_info.h"
#include "model/item_info.h"
#include "model/my.h"
#include "ui/cells/cell_look.h"
#include "ui/framework/gui.h"
#include "ui/main/master_window.h"
#include "ui/windows/window_clicks.h"
#include "ui/windows/window_texts.h"

namespace {

VxCharacterInfo* Character() {
    VxMy* my = VxMy::IfExists();
    return my ? my->CharacterInfo() : nullptr;
}

engine::Ref<engine::GameObject> Child(engine::GameObject* under, std::string_view name) {
    return engine::Ref<engine::GameObject>(VxUtil::FindChild(under, name, true));
}

void SetText(const engine::Ref<engine::GameObject>& obj, std::string text) {
    if (auto* label = obj ? obj->GetComponent<engine::ui::Label>() : nullptr) label->text = std::move(text);
}

void SetSprite(const engine::Ref<engine::GameObject>& obj, std::string name) {
    if (auto* sprite = obj ? obj->GetComponent<engine::ui::Sprite>() : nullptr)
        sprite->spriteName = std::move(name);
}

void Show(const engine::Ref<engine::GameObject>& obj, bool shown) {
    VxUtil::SetActive(obj.get(), shown);
}

// Every material of the member's recipe, up to the first empty name, is owned in its amount.
bool CanCombine(const VxCharacterInfo& character, const std::string& member) {
    const VxDataManager* dm = VxDataManager::IfExists();
    const VxItemRecipeData* recipe = dm ? dm->GetItemRecipeDataByMaterial(member) : nullptr;
    // No recipe means not combinable. A recipe whose first material name is empty has nothing to
    // fail and returns true.
    if (!recipe) return false;
    for (const VxMaterialCost& material : recipe->Materials) {
        if (material.itemName.empty()) break;
        const auto owned = character.GetItemByName(material.itemName);
        // Each material is compared on its own: 3 needed and 2 owned fails the whole recipe,
        // however plentiful the others are.
        if (!owned || owned->GetAmount() < static_cast<double>(material.amount)) return false;
    }
    return true;
}

}  // namespace

std::string VxItemCollectionCell::TierFigure(int tier) {
    switch (tier) {
        case 1:
            return "100";
        case 2:
            return "500";
        case 3:
            return "1000";
        case 4:
            return "5000";
        case 5:
        case 6:
            return "10000";
        default:
            return "";
    }
}

void VxItemCollectionCell::Awake() {
    engine::GameObject* self = &gameObject();
    m_name = Child(self, "lab_collection_name");
    m_option = Child(self, "lab_option");
    m_complete = Child(self, "spr_complete");
    // Cleared first so that a second run would not list the slots twice.
    m_slots.clear();
    engine::GameObject* grid = VxUtil::FindChild(self, "grid_collection", true);
    // Child order matters, since slot i later shows member i. Without a grid the loop does not run
    // and the cell has no slots.
    for (std::size_t i = 0; grid && i < grid->transform().childCount(); ++i) {
        engine::GameObject* slot = &grid->transform().GetChild(i)->gameObject();
        // All slots share one handler, which is given the slot and reads from its name which
        // member was tapped.
        VxBindClick(this, slot, &VxItemCollectionCell::OnClickMember);
        VxUtil::GetOrAddComponent<engine::ui::DragScroll>(slot);
        VxItemCollectionSlotView view;
        view.slot = engine::Ref<engine::GameObject>(slot);
        view.tier = Child(slot, "spr_tier");
        view.grade = Child(slot, "spr_grade");
        view.icon = Child(slot, "tex_icon");
        view.attack = Child(slot, "lab_atk");
        view.haveCount = Child(slot, "lab_have_cnt");
        view.levelUpCount = Child(slot, "lab_levelup_cnt");
        view.isNew = Child(slot, "spr_new");
        view.lock = Child(slot, "spr_lock");
        // Stars are kept in child order, because UpdateData lights them from the first one on.
        if (engine::GameObject* stars = VxUtil::FindChild(slot, "grid_star", true))
            for (std::size_t j = 0; j < stars->transform().childCount(); ++j)
                view.stars.emplace_back(&stars->transform().GetChild(j)->gameObject());
        m_slots.push_back(std::move(view));
    }
}

void VxItemCollectionCell::UpdateData(engine::ui::RowData& row) {
    auto* data = dynamic_cast<VxItemCollectionCellData*>(&row);
    if (!data) return;
    m_data = data;
    const VxItemCollectionData* collection = data->collection;
    if (!collection) return;
    SetText(m_name, collection->Name);
    const VxDataManager* dm = VxDataManager::IfExists();
    const VxCharacterInfo* character = Character();
    // Stops at the shorter of the two lists: 5 slots and 3 names touch slots 0 to 2.
    for (std::size_t i = 0; i < m_slots.size() && i < collection->ItemNames.size(); ++i) {
        VxItemCollectionSlotView& view = m_slots[i];
        const VxItemData* member = dm ? dm->GetItemDataByString(collection->ItemNames[i]) : nullptr;
        if (!member || !view.slot) continue;
        // OnClickMember parses this name back into the item code, so it must stay the plain
        // decimal number.
        view.slot->SetName(std::to_string(member->Code));
        SetSprite(view.tier, VxItemData::GetTierGradationSprite(member->Tier));
        SetSprite(view.grade, VxItemData::GetTierGlowSprite(member->Tier));
        VxCellLook::SetIconTexture(view.slot.get(), "tex_icon", *member);
        SetText(view.attack, TierFigure(member->Tier));
        const auto owned = character ? character->GetItemByCode(member->Code) : nullptr;
        if (owned) {
            // An owned item with an amount below 1 shows no number, yet still counts as owned: the
            // lock is off and its growth is drawn.
            SetText(view.haveCount,
                    owned->GetAmount() >= 1 ? VxStringFormat::Format("{0:n0}", owned->GetAmount()) : "");
            const std::int32_t count = owned->m_growthCount.GetValue();
            // The growth count appears from growth level 5 on. There a count equal to GROWTH_STEP
            // reads "(MAX)" and any other count is shown as it is, so 2 below the step reads "(+
            // 2)".
            if (owned->m_growthLevel < 5)
                SetText(view.levelUpCount, "");
            else
                SetText(view.levelUpCount, count == VxGameConstants::GROWTH_STEP
                                               ? std::string("(MAX)")
                                               : VxStringFormat::Format("(+ {0})", count));
            // Level 3 lights stars 0, 1 and 2 and turns the rest off; a level above the number of
            // stars lights them all.
            for (std::size_t j = 0; j < view.stars.size(); ++j)
                Show(view.stars[j], static_cast<int>(j) < owned->m_growthLevel);
            Show(view.lock, false);
            // Despite its name this mark means the materials for the member's recipe are at hand,
            // and it can only light on an owned member.
            Show(view.isNew, character && CanCombine(*character, member->Name));
        } else {
            SetText(view.haveCount, "");
            SetText(view.levelUpCount, "");
            // Undoes everything the owned branch sets, since a recycled slot may have shown an
            // owned item before.
            Show(view.lock, true);
            for (const auto& star : view.stars) Show(star, false);
            Show(view.isNew, false);
        }
    }
    const VxOptionData* option = data->option;
    // Just the first option value goes into the text; an option without values shows 0.
    const double first = option && !option->Values.empty() ? option->Values.front() : 0.0;
    SetText(m_option, option ? VxFormatOrAsIs(option->GetOptionText(), first) : std::string());
    // Completion is judged over all names, not just those that got a slot: with 6 names and 4
    // slots all 6 must be owned. Empty names are skipped, and without a character nothing is
    // complete.
    bool complete = character != nullptr;
    for (const std::string& name : collection->ItemNames)
        if (!name.empty() && (!character || !character->GetItemByName(name))) complete = false;
    if (m_option)
        if (auto* label = m_option->GetComponent<engine::ui::Label>())
            label->color = complete ? engine::Color(1, 0, 0, 1) : engine::Color(0.5f, 0.5f, 0.5f, 1);
    Show(m_complete, complete);
}

void VxItemCollectionCell::OnClickMember(engine::Ref<engine::GameObject> slot) {
    std::int32_t code = 0;
    // A slot whose name yields no code ignores the tap.
    if (!VxParseName(slot.get(), code)) return;
    const VxDataManager* dm = VxDataManager::IfExists();
    const VxItemData* member = dm ? dm->GetItemData(code) : nullptr;
    VxGui* gui = VxGui::IfExists();
    // A code without an item row is still passed on, as a null member.
    if (VxMasterWindow* master = gui ? gui->MasterWindow() : nullptr) master->SetVisibleItempPopup(member);
}
