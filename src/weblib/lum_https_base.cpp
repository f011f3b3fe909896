#include "weblib/lum_https_base.h"

#include <chrono>
#include <exception>
#include <limits>

#include "engine/http/http.h"
#include "engine/log.h"
#include "engine/utf8.h"

namespace {

// A book holding more than this many records is emptied before the next one is stored.
constexpr std::size_t kErrorBookLimit = 100;

const char* StatusName(int status) {
    switch (status) {
        case 100:
            return "Continue";
        case 101:
            return "SwitchingProtocols";
        case 102:
            return "Processing";
        case 103:
            return "EarlyHints";
        case 200:
            return "OK";
        case 201:
            return "Created";
        case 202:
            return "Accepted";
        case 203:
            return "NonAuthoritativeInformation";
        case 204:
            return "NoContent";
        case 205:
            return "ResetContent";
        case 206:
            return "PartialContent";
        case 207:
            return "MultiStatus";
        case 208:
            return "AlreadyReported";
        case 226:
            return "IMUsed";
        case 300:
            return "MultipleChoices";
        case 301:
            return "MovedPermanently";
        case 302:
            return "Found";
        case 303:
            return "SeeOther";
        case 304:
            return "NotModified";
        case 305:
            return "UseProxy";
        case 306:
            return "Unused";
        case 307:
            return "TemporaryRedirect";
        case 308:
            return "PermanentRedirect";
        case 400:
            return "BadRequest";
        case 401:
            return "Unauthorized";
        case 402:
            return "PaymentRequired";
        case 403:
            return "Forbidden";
        case 404:
            return "NotFound";
        case 405:
            return "MethodNotAllowed";
        case 406:
            return "NotAcceptable";
        case 407:
            return "ProxyAuthenticationRequired";
        case 408:
            return "RequestTimeout";
        case 409:
            return "Conflict";
        case 410:
            return "Gone";
        case 411:
            return "LengthRequired";
        case 412:
            return "PreconditionFailed";
        case 413:
            return "RequestEntityTooLarge";
        case 414:
            return "RequestUriTooLong";
        case 415:
            return "UnsupportedMediaType";
        case 416:
            return "RequestedRangeNotSatisfiable";
        case 417:
            return "ExpectationFailed";
        case 421:
            return "MisdirectedRequest";
        case 422:
            return "UnprocessableEntity";
        case 423:
            return "Locked";
        case 424:
            return "FailedDependency";
        case 426:
            return "UpgradeRequired";
        case 428:
            return "PreconditionRequired";
        case 429:
            return "TooManyRequests";
        case 431:
            return "RequestHeaderFieldsTooLarge";
        case 451:
            return "UnavailableForLegalReasons";
        case 500:
            return "InternalServerError";
        case 501:
            return "NotImplemented";
        case 502:
            return "BadGateway";
        case 503:
            return "ServiceUnavailable";
        case 504:
            return "GatewayTimeout";
        case 505:
            return "HttpVersionNotSupported";
        case 506:
            return "VariantAlsoNegotiates";
        case 507:
            return "InsufficientStorage";
        case 508:
            return "LoopDetected";
        case 510:
            return "NotExtended";
        case 511:
            return "NetworkAuthenticationRequired";
        default:
            return nullptr;
    }
}

// An empty text becomes none.
std::optional<std::string> NonEmpty(const std::optional<std::string>& text) {
    if (!text || text->empty()) return std::nullopt;
    return text;
}

}  // namespace

// ---- RequestInfo ------------------------------------------------------------------------------------

LumHttpsBase::RequestInfo::RequestInfo(std::int32_t id_, std::optional<std::string> req,
                                       std::optional<std::string> res, ResponseDelegate callback)
    : id(id_), reqData(std::move(req)), resData(std::move(res)), resDelegate(std::move(callback)) {}

LumHttpsBase::RequestInfo::RequestInfo(const RequestInfo& other)
    : id(other.id),
      reqData(NonEmpty(other.reqData)),
      resData(NonEmpty(other.resData)),
      resDelegate(other.resDelegate),
      reqAddInfo(other.reqAddInfo) {}

LumHttpsBase::RequestInfo& LumHttpsBase::RequestInfo::operator=(const RequestInfo& other) {
    if (this != &other) *this = RequestInfo(other);
    return *this;
}

