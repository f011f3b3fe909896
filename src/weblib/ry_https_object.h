#pragma once
// RyHttpsObject: the request object of the makers' web service. post(function, JSON, callback) queues
// the JSON; the worker inserts the platform member (when switched on), seals the text with the key
// (LumCrypt) and posts the four form fields; an answer of status 200 is opened with the same key. The
// queue, pacing, error books and delivery are LumHttpsBase's.
//
// Decisions:
// - The address, service name and key start empty: they are settings of the configuration resource
//   (VxConfig), which the web service API hands over with setTolvaService; nothing here holds a key or
//   writes one to a log.
// - An answer that does not open for any reason but a wrong HMAC (not Base64, too short, not whole
//   blocks) gives no text and the record (200, "request error : response unreadable : <why>"). A wrong
//   HMAC gives no text, no record and the cipher's log line.
// - addPlatformInfo builds the record of either form itself (there are no getPlatformInfo and
//   getTestPlatformInfo steps), and it is a class operation over the settings it is handed.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json.h"
#include "weblib/lum_https_base.h"

// The platform member's two forms, written in member order.
struct ReqPlatformInfo {
    std::int32_t index = 0;
    std::string hashKey;
    std::string version;
};
ENGINE_JSON_FIELDS(ReqPlatformInfo, index, hashKey, version)

struct TestReqPlatformInfo {
    std::int32_t index = 0;
    std::string testMode;
    std::string version;
};
ENGINE_JSON_FIELDS(TestReqPlatformInfo, index, testMode, version)

class RyHttpsObject : public LumHttpsBase {
    ENGINE_COMPONENT(RyHttpsObject, LumHttpsBase)

public:
    static constexpr int _ivSize = 32;
    static constexpr std::string_view TOLVA_FUNCNAME_KEY = "ryFuncName";
    static constexpr std::string_view kDefaultServiceName = "lumTest";

    // The one instance: found in the scene or made on an object "RyHttpsObject" kept across loads;
    // init runs when it was not known before. None without a running engine.
    static RyHttpsObject* Instance();

    // The worker calls this class's steps: it is stopped before this part of the object goes.
    ~RyHttpsObject() override { stopAsyncThread(); }

    void init() override;

    void setTolvaService(std::string url, std::string serviceName, std::string key);
    void setCheckApply(bool on);
    void setCheckTest(bool on);

    // Queues the JSON for the service function; the request id, or -1 while that id still waits.
    std::int32_t post(std::string_view function, std::string json, ResponseDelegate callback);

    // Opens an answer text with the object's key; none when it does not open.
    std::optional<std::string> getResponseData(std::string_view text) const;

    // The request text with the platform member first: after the first '{' (no comma when the text is
    // exactly "{}"), or in front of a text without '{'.
    static std::string addPlatformInfo(std::string_view text, bool testForm, std::int32_t platform,
                                       std::string_view checkKey, std::string_view version);

protected:
    std::string getRequestPostData(const RequestInfo& info, const Settings& settings) override;
    ReadAnswer readAnswer(const std::string& body, const Settings& settings) override;

private:
    inline static engine::Ref<RyHttpsObject> _instance;
    inline static engine::Ref<engine::GameObject> _container;
};
