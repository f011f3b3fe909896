#pragma once
// Routines: C++20 coroutines returning engine::Routine, run by the Scheduler that the Engine owns.
//
// A routine body is a member or free function taking its parameters by value; lambdas are never
// coroutines. g++ 12 frees twice a braced aggregate temporary with a destructor (a capturing lambda,
// a struct built with {...}) that lives in a co_await expression: bind such a value to a named local
// first. Other temporaries there (strings, handles, class objects built by a constructor) are fine. A Routine
// is created suspended; dropping it unstarted frees its frame. Started with MonoBehaviour::StartRoutine, its
// first step runs inside that call, up to the first suspending co_await. After that only the Scheduler
// resumes it: in the routine phase (phase 4) or, for WaitEndOfFrame, in the end-of-frame phase (phase 6).
//
//   co_await NextFrame{};           next frame's routine phase
//   co_await WaitSeconds{s};        first routine phase with Time::time >= (time at the await) + s;
//                                   frozen at time scale 0; s <= 0 resumes next frame
//   co_await WaitRealtime{s};       the same with Time::unscaledTime
//   co_await WaitEndOfFrame{};      this frame's end (the next frame's when awaited from that phase)
//   co_await WaitUntil{pred};       pred polled in each routine phase from the next frame on; pred must
//                                   be a named callable (a local or member), never a temporary lambda
//   co_await WaitAsync{op};         first routine phase after op->isDone(), next frame at the earliest
//   co_await CoChild(args);         nested, same host: the child's first step runs at once; when it
//                                   ends the caller continues in the same step; its exception reaches
//                                   the caller at this co_await
//   co_await handle;                right after that routine finishes; if it is stopped, in the next
//                                   routine phase; an empty or ended handle does not suspend
//
// Decisions:
// - Nested waits resume in the frame the inner routine ends, so counts like "two frames after entry"
//   are exact.
// - Waits compare double sums of the float frame times (Time's double values); a wait object holds
//   only its duration, so one `WaitSeconds wait_{1}` can be awaited again and again.
// - Owner: the promise records the component of a member coroutine (or of a free coroutine whose first
//   parameter is a component reference or pointer). When any frame of a chain has an owner marked for
//   destruction, the whole chain stops: a routine whose owner is destroyed is never resumed, and the
//   caller of a nested child that cannot finish is not resumed as if it had.
// - Stop: a routine stopped from inside its own step (its code or a nested child's on the stack) ends
//   at its next suspension, including the end of a nested child. Otherwise a stop frees the frames at
//   once, innermost first, so their locals are destroyed while the host is still alive.
// - Waiting on a handle: when that routine finishes, each waiter resumes right after its step, oldest
//   start first, except a waiter that already started or suspended in the running phase: like a waiter
//   on a stopped routine, it resumes in the next routine phase. A routine ended by an exception counts
//   as finished. Waiting on itself, directly or through other waiters, throws std::logic_error into
//   the routine at the co_await.
// - A WaitUntil predicate that throws delivers the exception into the routine at its co_await.
// - A null WaitAsync operation is treated as done (next frame) and warned about. Awaiting an empty
//   Routine continues at once, with a warning.
// - StopNamed with an empty name stops nothing: unnamed routines are stopped by handle or all at once.
// - Before each resume the host (alive, active and enabled, not marked) and every owner in the chain
//   (alive, not marked) are checked; a routine that fails is stopped without resuming. The World stops
//   routines at those changes already; the check guards the resume itself.
// - While a step runs, the host's object (and the innermost owner's) counts as running code, so
//   DestroyImmediate on it from the routine falls back to Destroy.
// - From Application::Quit on no routine is resumed, the rest of the running phase included, and
//   starts are refused.
// - Every other awaitable is refused at compile time, so nothing but the Scheduler resumes a routine.
#include <bit>
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class Component;
class MonoBehaviour;
class Routine;
class RoutineHandle;
class Scheduler;
class AsyncOperation;
class GameObject;
class TimeState;
struct AppState;

namespace detail {
struct RoutineTask;

// Shared by a running routine and its handles, so a handle outlives the routine and the scheduler.
struct RoutineStatus {
    enum class State { Running, Finished, Stopped };
    State state = State::Running;
    RoutineTask* task = nullptr;  // null once ended
};
}  // namespace detail

