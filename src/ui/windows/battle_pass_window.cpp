/*
 * Shows one battle pass kind at a time, with its progress, price, remaining time and a recycled
 * list of steps that have a free, an ad and a pass reward. SelectKind is the centre: it clears the
 * list, lets ShowPass fill the labels and add a row per step, and then has the grid refresh its
 * cells. VxBattlePassProgress derives from a record what can be claimed, for the category marks
 * and the button that claims everything. Cells and window send their claims through SendReward and
 * don't edit the record, so the display follows when the character's records change and the window
 * is updated.
 */
#include "ui/windows/battle_pass_window.h"

#include <cmath>
#include <limits>

#include "core/base/resource_manager.h"
#include "core/util/string_format.h"
#include "core/util/util.h"
#include "data/lang/lang_mgr.h"
#include "data/reader/data_manager.h"
#include "data/tables/battle_pass_data.h"
#include "data/tables/shop_tables.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "guide/ads_system.h"
#include "guide/required_system.h"
#include "model/character_info.h"
#include "model/my.h"
#include "net/client/net.h"
#include "presentation/sound_manager.h"
#include "ui/cells/cell_item_reward.h"
#include "ui/framework/pass_reward_button.h"
#include "ui/framework/row_widgets.h"
#include "ui/framework/toggle.h"
#include "ui/windows/window_clicks.h"
#include "ui/windows/window_texts.h"

namespace {

using PassKind = VxBattlePassKind;

// The category grid's buttons, in creation order, with the shop product whose text captions them.
struct CategoryButton {
    // The kind's text form becomes the button's name, from which a click gets the kind back.
    PassKind kind;
    std::int32_t product;
};
constexpr CategoryButton kMainCategories[] = {{PassKind::BATTLE_PASS_DAILY, 1},
                                              {PassKind::BATTLE_PASS_ACHIEVEMENT, 2},
                                              {PassKind::BATTLE_PASS_MISSION, 3}};
// Code below treats these enumerators as consecutive: IsStagePass tests the range from first to
// last, and UpdateStageButtons adds 1 to reach the next level.
constexpr CategoryButton kStageLevels[] = {{PassKind::BATTLE_PASS_TOP_STAGE_LV1, 4},
                                           {PassKind::BATTLE_PASS_TOP_STAGE_LV2, 5},
                                           {PassKind::BATTLE_PASS_TOP_STAGE_LV3, 6},
                                           {PassKind::BATTLE_PASS_TOP_STAGE_LV4, 7},
                                           {PassKind::BATTLE_PASS_TOP_STAGE_LV5, 8}};

VxCharacterInfo* Character() {
    VxMy* my = VxMy::Instance();
    return my ? my->CharacterInfo() : nullptr;
}

bool OwnsAdSkip() {
    const VxMy* my = VxMy::IfExists();
    return my && my->IsAdSkip();
}

// Null means that no package is held for this record's pass id, which HasPass takes as the pass
// not being bought.
const VxTimedBattlePassPackageInfo* PackageOf(const VxBattlePassNetInfo& record) {
    const VxMy* my = VxMy::IfExists();
    return my ? my->GetBattlePassPackageInfo(record.m_passId) : nullptr;
}

// Gives an empty caption when the tables, the product or the language manager is missing.
std::string ShopText(std::int32_t productId) {
    const VxDataManager* data = VxDataManager::IfExists();
    const VxShopData* product = data ? data->GetShopData(VxShopCategory::BATTLE_PASS, productId) : nullptr;
    VxLangMgr* lang = VxLangMgr::Instance();
    return product && lang ? lang->GetShopText(product->m_name) : std::string();
}

void Show(const engine::Ref<engine::GameObject>& obj, bool shown) {
    if (engine::GameObject* o = obj.get()) o->SetActive(shown);
}

void SetLabel(const engine::Ref<engine::ui::Label>& label, std::string text) {
    if (engine::ui::Label* l = label.get()) l->text = std::move(text);
}

// The server is told the group, the pass id and the reward kind, but no step number.
void SendReward(const VxBattlePassNetInfo& record, VxBattlePassRewardKind tier) {
    if (VxNet* net = VxNet::Instance())
        net->REQ_BATTLE_PASS_REWARD(record.m_group, record.m_passId, static_cast<std::int32_t>(tier));
}

void FillTier(const std::vector<engine::Ref<VxCellItemReward>>& cells,
              const std::vector<VxRewardItem>& rewards) {
    // Goes by the number of item cells, so rewards beyond that number are not shown.
    for (std::size_t i = 0; i < cells.size(); ++i) {
        VxCellItemReward* cell = cells[i].get();
        if (!cell) continue;
        cell->Init();
        // Every step carries as many rewards as the cell has item cells; a shorter row leaves the rest out.
        const bool present = i < rewards.size();
        cell->gameObject().SetActive(present);
        if (present) cell->SetRewardItemData(rewards[i]);
    }
}

}  // namespace

