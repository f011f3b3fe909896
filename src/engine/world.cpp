/*
 * Creates game objects, finds them, calls their behaviours' hooks phase by phase and takes them
 * apart again. Changes of state end in the Refresh methods, which set or clear membership bits;
 * the hook and live lists follow later, so an entry that left stays in place until a merge or
 * compaction. Destruction has three steps: mark and queue, run OnDisable and OnDestroy, then free
 * memory in ReleaseDestroyed, which does nothing during hook loops or routine steps. Hooks may
 * create, move or destroy objects while a method here is still working, hence the Refs, index
 * loops and repeated rounds.
 */
#include "engine/world.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <iterator>
#include <string>
#include <utility>

#include "engine/engine.h"
#include "engine/hot_path.h"
#include "engine/log.h"
#include "engine/routine.h"
#include "engine/time.h"

namespace engine {

namespace {
// The newest World, or null. Destroying an older one leaves it alone; destroying the newest does
// not bring the older one back.
World* g_current = nullptr;

// An object marked by Destroy stops being findable at once, though its hooks and its memory go
// later.
bool Findable(const GameObject& go) {
    return go.activeInHierarchy() && !go.IsPendingDestroy();
}

// Never gives an empty list, so Find may read parts[0]: "" gives one empty part and "a//b" gives
// "a", "", "b". The parts are views into the caller's text and must not outlive it.
std::vector<std::string_view> SplitPath(std::string_view path) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    while (true) {
        std::size_t slash = path.find('/', start);
        if (slash == std::string_view::npos) {
            out.push_back(path.substr(start));
            break;
        }
        out.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    return out;
}
}  // namespace

World::World() {
    if (g_current) Log::Warning("a second World was created; the newest one serves the finds");
    g_current = this;
}

// Hooks run in DestroyAll, so g_current is cleared last: code in an OnDestroy can still reach this
// world through Current(), if it is the newest.
World::~World() {
    DestroyAll();
    ReleaseDestroyed();
    if (g_current == this) g_current = nullptr;
}

ENGINE_HOT_PATH World* World::Current() {
    return g_current;
}

// The object takes its creation index before its Transform does, and the Transform becomes the
// first component. No hooks run here; the object starts as a scene root.
Ref<GameObject> World::CreateObject(std::string name) {
    ENGINE_ASSERT_MAIN_THREAD();
    auto go = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name), NextCreationIndex()));
    GameObject* raw = go.get();
    auto t = std::make_unique<Transform>();
    t->gameObject_ = raw;
    t->transform_ = t.get();
    t->creationIndex_ = NextCreationIndex();
    raw->transform_ = t.get();
    raw->components_.push_back(std::move(t));
    // Read before the push, so it is the slot the object is about to get. FreeObject relies on
    // worldIndex_ to remove the object without a search.
    raw->worldIndex_ = objects_.size();
    objects_.push_back(std::move(go));
    AddRoot(*raw, false);
    return Ref<GameObject>(raw);
}

// Counts marked objects whose hooks or freeing are still to come; FreeObject takes an object out
// of objects_, so freed ones no longer count.
std::size_t World::PendingDestroyCount() const {
    std::size_t n = 0;
    for (auto& o : objects_)
        if (o->pendingDestroy_) ++n;
    return n;
}

// ---- roots ----------------------------------------------------------------------------------------

void World::AddRoot(GameObject& obj, bool kept) {
    // keep_ has to agree with the list the object goes into, because RootListOf later picks the
    // list by keep_ alone.
    obj.keep_ = kept;
    obj.inRoots_ = true;
    (kept ? keptRoots_ : sceneRoots_).push_back(&obj);
    detail::NoteSceneChange();
}

void World::RemoveRoot(GameObject& obj) {
    // From both ends at once: the newest roots are re-parented most (Instantiate), the oldest go
    // first when everything is destroyed.
    if (!obj.inRoots_) return;  // a destroyed root is detached once, then freed
    obj.inRoots_ = false;
    auto& list = RootListOf(obj);
    // With five roots the slots are tried in the order 0, 4, 1, 3, 2. Erasing, rather than
    // swapping with the last, keeps the order of the other roots, which is the order finds walk
    // in.
    for (std::size_t front = 0, back = list.size(); front < back; ++front) {
        if (list[front] == &obj) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(front));
            break;
        }
        if (list[--back] == &obj) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(back));
            break;
        }
    }
    detail::NoteSceneChange();
}

std::vector<GameObject*>& World::RootListOf(const GameObject& root) {
    return root.keep_ ? keptRoots_ : sceneRoots_;
}

// ---- finds ----------------------------------------------------------------------------------------

void World::VisitFindable(const std::function<bool(GameObject&)>& fn) const {
    // Pre-order walk with its own stack, scene roots before kept ones. An object that is not
    // findable is dropped with its whole subtree. Children are read after fn has run, so fn sees
    // children it has just added; it must not add or remove roots, since the root lists are being
    // iterated.
    std::vector<GameObject*> stack;
    for (const auto* roots : {&sceneRoots_, &keptRoots_}) {
        for (GameObject* root : *roots) {
            stack.assign(1, root);
            while (!stack.empty()) {
                GameObject* go = stack.back();
                stack.pop_back();
                if (!Findable(*go)) continue;
                if (fn(*go)) return;
                auto& kids = go->transform().children();
                // Pushed last to first, so that the first child is popped next and siblings are
                // visited in their order.
                for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(&(*it)->gameObject());
            }
        }
    }
}

namespace detail {
void VisitFindable(bool (*fn)(GameObject&, void*), void* ctx) {
    if (World* w = World::Current()) w->VisitFindable([&](GameObject& go) { return fn(go, ctx); });
}
}  // namespace detail