// ---- awaitables -------------------------------------------------------------------------------

struct NextFrame {};

struct WaitEndOfFrame {};

// Scaled seconds (Time::time).
class WaitSeconds {
public:
    template <class T>
    requires std::is_arithmetic_v<T>
    constexpr explicit WaitSeconds(T seconds) : seconds_(static_cast<double>(seconds)) {}
    constexpr double seconds() const { return seconds_; }

private:
    double seconds_;
};

// Unscaled seconds (Time::unscaledTime).
class WaitRealtime {
public:
    template <class T>
    requires std::is_arithmetic_v<T>
    constexpr explicit WaitRealtime(T seconds) : seconds_(static_cast<double>(seconds)) {}
    constexpr double seconds() const { return seconds_; }

private:
    double seconds_;
};

// Refers to a named callable returning bool (or a plain function); the callable must outlive the wait.
class WaitUntil {
public:
    template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, WaitUntil> &&
             !std::is_function_v<std::remove_reference_t<F>>) explicit WaitUntil(F&& pred) {
        static_assert(std::is_lvalue_reference_v<F>,
                      "WaitUntil takes a named predicate: bind the lambda to a local first");
        using Fn = std::remove_reference_t<F>;
        static_assert(std::is_invocable_r_v<bool, Fn&>, "WaitUntil needs a callable returning bool");
        target_ = const_cast<void*>(static_cast<const void*>(std::addressof(pred)));
        call_ = [](void* p) -> bool { return std::invoke(*static_cast<Fn*>(p)); };
    }
    explicit WaitUntil(bool (*pred)()) : function_(pred) {}

    bool operator()() const { return function_ ? function_() : call_(target_); }

private:
    void* target_ = nullptr;
    bool (*call_)(void*) = nullptr;
    bool (*function_)() = nullptr;
};

// An operation that completes later (scene loads, unloading assets). Main thread only.
class AsyncOperation : public std::enable_shared_from_this<AsyncOperation> {
public:
    AsyncOperation() = default;
    AsyncOperation(const AsyncOperation&) = delete;
    AsyncOperation& operator=(const AsyncOperation&) = delete;

    bool isDone() const { return done_; }
    // 0..1; 1 once done.
    float progress() const { return done_ ? 1.0f : progress_; }
    // Done without its effect (an unknown scene name).
    bool failed() const { return failed_; }

    // Clamped to [0, 1]; ignored once done.
    void SetProgress(float progress);
    // Marks it done and runs the completion callbacks in the order added. A second call does nothing.
    void Complete();
    void Fail();
    // Runs at completion; at once when already done. An empty function is ignored.
    void OnCompleted(std::function<void(AsyncOperation&)> callback);

private:
    void Finish(bool failed);

    bool done_ = false;
    bool failed_ = false;
    float progress_ = 0.0f;
    std::vector<std::function<void(AsyncOperation&)>> callbacks_;
};

// Takes the operation from a named shared_ptr: g++ 12 destroys a temporary with a destructor twice when
// the frame is destroyed at a co_await, so a temporary shared_ptr is refused at compile time.
class WaitAsync {
public:
    template <class T>
    requires std::is_base_of_v<AsyncOperation, T>
    explicit WaitAsync(const std::shared_ptr<T>& op) : op_(op.get()) {}
    template <class T>
    explicit WaitAsync(std::shared_ptr<T>&& op) = delete;  // bind the operation to a named local first

    AsyncOperation* op() const { return op_; }

private:
    AsyncOperation* op_;
};

// ---- handle -----------------------------------------------------------------------------------

// Names one started routine: empty (default, or a refused start), running, or finished (completed,
// ended by an exception, or stopped). Copies compare equal; all empty handles are equal.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool empty() const { return !status_; }
    bool running() const { return status_ && status_->state == detail::RoutineStatus::State::Running; }
    bool finished() const { return status_ && status_->state != detail::RoutineStatus::State::Running; }
    // Finished because it was stopped.
    bool stopped() const { return status_ && status_->state == detail::RoutineStatus::State::Stopped; }
    // True when not empty, so `if (handle) StopRoutine(handle)` reads as in game code.
    explicit operator bool() const { return !empty(); }

    friend bool operator==(const RoutineHandle& a, const RoutineHandle& b) { return a.status_ == b.status_; }

