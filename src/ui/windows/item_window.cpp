#include "ui/windows/item_window.h"

#include <algorithm>
#include <cmath>

#include "core/base/resource_manager.h"
#include "core/util/string_format.h"
#include "core/util/util.h"
#include "core/util/whole_number.h"
#include "data/kinds/message_box_type.h"
#include "data/lang/lang_mgr.h"
#include "data/reader/data_manager.h"
#include "data/tables/item_tables.h"
#include "data/tables/option_tables.h"
#include "data/tables/skill_data.h"
#include "data/tables/stat_tables.h"
#include "engine/log.h"
#include "engine/transform.h"
#include "engine/ui/events.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/sprite.h"
#include "model/character_info.h"
#include "model/item_info.h"
#include "model/my.h"
#include "model/option_effect.h"
#include "model/slot_preset.h"
#include "ui/cells/cell_look.h"
#include "ui/cells/cell_small_item.h"
#include "ui/framework/gui.h"
#include "ui/framework/row_widgets.h"
#include "ui/windows/item_enchant_window.h"
#include "ui/windows/popup_info_window.h"
#include "ui/windows/window_clicks.h"
#include "ui/windows/window_texts.h"

namespace {

constexpr const char* kRange = "사거리 {0}";
constexpr const char* kAttackSpeed = "초당 공격 횟수 {0:F2}";
constexpr const char* kUnidentified = "미감정 아이템";
constexpr const char* kRandomOne = "무작위 옵션 + {0}";
constexpr const char* kRandomRange = "무작위 옵션 + {0} ~ {1}";
constexpr const char* kSetMissing = "세트 아이템 데이터가 없습니다. set index = [00ff00]{0}";
constexpr int kSetMissingCaption = 1;

bool IsMountKind(VxItemKind kind) {
    return kind == VxItemKind::WEAPON || kind == VxItemKind::WEAR || kind == VxItemKind::ACCESSORY;
}

// The stat the main stat line names, by kind.
const char* MainStatLabel(VxItemKind kind) {
    switch (kind) {
        case VxItemKind::WEAPON:
            return "무기 공격력";
        case VxItemKind::WEAR:
            return "물리 방어력";
        case VxItemKind::ACCESSORY:
            return "마법 방어력";
        default:
            return "";
    }
}

// The current character when it holds the item (a row preview is held by nobody).
const VxCharacterInfo* Holder(const VxItemInfo* item) {
    VxMy* my = VxMy::IfExists();
    const VxCharacterInfo* character = my ? my->CharacterInfo() : nullptr;
    if (!item || !character || item->m_uniqueId == 0) return nullptr;
    return character->GetItemByUid(item->m_uniqueId).get() == item ? character : nullptr;
}

// The option's name without the blanks its value left around it.
std::string OptionLabel(const VxOptionData& option) {
    std::string name = option.GetPlainName();
    const auto first = name.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return name.substr(first, name.find_last_not_of(' ') - first + 1);
}

double MainStatValue(const VxItemInfo& item) {
    return item.m_statData ? static_cast<double>(item.m_statData->Get(VxItemStatKind::ATK_DAMAGE)) : 0.0;
}

void SetFirstLabel(engine::GameObject* row, const std::string& text) {
    if (auto* label = row ? row->GetComponentInChildren<engine::ui::Label>(true) : nullptr)
        label->text = text;
}

}  // namespace

VxItemWindow* VxItemWindow::Open() {
    VxGui* gui = VxGui::IfExists();
    if (!gui) return nullptr;
    if (VxItemWindow* open = gui->ItemWindow()) return open;
    engine::GameObject* root = gui->GuiRoot();
    VxResourceManager* resources = VxResourceManager::Instance();
    engine::GameObject* obj = root && resources ? resources->GetResourceGui(TEMPLATE) : nullptr;
    if (!obj) {
        engine::Log::Error(std::string("VxItemWindow: the template \"") + TEMPLATE + "\" cannot be opened");
        return nullptr;
    }
    VxUtil::AttachChild(root, obj);
    VxItemWindow* window = gui->PushWindow<VxItemWindow>(obj, true);
    gui->SetItemWindow(window);
    return window;
}

