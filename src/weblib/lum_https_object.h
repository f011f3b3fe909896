#pragma once
// LumHttpsObject: the library's request object for plain posts. The caller's text is the body as it
// is and the answer's text comes back as it is: no cipher, service name, function name or platform
// member. Queue, ids, pacing, error books and delivery are LumHttpsBase's; its locks are its own, so
// it never waits for RyHttpsObject.
//
// Decisions:
// - A post while no address is set goes out with none and fails as a send failure
//   ("request fail code : 5, msg : empty URL"), like any other unreachable address.
// - Its request record, error record and callback are the shared ones of LumHttpsBase; the plain
//   object never fills the record's additional information.
#include <cstdint>
#include <string>

#include "weblib/lum_https_base.h"

class LumHttpsObject : public LumHttpsBase {
    ENGINE_COMPONENT(LumHttpsObject, LumHttpsBase)

public:
    // The one instance, on an object "LumHttpsObject" when it has to be made.
    static LumHttpsObject* Instance();

    std::string requestUrl() const { return settings()._reqUrl; }
    void setRequestUrl(std::string url) {
        changeSettings([&](Settings& s) { s._reqUrl = std::move(url); });
    }

    std::int32_t post(std::string text, ResponseDelegate callback) {
        return addRequest(RequestInfo(-1, std::move(text), std::nullopt, std::move(callback)));
    }

private:
    inline static engine::Ref<LumHttpsObject> _instance;
    inline static engine::Ref<engine::GameObject> container;
};
