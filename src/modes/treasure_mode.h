#pragma once
// VxTreasureMode: one timed treasure run. Every server record of the run becomes a chest placed in a
// line ahead of the hunter; the hunter breaks as many as it can in 60 s. Breaking every chest clears
// the run, the hunter's death or the time out fails it, and both ends report VICTORY (the server
// rewards the chests broken, which the leave request lists).
//
// Decisions:
// - The character's treasure index is the current treasure id of its dungeon state (TreasureId),
//   sent widened with its sign.
// - A treasure index without a DUNGEON_TREASURE row still runs: the row is only looked up here.
#include <cstdint>

#include "modes/wave_fight_mode.h"

struct VxDungeonTreasureData;

class VxTreasureMode : public VxWaveFightMode {
    ENGINE_COMPONENT(VxTreasureMode, VxWaveFightMode)

public:
    static constexpr float HUNTER_EXTRA_MOVE_SPEED = 16.0f;

    void READY_ENTER() override;
    void PLAY_ENTER() override;
    void CLEAR_ENTER() override { EnterReportedClear(&SendLeave); }
    void FAIL_ENTER() override { EnterReportedFail(&SendLeave); }

    const VxDungeonTreasureData* TreasureData() const { return m_treasureData; }
    static std::uint64_t Index();

protected:
    void SetUpRun() override;
    void GenerateStep() override;

private:
    static void SendLeave();

    const VxDungeonTreasureData* m_treasureData = nullptr;
};