bool VxItemWindow::Init() {
    VxWindow::Init();
    m_caption = FindChildComponent<engine::ui::Label>("lab_caption");
    m_posItem = FindChild("pos_item");
    m_level = FindChildComponent<engine::ui::Label>(m_posItem.get(), "lab_level");
    m_grade = FindChildComponent<engine::ui::Label>(m_posItem.get(), "lab_enchant");
    if (engine::ui::Label* grade = m_grade.get()) VxUtil::SetActive(&grade->gameObject(), false);
    VxCellLook::SetIconMaterial(m_posItem.get(), "tex_icon");
    m_grid = FindChild("grid_option");
    m_comparePos = TryFindChild("pos_compare");
    m_compareGrid = m_comparePos ? VxUtil::FindChild(m_comparePos.get(), "grid_compare", true) : nullptr;
    for (const char* name : {"btn_register", "btn_release", "pos_compare", "bottom", "btn_boast"})
        VxUtil::SetActive(TryFindChild(name), false);
    VxBindClick(this, m_posItem.get(), &VxItemWindow::OnClickItem);
    return true;
}

void VxItemWindow::InitCustom() {
    m_smallItem = TryFindChild("cell_item_small");
    VxUtil::SetActive(m_smallItem.get(), false);
    for (const char* name : {"btn_register", "btn_release"}) {
        engine::GameObject* button = TryFindChild(name);
        VxUtil::SetActive(button, false);
        if (button) VxBindClick(this, button, &VxItemWindow::OnClickCustomClose);
    }
}

void VxItemWindow::OnClickCustomClose() {
    if (VxGui* gui = VxGui::IfExists()) gui->PopWindow(this, false);
}

void VxItemWindow::SetItemInfo(const std::shared_ptr<VxItemInfo>& item) {
    VxUtil::SetActive(m_posItem.get(), false);
    engine::GameObject* small = m_smallItem.get();
    VxUtil::SetActive(small, true);
    VxCellSmallItem* cell = small ? small->GetComponent<VxCellSmallItem>() : nullptr;
    if (!cell) return;
    cell->Init();
    cell->SetItem(item, false);
}

void VxItemWindow::ShowInView(const std::shared_ptr<VxItemInfo>& item) {
    engine::GameObject* view = TryFindChild("view_item");
    if (VxCellSmallItem* cell = view ? view->GetComponent<VxCellSmallItem>() : nullptr)
        cell->SetItem(item, false);
}

void VxItemWindow::UpdateWindow() {
    if (m_item) SetItem(m_item);
}

void VxItemWindow::ToggleSilhouette() {
    VxCellLook::SetSilhouette(m_posItem.get(), "tex_icon", m_silhouette);
    m_silhouette = !m_silhouette;
}

std::int32_t VxItemWindow::PreviewRollValue(int level) {
    return static_cast<std::int32_t>(std::ceil((static_cast<float>(level) + 1.0f) / 100.0f));
}

std::string VxItemWindow::SetBonusLine(int index, int worn, const VxOptionData* option) {
    std::string text = worn < index + 2 ? "[7F7F7F]" : "[00FF56]";
    text += VxFormatOrAsIs("{0}{1} : ", index + 2, std::string("세트"));
    if (!option) return text;
    const std::string optionText = option->GetOptionText();
    const auto value = VxWholeNumber(option->GetFirstValue(0));
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = optionText.find(',', start);
        const std::string part =
            optionText.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        text += part.find("{0}") != std::string::npos ? VxFormatOrAsIs(part, value) : part;
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return text;
}

engine::GameObject* VxItemWindow::AddRow(const char* path, engine::GameObject* under) {
    return VxRowWidgets::AddClone(under ? under : m_grid.get(), path, "VxItemWindow");
}

void VxItemWindow::AddDesc(const std::string& text) {
    SetFirstLabel(AddRow(DESC_ROW), text);
}

