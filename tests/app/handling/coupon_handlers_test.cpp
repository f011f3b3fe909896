// The coupon answer: a success shows each reward in the order popup, each failure its box, and a
// result past the known ones nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../support/item_peer.h"
#include "data/lang/lang_mgr.h"
#include "data/reader/data_manager.h"
#include "guide/order_popup_system.h"
#include "host_handler_fixture.h"
#include "wire/messages/bodies.h"

namespace {

// VxOrderPopupSystem::Links() hands out one shared set of hooks, so the fixture swaps in a
// recorder for each test and puts the earlier set back afterwards. The handler itself runs
// unchanged; its gains arrive here as text.
class CouponHandlersTest : public vx_test::HostHandlerTest {
protected:
    void SetUp() override {
        HostHandlerTest::SetUp();
        // A fatal failure in the base SetUp ends that function alone, so without this check the
        // lines below would run on a half-built fixture.
        if (HasFatalFailure()) return;
        auto& general = VxDataManager::Instance()->m_langTable.GetOrAdd(0);
        for (int id : {5, 327, 329}) general.TryAdd(id, VxTestText(id));
        VxLangMgr::Instance()->SetLanguage(0);
        saved = VxOrderPopupSystem::Links();
        VxOrderPopupSystem::Links().addItemInfo = [this](std::int32_t code, double amount) {
            // The amount arrives as a double. The cast makes 500.0 read "500"; to_string on the
            // double would give "500.000000".
            gains.push_back(std::to_string(code) + "x" + std::to_string(static_cast<long long>(amount)));
        };
    }
    void TearDown() override {
        // The recorder captures this, so it must not stay in the shared links once the fixture is
        // gone.
        VxOrderPopupSystem::Links() = saved;
        HostHandlerTest::TearDown();
    }
    VxOrderPopupLinks saved;
    std::vector<std::string> gains;
};

TEST_F(CouponHandlersTest, EachResultShowsItsRewardsOrItsBox) {
    struct Case {
        std::uint16_t result;
        std::string box;  // empty: no box
        std::vector<std::string> gains;
    };
    const Case cases[] = {
        {0, "", {"4x500", "3x20"}},
        {1, VxTestText(329), {}},
        {5, VxTestText(329), {}},
        {2, VxTestText(5), {}},
        {3, VxTestText(5), {}},
        {4, VxTestText(327), {}},
        {6, "", {}},
        {60000, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        m_notices.boxes.clear();
        gains.clear();
        // The same two rewards go in with each result, so empty gains prove that a failure ignores
        // the list.
        host->OnHS2C_CUPON_REWARD(
            VxPkt_HS2C_CUPON_REWARD(c.result, {VxTestGain(0, 4, 500), VxTestGain(0, 3, 20)}));
        EXPECT_EQ(gains, c.gains);
        if (c.box.empty()) {
            EXPECT_TRUE(m_notices.boxes.empty());
        } else {
            ASSERT_EQ(m_notices.boxes.size(), 1u);
            EXPECT_EQ(m_notices.boxes[0].message, c.box);
        }
    }
}

}  // namespace
