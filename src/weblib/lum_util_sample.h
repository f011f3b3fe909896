#pragma once
// LumUtilSample: a behaviour that tries the request objects, the cipher and the popups against the
// web service's test service. Placed on an object of a scene, it readies RyHttpsObject at creation,
// shows a start notice at start and, when the question is answered yes, posts the cipher test.
//
// Decisions:
// - It exists only in development builds (VX_LUM_SAMPLE): a release build has no sample, so the test
//   key is never the key of a release request. The address and test key are the configuration's
//   settings TOLVA_SERVICE_URL and TOLVA_TEST_KEY.
// - An answer that does not read as the test records, and in Result a text that does not open, show
//   the failure notice with "success : False".
#include "core/base/build_config.h"

#if defined(VX_DEVELOPMENT)
#define VX_LUM_SAMPLE (VX_DEVELOPMENT != 0)
#elif defined(NDEBUG)
#define VX_LUM_SAMPLE 0
#else
#define VX_LUM_SAMPLE 1
#endif
static_assert(static_cast<bool>(VX_LUM_SAMPLE) == kVxDevelopmentBuild,
              "the sample follows the development build");

#if VX_LUM_SAMPLE
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/object.h"

class LumHttpsBase;

class LumUtilSample : public engine::MonoBehaviour {
    ENGINE_COMPONENT(LumUtilSample, engine::MonoBehaviour)

public:
    static constexpr int IV_SIZE = 32;
    static constexpr std::string_view SERVICE_NAME = "lumTest";
    static constexpr std::string_view SETTING_TEST_KEY = "TOLVA_TEST_KEY";

    void Awake() override { initRequestObject(); }
    void Start() override { showStartPopup(); }

    void initRequestObject();
    void showStartPopup();
    void onStartPopupClosed();
    void showRequestPopup();
    void onRequestPopupSelect(bool yes);
    void requestCryptTest();
    void postCryptRequest(std::string_view function, std::string json);
    void postPlainRequest(std::string_view function, const std::string& json);

    void RyResult(std::int32_t id, const std::optional<std::string>& text);
    void Result(std::int32_t id, const std::optional<std::string>& text);

    std::int32_t _cryptRequestId = -1;
    std::int32_t _plainRequestId = -1;
    std::string _postStr;

private:
    static std::string ServiceUrl();
    static std::string TestKey();
    // Clears the stored id and shows the notice of the answer: the error record's message when there
    // is no text, else the test values or the failure.
    void Settle(std::string_view object, LumHttpsBase* requests, std::int32_t& stored,
                std::optional<std::string> text);
    // The notice of an answer, for the object named in its titles.
    void ShowAnswer(std::string_view object, const std::optional<std::string>& text);
};
#endif
