/*
 * Sends queued form POSTs from one worker thread and hands the answers to callbacks on the main
 * thread. addRequest queues a request; onAsyncWork takes it out, and requestProc sends it, fills
 * in the answer text or stores an error record, and queues the request again for onMainThreadWork.
 * _requestLock guards the requests waiting to be sent, _responseLock the answers and both error
 * books, and neither is held during the exchange itself. init has to run first, as it starts both
 * the worker and the delivery routine.
 */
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

// Gives null for a status without a name, which getResponseDataToStatusCode turns into the
// numbered message: 404 gives "NotFound", 418 gives "request error code : 418".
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

// Copying is not neutral: an empty text arrives as none, while a move keeps it as an empty text.
// The queues move their requests, so they do not change them this way.
LumHttpsBase::RequestInfo::RequestInfo(const RequestInfo& other)
    : id(other.id),
      reqData(NonEmpty(other.reqData)),
      resData(NonEmpty(other.resData)),
      resDelegate(other.resDelegate),
      reqAddInfo(other.reqAddInfo) {}

LumHttpsBase::RequestInfo& LumHttpsBase::RequestInfo::operator=(const RequestInfo& other) {
    // The temporary applies the copy constructor's rule for empty texts and is then moved in, so a
    // copy that throws leaves this object as it was. Without the self test, assigning an object to
    // itself would turn its empty texts into none.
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

// None stands both for a map that was never made and for a key that is not in it.
std::optional<std::string> LumHttpsBase::RequestInfo::getRequestAddInfo(const std::string& key) const {
    if (!reqAddInfo) return std::nullopt;
    const auto it = reqAddInfo->find(key);
    if (it == reqAddInfo->end()) return std::nullopt;
    return it->second;
}

// Drops the texts and the added entries; id and callback stay usable.
void LumHttpsBase::RequestInfo::Dispose() {
    reqData.reset();
    resData.reset();
    reqAddInfo.reset();
}

// ---- messages ---------------------------------------------------------------------------------------

LumHttpsBase::HttpRequestError LumHttpsBase::getResponseDataToStatusCode(int status) {
    if (status == -1) return {status, "request fail"};
    if (const char* name = StatusName(status)) return {status, name};
    return {status, "request error code : " + std::to_string(status)};
}

LumHttpsBase::HttpRequestError LumHttpsBase::getResponseDataToStatusCode(std::string_view description) {
    // Described failures are filed under 200, so a 200 in a record does not mean that the request
    // succeeded; the message tells what happened.
    return {200, std::string(description)};
}

LumHttpsBase::HttpRequestError LumHttpsBase::getResponseDataToRequestErrorStatusCode(
    const HttpRequestError& sendFailure) {
    // A send failure of kind 3 with message "x" becomes 200 with "request fail code : 3, msg : x".
    return {200, "request fail code : " + std::to_string(sendFailure.reqStatusCode) +
                     ", msg : " + sendFailure.msg};
}

// ---- the object -------------------------------------------------------------------------------------

LumHttpsBase::~LumHttpsBase() {
    // Destroying a std::thread that is still joinable ends the program, so the worker is joined
    // here too; after an earlier stop this call returns at once.
    stopAsyncThread();
}

void LumHttpsBase::OnDestroy() {
    stopAsyncThread();
}

void LumHttpsBase::init() {
    // The worker is joined before the counter and queues are reset, so an exchange still under way
    // cannot add its answer to a queue that has just been emptied.
    stopAsyncThread();
    // A delivery routine left from an earlier init would run beside the new one, and two answers
    // would go out per pause.
    if (m_delivery) StopRoutine(m_delivery);
    _requestId = 0;
    initRequestInfo();
    initResponseInfo();
    initAsyncThread();
    m_delivery = StartRoutine(onMainThreadWork(), "onMainThreadWork");
}

std::int32_t LumHttpsBase::requestId() {
    // Wrapping by hand avoids signed overflow. After init the first id is 1, and 0 appears only
    // after the wrap. The counter is a plain integer changed outside _requestLock, so calls must
    // stay on one thread.
    _requestId = _requestId == std::numeric_limits<std::int32_t>::max() ? 0 : _requestId + 1;
    return _requestId;
}

std::int32_t LumHttpsBase::addRequest(RequestInfo info) {
    const std::int32_t id = requestId();
    std::lock_guard lock(_requestLock);
    // A clash needs the counter to have wrapped or been set back. With id 5 waiting and the last
    // id set to 4, this post gets -1, and the next one gets 6 because the counter has already
    // moved on.
    for (const RequestInfo& waiting : _requestInfo)
        if (waiting.id == id) return -1;
    info.id = id;
    _requestInfo.push_back(std::move(info));
    return id;
}

LumHttpsBase::Settings LumHttpsBase::settings() const {
    std::lock_guard lock(m_settingsLock);
    return m_settings;
}

bool LumHttpsBase::hasRequestData() const {
    std::lock_guard lock(_requestLock);
    return !_requestInfo.empty();
}

bool LumHttpsBase::hasResponseData() const {
    std::lock_guard lock(_responseLock);
    return !_responseInfo.empty();
}

// Covers only requests still waiting to be sent. While the worker is exchanging one, neither this
// nor hasResponseInfoWithId finds it.
bool LumHttpsBase::hasRequestWithId(std::int32_t id) const {
    std::lock_guard lock(_requestLock);
    for (const RequestInfo& r : _requestInfo)
        if (r.id == id) return true;
    return false;
}

bool LumHttpsBase::hasResponseInfoWithId(std::int32_t id) const {
    std::lock_guard lock(_responseLock);
    for (const RequestInfo& r : _responseInfo)
        if (r.id == id) return true;
    return false;
}

void LumHttpsBase::initRequestInfo() {
    std::lock_guard lock(_requestLock);
    // Requests dropped here are not sent, and their callbacks are not called.
    _requestInfo.clear();
}

void LumHttpsBase::initResponseInfo() {
    std::lock_guard lock(_responseLock);
    _responseInfo.clear();
}

std::optional<LumHttpsBase::HttpRequestError> LumHttpsBase::TakeRecord(ErrorBook& book, std::int32_t id) {
    std::lock_guard lock(_responseLock);
    const auto it = book.find(id);
    if (it == book.end()) return std::nullopt;
    // Reading removes the record, so a second call for the same id gives none.
    HttpRequestError error = std::move(it->second);
    book.erase(it);
    return error;
}

void LumHttpsBase::StoreRecord(ErrorBook& book, std::int32_t id, HttpRequestError error) {
    std::lock_guard lock(_responseLock);
    // The size is tested before storing, so a book can reach 101 records; the next store empties
    // it and leaves one. Records nobody has read by then are lost. Storing an id again replaces
    // its record.
    if (book.size() > kErrorBookLimit) book.clear();
    book[id] = std::move(error);
}

std::optional<LumHttpsBase::HttpRequestError> LumHttpsBase::getError(std::int32_t id) {
    return TakeRecord(_error, id);
}

std::size_t LumHttpsBase::errorCount() const {
    std::lock_guard lock(_responseLock);
    return _error.size();
}

void LumHttpsBase::addError(std::int32_t id, HttpRequestError error) {
    StoreRecord(_error, id, std::move(error));
}

void LumHttpsBase::addRequestError(std::int32_t id, HttpRequestError error) {
    StoreRecord(_reqError, id, std::move(error));
}

std::optional<LumHttpsBase::HttpRequestError> LumHttpsBase::getRequestError(std::int32_t id) {
    return TakeRecord(_reqError, id);
}

void LumHttpsBase::addResponse(RequestInfo info) {
    std::lock_guard lock(_responseLock);
    _responseInfo.push_back(std::move(info));
}

// ---- the worker -------------------------------------------------------------------------------------

void LumHttpsBase::initAsyncThread() {
    // Cleared before the thread starts; a worker started after a stop would otherwise see the old
    // true and leave its loop at once.
    _isThreadStop.store(false);
    _asyncThread = std::thread([this] { onAsyncWork(); });
}

void LumHttpsBase::stopAsyncThread() {
    // Nothing to do when the worker was not started or has already been joined, which lets
    // Dispose, OnDestroy, init and the destructor all call this.
    if (!_asyncThread.joinable()) return;
    {
        // The flag changes under the lock the worker holds while testing it, so the change cannot
        // slip in between that test and the wait. The signal would then be missed and the stop
        // would last a whole pause.
        std::lock_guard lock(m_stopLock);
        _isThreadStop.store(true);
    }
    m_stopSignal.notify_all();
    // Blocks until the worker leaves its loop, which includes finishing an exchange already under
    // way. Requests still queued stay unsent.
    _asyncThread.join();
    _asyncThread = std::thread();
}

std::optional<LumHttpsBase::RequestInfo> LumHttpsBase::getRequestInfo() {
    std::lock_guard lock(_requestLock);
    if (_requestInfo.empty()) return std::nullopt;
    RequestInfo first = std::move(_requestInfo.front());
    _requestInfo.pop_front();
    return first;
}

std::optional<LumHttpsBase::RequestInfo> LumHttpsBase::getResponseInfo() {
    std::lock_guard lock(_responseLock);
    if (_responseInfo.empty()) return std::nullopt;
    RequestInfo first = std::move(_responseInfo.front());
    _responseInfo.pop_front();
    return first;
}

void LumHttpsBase::onAsyncWork() {
    while (!_isThreadStop.load()) {
        // getRequestInfo releases the queue's lock before the exchange begins, so posting is not
        // held up by a slow server.
        if (std::optional<RequestInfo> info = getRequestInfo()) requestProc(std::move(*info));
        // Read afresh each turn, so a new setting counts from the next pause: 0.25 seconds gives
        // 250 ms. The pause follows an empty turn as well, so a request posted to an idle worker
        // can wait up to one pause.
        const auto pause =
            std::chrono::milliseconds(static_cast<long long>(_requestTermTime.load() * 1000.0f));
        std::unique_lock lock(m_stopLock);
        // The condition sends the wait back to sleep after a spurious wake-up, and returns at once
        // when the flag was set before the wait began.
        m_stopSignal.wait_for(lock, pause, [this] { return _isThreadStop.load(); });
    }
}

std::string LumHttpsBase::getRequestPostData(const RequestInfo& info, const Settings&) {
    // A request without a text is sent with an empty body.
    return info.reqData.value_or(std::string());
}

LumHttpsBase::ReadAnswer LumHttpsBase::readAnswer(const std::string& body, const Settings&) {
    return {engine::text::RepairUtf8(body), std::nullopt};
}

engine::http::Request LumHttpsBase::getRequest(const Settings& s) const {
    engine::http::Request request;
    request.method = "POST";
    request.url = s._reqUrl;
    request.headers.push_back({"Content-Type", "application/x-www-form-urlencoded"});
    request.verifyPeer = true;
    const std::int32_t timeout = _timeout.load();
    // Zero and negative settings, the initial -1 among them, all go out as 0.
    request.timeoutMs = timeout > 0 ? timeout : 0;
    return request;
}

std::optional<engine::http::Response> LumHttpsBase::getHttpWebResponse(const RequestInfo& info,
                                                                       const Settings& s) {
    engine::http::Request request = getRequest(s);
    engine::http::Response response;
    try {
        // Built inside the try because an override may throw while making the body; the exception
        // then becomes a send failure of this request instead of leaving the worker thread.
        request.body = getRequestPostData(info, s);
        response = engine::http::Send(request);
    } catch (const std::exception& e) {
        // A body that cannot be built fails this request alone, as a send failure.
        response = {};
        response.error = {engine::http::ErrorKind::Other, 0, e.what()};
    }
    // An error status is an answer; a 200 whose transfer broke off is not.
    if (response.status != 0 && (response.error.ok() || response.status != 200)) return response;
    // What gets here is an exchange without a status, or a 200 whose transfer broke off. A 404
    // with a broken transfer was already returned above.
    const engine::http::ErrorKind kind = response.error.kind;
    // A time-out leaves no record, and its absence is what makes requestProc report kNoAnswer.
    if (kind != engine::http::ErrorKind::Timeout && kind != engine::http::ErrorKind::None)
        addRequestError(info.id, {static_cast<std::int32_t>(kind), response.error.message});
    return std::nullopt;
}

void LumHttpsBase::requestProc(RequestInfo info) {
    // One copy serves both the body and the reading of its answer, so a change made during the
    // exchange cannot split them between two settings.
    const Settings s = settings();
    const std::optional<engine::http::Response> response = getHttpWebResponse(info, s);
    if (!response) {
        // Taking the record out also keeps _reqError from filling up with failures already
        // reported in _error.
        const std::optional<HttpRequestError> sendFailure = getRequestError(info.id);
        addError(info.id, sendFailure ? getResponseDataToRequestErrorStatusCode(*sendFailure)
                                      : getResponseDataToStatusCode(kNoAnswer));
    } else if (response->status != 200) {
        addError(info.id, getResponseDataToStatusCode(response->status));
    } else if (response->body.empty()) {
        addError(info.id, getResponseDataToStatusCode(kEmptyAnswer));
    } else {
        // This call is outside any try, so an override has to report trouble through read.error;
        // an exception would leave the thread function and end the program.
        ReadAnswer read = readAnswer(response->body, s);
        info.resData = std::move(read.text);
        if (read.error) addError(info.id, std::move(*read.error));
    }
    // Queued on success and failure alike, so the callback also hears of failures. It comes after
    // addError, so a callback that gets no text can already find its record with getError.
    addResponse(std::move(info));
}

// ---- delivery on the main thread ---------------------------------------------------------------------

engine::Routine LumHttpsBase::onMainThreadWork() {
    for (;;) {
        {
            // getResponseInfo locks this mutex again, which works because it is recursive. It
            // stays held through the callback, so the worker waits in addError or addResponse
            // until the callback returns.
            std::lock_guard lock(_responseLock);
            if (std::optional<RequestInfo> answer = getResponseInfo()) {
                RequestInfo& info = *answer;
                // An answer without a callback is dropped here; a failure's record still waits in
                // _error.
                if (info.resDelegate) {
                    // An exception leaving the callback would otherwise end this loop, and later
                    // answers would stay in the queue.
                    try {
                        info.resDelegate(info.id, info.resData);
                    } catch (const std::exception& e) {
                        engine::Log::Exception(e, "web request callback");
                    }
                }
            }
        }
        // The inner block has ended, so the lock is free during the pause; suspending with it held
        // would block the worker from storing answers.
        co_await engine::WaitRealtime{_requestTermTime.load()};
    }
}
