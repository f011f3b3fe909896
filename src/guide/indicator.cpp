/*
 * Each tick turns the transaction count into one show or hide request through the installed link;
 * a missing link is logged once.
 */
#include "guide/indicator.h"

#include "engine/log.h"
#include "net/client/transaction_queue.h"

void VxIndicator::Tick() {
    if (!m_enabled) return;
    const int count = VxTransactionQueue::Exists() ? VxTransactionQueue::Instance().Count() : 0;
    Show(count > 0);
}

void VxIndicator::ForcedDeactive() {
    // Cleared first, so later ticks return early unless Init runs again.
    m_enabled = false;
    Show(false);
}

void VxIndicator::Show(bool show) {
    if (!Links().setActiveIndicator) {
        static bool reported = false;  // once, not every frame
        if (!reported)
            engine::Log::Error(
                "VxIndicator: the window manager's indicator is not linked (setActiveIndicator)");
        reported = true;
        return;
    }
    Links().setActiveIndicator(show);
}
