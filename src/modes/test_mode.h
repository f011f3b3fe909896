#pragma once
// VxTestMode (development builds only): the hunter and one still target monster of the test stage on
// the hunting map, without the servers, so skills and damage can be tried; the development panel of
// the main window shows the target's HP. The test stage comes from the text resource "test/test".
//
// Decisions:
// - A missing or unreadable "test/test" is logged as an error and the test stage keeps its value; a
//   "stage" whose "idx" is not an unsigned number is skipped with a warning, as one without "idx".
// - Without a stage row or monster for the test stage no target is made (logged); the hunter stays.
// - The target's record keeps the default serial and integers.
#include <array>
#include <cstdint>
#include <string_view>

#include "core/base/build_config.h"

#if VX_DEVELOPMENT_TOOLS

#include "engine/ref.h"
#include "modes/dungeon_mode.h"

class VxMonsterActor;

class VxTestMode : public VxDungeonMode {
    ENGINE_COMPONENT(VxTestMode, VxDungeonMode)

public:
    static constexpr const char* TEST_STAGE_FILE = "test/test";
    static constexpr std::array<const char*, 1> RESOURCES = {TEST_STAGE_FILE};
    static constexpr engine::Vector3 TARGET_POSITION{0, 0, 5};

    // Every "test/stage" with an unsigned "idx" sets the test stage; the last one wins.
    void LoadTestStage();
    // Parses a test stage text into stage; false (stage untouched) when it is no XML document.
    static bool ParseTestStage(std::string_view text, std::uint64_t& stage);
    // Everything but the hunter goes; the hunter and the target are made again on the test stage.
    void ResetMode();

    engine::Routine OnEnter() override;
    void READY_ENTER() override;
    void PLAY_ENTER() override;
    void PLAY_UPDATE() override;
    void PLAY_EXIT() override;

    std::uint64_t TestStage() const { return m_testStage; }
    VxMonsterActor* TestMonster() const;

    // Shared with the tool-action mode: the own hunter made and standing at the origin without
    // automatic control; the map of the current stage; PLAY's passives hook, in-play mark, camera
    // target and HP recovery; the main window's skill cells each PLAY frame.
    static void CreateStillHunter();
    static void ChangeToStageMap();
    static void StartPlainPlay();
    static void TickMainSkillCells();

private:
    void UseTestStage();
    void ShowTargetOnDevPanel() const;

    std::uint64_t m_testStage = 1;
    engine::Ref<VxMonsterActor> m_testMonster;
};

#endif