void LumHttpsBase::RequestInfo::addRequestAddInfo(const std::string& key, std::string info) {
    if (!reqAddInfo) reqAddInfo.emplace();
    (*reqAddInfo)[key] = std::move(info);
}

void LumHttpsBase::RequestInfo::removeRequestAddInfo(const std::string& key) {
    if (reqAddInfo) reqAddInfo->erase(key);
}

std::optional<std::string> LumHttpsBase::RequestInfo::getRequestAddInfo(const std::string& key) const {
    if (!reqAddInfo) return std::nullopt;
    const auto it = reqAddInfo->find(key);
    if (it == reqAddInfo->end()) return std::nullopt;
    return it->second;
}

void LumHttpsBase::RequestInfo::Dispose() {
    reqData.reset();
    resData.reset();
    reqAddInfo.reset();
}

// ---- messages ---------------------------------------------------------------------------------------

std::string LumHttpsBase::StatusMessage(int status) {
    if (status == -1) return "request fail";
    if (const char* name = StatusName(status)) return name;
    return "request error code : " + std::to_string(status);
}

std::string LumHttpsBase::SendFailureMessage(int kind, std::string_view message) {
    return "request fail code : " + std::to_string(kind) + ", msg : " + std::string(message);
}

// ---- the object -------------------------------------------------------------------------------------

LumHttpsBase::~LumHttpsBase() {
    stopAsyncThread();
}

void LumHttpsBase::OnDestroy() {
    stopAsyncThread();
}

void LumHttpsBase::init() {
    stopAsyncThread();
    if (m_delivery) StopRoutine(m_delivery);
    m_requestId = 0;
    initRequestInfo();
    initResponseInfo();
    initAsyncThread();
    m_delivery = StartRoutine(onMainThreadWork(), "onMainThreadWork");
}

std::int32_t LumHttpsBase::requestId() {
    m_requestId = m_requestId == std::numeric_limits<std::int32_t>::max() ? 0 : m_requestId + 1;
    return m_requestId;
}

std::int32_t LumHttpsBase::addRequest(RequestInfo info) {
    const std::int32_t id = requestId();
    std::lock_guard lock(m_requestLock);
    for (const RequestInfo& waiting : m_requestInfo)
        if (waiting.id == id) return -1;
    info.id = id;
    m_requestInfo.push_back(std::move(info));
    return id;
}

LumHttpsBase::Settings LumHttpsBase::settings() const {
    std::lock_guard lock(m_settingsLock);
    return m_settings;
}

bool LumHttpsBase::hasRequestData() const {
    std::lock_guard lock(m_requestLock);
    return !m_requestInfo.empty();
}

bool LumHttpsBase::hasResponseData() const {
    std::lock_guard lock(m_responseLock);
    return !m_responseInfo.empty();
}

bool LumHttpsBase::hasRequestWithId(std::int32_t id) const {
    std::lock_guard lock(m_requestLock);
    for (const RequestInfo& r : m_requestInfo)
        if (r.id == id) return true;
    return false;
}

bool LumHttpsBase::hasResponseInfoWithId(std::int32_t id) const {
    std::lock_guard lock(m_responseLock);
    for (const RequestInfo& r : m_responseInfo)
        if (r.id == id) return true;
    return false;
}

void LumHttpsBase::initRequestInfo() {
    std::lock_guard lock(m_requestLock);
    m_requestInfo.clear();
}

void LumHttpsBase::initResponseInfo() {
    std::lock_guard lock(m_responseLock);
    m_responseInfo.clear();
}

std::optional<LumHttpsBase::HttpRequestError> LumHttpsBase::TakeRecord(ErrorBook& book, std::int32_t id) {
    std::lock_guard lock(m_responseLock);
    const auto it = book.find(id);
    if (it == book.end()) return std::nullopt;
    HttpRequestError error = std::move(it->second);
    book.erase(it);
    return error;
}

void LumHttpsBase::StoreRecord(ErrorBook& book, std::int32_t id, HttpRequestError error) {
    std::lock_guard lock(m_responseLock);
    if (book.size() > kErrorBookLimit) book.clear();
    book[id] = std::move(error);
}

std::optional<LumHttpsBase::HttpRequestError> LumHttpsBase::getError(std::int32_t id) {
    return TakeRecord(m_error, id);
}