private:
    friend class Scheduler;
    friend class Routine;
    explicit RoutineHandle(std::shared_ptr<detail::RoutineStatus> status) : status_(std::move(status)) {}

    std::shared_ptr<detail::RoutineStatus> status_;
};

// ---- the coroutine type -----------------------------------------------------------------------

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    // Holds an unstarted frame.
    bool valid() const { return static_cast<bool>(handle_); }
    explicit operator bool() const { return valid(); }
    // The component recorded by the promise, or null.
    const Component* owner() const;

private:
    friend class Scheduler;
    explicit Routine(Handle h) : handle_(h) {}
    Handle Release() { return std::exchange(handle_, {}); }
    void Reset() {
        if (handle_) std::exchange(handle_, {}).destroy();
    }

    Handle handle_;

public:
    // Resumes the routine after a suspension: rethrows what the wait delivered (a child's exception,
    // a predicate's exception), else returns.
    struct ResumePoint {
        promise_type* promise;
        void Resume() const;
    };

    template <class W>
    struct WaitAwaiter {
        promise_type* promise;
        W wait;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<>) const;
        void await_resume() const { ResumePoint{promise}.Resume(); }
    };

    // Nothing delivers an exception to a next-frame wait (a child's or a predicate's arrives at its
    // own co_await), so it resumes with no check. It takes the promise from await_transform, which
    // the compiler holds in a register, rather than from the handle, which it reloads.
    struct FrameAwaiter {
        promise_type* promise;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<>) const;
        void await_resume() const noexcept {}
    };

    struct ChildAwaiter {
        promise_type* promise;
        Handle child;  // owned until await_suspend hands it to the chain
        bool await_ready() const noexcept { return !child; }
        void await_suspend(std::coroutine_handle<>) const;
        void await_resume() const { ResumePoint{promise}.Resume(); }
    };

    struct HandleAwaiter {
        promise_type* promise;
        detail::RoutineStatus* status;  // alive during the co_await expression, through the handle
        bool await_ready() const noexcept {
            return !status || status->state != detail::RoutineStatus::State::Running;
        }
        bool await_suspend(std::coroutine_handle<>) const;
        void await_resume() const { ResumePoint{promise}.Resume(); }
    };

    struct promise_type {
        promise_type() = default;
        // A member coroutine of a component gets the component as its first argument (a free one may
        // take a component reference or pointer first). One forwarding overload serves them all:
        // g++ 12 matches the object of a member coroutine only against its exact class (never a base
        // reference) and deduces it as a reference to a reference, hence the double remove_cvref.
        template <class First, class... Rest>
        explicit promise_type(First&& first, Rest&&...) : owner(OwnerOf(first)) {}

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        std::suspend_always final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }

        FrameAwaiter await_transform(NextFrame) { return {this}; }
        WaitAwaiter<WaitSeconds> await_transform(const WaitSeconds& w) { return {this, w}; }
        WaitAwaiter<WaitRealtime> await_transform(const WaitRealtime& w) { return {this, w}; }
        WaitAwaiter<WaitEndOfFrame> await_transform(WaitEndOfFrame w) { return {this, w}; }
        WaitAwaiter<WaitUntil> await_transform(const WaitUntil& w) { return {this, w}; }
        WaitAwaiter<WaitAsync> await_transform(const WaitAsync& w) { return {this, w}; }
        ChildAwaiter await_transform(Routine&& child) { return Nest(child); }
        ChildAwaiter await_transform(Routine& child) { return Nest(child); }
        HandleAwaiter await_transform(const RoutineHandle& h) { return {this, h.status_.get()}; }

        ChildAwaiter Nest(Routine& child);

        template <class F>
        static const Component* OwnerOf(F& first) {
            using T = std::remove_cvref_t<std::remove_cvref_t<F>>;
            if constexpr (std::is_pointer_v<T>) {
                using P = std::remove_cv_t<std::remove_pointer_t<T>>;
                if constexpr (std::is_convertible_v<P*, const Component*>)
                    return first;
                else
                    return nullptr;
            } else if constexpr (std::is_convertible_v<T*, const Component*>) {
                return std::addressof(first);
            } else {
                return nullptr;
            }
        }

        const Component* owner = nullptr;
        detail::RoutineTask* task = nullptr;  // set when started (or linked as a child)
        std::exception_ptr error;             // escaped the body
        std::exception_ptr pending;           // delivered to the body when it resumes
    };
};