// A plain name matches at any depth, first in find order. A name with '/' is a path from a root:
// "/A/B" and "A/B" both look for a child B of a root A.
GameObject* World::Find(std::string_view nameOrPath) const {
    if (nameOrPath.find('/') == std::string_view::npos) {
        GameObject* found = nullptr;
        VisitFindable([&](GameObject& go) {
            if (go.name() != nameOrPath) return false;
            found = &go;
            return true;
        });
        return found;
    }
    std::string_view path = nameOrPath;
    // front() is valid here, as the text holds at least the one slash found above.
    if (path.front() == '/') path.remove_prefix(1);
    auto parts = SplitPath(path);
    for (const auto* roots : {&sceneRoots_, &keptRoots_}) {
        for (GameObject* root : *roots) {
            if (root->name() != parts[0] || !Findable(*root)) continue;
            Transform* t = &root->transform();
            // Goes down one level per part, taking the first child with that name; t turns null
            // when a level has none, and the next root is tried.
            for (std::size_t i = 1; t && i < parts.size(); ++i) {
                Transform* next = nullptr;
                for (Transform* c : t->children())
                    if (c->gameObject().name() == parts[i]) {
                        next = c;
                        break;
                    }
                t = next;
            }
            // Intermediate levels were matched by name alone. Checking the last object is enough
            // for activity, since activeInHierarchy needs every ancestor active too.
            if (t && Findable(t->gameObject())) return &t->gameObject();
        }
    }
    return nullptr;
}

GameObject* World::FindWithTag(std::string_view tag) const {
    GameObject* found = nullptr;
    VisitFindable([&](GameObject& go) {
        if (!go.CompareTag(tag)) return false;
        found = &go;
        return true;
    });
    return found;
}

std::vector<GameObject*> World::FindAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    VisitFindable([&](GameObject& go) {
        if (go.CompareTag(tag)) out.push_back(&go);
        // False keeps the walk going, so that all matches are gathered, in find order.
        return false;
    });
    return out;
}

// ---- calls into game code -------------------------------------------------------------------------

std::string World::Describe(const Component* component, std::string_view what) {
    // Builds the text for a log line, such as "Update of Mover on 'Player'"; without a component
    // it is just `what`, and without an object the last part is left out.
    std::string out(what);
    if (!component) return out;
    out += " of ";
    out += component->TypeName();
    if (component->attached()) out += " on '" + component->gameObject().name() + "'";
    return out;
}

// Exceptions end here: they are logged and turned into false, so a throwing hook does not cut
// short the caller's work on other components. The scope is given null when there is no attached
// component.
bool World::Invoke(Component* component, std::string_view what, const std::function<void()>& fn) {
    CallScope scope(*this, component && component->attached() ? &component->gameObject() : nullptr);
    try {
        fn();
        return true;
    } catch (const std::exception& e) {
        Log::Exception(e, Describe(component, what));
    } catch (...) {
        Log::Error(Describe(component, what) + ": unknown exception");
    }
    return false;
}

void World::CallHook(MonoBehaviour& mb, void (MonoBehaviour::*hook)(), std::string_view name) {
    Invoke(&mb, name, [&] { (mb.*hook)(); });
}

// True also when the running code belongs to a descendant of obj, because destroying obj would
// take that descendant with it. Covers hooks in progress as well as the scheduler's routines.
bool World::IsRunningCodeIn(const GameObject& obj) const {
    for (const GameObject* r : running_) {
        if (!r) continue;
        if (r == &obj || r->transform().IsChildOf(obj.transform())) return true;
    }
    return scheduler_ && scheduler_->RunsCodeIn(obj);
}

// ---- hooks and activation -------------------------------------------------------------------------

void World::OnComponentAttached(Component& c, bool runHooks) {
    // The lists are brought up to date before hooks run, so an Awake that queries live components
    // already finds this one if its object is active.
    detail::NoteSceneChange();
    if (c.DecidesHits()) c.gameObject().transform().MarkDecidesHits();
    RefreshLive(c);
    if (auto* mb = dynamic_cast<MonoBehaviour*>(&c)) RefreshHookLists(*mb);
    if (runHooks) RunAwakeAndEnable({&c});
}

// The caller still has to run RunAwakeAndEnable for the component to wake; until then woke_ keeps
// it out of the hook lists.
Component* World::AttachWithoutHooks(GameObject& obj, std::unique_ptr<Component> component) {
    Component* c = component.get();
    // These fields come before OnComponentAttached, which reads them to decide on list membership.
    c->gameObject_ = &obj;
    c->transform_ = &obj.transform();
    c->creationIndex_ = NextCreationIndex();
    // A component added to an object already marked for destruction is marked too, so it enters
    // neither the live lists nor the hook lists.
    if (obj.pendingDestroy_) c->pendingDestroy_ = true;
    obj.components_.push_back(std::move(component));
    OnComponentAttached(*c, false);
    return c;
}

// Two passes: each Awake in the group runs before the first OnEnable this method gives. The
// components are held as Refs because a hook may destroy later ones, whose Ref then gives null and
// is skipped.
void World::RunAwakeAndEnable(const std::vector<Component*>& components) {
    std::vector<Ref<Component>> refs(components.begin(), components.end());
    for (auto& r : refs) {
        auto* mb = dynamic_cast<MonoBehaviour*>(r.get());
        if (!mb || mb->woke_) continue;
        // Set before the call, so a nested pass does not wake it twice and an Awake that throws is
        // not repeated.
        mb->woke_ = true;
        CallHook(*mb, &MonoBehaviour::Awake, "Awake");
    }
    for (auto& r : refs)
        if (auto* mb = dynamic_cast<MonoBehaviour*>(r.get())) RefreshEnabled(*mb);
}