void VxItemWindow::AddOption(const std::string& text, bool mark) {
    engine::GameObject* row = AddRow(OPTION_ROW);
    SetFirstLabel(row, text);
    if (auto* sprite = row ? row->GetComponentInChildren<engine::ui::Sprite>(true) : nullptr)
        if (&sprite->gameObject() != row) VxUtil::SetActive(&sprite->gameObject(), mark);
}

void VxItemWindow::AddSkillRow(engine::GameObject* grid, const std::string& skillName) {
    const VxDataManager* dm = VxDataManager::IfExists();
    const VxSkillData* skill = dm ? dm->GetHunterSkillDataByName(skillName) : nullptr;
    engine::GameObject* row = AddRow(SKILL_ROW, grid);
    if (!row || !skill) return;
    VxResourceManager* resources = VxResourceManager::Instance();
    if (auto* widget = VxUtil::FindChildComponent<engine::ui::Texture>(row, "tex_icon"); widget && resources)
        widget->mainTexture = resources->LoadTexture(VxFormatOrAsIs("texture/skill/{0}", skill->m_iconName));
    if (engine::GameObject* button = VxRowWidgets::Find(row, "btn_skill")) button->SetName(skill->m_name);
    if (row->transform().childCount() > 0) {
        engine::GameObject& first = row->transform().GetChild(0)->gameObject();
        engine::ui::EventListener::Get(first)->onClick.Add(
            [](engine::Ref<engine::GameObject> clicked) { OpenSkillInfo(clicked.get()); });
    }
}

void VxItemWindow::OpenSkillInfo(engine::GameObject* clicked) {
    const VxDataManager* dm = VxDataManager::IfExists();
    const VxSkillData* skill = clicked && dm ? dm->GetHunterSkillDataByName(clicked->name()) : nullptr;
    VxGui* gui = VxGui::IfExists();
    if (!skill || !gui) return;
    gui->CreatePopupInfoWindow();
    VxPopupInfoWindow* popup = gui->PopupInfoWindow();
    if (!popup) return;
    const engine::Vector3 at = clicked->transform().position();
    popup->SetInfo(at, skill->m_name, skill->GetDescText(), at.x > 0);
}

void VxItemWindow::OnClickItem() {
    VxItemInfo* item = m_item.get();
    if (!item || !Holder(item) || !IsMountKind(item->GetKind())) return;
    VxGui* gui = VxGui::IfExists();
    if (!gui) return;
    gui->CreateItemEnchantWindow();
    if (VxItemEnchantWindow* enchant = gui->ItemEnchantWindow()) enchant->SetEnchantItem(m_item);
}

void VxItemWindow::AddCompareLine(const std::string& label, double before, double after) {
    if (before == 0.0) return;
    const double rate = VxUtil::GetGrowthRate(before, after);
    if (rate == 0.0) return;
    m_compareLines.push_back(VxFormatOrAsIs(rate > 0 ? COMPARE_UP : COMPARE_DOWN, rate, label));
}

void VxItemWindow::BuildCompare() {
    m_compareLines.clear();
    const VxItemInfo* shown = m_item.get();
    const VxCharacterInfo* owner = Holder(shown);
    const auto preset = owner ? owner->GetCurrentEquipPreset() : nullptr;
    if (preset && shown->m_serverMark != 0 && IsMountKind(shown->GetKind())) {
        const std::uint64_t wornUid = preset->GetUidAt(shown->GetEquipSlot());
        const auto worn =
            wornUid != 0 && wornUid != shown->m_uniqueId ? owner->GetItemByUid(wornUid) : nullptr;
        if (worn) {
            AddCompareLine(MainStatLabel(shown->GetKind()), MainStatValue(*worn), MainStatValue(*shown));
            for (const auto& option : shown->m_options) {
                if (!option || !option->m_optionData) continue;
                for (const auto& before : worn->m_options)
                    if (before && before->m_optionId == option->m_optionId) {
                        AddCompareLine(OptionLabel(*option->m_optionData), before->FirstValue(),
                                       option->FirstValue());
                        break;
                    }
            }
        }
    }
    engine::GameObject* grid = m_compareGrid.get();
    VxUtil::DestroyChildren(grid);
    if (grid)
        for (const std::string& line : m_compareLines) SetFirstLabel(AddRow(DESC_ROW, grid), line);
    if (auto* layout = grid ? grid->GetComponent<engine::ui::Grid>() : nullptr) layout->Reposition();
    VxUtil::SetActive(m_comparePos.get(), grid && !m_compareLines.empty());
}

