// The web library's popups from the real content, and the library sample's flow against the local
// HTTPS service.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "../core/base/app_fixture.h"
#include "../support/web_service.h"
#include "core/base/config.h"
#include "core/base/resource_manager.h"
#include "engine/world.h"
#include "weblib/lum_https_object.h"
#include "weblib/lum_popup.h"
#include "weblib/lum_util_sample.h"
#include "weblib/ry_https_object.h"
#include "weblib/tolva_api.h"

namespace {

// Drives popups as a user would: a test creates one or lets the sample create it, clicks its
// buttons and checks the label, the callback and the closing. A click runs the callback at once,
// but the object is only marked for destruction and goes away with a later Step. Behind
// VX_LUM_SAMPLE the fixture is extended with a local service, so that a click can lead on to a
// request whose answer comes back as a new notice some frames later.
class PopupTest : public vxtest::AppFixture {
protected:
    PopupTest() { resourceRoot = vxtest::BuiltContent(); }

    // The popups still open (not marked for destruction), oldest first.
    template <class T>
    std::vector<T*> Open() {
        return engine::FindObjectsOfType<T>();
    }
    void Click(engine::Ref<engine::ui::Button> button) {
        ASSERT_TRUE(button);
        button->OnClick();
    }
};

TEST_F(PopupTest, EveryTemplateLoadsWithItsNamedChildren) {
    for (std::string_view path : kLumPopupTemplates) {
        SCOPED_TRACE(path);
        engine::GameObject* go = VxResourceManager::Instance()->GetResource(path);
        ASSERT_NE(go, nullptr);
        LumPopupBase* popup = go->GetComponent<LumPopupBase>();
        ASSERT_NE(popup, nullptr);
        // The popup comes straight from the resource manager, not through create, so the test
        // itself has the child references filled before it reads them.
        popup->findChildContents();
        EXPECT_TRUE(popup->_uiText);
        EXPECT_TRUE(popup->_btnYes);
        // Written as an equality, so a No button on a one-button template fails just as a missing
        // one on the two-button template does.
        EXPECT_EQ(static_cast<bool>(popup->_btnNo), path == kTwoButtonPopupTemplate);
    }
}

TEST(LumPopupText, TitleFirstThenTextEachInOnePass) {
    struct Case {
        const char* title;
        const char* text;
        const char* shown;
    };
    // The title goes in first, then the text replaces the word comment wherever it stands, so the
    // title "my comment" in the second case shows as "my X". The text goes in last and is not
    // scanned again, so "Title comment" in the third case stays whole.
    for (const Case& c : {Case{"Sample", "Start sample", "<b>Sample</b>\nStart sample"},
                          Case{"my comment", "X", "<b>my X</b>\nX"},
                          Case{"A", "Title comment", "<b>A</b>\nTitle comment"}, Case{"", "", "<b></b>\n"}})
        EXPECT_EQ(LumPopupBase::ContentsText(c.title, c.text), c.shown) << c.title;
}

TEST_F(PopupTest, ANoticesCallbackRunsOnceAndClosesIt) {
    int closed = 0;
    NotiPopup* popup = NotiPopup::create("Sample", "Start sample", [&] { ++closed; });
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->_uiText);
    EXPECT_EQ(popup->_uiText->text, "<b>Sample</b>\nStart sample");
    Click(popup->_btnYes);
    Click(popup->_btnYes);  // the same frame: the callback is gone already
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(popup->gameObject().IsPendingDestroy());
    Step();
    EXPECT_TRUE(Open<NotiPopup>().empty());
}

// Closing is part of answering the callback: with nullptr there is nothing to answer, and clicks
// on either button leave the popup open. A popup meant to close needs a callback, even one that
// does nothing.
TEST_F(PopupTest, PopupsWithoutACallbackStayOpen) {
    NotiPopup* notice = NotiPopup::create("T", "t", nullptr);
    TwoButtonPopup* question = TwoButtonPopup::create("T", "t", nullptr);
    ASSERT_NE(notice, nullptr);
    ASSERT_NE(question, nullptr);
    Click(notice->_btnYes);
    Click(question->_btnYes);
    Click(question->_btnNo);
    Step();
    EXPECT_EQ(Open<NotiPopup>().size(), 1u);
    EXPECT_EQ(Open<TwoButtonPopup>().size(), 1u);
}

