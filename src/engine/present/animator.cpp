#include "engine/present/animator.h"

#include <map>
#include <string>
#include <utility>

#include "engine/hot_path.h"
#include "engine/log.h"
#include "engine/present/state.h"
#include "engine/trace.h"
#include "engine/world.h"

namespace engine {

namespace {

using Factories = std::map<std::string, StateMachineBehaviour::Factory, std::less<>>;

Factories& BehaviourFactories() {
    static Factories* f = new Factories();  // never destroyed: lists register once per process
    return *f;
}

anim::ParameterType Convert(AnimatorControllerAsset::ParameterType t) {
    switch (t) {
        case AnimatorControllerAsset::ParameterType::Float:
            return anim::ParameterType::Float;
        case AnimatorControllerAsset::ParameterType::Int:
            return anim::ParameterType::Int;
        case AnimatorControllerAsset::ParameterType::Bool:
            return anim::ParameterType::Bool;
        case AnimatorControllerAsset::ParameterType::Trigger:
            return anim::ParameterType::Trigger;
    }
    return anim::ParameterType::Float;
}

anim::ConditionMode Convert(AnimatorControllerAsset::ConditionMode m) {
    switch (m) {
        case AnimatorControllerAsset::ConditionMode::If:
            return anim::ConditionMode::If;
        case AnimatorControllerAsset::ConditionMode::IfNot:
            return anim::ConditionMode::IfNot;
        case AnimatorControllerAsset::ConditionMode::Greater:
            return anim::ConditionMode::Greater;
        case AnimatorControllerAsset::ConditionMode::Less:
            return anim::ConditionMode::Less;
        case AnimatorControllerAsset::ConditionMode::Equals:
            return anim::ConditionMode::Equals;
        case AnimatorControllerAsset::ConditionMode::NotEqual:
            return anim::ConditionMode::NotEqual;
    }
    return anim::ConditionMode::If;
}

int IndexOf(const AnimatorControllerAsset::Layer& l, std::string_view stateName) {
    for (size_t i = 0; i < l.states.size(); ++i)
        if (l.states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

}  // namespace

// ---- AnimatorStateInfo / StateMachineBehaviour ----------------------------------------------------

bool AnimatorStateInfo::IsName(std::string_view stateName) const {
    if (name.empty()) return false;
    if (stateName == name) return true;
    return stateName.size() == layerName.size() + 1 + name.size() &&
           stateName.substr(0, layerName.size()) == layerName && stateName[layerName.size()] == '.' &&
           stateName.substr(layerName.size() + 1) == name;
}

bool AnimatorStateInfo::IsTag(std::string_view tag) const {
    return !name.empty() && anim::NameHash(tag) == tagHash;
}

void StateMachineBehaviour::Register(std::string className, Factory factory) {
    if (className.empty() || !factory) return;
    BehaviourFactories()[std::move(className)] = std::move(factory);
}

bool StateMachineBehaviour::IsRegistered(std::string_view className) {
    return BehaviourFactories().find(className) != BehaviourFactories().end();
}

std::unique_ptr<StateMachineBehaviour> StateMachineBehaviour::Create(std::string_view className) {
    auto it = BehaviourFactories().find(className);
    if (it == BehaviourFactories().end()) return nullptr;
    auto made = it->second();
    if (made) made->className_ = std::string(className);
    return made;
}

// ---- Animator -----------------------------------------------------------------------------------

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Bind() const {
    bound_ = runtimeAnimatorController;
    behaviours_.clear();
    layerWeights_.clear();
    if (!bound_) {
        machine_.Unbind();
        return;
    }
    const AnimatorControllerAsset& c = *bound_;
    std::string owner = attached() ? name() : std::string("?");
    auto graph = std::make_shared<anim::GraphDef>();
    for (const auto& p : c.parameters) {
        anim::ParameterDef d;
        d.name = p.name;
        d.type = Convert(p.type);
        d.defaultFloat = p.defaultValue;
        d.defaultInt = static_cast<int>(p.defaultValue);
        d.defaultBool = p.defaultValue != 0.0f;
        graph->parameters.push_back(std::move(d));
    }
    for (size_t li = 0; li < c.layers.size(); ++li) {
        const auto& l = c.layers[li];
        anim::LayerDef ld;
        ld.name = l.name;
        for (const auto& s : l.states) {
            anim::StateDef sd;
            sd.name = s.name;
            sd.length = s.length;
            sd.loop = s.loop;
            sd.speed = s.speed;
            for (const auto& b : s.behaviours) sd.behaviours.push_back(b.className);
            ld.states.push_back(std::move(sd));
        }
        int def = l.defaultState.empty() ? 0 : IndexOf(l, l.defaultState);
        ld.defaultState = def < 0 ? 0 : def;
        for (const auto& t : l.transitions) {
            anim::TransitionDef td;
            td.from = t.from == "Any" ? -1 : IndexOf(l, t.from);
            td.to = IndexOf(l, t.to);
            if ((t.from != "Any" && td.from < 0) || td.to < 0) {
                Log::Warning("Animator on '" + owner + "': transition " + t.from + " -> " + t.to +
                             " names an unknown state; ignored");
                continue;
            }
            td.hasExitTime = t.hasExitTime;
            td.exitTime = t.exitTime;
            td.duration = t.duration;
            td.fixedDuration = t.fixedDuration;
            td.canTransitionToSelf = false;
            for (const auto& cond : t.conditions) {
                td.conditions.push_back({cond.parameter, Convert(cond.mode), cond.threshold});
                const auto* p = c.FindParameter(cond.parameter);
                if (p && p->type == AnimatorControllerAsset::ParameterType::Trigger)
                    td.canTransitionToSelf = true;
            }
            ld.transitions.push_back(std::move(td));
        }
        graph->layers.push_back(std::move(ld));
        for (size_t si = 0; si < l.states.size(); ++si) {
            for (const auto& b : l.states[si].behaviours) {
                auto made = StateMachineBehaviour::Create(b.className);
                if (!made) {
                    Log::Warning("Animator on '" + owner + "': no state machine behaviour class '" +
                                 b.className + "' (state '" + l.states[si].name + "')");
                    continue;
                }
                for (const auto& [field, value] : b.fields) {
                    if (!made->SetField(field, value))
                        Log::Warning("Animator on '" + owner + "': behaviour '" + b.className +
                                     "' takes no field '" + field + "' = '" + value + "'");
                }
                behaviours_.push_back({static_cast<int>(li), static_cast<int>(si), std::move(made)});
            }
        }
    }
    layerWeights_.assign(graph->layers.size(), 1.0f);
    machine_.Bind(std::move(graph));
}

ENGINE_HOT_PATH bool Animator::Sync() const {
    // Never rebuilt while behaviours run: their instances belong to the current binding.
    if (bound_ != runtimeAnimatorController && !dispatching_) Bind();
    return machine_.bound() && bound_ == runtimeAnimatorController;
}

int Animator::ResolveLayer(int layer, int32_t stateHash, std::string_view stateName, const char* what) const {
    std::string owner = attached() ? name() : std::string("?");
    std::string shown =
        stateName.empty() ? "#" + std::to_string(stateHash) : "'" + std::string(stateName) + "'";
    auto find = [&](int li) {
        return stateName.empty() ? machine_.FindStateByHash(li, stateHash)
                                 : machine_.FindState(li, stateName);
    };
    if (layer == -1) {
        for (int li = 0; li < machine_.layerCount(); ++li)
            if (find(li) >= 0) return li;
        Log::Warning(std::string("Animator.") + what + " on '" + owner + "': no state " + shown);
        return -1;
    }
    if (layer < 0 || layer >= machine_.layerCount()) {
        Log::Warning(std::string("Animator.") + what + " on '" + owner + "': no layer " +
                     std::to_string(layer));
        return -1;
    }
    if (find(layer) < 0) {
        Log::Warning(std::string("Animator.") + what + " on '" + owner + "': no state " + shown +
                     " on layer " + std::to_string(layer));
        return -1;
    }
    return layer;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    if (!Sync()) {
        Log::Warning("Animator.Play on '" + (attached() ? name() : std::string("?")) + "': no controller");
        return;
    }
    int li = ResolveLayer(layer, 0, stateName, "Play");
    if (li < 0) return;
    machine_.Play(li, machine_.FindState(li, stateName), normalizedTime);
    if (test::Trace::Enabled()) test::Trace::Record("animator.play " + name() + " " + std::string(stateName));
}

void Animator::Play(int32_t stateHash, int layer, float normalizedTime) {
    if (!Sync()) {
        Log::Warning("Animator.Play on '" + (attached() ? name() : std::string("?")) + "': no controller");
        return;
    }
    int li = ResolveLayer(layer, stateHash, {}, "Play");
    if (li < 0) return;
    int si = machine_.FindStateByHash(li, stateHash);
    machine_.Play(li, si, normalizedTime);
    if (test::Trace::Enabled())
        test::Trace::Record("animator.play " + name() + " " + machine_.state(li, si)->name);
}

void Animator::CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer,
                         float normalizedTimeOffset) {
    if (!Sync()) {
        Log::Warning("Animator.CrossFade on '" + (attached() ? name() : std::string("?")) +
                     "': no controller");
        return;
    }
    int li = ResolveLayer(layer, 0, stateName, "CrossFade");
    if (li < 0) return;
    // The fade is a fraction of the state being left.
    float seconds = normalizedTransitionDuration * machine_.EffectiveLength(li, machine_.layer(li)->state);
    machine_.CrossFade(li, machine_.FindState(li, stateName), seconds, normalizedTimeOffset);
    if (test::Trace::Enabled())
        test::Trace::Record("animator.crossfade " + name() + " " + std::string(stateName));
}

void Animator::CrossFadeInFixedTime(std::string_view stateName, float fixedTransitionDuration, int layer,
                                    float fixedTimeOffset) {
    if (!Sync()) {
        Log::Warning("Animator.CrossFadeInFixedTime on '" + (attached() ? name() : std::string("?")) +
                     "': no controller");
        return;
    }
    int li = ResolveLayer(layer, 0, stateName, "CrossFadeInFixedTime");
    if (li < 0) return;
    int si = machine_.FindState(li, stateName);
    machine_.CrossFade(li, si, fixedTransitionDuration, fixedTimeOffset / machine_.EffectiveLength(li, si));
    if (test::Trace::Enabled())
        test::Trace::Record("animator.crossfade " + name() + " " + std::string(stateName));
}

bool Animator::IsInTransition(int layer) const {
    return Sync() && machine_.IsInTransition(layer);
}

namespace {
std::string Unknown(const Animator& a, int32_t id) {
    Log::Warning("Animator on '" + (a.attached() ? a.name() : std::string("?")) +
                 "': no parameter with hash " + std::to_string(id));
    return {};
}
}  // namespace

void Animator::SetFloat(std::string_view n, float value) {
    Sync();
    machine_.SetFloat(n, value);
}
void Animator::SetFloat(int32_t id, float value) {
    Sync();
    std::string n = machine_.ParameterName(id);
    if (n.empty())
        Unknown(*this, id);
    else
        machine_.SetFloat(n, value);
}
float Animator::GetFloat(std::string_view n) const {
    Sync();
    return machine_.GetFloat(n);
}
float Animator::GetFloat(int32_t id) const {
    Sync();
    return machine_.GetFloat(machine_.ParameterName(id));
}
void Animator::SetBool(std::string_view n, bool value) {
    Sync();
    machine_.SetBool(n, value);
}
void Animator::SetBool(int32_t id, bool value) {
    Sync();
    std::string n = machine_.ParameterName(id);
    if (n.empty())
        Unknown(*this, id);
    else
        machine_.SetBool(n, value);
}
bool Animator::GetBool(std::string_view n) const {
    Sync();
    return machine_.GetBool(n);
}
bool Animator::GetBool(int32_t id) const {
    Sync();
    return machine_.GetBool(machine_.ParameterName(id));
}
void Animator::SetInteger(std::string_view n, int value) {
    Sync();
    machine_.SetInt(n, value);
}
void Animator::SetInteger(int32_t id, int value) {
    Sync();
    std::string n = machine_.ParameterName(id);
    if (n.empty())
        Unknown(*this, id);
    else
        machine_.SetInt(n, value);
}
int Animator::GetInteger(std::string_view n) const {
    Sync();
    return machine_.GetInt(n);
}
int Animator::GetInteger(int32_t id) const {
    Sync();
    return machine_.GetInt(machine_.ParameterName(id));
}
void Animator::SetTrigger(std::string_view n) {
    Sync();
    machine_.SetTrigger(n);
}
void Animator::SetTrigger(int32_t id) {
    Sync();
    std::string n = machine_.ParameterName(id);
    if (n.empty())
        Unknown(*this, id);
    else
        machine_.SetTrigger(n);
}
void Animator::ResetTrigger(std::string_view n) {
    Sync();
    machine_.ResetTrigger(n);
}
void Animator::ResetTrigger(int32_t id) {
    Sync();
    std::string n = machine_.ParameterName(id);
    if (n.empty())
        Unknown(*this, id);
    else
        machine_.ResetTrigger(n);
}

AnimatorStateInfo Animator::InfoFor(int layer, int state) const {
    AnimatorStateInfo info;
    const anim::StateDef* s = machine_.state(layer, state);
    if (!s) return info;
    const std::string& layerName = machine_.graph()->layers[static_cast<size_t>(layer)].name;
    info.name = s->name;
    info.layerName = layerName;
    info.shortNameHash = anim::NameHash(s->name);
    info.fullPathHash = anim::NameHash(layerName + "." + s->name);
    info.tagHash = anim::NameHash(s->tag);
    info.length = machine_.EffectiveLength(layer, state);
    info.speed = s->speed;
    info.loop = s->loop;
    if (const auto* l = machine_.layer(layer))
        info.normalizedTime = l->state == state ? l->normalizedTime : 0.0f;
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (!Sync()) return {};
    const auto* l = machine_.layer(layer);
    return l ? InfoFor(layer, l->state) : AnimatorStateInfo{};
}

int Animator::layerCount() const {
    return Sync() ? machine_.layerCount() : 0;
}

std::string Animator::GetLayerName(int layer) const {
    if (!Sync() || layer < 0 || layer >= machine_.layerCount()) return {};
    return machine_.graph()->layers[static_cast<size_t>(layer)].name;
}

int Animator::GetLayerIndex(std::string_view layerName) const {
    if (!Sync()) return -1;
    for (int i = 0; i < machine_.layerCount(); ++i)
        if (machine_.graph()->layers[static_cast<size_t>(i)].name == layerName) return i;
    return -1;
}

float Animator::GetLayerWeight(int layer) const {
    if (!Sync() || layer < 0 || static_cast<size_t>(layer) >= layerWeights_.size()) return 0.0f;
    return layerWeights_[static_cast<size_t>(layer)];
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (!Sync() || layer < 0 || static_cast<size_t>(layer) >= layerWeights_.size()) return;
    layerWeights_[static_cast<size_t>(layer)] = weight;
}

bool Animator::HasState(int layer, int32_t stateHash) const {
    return Sync() && machine_.FindStateByHash(layer, stateHash) >= 0;
}

bool Animator::isInitialized() const {
    return Sync();
}

void Animator::Rebind() {
    if (dispatching_) {
        // Deferred: the behaviours now running belong to the current binding.
        bound_.reset();
        return;
    }
    Bind();
}

void Animator::Update(float dt) {
    Advance(dt);
}

ENGINE_HOT_PATH void Animator::Advance(float dt) {
    if (dispatching_ || !Sync()) return;
    std::vector<anim::StateEvent> events;
    machine_.Advance(dt * speed, events);
    Dispatch(events);
}

void Animator::Dispatch(const std::vector<anim::StateEvent>& events) {
    if (events.empty()) return;
    dispatching_ = true;
    World* world = attached() ? &gameObject().world() : nullptr;
    auto boundNow = bound_;
    bool tracing = test::Trace::Enabled();
    for (const anim::StateEvent& ev : events) {
        if (bound_ != boundNow || runtimeAnimatorController != boundNow) break;  // rebound by a callback
        if (tracing && ev.kind != anim::EventKind::Update) {
            const anim::StateDef* s = machine_.state(ev.layer, ev.state);
            test::Trace::Record(
                std::string(ev.kind == anim::EventKind::Enter ? "animator.enter " : "animator.exit ") +
                (attached() ? name() : std::string("?")) + " " + (s ? s->name : std::string("?")));
        }
        bool any = false;
        for (const auto& slot : behaviours_) any |= slot.layer == ev.layer && slot.state == ev.state;
        if (!any) continue;
        AnimatorStateInfo info = InfoFor(ev.layer, ev.state);
        info.normalizedTime = ev.normalizedTime;
        for (size_t i = 0; i < behaviours_.size(); ++i) {
            if (behaviours_[i].layer != ev.layer || behaviours_[i].state != ev.state) continue;
            StateMachineBehaviour* b = behaviours_[i].instance.get();
            const char* hook = ev.kind == anim::EventKind::Enter    ? "OnStateEnter"
                               : ev.kind == anim::EventKind::Update ? "OnStateUpdate"
                                                                    : "OnStateExit";
            auto call = [&] {
                switch (ev.kind) {
                    case anim::EventKind::Enter:
                        b->OnStateEnter(*this, info, ev.layer);
                        break;
                    case anim::EventKind::Update:
                        b->OnStateUpdate(*this, info, ev.layer);
                        break;
                    case anim::EventKind::Exit:
                        b->OnStateExit(*this, info, ev.layer);
                        break;
                }
            };
            if (world) {
                world->Invoke(this, std::string(hook) + " of " + b->className(), call);
            } else {
                try {
                    call();
                } catch (const std::exception& e) {
                    Log::Exception(e, std::string(hook) + " of " + b->className());
                }
            }
        }
    }
    dispatching_ = false;
}

void Animator::OnEnable() {
    detail::EnsurePresentInstalled();
    if (resetOnEnable_) {
        resetOnEnable_ = false;
        Bind();
    }
}

void Animator::OnDisable() {
    if (!keepAnimatorStateOnDisable) resetOnEnable_ = true;
}

}  // namespace engine
