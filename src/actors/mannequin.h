#pragma once
// VxMannequin: a hunter model shown outside play (costume and avatar previews in render-to-texture
// views, the lobby): it stands in the idle pose of its action folder's "ready" script and is dressed
// again on request.
//
// Decisions:
// - A missing or malformed idle script is logged and leaves the pose as it is; without an action
//   folder (no weapon row in the part list) there is no idle script to play.
// - Without a current character or equipment preset the no-argument costume update changes nothing.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/util/behaviour.h"
#include "engine/ref.h"

class VxAnimationSystem;
class VxModel;
namespace engine::xml {
class Node;
}

class VxMannequin : public VxBehaviour {
    ENGINE_COMPONENT(VxMannequin, VxBehaviour)

public:
    static constexpr const char* ACTION_FORMAT = "action/{0}/{1}";
    static constexpr const char* READY_ACTION = "ready";
    static constexpr const char* STAND_ACTION = "stand";
    static constexpr float CROSS_FADE = 0.08f;

    // Keeps the folder; adds and initialises an animation system when there is none; the ready pose;
    // the model shows its unequipped weapon.
    void Init(const std::string& actionFolder);
    // The "ani" entries of the folder's "ready" (or "stand") script, played in file order.
    void PlayReadyAnimation();
    void PlayStandAnimation();
    // For every node, each "ani" child's animation: looped, speed 1, cross-faded, not restarted.
    void ApplyActionAnimations(const std::vector<engine::xml::Node>& nodes);
    // Dresses the model in the six part indices (equipment slot order); the unequipped weapon shown
    // or hidden as asked.
    void UpdateCostume(const std::vector<std::int32_t>& parts, bool showWeapon);
    // Dresses the model in the current character's current equipment preset, initialises it again and
    // shows the unequipped weapon.
    void UpdateCostume();
    void SetModel(VxModel* model);
    VxModel* Model() const;

    std::string m_actionFolder;

private:
    void PlayActionAnimation(const char* action);

    engine::Ref<VxModel> m_model;
    engine::Ref<VxAnimationSystem> m_animSystem;
};
