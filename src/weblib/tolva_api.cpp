#include "weblib/tolva_api.h"

#include <map>

#include "core/base/config.h"
#include "engine/log.h"
#include "net/client/net.h"
#include "net/client/net_notice.h"
#include "weblib/lum_util.h"
#include "weblib/ry_https_object.h"

namespace VxTolvaSoft {

bool VxTolvaApi::Init() {
    if (!gameObject().GetComponent<RyHttpsObject>()) gameObject().AddComponent<RyHttpsObject>();
    InitTolvaRequest();
    m_initialized = true;
    return true;
}

void VxTolvaApi::InitTolvaRequest() {
    RyHttpsObject* ry = RyHttpsObject::Instance();
    if (!ry) return;
    ry->setCheckApply(true);
    // Before the configuration is loaded the settings are not there yet (not an error at this point);
    // every request hands them over again.
    if (VxConfig::IfExists()) ApplyServiceSettings(false);
}

bool VxTolvaApi::ApplyServiceSettings(bool reportMissing) {
    RyHttpsObject* ry = RyHttpsObject::Instance();
    if (!ry) return false;
    const VxConfig* config = VxConfig::Instance();
    std::string url = config ? config->GetSetting(SETTING_TOLVA_SERVICE_URL) : std::string();
    std::string key = config ? config->GetSetting(SETTING_TOLVA_SERVICE_KEY) : std::string();
    bool ok = true;
    for (const auto& [name, value] :
         {std::pair{SETTING_TOLVA_SERVICE_URL, &url}, std::pair{SETTING_TOLVA_SERVICE_KEY, &key}}) {
        if (value->empty()) {
            if (reportMissing)
                engine::Log::Error("web service: the setting " + std::string(name) + " is missing");
            ok = false;
        }
    }
    // Without its key a request would go out sealed under an empty key: it stays on the device and
    // fails as one without an address.
    ry->setTolvaService(ok ? std::move(url) : std::string(), std::string(serviceName), std::move(key));
    return ok;
}

void VxTolvaApi::RequestCoupon(const std::string& code) {
    const VxConfig* config = VxConfig::Instance();
    const VxCouponReqest request{code, config ? config->m_PID : std::string()};
    const std::string json = LumUtil::instance().jsonStrToJsonObj(request).value_or(std::string());
    m_requestCouponCode = code;
    Post(kConfirmCoupon, json, &VxTolvaApi::CouponResult);
}

void VxTolvaApi::Post(std::string_view function, std::string json, Result result) {
    RyHttpsObject* ry = RyHttpsObject::Instance();
    if (!ry) return;
    ApplyServiceSettings(true);
    engine::Ref<VxTolvaApi> self(this);
    m_ryRequestId = ry->post(function, std::move(json),
                             [self, result](std::int32_t id, const std::optional<std::string>& text) {
                                 if (VxTolvaApi* api = self.get()) (api->*result)(id, text);
                             });
}

bool VxTolvaApi::TakeAnswer(std::int32_t id, const std::optional<std::string>& text) {
    if (id != m_ryRequestId) return false;
    m_ryRequestId = -1;
    if (text && !text->empty()) return true;
    if (RyHttpsObject* ry = RyHttpsObject::Instance()) (void)ry->getError(id);
    return false;
}

void VxTolvaApi::CouponResult(std::int32_t id, const std::optional<std::string>& text) {
    if (!TakeAnswer(id, text)) return;
    const std::optional<VxCouponResponse> answer =
        LumUtil::instance().jsonObjToJsonStr<VxCouponResponse>(*text);
    if (!answer) return;
    switch (answer->detail) {
        case 0:
            if (VxNet* net = VxNet::Instance())
                net->REQ_COUPON_TOLVA(m_requestCouponCode.value_or(std::string()));
            m_requestCouponCode = std::string();
            break;
        case 1:
        case 2:
            VxNetNotice::ShowBox(VxMessageBoxType::OK, VxNetNotice::Text(kCouponRefusedText), {}, {});
            break;
        case 3:
            if (VxNet* net = VxNet::Instance()) net->REQ_COUPON(m_requestCouponCode.value_or(std::string()));
            m_requestCouponCode = std::string();
            break;
        default:
            break;
    }
}

void VxTolvaApi::RequestTolvaCryptTest() {
    engine::json::Value values = engine::json::Value::object();
    values["testStr"] = "Test";
    values["testInt"] = 1234;
    values["testDouble"] = 1234.1234;
    Post(kCryptTest, LumUtil::instance().jsonStrToJsonObj(values).value_or(std::string()),
         &VxTolvaApi::TolvaCryptTestResult);
}

void VxTolvaApi::TolvaCryptTestResult(std::int32_t id, const std::optional<std::string>& text) {
    if (!TakeAnswer(id, text)) return;
    (void)LumUtil::instance().jsonObjToJsonStr<CryptTestResponse>(*text);
}

}  // namespace VxTolvaSoft
