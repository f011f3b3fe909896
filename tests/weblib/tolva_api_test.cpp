// The web service API: the coupon request on the wire, what each answer's detail does, stale and
// failed answers, the cipher test, and the service settings.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "../support/net_fixture.h"
#include "../support/web_service.h"
#include "core/base/config.h"
#include "data/lang/lang_mgr.h"
#include "data/reader/data_manager.h"
#include "net/client/host_transactions.h"
#include "net/client/transaction_queue.h"
#include "weblib/ry_https_object.h"
#include "weblib/tolva_api.h"

namespace {

using VxTolvaSoft::VxTolvaApi;
// Checks the coupon path from VxTolvaApi to a local service and back. RequestCoupon stores the
// code and a request id and posts through RyHttpsObject; the answer is matched by that id, and its
// detail decides whether a redemption is queued, a message box shown or nothing done. The id
// returns to -1 once the newest request is settled, and the tests wait for that before they look
// at the results. The service and the stored setting share the key below, so each can open what
// the other sealed.
constexpr const char* kKey = "devServiceK1";

class TolvaApiTest : public VxNetFixture {
protected:
    void SetUp() override {
        VxNetFixture::SetUp();
        ASSERT_TRUE(service.ok()) << service.error();
        Net();
        // Gives the refusal text a known value in language 0, so the box message can be compared
        // with T5.
        VxDataManager::Instance()->m_langTable.GetOrAdd(0).TryAdd(VxTolvaApi::kCouponRefusedText, "T5");
        VxLangMgr::Instance()->SetLanguage(0);
        VxConfig* config = VxConfig::Instance();
        config->SetSetting(VxTolvaSoft::SETTING_TOLVA_SERVICE_URL, service.Url());
        config->SetSetting(VxTolvaSoft::SETTING_TOLVA_SERVICE_KEY, kKey);
        config->m_PID = "p1";
        api = VxTolvaApi::Instance();
        ASSERT_NE(api, nullptr);
        ASSERT_TRUE(api->Init());
        // Fetched only after Init, because Init puts the request object on the API's own game
        // object.
        ry = RyHttpsObject::Instance();
        ASSERT_NE(ry, nullptr);
        ry->setRequestTermTime(0.02f);
    }

