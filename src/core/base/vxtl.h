#pragma once
// Named state handlers. A state machine is one state enumeration plus handler operations named
// "{STATE}_{PHASE}" ("READY_ENTER", "LOAD_DATA_UPDATE", "WAITING_EXIT"), listed in the owner's
// ENGINE_NAMED_OPS table with the signature void():
//
//   class VxStageMode : public VxGameMode {
//       ENGINE_NAMED_OPS(VxStageMode, VxGameMode, void(), (READY_ENTER)(READY_UPDATE)(PLAY_ENTER))
//   public:
//       void SetNextState(VxGameModeState s) { Vxtl::SetNextState(m_currentState, m_nextState, s); }
//       void ChangeUpdate() {
//           Vxtl::ChangeUpdate(*this, m_currentState, m_nextState, DoFsmEnter, DoFsmUpdate, DoFsmExit);
//       }
//       void Tick() { ChangeUpdate(); DoFsmUpdate(); }
//   };
//
// Names match exactly (case-sensitive) against the table of the target's run-time class, base entries
// included; a virtual handler listed by a base runs the derived override. A missing handler is the
// default given (a no-op). A value without a member name binds by its decimal number.
// The owner keeps its own fields under the names of its Part; these helpers hold no data.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/enum_names.h"
#include "engine/named_ops.h"

class Vxtl {
public:
    // A handler: no arguments, no result, bound to one target.
    using Handler = std::function<void()>;

    static void DoNothing() {}
    // A fresh no-op handler, the default owners pass.
    static Handler NoOp() { return Handler(&Vxtl::DoNothing); }

    // The state's name: its enumeration member name, or its decimal number.
    template <class State>
    static std::string StateName(State state) {
        static_assert(std::is_enum_v<State>, "states are enumeration values");
        if constexpr (engine::NamedEnum<State>) {
            return ToString(state);
        } else {
            using U = std::underlying_type_t<State>;
            return std::to_string(static_cast<long long>(static_cast<U>(state)));
        }
    }

    // The handler bound to the target's operation named like the state ("{0}"), else defaultHandler.
    template <class H = Handler, class Target, class State>
    static H ConfigureDelegate(Target* target, std::type_identity_t<H> defaultHandler, State state) {
        return Bind<H>(target, StateName(state), std::move(defaultHandler));
    }
    // The handler bound to the target's operation "{0}_{1}" of the state's name and the phase text,
    // else defaultHandler.
    template <class H = Handler, class Target, class State>
    static H ConfigureDelegate(std::string_view phase, Target* target, std::type_identity_t<H> defaultHandler,
                               State state) {
        std::string name = StateName(state);
        name += '_';
        name += phase;
        return Bind<H>(target, name, std::move(defaultHandler));
    }

    // One phase's handlers for every member of the enumeration, bound once (owners that switch often
    // and exist in numbers keep such tables instead of binding at each change).
    template <class Target, class State>
    static std::map<State, Handler> BindTable(std::string_view phase, Target* target) {
        std::map<State, Handler> table;
        for (State s : engine::EnumValues<State>()) table[s] = ConfigureDelegate(phase, target, NoOp(), s);
        return table;
    }

    // The request rule: a wanted state other than the current one becomes the next state; asking for
    // the current state leaves an earlier request in place.
    template <class State>
    static void SetNextState(const State& current, State& next, State wanted) {
        if (wanted != current) next = wanted;
    }

    // The switch. Nothing when next equals current. Otherwise the current EXIT handler is kept, the
    // current state becomes the next (so EXIT runs while the new state already reads as current), the
    // kept EXIT runs, the three handlers are bound for the new state, and ENTER runs. A request made
    // inside EXIT or ENTER stays pending for the next call.
    template <class Target, class State>
    static void ChangeUpdate(Target& target, State& current, const State& next, Handler& enter,
                             Handler& update, Handler& exit) {
        if (next == current) return;
        Handler oldExit = exit;
        current = next;
        if (oldExit) oldExit();
        enter = ConfigureDelegate("ENTER", &target, NoOp(), current);
        update = ConfigureDelegate("UPDATE", &target, NoOp(), current);
        exit = ConfigureDelegate("EXIT", &target, NoOp(), current);
        Handler runEnter = enter;
        if (runEnter) runEnter();
    }

private:
    template <class H, class Target>
    static H Bind(Target* target, std::string_view name, H defaultHandler) {
        if (!target) return defaultHandler;
        engine::NamedOp<void()> op = engine::FindOp<void()>(*target, name);
        if (!op) return defaultHandler;
        return H([op] { op(); });
    }
};
