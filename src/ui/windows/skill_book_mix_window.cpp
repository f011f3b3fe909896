#include "ui/windows/skill_book_mix_window.h"

#include <algorithm>
#include <string>

#include "core/base/resource_manager.h"
#include "core/util/util.h"
#include "data/reader/constants.h"
#include "data/reader/data_manager.h"
#include "data/tables/item_tables.h"
#include "engine/log.h"
#include "engine/transform.h"
#include "engine/ui/controls.h"
#include "engine/ui/layout.h"
#include "model/character_info.h"
#include "model/item_info.h"
#include "model/my.h"
#include "net/client/net.h"
#include "ui/cells/cell_look.h"
#include "ui/framework/row_widgets.h"
#include "ui/windows/cell_skill_book_simple.h"
#include "ui/windows/window_clicks.h"
#include "ui/windows/window_texts.h"

namespace {

// The books one mix takes: the mix is full with this many and sent only with exactly this many.
std::size_t MixLimit() {
    return static_cast<std::size_t>(VxGameConstants::SKILL_BOOK_MIX_LIMIT);
}

VxCharacterInfo* Character() {
    VxMy* my = VxMy::IfExists();
    return my ? my->CharacterInfo() : nullptr;
}

void LayOut(engine::GameObject* grid) {
    if (auto* layout = grid ? grid->GetComponent<engine::ui::Grid>() : nullptr) layout->Reposition();
}

// A book cell under the grid; none (logged) when the template is missing.
VxCellSkillBookSimple* AddCell(engine::GameObject* grid) {
    engine::GameObject* obj =
        VxRowWidgets::AddClone(grid, VxCellSkillBookSimple::TEMPLATE, "VxSkillBookMixWindow");
    if (!obj) return nullptr;
    VxCellSkillBookSimple* cell = obj->GetComponent<VxCellSkillBookSimple>();
    return cell ? cell : obj->AddComponent<VxCellSkillBookSimple>();
}

}  // namespace

bool VxSkillBookMixWindow::Init() {
    VxWindow::Init();
    const VxDataManager* dm = VxDataManager::IfExists();
    if (engine::GameObject* grid = FindChild("grid_category")) {
        engine::Transform& t = grid->transform();
        for (std::size_t i = 0; i < t.childCount(); ++i) {
            engine::GameObject& child = t.GetChild(i)->gameObject();
            const int tier = FIRST_TIER + static_cast<int>(i);
            child.SetName(std::to_string(tier));
            if (auto* toggle = child.GetComponent<engine::ui::Toggle>()) {
                toggle->group = TIER_GROUP;
                toggle->startsActive = tier == FIRST_TIER;
            }
            VxRowWidgets::SetText(&child, "lab_name", dm ? dm->GetTierName(tier) : std::string());
            VxBindClick(this, &child, &VxSkillBookMixWindow::OnClickTier);
        }
    }
    m_result = FindChild("craft_skillbook");
    m_selectionGrid = FindChild("grid_craft_recipe");
    m_candidateGrid = FindChild("grid_skill_book");
    VxBindClick(this, FindChild("btn_auto_select"), &VxSkillBookMixWindow::OnClickAutoSelect);
    VxBindClick(this, FindChild("btn_mix_skillbook"), &VxSkillBookMixWindow::OnClickMix);
    m_tier = FIRST_TIER;
    SelectTier(m_tier);
    return true;
}

void VxSkillBookMixWindow::UpdateWindow() {
    SelectTier(m_tier);
}

void VxSkillBookMixWindow::Refresh() {
    m_selection.clear();
    m_candidates.clear();
    SelectTier(m_tier);
}

void VxSkillBookMixWindow::OnClickTier(engine::Ref<engine::GameObject> sender) {
    int tier = 0;
    if (VxParseName(sender.get(), tier)) SelectTier(tier);
}

