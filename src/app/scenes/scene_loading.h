#pragma once
// The steps the battle scenes share: the end of a scene's loading behind the loading window (the
// window's target set, its completion awaited, the screen covered, the window closed, one frame), the
// field's clears, the battle's ticks, the game view's fade-in and the hunter's hit-point binding.
#include "actors/actor_manager.h"
#include "actors/hunter_actor.h"
#include "engine/ref.h"
#include "engine/routine.h"

// Ends at once for the waiting when no loading window is open (or it closes while waited on), so a
// window closed elsewhere never holds the scene change.
engine::Routine VxCoEndLoading(float targetPercent);

// Damage numbers, effects, judgements, then every actor (the player's hunter included).
void VxClearField();
// The hit history.
void VxClearAttackData();
// The start of a battle scene's entry: the loading window shown and the curtain cleared for it; then
// what the last scene left (the field, the resource caches, the hit history, the monster pool; the
// last two stay when keepHistoryAndPool) and a frame.
engine::Routine VxCoBeginBattleEntry(bool keepHistoryAndPool = false);
// The battle map with its stage part shown.
engine::Routine VxCoLoadBattleMap();
// The modes, the actors, then the judgements.
void VxTickBattle();
// The game view's own curtain faded in, run on the game window so the wait ends with it should it
// close meanwhile; ends at once without a game window.
engine::Routine VxCoGameScreenFadeIn();
// The same curtain covering the game view.
engine::Routine VxCoGameScreenFadeOut();

// Binds the hunter's damaged and healed callbacks to UpdateMyHp of this window: once that window is
// gone they do nothing, so a hunter that outlives its window never reaches a freed one.
template <class W>
void VxBindHunterHp(W* target) {
    VxActorManager* actors = VxActorManager::IfExists();
    VxHunterActor* hunter = actors ? actors->MyActor() : nullptr;
    if (!hunter) return;
    engine::Ref<W> window(target);
    auto updateMyHp = [window] {
        if (W* w = window.get()) w->UpdateMyHp();
    };
    hunter->DoDamaged = updateMyHp;
    hunter->DoHeal = updateMyHp;
}
