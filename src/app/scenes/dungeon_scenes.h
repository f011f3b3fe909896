#pragma once
// The dungeon scenes: gateway, treasure, element and chicken world share one pattern (VxDungeonScene),
// the guarded bridge follows it with its own map, cameras and windows. The enter routine tears down
// what the last scene left, loads the battle map, enters the scene's mode, opens the dungeon windows
// behind the loading window and then forces the mode's READY; the tick runs the mode, actor and
// judgement managers while the scene is active; the exit routine covers the screen, closes the
// windows, clears the field and leaves the mode.
//
// Decisions:
// - The hunter's damaged and healed callbacks are bound to the dungeon play window of this entry: once
//   that window is gone they do nothing.
// - A lobby window that is not open is left alone on entry and exit.
// - The bridge's play window is opened without setting its two position marks: the window has no
//   marks yet, and the bridge mode places them once its battle runs.
#include <string_view>

#include "core/base/scene.h"
#include "data/kinds/game_mode_type.h"
#include "wire/messages/dungeon_type.h"

class VxDungeonScene : public VxScene {
    ENGINE_COMPONENT(VxDungeonScene, VxScene)

public:
    static constexpr const char* BGM_GATEWAY = "Battle Loop #1";
    static constexpr const char* BGM_CONTENTS = "Battle Loop #4";
    // Every resource the dungeon scenes name, for the content check.
    static constexpr std::string_view MUSIC[] = {BGM_GATEWAY, BGM_CONTENTS};
    static constexpr float ENTER_MUSIC_FADE = 0.5f;
    static constexpr float EXIT_MUSIC_FADE = 1.0f;
    static constexpr float LOADING_TARGET = 100.0f;

    engine::Routine OnEnter() override;
    void Tick() override;
    engine::Routine OnExit() override;

    // The values that tell the four scenes apart.
    struct Kind {
        VxGameModeType mode;
        VxDungeonType dungeon;
        const char* music;
    };
    virtual Kind Values() const = 0;

protected:
    // The scene's lobby window to its play part (true) or back to its lobby part; none by default.
    virtual void SwitchLobby(bool play) { (void)play; }

private:
    engine::Routine CoOpenWindows();
    engine::Routine CoCloseWindows();
};

class VxGatewayScene : public VxDungeonScene {
    ENGINE_COMPONENT(VxGatewayScene, VxDungeonScene)

public:
    Kind Values() const override { return {VxGameModeType::GATEWAY, VxDungeonType::GATEWAY, BGM_GATEWAY}; }
};

class VxTreasureScene : public VxDungeonScene {
    ENGINE_COMPONENT(VxTreasureScene, VxDungeonScene)

public:
    Kind Values() const override { return {VxGameModeType::TREASURE, VxDungeonType::TREASURE, BGM_CONTENTS}; }

protected:
    void SwitchLobby(bool play) override;
};

class VxElementScene : public VxDungeonScene {
    ENGINE_COMPONENT(VxElementScene, VxDungeonScene)

public:
    Kind Values() const override { return {VxGameModeType::ELEMENT, VxDungeonType::ELEMENT, BGM_CONTENTS}; }

protected:
    void SwitchLobby(bool play) override;
};

class VxChickenWoldScene : public VxDungeonScene {
    ENGINE_COMPONENT(VxChickenWoldScene, VxDungeonScene)

public:
    Kind Values() const override {
        return {VxGameModeType::CHICKEN_WORLD, VxDungeonType::CHICKEN_WORLD, BGM_CONTENTS};
    }

protected:
    void SwitchLobby(bool play) override;
};

class VxGuardianBridgeScene : public VxScene {
    ENGINE_COMPONENT(VxGuardianBridgeScene, VxScene)

public:
    static constexpr const char* MAP_NAME = "GUARDIAN_BRIDGE";
    static constexpr const char* BGM_BATTLE = VxDungeonScene::BGM_GATEWAY;

    engine::Routine OnEnter() override;
    void Tick() override;
    engine::Routine OnExit() override;

private:
    engine::Routine CoOpenWindows();
    engine::Routine CoCloseWindows();
};