// ---- progress ---------------------------------------------------------------------------------------

VxBattlePassProgress VxBattlePassProgress::Of(VxBattlePassKind kind, const VxBattlePassNetInfo& record,
                                              bool hasPass) {
    // Without the tables the default-built progress is returned.
    VxBattlePassProgress out;
    const VxDataManager* data = VxDataManager::IfExists();
    if (!data) return out;
    // The record's m_value4 is the quest count reached so far. From it come the last step
    // completed and the step being worked on, and either may be null.
    out.reached = data->GetCompleteBattlePassDataByQuestCount(kind, record.m_value4);
    out.next = data->GetBattlePassDataByQuestCount(kind, record.m_value4);
    // The fill is the total count over the next step's total, not the part gained since the last
    // step: 30 quests towards a step at 40 give 0.75. A zero count would divide by zero and is
    // left out.
    if (out.next && out.next->m_questCount != 0)
        out.slider = static_cast<double>(record.m_value4) / static_cast<double>(out.next->m_questCount);
    if (out.reached) {
        const std::int32_t step = out.reached->m_step;
        // m_value6, m_value7 and m_value8 hold the highest step already taken on the free, ad and
        // pass tracks. With step 3 reached, a free value of 2 leaves something to claim and a
        // value of 3 does not. The pass track also needs the pass itself.
        out.free = record.m_value6 < step;
        out.ad = record.m_value7 < step;
        out.pass = hasPass && record.m_value8 < step;
    }
    return out;
}

// ---- cell -------------------------------------------------------------------------------------------

void VxBattlePassCell::Awake() {
    RecycleCell::Awake();
    // The handlers are bound once per cell and read m_data when clicked, so a recycled cell claims
    // for the row it shows at that time.
    if (VxPassRewardButton* b = m_rewardButtonBase.get())
        VxBindClick(this, &b->gameObject(), &VxBattlePassCell::OnClickFree);
    if (VxPassRewardButton* b = m_rewardButtonAd.get())
        VxBindClick(this, &b->gameObject(), &VxBattlePassCell::OnClickAd);
    if (VxPassRewardButton* b = m_rewardButtonPass.get())
        VxBindClick(this, &b->gameObject(), &VxBattlePassCell::OnClickPass);
}

// Fills the cell for one step. Data of another row type is ignored, and the cell then keeps what
// it had.
void VxBattlePassCell::UpdateData(engine::ui::RowData& data) {
    auto* row = dynamic_cast<VxBattlePassCellData*>(&data);
    if (!row) return;
    // The grid owns its rows; the cell keeps its own copy of what it shows.
    m_data = std::make_shared<VxBattlePassCellData>(*row);
    const VxBattlePassData* step = m_data->m_row;
    // The raw pointer is good for this call because m_data holds on to the record.
    const VxBattlePassNetInfo* record = m_data->m_info.get();
    if (!step) return;
    SetLabel(m_descNo, VxStringFormat::Format("{0}", step->m_step));
    FillTier(m_itemBase, step->m_baseRewards);
    FillTier(m_itemAd, step->m_adRewards);
    FillTier(m_itemPass, step->m_passRewards);
    VxPassRewardButton* base = m_rewardButtonBase.get();
    VxPassRewardButton* ad = m_rewardButtonAd.get();
    VxPassRewardButton* pass = m_rewardButtonPass.get();
    // A step opens when its quest count is reached: with 20 required, a count of 20 unlocks it and
    // 19 does not. The pass button stays locked without the pass even then.
    if (record && record->m_value4 >= step->m_questCount) {
        if (base) base->SetLock(false);
        if (ad) ad->SetLock(false);
        if (pass) pass->SetLock(!VxBattlePassWindow::HasPass(*record));
        // A track's steps are taken in order, so one number marks them all: a value of 3 shows
        // steps 1 to 3 as received.
        if (base) base->SetRecieved(record->m_value6 >= step->m_step);
        if (ad) ad->SetRecieved(record->m_value7 >= step->m_step);
        if (pass) pass->SetRecieved(record->m_value8 >= step->m_step);
    } else {
        if (base) base->SetLock(true);
        if (ad) ad->SetLock(true);
        if (pass) pass->SetLock(true);
    }
}