void VxItemWindow::AddWeaponRows(const VxItemData& row) {
    AddOption(VxFormatOrAsIs(kRange, row.AttackRange), false);
    AddOption(VxFormatOrAsIs(kAttackSpeed, row.AttacksPerSecond), false);
}

void VxItemWindow::AddSetRows(const std::string& setName) {
    const VxDataManager* dm = VxDataManager::IfExists();
    const VxItemSetData* set = dm ? dm->GetItemSetData(setName) : nullptr;
    if (!set) {
        if (VxGui* gui = VxGui::IfExists())
            gui->ShowMessageBox(VxMessageBoxType::OK, VxWindowText(kSetMissingCaption),
                                VxFormatOrAsIs(kSetMissing, setName));
        AddOption(VxFormatOrAsIs("[00FF56]{0}", setName), false);
        return;
    }
    AddOption(VxFormatOrAsIs("[00FF56]{0}", setName), false);
    VxMy* my = VxMy::IfExists();
    const VxCharacterInfo* character = my ? my->CharacterInfo() : nullptr;
    const int worn = std::min(character ? character->CountEquippedOptionLink(set->Name) : 0, MAX_SET_PIECES);
    for (std::size_t i = 0; i < set->OptionNames.size(); ++i) {
        if (set->OptionNames[i].empty()) continue;
        AddOption(SetBonusLine(static_cast<int>(i), worn, dm->GetOptionDataByName(set->OptionNames[i])),
                  true);
    }
}

void VxItemWindow::ShowCaption(const VxItemData& row) {
    if (engine::ui::Label* caption = m_caption.get()) {
        caption->text = row.Name;
        caption->color = VxItemData::GetTierColor(row.Tier);
    }
}

void VxItemWindow::LayOut() {
    if (auto* layout = m_grid ? m_grid->GetComponent<engine::ui::Grid>() : nullptr) layout->Reposition();
    if (auto* table = m_grid ? m_grid->GetComponent<engine::ui::Table>() : nullptr) table->Reposition();
}

void VxItemWindow::SetItem(std::shared_ptr<VxItemInfo> item) {
    m_item = std::move(item);
    const VxItemData* row = m_item ? m_item->m_data : nullptr;
    if (!row) return;
    ShowInView(m_item);
    ShowCaption(*row);
    const VxItemKind kind = m_item->GetKind();
    engine::GameObject* frame = TryFindChild("spr_level_frame");
    if (kind == VxItemKind::WEAPON || kind == VxItemKind::WEAR || kind == VxItemKind::ACCESSORY) {
        const bool leveled = m_item->GetEnchantLevel() >= 1;
        VxUtil::SetActive(frame, leveled);
        if (engine::ui::Label* level = m_level.get())
            level->text = leveled ? VxFormatOrAsIs("Lv.{0}", m_item->GetEnchantLevel()) : std::string();
    } else {
        VxUtil::SetActive(frame, false);
    }
    if (engine::ui::Label* grade = m_grade.get()) {
        VxUtil::SetActive(&grade->gameObject(), row->Grade >= 1);
        if (row->Grade >= 1) grade->text = VxWindowText(TEXT_GRADE, row->Grade);
    }
    VxCellLook::SetColor(m_posItem.get(), "spr_class", VxItemData::GetTierColor(row->Tier));
    VxCellLook::SetIconTexture(m_posItem.get(), "tex_icon", *row);
    const bool identified = m_item->m_serverMark != 0;
    VxCellLook::SetSilhouette(m_posItem.get(), "tex_icon", m_item->m_serverMark != 1);
    VxUtil::DestroyChildren(m_grid.get());
    if (!identified) {
        AddDesc(kUnidentified);
        LayOut();
        BuildCompare();
        return;
    }
    AddDesc(m_item->GetMainStatText(false));
    AddRow(SEPARATOR_ROW);
    const VxDataManager* dm = VxDataManager::IfExists();
    const VxItemOptionLinkData* link = dm ? dm->GetItemOptionLinkData(m_item->m_code) : nullptr;
    if (kind == VxItemKind::WEAPON) {
        AddWeaponRows(*row);
        AddRow(CATEGORY_ROW);
        engine::GameObject* skills = AddRow(SKILL_GRID_ROW);
        engine::GameObject* grid = skills ? VxRowWidgets::Find(skills, "grid_skill") : nullptr;
        if (link && !link->SkillName.empty()) AddSkillRow(grid ? grid : skills, link->SkillName);
        if (auto* layout = grid ? grid->GetComponent<engine::ui::Grid>() : nullptr) layout->Reposition();
    }
    for (std::size_t i = 0; i < m_item->m_options.size(); ++i)
        if (m_item->m_options[i]) AddOption(m_item->GetOptionValueText(static_cast<int>(i), false), true);
    if (link && !link->SetName.empty()) AddSetRows(link->SetName);
    LayOut();
    BuildCompare();
}