inline const Component* Routine::owner() const {
    return handle_ ? handle_.promise().owner : nullptr;
}

namespace detail {
enum class RoutineWait : std::uint8_t {
    None,
    Frame,
    Seconds,
    Realtime,
    EndOfFrame,
    Until,
    Async,
    Routine,
    AfterPhase
};
// Where the scheduler keeps a routine while it waits.
// Walk: stepped by the next-frame walk, which holds its entry and keeps it when it waits a frame again.
enum class RoutineQueue : std::uint8_t { None, Frame, Timed, Realtime, Polled, EndOfFrame, Due, Walk };

// Everything that decides whether a next-frame wait resumes the plain way, in one word: the per-frame
// pass compares it once before the step and once after.
struct RoutineFlags {
    RoutineWait wait = RoutineWait::None;
    RoutineQueue queue = RoutineQueue::None;
    bool waitInEndOfFrame = false;  // EndOfFrame: awaited in that phase (cleared with the wait)
    bool stopRequested = false;
    bool ended = false;
    bool hostMayRun = true;  // the host's answer to the resume check, kept by the world (HostChanged)
    bool foreign = false;    // some frame's owner is another component than the host
    bool extras = false;     // in a heap, or holding a predicate or an operation (ClearWaitSlow)
};
constexpr std::uint64_t Word(const RoutineFlags& f) {
    return std::bit_cast<std::uint64_t>(f);
}
// Waiting for the next frame, nothing else to look at.
inline constexpr std::uint64_t kFrameWaiting =
    Word(RoutineFlags{RoutineWait::Frame, RoutineQueue::Frame, false, false, false, true, false, false});
// The same routine stepped by the next-frame walk (its entry held by the walk).
inline constexpr std::uint64_t kFrameWalking =
    Word(RoutineFlags{RoutineWait::None, RoutineQueue::Walk, false, false, false, true, false, false});
inline constexpr std::uint64_t kExtrasBits =
    Word(RoutineFlags{RoutineWait::None, RoutineQueue::None, false, false, false, false, false, true});
// The word with another wait and queue (waitInEndOfFrame cleared). The pass, the routine's await and
// the pass again read and write the word back to back, each time whole: a load is served from the
// store buffer at once only when one earlier store covers it.
constexpr RoutineFlags WithWait(std::uint64_t word, RoutineWait wait, RoutineQueue queue) {
    constexpr std::uint64_t kWaitBytes =
        Word(RoutineFlags{RoutineWait{0xFF}, RoutineQueue{0xFF}, true, false, false, false, false, false});
    const std::uint64_t set = Word(RoutineFlags{wait, queue, false, false, false, false, false, false});
    return std::bit_cast<RoutineFlags>((word & ~kWaitBytes) | set);
}

// A started routine as the scheduler keeps it.
struct alignas(64) RoutineTask {
    using Wait = RoutineWait;
    using Queue = RoutineQueue;

    struct Frame {
        Routine::Handle handle;
        Component* owner;  // the body's component, or null; the world stops the routine before it goes
    };

    // Read on every resume: the first cache line.
    Scheduler* scheduler = nullptr;
    Routine::Handle leaf;        // chain.back()
    std::int64_t waitFrame = 0;  // frame count at the await
    std::uint64_t serial = 0;
    std::uint64_t activeStamp = 0;  // scheduler stamp at its last start or suspension
    int busy = 0;                   // its code, or its predicate, is on the stack (or queue Walk)
    std::uint32_t listRefs = 0;     // entries naming it in the scheduler's wait lists
    RoutineFlags flags;
    const GameObject* hostObject = nullptr;

