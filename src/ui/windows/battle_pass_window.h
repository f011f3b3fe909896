#pragma once
// VxBattlePassWindow ("root_battle_pass"): the season passes. Category buttons choose the pass kind
// (daily, achievement, mission, and the stage pass with its five levels); the list shows one
// VxBattlePassCell per step with its free, advert and pass tiers; the window shows the progress
// towards the next step, the remaining time, the pass price and claims everything claimable at once.
// The server decides every claim; the window reads the character's pass records and VxMy's pass
// packages and is refreshed by the handlers after each answer or push.
//
// Decisions:
// - A kind with a button but no record from the server is shown as a record whose counters are all
//   0 (nothing reached, nothing claimable), never read through a missing record.
// - The record whose remaining time is shown is kept by its kind and id and looked up again on every
//   frame, so a push that replaces the record never leaves the window reading the old one.
// - A cell keeps its record by shared ownership, never a pointer into the character's lists.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/kinds/battle_pass_kind.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui/recycle.h"
#include "model/game_records.h"
#include "ui/framework/window.h"
#include "wire/messages/records.h"

class VxBattlePassData;
class VxCellItemReward;
class VxPassRewardButton;
namespace engine::ui {
class Label;
class RecycleGrid;
class Slider;
}  // namespace engine::ui

#define VX_BATTLE_PASS_REWARD_KINDS(X) X(DEFAULT, 0) X(AD, 1) X(BATTLE_PASS, 2) X(ALL, 3) X(MAX, 4)
ENGINE_ENUM(VxBattlePassRewardKind, std::int32_t, VX_BATTLE_PASS_REWARD_KINDS)

// What one pass record shows against its kind's steps: the reached and the next step, the progress
// bar and the claimable tiers. Every field follows from the record, the steps and two flags.
struct VxBattlePassProgress {
    const VxBattlePassData* reached = nullptr;  // the last step whose required count is met
    const VxBattlePassData* next = nullptr;     // the first step above the count, else the last step
    double slider = 0.0;                        // quest count over the next step's required count
    bool free = false;
    bool ad = false;
    bool pass = false;

    // A category mark: any tier, the advert tier whether or not the player skips advertisements.
    bool AnyClaimable() const { return free || ad || pass; }
    // The get-all button: the advert tier counts only with the advertisement skip.
    bool GetAllClaimable(bool adSkip) const { return free || (adSkip && ad) || pass; }

    static VxBattlePassProgress Of(VxBattlePassKind kind, const VxBattlePassNetInfo& record, bool hasPass);
};

// One row of the step list: the step and the record it is shown for.
struct VxBattlePassCellData : engine::ui::RowData {
    std::shared_ptr<const VxBattlePassNetInfo> m_info;
    const VxBattlePassData* m_row = nullptr;

    void SetData(const VxBattlePassData* row, std::shared_ptr<const VxBattlePassNetInfo> info) {
        m_row = row;
        m_info = std::move(info);
    }
};

class VxBattlePassCell : public engine::ui::RecycleCell {
    ENGINE_COMPONENT(VxBattlePassCell, engine::ui::RecycleCell)
    ENGINE_FIELDS(
        VxBattlePassCell,
        (m_descNo)(m_rewardButtonBase)(m_rewardButtonAd)(m_rewardButtonPass)(m_itemBase)(m_itemAd)(m_itemPass))

public:
    void Awake() override;
    void UpdateData(engine::ui::RowData& data) override;

    // Single claims of the cell's step; each tests only its own counter (the server tests the rest).
    void OnClickFree();
    void OnClickAd();
    void OnClickPass();

    const VxBattlePassCellData* Data() const { return m_data.get(); }

    engine::Ref<engine::ui::Label> m_descNo;
    engine::Ref<VxPassRewardButton> m_rewardButtonBase;
    engine::Ref<VxPassRewardButton> m_rewardButtonAd;
    engine::Ref<VxPassRewardButton> m_rewardButtonPass;
    std::vector<engine::Ref<VxCellItemReward>> m_itemBase;
    std::vector<engine::Ref<VxCellItemReward>> m_itemAd;
    std::vector<engine::Ref<VxCellItemReward>> m_itemPass;

private:
    std::shared_ptr<VxBattlePassCellData> m_data;
};

