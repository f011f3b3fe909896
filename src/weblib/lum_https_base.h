#pragma once
// LumHttpsBase: what the library's two request objects share. A caller posts a text with a callback
// and gets an id at once; one worker thread sends the queued requests one at a time as HTTPS form
// POSTs, pausing requestTermTime after each turn; a routine on the main thread hands the answers to
// their callbacks, one per pause. A request never fails towards its caller with an exception: the
// callback receives its id without a text and the failure's record waits in the error book under
// the id (getError).
//
// The two objects differ only in the body they send and how they read the answer: RyHttpsObject
// seals both (LumCrypt), LumHttpsObject passes them unchanged.
//
// Decisions:
// - The service settings are held under a lock of their own and copied by the worker when it takes a
//   request, so setting them while a request is in flight is safe (the request goes out with the
//   settings it was taken with).
// - Transport failures before an answer started (resolve, connect, TLS, any other failure without an
//   answer) are send failures, recorded with their kind's number (engine::http::ErrorKind) and message;
//   a time-out while awaiting the answer is "no answer". A 200 whose transfer broke off counts as a
//   send failure; any other status that arrived is that status's answer.
// - The worker's pause is a wait on the stop flag, so stopping never waits out a pause. The worker is
//   stopped and joined when the object is destroyed.
// - The delivery routine waits in real time, so a paused game still gets its answers. A callback
//   that throws is logged and delivery goes on with the next answer.
// - libcurl reads the answer body whole, and each body is built fresh for its request: the object
//   keeps no 4096-byte read buffer (_tempBuffer) and no body builder (reqStr).
// - The two locks and the queues belong to each object, not to its class: there is one object of each
//   class, and the two objects never wait for each other.
// - There is no class-wide response slot (OnResponse): answers go to each request's own callback.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>

#include "engine/http/http.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/world.h"

class LumHttpsBase : public engine::MonoBehaviour {
    ENGINE_COMPONENT(LumHttpsBase, engine::MonoBehaviour)

public:
    struct HttpRequestError {
        std::int32_t reqStatusCode = 0;
        std::string msg;

        friend bool operator==(const HttpRequestError&, const HttpRequestError&) = default;
    };

    // (request id, answer text or none); called on the main thread only.
    using ResponseDelegate = std::function<void(std::int32_t id, const std::optional<std::string>& text)>;

    struct RequestInfo {
        std::int32_t id = -1;
        std::optional<std::string> reqData;
        std::optional<std::string> resData;
        ResponseDelegate resDelegate;
        std::optional<std::map<std::string, std::string>> reqAddInfo;  // made on the first addition

        RequestInfo() = default;
        RequestInfo(std::int32_t id, std::optional<std::string> req, std::optional<std::string> res,
                    ResponseDelegate callback);
        // Copies id and callback, each text only when it is not empty, and the map's entries.
        RequestInfo(const RequestInfo& other);
        RequestInfo& operator=(const RequestInfo& other);
        RequestInfo(RequestInfo&&) noexcept = default;
        RequestInfo& operator=(RequestInfo&&) noexcept = default;

        void addRequestAddInfo(const std::string& key, std::string info);
        void removeRequestAddInfo(const std::string& key);
        std::optional<std::string> getRequestAddInfo(const std::string& key) const;
        void Dispose();
    };

    // Messages of the error records.
    static constexpr std::string_view kEmptyAnswer = "request error : response length <= 0";
    static constexpr std::string_view kNoAnswer = "request error : response == null";
    static constexpr std::string_view kUnreadableAnswer = "request error : response unreadable : ";
    // The error records: of an HTTP status, whose message is "request fail" for -1, the one-word name
    // of a standard status ("NotFound") or "request error code : N"; of a description, under 200; and
    // of a failure recorded while the request was sent (kind K, message M), under 200 with
    // "request fail code : K, msg : M".
    static HttpRequestError getResponseDataToStatusCode(int status);
    static HttpRequestError getResponseDataToStatusCode(std::string_view description);
    static HttpRequestError getResponseDataToRequestErrorStatusCode(const HttpRequestError& sendFailure);

    ~LumHttpsBase() override;

    // Settings read by the worker.
    float requestTermTime() const { return _requestTermTime.load(); }
    void setRequestTermTime(float seconds) { _requestTermTime.store(seconds); }
    std::int32_t TIME_OUT() const { return _timeout.load(); }
    void setTIME_OUT(std::int32_t milliseconds) { _timeout.store(milliseconds); }

    // Advances the id counter as a post does and returns the new id (after 2147483647 comes 0).
    std::int32_t requestId();
    // Tools and tests: the last id given out, so the next one follows it.
    void setLastRequestId(std::int32_t id) { _requestId = id; }