void VxBattlePassCell::OnClickFree() {
    if (!m_data || !m_data->m_info || !m_data->m_row) return;
    const VxBattlePassNetInfo& record = *m_data->m_info;
    // A step at or below the last one taken sends nothing, so clicking a received reward has no
    // effect.
    if (record.m_value6 < m_data->m_row->m_step) SendReward(record, VxBattlePassRewardKind::DEFAULT);
}

void VxBattlePassCell::OnClickAd() {
    if (!m_data || !m_data->m_info || !m_data->m_row) return;
    // A shared pointer is taken here, since the ad callback runs later and the cell may show
    // another row by then; the capture keeps this record alive for it.
    const std::shared_ptr<const VxBattlePassNetInfo> record = m_data->m_info;
    if (record->m_value7 >= m_data->m_row->m_step) return;
    // Owners of the ad skip claim at once, without an ad.
    if (OwnsAdSkip()) {
        SendReward(*record, VxBattlePassRewardKind::AD);
        return;
    }
    // The claim is sent from the first callback only; the second one does nothing, so the step
    // stays unclaimed in that case.
    if (VxAdsSystem* ads = VxAdsSystem::Instance())
        ads->ShowAd({[record] { SendReward(*record, VxBattlePassRewardKind::AD); }, [] {}});
}

void VxBattlePassCell::OnClickPass() {
    if (!m_data || !m_data->m_info || !m_data->m_row) return;
    const VxBattlePassNetInfo& record = *m_data->m_info;
    // Both conditions are needed: the pass is held, and this step lies above the last one taken on
    // the pass track.
    if (VxBattlePassWindow::HasPass(record) && record.m_value8 < m_data->m_row->m_step)
        SendReward(record, VxBattlePassRewardKind::BATTLE_PASS);
}

// ---- window -----------------------------------------------------------------------------------------

bool VxBattlePassWindow::HasPass(const VxBattlePassNetInfo& record) {
    return PackageOf(record) != nullptr;
}

bool VxBattlePassWindow::IsStagePass(VxBattlePassKind kind) {
    const auto k = static_cast<std::int32_t>(kind);
    // Holds as long as the stage levels sit next to each other in the enumeration with no other
    // kind between them.
    return k >= static_cast<std::int32_t>(PassKind::BATTLE_PASS_TOP_STAGE_LV1) &&
           k <= static_cast<std::int32_t>(PassKind::BATTLE_PASS_TOP_STAGE_LV5);
}

// Never returns null, so callers dereference the result directly. A kind without a record gets an
// empty one that carries just its group, and the window can still list the steps.
std::shared_ptr<const VxBattlePassNetInfo> VxBattlePassWindow::LatestRecord(VxBattlePassKind kind) {
    const VxCharacterInfo* character = Character();
    const auto timed = character ? character->GetLatestBattlePass(kind) : nullptr;
    if (timed && timed->m_info) return timed->m_info;
    auto empty = std::make_shared<VxBattlePassNetInfo>();
    empty->m_group = static_cast<std::int32_t>(kind);
    return empty;
}

std::string VxBattlePassWindow::RemainText(double seconds) {
    return VxLangMgr::GetRemainTimeString(seconds);
}