// Compares the state the behaviour should have with enabledState_, the state its hooks were last
// told, and calls OnEnable or OnDisable only on a difference. The hook lists are refreshed first,
// since they may need a change even when no hook is due.
void World::RefreshEnabled(MonoBehaviour& mb) {
    if (!mb.alive() || !mb.attached()) return;
    RefreshHookLists(mb);
    const bool should =
        mb.woke_ && mb.enabled_ && mb.gameObject_->activeInHierarchy_ && !mb.destroyHooksDone_;
    if (should == mb.enabledState_) return;
    // Stored before the hook, so that a hook which switches the behaviour again is compared with
    // the new state in the nested call.
    mb.enabledState_ = should;
    if (should) {
        CallHook(mb, &MonoBehaviour::OnEnable, "OnEnable");
    } else {
        // Its routines stop before OnDisable runs, so routines started inside OnDisable are not
        // caught by this stop.
        if (scheduler_) scheduler_->StopAllOf(mb);
        CallHook(mb, &MonoBehaviour::OnDisable, "OnDisable");
    }
}

// Works out activity from the object's own switch and its parent's result, then passes it down. An
// object with activeSelf_ true under an inactive parent gives false. When nothing changed here the
// subtree needs no visit, as it depends on this object only through that result.
void World::RefreshActive(GameObject& obj) {
    if (!obj.alive()) return;
    Transform* p = obj.transform().parent();
    const bool now = obj.activeSelf_ && (!p || p->gameObject().activeInHierarchy_);
    if (now == obj.activeInHierarchy_) return;
    obj.activeInHierarchy_ = now;
    detail::NoteSceneChange();
    // All components enter or leave the live lists before the first hook runs, so hooks see the
    // object as wholly active or wholly inactive.
    for (auto& c : obj.components_) RefreshLive(*c);
    Ref<GameObject> self(&obj);
    // An index and a fresh size check each time, as a hook may add or remove components; self
    // turns empty when a hook destroys the object.
    for (std::size_t i = 0; self && i < obj.components_.size(); ++i) {
        if (auto* mb = dynamic_cast<MonoBehaviour*>(obj.components_[i].get())) RefreshEnabled(*mb);
        // A hook may have changed the state again; the nested refresh has handled the subtree then.
        if (obj.activeInHierarchy_ != now) return;
    }
    if (!self) return;
    // A copy, because hooks below may move or destroy children. One that has gone or has another
    // parent by its turn is skipped.
    std::vector<Ref<GameObject>> kids;
    for (Transform* c : obj.transform().children()) kids.emplace_back(&c->gameObject());
    for (auto& k : kids) {
        if (!k || k->transform().parent() != &obj.transform()) continue;
        RefreshActive(*k);
    }
}

// ---- frame phases ---------------------------------------------------------------------------------

// ---- hook lists --------------------------------------------------------------------------------

static_assert(detail::kHookStart == 1u << 0 && detail::kHookUpdate == 1u << 1 &&
                  detail::kHookLateUpdate == 1u << 2 && detail::kHookOverlay == 1u << 3,
              "a hook's bit is its list's bit");

// Decides which hook lists the behaviour belongs to. hookMember_ says where it should be called;
// hookListed_ says where its pointer still sits, in items or in added. Keeping both apart lets it
// leave and come back without a second entry.
void World::RefreshHookLists(MonoBehaviour& mb) {
    std::uint8_t want = 0;
    const GameObject* go = mb.gameObject_;
    // What the scheduler checks before each resume of a routine this behaviour hosts.
    const bool mayRun = mb.alive() && go && mb.enabled_ && go->activeInHierarchy_ && !mb.pendingDestroy_ &&
                        !go->pendingDestroy_;
    // Kept apart from the list bits because it does not depend on woke_: routines may be allowed
    // before the behaviour has woken. The scheduler hears of it only on a change.
    if (mayRun != mb.routinesMayRun_) {
        mb.routinesMayRun_ = mayRun;
        if (scheduler_) scheduler_->HostChanged(mb);
    }
    if (mayRun && mb.woke_ && !mb.destroyHooksDone_) {
        // The list bits are the hooks' bits: Start until started, then the hooks the class overrides.
        want = mb.started_ ? static_cast<std::uint8_t>(mb.frameHooks_ & ~detail::kHookStart)
                           : static_cast<std::uint8_t>(1u << kStartList);
    }
    const std::uint8_t change = want ^ mb.hookMember_;
    if (!change) return;
    for (int id = 0; id < kHookListCount; ++id) {
        const auto bit = static_cast<std::uint8_t>(1u << id);
        if (!(change & bit)) continue;
        HookList& list = hookLists_[id];
        if (want & bit) {
            mb.hookMember_ |= bit;
            if (!(mb.hookListed_ & bit)) {
                mb.hookListed_ |= bit;
                list.added.push_back(&mb);
            }
        } else {
            mb.hookMember_ &= static_cast<std::uint8_t>(~bit);
            // The entry stays in the list, so a walk in progress keeps its index. A later rejoin
            // does not lower the count, so stale may be higher than the number of entries to drop.
            ++list.stale;
        }
    }
}

