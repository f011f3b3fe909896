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
// - libcurl reads the answer body whole; there is no 4096-byte read buffer of the object's own.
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
    // "request fail" for -1, the one-word name of a standard status ("NotFound"), or
    // "request error code : N".
    static std::string StatusMessage(int status);
    // "request fail code : K, msg : M".
    static std::string SendFailureMessage(int kind, std::string_view message);

    ~LumHttpsBase() override;

    // Settings read by the worker.
    float requestTermTime() const { return m_requestTermTime.load(); }
    void setRequestTermTime(float seconds) { m_requestTermTime.store(seconds); }
    std::int32_t TIME_OUT() const { return m_timeout.load(); }
    void setTIME_OUT(std::int32_t milliseconds) { m_timeout.store(milliseconds); }

    // Advances the id counter as a post does and returns the new id (after 2147483647 comes 0).
    std::int32_t requestId();
    // Tools and tests: the last id given out, so the next one follows it.
    void setLastRequestId(std::int32_t id) { m_requestId = id; }

    // Takes the request's record out of the error book; none when there is none.
    std::optional<HttpRequestError> getError(std::int32_t id);
    std::size_t errorCount() const;

    void Dispose() { stopAsyncThread(); }
    void stopAsyncThread();
    bool IsWorkerRunning() const { return m_asyncThread.joinable(); }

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
        std::string url;
        std::int32_t timeoutMs = -1;
        std::string serviceName;
        std::string key;
        bool checkApply = false;
        bool checkTest = false;
        std::string checkKey;
        std::int32_t platform = 0;
        std::string version;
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
    void requestProc(RequestInfo info);
    void addResponse(RequestInfo info);
    void addError(std::int32_t id, HttpRequestError error);
    using ErrorBook = std::unordered_map<std::int32_t, HttpRequestError>;
    // Under the response lock: a record taken out, or stored (emptying a book over the limit first).
    std::optional<HttpRequestError> TakeRecord(ErrorBook& book, std::int32_t id);
    void StoreRecord(ErrorBook& book, std::int32_t id, HttpRequestError error);
    engine::Routine onMainThreadWork();

    mutable std::mutex m_settingsLock;
    Settings m_settings;

    std::int32_t m_requestId = 0;
    std::atomic<float> m_requestTermTime{1.0f};
    std::atomic<std::int32_t> m_timeout{-1};

    mutable std::recursive_mutex m_requestLock;
    std::deque<RequestInfo> m_requestInfo;
    // Guards the answer queue and both error books; re-entrant, as a callback that runs under it may
    // call getError.
    mutable std::recursive_mutex m_responseLock;
    std::deque<RequestInfo> m_responseInfo;
    std::unordered_map<std::int32_t, HttpRequestError> m_error;

    std::atomic<bool> m_isThreadStop{false};
    std::mutex m_stopLock;
    std::condition_variable m_stopSignal;
    std::thread m_asyncThread;
    engine::RoutineHandle m_delivery;
};