class VxBattlePassWindow : public VxWindow {
    ENGINE_COMPONENT(VxBattlePassWindow, VxWindow)

public:
    static constexpr std::string_view CATEGORY_TEMPLATE = "gui/cell_pass_category";
    static constexpr std::string_view SUBCATEGORY_TEMPLATE = "gui/cell_pass_subcategory";
    static constexpr std::string_view CATEGORY_SOUND = "ui_popup_1";
    static constexpr int CATEGORY_GROUP = 100005;
    static constexpr int STAGE_GROUP = 100006;
    static constexpr int TEXT_STAGE_CATEGORY = 35;
    static constexpr int TEXT_PASS_OPEN = 37;
    static constexpr int TEXT_PASS_DAYS = 38;
    static constexpr int TEXT_BUY_CONFIRM = 42;
    static constexpr int JAPANESE_LANGUAGE = 3;

    bool Init() override;
    void UpdateWindow() override;
    void Close() override;

    void SelectKind(VxBattlePassKind kind);
    void UpdateRemainTime();
    void UpdateRemainTime(const VxTimedBattlePassInfo* info);
    void SetBuyingBattlePass(bool flag);
    engine::GameObject* GetCategoryButton(VxBattlePassKind kind) const;
    engine::GameObject* StageCategoryButton() const { return m_stageCategoryButton.get(); }
    static bool IsStagePass(VxBattlePassKind kind);
    bool HasClaimableReward() const;

    void OnClickCategory(engine::Ref<engine::GameObject> clicked);
    void OnClickGetAll();
    void OnClickBuy();

    VxBattlePassKind Kind() const { return m_kind; }
    bool IsBuying() const { return m_isBuying; }
    engine::ui::RecycleGrid* List() const { return m_list.get(); }

    // The latest record of a kind, or a record of that kind with every counter 0 when none was sent.
    static std::shared_ptr<const VxBattlePassNetInfo> LatestRecord(VxBattlePassKind kind);
    static bool HasPass(const VxBattlePassNetInfo& record);
    // The time text of the label "lab_remain" for that many seconds.
    static std::string RemainText(double seconds);

private:
    void ShowPass(VxBattlePassKind kind);
    void UpdateStageButtons();
    void UpdateCategoryMarks();
    void AddCategoryButton(engine::GameObject* grid, std::string_view tmpl, std::string name,
                           std::string text, int group, bool active, bool limitLines);

    VxBattlePassKind m_kind = VxBattlePassKind::BATTLE_PASS_DAILY;
    bool m_isBuying = false;
    std::map<VxBattlePassKind, engine::Ref<engine::GameObject>> m_categoryButtons;
    engine::Ref<engine::GameObject> m_stageCategoryButton;
    // The record whose time is shown, by kind and id.
    std::optional<std::pair<VxBattlePassKind, std::uint64_t>> m_remainInfo;

    engine::Ref<engine::GameObject> m_posEndTime;
    engine::Ref<engine::GameObject> m_posStagePass;
    engine::Ref<engine::GameObject> m_gridCategory;
    engine::Ref<engine::GameObject> m_gridStage;
    engine::Ref<engine::ui::Slider> m_sldTarget;
    engine::Ref<engine::ui::Label> m_labQuestName;
    engine::Ref<engine::ui::Label> m_labTarget;
    engine::Ref<engine::ui::Label> m_labTargetNumber;
    engine::Ref<engine::ui::Label> m_labRemain;
    engine::Ref<engine::GameObject> m_texCostIcon;
    engine::Ref<engine::ui::Label> m_labCostCount;
    engine::Ref<engine::GameObject> m_btnBuy;
    engine::Ref<engine::GameObject> m_onPremium;
    engine::Ref<engine::ui::Label> m_labPremium;
    engine::Ref<engine::ui::RecycleGrid> m_list;
    engine::Ref<engine::GameObject> m_btnGetAll;
};
