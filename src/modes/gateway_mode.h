#pragma once
// VxGatewayMode: one attempt at the promotion gateway of the character's current step. The hunter walks
// in from behind the start line, the spots of "GATEWAY_WAVE" release the step's monsters, and the run
// is won when every one is dead within the step's time limit, lost when the hunter dies or the time
// runs out; the leave request follows after the configured clear wait or 3 s.
//
// Decisions:
// - A step without a DUNGEON_GATEWAY row refuses the run: READY logs an error, sends no ready request
//   and the mode stays in READY.
#include <cstdint>

#include "modes/wave_fight_mode.h"

struct VxDungeonGatewayData;

class VxGatewayMode : public VxWaveFightMode {
    ENGINE_COMPONENT(VxGatewayMode, VxWaveFightMode)

public:
    void READY_ENTER() override;
    void PLAY_ENTER() override { EnterWavePlay(); }
    void CLEAR_ENTER() override { EnterWaveClear(VxDungeonType::GATEWAY, &Step); }
    void FAIL_ENTER() override { EnterWaveFail(VxDungeonType::GATEWAY, &Step); }

    const VxDungeonGatewayData* GatewayData() const { return m_gatewayData; }

protected:
    void SetUpRun() override;
    void GenerateStep() override;

private:
    static std::uint64_t Step();

    const VxDungeonGatewayData* m_gatewayData = nullptr;
};
