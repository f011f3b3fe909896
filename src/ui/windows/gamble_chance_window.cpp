#include "ui/windows/gamble_chance_window.h"

#include <cmath>
#include <string>

#include "core/base/resource_manager.h"
#include "core/util/string_format.h"
#include "core/util/util.h"
#include "data/lang/lang_mgr.h"
#include "data/reader/data_manager.h"
#include "data/tables/gamble_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/replacement_tables.h"
#include "engine/transform.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "ui/framework/row_widgets.h"
#include "ui/windows/window_clicks.h"

namespace {

std::string Text(int id) {
    VxLangMgr* lang = VxLangMgr::Instance();
    return lang ? lang->GetText(id) : std::string();
}

using Rows = std::vector<std::shared_ptr<VxItemReplacementData>>;

const Rows* Group(const std::string& name) {
    VxDataManager* data = VxDataManager::Instance();
    return data ? data->GetItemReplacementDataGroup(name) : nullptr;
}

double FourPlaces(double v) {
    return std::stod(VxStringFormat::Format("{0:f4}", v));
}

engine::GameObject* AddCell(engine::GameObject* grid, const std::string& tier, const std::string& chance) {
    VxResourceManager* resources = VxResourceManager::Instance();
    engine::GameObject* cell =
        resources && grid ? resources->GetClone(VxGambleChanceWindow::CELL_TEMPLATE) : nullptr;
    if (!cell) return nullptr;
    VxUtil::AttachChild(grid, cell);
    VxRowWidgets::SetText(cell, "lab_tier", tier);
    VxRowWidgets::SetText(cell, "lab_chance", chance);
    return cell;
}

void Reposition(engine::GameObject* grid) {
    if (auto* g = grid ? grid->GetComponent<engine::ui::Grid>() : nullptr) g->Reposition();
}

int DigitsOf(const std::string& text) {
    std::string digits;
    for (char c : text)
        if (c >= '0' && c <= '9') digits += c;
    if (digits.empty()) return 0;
    try {
        return std::stoi(digits);
    } catch (...) {
        return 0;  // more digits than an int holds: no grade
    }
}

}  // namespace

std::vector<double> VxGambleChanceWindow::Percentages(const std::vector<int>& weights, bool fixFirst) {
    double sum = 0;
    for (int w : weights) sum += w;
    std::vector<double> out(weights.size(), 0.0);
    if (sum <= 0) return out;
    double others = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        out[i] = FourPlaces(weights[i] / sum * 100.0);
        if (i > 0) others += out[i];
    }
    if (fixFirst && !out.empty()) out[0] = FourPlaces(100.0 - others);
    return out;
}

void VxGambleChanceWindow::ShareLastTwo(std::vector<double>& percents) {
    if (percents.size() < 2) return;
    percents.resize(percents.size() - 2);
    double rest = 0;
    for (double p : percents) rest += p;
    const double half = (100.0 - rest) * 0.5;
    percents.push_back(half);
    percents.push_back(half);
}

bool VxGambleChanceWindow::Init() {
    VxWindow::Init();
    m_posMain = FindChild("pos_main");
    m_posOther = FindChild("pos_other");
    m_grid = FindChild(m_posMain, "grid_chance");
    m_gridOther = FindChild(m_posOther, "grid_ohter_chance");
    m_left = FindChild(m_posMain, "btn_left");
    m_right = FindChild(m_posMain, "btn_right");
    VxBindClick(this, m_left, &VxGambleChanceWindow::OnClickLeft);
    VxBindClick(this, m_right, &VxGambleChanceWindow::OnClickRight);
    return true;
}

void VxGambleChanceWindow::SetShopGambleData(const VxShopGambleData* row,
                                             const VxGambleDetailData* levelRow) {
    m_row = row;
    m_levelRow = levelRow;
    Refresh();
}

void VxGambleChanceWindow::OnClickLeft() {
    Step(-1);
}

