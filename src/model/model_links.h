#pragma once
// VxModelLinks: what the player model asks of the layers above it (the window manager, the main
// window, the network facade). The game's component list installs them; an unset link does nothing.
#include <functional>
#include <string>

class VxItemInfo;

struct VxModelLinks {
    // An OK message box with a caption and a text.
    std::function<void(const std::string& caption, const std::string& text)> showOkBox;
    // Every open window refreshes.
    std::function<void()> updateAllWindows;
    // The main window's weapon item popup closes.
    std::function<void()> closeWeaponItemPopup;
    // Every open costume preview (the avatar window, the main window's costume tab) takes the worn
    // set as its preview again and redraws.
    std::function<void()> refreshCostumePreviews;
    // The main window's short user info (name, level, portrait) refreshes.
    std::function<void()> updateSimpleUserInfo;
    // The main window's own HP display refreshes.
    std::function<void()> updateMyHp;
    // The chat line announcing a jackpot item.
    std::function<void(const VxItemInfo& item)> announceJackpot;

    static VxModelLinks& Installed() {
        static VxModelLinks links;
        return links;
    }
};
