#pragma once
// VxCellPassiveInfo: one passive of the character tab's passive pages ("gui/cell_passive_info"): its
// level, effect and price, levelled while its button is held. Each step is applied at once on the
// client (working level up, working amount of the cost goods down, hunter stats recomputed); the new
// total level goes to the server in one request on release, when the money runs out or at the
// maximum.
//
// Decisions:
// - The PASSIVE row's page group follows the passive type (GO_ 0, ST_ 1, CW_ 2); its cost goods are
//   the row's cost item, else gold for the growth passives and level points for the stat passives;
//   its cost base and cost growth are the row's second whole number and its first value.
// - Before the request the cost goods' confirmed amount is kept (the game state's pending passive),
//   so a refusal puts it back along with the answer's level.
// - A row without a cost goods row never levels: the press does nothing.
// - The description text is a format with "{0}" for the value: it is filled with the figure the cell
//   shows after it, rather than shown with its placeholder.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/object.h"
#include "engine/ref.h"

struct VxPassiveData;
class VxItemData;
class VxItemInfo;
enum class VxPassiveType : std::int32_t;

class VxCellPassiveInfo : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxCellPassiveInfo, engine::MonoBehaviour)

public:
    static constexpr std::string_view TEMPLATE = "gui/cell_passive_info";
    static constexpr std::string_view SOUND_LOOP = "ui_enchant_2";
    static constexpr float HOLD_WAIT = 1.0f;
    static constexpr int TEXT_NO_LEVEL = 65;
    static constexpr int TEXT_LOCK = 66;
    static constexpr const char* GOLD_NAME = "골드";
    static constexpr const char* LEVEL_POINT_NAME = "레벨 포인트";
    static constexpr std::string_view HIT_FX = "gui_hit_line_1";
    static constexpr std::string_view HIT_SOUND = "sfx_behit_blade_04";

    // The page a passive type is listed on (0 growth, 1 level points, 2 special); -1 for none.
    static int PageGroupOf(VxPassiveType type);
    // The goods a row's levels are paid with.
    static std::string CostGoodsName(const VxPassiveData& row);
    // The price of `step` levels from level: special passives level + 1, the others the level formula
    // with the row's cost base and growth; truncated.
    static double CostOf(const VxPassiveData& row, std::int64_t level, std::int64_t step);
    // The hit effect of a level-up button: HIT_FX over it (2 s, scale 1) and HIT_SOUND.
    static void PlayHitEffect(engine::GameObject* button);

    void Init();
    void SetData(const VxPassiveData* row, std::int64_t count);
    void UpdateInfo(std::int64_t count);
    void OnPressEnchant(bool pressed);
    void Update() override;
    void OnDestroy() override;
    // The hit effect on this cell's button; nothing of the cell calls it.
    void ActiveVFx();

    const VxPassiveData* Row() const { return m_row; }
    std::int64_t Step() const { return m_step; }
    double Cost() const { return m_cost; }
    double Spent() const { return m_spent; }
    bool IsHolding() const { return m_holding; }
    bool IsEffectOn() const { return m_effectOn; }

private:
    void FindCostItem();
    void LevelUpOnce();
    void SendPending();
    void SetActiveVFx(bool on);
    double CurrentAmount() const;

    const VxPassiveData* m_row = nullptr;
    const VxItemData* m_costRow = nullptr;
    std::shared_ptr<VxItemInfo> m_costItem;
    std::int64_t m_step = 1;
    double m_cost = 0;
    double m_spent = 0;
    bool m_effectOn = false;
    engine::Ref<engine::GameObject> m_loopSound;
    bool m_holding = false;
    float m_holdTimer = HOLD_WAIT;
    bool m_inited = false;
};