void VxSkillBookMixWindow::SelectTier(int tier) {
    if (tier != m_tier) m_selection.clear();
    m_tier = tier;
    if (engine::GameObject* result = m_result.get()) {
        const int next = tier + 1;
        const VxDataManager* dm = VxDataManager::IfExists();
        VxRowWidgets::SetSprite(result, "spr_tier_bg", VxItemData::GetTierGradationSprite(next));
        VxRowWidgets::SetSprite(result, "spr_tier_text", VxItemData::GetTierGlowSprite(next));
        VxRowWidgets::SetText(result, "lab_craft_name",
                              VxWindowText(TEXT_RESULT_NAME, dm ? dm->GetTierName(next) : std::string()));
        VxCellLook::SetColor(result, "lab_craft_name", VxItemData::GetTierColor(next));
    }
    BuildSelection();
    BuildCandidates();
}

void VxSkillBookMixWindow::BuildSelection() {
    engine::GameObject* grid = m_selectionGrid.get();
    VxUtil::DestroyChildren(grid);
    for (const auto& item : m_selection) {
        if (!item) continue;
        item->ResetAmount();
        VxCellSkillBookSimple* cell = AddCell(grid);
        if (!cell) break;
        cell->SetData(item, 1);
        engine::Ref<VxSkillBookMixWindow> self(this);
        engine::Ref<VxCellSkillBookSimple> ref(cell);
        engine::ui::EventListener::Get(cell->gameObject())
            ->onClick.Add([self, ref](engine::Ref<engine::GameObject>) {
                VxSkillBookMixWindow* window = self.get();
                VxCellSkillBookSimple* c = ref.get();
                if (window && c) window->RemoveSelection(c->ItemIdx());
            });
    }
    LayOut(grid);
}

void VxSkillBookMixWindow::BuildCandidates() {
    engine::GameObject* grid = m_candidateGrid.get();
    VxUtil::DestroyChildren(grid);
    m_candidates.clear();
    const VxDataManager* dm = VxDataManager::IfExists();
    VxCharacterInfo* character = Character();
    if (!dm || !character) return;
    for (const VxItemData* row : dm->GetItemDatasByTypeAndTier(VxItemSubKind::SKILL_BOOK, m_tier)) {
        const auto owned = row ? character->GetItemByCode(row->Code) : nullptr;
        if (!owned || owned->GetConfirmedAmount() < 1) continue;
        m_candidates.push_back(owned);
        VxCellSkillBookSimple* cell = AddCell(grid);
        if (!cell) break;
        cell->SetData(owned);
        engine::Ref<VxSkillBookMixWindow> self(this);
        std::weak_ptr<VxItemInfo> weak = owned;
        engine::ui::EventListener::Get(cell->gameObject())
            ->onClick.Add([self, weak](engine::Ref<engine::GameObject>) {
                if (VxSkillBookMixWindow* window = self.get())
                    if (auto item = weak.lock()) window->AddSelection(item);
            });
    }
    LayOut(grid);
}

void VxSkillBookMixWindow::AddSelection(const std::shared_ptr<VxItemInfo>& item) {
    if (!item || m_selection.size() >= MixLimit()) return;
    if (std::find(m_selection.begin(), m_selection.end(), item) != m_selection.end()) {
        VxShowSimpleText(TEXT_DUPLICATE);
        return;
    }
    m_selection.push_back(item);
    BuildSelection();
    BuildCandidates();
}

void VxSkillBookMixWindow::RemoveSelection(std::int32_t code) {
    const auto found = std::find_if(m_selection.begin(), m_selection.end(),
                                    [code](const auto& item) { return item && item->m_code == code; });
    if (found != m_selection.end()) m_selection.erase(found);
    BuildSelection();
    BuildCandidates();
}

void VxSkillBookMixWindow::OnClickAutoSelect() {
    m_selection.clear();
    for (const auto& item : m_candidates) {
        if (m_selection.size() >= MixLimit()) break;
        m_selection.push_back(item);
    }
    BuildSelection();
}

void VxSkillBookMixWindow::OnClickMix() {
    if (m_selection.size() != MixLimit()) {
        VxShowSimpleText(TEXT_TOO_FEW);
        return;
    }
    std::vector<VxItemUseAmount> uses;
    for (const auto& item : m_selection) {
        VxItemUseAmount use;
        use.m_uniqueId = item->m_uniqueId;
        use.m_amount = 1;
        uses.push_back(use);
    }
    const VxItemData* first = m_selection.front()->m_data;
    if (VxNet* net = VxNet::Instance())
        net->REQ_MIX_SKILL_BOOK(first ? first->Kind : VxItemKind::NONE, std::move(uses));
}
