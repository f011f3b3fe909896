#pragma once
// VxOrderPopupSystem: the one entry for item-gain, simple, order and game-master popups, so that no
// caller has to know whether the order popup window is open: each operation makes sure the window
// exists, then hands the entry on. Game-master lines are shown only in the main scene and dropped
// elsewhere. Keeps nothing.
//
// Decisions:
// - The window lives in the UI layer: the four hand-overs go through Links(), whose installed
//   implementation opens the window (or keeps the open one) first. An unset link logs an error.
#include <cstdint>
#include <functional>
#include <string>

#include "core/base/singleton.h"
#include "engine/object.h"

struct VxOrderPopupLinks {
    std::function<void(const std::string& name, const std::string& message, std::int32_t itemId)> addOrderMsg;
    std::function<void(std::int32_t itemId, double amount)> addItemInfo;
    std::function<void(const std::string& caption, const std::string& message, bool isVisibleBoard)>
        addSimpleMessage;
    std::function<void(const std::string& message)> addGmMessage;
};

class VxOrderPopupSystem : public VxMonoSingletonGeneratable<VxOrderPopupSystem> {
    ENGINE_COMPONENT(VxOrderPopupSystem, engine::MonoBehaviour)

public:
    static VxOrderPopupLinks& Links() {
        static VxOrderPopupLinks links;
        return links;
    }

    void AddOrderMsg(const std::string& name, const std::string& message, std::int32_t itemId);
    void AddItemInfo(std::int32_t itemId, double amount);
    void AddSimpleMessage(const std::string& caption, const std::string& message, bool isVisibleBoard);
    // Only while the current scene is the main scene; dropped in every other one.
    void AddGmMessage(const std::string& message);
};