ENGINE_HOT_PATH void World::MergeAdded(HookList& list, std::uint8_t bit) {
    if (list.added.empty()) {
        // With nothing to merge, a list is compacted only once the stale count reaches half its
        // size: 3 of 6 does it, 2 of 6 waits.
        if (list.stale > 0 && list.stale * 2 >= list.items.size()) CompactHookList(list, bit);
        return;
    }
    auto& added = list.added;
    // Picks the entries that left and clears their listed bit as they go, so that a later join
    // pushes them again.
    auto left = [bit](MonoBehaviour* mb) {
        if (mb->hookMember_ & bit) return false;
        mb->hookListed_ &= static_cast<std::uint8_t>(~bit);
        return true;
    };
    added.erase(std::remove_if(added.begin(), added.end(), left), added.end());
    auto byCreation = [](const MonoBehaviour* a, const MonoBehaviour* b) {
        return a->creationIndex_ < b->creationIndex_;
    };
    std::sort(added.begin(), added.end(), byCreation);
    list.items.erase(std::remove_if(list.items.begin(), list.items.end(), left), list.items.end());
    const std::size_t old = list.items.size();
    list.items.insert(list.items.end(), added.begin(), added.end());
    // Both halves are sorted by creation, so a merge is enough: items 2, 5, 9 with 7 and 3 added
    // become 2, 3, 5, 7, 9. RunHookList's binary search depends on this order.
    std::inplace_merge(list.items.begin(), list.items.begin() + static_cast<std::ptrdiff_t>(old),
                       list.items.end(), byCreation);
    added.clear();
    list.stale = 0;
    // Tells a RunHookList in progress that its index no longer fits the list.
    ++list.version;
}

void World::CompactHookList(HookList& list, std::uint8_t bit) {
    // The two methods call each other without looping: MergeAdded comes here only when added is
    // empty.
    if (!list.added.empty()) return MergeAdded(list, bit);  // merging drops the entries that left too
    auto& items = list.items;
    items.erase(std::remove_if(items.begin(), items.end(),
                               [bit](MonoBehaviour* mb) {
                                   if (mb->hookMember_ & bit) return false;
                                   mb->hookListed_ &= static_cast<std::uint8_t>(~bit);
                                   return true;
                               }),
                items.end());
    list.stale = 0;
    ++list.version;
}

// One guarded loop per phase: after a hook throws, the walk goes on after that behaviour. A list that
// moved under a hook (behaviours joining, a compaction) is found again by creation order, so those that
// joined after the running one are still called and the ones before it wait for the next frame.
template <class Call>
ENGINE_HOT_PATH void World::RunHookList(HookListId id, std::string_view what, Call&& call) {
    HookList& list = hookLists_[id];
    if (list.items.empty() && list.added.empty()) return;
    const auto bit = static_cast<std::uint8_t>(1u << id);
    MergeAdded(list, bit);
    std::uint64_t version = list.version;
    std::size_t i = 0;
    std::uint64_t last = 0;  // creation index of the behaviour called last
    MonoBehaviour* current = nullptr;
    // A hook that throws skips its pop_back; cutting running_ back to this depth drops its entry
    // and leaves those of outer calls.
    const std::size_t depth = running_.size();
    // Counts the walks in progress, nested ones included. ReleaseDestroyed frees nothing while the
    // count is above zero, which keeps mb and the list entries readable after a hook destroys
    // them. The destructor lowers it on every way out.
    struct Loop {
        int& loops;
        explicit Loop(int& n) : loops(++n) {}
        ~Loop() { --loops; }
    } loop(hookLoops_);
    auto resync = [&] {
        if (!list.added.empty()) MergeAdded(list, bit);
        if (list.version == version) return;
        version = list.version;
        // Finds the first behaviour created after the last one called. If 5 was running in 2, 5, 9
        // and 3 and 7 joined, the list is 2, 3, 5, 7, 9 and i becomes 3: 7 comes next, and 3
        // waits.
        i = static_cast<std::size_t>(std::upper_bound(list.items.begin(), list.items.end(), last,
                                                      [](std::uint64_t key, const MonoBehaviour* mb) {
                                                          return key < mb->creationIndex_;
                                                      }) -
                                     list.items.begin());
    };
    for (;;) {
        // The try surrounds the whole walk, not each call. After a throw the outer loop enters it
        // again, with i already past the behaviour that threw.
        try {
            while (i < list.items.size()) {
                MonoBehaviour* mb = list.items[i++];
                // Entries that left, perhaps through a hook earlier in this walk, are still in the
                // list and must not be called.
                if (!(mb->hookMember_ & bit)) continue;
                current = mb;
                last = mb->creationIndex_;
                // Lets IsRunningCodeIn see this object, so a DestroyImmediate on it from its own
                // hook is put off.
                running_.push_back(mb->gameObject_);
                call(*mb);
                running_.pop_back();
                if (!list.added.empty() || list.version != version) resync();
            }
            return;
        } catch (const std::exception& e) {
            running_.resize(depth);
            Log::Exception(e, Describe(current, what));
        } catch (...) {
            running_.resize(depth);
            Log::Error(Describe(current, what) + ": unknown exception");
        }
        resync();
    }
}

// ---- frame phases ---------------------------------------------------------------------------------

ENGINE_HOT_PATH void World::RunStartPhase() {
    RunHookList(kStartList, "Start", [this](MonoBehaviour& mb) {
        // Set before the refresh, which reads it to move the behaviour out of the Start list, and
        // before Start itself, so a Start that throws is not called again.
        mb.started_ = true;
        RefreshHookLists(mb);  // from the Start list to its frame hooks' lists
        if (mb.frameHooks_ & detail::kHookStart) mb.Start();
    });
}

ENGINE_HOT_PATH void World::RunUpdatePhase() {
    RunHookList(kUpdateList, "Update", [](MonoBehaviour& mb) { mb.Update(); });
}

ENGINE_HOT_PATH void World::RunLateUpdatePhase() {
    RunHookList(kLateUpdateList, "LateUpdate", [](MonoBehaviour& mb) { mb.LateUpdate(); });
}

ENGINE_HOT_PATH void World::RunOverlayPhase(ui::Overlay& overlay) {
    RunHookList(kOverlayList, "OnOverlay", [&overlay](MonoBehaviour& mb) { mb.OnOverlay(overlay); });
}

// ---- live lists ----------------------------------------------------------------------------------

