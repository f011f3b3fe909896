/*
 * Turns action scripts into lists of timed events and plays them on a unit. A controller takes an
 * action from a static pool, or loads a new one, and keeps a raw pointer to it in its running or
 * applied list. Tick then advances each listed action, and the action fires the events whose time
 * has come. When a step finds no event still waiting, clearing m_isUsing hands the object back for
 * any controller to take. The controller needs an owner before Tick does anything.
 */
#include "actors/action.h"

#include <algorithm>
#include <utility>

#include "actors/action_events.h"
#include "actors/unit_actor.h"
#include "combat/judge_manager.h"
#include "core/base/resource_manager.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/text/format.h"

std::string VxAction::MakePath(std::string_view folder, std::string_view name) {
    return engine::text::Format(PATH_FORMAT, std::string(folder), std::string(name));
}

// The result points either into the resource manager's cache or at the document stored in own, so
// the caller keeps own alive while using it. Null means there is no text at all; a parse error
// still yields a document, and LoadDocument reports it through ok().
const engine::xml::Document* VxAction::FindDocument(const std::string& path,
                                                    std::unique_ptr<engine::xml::Document>& own) {
    if (const VxResourceManager* resources = VxResourceManager::IfExists()) {
        const engine::xml::Document* cached = resources->GetActionFile(path);
        // A script the cache could not parse is held empty: read its text again for the real error.
        if (cached != nullptr && cached->root()) return cached;
    }
    auto text = engine::Resources::Load<engine::TextAsset>(path);
    if (!text) return nullptr;
    own = std::make_unique<engine::xml::Document>(engine::xml::Document::Parse(text->text()));
    return own.get();
}

bool VxAction::Load(const std::string& path) {
    return LoadFile(path, 0, false);
}

bool VxAction::LoadApply(const std::string& path, int variant) {
    return LoadFile(path, variant, true);
}

bool VxAction::LoadFile(const std::string& path, int applyVariant, bool apply) {
    std::unique_ptr<engine::xml::Document> own;
    const engine::xml::Document* doc = FindDocument(path, own);
    if (doc == nullptr) {
        engine::Log::Error("action \"" + path + "\": no such script");
        return false;
    }
    return LoadDocument(*doc, path, applyVariant, apply);
}

bool VxAction::LoadDocument(const engine::xml::Document& doc, const std::string& path, int applyVariant,
                            bool apply) {
    // Set before any event is read, because AddEvent copies it into each event.
    m_path = path;
    m_elapsed = 0;
    m_resources.clear();
    m_activeEvents.clear();
    m_chainEvents.clear();
    // Drops whatever was read so far, so a file that fails halfway leaves no resources or events
    // behind.
    auto fail = [&](const std::string& what) {
        m_resources.clear();
        m_activeEvents.clear();
        m_chainEvents.clear();
        engine::Log::Error("action \"" + path + "\": " + what);
        return false;
    };
    if (!doc.ok()) return fail(doc.error());
    if (doc.root().name() != "action") return fail("the root element is not \"action\"");
    try {
        if (apply) {
            // Variant 0 selects "action/apply", variant 2 selects "action/apply_2".
            const std::string section = applyVariant == 0 ? std::string("action/apply")
                                                          : "action/apply_" + std::to_string(applyVariant);
            // Apply events go into the active list, which is the list Step plays after a Reset and
            // the one SetApplyInfo updates.
            ReadEvents(doc, doc.SelectNodes(section), 0);
        } else {
            for (const engine::xml::Node& header : doc.SelectNodes("action/header")) {
                for (const engine::xml::Node& entry : header.children()) {
                    const std::string_view kind = entry.name();
                    if (kind != "prefab" && kind != "effect" && kind != "sound") continue;
                    try {
                        const VxActionAttrs attrs(entry);
                        VxActionResource resource{attrs.Int("idx"), attrs.Text("path")};
                        // A second entry with the same idx rejects the whole file; idx is shared
                        // by prefab, effect and sound entries.
                        if (m_resources.count(resource.m_idx) != 0)
                            throw VxActionFileError("repeated header idx " + std::to_string(resource.m_idx));
                        m_resources.emplace(resource.m_idx, std::move(resource));
                    } catch (const VxActionFileError& e) {
                        throw VxActionFileError("element \"" + std::string(kind) + "\" (line " +
                                                std::to_string(doc.LineOf(entry)) + "): " + e.what());
                    }
                }
            }
            // Active must be read before chain: FindEvent searches the active list, so a linked
            // missile in the chain section finds its parent there.
            ReadEvents(doc, doc.SelectNodes("action/active"), 0);
            ReadEvents(doc, doc.SelectNodes("action/chain"), 1);
        }
    } catch (const VxActionFileError& e) {
        return fail(e.what());
    }
    // Drawn once per successful load and untouched by Reset, so a pooled action keeps its serial
    // through every replay.
    if (!apply) m_serial = NextSerial();
    return true;
}

