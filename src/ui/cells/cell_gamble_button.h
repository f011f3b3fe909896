#pragma once
// VxCellGambleButton: one draw button of the shop's draw page: what a press costs (an item amount or a
// rewarded advertisement), how many draws it makes and the advertisement draws left today. A press
// checks the cool-down, the daily limit and the currency, then sends the draw.
//
// Decisions:
// - The advertisement itself is shown by the advertisement system (VxAdsSystem), and only its reward
//   sends the draw; with no advertisement system the press logs an error and sends nothing, so a draw
//   is never given away.
// - The advertisement draw record's used count is the record's third value.
#include <cstdint>
#include <string>

#include "core/util/behaviour.h"
#include "data/tables/gamble_tables.h"
#include "engine/ref.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

class VxCellGambleButton : public VxBehaviour {
    ENGINE_COMPONENT(VxCellGambleButton, VxBehaviour)
    ENGINE_FIELDS(
        VxCellGambleButton,
        (m_labGambleCount)(m_labGambleLimit)(m_rootAd)(m_labWaitTime)(m_labAdText)(m_rootCost)(m_texCostItemIcon)(m_labCostCount))

public:
    static constexpr int TEXT_COUNT = 58;
    static constexpr int TEXT_AD_FREE = 46;
    static constexpr int TEXT_AD = 47;
    static constexpr int TEXT_LIMIT = 59;
    static constexpr int TEXT_NO_COST = 32;
    static constexpr int TEXT_CAPTION = 6;

    // The advertisement draws: WEAPON_AD, RING_AD, HOLY_AD and SKILL_AD (the holy level 2 and 3
    // advertisement kinds are paid draws).
    static bool IsAdGamble(VxGambleKind kind);
    // The hunter record whose 0 makes the next advertisement draw of the kind free; UNKNOWN for none.
    static int FirstAdRecord(VxGambleKind kind);
    static bool IsFirstAdFree(VxGambleKind kind);

    void Start() override;
    void Update() override;

    // row: the draw; count: draws per press; the third value is not used; bundle: the large pack at the
    // bundle price.
    void SetData(const VxShopGambleData* row, std::int32_t count, std::int32_t unused, bool bundle);
    void OnClickGamble();

    const VxShopGambleData* Row() const { return m_row; }
    std::int32_t Count() const { return m_count; }
    double Price() const { return m_price; }

    engine::Ref<engine::ui::Label> m_labGambleCount;
    engine::Ref<engine::ui::Label> m_labGambleLimit;
    engine::Ref<engine::GameObject> m_rootAd;
    engine::Ref<engine::ui::Label> m_labWaitTime;
    engine::Ref<engine::ui::Label> m_labAdText;
    engine::Ref<engine::GameObject> m_rootCost;
    engine::Ref<engine::ui::Sprite> m_texCostItemIcon;
    engine::Ref<engine::ui::Label> m_labCostCount;

private:
    void Send() const;

    const VxShopGambleData* m_row = nullptr;  // shared table row
    std::int32_t m_count = 0;
    double m_price = 0.0;
};