namespace {
// Find order as a sortable key: the root set, each level's index from the root down (plus one), then
// 0 and the component's creation index, so an object's components come before its children.
void AppendFindKey(const Component& c, std::vector<std::uint64_t>& out) {
    // An object at sibling index 2 under a scene root at index 0 gives 0, 1, 3, then 0 and the
    // creation index. Its children continue with 1 or more where its own components have 0, so
    // they sort after them; that is why each index is raised by one.
    const std::size_t start = out.size();
    const Transform* t = &c.transform();
    while (t) {
        out.push_back(t->GetSiblingIndex() + 1);
        // Pushed last and so first after the reversal: scene roots sort before kept ones, as in
        // VisitFindable.
        if (!t->parent()) out.push_back(t->gameObject().keepAcrossLoads() ? 1 : 0);
        t = t->parent();
    }
    std::reverse(out.begin() + static_cast<std::ptrdiff_t>(start), out.end());
    out.push_back(0);
    out.push_back(c.creationIndex());
}
}  // namespace

// Sets the component's membership in each live list from its present state. Like the hook lists,
// liveMember_ is what holds and liveListed_ is where the pointer still sits; leaving only asks for
// a compaction, and a rejoin before it adds no second entry.
void World::RefreshLive(Component& c) {
    if (liveLists_.empty()) return;
    const GameObject* go = c.gameObject_;
    const bool live = c.alive() && go && go->activeInHierarchy_ && !c.pendingDestroy_ &&
                      !go->pendingDestroy_ && !c.destroyHooksDone_;
    // A component that is neither live nor in a list has nothing to change, so its type need not
    // be looked up.
    if (!live && c.liveMember_ == 0) return;
    const TypeInfo& type = c.Type();
    for (auto& list : liveLists_) {
        const bool want = live && type.IsA(*list->type);
        const bool member = (c.liveMember_ & list->bit) != 0;
        if (want == member) continue;
        if (want) {
            c.liveMember_ |= list->bit;
            if (!(c.liveListed_ & list->bit)) {
                c.liveListed_ |= list->bit;
                list->items.push_back(&c);
            }
            list->needsSort = true;
        } else {
            c.liveMember_ &= ~list->bit;
            list->needsCompact = true;
        }
    }
}

// Drops the entries that left and keeps the order of the rest, so no new sort is needed after it.
ENGINE_HOT_PATH void World::CompactLive(LiveList& list) {
    if (!list.needsCompact) return;
    const std::uint32_t bit = list.bit;
    list.items.erase(std::remove_if(list.items.begin(), list.items.end(),
                                    [bit](Component* c) {
                                        if (c->liveMember_ & bit) return false;
                                        c->liveListed_ &= ~bit;
                                        return true;
                                    }),
                     list.items.end());
    list.needsCompact = false;
}

// Brings a list into find order, sorting only when something joined or orderStamp_ moved since the
// last sort. Compaction comes first, so that keys are built only for components that are still
// members.
ENGINE_HOT_PATH void World::PrepareLive(LiveList& list) {
    CompactLive(list);
    if (!list.needsSort && list.sortedStamp == orderStamp_) return;
    list.needsSort = false;
    list.sortedStamp = orderStamp_;
    if (list.items.size() < 2) return;
    std::vector<std::uint64_t> keys;
    // Offsets rather than iterators, because keys may reallocate while it grows.
    std::vector<std::pair<std::size_t, std::size_t>> spans;  // per item: start and length in keys
    spans.reserve(list.items.size());
    for (Component* c : list.items) {
        const std::size_t start = keys.size();
        AppendFindKey(*c, keys);
        spans.emplace_back(start, keys.size() - start);
    }
    std::vector<std::size_t> order(list.items.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Sorts indices, leaving the keys in place. Each key ends in a creation index, so components
    // of the same object also get a fixed order.
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const auto ka = keys.begin() + static_cast<std::ptrdiff_t>(spans[a].first);
        const auto kb = keys.begin() + static_cast<std::ptrdiff_t>(spans[b].first);
        return std::lexicographical_compare(ka, ka + static_cast<std::ptrdiff_t>(spans[a].second), kb,
                                            kb + static_cast<std::ptrdiff_t>(spans[b].second));
    });
    std::vector<Component*> sorted;
    sorted.reserve(order.size());
    for (std::size_t i : order) sorted.push_back(list.items[i]);
    list.items.swap(sorted);
}

// The result refers to the world's own list: attaching, enabling or a later query may change it,
// so callers that run such code while walking should copy it first. Types past the limit share
// liveFallback_, which the next such query overwrites.
ENGINE_HOT_PATH const std::vector<Component*>& World::LiveOf(const TypeInfo& type) {
    LiveList* list = LiveListOf(type);
    if (!list) return liveFallback_;
    PrepareLive(*list);
    return list->items;
}

// Without the sort, components that joined since the last LiveOf stand at the end, not at their
// place in find order.
ENGINE_HOT_PATH const std::vector<Component*>& World::LiveUnordered(const TypeInfo& type) {
    LiveList* list = LiveListOf(type);
    if (!list) return liveFallback_;
    CompactLive(*list);
    return list->items;
}