TEST_F(PopupTest, AQuestionAnswersYesOrNoAndCloses) {
    for (const bool yes : {true, false}) {
        std::vector<bool> answers;
        TwoButtonPopup* popup = TwoButtonPopup::create("Q", "q", [&](bool a) { answers.push_back(a); });
        ASSERT_NE(popup, nullptr);
        Click(yes ? popup->_btnYes : popup->_btnNo);
        EXPECT_EQ(answers, std::vector<bool>{yes});
        EXPECT_TRUE(popup->gameObject().IsPendingDestroy());
        Step();
    }
}

#if VX_LUM_SAMPLE
class SampleTest : public PopupTest {
protected:
    // The settings are stored before the sample component exists, and its Start runs in the Step
    // at the end, so they are in place by then. That Step also leaves the start notice open, which
    // the tests have to click or remove.
    void SetUp() override {
        PopupTest::SetUp();
        ASSERT_TRUE(service.ok()) << service.error();
        VxConfig* config = VxConfig::Instance();
        config->SetSetting(VxTolvaSoft::SETTING_TOLVA_SERVICE_URL, service.Url());
        config->SetSetting(LumUtilSample::SETTING_TEST_KEY, "24680");
        sample = engine::GameObject::Create("sample")->AddComponent<LumUtilSample>();
        RyHttpsObject::Instance()->setRequestTermTime(0.02f);
        Step();  // Start: the start notice
    }
    // The newest notice's label, after the request has been answered.
    std::string NoticeAfterAnswer() { return NoticeAfterAnswer(sample->_cryptRequestId); }
    std::string NoticeAfterAnswer(const std::int32_t& pendingId) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        // pendingId refers to the sample's own field, so the loop sees it turn to -1 when the
        // answer is handled; a copy would keep its first value until the deadline. The post must
        // have set the field before this call, or the loop ends at once and an older notice is
        // read.
        while (pendingId != -1 && std::chrono::steady_clock::now() < deadline) {
            Step(1, 0.005f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        const auto notices = Open<NotiPopup>();
        if (notices.empty() || !notices.back()->_uiText) return "no notice";
        return notices.back()->_uiText->text;
    }
    void AnswerYesToBoth() {
        auto notices = Open<NotiPopup>();
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_EQ(notices[0]->_uiText->text, "<b>Sample</b>\nStart sample");
        Click(notices[0]->_btnYes);
        // The question is created inside the notice's callback, so it is there without a Step in
        // between.
        auto questions = Open<TwoButtonPopup>();
        ASSERT_EQ(questions.size(), 1u);
        EXPECT_EQ(questions[0]->_uiText->text, "<b>Sample</b>\nTolva Request crypt test");
        Click(questions[0]->_btnYes);
        Step();
    }

    // Holds the same key text that SetUp stores for the sample; with different keys the requests
    // would not count as authentic.
    VxTestWebService service{"24680"};
    LumUtilSample* sample = nullptr;
};

TEST_F(SampleTest, YesPostsTheCipherTestUnderTheTestKeyAndShowsTheValues) {
    service.PushAnswer(
        R"({"success":true,"detail":{"testStr":"Test","testInt":1234,"testDouble":1234.1234}})");
    AnswerYesToBoth();
    EXPECT_EQ(
        NoticeAfterAnswer(),
        "<b>응답성공(RyHttpsObject)</b>\ntestStr(RyHttpsObject):Test\ntestInt:1234\ntestDouble:1234.1234");
    const auto got = service.Requests();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].serviceName, "lumTest");
    EXPECT_EQ(got[0].function, "cryptTest");
    ASSERT_TRUE(got[0].authentic);
    EXPECT_EQ(
        got[0].plain,
        R"({"platform":{"index":11,"hashKey":"","version":"1.0"},"testStr":"Test","testInt":1234,"testDouble":1234.1234})");

    // The answer's notice closes on its button, and nothing follows.
    auto notices = Open<NotiPopup>();
    ASSERT_EQ(notices.size(), 1u);
    Click(notices[0]->_btnYes);
    Step();
    EXPECT_TRUE(Open<NotiPopup>().empty());
    EXPECT_TRUE(Open<TwoButtonPopup>().empty());
}