void VxItemWindow::SetItemData(const VxItemData* row, int level) {
    if (!row) return;
    level = std::max(level, 1);
    auto item = std::make_shared<VxItemInfo>();
    item->m_code = row->Code;
    item->m_enchantLevel = level;
    item->m_growthLevel = 0;
    item->m_rollValue = PreviewRollValue(level);
    item->RefreshData();
    m_item = item;
    ShowInView(item);
    ShowCaption(*row);
    VxUtil::DestroyChildren(m_grid.get());
    const VxDataManager* dm = VxDataManager::IfExists();
    const VxItemOptionLinkData* link = dm ? dm->GetItemOptionLinkData(row->Code) : nullptr;
    AddDesc(item->GetMainStatText(false));
    AddRow(SEPARATOR_ROW);
    engine::ui::Label* levelLabel = m_level.get();
    if (row->ShowInInventory) {
        if (levelLabel) levelLabel->text = VxFormatOrAsIs("Lv.{0}", 1);
    } else {
        if (row->Kind == VxItemKind::WEAPON) {
            AddWeaponRows(*row);
            if (link && !link->SkillName.empty()) {
                engine::GameObject* skills = AddRow(SKILL_GRID_ROW);
                engine::GameObject* grid = skills ? VxRowWidgets::Find(skills, "grid_skill") : nullptr;
                AddSkillRow(grid ? grid : skills, link->SkillName);
                if (auto* layout = grid ? grid->GetComponent<engine::ui::Grid>() : nullptr)
                    layout->Reposition();
            }
        }
        if (levelLabel) levelLabel->text = VxFormatOrAsIs("Lv.{0}", item->m_rollValue);
    }
    if (link) {
        for (const std::string& name : link->OptionNames) {
            if (name.empty()) continue;
            const VxOptionData* option = dm->GetOptionDataByName(name);
            VxOptionEffectKind kind{};
            if (!option || !TryParse(option->KindName, kind)) continue;
            std::unique_ptr<VxOptionEffect> effect = VxOptionEffect::MakeOptionEffect(kind);
            if (!effect) continue;
            effect->m_optionId = option->Code;
            effect->m_optionLevel = 1;
            effect->m_optionData = option;
            effect->m_rollPercents = {100, 100, 100};
            effect->m_values.insert(effect->m_values.end(), option->Values.begin(), option->Values.end());
            item->m_options.push_back(std::move(effect));
        }
        for (std::size_t i = 0; i < item->m_options.size(); ++i)
            if (item->m_options[i]) AddOption(item->GetOptionText(static_cast<int>(i), false), true);
        const int n = static_cast<int>(link->OptionNames.size());
        const int lower = link->Count25;
        const int upper = link->Count26;
        if (upper - n > 0)
            AddOption(upper == lower ? VxFormatOrAsIs(kRandomOne, lower - n)
                                     : VxFormatOrAsIs(kRandomRange, lower - n, upper - n),
                      true);
    }
    LayOut();
    BuildCompare();
}