    const Component* leafOwner = nullptr;
    bool freeable = false;            // counted in the scheduler's freeable_
    std::uint32_t foreignOwners = 0;  // frames whose owner is another component than the host
    MonoBehaviour* host = nullptr;    // alive while the task runs: the world stops it before it goes

    RoutineTask* hostPrev = nullptr;  // the host's running routines, in start order
    RoutineTask* hostNext = nullptr;
    std::vector<Frame> chain;   // root first; the innermost frame, the one resumed, last
    double waitTarget = 0.0;    // Seconds, Realtime
    std::size_t heapIndex = 0;  // in the timed heap it waits in

    std::string name;
    std::shared_ptr<RoutineStatus> status;
    std::uint64_t waitPhase = 0;  // AfterPhase: resumes in a routine phase numbered above it
    std::optional<WaitUntil> until;
    std::shared_ptr<AsyncOperation> op;
    AsyncOperation* opRaw = nullptr;
    RoutineTask* awaited = nullptr;     // Routine
    std::vector<RoutineTask*> waiters;  // routines awaiting this one
};

// The next-frame list: task pointers, appended by the routine's own await without a call while there
// is room.
class FrameList {
public:
    FrameList() = default;
    FrameList(const FrameList&) = delete;
    FrameList& operator=(const FrameList&) = delete;
    ~FrameList() { delete[] begin_; }

    RoutineTask** begin() const { return begin_; }
    RoutineTask** end() const { return end_; }
    std::size_t size() const { return static_cast<std::size_t>(end_ - begin_); }
    bool empty() const { return end_ == begin_; }
    bool full() const { return end_ == cap_; }
    RoutineTask*& operator[](std::size_t i) const { return begin_[i]; }
    RoutineTask* back() const { return end_[-1]; }

    void push_back(RoutineTask* t) {
        if (full()) Grow();
        *end_++ = t;
    }
    void PushWithRoom(RoutineTask* t) { *end_++ = t; }
    // Keeps the first n.
    void Truncate(std::size_t n) { end_ = begin_ + n; }
    void clear() { end_ = begin_; }
    void swap(FrameList& other) noexcept {
        std::swap(begin_, other.begin_);
        std::swap(end_, other.end_);
        std::swap(cap_, other.cap_);
    }

private:
    void Grow();

    RoutineTask** begin_ = nullptr;
    RoutineTask** end_ = nullptr;
    RoutineTask** cap_ = nullptr;
};

// Inline: the routine's own code registers its next-frame wait.
inline void SuspendOn(Routine::promise_type& p, const NextFrame& w);
void SuspendOn(Routine::promise_type& p, const WaitSeconds& w);
void SuspendOn(Routine::promise_type& p, const WaitRealtime& w);
void SuspendOn(Routine::promise_type& p, const WaitEndOfFrame& w);
void SuspendOn(Routine::promise_type& p, const WaitUntil& w);
void SuspendOn(Routine::promise_type& p, const WaitAsync& w);
void LinkChild(Routine::promise_type& p, Routine::Handle child);
bool WaitForRoutine(Routine::promise_type& p, RoutineStatus& status);
void WarnEmptyChild();
}  // namespace detail

inline Routine::ChildAwaiter Routine::promise_type::Nest(Routine& child) {
    if (!child.valid()) detail::WarnEmptyChild();
    return {this, child.Release()};
}

template <class W>
void Routine::WaitAwaiter<W>::await_suspend(std::coroutine_handle<>) const {
    detail::SuspendOn(*promise, wait);
}
inline void Routine::FrameAwaiter::await_suspend(std::coroutine_handle<>) const {
    detail::SuspendOn(*promise, NextFrame{});
}
inline void Routine::ChildAwaiter::await_suspend(std::coroutine_handle<>) const {
    detail::LinkChild(*promise, child);
}
inline bool Routine::HandleAwaiter::await_suspend(std::coroutine_handle<>) const {
    return detail::WaitForRoutine(*promise, *status);
}
inline void Routine::ResumePoint::Resume() const {
    if (promise->pending) std::rethrow_exception(std::exchange(promise->pending, {}));
}

// ---- the scheduler ----------------------------------------------------------------------------