// Finds the list by the address of its type; liveTypes_ and liveLists_ run in parallel, so one
// index serves both. Null means the answer is in liveFallback_ instead.
ENGINE_HOT_PATH World::LiveList* World::LiveListOf(const TypeInfo& type) {
    LiveList* list = nullptr;
    for (std::size_t i = 0; i < liveTypes_.size(); ++i)
        if (liveTypes_[i] == &type) {
            list = liveLists_[i].get();
            break;
        }
    if (!list) {
        if (liveLists_.size() >= 32) {
            // Out of bits: answer by a walk, as a find would.
            Log::Warning("World::Live: more than 32 kinds are kept; " + type.name + " is found by a walk");
            liveFallback_.clear();
            VisitFindable([&](GameObject& go) {
                for (auto& c : go.components_)
                    if (!c->IsPendingDestroy() && c->Type().IsA(type)) liveFallback_.push_back(c.get());
                return false;
            });
            return nullptr;
        }
        auto made = std::make_unique<LiveList>();
        made->type = &type;
        // Each list has its own bit in the components' masks: the first gets 1, the third 4. Lists
        // are not removed here, so a bit keeps its meaning.
        made->bit = 1u << liveLists_.size();
        list = made.get();
        // In the list before the gathering below, because RefreshLive fills only the lists it
        // finds in liveLists_.
        liveLists_.push_back(std::move(made));
        liveTypes_.push_back(&type);
        // The first query gathers them once.
        for (auto& o : objects_)
            for (auto& c : o->components_) RefreshLive(*c);
    }
    return list;
}

// Afterwards no hook or live list points to a component that left. MergeAdded may put off a small
// clean-up, hence the compaction whenever anything is still counted stale.
void World::PurgeLists() {
    for (int id = 0; id < kHookListCount; ++id) {
        HookList& list = hookLists_[id];
        const auto bit = static_cast<std::uint8_t>(1u << id);
        MergeAdded(list, bit);
        if (list.stale > 0) CompactHookList(list, bit);
    }
    for (auto& list : liveLists_) CompactLive(*list);
}

ENGINE_HOT_PATH void World::RunCleanupPhase() {
    if (!delayed_.empty()) {
        const double now = Time::timeAsDouble();
        std::vector<DelayedDestroy> due;
        // Those still waiting go to the front, and both groups keep their order, so things due in
        // the same frame are destroyed in the order they were asked for. A due time equal to now
        // counts as reached.
        auto it = std::stable_partition(delayed_.begin(), delayed_.end(),
                                        [&](const DelayedDestroy& d) { return d.due > now; });
        due.assign(std::make_move_iterator(it), std::make_move_iterator(delayed_.end()));
        delayed_.erase(it, delayed_.end());
        // The due entries are out of delayed_ by now, so the loop does not depend on that list.
        // One whose target has already gone has two empty Refs and does nothing.
        for (auto& d : due) {
            if (d.object)
                Destroy(*d.object);
            else if (d.component)
                Destroy(*d.component);
        }
    }
    ProcessDestroyQueue();
}

ENGINE_HOT_PATH void World::ReleaseDestroyed() {
    // Never under a running hook loop or routine step: they still hold pointers (the next call frees).
    if (deadObjects_.empty() && deadComponents_.empty()) return;
    if (hookLoops_ > 0 || (scheduler_ && scheduler_->InStep())) return;
    // Destructors of game classes may touch the engine; take the lists first.
    for (int round = 0; round < 8 && (!deadObjects_.empty() || !deadComponents_.empty()); ++round) {
        // Before the memory goes: freed components may still have pointers in the hook and live
        // lists.
        PurgeLists();
        auto objs = std::move(deadObjects_);
        auto comps = std::move(deadComponents_);
        deadObjects_.clear();
        deadComponents_.clear();
        comps.clear();
        objs.clear();
    }
}

// ---- destruction ----------------------------------------------------------------------------------

void World::MarkComponent(Component& c) {
    // Set first, as both refreshes read it to take the component out of its lists. OnDisable and
    // OnDestroy are still to come, from DestroyObjectNow or DestroyComponentNow.
    c.pendingDestroy_ = true;
    RefreshLive(c);
    auto* mb = dynamic_cast<MonoBehaviour*>(&c);
    if (mb) RefreshHookLists(*mb);
    if (!scheduler_) return;
    if (mb) scheduler_->StopAllOf(*mb);
    scheduler_->StopOwnedBy(c);
}

void World::MarkObject(GameObject& obj) {
    std::vector<GameObject*> subtree;
    obj.CollectSubtree(subtree, true);
    for (GameObject* o : subtree) {
        // A child destroyed earlier is already marked and has its own queue entry; the rest of the
        // subtree is still handled.
        if (o->pendingDestroy_) continue;
        o->pendingDestroy_ = true;
        for (std::size_t i = 0; i < o->components_.size(); ++i) MarkComponent(*o->components_[i]);
    }
}

// Marks the whole subtree now and leaves hooks and freeing to ProcessDestroyQueue. Only the top
// object is queued, since DestroyObjectNow gathers the subtree afresh. A second call finds the
// mark and does nothing.
void World::Destroy(GameObject& obj) {
    ENGINE_ASSERT_MAIN_THREAD();
    if (!obj.alive() || obj.pendingDestroy_) return;
    MarkObject(obj);
    destroyQueue_.push_back({Ref<GameObject>(&obj), {}});
}

void World::Destroy(Component& c) {
    ENGINE_ASSERT_MAIN_THREAD();
    if (!c.alive() || c.IsPendingDestroy()) return;
    // Every object needs its Transform for as long as it exists: finds, activation and the
    // destruction code all read it.
    if (dynamic_cast<Transform*>(&c)) {
        Log::Warning("Destroy: a Transform cannot be destroyed on its own; destroy '" + c.name() +
                     "' instead");
        return;
    }
    MarkComponent(c);
    destroyQueue_.push_back({{}, Ref<Component>(&c)});
}

// Marks nothing yet, so the object stays active and findable until then. Asked at time 10 with a
// delay of 2.5, it goes in the first cleanup phase at 12.5 or later; a delay of zero means the
// next cleanup.
void World::DestroyDelayed(GameObject& obj, double delaySeconds) {
    if (!obj.alive() || obj.pendingDestroy_) return;
    delayed_.push_back({Ref<GameObject>(&obj), {}, Time::timeAsDouble() + delaySeconds});
}

