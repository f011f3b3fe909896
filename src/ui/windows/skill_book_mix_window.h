#pragma once
// VxSkillBookMixWindow: five different owned skill books of one tier are mixed by the server into a
// random book of the next tier. The window offers the owned books of the chosen tier, keeps the
// player's picks in order and sends the mix request for exactly five.
//
// Decisions:
// - The tier toggles are the children of "grid_category", tiers 2, 3, 4, ... in child order.
// - A pick is one owned item; the same item twice is refused with text 282.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/object.h"
#include "engine/ref.h"
#include "ui/framework/window.h"

class VxItemInfo;

class VxSkillBookMixWindow : public VxWindow {
    ENGINE_COMPONENT(VxSkillBookMixWindow, VxWindow)

public:
    static constexpr int FIRST_TIER = 2;
    static constexpr int TIER_GROUP = 100011;
    static constexpr int TEXT_RESULT_NAME = 281;
    static constexpr int TEXT_DUPLICATE = 282;
    static constexpr int TEXT_TOO_FEW = 283;
    static constexpr std::array<const char*, 1> RESOURCES = {"gui/cell_item_skillbook_simple"};

    bool Init() override;
    // Selects the current tier again.
    void UpdateWindow() override;
    // Clears the picks and the candidates, then selects the current tier.
    virtual void Refresh();

    // A tier other than the current one clears the picks; then the result and both grids.
    void SelectTier(int tier);
    // Nothing with five picks; 282 for an item already picked; else appended.
    void AddSelection(const std::shared_ptr<VxItemInfo>& item);
    // The first pick of that item code goes.
    void RemoveSelection(std::int32_t code);
    void OnClickAutoSelect();
    void OnClickMix();

    int Tier() const { return m_tier; }
    const std::vector<std::shared_ptr<VxItemInfo>>& Selection() const { return m_selection; }
    const std::vector<std::shared_ptr<VxItemInfo>>& Candidates() const { return m_candidates; }

private:
    void OnClickTier(engine::Ref<engine::GameObject> sender);
    void BuildSelection();
    void BuildCandidates();

    int m_tier = FIRST_TIER;
    std::vector<std::shared_ptr<VxItemInfo>> m_selection;
    std::vector<std::shared_ptr<VxItemInfo>> m_candidates;
    engine::Ref<engine::GameObject> m_result, m_selectionGrid, m_candidateGrid;
};
