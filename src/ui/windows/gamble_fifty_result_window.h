#pragma once
// VxGambleFiftyResultWindow: the items of one draw, up to 50 at once ("root_gamble_fifty_result"),
// revealed one by one or all together, with draw-again at the same kind and count. With its automatic
// toggle on it draws again after each reveal while the currency lasts. While it is open the same
// window serves every further draw.
//
// Decisions:
// - When a later draw brings a different number of items than there are cells, the cells are built
//   again and the 10 or 50 layout is chosen again, so a longer result is never cut or overrun.
// - The draw lock is cleared at each automatic step and on close, as the answer's handler expects.
#include <cstdint>
#include <string_view>
#include <vector>

#include "data/tables/gamble_tables.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "ui/framework/window.h"

class VxGambleItemFx;
class VxItemData;
class VxShopGambleData;
namespace engine::ui {
class Toggle;
}

class VxGambleFiftyResultWindow : public VxWindow {
    ENGINE_COMPONENT(VxGambleFiftyResultWindow, VxWindow)

public:
    static constexpr int LARGE_LAYOUT = 50;
    static constexpr int TEXT_AGAIN_COUNT = 133;
    static constexpr int TEXT_NO_COST = 32;
    static constexpr int TEXT_CAPTION = 6;
    static constexpr std::string_view OPEN_TRACK = "Stay Strong (Unbreakable)";
    static constexpr std::string_view CLOSE_TRACK = "Battle Loop #4";

    bool Init() override;
    void Close() override;
    // Keeps the kind; the count is the game state's draw result list's; cells are (re)built when their
    // number differs from it.
    void SetGambleInfo(VxGambleKind kind);
    // Price, owned amount and the draw-again button, then the reveal.
    void UpdateFiftyGamble();
    void SetVisibleGambleButton(bool visible);
    void Shake();

    // Enough of the cost item for the next draw.
    bool HasEnoughCost() const;
    // The bundle price applies: WEAPON or RING with 50 items, SKILL with 10.
    static bool IsBundle(const VxShopGambleData& row, std::int32_t count);

    void OnClickAgain();
    void OnClickConfirm();

    VxGambleKind Kind() const { return m_kind; }
    std::int32_t Count() const { return m_count; }
    double Price() const { return m_price; }
    const std::vector<engine::Ref<VxGambleItemFx>>& Cells() const { return m_cells; }
    bool IsLargeLayout() const { return m_large; }

private:
    void BuildCells();
    void StartReveal();
    void ShowEndControls();
    void AutoStep();

    VxGambleKind m_kind = VxGambleKind::UNKNOWN;
    std::int32_t m_count = 0;
    const VxShopGambleData* m_row = nullptr;
    const VxItemData* m_costItem = nullptr;
    double m_price = 0.0;
    bool m_large = false;
    std::vector<engine::Ref<VxGambleItemFx>> m_cells;
    engine::RoutineHandle m_reveal;

    engine::GameObject* m_layout50 = nullptr;
    engine::GameObject* m_layout10 = nullptr;
    engine::GameObject* m_grid50 = nullptr;
    engine::GameObject* m_grid10 = nullptr;
    engine::GameObject* m_posHave = nullptr;
    engine::GameObject* m_btnConfirmAd = nullptr;
    engine::GameObject* m_btnConfirm = nullptr;
    engine::GameObject* m_btnAgain = nullptr;
    engine::GameObject* m_posAuto = nullptr;
    engine::Ref<engine::ui::Toggle> m_tglAuto;
    engine::Ref<engine::ui::Toggle> m_tglSkip;
};
