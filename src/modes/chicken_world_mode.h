#pragma once
// VxChickenWorldMode: one 60-second chicken-world run. The run's server records become chickens that
// keep appearing on a field around the hunter; kills are reported in batches of 200 during the run and
// the rest with the leave request. Every chicken appeared and killed clears the run, the time out fails
// it, the hunter's death ends nothing; both ends report VICTORY. When the result window's count-down
// ends, the run can enter the chicken world again by itself.
//
// Decisions:
// - The character's chicken world index is the current chicken world id of its dungeon state
//   (ChickenWorldId), sent widened with its sign.
#include <cstdint>

#include "modes/dungeon_mode.h"

class VxChickenWorldMode : public VxDungeonMode {
    ENGINE_COMPONENT(VxChickenWorldMode, VxDungeonMode)

public:
    static constexpr const char* TICKET_GOODS = "치킨 월드 티켓";
    static constexpr std::int32_t KILL_REPORT_AT = 200;

    void SetAutoChallenge(bool on) { m_isAutoChallenge = on; }
    bool IsAutoChallenge() const { return m_isAutoChallenge; }
    // The end-of-run choice: the chicken world again with the switch on and a ticket owned, else the
    // stage; the switch does not change.
    void AutoChallenge();
    // 200 or more hunted ids waiting: one kill report.
    static void CheckNextMonsterInfo();
    static std::uint64_t Index();

    void READY_ENTER() override;
    void PLAY_ENTER() override;
    void PLAY_UPDATE() override;
    void PLAY_EXIT() override { ExitPlay(); }
    void CLEAR_ENTER() override { EnterReportedClear(&SendLeave); }
    void FAIL_ENTER() override { EnterReportedFail(&SendLeave); }
    void FAIL_EXIT() override { ExitFail(); }

protected:
    void SetUpRun() override;

private:
    static void SendLeave();

    bool m_isAutoChallenge = false;
};
