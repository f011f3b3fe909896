/*
 * Seals and opens text as Base64 of cipher, IV and HMAC, and decodes what the local server has
 * recorded. One SHA-256 digest of the key string serves as both the cipher key and the HMAC key.
 * Requests() goes through the recorded requests, splits each body with SplitFields, and passes the
 * data field to OpenSealed only when the split succeeds. The constructor registers the server's
 * certificate with the HTTP client and the destructor clears that setting again.
 */
#include "web_service.h"

#include "engine/http/http.h"

namespace {

namespace crypto = engine::crypto;

// Splits "serviceName=S&function=F&data=D&length=L" by its four markers, in that order.
bool SplitFields(const std::string& body, VxTestWebService::Received& out) {
    static constexpr std::string_view kMarks[] = {"serviceName=", "&function=", "&data=", "&length="};
    std::size_t at[4];
    // Each search starts behind the previous mark, which is what enforces the order. In
    // "serviceName=A&function=B&data=C&length=4" the marks are found at 0, 13, 24 and 31, so the
    // values begin at 12, 23, 30 and 39.
    std::size_t from = 0;
    for (int i = 0; i < 4; ++i) {
        at[i] = body.find(kMarks[i], from);
        if (at[i] == std::string::npos || (i == 0 && at[i] != 0)) return false;
        from = at[i] + kMarks[i].size();
    }
    auto value = [&](int i) {
        const std::size_t begin = at[i] + kMarks[i].size();
        const std::size_t end = i < 3 ? at[i + 1] : body.size();
        return body.substr(begin, end - begin);
    };
    out.serviceName = value(0);
    out.function = value(1);
    out.data = value(2);
    out.length = value(3);
    // An additional field after length, or between function and data, would end up inside one of
    // these two values, so an '&' there fails the split. The four strings are already filled in by
    // then, even though the result is false.
    return out.length.find('&') == std::string::npos && out.function.find('&') == std::string::npos;
}

}  // namespace

VxTestWebService::VxTestWebService(std::string key)
    : m_key(std::move(key)), m_server(engine::test::ScriptedHttpServer::Options{.tls = true}) {
    if (m_server.ok()) engine::http::SetExtraCaFile(m_server.CertificateFile());
}

VxTestWebService::~VxTestWebService() {
    engine::http::SetExtraCaFile({});
}

std::string VxTestWebService::Seal(std::string_view json, std::string_view key) {
    const crypto::Sha256Digest k = crypto::Sha256(key);
    const crypto::Bytes iv = crypto::RandomBytes(32);
    crypto::Bytes out = crypto::Rijndael256(k).CbcEncrypt(iv, crypto::ZeroPad(crypto::AsBytes(json)));
    // The HMAC covers the cipher alone, so it has to be computed before the IV is appended to the
    // same buffer.
    const crypto::Sha256Digest mac = crypto::HmacSha256(k).Compute(out);
    out.insert(out.end(), iv.begin(), iv.end());
    out.insert(out.end(), mac.begin(), mac.end());
    return crypto::Base64Encode(out);
}

std::optional<std::string> VxTestWebService::OpenSealed(std::string_view sealed, std::string_view key,
                                                        crypto::Bytes* iv) {
    const auto raw = crypto::Base64Decode(sealed, crypto::Base64Space::Refuse);
    // The 64 bytes are the 32-byte IV and the 32-byte HMAC; what precedes them must be whole
    // 32-byte blocks. With 128 raw bytes, n is 64, the IV is at 64 to 95 and the HMAC at 96 to
    // 127.
    if (!raw || raw->size() < 64 || (raw->size() - 64) % 32 != 0) return std::nullopt;
    const std::size_t n = raw->size() - 64;
    const crypto::ByteSpan all(*raw);
    const crypto::Sha256Digest k = crypto::Sha256(key);
    // The HMAC is compared before anything is decrypted or written to iv, so a mismatch leaves the
    // caller's iv as it was.
    if (!crypto::ConstantTimeEquals(crypto::HmacSha256(k).Compute(all.first(n)), all.subspan(n + 32, 32)))
        return std::nullopt;
    if (iv)
        iv->assign(all.begin() + static_cast<std::ptrdiff_t>(n),
                   all.begin() + static_cast<std::ptrdiff_t>(n + 32));
    const crypto::Bytes plain = crypto::Rijndael256(k).CbcDecrypt(all.subspan(n, 32), all.first(n));
    std::string text(crypto::AsText(plain));
    while (!text.empty() && text.back() == '\0') text.pop_back();
    return text;
}

void VxTestWebService::PushRaw(int status, std::string body) {
    m_server.Push({status, std::move(body), {}, false});
}

void VxTestWebService::PushStall() {
    m_server.Push({200, "", {}, true});
}

std::vector<VxTestWebService::Received> VxTestWebService::Requests() const {
    std::vector<Received> out;
    for (const auto& r : m_server.Requests()) {
        Received got;
        got.body = r.body;
        got.contentType = std::string(r.header("Content-Type"));
        got.contentLength = std::string(r.header("Content-Length"));
        got.fourFields = SplitFields(r.body, got);
        if (got.fourFields) {
            got.plain = OpenSealed(got.data, m_key, &got.iv);
            got.authentic = got.plain.has_value();
        }
        out.push_back(std::move(got));
    }
    return out;
}
