/*
 * Throws from Update whenever the counter runs out, resetting it first so the next frame counts
 * down.
 */
#include "ui/devtools/crash_report_tester.h"
#if VX_DEVELOPMENT_TOOLS
#include <stdexcept>

void VxCrashReportTester::Awake() {
    gameObject().SetKeepAcrossLoads(true);
}

void VxCrashReportTester::Update() {
    if (m_counter < 1) {
        m_counter = PERIOD;
        throw std::runtime_error(MESSAGE);
    }
    --m_counter;
}
#endif