std::size_t LumHttpsBase::errorCount() const {
    std::lock_guard lock(m_responseLock);
    return m_error.size();
}

void LumHttpsBase::addError(std::int32_t id, HttpRequestError error) {
    StoreRecord(m_error, id, std::move(error));
}

void LumHttpsBase::addResponse(RequestInfo info) {
    std::lock_guard lock(m_responseLock);
    m_responseInfo.push_back(std::move(info));
}

// ---- the worker -------------------------------------------------------------------------------------

void LumHttpsBase::initAsyncThread() {
    m_isThreadStop.store(false);
    m_asyncThread = std::thread([this] { onAsyncWork(); });
}

void LumHttpsBase::stopAsyncThread() {
    if (!m_asyncThread.joinable()) return;
    {
        std::lock_guard lock(m_stopLock);
        m_isThreadStop.store(true);
    }
    m_stopSignal.notify_all();
    m_asyncThread.join();
    m_asyncThread = std::thread();
}

std::optional<LumHttpsBase::RequestInfo> LumHttpsBase::getRequestInfo() {
    std::lock_guard lock(m_requestLock);
    if (m_requestInfo.empty()) return std::nullopt;
    RequestInfo first = std::move(m_requestInfo.front());
    m_requestInfo.pop_front();
    return first;
}

void LumHttpsBase::onAsyncWork() {
    while (!m_isThreadStop.load()) {
        if (std::optional<RequestInfo> info = getRequestInfo()) requestProc(std::move(*info));
        const auto pause =
            std::chrono::milliseconds(static_cast<long long>(m_requestTermTime.load() * 1000.0f));
        std::unique_lock lock(m_stopLock);
        m_stopSignal.wait_for(lock, pause, [this] { return m_isThreadStop.load(); });
    }
}

std::string LumHttpsBase::getRequestPostData(const RequestInfo& info, const Settings&) {
    return info.reqData.value_or(std::string());
}

LumHttpsBase::ReadAnswer LumHttpsBase::readAnswer(const std::string& body, const Settings&) {
    return {engine::text::RepairUtf8(body), std::nullopt};
}

void LumHttpsBase::requestProc(RequestInfo info) {
    const Settings s = settings();
    engine::http::Request request;
    request.method = "POST";
    request.url = s.url;
    request.headers.push_back({"Content-Type", "application/x-www-form-urlencoded"});
    request.verifyPeer = true;
    const std::int32_t timeout = m_timeout.load();
    request.timeoutMs = timeout > 0 ? timeout : 0;
    engine::http::Response response;
    try {
        request.body = getRequestPostData(info, s);
        response = engine::http::Send(request);
    } catch (const std::exception& e) {
        // A body that cannot be built fails this request alone, as a send failure.
        response.error = {engine::http::ErrorKind::Other, 0, e.what()};
    }

    const bool answered = response.status != 0 && (response.error.ok() || response.status != 200);
    if (answered && response.status == 200) {
        if (response.body.empty()) {
            addError(info.id, {200, std::string(kEmptyAnswer)});
        } else {
            ReadAnswer read = readAnswer(response.body, s);
            info.resData = std::move(read.text);
            if (read.error) addError(info.id, std::move(*read.error));
        }
    } else if (answered) {
        addError(info.id, {response.status, StatusMessage(response.status)});
    } else {
        const engine::http::ErrorKind kind = response.error.kind;
        if (kind != engine::http::ErrorKind::Timeout && kind != engine::http::ErrorKind::None)
            addError(info.id, {200, SendFailureMessage(static_cast<int>(kind), response.error.message)});
        else
            addError(info.id, {200, std::string(kNoAnswer)});
    }
    addResponse(std::move(info));
}

// ---- delivery on the main thread ---------------------------------------------------------------------

engine::Routine LumHttpsBase::onMainThreadWork() {
    for (;;) {
        {
            std::lock_guard lock(m_responseLock);
            if (!m_responseInfo.empty()) {
                RequestInfo info = std::move(m_responseInfo.front());
                m_responseInfo.pop_front();
                if (info.resDelegate) {
                    try {
                        info.resDelegate(info.id, info.resData);
                    } catch (const std::exception& e) {
                        engine::Log::Exception(e, "web request callback");
                    }
                }
            }
        }
        co_await engine::WaitRealtime{m_requestTermTime.load()};
    }
}
