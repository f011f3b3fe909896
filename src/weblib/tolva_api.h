#pragma once
// VxTolvaApi: the game's client of the makers' web service. Init (called by the application object
// before the configuration is loaded) readies the request object; RequestCoupon asks the service to
// confirm a coupon, and an answer of detail 0 or 3 redeems it through the host server; RequestTolvaCryptTest
// tries the cipher. Coupons and the test share one pending id: a newer request makes the older answer
// stale.
//
// Decisions:
// - The service address and key (url, tolvaKey) are settings of VxConfig (TOLVA_SERVICE_URL,
//   TOLVA_SERVICE_KEY), not fields of the component; the service name is the constant serviceName.
//   Init runs before the configuration is loaded, so they are handed to the request object again
//   before every request; a missing one is logged by its name, never with a value, and the request
//   then does not leave the device (it fails as one without an address): a request sealed under an
//   empty key would carry the coupon and the player id under a key anyone can compute.
// - An answer that does not read as its record is handled as a failed request: the pending id is
//   cleared, nothing is shown and the remembered code stays.
// - The request object's callback holds the component by handle: an answer after the component is
//   gone is dropped.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/base/singleton.h"
#include "engine/json.h"
#include "engine/object.h"

namespace VxTolvaSoft {

// Request of "confirmCoupon" (the record's name is the service's spelling).
struct VxCouponReqest {
    std::string coupon;
    std::string userId;
};
ENGINE_JSON_FIELDS(VxCouponReqest, coupon, userId)

// Answer of "confirmCoupon".
struct VxCouponResponse {
    bool success = false;
    std::int32_t detail = 0;
    std::string item;
};
ENGINE_JSON_FIELDS(VxCouponResponse, success, detail, item)

// The cipher test's values; also the detail of its answer.
struct CryptTestRequest {
    std::string testStr;
    std::int32_t testInt = 0;
    double testDouble = 0;
};
ENGINE_JSON_FIELDS(CryptTestRequest, testStr, testInt, testDouble)

struct CryptTestResponse {
    bool success = false;
    CryptTestRequest detail;
};
ENGINE_JSON_FIELDS(CryptTestResponse, success, detail)

// Names the web library reads from the configuration's settings.
inline constexpr std::string_view SETTING_TOLVA_SERVICE_URL = "TOLVA_SERVICE_URL";
inline constexpr std::string_view SETTING_TOLVA_SERVICE_KEY = "TOLVA_SERVICE_KEY";

class VxTolvaApi : public VxMonoSingletonGeneratable<VxTolvaApi> {
    ENGINE_COMPONENT(VxTolvaApi, engine::MonoBehaviour)

public:
    static constexpr std::string_view serviceName = "Skyhold";
    static constexpr std::string_view kConfirmCoupon = "confirmCoupon";
    static constexpr std::string_view kCryptTest = "cryptTest";
    // Texts of the refusal box: caption 6 (the network client's caption), message 5.
    static constexpr int kCouponRefusedText = 5;

    // Takes or adds the request object on this object and readies it; returns true.
    bool Init();
    void InitTolvaRequest();
    bool IsInitialized() const { return m_initialized; }

    void RequestCoupon(const std::string& code);
    void CouponResult(std::int32_t id, const std::optional<std::string>& text);
    void RequestTolvaCryptTest();
    void TolvaCryptTestResult(std::int32_t id, const std::optional<std::string>& text);

    std::int32_t m_ryRequestId = 0;
    std::optional<std::string> m_requestCouponCode;

private:
    using Result = void (VxTolvaApi::*)(std::int32_t, const std::optional<std::string>&);
    // Posts through the request object with the configured service; the answer goes to result.
    void Post(std::string_view function, std::string json, Result result);
    // Hands the configured address, service name and key to the request object; false when a setting
    // is missing (logged by the setting's name when reportMissing).
    bool ApplyServiceSettings(bool reportMissing);
    // Shared by both answers: true when the answer is the pending one and carries a text; otherwise a
    // pending failure is cleared and its record dropped.
    bool TakeAnswer(std::int32_t id, const std::optional<std::string>& text);

    bool m_initialized = false;
};

}  // namespace VxTolvaSoft
