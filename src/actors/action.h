#pragma once
// VxAction: one loaded action script (header resources, active and chain timelines) and its timeline
// step; VxActionController: the per-unit player with the running and applied lists, and the two
// static pools that keep every action object built, per path and per apply key, for the whole run.
//
// Decisions:
// - A script that cannot be found or read logs one error naming the file (and, for a bad element,
//   the element and its line); the action is not built, its pool keeps no entry, and PlayAction
//   returns false with nothing running (the old action is still stopped first).
// - The document comes from the resource manager's parsed scripts ("{folder}/{name}" below
//   "action/"), else from the text resource of the path, parsed here.
// - ResetPools exists for tests (called while no controller holds an action); the game never empties
//   the pools.
// - A controller that is destroyed (its unit went away mid-action) frees its running and applied
//   actions, so the pools do not keep objects that are taken for ever.
// - An action stopped by what one of its own events set off (crowd control landing on its unit from a
//   counter-blast, a new action) fires none of its other events in that step; taken again meanwhile,
//   it plays from its beginning.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "actors/action_event.h"
#include "engine/math.h"

namespace engine::xml {
class Document;
}
class VxDebuffEvent;
struct VxHitAction;
class VxUnitActor;

class VxAction {
public:
    static constexpr float FRAME_TIME = VxActionAttrs::FRAME_TIME;
    static constexpr std::string_view PATH_FORMAT = "action/{0}/{1}";

    // Builds "action/{folder}/{name}".
    static std::string MakePath(std::string_view folder, std::string_view name);

    // Reads header, active and chain sections; false (logged, nothing kept) for a bad file.
    bool Load(const std::string& path);
    // Reads "apply" (variant 0) or "apply_{variant}" into the active list; no header, chain or serial.
    bool LoadApply(const std::string& path, int variant);
    // Reads from a document already at hand (the file name is only for messages).
    bool LoadDocument(const engine::xml::Document& doc, const std::string& path, int applyVariant,
                      bool apply);

    void Reset();
    void SetApplyInfo(engine::Vector3 direction, int attackerId, std::int64_t attackerLevel, double attack,
                      bool forced);
    // One timeline step of step seconds.
    void Step(VxUnitActor& unit, float step);
    VxActionEvent* FindEvent(int id) const;
    static std::int64_t NextSerial() { return ++s_serial; }
    static std::int64_t LastSerial() { return s_serial; }
    bool IsEnded() const { return m_isEnded; }

    bool m_isUsing = false;
    std::int64_t m_serial = 0;
    std::string m_skillIndex;
    std::unordered_map<int, VxActionResource> m_resources;
    std::vector<std::unique_ptr<VxActionEvent>> m_activeEvents;
    std::vector<std::unique_ptr<VxActionEvent>> m_chainEvents;
    float m_elapsed = 0;
    float m_speed = 1;
    std::string m_path;
    double m_applyAttack = 0;
    engine::Vector3 m_applyDirection{};
    int m_applyAttackerId = 0;
    std::int64_t m_applyAttackerLevel = 0;
    bool m_applyForced = true;
    bool m_isIgnoreSpeed = false;
    bool m_isEnded = false;
    bool m_isChain = false;

private:
    // Counts the takes (Reset), so a step sees that its action was taken again meanwhile.
    std::uint64_t m_play = 0;

    // Section 0 the active list, 1 the chain list.
    void ReadEvents(const engine::xml::Document& doc, const std::vector<engine::xml::Node>& nodes,
                    int section);
    void AddEvent(std::unique_ptr<VxActionEvent> event, int section);
    bool LoadFile(const std::string& path, int applyVariant, bool apply);
    // Copies the apply values into one debuff event.
    void CopyApplyInfo(VxDebuffEvent& debuff) const;
    static const engine::xml::Document* FindDocument(const std::string& path,
                                                     std::unique_ptr<engine::xml::Document>& own);

    inline static std::int64_t s_serial = 0;
};

class VxActionController {
public:
    VxActionController() = default;
    // A unit that goes away gives its actions back to the pools.
    ~VxActionController();
    VxActionController(const VxActionController&) = delete;
    VxActionController& operator=(const VxActionController&) = delete;

    bool SetOwner(VxUnitActor* owner) {
        m_owner = owner;
        return true;
    }
    VxUnitActor* Owner() const { return m_owner; }

    // Stops the running actions, then starts the pooled action of "action/{folder}/{name}". False
    // (nothing running) when the script cannot be loaded.
    bool PlayAction(std::string_view folder, std::string_view name, float speed, std::string_view skillIndex,
                    bool ignoreSpeed);
    // A new, unpooled action appended beside the running ones; mode "ignoreSpeed" steps it by the plain
    // frame time.
    bool PlayActionByPath(const std::string& path, float speed, std::string_view mode);
    // An empty path does nothing. Otherwise the pooled apply action of (path, variant) with its apply
    // values, beside the other applied actions.
    bool PlayApplyAction(const std::string& path, engine::Vector3 direction, int variant, int attackerId,
                         std::int64_t attackerLevel, double attack, bool forced);
    bool IsActionEnd() const { return m_running.empty(); }
    bool IsLastFinished(std::string_view folder, std::string_view name) const;
    void ReleaseRunning();
    void ReleaseAll();
    void SwitchToChain();
    void Tick(float scaledDelta, float delta);

    const std::vector<VxAction*>& Running() const { return m_running; }
    const std::vector<VxAction*>& Applied() const { return m_applied; }
    VxAction* LastFinished() const { return m_lastFinished; }
    bool IgnoreSpeed() const { return m_ignoreSpeed; }

    // The pooled objects of a path or apply key; empty when none was built.
    static const std::vector<std::unique_ptr<VxAction>>& ActionPool(const std::string& path);
    static const std::vector<std::unique_ptr<VxAction>>& ApplyPool(const std::string& key);
    static std::string ApplyKey(const std::string& path, int variant);
    // The judgement volumes' hit-action player: the struck unit's PlayApplyAction.
    static void PlayHitAction(VxUnitActor& target, const VxHitAction& action);
    static void ResetPools();

private:
    static VxAction* TakeAction(const std::string& path);
    static VxAction* TakeApplyAction(const std::string& path, int variant);

    VxUnitActor* m_owner = nullptr;
    VxAction* m_lastFinished = nullptr;
    std::vector<VxAction*> m_running;
    std::vector<VxAction*> m_applied;
    // Unpooled actions of PlayActionByPath, owned here.
    std::vector<std::unique_ptr<VxAction>> m_unpooled;
    bool m_ignoreSpeed = false;

    inline static std::unordered_map<std::string, std::vector<std::unique_ptr<VxAction>>> s_actionPool;
    inline static std::unordered_map<std::string, std::vector<std::unique_ptr<VxAction>>> s_applyPool;
};
