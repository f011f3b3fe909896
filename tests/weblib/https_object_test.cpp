// The two request objects against the local HTTPS imitation of the web service: what each outcome of
// an exchange gives the callback and the error book, what goes on the wire, ids, pacing and order,
// and the error book's limit.
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "../support/web_service.h"
#include "engine/test/fixture.h"
#include "engine/time.h"
#include "weblib/lum_https_object.h"
#include "weblib/ry_https_object.h"

namespace {

using Error = LumHttpsBase::HttpRequestError;
constexpr const char* kKey = "devServiceK1";
constexpr float kPause = 0.02f;

struct Delivery {
    std::int32_t id;
    std::optional<std::string> text;
    double at;  // unscaled time of the delivery
};

std::string ClosedPortUrl() {
    engine::test::ScriptedHttpServer gone(engine::test::ScriptedHttpServer::Options{.tls = true});
    return gone.Url("/gone");  // closed when this returns
}

class HttpsObjectTest : public engine::test::EngineFixture {
protected:
    void SetUp() override {
        engine::test::EngineFixture::SetUp();
        ASSERT_TRUE(service.ok()) << service.error();
        ry = RyHttpsObject::Instance();
        ASSERT_NE(ry, nullptr);
        ry->setRequestTermTime(kPause);
        ry->setTolvaService(service.Url(), "Skyhold", kKey);
    }