bool VxBattlePassWindow::Init() {
    VxWindow::Init();
    m_posEndTime = FindChild("pos_end_time");
    m_posStagePass = FindChild("pos_stage_pass");
    m_gridCategory = FindChild("grid_category");
    // grid_stage is searched under pos_stage_pass, so that panel has to be found first; the same
    // goes for lab_premium under on_premium.
    m_gridStage = FindChild(m_posStagePass.get(), "grid_stage");
    m_sldTarget = FindChildComponent<engine::ui::Slider>("sld_target");
    m_labQuestName = FindChildComponent<engine::ui::Label>("lab_quest_name");
    m_labTarget = FindChildComponent<engine::ui::Label>("lab_target");
    m_labTargetNumber = FindChildComponent<engine::ui::Label>("lab_target_number");
    m_labRemain = FindChildComponent<engine::ui::Label>("lab_remain");
    m_texCostIcon = FindChild("tex_cost_icon");
    m_labCostCount = FindChildComponent<engine::ui::Label>("lab_cost_count");
    m_btnBuy = FindChild("btn_buy");
    m_onPremium = FindChild("on_premium");
    m_labPremium = FindChildComponent<engine::ui::Label>(m_onPremium.get(), "lab_premium");
    FindChild("sv_battlepass");
    m_list = FindChildComponent<engine::ui::RecycleGrid>("grid_battlepass");
    m_btnGetAll = FindChild("btn_get_all");
    VxBindClick(this, m_btnBuy.get(), &VxBattlePassWindow::OnClickBuy);

    // The starting kind matches the category button created as active below.
    m_kind = PassKind::BATTLE_PASS_DAILY;
    // Both grids and the button map are emptied together, so the map holds no buttons from an
    // earlier fill.
    VxUtil::DestroyChildren(m_gridCategory.get());
    VxUtil::DestroyChildren(m_gridStage.get());
    m_categoryButtons.clear();
    for (const CategoryButton& b : kMainCategories)
        AddCategoryButton(m_gridCategory.get(), CATEGORY_TEMPLATE, std::string(ToString(b.kind)),
                          ShopText(b.product), CATEGORY_GROUP, b.kind == PassKind::BATTLE_PASS_DAILY, true);
    // MAX is not a pass of its own here. It names the button for the whole stage category, which
    // SelectKind turns into the first stage level.
    AddCategoryButton(m_gridCategory.get(), CATEGORY_TEMPLATE, std::string(ToString(PassKind::MAX)),
                      VxWindowText(TEXT_STAGE_CATEGORY), CATEGORY_GROUP, false, true);
    for (const CategoryButton& b : kStageLevels)
        AddCategoryButton(m_gridStage.get(), SUBCATEGORY_TEMPLATE, std::string(ToString(b.kind)),
                          ShopText(b.product), STAGE_GROUP, b.kind == PassKind::BATTLE_PASS_TOP_STAGE_LV1,
                          false);
    // The layout runs after the last button is attached, so that it places the whole set.
    for (engine::GameObject* grid : {m_gridCategory.get(), m_gridStage.get()})
        if (auto* layout = grid ? grid->GetComponent<engine::ui::Grid>() : nullptr) layout->Reposition();
    VxBindClick(this, m_btnGetAll.get(), &VxBattlePassWindow::OnClickGetAll);
    return true;
}

// Clones one category button, captions it and files it by kind. Does nothing if the grid, the
// resources or the template is missing.
void VxBattlePassWindow::AddCategoryButton(engine::GameObject* grid, std::string_view tmpl, std::string name,
                                           std::string text, int group, bool active, bool limitLines) {
    VxResourceManager* resources = VxResourceManager::Instance();
    engine::GameObject* button = grid && resources ? resources->GetClone(std::string(tmpl)) : nullptr;
    if (!button) return;
    VxUtil::AttachChild(grid, button);
    button->SetName(name);
    if (engine::ui::Label* label = VxRowWidgets::Label(button, "lab_name")) {
        label->text = std::move(text);
        if (limitLines) {
            const VxLangMgr* lang = VxLangMgr::IfExists();
            // One line for Japanese, two for other languages or when no language manager exists.
            label->maxLineCount = lang && lang->CurrentLangIndex() == JAPANESE_LANGUAGE ? 1 : 2;
        }
    }
    if (auto* toggle = button->GetComponent<VxToggle>()) {
        // The categories and the stage levels use separate toggle groups, so a stage level can be
        // active alongside its category.
        toggle->group = group;
        toggle->startsActive = active;
    }
    VxBindClick(this, button, &VxBattlePassWindow::OnClickCategory);
    PassKind kind{};
    // The stage category button is kept apart from the map, because it has no records and gets its
    // mark from the stage levels together.
    if (name == ToString(PassKind::MAX))
        m_stageCategoryButton = button;
    else if (TryParse(name, kind))
        m_categoryButtons[kind] = button;
}