// The plain object carries the four fields the sample builds itself; the answer is opened with the test
// key.
TEST_F(SampleTest, APlainPostCarriesTheSealedFieldsAndItsAnswerIsOpenedWithTheTestKey) {
    for (NotiPopup* n : Open<NotiPopup>()) engine::Destroy(n->gameObject());
    Step();
    LumHttpsObject::Instance()->setRequestTermTime(0.02f);
    service.PushAnswer(R"({"success":true,"detail":{"testStr":"Plain","testInt":7,"testDouble":0.5}})");
    // Answers are used in the order they are pushed: the first post gets the sealed answer, the
    // second the 404.
    service.PushRaw(404, "");
    sample->postPlainRequest("cryptTest", R"({"testStr":"Plain"})");
    EXPECT_EQ(NoticeAfterAnswer(sample->_plainRequestId),
              "<b>응답성공(LumHttpsObject)</b>\ntestStr(LumHttpsObject):Plain\ntestInt:7\ntestDouble:0.5");
    const auto got = service.Requests();
    ASSERT_EQ(got.size(), 1u);
    ASSERT_TRUE(got[0].fourFields) << got[0].body;
    EXPECT_EQ(got[0].serviceName, "lumTest");
    EXPECT_EQ(got[0].function, "cryptTest");
    ASSERT_TRUE(got[0].authentic) << "sealed under the test key";
    EXPECT_EQ(got[0].plain, R"({"testStr":"Plain"})") << "no platform member on the plain object";
    // The length counts the plain text: {"testStr":"Plain"} has 19 characters.
    EXPECT_EQ(got[0].length, "19");

    sample->postPlainRequest("cryptTest", "{}");
    // The first answer's notice is still open here; the helper reads the newest one, which is last
    // in the list.
    EXPECT_EQ(NoticeAfterAnswer(sample->_plainRequestId), "<b>응답실패(LumHttpsObject)</b>\nNotFound");
}

TEST_F(SampleTest, AFailedOrRefusedTestShowsTheFailureNotice) {
    struct Case {
        // A function rather than a stored answer, so that each case queues its answer only when
        // its turn comes.
        std::function<void()> arrange;
        const char* shown;
    };
    const std::vector<Case> cases{
        {[&] { service.PushRaw(500, ""); }, "<b>응답실패(RyHttpsObject)</b>\nInternalServerError"},
        {[&] { service.PushAnswer(R"({"success":false})"); },
         "<b>응답실패(RyHttpsObject)</b>\nsuccess : False"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        for (NotiPopup* n : Open<NotiPopup>()) engine::Destroy(n->gameObject());
        Step();
        c.arrange();
        sample->requestCryptTest();
        EXPECT_EQ(NoticeAfterAnswer(), c.shown);
    }
}

TEST_F(SampleTest, NoDeclinesTheTest) {
    auto notices = Open<NotiPopup>();
    ASSERT_EQ(notices.size(), 1u);
    Click(notices[0]->_btnYes);
    auto questions = Open<TwoButtonPopup>();
    ASSERT_EQ(questions.size(), 1u);
    Click(questions[0]->_btnNo);
    // Ten frames give a wrongly sent request the chance to show itself before the checks.
    Step(10);
    EXPECT_EQ(sample->_cryptRequestId, -1);
    EXPECT_TRUE(service.Requests().empty());
}
#endif

}  // namespace
