#include "weblib/lum_util_sample.h"

#if VX_LUM_SAMPLE
#include "core/base/config.h"
#include "engine/json.h"
#include "engine/text/format.h"
#include "weblib/lum_crypt.h"
#include "weblib/lum_https_object.h"
#include "weblib/lum_popup.h"
#include "weblib/lum_util.h"
#include "weblib/ry_https_object.h"
#include "weblib/tolva_api.h"

namespace {

// The answer notices close on their button and nothing follows (a popup without a callback would stay).
void CloseQuietly() {}

}  // namespace

std::string LumUtilSample::ServiceUrl() {
    const VxConfig* config = VxConfig::Instance();
    return config ? config->GetSetting(VxTolvaSoft::SETTING_TOLVA_SERVICE_URL) : std::string();
}

std::string LumUtilSample::TestKey() {
    const VxConfig* config = VxConfig::Instance();
    return config ? config->GetSetting(SETTING_TEST_KEY) : std::string();
}

void LumUtilSample::initRequestObject() {
    RyHttpsObject* ry = RyHttpsObject::Instance();
    if (!ry) return;
    ry->setCheckApply(true);
    ry->setTolvaService(ServiceUrl(), std::string(SERVICE_NAME), TestKey());
}

void LumUtilSample::showStartPopup() {
    engine::Ref<LumUtilSample> self(this);
    NotiPopup::create("Sample", "Start sample", [self] {
        if (LumUtilSample* sample = self.get()) sample->onStartPopupClosed();
    });
}

void LumUtilSample::onStartPopupClosed() {
    showRequestPopup();
}

void LumUtilSample::showRequestPopup() {
    engine::Ref<LumUtilSample> self(this);
    TwoButtonPopup::create("Sample", "Tolva Request crypt test", [self](bool yes) {
        if (LumUtilSample* sample = self.get()) sample->onRequestPopupSelect(yes);
    });
}

void LumUtilSample::onRequestPopupSelect(bool yes) {
    if (yes) requestCryptTest();
}

void LumUtilSample::requestCryptTest() {
    engine::json::Value values = engine::json::Value::object();
    values["testStr"] = "Test";
    values["testInt"] = 1234;
    values["testDouble"] = 1234.1234;
    postCryptRequest("cryptTest", LumUtil::instance().jsonStrToJsonObj(values).value_or(std::string()));
}

void LumUtilSample::postCryptRequest(std::string_view function, std::string json) {
    RyHttpsObject* ry = RyHttpsObject::Instance();
    if (!ry) return;
    engine::Ref<LumUtilSample> self(this);
    _cryptRequestId =
        ry->post(function, std::move(json), [self](std::int32_t id, const std::optional<std::string>& text) {
            if (LumUtilSample* sample = self.get()) sample->RyResult(id, text);
        });
}

void LumUtilSample::postPlainRequest(std::string_view function, const std::string& json) {
    LumHttpsObject* lum = LumHttpsObject::Instance();
    if (!lum) return;
    lum->setRequestUrl(ServiceUrl());
    _postStr = LumCrypt::SealedFormBody(SERVICE_NAME, function, json, TestKey());
    engine::Ref<LumUtilSample> self(this);
    _plainRequestId = lum->post(_postStr, [self](std::int32_t id, const std::optional<std::string>& text) {
        if (LumUtilSample* sample = self.get()) sample->Result(id, text);
    });
}

void LumUtilSample::ShowAnswer(std::string_view object, const std::optional<std::string>& text) {
    const std::string name(object);
    const auto response =
        text ? LumUtil::instance().jsonObjToJsonStr<VxTolvaSoft::CryptTestResponse>(*text) : std::nullopt;
    if (response && response->success) {
        const VxTolvaSoft::CryptTestRequest& d = response->detail;
        NotiPopup::create("응답성공(" + name + ")",
                          engine::text::Format("testStr(" + name + "):{0}\ntestInt:{1}\ntestDouble:{2}",
                                               d.testStr, d.testInt, d.testDouble),
                          CloseQuietly);
    } else {
        NotiPopup::create("응답실패(" + name + ")", "success : False", CloseQuietly);
    }
}

void LumUtilSample::Settle(std::string_view object, LumHttpsBase* requests, std::int32_t& stored,
                           std::optional<std::string> text) {
    const std::string name(object);
    const std::int32_t id = stored;
    stored = -1;
    if (!text || text->empty()) {
        const auto error = requests ? requests->getError(id) : std::nullopt;
        NotiPopup::create("응답실패(" + name + ")", error ? error->msg : std::string(), CloseQuietly);
        return;
    }
    ShowAnswer(object, text);
}

void LumUtilSample::RyResult(std::int32_t id, const std::optional<std::string>& text) {
    if (id != _cryptRequestId) return;
    Settle("RyHttpsObject", RyHttpsObject::Instance(), _cryptRequestId, text);
}

void LumUtilSample::Result(std::int32_t id, const std::optional<std::string>& text) {
    if (id != _plainRequestId) return;
    std::optional<std::string> opened = text;
    if (text && !text->empty()) opened = LumCrypt::AESDecrypt256(*text, TestKey(), IV_SIZE);
    if (text && !text->empty() && !opened) opened = std::string("{}");  // reads as a failed test
    Settle("LumHttpsObject", LumHttpsObject::Instance(), _plainRequestId, std::move(opened));
}
#endif