void VxBattlePassWindow::UpdateWindow() {
    // The marks cover the kinds that have buttons, while SelectKind redraws just the current one.
    UpdateCategoryMarks();
    SelectKind(m_kind);
}

void VxBattlePassWindow::Close() {
    // The marks system is told before the base class closes the window.
    if (VxRequiredSystem* marks = VxRequiredSystem::Instance()) marks->ExternalConfirmBattlePass();
    VxWindow::Close();
}

engine::GameObject* VxBattlePassWindow::GetCategoryButton(VxBattlePassKind kind) const {
    const auto it = m_categoryButtons.find(kind);
    return it == m_categoryButtons.end() ? nullptr : it->second.get();
}

// Switches the window to a kind and redraws it. It also serves as the refresh for the current
// kind, so it doesn't return early when the kind is unchanged.
void VxBattlePassWindow::SelectKind(VxBattlePassKind kind) {
    // The stage category as a whole opens on its first level; m_kind therefore never holds MAX.
    if (kind == PassKind::MAX) kind = PassKind::BATTLE_PASS_TOP_STAGE_LV1;
    m_kind = kind;
    Show(m_posEndTime, !IsStagePass(kind));
    Show(m_posStagePass, IsStagePass(kind));
    UpdateStageButtons();
    // The old rows have to go before ShowPass adds the new ones, and the cells are refreshed only
    // after that; otherwise rows of two kinds would mix.
    if (engine::ui::RecycleGrid* list = m_list.get()) list->ClearItem();
    ShowPass(kind);
    if (engine::ui::RecycleGrid* list = m_list.get()) list->UpdateAllCellData();
    Show(m_btnGetAll, HasClaimableReward());
}

// Writes the labels and price from the next step's shop product and appends the step rows. It
// doesn't clear the list, which SelectKind has done before the call.
void VxBattlePassWindow::ShowPass(VxBattlePassKind kind) {
    const std::shared_ptr<const VxBattlePassNetInfo> record = LatestRecord(kind);
    const VxBattlePassProgress progress = VxBattlePassProgress::Of(kind, *record, HasPass(*record));
    const VxDataManager* data = VxDataManager::IfExists();
    VxLangMgr* lang = VxLangMgr::Instance();
    const VxBattlePassData* next = progress.next;
    // The product hangs on the next step's pass name. Once no step is left there is no product,
    // and the price, step number and quest name go blank.
    const VxShopData* product =
        next && data ? data->GetShopDataByName(VxShopCategory::BATTLE_PASS, next->m_passName) : nullptr;
    const VxItemData* goods = product && data ? data->GetItemDataByString(product->m_costKind) : nullptr;
    if (engine::GameObject* icon = m_texCostIcon.get()) {
        icon->SetActive(true);
        if (auto* sprite = icon->GetComponent<engine::ui::Sprite>(); sprite && goods)
            sprite->spriteName = goods->IconName;
    }
    SetLabel(m_labCostCount,
             product ? VxStringFormat::Format("{0:n0}", product->m_costAmount) : std::string());
    if (engine::ui::Slider* slider = m_sldTarget.get()) slider->SetValue(static_cast<float>(progress.slider));
    const std::int32_t required = next ? next->m_questCount : 0;
    SetLabel(m_labTargetNumber, next ? VxStringFormat::Format("{0}", next->m_step) : std::string());
    SetLabel(m_labQuestName, product && lang ? lang->GetShopDescText(product->m_name) : std::string());
    SetLabel(m_labTarget, VxStringFormat::Format("{0} / {1}", record->m_value4, required));

    const VxCharacterInfo* character = Character();
    // Looked up again because LatestRecord hands out just the record, while the remaining time
    // sits in the timed entry around it.
    const auto timed = character ? character->GetLatestBattlePass(kind) : nullptr;
    UpdateRemainTime(timed.get());

    const bool hasPass = HasPass(*record);
    // While a purchase is under way the button stays hidden, even if the window is redrawn before
    // the pass arrives.
    Show(m_btnBuy, !hasPass && !m_isBuying);
    Show(m_onPremium, hasPass);

    engine::ui::RecycleGrid* list = m_list.get();
    const VxBattlePassList* steps = data ? data->GetBattlePassGroup(kind) : nullptr;
    if (!list || !steps) return;
    for (const auto& step : *steps) {
        if (!step) continue;
        auto cell = std::make_shared<VxBattlePassCellData>();
        // The rows share one record, so their locks and received marks agree with one another.
        cell->SetData(step.get(), record);
        list->AddItem(std::move(cell));
    }
}

