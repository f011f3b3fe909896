#include "weblib/ry_https_object.h"

#include "engine/application.h"
#include "weblib/lum_crypt.h"
#include "weblib/lum_util.h"

RyHttpsObject* RyHttpsObject::Instance() {
    return FindOrCreate(_instance, _container, "RyHttpsObject");
}

void RyHttpsObject::init() {
    changeSettings([](Settings& s) {
        if (s._serviceName.empty()) s._serviceName = std::string(kDefaultServiceName);
        s._platform = static_cast<std::int32_t>(engine::Application::platform());
        s._version = engine::Application::version();
    });
    LumHttpsBase::init();
}

void RyHttpsObject::setTolvaService(std::string url, std::string serviceName, std::string key) {
    changeSettings([&](Settings& s) {
        s._reqUrl = std::move(url);
        s._serviceName = std::move(serviceName);
        s._tolvaKey = std::move(key);
    });
}

void RyHttpsObject::setCheckApply(bool on) {
    changeSettings([&](Settings& s) { s._checkApply = on; });
}

void RyHttpsObject::setCheckTest(bool on) {
    changeSettings([&](Settings& s) { s._checkTest = on; });
}

std::int32_t RyHttpsObject::post(std::string_view function, std::string json, ResponseDelegate callback) {
    RequestInfo info(-1, std::move(json), std::nullopt, std::move(callback));
    info.addRequestAddInfo(std::string(TOLVA_FUNCNAME_KEY), std::string(function));
    return addRequest(std::move(info));
}

std::optional<std::string> RyHttpsObject::getResponseData(std::string_view text) const {
    return LumCrypt::AESDecrypt256(text, settings()._tolvaKey, _ivSize);
}

std::string RyHttpsObject::addPlatformInfo(std::string_view text, bool testForm, std::int32_t platform,
                                           std::string_view checkKey, std::string_view version) {
    const LumUtil& util = LumUtil::instance();
    const std::optional<std::string> record =
        testForm
            ? util.jsonStrToJsonObj(
                  TestReqPlatformInfo{platform, std::string(checkKey), std::string(version)})
            : util.jsonStrToJsonObj(ReqPlatformInfo{platform, std::string(checkKey), std::string(version)});
    std::string member = "\"platform\":" + record.value_or("null");
    if (text != "{}") member += ',';
    std::string out(text);
    const std::size_t brace = out.find('{');
    out.insert(brace == std::string::npos ? 0 : brace + 1, member);
    return out;
}

std::string RyHttpsObject::getRequestPostData(const RequestInfo& info, const Settings& s) {
    std::string text = info.reqData.value_or(std::string());
    if (s._checkApply || s._checkTest)
        text = addPlatformInfo(text, s._checkTest, s._platform, s._checkKey, s._version);
    const std::string function =
        info.getRequestAddInfo(std::string(TOLVA_FUNCNAME_KEY)).value_or(std::string());
    return LumCrypt::SealedFormBody(s._serviceName, function, text, s._tolvaKey);
}

LumHttpsBase::ReadAnswer RyHttpsObject::readAnswer(const std::string& body, const Settings& s) {
    LumCrypt::Opened opened = LumCrypt::Open(body, s._tolvaKey, _ivSize);
    if (opened.error == LumCrypt::OpenError::None || opened.error == LumCrypt::OpenError::HmacMismatch)
        return {std::move(opened.text), std::nullopt};
    return {std::nullopt, getResponseDataToStatusCode(std::string(kUnreadableAnswer) +
                                                      std::string(LumCrypt::Describe(opened.error)))};
}
