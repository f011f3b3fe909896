/*
 * Fills the link tables of the bridge mode, the monsters and the bridge hunters with functions
 * that forward to the battle display. Each function finds the window at the moment it is called,
 * so the links can be installed before any window exists and keep working when it is closed and
 * opened again. Without a window a call does nothing, and isOpen answers false.
 */
#include "app/start/guardian_bridge_links.h"

#include "actors/bridge_hunter_links.h"
#include "actors/monster_links.h"
#include "modes/guardian_bridge_mode.h"
#include "ui/framework/gui.h"
#include "ui/windows/guardian_bridge_play_window.h"

namespace {

// IfExists does not make the GUI, so a battle without one simply has no display. Callers must
// expect null.
VxGuardianBridgePlayWindow* PlayWindow() {
    VxGui* gui = VxGui::IfExists();
    return gui ? gui->GuardianBridgePlayWindow() : nullptr;
}

// The call on the open display; nothing without one.
template <class F>
void OnWindow(F&& f) {
    // The function runs here, before OnWindow returns, and is not kept.
    if (VxGuardianBridgePlayWindow* window = PlayWindow()) f(*window);
}

}  // namespace

void VxInstallGuardianBridgeLinks() {
    // Bound by reference, so the assignments below reach the mode's own table. Running the
    // installation again just replaces each function with an equal one.
    VxGuardianBridgeHudLinks& hud = VxGuardianBridgeMode::HudLinks();
    hud.isOpen = [] { return PlayWindow() != nullptr; };
    hud.addPlayers = [] { OnWindow([](VxGuardianBridgePlayWindow& w) { w.AddPlayers(); }); };
    hud.setupHud = [](VxGuardianBridgeMode& mode) {
        // Capturing the mode by reference is enough, because OnWindow uses the lambda only during
        // this call.
        OnWindow([&mode](VxGuardianBridgePlayWindow& w) { w.SetupBattle(mode); });
    };
    hud.setLimitTime = [](float seconds) {
        OnWindow([seconds](VxGuardianBridgePlayWindow& w) { w.SetLimitTime(seconds); });
    };
    hud.setPositionMark = [](std::int32_t team, float mark) {
        OnWindow([team, mark](VxGuardianBridgePlayWindow& w) { w.SetPositionMark(team, mark); });
    };
    hud.setVisibleGiveUpButton = [](bool visible) {
        OnWindow([visible](VxGuardianBridgePlayWindow& w) { w.SetVisibleGiveUpButton(visible); });
    };
    hud.tickSkillSlot = [] { OnWindow([](VxGuardianBridgePlayWindow& w) { w.TickSkillSlot(); }); };
    hud.setEnemyChampSkillCool = [](float rate) {
        OnWindow([rate](VxGuardianBridgePlayWindow& w) { w.SetEnemyChampSkillCool(rate); });
    };

    // The development damage prints: a hit unit of team 1 shows on side 2, any other on side 1.
    VxMonsterLinks::Installed().setBridgeLastDamage1 = [](double damage) {
        OnWindow([damage](VxGuardianBridgePlayWindow& w) { w.SetLastDamage1(damage); });
    };
    VxMonsterLinks::Installed().setBridgeLastDamage2 = [](double damage) {
        OnWindow([damage](VxGuardianBridgePlayWindow& w) { w.SetLastDamage2(damage); });
    };

    // As with the monster links, only the members named here are assigned; others in the installed
    // table keep their value.
    VxBridgeHunterLinks& champs = VxBridgeHunterLinks::Installed();
    champs.setPlayerDie = [](int team, bool dead) {
        OnWindow([team, dead](VxGuardianBridgePlayWindow& w) { w.SetPlayerDie(team, dead); });
    };
    champs.setPlayerReviveCooltime = [](int team, float seconds) {
        OnWindow(
            [team, seconds](VxGuardianBridgePlayWindow& w) { w.SetPlayerReviveCooltime(team, seconds); });
    };
}