void VxAction::ReadEvents(const engine::xml::Document& doc, const std::vector<engine::xml::Node>& nodes,
                          int section) {
    for (const engine::xml::Node& node : nodes) {
        for (const engine::xml::Node& child : node.children()) {
            const VxActionElement* element = VxActionElements::Find(child.name());
            // An unknown element name is skipped silently, while a malformed known element fails
            // the file.
            if (element == nullptr) continue;
            std::unique_ptr<VxActionEvent> event = element->create();
            try {
                const VxActionAttrs attrs(child);
                // Required on every known element. It is a frame position: fps 15 becomes 15 / 30
                // = 0.5 seconds.
                event->m_time = attrs.Frames("fps");
                event->Read(attrs);
                if (auto* missile = dynamic_cast<VxMissileEvent*>(event.get());
                    missile && missile->m_rinkId) {
                    // A linked missile hangs under its earlier parent; without one it is dropped.
                    VxActionEvent* parent = FindEvent(*missile->m_rinkId);
                    if (parent == nullptr) continue;
                    // Taken as written, without the frame conversion that fps gets.
                    missile->m_linkTime = attrs.Float("rinkTime", 0);
                    // The parent owns the missile from here. It is in neither timeline list, so
                    // Step does not fire it by itself.
                    parent->m_children.push_back(std::move(event));
                    continue;
                }
            } catch (const VxActionFileError& e) {
                throw VxActionFileError("element \"" + std::string(child.name()) + "\" (line " +
                                        std::to_string(doc.LineOf(child)) + "): " + e.what());
            }
            AddEvent(std::move(event), section);
        }
    }
}

void VxAction::AddEvent(std::unique_ptr<VxActionEvent> event, int section) {
    // A raw back pointer. It stays valid because actions are held by unique_ptr, so a growing pool
    // moves the pointers and not the actions.
    event->m_action = this;
    event->m_path = m_path;
    // While loading, these are still the action's defaults; PlayApplyAction overwrites them
    // through SetApplyInfo once the action is taken.
    if (auto* debuff = dynamic_cast<VxDebuffEvent*>(event.get())) CopyApplyInfo(*debuff);
    (section == 0 ? m_activeEvents : m_chainEvents).push_back(std::move(event));
}

void VxAction::CopyApplyInfo(VxDebuffEvent& debuff) const {
    debuff.m_direction = m_applyDirection;
    debuff.m_attackerId = m_applyAttackerId;
    debuff.m_attackerLevel = m_applyAttackerLevel;
    debuff.m_attack = m_applyAttack;
    debuff.m_forced = m_applyForced;
}

// Claims the action and rewinds it to the active section. Speed, skill index and apply values are
// left as they were, so whoever takes a pooled action must set them.
void VxAction::Reset() {
    ++m_play;
    m_isUsing = true;
    m_isEnded = false;
    m_isChain = false;
    m_elapsed = 0;
    for (auto* list : {&m_activeEvents, &m_chainEvents}) {
        for (auto& event : *list) {
            event->Reset();
            event->m_isFired = false;
        }
    }
}

void VxAction::SetApplyInfo(engine::Vector3 direction, int attackerId, std::int64_t attackerLevel,
                            double attack, bool forced) {
    m_applyDirection = direction;
    m_applyAttackerId = attackerId;
    m_applyAttackerLevel = attackerLevel;
    m_applyAttack = attack;
    m_applyForced = forced;
    for (auto& event : m_activeEvents)
        if (auto* debuff = dynamic_cast<VxDebuffEvent*>(event.get())) CopyApplyInfo(*debuff);
}