void World::DestroyDelayed(Component& c, double delaySeconds) {
    if (!c.alive() || c.IsPendingDestroy()) return;
    delayed_.push_back({{}, Ref<Component>(&c), Time::timeAsDouble() + delaySeconds});
}

// Also takes an object that Destroy has already queued: it goes now, and its queue entry later
// finds nothing to do.
void World::DestroyImmediate(GameObject& obj) {
    ENGINE_ASSERT_MAIN_THREAD();
    if (!obj.alive()) return;
    if (IsRunningCodeIn(obj)) {
        Log::Warning("DestroyImmediate of '" + obj.name() +
                     "' from its own code; destroyed at the end of the frame");
        Destroy(obj);
        return;
    }
    MarkObject(obj);
    DestroyObjectNow(obj);
}

void World::DestroyImmediate(Component& c) {
    ENGINE_ASSERT_MAIN_THREAD();
    if (!c.alive()) return;
    if (dynamic_cast<Transform*>(&c)) {
        Log::Warning("DestroyImmediate: a Transform cannot be destroyed on its own; destroy '" + c.name() +
                     "' instead");
        return;
    }
    // Asks about the whole object, not just this component, so a hook of a sibling component or of
    // a child also puts the destruction off.
    if (IsRunningCodeIn(c.gameObject())) {
        Log::Warning("DestroyImmediate of a " + c.TypeName() + " on '" + c.name() +
                     "' from its object's own code; destroyed at the end of the frame");
        Destroy(c);
        return;
    }
    MarkComponent(c);
    DestroyComponentNow(c);
}

ENGINE_HOT_PATH void World::ProcessDestroyQueue() {
    // A hook may lead back here. The nested call returns at once, and the loop below reaches the
    // new entries because it reads the size anew each time.
    if (processingDestroys_) return;
    processingDestroys_ = true;
    for (std::size_t i = 0; i < destroyQueue_.size(); ++i) {
        // A copy, as a hook that calls Destroy may make destroyQueue_ reallocate.
        DestroyEntry e = destroyQueue_[i];
        if (GameObject* o = e.object.get())
            DestroyObjectNow(*o);
        else if (Component* c = e.component.get())
            DestroyComponentNow(*c);
    }
    destroyQueue_.clear();
    processingDestroys_ = false;
}

void World::DestroyObjectNow(GameObject& obj) {
    if (!obj.alive() || obj.destroyHooksDone_) return;
    Ref<GameObject> root(&obj);
    std::vector<Ref<GameObject>> doomed;
    // Adds objects that came into the subtree since the last round to doomed, and says whether
    // hooks are still due. It runs again after each round because hooks may attach children or
    // components; the 64 rounds below bound a hook that keeps doing so.
    auto gather = [&]() -> bool {
        bool added = false;
        if (!root) return false;
        std::vector<GameObject*> subtree;
        root->CollectSubtree(subtree, true);
        for (GameObject* o : subtree) {
            if (o->destroyHooksDone_) {
                bool hooksPending = false;
                for (auto& c : o->components_)
                    if (!c->destroyHooksDone_) hooksPending = true;
                if (!hooksPending) continue;
                added = true;  // components added during hooks
                continue;
            }
            o->destroyHooksDone_ = true;
            // Objects moved or created under the root after it was marked have not gone through
            // MarkObject.
            if (!o->pendingDestroy_) {
                o->pendingDestroy_ = true;
                for (std::size_t i = 0; i < o->components_.size(); ++i) MarkComponent(*o->components_[i]);
            }
            doomed.emplace_back(o);
            added = true;
        }
        return added;
    };
    for (int round = 0; round < 64 && gather(); ++round) {
        // Every OnDisable first, then every OnDestroy, each pass in pre-order, components in order.
        for (std::size_t i = 0; i < doomed.size(); ++i) {
            GameObject* o = doomed[i].get();
            // A hook may add components or free the object, so the size and the Ref are checked at
            // each step.
            for (std::size_t k = 0; o && doomed[i] && k < o->components_.size(); ++k) {
                auto* mb = dynamic_cast<MonoBehaviour*>(o->components_[k].get());
                if (!mb || !mb->enabledState_ || mb->destroyHooksDone_) continue;
                // Cleared before the call, so neither a nested call nor the next round gives a
                // second OnDisable for the same enabling.
                mb->enabledState_ = false;
                CallHook(*mb, &MonoBehaviour::OnDisable, "OnDisable");
            }
        }
        for (std::size_t i = 0; i < doomed.size(); ++i) {
            GameObject* o = doomed[i].get();
            for (std::size_t k = 0; o && doomed[i] && k < o->components_.size(); ++k) {
                Component* c = o->components_[k].get();
                if (c->destroyHooksDone_) continue;
                c->destroyHooksDone_ = true;
                auto* mb = dynamic_cast<MonoBehaviour*>(c);
                // A behaviour that never had Awake gets no OnDestroy, but counts as done all the
                // same.
                if (mb && mb->woke_) CallHook(*mb, &MonoBehaviour::OnDestroy, "OnDestroy");
            }
        }
    }
    // Detach the root, then free every doomed object (parents before children: pre-order).
    if (root) {
        if (Transform* p = root->transform().parent()) {
            auto& kids = p->children_;
            kids.erase(std::remove(kids.begin(), kids.end(), &root->transform()), kids.end());
            root->transform().parent_ = nullptr;
        } else {
            RemoveRoot(*root);
        }
    }
    // Refs again, since a hook may already have freed some of these.
    for (auto& r : doomed)
        if (GameObject* o = r.get()) FreeObject(*o);
}