// Owns every started routine's frames. Main thread only. Called by MonoBehaviour's routine members,
// by the World (stops at disable, deactivation and destruction marks) and by the Engine (phases 4
// and 6, shutdown).
//
// Waits are kept by kind, so a phase touches only what may be due: next-frame waits in a list, timed
// waits in two heaps by due time (scaled and unscaled), predicates, operations and waits after a
// stopped routine in a list polled each routine phase, end-of-frame waits in a list (the phase is
// skipped while it is empty), routines awaiting a routine with that routine. The due ones resume in
// start order. A stop takes a routine out of its heap at once; list entries are skipped and dropped
// when the list is next read, and a routine's memory goes only once no list names it.
class Scheduler {
public:
    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // The engine's time and application state, read directly on every resume (without them the
    // facades are used).
    void Bind(const TimeState* time, const AppState* app);

    // Runs the first step at once. Refused (nothing runs, a warning, an empty handle) when the
    // routine is empty, the host is not active and enabled or is pending destruction, the owner is
    // pending destruction, the application is quitting, or after Shutdown.
    RoutineHandle Start(MonoBehaviour& host, Routine routine, std::string name = {});
    // Whatever its host; finished, stale or empty handles are harmless.
    void Stop(const RoutineHandle& handle);
    void StopNamed(const MonoBehaviour& host, std::string_view name);
    void StopAllOf(const MonoBehaviour& host);
    // Stops every routine with a frame whose body belongs to owner.
    void StopOwnedBy(const Component& owner);
    // The World tells it when whether host's routines may resume changed (alive, active and enabled,
    // not marked), so the check before each resume needs no look at the host.
    void HostChanged(const MonoBehaviour& host);

    void RunRoutinePhase();
    void RunEndOfFramePhase();
    // Frees every frame; later starts are refused.
    void Shutdown();

    // Started and not yet ended.
    std::size_t RunningCount() const;
    // Running routines hosted by host.
    std::size_t RunningCountOf(const MonoBehaviour& host) const;
    // A routine's step (or predicate) is on the stack.
    bool InStep() const { return depth_ > 0; }
    // A running step's host object or innermost owner's object is obj or inside it.
    bool RunsCodeIn(const GameObject& obj) const;

private:
    friend void detail::SuspendOn(Routine::promise_type&, const NextFrame&);
    friend void detail::SuspendOn(Routine::promise_type&, const WaitSeconds&);
    friend void detail::SuspendOn(Routine::promise_type&, const WaitRealtime&);
    friend void detail::SuspendOn(Routine::promise_type&, const WaitEndOfFrame&);
    friend void detail::SuspendOn(Routine::promise_type&, const WaitUntil&);
    friend void detail::SuspendOn(Routine::promise_type&, const WaitAsync&);
    friend void detail::LinkChild(Routine::promise_type&, Routine::Handle);
    friend bool detail::WaitForRoutine(Routine::promise_type&, detail::RoutineStatus&);

    using Task = detail::RoutineTask;
    // The steps on the stack, innermost first (each lives in its ResumeLeaf call).
    struct ActiveStep {
        Task* task;
        ActiveStep* outer;
    };

