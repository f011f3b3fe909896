#pragma once
// VxTutorialSystem: the player's place in the tutorial quest chain: the current quest id and the
// progress on it as the server sends them, the quest's TUTORIAL row as last looked up, and the
// completion and block tests other windows ask, the reward request. So far without the quest
// handlers: navigation comes with the handlers' own work.
#include <functional>
#include <cstdint>

#include "app/core/singleton.h"
#include "engine/object.h"
#include "data/kinds/tutorial_quest_type.h"

struct VxTutorialQuestData;

// The progress record (also what the single-game save keeps).
struct VxTutorialInfo {
    std::int32_t m_questId = 0;
    std::int64_t m_progressCount = 0;
};

// What the tutorial asks of the window manager; the game's component list installs it, and an unset
// link does nothing.
struct VxTutorialLinks {
    // Every tutorial focus is removed.
    std::function<void()> removeAllFocus;
    // The focus is put on the main window's child of that name (false without a main window).
    std::function<bool(const char* childName)> focusMainWindow;
};

class VxTutorialSystem : public VxMonoSingletonGeneratable<VxTutorialSystem> {
    ENGINE_COMPONENT(VxTutorialSystem, engine::MonoBehaviour)

public:
    static VxTutorialLinks& Links() {
        static VxTutorialLinks links;
        return links;
    }

    // Start-up step; does nothing.
    void Init() {}

    // Stores both values; no look-up and no refresh.
    void SetTutorialInfo(std::int32_t questId, std::int64_t progressCount);
    // Clears the tutorial focus, caches the current quest's row (none for an id without one) and binds
    // the handler of its type (MAX without a row).
    const VxTutorialQuestData* GetTutorialData();
    void SetState(VxTutorialQuestType type) { m_state = type; }
    VxTutorialQuestType State() const { return m_state; }
    // GetTutorialData (with its effects) found no row.
    bool IsCompleteTutorial() { return GetTutorialData() == nullptr; }
    std::int64_t GetCurrentProgressCount() const { return m_info.m_progressCount; }

    // The first quest of the type is done: no row of the type, the current id past it, no cached
    // row, or the cached row is that quest and its target is reached.
    bool IsCompleteTutorialByType(VxTutorialQuestType type) const;
    // No row of the type, or the current id is below the type's first quest.
    bool IsBlockTutorialByType(VxTutorialQuestType type) const;

    // Sends the reward request of the current quest id.
    void RequestQuestReward();
    // The cached quest's target is reached: the main window's reward button gets the tutorial focus.
    bool CheckRewardReady();
    static constexpr const char* REWARD_BUTTON = "btn_quest_reward";

    VxTutorialInfo& Info() { return m_info; }
    const VxTutorialQuestData* QuestData() const { return m_questData; }

private:
    VxTutorialInfo m_info;
    const VxTutorialQuestData* m_questData = nullptr;  // a row of the data manager's table
    VxTutorialQuestType m_state = VxTutorialQuestType::NONE;
};
