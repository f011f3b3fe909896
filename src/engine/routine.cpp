#include "engine/routine.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "engine/application.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/time.h"
#include "engine/world.h"

namespace engine {

// ---- the scheduled unit -----------------------------------------------------------------------

namespace detail {

namespace {
RoutineTask& TaskOf(Routine::promise_type& p) {
    return *p.task;
}

std::string DescribeRoutine(const MonoBehaviour& host, const std::string& name) {
    return World::Describe(&host, name.empty() ? std::string("routine") : "routine '" + name + "'");
}

bool Marked(const Component& c) {
    return c.IsPendingDestroy();
}

// Timed waits: a binary min-heap by due time (then start order), each task knowing its place.
bool Earlier(const RoutineTask* a, const RoutineTask* b) {
    if (a->waitTarget != b->waitTarget) return a->waitTarget < b->waitTarget;
    return a->serial < b->serial;
}
void HeapPlace(std::vector<RoutineTask*>& heap, std::size_t i, RoutineTask* t) {
    heap[i] = t;
    t->heapIndex = i;
}
void HeapUp(std::vector<RoutineTask*>& heap, std::size_t i) {
    RoutineTask* t = heap[i];
    while (i > 0) {
        const std::size_t parent = (i - 1) / 2;
        if (!Earlier(t, heap[parent])) break;
        HeapPlace(heap, i, heap[parent]);
        i = parent;
    }
    HeapPlace(heap, i, t);
}
void HeapDown(std::vector<RoutineTask*>& heap, std::size_t i) {
    RoutineTask* t = heap[i];
    const std::size_t n = heap.size();
    while (true) {
        std::size_t child = 2 * i + 1;
        if (child >= n) break;
        if (child + 1 < n && Earlier(heap[child + 1], heap[child])) ++child;
        if (!Earlier(heap[child], t)) break;
        HeapPlace(heap, i, heap[child]);
        i = child;
    }
    HeapPlace(heap, i, t);
}
void HeapPush(std::vector<RoutineTask*>& heap, RoutineTask* t) {
    heap.push_back(t);
    HeapUp(heap, heap.size() - 1);
}
void HeapRemove(std::vector<RoutineTask*>& heap, RoutineTask* t) {
    const std::size_t i = t->heapIndex;
    if (i >= heap.size() || heap[i] != t) return;
    RoutineTask* last = heap.back();
    heap.pop_back();
    if (i == heap.size()) return;
    HeapPlace(heap, i, last);
    HeapUp(heap, i);
    HeapDown(heap, last->heapIndex);
}

bool BySerial(const RoutineTask* a, const RoutineTask* b) {
    return a->serial < b->serial;
}
}  // namespace

}  // namespace detail

using detail::RoutineTask;
using Wait = RoutineTask::Wait;
using Queue = RoutineTask::Queue;

// ---- suspension points (called from the awaiters) ---------------------------------------------

void detail::SuspendOn(Routine::promise_type& p, const WaitSeconds& w) {
    RoutineTask& t = TaskOf(p);
    Scheduler& s = *t.scheduler;
    s.ClearWait(t);
    t.waitFrame = s.FrameNow();
    if (!(w.seconds() > 0.0)) {  // zero, negative, NaN
        t.flags.wait = Wait::Frame;
    } else {
        t.flags.wait = Wait::Seconds;
        t.waitTarget = s.TimeNow() + w.seconds();
    }
    s.Enqueue(t);
}

void detail::SuspendOn(Routine::promise_type& p, const WaitRealtime& w) {
    RoutineTask& t = TaskOf(p);
    Scheduler& s = *t.scheduler;
    s.ClearWait(t);
    t.waitFrame = s.FrameNow();
    if (!(w.seconds() > 0.0)) {
        t.flags.wait = Wait::Frame;
    } else {
        t.flags.wait = Wait::Realtime;
        t.waitTarget = s.UnscaledTimeNow() + w.seconds();
    }
    s.Enqueue(t);
}

void detail::SuspendOn(Routine::promise_type& p, const WaitEndOfFrame&) {
    RoutineTask& t = TaskOf(p);
    Scheduler& s = *t.scheduler;
    s.ClearWait(t);
    t.flags.wait = Wait::EndOfFrame;
    t.waitFrame = s.FrameNow();
    t.flags.waitInEndOfFrame = s.inEndOfFrame_;
    s.Enqueue(t);
}

void detail::SuspendOn(Routine::promise_type& p, const WaitUntil& w) {
    RoutineTask& t = TaskOf(p);
    Scheduler& s = *t.scheduler;
    s.ClearWait(t);
    t.flags.wait = Wait::Until;
    t.waitFrame = s.FrameNow();
    t.until.emplace(w);
    t.flags.extras = true;
    s.Enqueue(t);
}

void detail::SuspendOn(Routine::promise_type& p, const WaitAsync& w) {
    RoutineTask& t = TaskOf(p);
    Scheduler& s = *t.scheduler;
    s.ClearWait(t);
    if (!w.op()) Log::Warning("WaitAsync on no operation: resuming next frame");
    t.flags.wait = Wait::Async;
    t.waitFrame = s.FrameNow();
    t.opRaw = w.op();
    if (w.op()) t.op = w.op()->weak_from_this().lock();  // kept alive while awaited
    t.flags.extras = true;
    s.Enqueue(t);
}

void detail::LinkChild(Routine::promise_type& p, Routine::Handle child) {
    RoutineTask& t = TaskOf(p);
    t.scheduler->ClearWait(t);
    child.promise().task = &t;
    t.scheduler->PushFrame(t, child);
    // The child's body belongs to a component already marked: it could never run to its end.
    if (const Component* owner = child.promise().owner; owner && owner->IsPendingDestroy())
        t.flags.stopRequested = true;
}

bool detail::WaitForRoutine(Routine::promise_type& p, RoutineStatus& status) {
    RoutineTask& t = TaskOf(p);
    RoutineTask* target = status.task;
    if (!target || target->flags.ended) return false;
    for (RoutineTask* x = target; x; x = x->flags.wait == Wait::Routine ? x->awaited : nullptr) {
        if (x == &t) {
            p.pending = std::make_exception_ptr(std::logic_error("a routine cannot wait for itself"));
            return false;
        }
    }
    t.scheduler->ClearWait(t);
    t.flags.wait = Wait::Routine;
    t.awaited = target;
    target->waiters.push_back(&t);
    return true;
}

void detail::FrameList::Grow() {
    const std::size_t n = size();
    const std::size_t capacity = std::max<std::size_t>(64, 2 * static_cast<std::size_t>(cap_ - begin_));
    auto* grown = new RoutineTask*[capacity];
    std::copy(begin_, end_, grown);
    delete[] begin_;
    begin_ = grown;
    end_ = grown + n;
    cap_ = grown + capacity;
}

void detail::WarnEmptyChild() {
    Log::Warning("co_await on an empty Routine: continuing at once");
}

// ---- Scheduler --------------------------------------------------------------------------------

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() {
    Shutdown();
}

void Scheduler::Bind(const TimeState* time, const AppState* app) {
    time_ = time;
    app_ = app;
    frameCount_ = time ? &time->frameCount : nullptr;
    quitFlag_ = app ? &app->quitRequested : nullptr;
}

bool Scheduler::UnboundQuitting() const {
    return Application::isQuitting();
}

std::int64_t Scheduler::UnboundFrameNow() const {
    return Time::frameCount();
}

double Scheduler::TimeNow() const {
    return time_ ? time_->time : Time::timeAsDouble();
}

double Scheduler::UnscaledTimeNow() const {
    return time_ ? time_->unscaledTime : Time::unscaledTimeAsDouble();
}

void Scheduler::PushFrame(Task& t, Routine::Handle h) {
    Component* owner = const_cast<Component*>(h.promise().owner);
    t.chain.push_back({h, owner});
    t.leaf = h;
    t.leafOwner = owner;
    if (owner) {
        ++owner->ownedFrames_;
        if (owner != t.host) t.flags.foreign = ++t.foreignOwners > 0;
    }
}

// Takes the innermost frame off (the caller destroys it).
void Scheduler::PopFrame(Task& t) {
    if (Component* owner = t.chain.back().owner) {
        --owner->ownedFrames_;
        if (owner != t.host) t.flags.foreign = --t.foreignOwners > 0;
    }
    t.chain.pop_back();
    t.leaf = t.chain.empty() ? Routine::Handle{} : t.chain.back().handle;
    t.leafOwner = t.chain.empty() ? nullptr : t.chain.back().owner;
}

void Scheduler::ClearWaitSlow(Task& t) {
    if (t.flags.queue == Queue::Timed)
        detail::HeapRemove(timed_, &t);
    else if (t.flags.queue == Queue::Realtime)
        detail::HeapRemove(realtime_, &t);
    if (t.until) t.until.reset();
    if (t.op) t.op.reset();
    t.opRaw = nullptr;
    t.flags.extras = false;
}

inline void Scheduler::ClearWait(Task& t) {
    if (t.flags.extras) ClearWaitSlow(t);
    // Entries in the other lists stay and are skipped (and counted off) when their list is next read.
    t.flags.wait = Wait::None;
    t.flags.queue = Queue::None;
    t.flags.waitInEndOfFrame = false;
}

void Scheduler::Enqueue(Task& t) {
    switch (t.flags.wait) {
        case Wait::Frame:
            t.flags.queue = Queue::Frame;
            AppendFrameWait(t);
            ++t.listRefs;
            break;
        case Wait::Seconds:
        case Wait::Realtime: {
            const bool scaled = t.flags.wait == Wait::Seconds;
            t.flags.queue = scaled ? Queue::Timed : Queue::Realtime;
            t.flags.extras = true;
            detail::HeapPush(scaled ? timed_ : realtime_, &t);
            break;
        }
        case Wait::EndOfFrame:
        case Wait::Until:
        case Wait::Async:
        case Wait::AfterPhase: {
            const bool atEnd = t.flags.wait == Wait::EndOfFrame;
            t.flags.queue = atEnd ? Queue::EndOfFrame : Queue::Polled;
            (atEnd ? endOfFrame_ : polled_).push_back(&t);
            ++t.listRefs;
            break;
        }
        case Wait::None:
        case Wait::Routine:
            t.flags.queue = Queue::None;
            break;
    }
}

void Scheduler::SuspendForFrameSlow(Task& t) {
    ClearWait(t);
    t.flags.wait = Wait::Frame;
    t.waitFrame = FrameNow();
    Enqueue(t);
}

void Scheduler::NoteFreeable(Task& t) {
    if (t.freeable || !t.flags.ended || t.busy > 0 || t.listRefs > 0) return;
    t.freeable = true;
    ++freeable_;
}

void Scheduler::DropListRef(Task& t) {
    --t.listRefs;
    if (t.flags.ended) NoteFreeable(t);
}

RoutineHandle Scheduler::Start(MonoBehaviour& host, Routine routine, std::string name) {
    auto refuse = [&](std::string_view why) {
        Log::Warning("StartRoutine refused for " + detail::DescribeRoutine(host, name) + ": " +
                     std::string(why));
        return RoutineHandle{};
    };
    if (!routine.valid()) return refuse("the routine is empty");
    if (shutDown_) return refuse("the scheduler is shut down");
    if (Quitting()) return refuse("the application is quitting");
    if (host.IsPendingDestroy()) return refuse("the host is pending destruction");
    if (!host.isActiveAndEnabled()) return refuse("the host is not active and enabled");
    if (const Component* owner = routine.owner(); owner && owner->IsPendingDestroy())
        return refuse("the component whose routine it is is pending destruction");

    auto task = std::make_unique<Task>();
    task->scheduler = this;
    task->host = &host;
    task->hostObject = &host.gameObject();
    task->flags.hostMayRun = host.routinesMayRun_;
    task->name = std::move(name);
    task->serial = nextSerial_++;
    task->status = std::make_shared<detail::RoutineStatus>();
    task->status->task = task.get();
    Routine::Handle root = routine.Release();
    root.promise().task = task.get();
    PushFrame(*task, root);
    LinkToHost(*task);

    Task& t = *task;
    RoutineHandle handle(t.status);
    tasks_.push_back(std::move(task));
    RunStep(t);
    return handle;
}

// Whether the routine may still run: its host alive, active, enabled and not marked, every owner
// alive and not marked. The World stops routines at these changes; this guards the resume itself.
bool Scheduler::MayRun(const Task& t) const {
    // The world keeps the host's answer (alive, active and enabled, not marked) up to date.
    if (!t.flags.hostMayRun) return false;
    if (t.foreignOwners == 0) return true;
    const MonoBehaviour* host = t.host;
    for (const auto& f : t.chain) {
        const Component* owner = f.owner;
        if (!owner || owner == host) continue;
        if (!owner->alive() || detail::Marked(*owner)) return false;
    }
    return true;
}

// While the step runs, its host's object and its innermost owner's count as running code
// (RunsCodeIn), so DestroyImmediate on them falls back to Destroy.
inline void Scheduler::ResumeLeaf(Task& t, Routine::Handle leaf) {
    ActiveStep step{&t, activeSteps_};
    activeSteps_ = &step;
    leaf.resume();  // the promise keeps what the body throws
    activeSteps_ = step.outer;
}

bool Scheduler::RunsCodeIn(const GameObject& obj) const {
    auto within = [&obj](const GameObject* o) {
        return o && (o == &obj || o->transform().IsChildOf(obj.transform()));
    };
    for (const ActiveStep* s = activeSteps_; s; s = s->outer) {
        const Task& t = *s->task;
        if (within(t.hostObject)) return true;
        if (t.leafOwner && t.leafOwner != t.host && within(t.leafOwner->gameObject_)) return true;
    }
    return false;
}

inline void Scheduler::RunStep(Task& t) {
    ++depth_;
    ++t.busy;
    ClearWait(t);
    if (MayRun(t)) {
        const Routine::Handle leaf = t.leaf;
        ResumeLeaf(t, leaf);
        // The common step: the innermost frame suspended again and nothing asked it to stop.
        if (!leaf.done() && t.leaf == leaf && !t.flags.stopRequested) {
            t.activeStamp = stamp_;
            --t.busy;
            if (--depth_ == 0) Compact();
            return;
        }
        ContinueStep(t, leaf);
        return;
    }
    ContinueStep(t, {});
}

// The rest of a step after resuming `resumed` (none: the check before it refused): frames that
// finished hand over to their callers, nested children run their first steps, stops take effect.
void Scheduler::ContinueStep(Task& t, Routine::Handle resumed) {
    std::exception_ptr escaped;
    bool refused = !resumed;
    for (Routine::Handle leaf = resumed; leaf;) {
        if (leaf.done()) {
            escaped = std::exchange(leaf.promise().error, {});
            PopFrame(t);
            leaf.destroy();  // at its final suspension: none of its code runs
            if (t.chain.empty()) break;
            t.leaf.promise().pending = std::exchange(escaped, {});
            if (t.flags.stopRequested) break;
        } else if (t.leaf == leaf || t.flags.stopRequested) {
            break;
        }
        // The caller goes on in the same step, or a nested child runs its first step.
        if (!MayRun(t)) {
            refused = true;
            break;
        }
        leaf = t.leaf;
        ResumeLeaf(t, leaf);
    }
    t.activeStamp = stamp_;
    --t.busy;
    if (t.chain.empty())
        Finish(t, escaped);
    else if ((t.flags.stopRequested || refused) && t.busy == 0)
        Kill(t);
    if (--depth_ == 0) Compact();
}

void Scheduler::Finish(Task& t, std::exception_ptr escaped) {
    t.flags.ended = true;
    ClearWait(t);
    UnlinkFromHost(t);
    t.status->state = detail::RoutineStatus::State::Finished;
    t.status->task = nullptr;
    if (escaped) {
        const std::string context = detail::DescribeRoutine(*t.host, t.name);
        try {
            std::rethrow_exception(escaped);
        } catch (const std::exception& e) {
            Log::Exception(e, context);
        } catch (...) {
            Log::Error(context + ": unknown exception");
        }
    }
    WakeWaiters(t, false);
    NoteFreeable(t);
}

void Scheduler::RequestStop(Task& t) {
    if (t.flags.ended) return;
    // A plain step of the next-frame walk counts as busy by its queue alone.
    if (t.busy > 0 || t.flags.queue == Queue::Walk) {
        t.flags.stopRequested = true;
        return;
    }
    Kill(t);
}

void Scheduler::Kill(Task& t) {
    ++depth_;
    t.flags.ended = true;
    t.flags.stopRequested = true;
    UnlinkFromHost(t);
    t.status->state = detail::RoutineStatus::State::Stopped;
    t.status->task = nullptr;
    if (t.flags.wait == Wait::Routine && t.awaited) {
        auto& w = t.awaited->waiters;
        w.erase(std::remove(w.begin(), w.end(), &t), w.end());
    }
    t.awaited = nullptr;
    ClearWait(t);
    // Innermost first; a destructor run here may start or stop routines, which sees this one ended.
    auto chain = std::move(t.chain);
    t.chain.clear();
    t.leaf = {};
    t.leafOwner = nullptr;
    t.foreignOwners = 0;
    t.flags.foreign = false;
    for (const auto& f : chain)
        if (f.owner) --f.owner->ownedFrames_;
    while (!chain.empty()) {
        Routine::Handle h = chain.back().handle;
        chain.pop_back();
        h.destroy();
    }
    WakeWaiters(t, true);
    NoteFreeable(t);
    if (--depth_ == 0) Compact();
}

void Scheduler::WakeWaiters(Task& t, bool stopped) {
    auto waiters = std::move(t.waiters);
    t.waiters.clear();
    std::sort(waiters.begin(), waiters.end(), detail::BySerial);
    for (Task* w : waiters) {
        if (w->flags.ended || w->flags.wait != Wait::Routine || w->awaited != &t) continue;
        w->awaited = nullptr;
        if (stopped || w->activeStamp == stamp_ || Quitting() || shutDown_) {
            ClearWait(*w);
            w->flags.wait = Wait::AfterPhase;
            w->waitPhase = routinePhases_;
            Enqueue(*w);
            continue;
        }
        RunStep(*w);
    }
}

// Whether a task taken for this phase resumes now; predicates and operations are looked at in its
// turn, so a routine that ran earlier in the phase can make a later one due.
bool Scheduler::ReadyNow(Task& t, std::int64_t frame) {
    switch (t.flags.wait) {
        case Wait::Frame:
        case Wait::Seconds:
        case Wait::Realtime:
            return true;  // due when taken
        case Wait::EndOfFrame:
            return frame > t.waitFrame || !t.flags.waitInEndOfFrame;
        case Wait::Async:
            return frame > t.waitFrame && (!t.opRaw || t.opRaw->isDone());
        case Wait::AfterPhase:
            return routinePhases_ > t.waitPhase;
        case Wait::Until: {
            if (frame <= t.waitFrame || !t.until) return false;
            const WaitUntil pred = *t.until;
            ++t.busy;
            bool due = false;
            try {
                due = pred();
            } catch (...) {
                due = true;
                if (!t.chain.empty()) t.chain.back().handle.promise().pending = std::current_exception();
            }
            --t.busy;
            if (t.flags.stopRequested) {
                Kill(t);
                return false;
            }
            return due;
        }
        case Wait::None:
        case Wait::Routine:
            return false;
    }
    return false;
}

// Moves the waits of a list that may be due now into due, counting their entries off.
template <class Q>
void Scheduler::TakeList(std::vector<Task*>& list, Q queue, std::vector<Task*>& due) {
    for (Task* t : list) {
        DropListRef(*t);
        if (t->flags.queue != queue) continue;  // ended, or it waits elsewhere now
        t->flags.queue = Queue::Due;
        due.push_back(t);
    }
    list.clear();
}

void Scheduler::TakeDueTimed(std::vector<Task*>& heap, double now, std::int64_t frame,
                             std::vector<Task*>& due) {
    std::size_t deferred = due.size();
    while (!heap.empty() && heap.front()->waitTarget <= now) {
        Task* t = heap.front();
        detail::HeapRemove(heap, t);
        t->flags.queue = Queue::Due;
        due.push_back(t);
    }
    // Awaited in this very frame (a wait too short to move the time): next frame at the earliest.
    for (std::size_t i = deferred; i < due.size();) {
        Task* t = due[i];
        if (frame > t->waitFrame) {
            ++i;
            continue;
        }
        due.erase(due.begin() + static_cast<std::ptrdiff_t>(i));
        t->flags.queue = Queue::None;
        Enqueue(*t);
    }
}

void Scheduler::ResumeDue(std::vector<Task*>& due, std::int64_t frame) {
    if (!std::is_sorted(due.begin(), due.end(), detail::BySerial))
        std::sort(due.begin(), due.end(), detail::BySerial);
    for (std::size_t i = 0; i < due.size(); ++i) {
        Task& t = *due[i];
        if (t.flags.queue != Queue::Due) continue;  // stopped since
        if (Quitting()) {
            // No routine resumes from the quit on; the rest keep their waits.
            for (std::size_t k = i; k < due.size(); ++k)
                if (due[k]->flags.queue == Queue::Due) {
                    due[k]->flags.queue = Queue::None;
                    Enqueue(*due[k]);
                }
            break;
        }
        // Next-frame and timed waits were due when taken; the others are looked at now.
        const Wait w = t.flags.wait;
        const bool takenDue = w == Wait::Frame || w == Wait::Seconds || w == Wait::Realtime;
        if (t.busy > 0 || t.flags.stopRequested || t.activeStamp == stamp_ ||
            (!takenDue && !ReadyNow(t, frame))) {
            if (t.flags.queue == Queue::Due) {
                t.flags.queue = Queue::None;
                Enqueue(t);
            }
            continue;
        }
        RunStep(t);
    }
    due.clear();
}

void Scheduler::RunRoutinePhase() {
    if (shutDown_ || Quitting()) return;
    ++depth_;
    ++stamp_;
    inEndOfFrame_ = false;
    ++routinePhases_;
    // Routines started or suspended during the phase wait in the lists for the next one.
    const std::int64_t frame = FrameNow();
    if (quitFlag_ && OnlyFramesDue() && !frameUnsorted_) {
        ResumeFrameWaits(frame);
        ++stamp_;
        if (--depth_ == 0) Compact();
        return;
    }
    std::vector<Task*> due;
    due.swap(duePool_);
    // Next-frame waits are due unless they began this frame.
    std::size_t kept = 0;
    for (Task* t : frame_) {
        if (t->flags.queue == Queue::Frame && frame <= t->waitFrame) {
            frame_[kept++] = t;
            continue;
        }
        DropListRef(*t);
        if (t->flags.queue != Queue::Frame) continue;  // ended, or it waits elsewhere now
        t->flags.queue = Queue::Due;
        due.push_back(t);
        // Frames lie wherever they were allocated: fetch them all now, side by side, rather than one
        // miss per resume.
        __builtin_prefetch(t->leaf.address());
    }
    frame_.Truncate(kept);
    frameUnsorted_ = !std::is_sorted(frame_.begin(), frame_.end(), detail::BySerial);
    lastFrameSerial_ = frame_.empty() ? 0 : frame_.back()->serial;
    TakeDueTimed(timed_, TimeNow(), frame, due);
    TakeDueTimed(realtime_, UnscaledTimeNow(), frame, due);
    TakeList(polled_, Queue::Polled, due);
    ResumeDue(due, frame);
    duePool_.swap(due);
    ++stamp_;
    if (--depth_ == 0) Compact();
}

// Nothing but next-frame waits can be due: no timed wait has come, nothing is polled.
bool Scheduler::OnlyFramesDue() const {
    if (!polled_.empty()) return false;
    if (!timed_.empty() && timed_.front()->waitTarget <= TimeNow()) return false;
    if (!realtime_.empty() && realtime_.front()->waitTarget <= UnscaledTimeNow()) return false;
    return true;
}

// One entry of the next-frame walk; false when the application quits before it resumes. An entry
// that stays in the list is written at keep (never past the entry being read).
inline bool Scheduler::ResumeFrameWait(Task& t, std::int64_t frame, ActiveStep& pass, const bool& quit,
                                       Task**& keep) {
    if (WaitsForNextFrame(t) && frame > t.waitFrame) [[likely]] {
        if (quit) return false;
        // Busy by its queue (RequestStop) while its wait is untouched: no count to keep.
        t.flags = std::bit_cast<detail::RoutineFlags>(detail::kFrameWalking);  // one store, no load
        const Routine::Handle leaf = t.leaf;
        pass.task = &t;
        leaf.resume();  // the promise keeps what the body throws
        if (WaitsForNextFrame(t)) {
            // It waits for the next frame again, the plain way: its entry stays where it is. Its
            // waitFrame, from an earlier frame, keeps it due in the next phase (one per frame).
            *keep++ = &t;
            t.activeStamp = stamp_;
            return true;
        }
        --t.listRefs;  // its entry goes
        // A caller continuing in this step registers its waits the ordinary way, and the step counts
        // as busy by number from here.
        if (t.flags.queue == Queue::Walk) t.flags.queue = Queue::None;
        ++t.busy;
        activeSteps_ = pass.outer;
        ++depth_;
        ContinueStep(t, leaf);
        activeSteps_ = &pass;
        return true;
    }
    if (t.flags.queue != Queue::Frame) {
        DropListRef(t);  // ended, or it waits elsewhere now
        return true;
    }
    if (frame <= t.waitFrame) {
        *keep++ = &t;  // begun this frame: next frame's
        return true;
    }
    if (Quitting()) return false;
    --t.listRefs;
    activeSteps_ = pass.outer;
    RunStep(t);
    activeSteps_ = &pass;
    return true;
}

// The routine phase when only next-frame waits are due, in one walk of their list (already in start
// order): the same resumes as the general path, without gathering them first. A routine in the plain
// state (kFrameWaiting: host may run, no foreign owner, no stop) resumes without RunStep's checks,
// under one running-step record kept for the whole walk; every other state goes through RunStep.
// Entries for the next frame are kept in place; waits added during the walk by other steps go to an
// empty list and follow them.
void Scheduler::ResumeFrameWaits(std::int64_t frame) {
    detail::FrameList waits;
    waits.swap(frame_);
    frame_.swap(framePool_);  // empty, with room: waits added during the walk go here
    frameUnsorted_ = false;
    lastFrameSerial_ = 0;
    // Names the routine whose step runs; between steps only this walk's own code runs, so it is
    // set once, and taken off around every call that may run other code.
    ActiveStep pass{nullptr, activeSteps_};
    struct Restore {
        ActiveStep*& steps;
        ActiveStep* outer;
        ~Restore() { steps = outer; }
    } restore{activeSteps_, pass.outer};
    activeSteps_ = &pass;
    const bool& quit = *quitFlag_;  // read per routine: a step may quit (bound: the caller checks)
    Task** keep = waits.begin();
    Task** at = waits.begin();
    Task** const end = waits.end();
    // Tasks and frames lie wherever they were allocated: fetch them a few resumes ahead (the frame's
    // header and promise take two lines wherever it starts).
    constexpr std::ptrdiff_t kAhead = 16;
    bool quitted = false;
    if (end - at > kAhead) {
        for (Task** const last = end - kAhead; at != last; ++at) {
            __builtin_prefetch(at[kAhead]);
            // By number: an ended task's frame is null.
            const auto frameAt = reinterpret_cast<std::uintptr_t>(at[kAhead / 2]->leaf.address());
            __builtin_prefetch(reinterpret_cast<const void*>(frameAt));
            __builtin_prefetch(reinterpret_cast<const void*>(frameAt + 64));
            if (!ResumeFrameWait(**at, frame, pass, quit, keep)) {
                quitted = true;
                break;
            }
        }
    }
    if (!quitted)
        for (; at != end; ++at)
            if (!ResumeFrameWait(**at, frame, pass, quit, keep)) break;
    // From a quit on no routine resumes: the rest keep their waits.
    for (; at != end; ++at) {
        Task& t = **at;
        if (t.flags.queue == Queue::Frame)
            *keep++ = &t;
        else
            DropListRef(t);
    }
    waits.Truncate(static_cast<std::size_t>(keep - waits.begin()));
    // The kept entries are in start order; those added during the walk follow them.
    if (!frame_.empty()) {
        if (!waits.empty() && frame_[0]->serial < waits.back()->serial) frameUnsorted_ = true;
        for (Task* t : frame_) waits.push_back(t);
    }
    lastFrameSerial_ = waits.empty() ? 0 : waits.back()->serial;
    frame_.swap(waits);
    waits.clear();
    framePool_.swap(waits);
}

void Scheduler::RunEndOfFramePhase() {
    if (shutDown_ || Quitting()) return;
    if (endOfFrame_.empty()) {
        stamp_ += 2;  // as if the phase ran: waits begun before it count as before it
        return;
    }
    ++depth_;
    ++stamp_;
    inEndOfFrame_ = true;
    std::vector<Task*> due;
    due.swap(duePool_);
    TakeList(endOfFrame_, Queue::EndOfFrame, due);
    ResumeDue(due, FrameNow());
    duePool_.swap(due);
    inEndOfFrame_ = false;
    ++stamp_;
    if (--depth_ == 0) Compact();
}

void Scheduler::Stop(const RoutineHandle& handle) {
    if (!handle.status_) return;
    Task* t = handle.status_->task;
    if (!t || t->scheduler != this) return;
    RequestStop(*t);
}

void Scheduler::LinkToHost(Task& t) {
    MonoBehaviour& host = *t.host;
    t.hostPrev = host.hostedLast_;
    t.hostNext = nullptr;
    if (host.hostedLast_)
        host.hostedLast_->hostNext = &t;
    else
        host.hostedFirst_ = &t;
    host.hostedLast_ = &t;
}

void Scheduler::UnlinkFromHost(Task& t) {
    MonoBehaviour& host = *t.host;
    (t.hostPrev ? t.hostPrev->hostNext : host.hostedFirst_) = t.hostNext;
    (t.hostNext ? t.hostNext->hostPrev : host.hostedLast_) = t.hostPrev;
    t.hostPrev = t.hostNext = nullptr;
}

void Scheduler::HostChanged(const MonoBehaviour& host) {
    for (Task* t = host.hostedFirst_; t; t = t->hostNext) t->flags.hostMayRun = host.routinesMayRun_;
}

void Scheduler::StopWhere(const MonoBehaviour& host, const std::string_view* name) {
    if (!host.hostedFirst_) return;
    // Stopping runs destructors that may stop other routines of the host: take the list first.
    std::vector<Task*> hosted;
    for (Task* t = host.hostedFirst_; t; t = t->hostNext)
        if (!name || t->name == *name) hosted.push_back(t);
    ++depth_;
    for (Task* t : hosted) RequestStop(*t);
    if (--depth_ == 0) Compact();
}

void Scheduler::StopNamed(const MonoBehaviour& host, std::string_view name) {
    if (!name.empty()) StopWhere(host, &name);
}

void Scheduler::StopAllOf(const MonoBehaviour& host) {
    StopWhere(host, nullptr);
}

void Scheduler::StopOwnedBy(const Component& owner) {
    if (owner.ownedFrames_ == 0) return;
    // Most owned frames are in the owner's own routines, reached through its host list; only frames
    // in other hosts' routines need the walk over every task (destroying objects stays linear).
    if (const auto* host = dynamic_cast<const MonoBehaviour*>(&owner)) {
        std::uint32_t inHosted = 0;
        std::vector<Task*> hosted;
        for (Task* t = host->hostedFirst_; t; t = t->hostNext) {
            const auto n = static_cast<std::uint32_t>(std::count_if(
                t->chain.begin(), t->chain.end(), [&](const Task::Frame& f) { return f.owner == &owner; }));
            inHosted += n;
            if (n > 0 && !t->flags.ended) hosted.push_back(t);
        }
        if (inHosted == owner.ownedFrames_) {
            ++depth_;
            for (Task* t : hosted) RequestStop(*t);
            if (--depth_ == 0) Compact();
            return;
        }
    }
    ++depth_;
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        Task& t = *tasks_[i];
        if (t.flags.ended) continue;
        const bool owned = std::any_of(t.chain.begin(), t.chain.end(),
                                       [&](const Task::Frame& f) { return f.owner == &owner; });
        if (owned) RequestStop(t);
    }
    if (--depth_ == 0) Compact();
}

void Scheduler::Shutdown() {
    shutDown_ = true;
    ++depth_;
    for (std::size_t i = 0; i < tasks_.size(); ++i) RequestStop(*tasks_[i]);
    if (--depth_ == 0) Compact();
}

std::size_t Scheduler::RunningCount() const {
    return static_cast<std::size_t>(
        std::count_if(tasks_.begin(), tasks_.end(), [](const auto& t) { return !t->flags.ended; }));
}

std::size_t Scheduler::RunningCountOf(const MonoBehaviour& host) const {
    std::size_t n = 0;
    for (const Task* t = host.hostedFirst_; t; t = t->hostNext) ++n;
    return n;
}

void Scheduler::Compact() {
    // Ended tasks are dropped once they are a quarter of the list, so ending a task costs the same
    // however many run.
    if (freeable_ == 0 || freeable_ * 4 < tasks_.size()) return;
    tasks_.erase(std::remove_if(tasks_.begin(), tasks_.end(), [](const auto& t) { return t->freeable; }),
                 tasks_.end());
    freeable_ = 0;
}

}  // namespace engine