void VxAction::Step(VxUnitActor& unit, float step) {
    // Both values are captured before any event runs: the list stays the same for the whole step,
    // and a changed m_play reveals a Reset made from inside an event.
    const bool chain = m_isChain;
    const std::uint64_t play = m_play;
    // Assumed ended until a waiting event is found, so an action with an empty list ends on its
    // first step.
    m_isEnded = true;
    m_elapsed += step;
    auto& list = chain ? m_chainEvents : m_activeEvents;
    // By index: an event may not add to its list, but the list is re-read for safety.
    for (std::size_t i = 0; i < list.size(); ++i) {
        VxActionEvent& event = *list[i];
        if (event.m_isFired) continue;
        // Due events fire in list order, not time order. An event at 0.1 s waits while elapsed is
        // 0.08; a further step of 0.04 brings it to 0.12 and it fires.
        if (event.m_time <= m_elapsed) {
            event.m_speed = m_speed;
            event.Execute(unit);
            // Stopped by what the event set off (crowd control on its own unit, a new action), or
            // taken again from the pool: none of its other events may fire in this step.
            if (!m_isUsing || m_play != play) return;
            // Marked only after the check above. A retaken action has had its flags cleared, and
            // marking it here would lose this event from the new play.
            event.m_isFired = true;
        } else {
            m_isEnded = false;
        }
    }
}

// The first match in reading order wins. Linked missiles sit under their parent and are not found
// here, so they cannot be parents themselves.
VxActionEvent* VxAction::FindEvent(int id) const {
    for (const auto& event : m_activeEvents)
        if (event->m_id == id) return event.get();
    return nullptr;
}

void VxActionEvent::Reset() {
    m_linkTimeLeft = m_linkTime;
    for (auto& child : m_children) child->Reset();
}

// ---- the controller ----

namespace {
// Never freed, so the returned reference stays valid even while statics are destroyed at exit.
const std::vector<std::unique_ptr<VxAction>>& Empty() {
    static const auto* none = new std::vector<std::unique_ptr<VxAction>>();
    return *none;
}
}  // namespace

// The flags are cleared in the body because m_running may point into m_unpooled, whose actions are
// destroyed with the members afterwards.
VxActionController::~VxActionController() {
    ReleaseRunning();
    for (VxAction* action : m_applied) action->m_isUsing = false;
}

// Path "action/a/hit" with variant 2 gives "action/a/hit_2". Variant 0 keeps the plain path, which
// does not clash with PlayAction's entries because the two pools are separate maps.
std::string VxActionController::ApplyKey(const std::string& path, int variant) {
    return variant == 0 ? path : engine::text::Format("{0}_{1}", path, variant);
}

namespace {
// The first free action of the list, reset; else a new one built by load, kept only when it loaded.
template <class Load>
VxAction* TakeFrom(std::vector<std::unique_ptr<VxAction>>& list, Load load) {
    // Reuse skips loading altogether. The list grows only when every action in it is in use, for
    // example when two units play the same path at once.
    for (auto& action : list) {
        if (!action->m_isUsing) {
            action->Reset();
            return action.get();
        }
    }
    auto action = std::make_unique<VxAction>();
    // A failed load adds nothing to the list, so the next request tries the script again.
    if (!load(*action)) return nullptr;
    list.push_back(std::move(action));
    list.back()->Reset();
    return list.back().get();
}
}  // namespace

VxAction* VxActionController::TakeAction(const std::string& path) {
    return TakeFrom(s_actionPool[path], [&](VxAction& a) { return a.Load(path); });
}

VxAction* VxActionController::TakeApplyAction(const std::string& path, int variant) {
    return TakeFrom(s_applyPool[ApplyKey(path, variant)],
                    [&](VxAction& a) { return a.LoadApply(path, variant); });
}

bool VxActionController::PlayAction(std::string_view folder, std::string_view name, float speed,
                                    std::string_view skillIndex, bool ignoreSpeed) {
    m_ignoreSpeed = ignoreSpeed;
    // Released before taking, so replaying the same script can reuse the object just freed.
    ReleaseRunning();
    VxAction* action = TakeAction(VxAction::MakePath(folder, name));
    if (action == nullptr) return false;
    action->m_skillIndex = std::string(skillIndex);
    action->m_speed = speed;
    action->m_isIgnoreSpeed = ignoreSpeed;
    m_running.push_back(action);
    return true;
}