void VxGambleChanceWindow::OnClickRight() {
    Step(1);
}

void VxGambleChanceWindow::Step(int delta) {
    VxDataManager* data = VxDataManager::Instance();
    if (!m_row || !m_levelRow || !data) return;
    if (const VxGambleDetailData* next =
            data->GetGambleDetailData(m_row->m_groupKind, m_levelRow->m_level + delta)) {
        m_levelRow = next;
        Refresh();
    }
}

void VxGambleChanceWindow::Refresh() {
    VxDataManager* data = VxDataManager::Instance();
    if (!m_row || !m_levelRow || !data) return;
    const bool left = data->GetGambleDetailData(m_row->m_groupKind, m_levelRow->m_level - 1) != nullptr;
    const bool right = data->GetGambleDetailData(m_row->m_groupKind, m_levelRow->m_level + 1) != nullptr;
    VxUtil::SetActive(m_left, left);
    VxUtil::SetActive(m_right, right);
    VxLangMgr* lang = VxLangMgr::Instance();
    const std::string name = lang ? lang->GetEtcText(m_row->m_extraText) : std::string();
    VxRowWidgets::SetText(
        m_posMain, "lab_gamble_level",
        left || right ? VxStringFormat::Format(Text(TEXT_TITLE), name, m_levelRow->m_level) : name);

    VxUtil::DestroyChildren(m_grid);
    const Rows* tiers = Group(m_levelRow->m_levelText);
    std::vector<int> weights;
    std::string innerName;
    bool isSkill = false;
    if (tiers) {
        for (const auto& r : *tiers) {
            weights.push_back(r ? r->Weight : 0);
            if (r && innerName.empty()) innerName = r->TargetName;
        }
        isSkill =
            !tiers->empty() && tiers->front() && tiers->front()->GroupName.find("스킬") != std::string::npos;
    }
    const std::vector<double> tierPercents = Percentages(weights, true);
    double tierSum = 0;
    for (int w : weights) tierSum += w;
    if (tiers && tierSum > 0)
        for (std::size_t i = 0; i < tiers->size(); ++i) {
            const VxItemReplacementData* r = (*tiers)[i].get();
            const int tier = VxItemData::GetTierByName(r ? r->TargetName : std::string());
            engine::GameObject* cell =
                AddCell(m_grid, data->GetTierName(tier), VxStringFormat::Format("{0:f4}%", tierPercents[i]));
            if (auto* label =
                    cell ? VxUtil::FindChildComponent<engine::ui::Label>(cell, "lab_tier") : nullptr)
                label->color = VxItemData::GetTierColor(tier);
        }
    Reposition(m_grid);

    const Rows* inner = innerName.empty() ? nullptr : Group(innerName);
    if (!inner || inner->empty()) {
        if (m_posMain) m_posMain->transform().SetLocalPosition(engine::Vector3(0, 0, 0));
        VxUtil::SetActive(m_posOther, false);
        return;
    }
    VxUtil::DestroyChildren(m_gridOther);
    VxUtil::SetActive(m_posOther, true);
    std::vector<int> innerWeights;
    for (const auto& r : *inner) innerWeights.push_back(r ? r->Weight : 0);
    std::vector<double> innerPercents = Percentages(innerWeights, false);
    if (isSkill) ShareLastTwo(innerPercents);
    for (std::size_t i = 0; i < inner->size() && i < innerPercents.size(); ++i) {
        const VxItemReplacementData* r = (*inner)[i].get();
        const std::string tier =
            isSkill ? Text(TEXT_SKILL_KIND + static_cast<int>(i))
                    : VxStringFormat::Format(Text(TEXT_GRADE), DigitsOf(r ? r->LabelText : std::string()));
        AddCell(m_gridOther, tier, VxStringFormat::Format("{0:f4}%", innerPercents[i]));
    }
    Reposition(m_gridOther);
}