    void RunStep(Task& task);
    void ResumeLeaf(Task& task, Routine::Handle leaf);
    void ContinueStep(Task& task, Routine::Handle resumed);
    bool OnlyFramesDue() const;
    void ResumeFrameWaits(std::int64_t frame);
    [[gnu::always_inline]] bool ResumeFrameWait(Task& task, std::int64_t frame, ActiveStep& pass,
                                                const bool& quit, Task**& keep);
    void ClearWaitSlow(Task& task);
    bool MayRun(const Task& task) const;
    void LinkToHost(Task& task);
    void UnlinkFromHost(Task& task);
    // Stops the host's routines (of that name when one is given).
    void StopWhere(const MonoBehaviour& host, const std::string_view* name);
    void PushFrame(Task& task, Routine::Handle frame);
    void PopFrame(Task& task);
    void ClearWait(Task& task);
    void Enqueue(Task& task);
    // Whether the step just resumed from the pass may skip ContinueStep.
    static bool WaitsForNextFrame(const Task& task) {
        return detail::Word(task.flags) == detail::kFrameWaiting;
    }
    bool ReadyNow(Task& task, std::int64_t frame);
    template <class Queue>
    void TakeList(std::vector<Task*>& list, Queue queue, std::vector<Task*>& due);
    void TakeDueTimed(std::vector<Task*>& heap, double now, std::int64_t frame, std::vector<Task*>& due);
    void ResumeDue(std::vector<Task*>& due, std::int64_t frame);
    void RequestStop(Task& task);
    void Kill(Task& task);
    void Finish(Task& task, std::exception_ptr escaped);
    void WakeWaiters(Task& task, bool stopped);
    void AppendFrameWait(Task& task) {
        if (lastFrameSerial_ > task.serial) frameUnsorted_ = true;
        lastFrameSerial_ = task.serial;
        frame_.push_back(&task);
    }
    // A next-frame wait, in the routine's own code: no call unless the list is full, the wait has
    // extras to clear or no clock is bound. Stepped by the next-frame walk in the plain state, it
    // only says so: the walk keeps its entry.
    void SuspendForFrame(Task& task) {
        const std::uint64_t word = detail::Word(task.flags);
        if (word == detail::kFrameWalking) {
            task.flags = std::bit_cast<detail::RoutineFlags>(detail::kFrameWaiting);
            return;
        }
        if ((word & detail::kExtrasBits) || !frameCount_ || frame_.full()) [[unlikely]] {
            SuspendForFrameSlow(task);
            return;
        }
        task.flags = detail::WithWait(word, detail::RoutineWait::Frame, detail::RoutineQueue::Frame);
        task.waitFrame = *frameCount_;
        if (lastFrameSerial_ > task.serial) frameUnsorted_ = true;
        lastFrameSerial_ = task.serial;
        frame_.PushWithRoom(&task);
        ++task.listRefs;
    }
    void SuspendForFrameSlow(Task& task);
    void NoteFreeable(Task& task);
    void DropListRef(Task& task);
    void Compact();
    bool Quitting() const { return quitFlag_ ? *quitFlag_ : UnboundQuitting(); }
    bool UnboundQuitting() const;
    std::int64_t FrameNow() const { return frameCount_ ? *frameCount_ : UnboundFrameNow(); }
    std::int64_t UnboundFrameNow() const;
    double TimeNow() const;
    double UnscaledTimeNow() const;

    std::vector<std::unique_ptr<Task>> tasks_;  // in start order
    detail::FrameList frame_;                   // NextFrame (and zero-second) waits
    std::vector<Task*> timed_;                  // WaitSeconds: a heap by due time
    std::vector<Task*> realtime_;               // WaitRealtime: a heap by due time
    std::vector<Task*> polled_;                 // WaitUntil, WaitAsync, after a stopped routine
    std::vector<Task*> endOfFrame_;             // WaitEndOfFrame
    std::vector<Task*> duePool_;                // the running phase's due routines (storage reused)
    detail::FrameList framePool_;               // storage for the next frame's list while one is walked
    ActiveStep* activeSteps_ = nullptr;
    const TimeState* time_ = nullptr;
    const AppState* app_ = nullptr;
    const std::int64_t* frameCount_ = nullptr;  // time_'s, read inline by the next-frame wait
    const bool* quitFlag_ = nullptr;            // app_'s
    std::uint64_t lastFrameSerial_ = 0;         // frame_.back()'s serial, 0 while frame_ is empty
    std::size_t freeable_ = 0;                  // ended tasks nothing names any more
    std::uint64_t nextSerial_ = 1;
    std::uint64_t stamp_ = 1;          // changes at each phase's start and end
    std::uint64_t routinePhases_ = 0;  // routine phases begun
    int depth_ = 0;                    // nested scheduler calls; tasks are compacted at depth 0
    bool inEndOfFrame_ = false;
    bool frameUnsorted_ = false;  // frame_ is out of start order (the phase then sorts what is due)
    bool shutDown_ = false;
};

inline void detail::SuspendOn(Routine::promise_type& p, const NextFrame&) {
    RoutineTask& t = *p.task;
    t.scheduler->SuspendForFrame(t);
}

}  // namespace engine