    // Takes the request's record out of the error book; none when there is none.
    std::optional<HttpRequestError> getError(std::int32_t id);
    std::size_t errorCount() const;

    void Dispose() { stopAsyncThread(); }
    void stopAsyncThread();
    bool IsWorkerRunning() const { return _asyncThread.joinable(); }

    bool hasRequestData() const;
    bool hasResponseData() const;
    bool hasRequestWithId(std::int32_t id) const;
    bool hasResponseInfoWithId(std::int32_t id) const;
    void initRequestInfo();
    void initResponseInfo();

    // Standard certificate verification, id 0, empty queues, the worker and the delivery routine.
    virtual void init();

    void OnDestroy() override;

protected:
    // What the worker copies for each request.
    struct Settings {
        std::string _reqUrl;
        std::string _serviceName;
        std::string _tolvaKey;
        std::string _version;
        std::int32_t _platform = 0;
        bool _checkApply = false;
        bool _checkTest = false;
        std::string _checkKey;  // nothing in the system sets it
    };
    // The answer of one exchange with status 200 and a body, as the object reads it.
    struct ReadAnswer {
        std::optional<std::string> text;
        std::optional<HttpRequestError> error;
    };

    // The finder behind each object's Instance: the known instance, else one found in the scene,
    // else a new object of that name kept across loads; init runs on an instance that was not known.
    template <class T>
    static T* FindOrCreate(engine::Ref<T>& slot, engine::Ref<engine::GameObject>& container,
                           std::string_view name) {
        if (T* live = slot.get()) return live;
        slot = engine::FindObjectOfType<T>();
        if (!slot) {
            if (!engine::World::Current()) return nullptr;
            engine::Ref<engine::GameObject> go = engine::GameObject::Create(std::string(name));
            go->SetKeepAcrossLoads(true);
            container = go;
            slot = go->AddComponent<T>();
        }
        slot->init();
        return slot.get();
    }

    // post's body: a new id, refused (-1) while a request of that id waits to be sent.
    std::int32_t addRequest(RequestInfo info);

    Settings settings() const;
    template <class F>
    void changeSettings(F&& change) {
        std::lock_guard lock(m_settingsLock);
        change(m_settings);
    }

    // The worker's steps that differ between the two objects.
    virtual std::string getRequestPostData(const RequestInfo& info, const Settings& settings);
    virtual ReadAnswer readAnswer(const std::string& body, const Settings& settings);

private:
    void initAsyncThread();
    void onAsyncWork();
    std::optional<RequestInfo> getRequestInfo();
    // The oldest answer, taken out of the queue under the response lock.
    std::optional<RequestInfo> getResponseInfo();
    void requestProc(RequestInfo info);
    // The POST of the request's body; the answer, or none. A transport failure while the request is
    // sent is recorded by addRequestError and gives none.
    std::optional<engine::http::Response> getHttpWebResponse(const RequestInfo& info, const Settings& s);
    engine::http::Request getRequest(const Settings& s) const;
    void addResponse(RequestInfo info);
    void addError(std::int32_t id, HttpRequestError error);
    void addRequestError(std::int32_t id, HttpRequestError error);
    std::optional<HttpRequestError> getRequestError(std::int32_t id);
    using ErrorBook = std::unordered_map<std::int32_t, HttpRequestError>;
    // Under the response lock: a record taken out, or stored (emptying a book over the limit first).
    std::optional<HttpRequestError> TakeRecord(ErrorBook& book, std::int32_t id);
    void StoreRecord(ErrorBook& book, std::int32_t id, HttpRequestError error);
    engine::Routine onMainThreadWork();

    mutable std::mutex m_settingsLock;
    Settings m_settings;

    std::int32_t _requestId = 0;
    std::atomic<float> _requestTermTime{1.0f};
    std::atomic<std::int32_t> _timeout{-1};

    mutable std::recursive_mutex _requestLock;
    std::deque<RequestInfo> _requestInfo;
    // Guards the answer queue and both error books; re-entrant, as a callback that runs under it may
    // call getError.
    mutable std::recursive_mutex _responseLock;
    std::deque<RequestInfo> _responseInfo;
    ErrorBook _error;     // the final record of each failed request, for callers
    ErrorBook _reqError;  // failures while a body was being sent; the worker's own

    std::atomic<bool> _isThreadStop{false};
    std::mutex m_stopLock;
    std::condition_variable m_stopSignal;
    std::thread _asyncThread;
    engine::RoutineHandle m_delivery;
};
