#pragma once
// VxTestWebService: a local imitation of the makers' web service for the web library's tests. An
// HTTPS server on 127.0.0.1 with a certificate made at start (trusted by the HTTP client while the
// service lives). It reads each request's four form fields and opens the sealed data with its own
// key, and answers with replies queued in order: sealed JSON, raw bodies or statuses, or silence.
//
// The sealing and opening here use the engine's primitives directly, not the library's cipher, so a
// fault of the library's layout cannot cancel itself out.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/crypto/crypto.h"
#include "engine/test/scripted_http.h"

class VxTestWebService {
public:
    struct Received {
        std::string body;  // as sent
        std::string contentType;
        std::string contentLength;
        bool fourFields = false;  // serviceName, function, data and length in that order, nothing else
        std::string serviceName;
        std::string function;
        std::string data;
        std::string length;
        bool authentic = false;            // the data opened with the service's key
        std::optional<std::string> plain;  // the opened text, padding NULs removed
        engine::crypto::Bytes iv;          // the data's IV
    };

    explicit VxTestWebService(std::string key);
    ~VxTestWebService();
    VxTestWebService(const VxTestWebService&) = delete;
    VxTestWebService& operator=(const VxTestWebService&) = delete;

    bool ok() const { return m_server.ok(); }
    std::string error() const { return m_server.error(); }
    std::string Url() const { return m_server.Url("/service"); }

    // Seals a text the way the service does: Base64 of cipher | IV | HMAC under the key.
    static std::string Seal(std::string_view json, std::string_view key);
    // Opens a sealed text; none unless it is well formed and its HMAC matches.
    static std::optional<std::string> OpenSealed(std::string_view sealed, std::string_view key,
                                                 engine::crypto::Bytes* iv = nullptr);

    // Replies for the next requests, in order.
    void PushAnswer(std::string_view json) { PushRaw(200, Seal(json, m_key)); }
    void PushAnswerUnder(std::string_view json, std::string_view otherKey) {
        PushRaw(200, Seal(json, otherKey));
    }
    void PushRaw(int status, std::string body);
    void PushStall();

    std::vector<Received> Requests() const;
    bool WaitForRequests(std::size_t count, int timeoutMs = 10000) const {
        return m_server.WaitForRequests(count, timeoutMs);
    }

private:
    std::string m_key;
    engine::test::ScriptedHttpServer m_server;
};