// Runs OnDisable and then OnDestroy for one component and takes it off its object. The done flag
// is set before either hook, so a nested destruction of the same component returns at once.
void World::DestroyComponentNow(Component& c) {
    if (!c.alive() || c.destroyHooksDone_) return;
    if (!c.pendingDestroy_) MarkComponent(c);
    c.destroyHooksDone_ = true;
    Ref<Component> self(&c);
    if (auto* mb = dynamic_cast<MonoBehaviour*>(&c)) {
        if (mb->enabledState_) {
            mb->enabledState_ = false;
            CallHook(*mb, &MonoBehaviour::OnDisable, "OnDisable");
        }
        if (self && mb->woke_) CallHook(*mb, &MonoBehaviour::OnDestroy, "OnDestroy");
    }
    if (!self) return;  // its object went in a hook
    GameObject& go = *c.gameObject_;
    auto& list = go.components_;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() != &c) continue;
        // Only the owning pointer moves; c stays where it is in memory and is still valid for
        // FreeComponent and for a hook loop holding it.
        deadComponents_.push_back(std::move(*it));
        list.erase(it);
        break;
    }
    FreeComponent(c);
}

void World::FreeComponent(Component& c) {
    // Out of every list and routine before its memory can go (PurgeLists drops the entries).
    detail::NoteSceneChange();
    // Marking normally clears these bits earlier, but the last resort in DestroyAll frees
    // components without marking them, so membership is taken back here too.
    if (c.liveMember_) {
        for (auto& list : liveLists_)
            if (c.liveMember_ & list->bit) list->needsCompact = true;
        c.liveMember_ = 0;
    }
    if (auto* mb = dynamic_cast<MonoBehaviour*>(&c)) {
        for (int id = 0; id < kHookListCount; ++id)
            if (mb->hookMember_ & (1u << id)) ++hookLists_[id].stale;
        mb->hookMember_ = 0;
        mb->routinesMayRun_ = false;
        if (scheduler_) {
            scheduler_->HostChanged(*mb);
            scheduler_->StopAllOf(*mb);
        }
    }
    if (scheduler_) scheduler_->StopOwnedBy(c);
    // From here on alive() is false and Refs to the component are empty, though its memory stays
    // until ReleaseDestroyed.
    c.ReleaseSlot();
}

void World::FreeObject(GameObject& obj) {
    if (!obj.alive()) return;
    // Unlink from a parent that survives (an object moved out of the subtree in a hook).
    if (Transform* p = obj.transform().parent_) {
        // A parent that is going too keeps its list of children as it is. A root that
        // DestroyObjectNow has already detached has no parent and falls to RemoveRoot, which
        // returns at once for it.
        if (!p->gameObject().destroyHooksDone_) {
            auto& kids = p->children_;
            kids.erase(std::remove(kids.begin(), kids.end(), obj.transform_), kids.end());
            obj.transform_->parent_ = nullptr;
        }
    } else {
        RemoveRoot(obj);
    }
    // Children that were not doomed (moved in after the last gathering) become roots.
    for (Transform* child : std::vector<Transform*>(obj.transform_->children_)) {
        // A child that is doomed as well is freed on its own from the doomed list.
        if (child->gameObject().destroyHooksDone_) continue;
        auto& kids = obj.transform_->children_;
        kids.erase(std::remove(kids.begin(), kids.end(), child), kids.end());
        child->parent_ = nullptr;
        AddRoot(child->gameObject(), false);
        // As a root the child has a new place in find order and now depends on its own switch
        // alone, so the sorted lists are told and its activity is worked out again, which may run
        // hooks.
        NoteOrderChange();
        RefreshActive(child->gameObject());
    }
    for (auto& c : obj.components_) FreeComponent(*c);
    obj.ReleaseSlot();
    // Swap-remove from the object list; memory waits for the end of the frame.
    const std::size_t i = obj.worldIndex_;
    if (i < objects_.size() && objects_[i].get() == &obj) {
        std::unique_ptr<GameObject> mine = std::move(objects_[i]);
        // The last object fills the gap: of five, freeing slot 1 moves the object from slot 4
        // there and sets its worldIndex_ to 1. The last one itself needs no move.
        if (i + 1 != objects_.size()) {
            objects_[i] = std::move(objects_.back());
            objects_[i]->worldIndex_ = i;
        }
        objects_.pop_back();
        deadObjects_.push_back(std::move(mine));
    }
}

void World::DestroyAllNotKept() {
    // A copy, since freeing the roots changes sceneRoots_; a root that has already gone leaves an
    // empty Ref. Kept roots are not touched.
    std::vector<Ref<GameObject>> roots(sceneRoots_.begin(), sceneRoots_.end());
    for (auto& r : roots)
        if (r) Destroy(*r);
    ProcessDestroyQueue();
}

void World::DestroyAll() {
    delayed_.clear();
    // OnDestroy hooks may create objects, so the roots, kept ones included, are gathered again
    // each round, up to 16 times.
    for (int round = 0; round < 16 && !objects_.empty(); ++round) {
        std::vector<Ref<GameObject>> roots(sceneRoots_.begin(), sceneRoots_.end());
        roots.insert(roots.end(), keptRoots_.begin(), keptRoots_.end());
        for (auto& r : roots)
            if (r) Destroy(*r);
        ProcessDestroyQueue();
    }
    if (!objects_.empty()) {
        Log::Error(
            "objects kept being created while the world shut down; the rest are dropped without hooks");
        while (!objects_.empty()) {
            GameObject& o = *objects_.back();
            // Marked as done so that no OnDisable or OnDestroy follows for this object. FreeObject
            // takes it out of objects_, which is what brings the loop to its end.
            o.destroyHooksDone_ = true;
            for (auto& c : o.components_) c->destroyHooksDone_ = true;
            FreeObject(o);
        }
        sceneRoots_.clear();
        keptRoots_.clear();
    }
}

}  // namespace engine