    LumHttpsBase::ResponseDelegate Recorder() {
        return [this](std::int32_t id, const std::optional<std::string>& text) {
            deliveries.push_back({id, text, engine::Time::unscaledTimeAsDouble()});
        };
    }
    // Steps frames (with a short real wait between them) until n answers were delivered.
    bool DeliverUntil(std::size_t n, int timeoutMs = 15000) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (deliveries.size() < n) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Step(1, 0.005f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    std::size_t DeliveriesOf(std::int32_t id) const {
        std::size_t n = 0;
        for (const Delivery& d : deliveries) n += d.id == id;
        return n;
    }

    VxTestWebService service{kKey};
    RyHttpsObject* ry = nullptr;
    std::vector<Delivery> deliveries;
};

TEST_F(HttpsObjectTest, EachOutcomeGivesItsTextAndRecordExactlyOnce) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::optional<std::string> text;
        std::optional<Error> error;
        const char* errorPrefix = nullptr;  // for transport messages, which carry the library's wording
    };
    const std::string answer = R"({"success":true,"detail":0})";  // 27 characters: 5 padding NULs
    const std::vector<Case> cases{
        {"200 valid", [&] { service.PushAnswer(answer); }, answer + std::string(5, '\0'), std::nullopt},
        {"200 HMAC mismatch", [&] { service.PushAnswerUnder(answer, "otherKey0000"); }, std::nullopt,
         std::nullopt},
        {"200 empty", [&] { service.PushRaw(200, ""); }, std::nullopt,
         Error{200, "request error : response length <= 0"}},
        {"200 not Base64", [&] { service.PushRaw(200, "<html>busy</html>"); }, std::nullopt,
         Error{200, "request error : response unreadable : not Base64"}},
        {"200 too short", [&] { service.PushRaw(200, "AAAA"); }, std::nullopt,
         Error{200, "request error : response unreadable : shorter than IV and HMAC"}},
        {"404", [&] { service.PushRaw(404, "missing"); }, std::nullopt, Error{404, "NotFound"}},
        {"500", [&] { service.PushRaw(500, ""); }, std::nullopt, Error{500, "InternalServerError"}},
        {"418", [&] { service.PushRaw(418, ""); }, std::nullopt, Error{418, "request error code : 418"}},
        {"201 with a body", [&] { service.PushRaw(201, "x"); }, std::nullopt, Error{201, "Created"}},
        {"no answer",
         [&] {
             service.PushStall();
             ry->setTIME_OUT(300);
         },
         std::nullopt, Error{200, "request error : response == null"}},
        {"transport failure", [&] { ry->setTolvaService(ClosedPortUrl(), "Skyhold", kKey); }, std::nullopt,
         std::nullopt, "request fail code : 3, msg : "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        deliveries.clear();
        ry->setTolvaService(service.Url(), "Skyhold", kKey);
        ry->setTIME_OUT(-1);
        c.arrange();
        const std::int32_t id = ry->post("cryptTest", "{}", Recorder());
        ASSERT_GT(id, 0);
        ASSERT_TRUE(DeliverUntil(1));
        Step(10, 0.01f);  // a second delivery would come within these pauses
        ASSERT_EQ(deliveries.size(), 1u);
        EXPECT_EQ(DeliveriesOf(id), 1u);
        EXPECT_EQ(deliveries[0].text, c.text);
        const std::optional<Error> error = ry->getError(id);
        if (c.errorPrefix) {
            ASSERT_TRUE(error.has_value());
            EXPECT_EQ(error->reqStatusCode, 200);
            EXPECT_TRUE(error->msg.starts_with(c.errorPrefix)) << error->msg;
            EXPECT_GT(error->msg.size(), std::string_view(c.errorPrefix).size()) << "the transport's message";
        } else {
            EXPECT_EQ(error, c.error);
        }
        EXPECT_EQ(ry->getError(id), std::nullopt) << "a record is taken once";
    }
}

TEST_F(HttpsObjectTest, TheBodyCarriesTheSealedTextWithThePlatformMemberFirst) {
    ry->setCheckApply(true);
    service.PushAnswer("{}");
    service.PushAnswer("{}");
    ry->post("confirmCoupon", R"({"coupon":"AB12","userId":"p1"})", Recorder());
    ry->post("cryptTest", "{}", Recorder());
    ASSERT_TRUE(DeliverUntil(2));
    const auto got = service.Requests();
    ASSERT_EQ(got.size(), 2u);

    const std::string first =
        R"({"platform":{"index":11,"hashKey":"","version":"1.0"},"coupon":"AB12","userId":"p1"})";
    EXPECT_EQ(got[0].contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(got[0].contentLength, std::to_string(got[0].body.size()));
    ASSERT_TRUE(got[0].fourFields) << got[0].body;
    EXPECT_EQ(got[0].serviceName, "Skyhold");
    EXPECT_EQ(got[0].function, "confirmCoupon");
    ASSERT_TRUE(got[0].authentic);
    EXPECT_EQ(got[0].plain, first);
    EXPECT_EQ(got[0].length, "84");

    // The second body holds only its own four fields; its IV is its own.
    ASSERT_TRUE(got[1].fourFields) << got[1].body;
    EXPECT_EQ(got[1].function, "cryptTest");
    EXPECT_EQ(got[1].plain, R"({"platform":{"index":11,"hashKey":"","version":"1.0"}})");
    EXPECT_EQ(got[1].length, "54");
    EXPECT_EQ(got[1].body.find("confirmCoupon"), std::string::npos);
    EXPECT_NE(got[0].iv, got[1].iv);
}

TEST_F(HttpsObjectTest, KoreanTextIsSentAsUtf8WithItsUtf16Length) {
    service.PushAnswer("{}");
    const std::string json = "{\"k\":\"\xED\x95\x9C\xEA\xB8\x80\"}";  // 10 UTF-16 units, 14 UTF-8 bytes
    ry->post("cryptTest", json, Recorder());
    ASSERT_TRUE(DeliverUntil(1));
    const auto got = service.Requests();
    ASSERT_EQ(got.size(), 1u);
    ASSERT_TRUE(got[0].fourFields);
    EXPECT_EQ(got[0].length, "10");
    EXPECT_EQ(got[0].plain, json);
    EXPECT_EQ(got[0].contentLength, std::to_string(got[0].body.size()));
}

TEST(RyPlatformMember, IsInsertedFirstInEachForm) {
    struct Case {
        const char* text;
        bool testForm;
        const char* out;
    };
    const std::vector<Case> cases{
        {"{}", false, R"({"platform":{"index":11,"hashKey":"k","version":"2.1"}})"},
        {R"({"a":1})", false, R"({"platform":{"index":11,"hashKey":"k","version":"2.1"},"a":1})"},
        {R"( {"a":{"b":2}})", false,
         R"( {"platform":{"index":11,"hashKey":"k","version":"2.1"},"a":{"b":2}})"},
        {"x", false, R"("platform":{"index":11,"hashKey":"k","version":"2.1"},x)"},
        {"{}", true, R"({"platform":{"index":11,"testMode":"k","version":"2.1"}})"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RyHttpsObject::addPlatformInfo(c.text, c.testForm, 11, "k", "2.1"), c.out) << c.text;
}

TEST_F(HttpsObjectTest, IdsStartAtOneAndWrapToZeroAndAWaitingIdIsRefused) {
    EXPECT_EQ(ry->requestId(), 1);
    EXPECT_EQ(ry->requestId(), 2);
    ry->stopAsyncThread();  // requests stay queued
    ry->setLastRequestId(2147483646);
    EXPECT_EQ(ry->post("cryptTest", "{}", Recorder()), 2147483647);
    EXPECT_EQ(ry->post("cryptTest", "{}", Recorder()), 0);
    EXPECT_EQ(ry->post("cryptTest", "{}", Recorder()), 1);
    ry->setLastRequestId(-1);
    EXPECT_EQ(ry->post("cryptTest", "{}", Recorder()), -1) << "id 0 still waits";
    EXPECT_EQ(ry->post("cryptTest", "{}", Recorder()), -1) << "so does id 1";
    EXPECT_EQ(ry->post("cryptTest", "{}", Recorder()), 2) << "the counter moved on";
    EXPECT_TRUE(ry->hasRequestWithId(2147483647));
    EXPECT_FALSE(ry->hasRequestWithId(3));

    // init starts over from id 0 with empty queues.
    ry->init();
    EXPECT_FALSE(ry->hasRequestData());
    EXPECT_EQ(ry->requestId(), 1);
}

TEST_F(HttpsObjectTest, ThreePostsAreSentAndDeliveredInOrderOnePerPause) {
    constexpr float kSlowPause = 0.2f;
    ry->setRequestTermTime(kSlowPause);
    for (const char* answer : {R"({"n":1})", R"({"n":2})", R"({"n":3})"}) service.PushAnswer(answer);
    const std::vector<std::int32_t> ids{ry->post("f1", "{}", Recorder()), ry->post("f2", "{}", Recorder()),
                                        ry->post("f3", "{}", Recorder())};
    ASSERT_TRUE(DeliverUntil(3));
    ASSERT_EQ(deliveries.size(), 3u);
    const auto sent = service.Requests();
    ASSERT_EQ(sent.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(sent[i].function, "f" + std::to_string(i + 1));
        EXPECT_EQ(deliveries[i].id, ids[i]);
        ASSERT_TRUE(deliveries[i].text.has_value());
        EXPECT_TRUE(deliveries[i].text->starts_with("{\"n\":" + std::to_string(i + 1) + "}"));
        if (i > 0) {
            EXPECT_GE(deliveries[i].at - deliveries[i - 1].at, kSlowPause - 1e-4);
        }
    }
}

TEST_F(HttpsObjectTest, AnErrorBookOverAHundredIsEmptiedFirst) {
    ry->setTolvaService(ClosedPortUrl(), "Skyhold", kKey);
    ry->setRequestTermTime(0);
    for (int i = 0; i < 101; ++i) ry->post("f", "{}", Recorder());
    ASSERT_TRUE(DeliverUntil(101, 60000));
    EXPECT_EQ(ry->errorCount(), 101u);
    const std::int32_t next = ry->post("f", "{}", Recorder());
    ASSERT_TRUE(DeliverUntil(102));
    EXPECT_EQ(ry->errorCount(), 1u);
    EXPECT_TRUE(ry->getError(next).has_value());
    EXPECT_EQ(ry->getError(1), std::nullopt);
    for (std::int32_t id = 1; id <= next; ++id) EXPECT_EQ(DeliveriesOf(id), 1u) << id;
}

TEST_F(HttpsObjectTest, InstanceIsMadeOnceKeptAcrossLoadsAndStarted) {
    EXPECT_EQ(RyHttpsObject::Instance(), ry);
    EXPECT_EQ(ry->gameObject().name(), "RyHttpsObject");
    EXPECT_TRUE(ry->gameObject().keepAcrossLoads());
    EXPECT_TRUE(ry->IsWorkerRunning());
    LumHttpsObject* lum = LumHttpsObject::Instance();
    ASSERT_NE(lum, nullptr);
    EXPECT_EQ(lum->gameObject().name(), "LumHttpsObject");
    EXPECT_TRUE(lum->gameObject().keepAcrossLoads());
    EXPECT_TRUE(lum->IsWorkerRunning());
    EXPECT_EQ(LumHttpsObject::Instance(), lum);
    ry->Dispose();
    EXPECT_FALSE(ry->IsWorkerRunning());
}

TEST_F(HttpsObjectTest, ThePlainObjectSendsAndReturnsTextsUnchanged) {
    LumHttpsObject* lum = LumHttpsObject::Instance();
    ASSERT_NE(lum, nullptr);
    lum->setRequestTermTime(kPause);
    EXPECT_EQ(lum->requestUrl(), "");
    lum->setRequestUrl(service.Url());
    service.PushRaw(200, "plain answer \xEA\xB0\x80");
    service.PushRaw(404, "");
    const std::string body = "serviceName=lumTest&data=\xED\x95\x9C";
    const std::int32_t first = lum->post(body, Recorder());
    const std::int32_t second = lum->post("x", Recorder());
    ASSERT_TRUE(DeliverUntil(2));
    const auto sent = service.Requests();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].body, body);
    EXPECT_EQ(sent[0].contentLength, std::to_string(body.size()));
    EXPECT_EQ(sent[0].contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(deliveries[0].id, first);
    EXPECT_EQ(deliveries[0].text, "plain answer \xEA\xB0\x80");
    EXPECT_EQ(lum->getError(first), std::nullopt);
    EXPECT_EQ(deliveries[1].text, std::nullopt);
    EXPECT_EQ(lum->getError(second), (Error{404, "NotFound"}));
    EXPECT_EQ(ry->errorCount(), 0u) << "the two objects keep their own books";
}

// Each object has its own worker: a plain post is answered while an encrypted one still waits for
// its answer.
TEST_F(HttpsObjectTest, ThePlainAndTheEncryptedObjectSendInParallel) {
    engine::test::ScriptedHttpServer plainService;  // a second loopback server, without TLS
    ASSERT_TRUE(plainService.ok()) << plainService.error();
    LumHttpsObject* lum = LumHttpsObject::Instance();
    ASSERT_NE(lum, nullptr);
    lum->setRequestTermTime(kPause);
    lum->setRequestUrl(plainService.Url("/plain"));
    service.PushStall();
    ry->setTIME_OUT(3000);
    engine::test::ScriptedHttpServer::Reply reply;
    reply.body = "plain";
    plainService.Push(reply);
    ry->setLastRequestId(10);  // the two objects count their ids apart
    const std::int32_t sealed = ry->post("cryptTest", "{}", Recorder());
    const std::int32_t plain = lum->post("x", Recorder());
    ASSERT_NE(sealed, plain);
    ASSERT_TRUE(DeliverUntil(1));
    EXPECT_EQ(deliveries[0].id, plain);
    EXPECT_EQ(deliveries[0].text, "plain");
    EXPECT_TRUE(service.WaitForRequests(1, 0)) << "the encrypted request is out, awaiting its answer";
    ASSERT_TRUE(DeliverUntil(2));
    EXPECT_EQ(deliveries[1].id, sealed);
    EXPECT_EQ(deliveries[1].text, std::nullopt);
}

TEST_F(HttpsObjectTest, APlainPostWithoutAnAddressFailsAsASendFailure) {
    LumHttpsObject* lum = LumHttpsObject::Instance();
    ASSERT_NE(lum, nullptr);
    lum->setRequestTermTime(kPause);
    const std::int32_t id = lum->post("x", Recorder());
    ASSERT_TRUE(DeliverUntil(1));
    EXPECT_EQ(deliveries[0].text, std::nullopt);
    EXPECT_EQ(lum->getError(id), (Error{200, "request fail code : 5, msg : empty URL"}));
}

TEST_F(HttpsObjectTest, ACallbackThatThrowsIsLoggedAndDeliveryGoesOn) {
    ExpectError("web request callback: thrown by the callback");
    service.PushAnswer("{}");
    service.PushAnswer("{}");
    ry->post("f", "{}", [](std::int32_t, const std::optional<std::string>&) {
        throw std::runtime_error("thrown by the callback");
    });
    const std::int32_t second = ry->post("f", "{}", Recorder());
    ASSERT_TRUE(DeliverUntil(1));
    EXPECT_EQ(deliveries[0].id, second);
}

// A copy of a request keeps its id and callback, drops empty texts and gets a map of its own.
TEST(HttpRequestInfo, ACopyDropsEmptyTextsAndOwnsItsMap) {
    int called = 0;
    LumHttpsBase::RequestInfo info(7, std::string(), std::string("answer"),
                                   [&](std::int32_t, const std::optional<std::string>&) { ++called; });
    EXPECT_EQ(info.getRequestAddInfo("ryFuncName"), std::nullopt) << "no map before the first addition";
    info.removeRequestAddInfo("ryFuncName");  // nothing to remove
    EXPECT_FALSE(info.reqAddInfo.has_value());
    info.addRequestAddInfo("ryFuncName", "confirmCoupon");

    LumHttpsBase::RequestInfo copy(info);
    EXPECT_EQ(copy.id, 7);
    EXPECT_EQ(copy.reqData, std::nullopt) << "an empty text becomes none";
    EXPECT_EQ(copy.resData, "answer");
    ASSERT_TRUE(copy.resDelegate);
    copy.resDelegate(7, std::nullopt);
    EXPECT_EQ(called, 1);
    info.addRequestAddInfo("ryFuncName", "cryptTest");
    EXPECT_EQ(copy.getRequestAddInfo("ryFuncName"), "confirmCoupon") << "the copy's map is its own";

    copy.Dispose();
    EXPECT_EQ(copy.resData, std::nullopt);
    EXPECT_FALSE(copy.reqAddInfo.has_value());
    EXPECT_EQ(info.getRequestAddInfo("ryFuncName"), "cryptTest");
}

TEST(HttpStatusMessage, NamesStandardStatusesInOneWord) {
    struct Case {
        int status;
        const char* message;
    };
    for (const Case& c : {Case{-1, "request fail"}, Case{404, "NotFound"}, Case{500, "InternalServerError"},
                          Case{503, "ServiceUnavailable"}, Case{401, "Unauthorized"}, Case{302, "Found"},
                          Case{599, "request error code : 599"}, Case{0, "request error code : 0"}})
        EXPECT_EQ(LumHttpsBase::getResponseDataToStatusCode(c.status), (Error{c.status, c.message}))
            << c.status;
    EXPECT_EQ(LumHttpsBase::getResponseDataToStatusCode("request error : response == null"),
              (Error{200, "request error : response == null"}));
    EXPECT_EQ(LumHttpsBase::getResponseDataToRequestErrorStatusCode(Error{3, "Connection refused"}),
              (Error{200, "request fail code : 3, msg : Connection refused"}));
}

}  // namespace
