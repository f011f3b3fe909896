#pragma once
// VxElementMode: one floor of an element dungeon, the gateway fight with the floor's element row: its
// monsters (ordinary ones, then the boss), its wave file, its background and its time limit; the boss
// bar shows the whole floor's remaining HP.
//
// Decisions:
// - An index without an element row refuses the run as a gateway step without a row does.
// - The camera is placed for the origin with following off through the start spot, as in the gateway.
#include <cstdint>

#include "modes/wave_fight_mode.h"

struct VxDungeonElementData;

class VxElementMode : public VxWaveFightMode {
    ENGINE_COMPONENT(VxElementMode, VxWaveFightMode)

public:
    void READY_ENTER() override;
    void PLAY_ENTER() override { EnterWavePlay(); }
    void CLEAR_ENTER() override { EnterWaveClear(VxDungeonType::ELEMENT, &Index); }
    void FAIL_ENTER() override { EnterWaveFail(VxDungeonType::ELEMENT, &Index); }

    const VxDungeonElementData* ElementData() const { return m_elementData; }

protected:
    void SetUpRun() override;
    void GenerateStep() override;

private:
    static std::uint64_t Index();
    static const VxDungeonElementData* RowOf(std::uint64_t index);

    const VxDungeonElementData* m_elementData = nullptr;
};
