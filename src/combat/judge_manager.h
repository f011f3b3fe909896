#pragma once
// VxJudgeManager: owns the live hit judgement volumes in creation order, ticks them once per frame
// after the actors (the main scene's tick) and removes those whose life time has run out. Each volume
// sits on its own object "judge" under the manager's object.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/base/singleton.h"
#include "engine/math.h"
#include "engine/ref.h"

class VxJudge;
class VxJudgeBox;
class VxJudgeCircle;
class VxUnitActor;

// The hit action a volume asks the struck unit's action controller to play (its apply section).
struct VxHitAction {
    std::string path;
    int applyId = 0;
    engine::Vector3 direction{};
    int masterId = 0;
    std::int64_t masterLevel = 0;
    double damage = 0;
    bool flag = true;
};
using VxHitActionPlayer = std::function<void(VxUnitActor& target, const VxHitAction& action)>;

class VxJudgeManager : public VxMonoSingletonGeneratable<VxJudgeManager> {
    ENGINE_COMPONENT(VxJudgeManager, engine::MonoBehaviour)

public:
    static constexpr const char* JUDGE_OBJECT_NAME = "judge";

    // A new empty volume on a new object under the manager; the creating event fills, places and
    // turns it, then calls its Init.
    VxJudgeBox* CreateJudgeBox();
    VxJudgeCircle* CreateJudgeCircle();
    // From the last volume to the first: its Tick; when its life is then over, it leaves the list and
    // its object is destroyed.
    void Tick();
    // Destroys every volume's object and empties the list.
    void Clear();
    int JudgeCount() const { return static_cast<int>(m_judges.size()); }

    // Plays the hit action on a struck unit (the action controller's apply play).
    static void SetHitActionPlayer(VxHitActionPlayer player) { HitActionPlayer() = std::move(player); }
    static const VxHitActionPlayer& GetHitActionPlayer() { return HitActionPlayer(); }

private:
    template <class T>
    T* Create();
    static VxHitActionPlayer& HitActionPlayer();

    std::vector<engine::Ref<VxJudge>> m_judges;
};
