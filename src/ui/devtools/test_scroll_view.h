#pragma once
// VxTestScrollView: centres the stage cells of a scroll view one after the other (1 to 40, then 1
// again). The cell table is filled from the stage cells under m_grid at the start. Development builds
// only.
#include "core/base/build_config.h"
#if VX_DEVELOPMENT_TOOLS
#include <cstdint>
#include <map>

#include "engine/object.h"
#include "engine/ref.h"

class VxCellStage;
namespace engine::ui {
class Centering;
class ScrollView;
}  // namespace engine::ui

class VxTestScrollView : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxTestScrollView, engine::MonoBehaviour)
    ENGINE_FIELDS(VxTestScrollView, (m_sv)(m_grid)(m_root)(m_coc))

public:
    static constexpr std::int32_t LAST_NUMBER = 40;

    void Start() override;
    void CenterOnNext();
    void OnCenterFinished();
    std::int32_t CurrentNumber() const { return m_number; }

    engine::Ref<engine::ui::ScrollView> m_sv;
    engine::Ref<engine::GameObject> m_grid;
    engine::Ref<engine::GameObject> m_root;
    engine::Ref<engine::ui::Centering> m_coc;
    std::map<std::int32_t, engine::Ref<VxCellStage>> m_stageCells;

private:
    std::int32_t m_number = 1;
};
#endif