bool VxActionController::PlayActionByPath(const std::string& path, float speed, std::string_view mode) {
    auto action = std::make_unique<VxAction>();
    action->m_skillIndex = std::string(mode);
    action->m_speed = speed;
    action->m_isIgnoreSpeed = mode == "ignoreSpeed";
    if (!action->Load(path)) return false;
    // Must follow Load, since Reset also sets the link times of the events that Load creates.
    action->Reset();
    m_running.push_back(action.get());
    // Ownership stays here after the action finishes, which keeps m_running and m_lastFinished
    // valid.
    m_unpooled.push_back(std::move(action));
    return true;
}

bool VxActionController::PlayApplyAction(const std::string& path, engine::Vector3 direction, int variant,
                                         int attackerId, std::int64_t attackerLevel, double attack,
                                         bool forced) {
    if (path.empty()) return false;
    VxAction* action = TakeApplyAction(path, variant);
    if (action == nullptr) return false;
    action->SetApplyInfo(direction, attackerId, attackerLevel, attack, forced);
    // If this happens while the owner's Tick is walking the applied list, the new action is
    // reached in that same tick.
    m_applied.push_back(action);
    return true;
}

bool VxActionController::IsLastFinished(std::string_view folder, std::string_view name) const {
    // The object may already be playing for another unit, but a pooled action keeps the path it
    // was loaded with, so the comparison still holds.
    return m_lastFinished != nullptr && m_lastFinished->m_path == VxAction::MakePath(folder, name);
}

// The action plays on the struck unit's own controller. applyId selects the variant, damage
// becomes the attack value and flag becomes forced.
void VxActionController::PlayHitAction(VxUnitActor& target, const VxHitAction& action) {
    target.ActionCtrl().PlayApplyAction(action.path, action.direction, action.applyId, action.masterId,
                                        action.masterLevel, action.damage, action.flag);
}

// An action released from inside its own Step sees m_isUsing cleared and stops firing.
void VxActionController::ReleaseRunning() {
    for (VxAction* action : m_running) action->m_isUsing = false;
    m_running.clear();
}

// Applied actions are not touched and play on.
void VxActionController::ReleaseAll() {
    ReleaseRunning();
    m_lastFinished = nullptr;
}

void VxActionController::SwitchToChain() {
    // Elapsed restarts at zero, so chain event times count from the switch and not from the start
    // of the action.
    for (auto it = m_running.rbegin(); it != m_running.rend(); ++it) {
        (*it)->m_isChain = true;
        (*it)->m_elapsed = 0;
    }
}

void VxActionController::Tick(float scaledDelta, float delta) {
    if (m_owner == nullptr) return;
    // By index over a list that events may change (a hit reaction started on the own unit, a new
    // PlayAction from a state event); an action taken out is not stepped again this tick.
    for (std::size_t i = 0; i < m_applied.size();) {
        VxAction* action = m_applied[i];
        action->Step(*m_owner, scaledDelta);
        // The slot is checked again because an event may have emptied or refilled the list. An
        // action retaken into the same slot had m_isEnded cleared by Reset, so it stays for the
        // next tick.
        if (i < m_applied.size() && m_applied[i] == action && action->m_isEnded) {
            action->m_isUsing = false;
            m_applied.erase(m_applied.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    for (std::size_t i = 0; i < m_running.size();) {
        VxAction* action = m_running[i];
        // With speed 1.5, delta 0.02 and scaledDelta 0.01, the step is 0.03 when speed is ignored
        // and 0.015 otherwise. Applied actions above take scaledDelta without their own speed.
        action->Step(*m_owner, action->m_speed * (action->m_isIgnoreSpeed ? delta : scaledDelta));
        if (i < m_running.size() && m_running[i] == action && action->m_isEnded) {
            action->m_isUsing = false;
            m_lastFinished = action;
            m_running.erase(m_running.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

const std::vector<std::unique_ptr<VxAction>>& VxActionController::ActionPool(const std::string& path) {
    // Uses find, because operator[] would add an empty entry for each path asked about.
    auto it = s_actionPool.find(path);
    return it == s_actionPool.end() ? Empty() : it->second;
}

const std::vector<std::unique_ptr<VxAction>>& VxActionController::ApplyPool(const std::string& key) {
    auto it = s_applyPool.find(key);
    return it == s_applyPool.end() ? Empty() : it->second;
}

// Destroys the actions themselves, so no controller may still point to one; m_lastFinished counts
// too, and ReleaseAll clears it.
void VxActionController::ResetPools() {
    s_actionPool.clear();
    s_applyPool.clear();
}