// Shows a stage level's button once the free rewards of the level before it are taken up to the
// last step. If that step is 30 on level 1, an m_value6 of 30 shows level 2 and 29 hides it. The
// first level's button is not touched by this rule.
void VxBattlePassWindow::UpdateStageButtons() {
    const VxCharacterInfo* character = Character();
    const VxDataManager* data = VxDataManager::IfExists();
    if (!character || !data) return;
    for (const CategoryButton& b : kStageLevels) {
        const auto* list = character->GetBattlePassList(b.kind);
        if (!list || list->empty() || !list->back() || !list->back()->m_info) continue;
        const VxBattlePassData* last = data->GetLastCompleteBattlePassData(b.kind);
        const auto higher = static_cast<PassKind>(static_cast<std::int32_t>(b.kind) + 1);
        engine::GameObject* button = GetCategoryButton(higher);
        // GetCategoryButton answers null for a kind without a button, so a level with no successor
        // is skipped.
        if (!last || !button) continue;
        button->SetActive(list->back()->m_info->m_value6 >= last->m_step);
    }
}

void VxBattlePassWindow::UpdateCategoryMarks() {
    const VxCharacterInfo* character = Character();
    bool stageMark = false;
    // Looks at the whole list of records of a kind, not just the latest, so an older pass with an
    // unclaimed reward still marks its button.
    for (const auto& [kind, button] : m_categoryButtons) {
        const auto* list = character ? character->GetBattlePassList(kind) : nullptr;
        if (!list || !button) continue;
        // The mark is cleared first and set again at the first claimable record, where the search
        // can stop.
        VxRequiredSystem::SetRequiredNew(button.get(), false);
        for (const auto& timed : *list) {
            if (!timed || !timed->m_info) continue;
            if (!VxBattlePassProgress::Of(kind, *timed->m_info, HasPass(*timed->m_info)).AnyClaimable())
                continue;
            VxRequiredSystem::SetRequiredNew(button.get(), true);
            if (IsStagePass(kind)) stageMark = true;
            break;
        }
    }
    // One claimable stage level is enough to mark the stage category, whose button covers them
    // all.
    VxRequiredSystem::SetRequiredNew(m_stageCategoryButton.get(), stageMark);
}

// Refreshes the time labels without rebuilding the list. The entry is found again by the
// remembered kind and pass id, so no pointer into the character's data is kept between calls.
void VxBattlePassWindow::UpdateRemainTime() {
    if (!m_remainInfo) return;
    const VxCharacterInfo* character = Character();
    const auto timed =
        character ? character->GetBattlePassInfo(m_remainInfo->first, m_remainInfo->second) : nullptr;
    UpdateRemainTime(timed.get());
}