    // Frames until the service has had n requests and the pending answer (the newest request's) came.
    bool Answered(std::size_t n) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        // n counts requests since the service was built, not since the last call. The id tells
        // only of the newest request, so the loop also waits until no response is left to collect,
        // stale ones included.
        while (service.Requests().size() < n || api->m_ryRequestId != -1 || ry->hasResponseData()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Step(1, 0.005f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    static std::string Answer(int detail) {
        return R"({"success":true,"detail":)" + std::to_string(detail) + R"(,"item":"x"})";
    }
    // The coupon codes of the queued redemption transactions, as "TOLVA:code" or "HOST:code".
    std::vector<std::string> Redemptions() {
        std::vector<std::string> out;
        for (const auto& txn : VxTransactionQueue::Instance().Transactions()) {
            if (auto* tolva = dynamic_cast<VxTxnCuponRewardTolva*>(txn.get()))
                out.push_back("TOLVA:" + tolva->RequestFor(1).m_couponCode.str());
            else if (auto* host = dynamic_cast<VxTxnCuponReward*>(txn.get()))
                out.push_back("HOST:" + host->RequestFor(1).m_couponCode.str());
        }
        return out;
    }

    VxTestWebService service{kKey};
    VxTolvaApi* api = nullptr;
    RyHttpsObject* ry = nullptr;
};

TEST_F(TolvaApiTest, InitPutsTheRequestObjectOnItsOwnObject) {
    EXPECT_EQ(ry->gameObject().GetComponent<VxTolvaApi>(), api);
    EXPECT_TRUE(ry->IsWorkerRunning());
    EXPECT_TRUE(api->IsInitialized());
}

TEST_F(TolvaApiTest, TheCouponRequestCarriesPlatformCouponAndUserIdSealedUnderTheServiceKey) {
    service.PushAnswer(Answer(7));
    api->RequestCoupon("AB12");
    EXPECT_EQ(api->m_requestCouponCode, "AB12");
    EXPECT_GT(api->m_ryRequestId, 0);
    ASSERT_TRUE(Answered(1));
    const auto got = service.Requests();
    ASSERT_EQ(got.size(), 1u);
    ASSERT_TRUE(got[0].fourFields) << got[0].body;
    EXPECT_EQ(got[0].serviceName, "Skyhold");
    EXPECT_EQ(got[0].function, "confirmCoupon");
    ASSERT_TRUE(got[0].authentic) << "sealed under TOLVA_SERVICE_KEY";
    EXPECT_EQ(got[0].plain,
              R"({"platform":{"index":11,"hashKey":"","version":"1.0"},"coupon":"AB12","userId":"p1"})");
    // 84 is the number of characters in the plain JSON above.
    EXPECT_EQ(got[0].length, "84");
}

TEST_F(TolvaApiTest, TheAnswersDetailDecides) {
    struct Case {
        std::string answer;
        std::vector<std::string> redemptions;
        bool box;
        std::string codeAfter;
    };
    // Detail 0 queues a redemption as the Tolva transaction and 3 as the host's, and both clear
    // the stored code. Details 1 and 2 show the refusal box; these and the remaining answers keep
    // the code. The request id is cleared in each case, even when the answer cannot be read.
    const std::vector<Case> cases{
        {Answer(0), {"TOLVA:AB12"}, false, ""},
        {Answer(1), {}, true, "AB12"},
        {Answer(2), {}, true, "AB12"},
        {Answer(3), {"HOST:AB12"}, false, ""},
        {Answer(7), {}, false, "AB12"},
        {Answer(-1), {}, false, "AB12"},
        {R"({"detail":"zero"})", {}, false, "AB12"},  // not the answer's record: nothing happens
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        VxTransactionQueue::Instance().ResetState();
        m_notices.boxes.clear();
        service.PushAnswer(c.answer);
        api->RequestCoupon("AB12");
        ASSERT_TRUE(Answered(service.Requests().size() + 1));
        EXPECT_EQ(Redemptions(), c.redemptions);
        ASSERT_EQ(m_notices.boxes.size(), c.box ? 1u : 0u);
        if (c.box) {
            EXPECT_EQ(m_notices.Box().type, VxMessageBoxType::OK);
            EXPECT_EQ(m_notices.Box().caption, "T6");
            EXPECT_EQ(m_notices.Box().message, "T5");
        }
        EXPECT_EQ(api->m_requestCouponCode, c.codeAfter);
        EXPECT_EQ(api->m_ryRequestId, -1);
    }
}

TEST_F(TolvaApiTest, OnlyTheNewestRequestsAnswerIsActedOn) {
    service.PushAnswer(Answer(0));
    service.PushAnswer(Answer(0));
    api->RequestCoupon("FIRST");
    // Sent before the first answer is handled, this replaces both the stored id and the stored
    // code. CouponResult gets only an id and the answer text and redeems the stored code, so
    // acting on the first answer would redeem SECOND in its place.
    api->RequestCoupon("SECOND");
    ASSERT_TRUE(Answered(2));
    EXPECT_EQ(Redemptions(), (std::vector<std::string>{"TOLVA:SECOND"}));

    // A coupon followed by the cipher test: the coupon's answer is stale.
    VxTransactionQueue::Instance().ResetState();
    service.PushAnswer(Answer(0));
    service.PushAnswer(
        R"({"success":true,"detail":{"testStr":"Test","testInt":1234,"testDouble":1234.1234}})");
    api->RequestCoupon("THIRD");
    api->RequestTolvaCryptTest();
    // Four in all: two requests from the first half of the test and two from this one.
    ASSERT_TRUE(Answered(4));
    EXPECT_TRUE(Redemptions().empty());
    EXPECT_EQ(api->m_requestCouponCode, "THIRD");
    EXPECT_EQ(api->m_ryRequestId, -1);
    const auto got = service.Requests();
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[3].function, "cryptTest");
    EXPECT_EQ(
        got[3].plain,
        R"({"platform":{"index":11,"hashKey":"","version":"1.0"},"testStr":"Test","testInt":1234,"testDouble":1234.1234})");
}

TEST_F(TolvaApiTest, AFailedRequestShowsNothingAndDropsItsRecord) {
    service.PushRaw(500, "");
    api->RequestCoupon("AB12");
    // Kept now, because the API sets its field back to -1 when it handles the failure.
    const std::int32_t id = api->m_ryRequestId;
    ASSERT_TRUE(Answered(1));
    EXPECT_EQ(api->m_ryRequestId, -1);
    EXPECT_TRUE(m_notices.boxes.empty());
    EXPECT_TRUE(Redemptions().empty());
    EXPECT_EQ(ry->getError(id), std::nullopt) << "the API took the record";
    EXPECT_EQ(api->m_requestCouponCode, "AB12");
}

TEST_F(TolvaApiTest, AStaleAnswerHandedInDirectlyIsIgnored) {
    // No request is sent: the fields are set by hand so that 5 is the pending id and 4 a stale
    // one. Only the matching id queues the redemption and clears the field.
    api->m_ryRequestId = 5;
    api->m_requestCouponCode = "AB12";
    api->CouponResult(4, Answer(0));
    EXPECT_TRUE(Redemptions().empty());
    EXPECT_EQ(api->m_ryRequestId, 5);
    api->CouponResult(5, Answer(0));
    EXPECT_EQ(Redemptions(), (std::vector<std::string>{"TOLVA:AB12"}));
    EXPECT_EQ(api->m_ryRequestId, -1);
}

TEST_F(TolvaApiTest, InitBeforeTheSettingsAreLoadedIsQuietAndTheRequestBringsThem) {
    VxConfig* config = VxConfig::Instance();
    config->SetSetting(VxTolvaSoft::SETTING_TOLVA_SERVICE_URL, "");
    config->SetSetting(VxTolvaSoft::SETTING_TOLVA_SERVICE_KEY, "");
    ASSERT_TRUE(api->Init());  // no error logged: the fixture fails on one
    // The settings change after Init, so the request arrives as authentic only if the API reads
    // them again when it sends.
    config->SetSetting(VxTolvaSoft::SETTING_TOLVA_SERVICE_URL, service.Url());
    config->SetSetting(VxTolvaSoft::SETTING_TOLVA_SERVICE_KEY, kKey);
    RyHttpsObject::Instance()->setRequestTermTime(0.02f);
    service.PushAnswer(Answer(0));
    api->RequestCoupon("AB12");
    ASSERT_TRUE(Answered(1));
    ASSERT_EQ(service.Requests().size(), 1u);
    EXPECT_TRUE(service.Requests()[0].authentic);
    EXPECT_EQ(Redemptions(), (std::vector<std::string>{"TOLVA:AB12"}));
}

TEST_F(TolvaApiTest, AMissingSettingIsNamedNeverShown) {
    // Announced before the request, since the fixture fails a test on an error it was not told to
    // expect. The message names the setting, not its value.
    ExpectError("the setting TOLVA_SERVICE_KEY is missing");
    VxConfig::Instance()->SetSetting(VxTolvaSoft::SETTING_TOLVA_SERVICE_KEY, "");
    // Queued although no request should arrive: if one did, this answer would lead to a redemption
    // and the checks below would fail.
    service.PushAnswer(Answer(0));
    api->RequestCoupon("AB12");
    const std::int32_t id = api->m_ryRequestId;
    // With n at 0 the count is met from the start, so this waits only for the id to clear and the
    // response to be collected.
    ASSERT_TRUE(Answered(0));
    EXPECT_TRUE(service.Requests().empty()) << "nothing is sent sealed under an empty key";
    EXPECT_TRUE(Redemptions().empty());
    EXPECT_TRUE(m_notices.boxes.empty());
    EXPECT_EQ(ry->getError(id), std::nullopt) << "the API took the record";
    EXPECT_EQ(api->m_requestCouponCode, "AB12");
}

}  // namespace