void VxBattlePassWindow::UpdateRemainTime(const VxTimedBattlePassInfo* info) {
    // Without an entry the labels and the remembered pass stay as they were.
    if (!info || !info->m_info) return;
    const VxBattlePassNetInfo& record = *info->m_info;
    m_remainInfo = std::make_pair(static_cast<PassKind>(record.m_group), record.m_passId);
    const VxTimedBattlePassPackageInfo* package = PackageOf(record);
    // The daily pass shows the time left of both the pass and the bought package; the other kinds
    // show a fixed text for the package.
    if (m_kind == PassKind::BATTLE_PASS_DAILY) {
        SetLabel(m_labRemain, RemainText(info->m_remainTime));
        if (!package) return;
        if (package->m_remainTime > 0) {
            // A started day counts in full: 200000 seconds are 2.31 days, cut to 2 and shown as 3,
            // and the last hour still shows 1.
            const double days = std::trunc(package->m_remainTime / 86400.0);
            const double shown = days + 1;
            // The range is checked as a double before the cast, because converting a value that
            // doesn't fit the integer is undefined. Such a value gets the text without days.
            SetLabel(m_labPremium,
                     shown > 0 && shown < static_cast<double>(std::numeric_limits<std::int32_t>::max())
                         ? VxWindowText(TEXT_PASS_DAYS, static_cast<std::int32_t>(shown))
                         : VxWindowText(TEXT_PASS_OPEN));
        } else {
            SetLabel(m_labPremium, VxWindowText(TEXT_PASS_OPEN));
        }
        return;
    }
    // For these kinds the remaining time is written only if the record carries a text in m_text.
    if (!record.m_text.empty()) SetLabel(m_labRemain, RemainText(info->m_remainTime));
    if (package) SetLabel(m_labPremium, VxWindowText(TEXT_PASS_OPEN));
}

// Clearing the flag doesn't bring the button back by itself; the next ShowPass decides that from
// the flag and the pass.
void VxBattlePassWindow::SetBuyingBattlePass(bool flag) {
    m_isBuying = flag;
    if (flag) Show(m_btnBuy, false);
}

// Decides over the button that claims everything, from the latest record of the current kind.
// Without a record nothing is claimable. Progress is told whether the player owns the ad skip.
bool VxBattlePassWindow::HasClaimableReward() const {
    const VxCharacterInfo* character = Character();
    const auto timed = character ? character->GetLatestBattlePass(m_kind) : nullptr;
    if (!timed || !timed->m_info) return false;
    return VxBattlePassProgress::Of(m_kind, *timed->m_info, HasPass(*timed->m_info))
        .GetAllClaimable(OwnsAdSkip());
}

void VxBattlePassWindow::OnClickCategory(engine::Ref<engine::GameObject> clicked) {
    engine::GameObject* button = clicked.get();
    PassKind kind{};
    // Clicking the kind already shown does nothing, so the list isn't rebuilt and no sound is
    // played.
    if (!button || !TryParse(button->name(), kind) || kind == m_kind) return;
    SelectKind(kind);
    if (VxSoundManager::Exists()) VxSoundManager::Instance()->PlaySoundFx(std::string(CATEGORY_SOUND));
}

void VxBattlePassWindow::OnClickGetAll() {
    // Checked again at the click, since the records may have changed after the button was shown.
    if (!HasClaimableReward()) return;
    SendReward(*LatestRecord(m_kind), VxBattlePassRewardKind::ALL);
    // Hidden right after sending, so a second click can't repeat the request; the next SelectKind
    // shows it again if something is left.
    Show(m_btnGetAll, false);
}

void VxBattlePassWindow::OnClickBuy() {
    const VxDataManager* data = VxDataManager::IfExists();
    // The product is taken from step 1 and not from the next step as in ShowPass, so it is found
    // even when the player has completed the last step.
    const VxBattlePassData* first = data ? data->GetBattlePassData(m_kind, 1) : nullptr;
    const VxShopData* product =
        first ? data->GetShopDataByName(VxShopCategory::BATTLE_PASS, first->m_passName) : nullptr;
    VxMy* my = VxMy::Instance();
    // Too few goods end the click here, before any question is asked.
    if (!product || !my || !my->IsEnoughPrice(product->m_costKind, product->m_costAmount)) return;
    const std::int32_t productId = product->m_idx;
    // The box may be answered after the window is gone, so the callback holds a Ref and tests it
    // before use; the product id is copied for the same reason. The request doesn't depend on the
    // window and is sent either way.
    const engine::Ref<VxBattlePassWindow> self(this);
    VxShowTextBox(
        VxMessageBoxType::OK_CANCEL, TEXT_BUY_CONFIRM, [self, productId](engine::Ref<engine::GameObject>) {
            if (VxNet* net = VxNet::Instance())
                net->REQ_BUY_ITEM(static_cast<std::int32_t>(VxShopCategory::BATTLE_PASS), productId, 1);
            // Hides the buy button until the flag is cleared, so that the same pass isn't ordered
            // twice while the answer is awaited.
            if (VxBattlePassWindow* window = self.get()) window->SetBuyingBattlePass(true);
        });
}
