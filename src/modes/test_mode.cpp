/*
 * Builds a practice fight around one stage number, which is read from a text resource, written
 * into the character's dungeon state and read back from there when the map is chosen. Entering the
 * mode prepares map, hunter, skills, waves and camera. READY then clears the actors and builds
 * hunter, map and target again, and PLAY starts either a boss or the adventure monster generation.
 * The target is held through a Ref and asked for again at each use, and the window is reached
 * through the installed links. Several steps are static so that another mode can run them without
 * an instance.
 */
#include "modes/test_mode.h"

#if VX_DEVELOPMENT_TOOLS

#include <memory>
#include <string>

#include "actors/actor_manager.h"
#include "actors/hunter_actor.h"
#include "actors/monster_actor.h"
#include "combat/buff_container.h"
#include "combat/unit_stats.h"
#include "data/reader/data_manager.h"
#include "data/tables/stage_tables.h"
#include "engine/asset.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/text/parse.h"
#include "engine/transform.h"
#include "engine/xml/xml.h"
#include "model/character_info.h"
#include "modes/agent_spot.h"
#include "modes/environment_manager.h"
#include "modes/link_call.h"
#include "modes/map_manager.h"
#include "modes/mode_window_links.h"
#include "presentation/camera_manager.h"

namespace {

constexpr const char* OWNER = "VxTestMode";

}  // namespace

// Overwrites the caller's value once per readable "idx": entries 3, "x" and 7 leave 7, with a
// warning for "x". Text that parses but holds no usable entry still returns true and keeps the old
// value, so true does not mean that a stage was found.
bool VxTestMode::ParseTestStage(std::string_view text, std::uint64_t& stage) {
    const engine::xml::Document doc = engine::xml::Document::Parse(text);
    if (!doc.ok()) {
        engine::Log::Error(std::string("VxTestMode: ") + TEST_STAGE_FILE + ": " + doc.error());
        return false;
    }
    for (const engine::xml::Node& node : doc.SelectNodes("test/stage")) {
        const std::optional<std::string_view> idx = node.attribute("idx");
        if (!idx) continue;
        if (const std::optional<std::uint64_t> value = engine::text::ParseUInt64(*idx))
            stage = *value;
        else
            engine::Log::Warning("VxTestMode: a test stage \"" + std::string(*idx) +
                                 "\" is not a stage number");
    }
    return true;
}

void VxTestMode::LoadTestStage() {
    const std::shared_ptr<engine::TextAsset> text =
        engine::Resources::Load<engine::TextAsset>(TEST_STAGE_FILE);
    if (!text) {
        engine::Log::Error(std::string("VxTestMode: no test stage file ") + TEST_STAGE_FILE);
        return;
    }
    // The result can be ignored, because a parse failure is logged inside and leaves m_testStage
    // as it was.
    ParseTestStage(text->text(), m_testStage);
}

VxMonsterActor* VxTestMode::TestMonster() const {
    return m_testMonster.get();
}

// Has to run before ChangeToStageMap, which takes the stage from the character's dungeon state and
// not from m_testStage.
void VxTestMode::UseTestStage() {
    LoadTestStage();
    if (VxCharacterInfo* character = Character()) character->m_dungeonInfo.m_stage = m_testStage;
}

void VxTestMode::CreateStillHunter() {
    if (VxAgentSpot* spot = Spot()) spot->CreateMyHunter();
    // The hunter is looked up apart from the creation call, so a null here just skips the
    // placement.
    if (VxHunterActor* hunter = Hunter()) {
        hunter->SetPosition({0, 0, 0}, true);
        hunter->SetAuto(false);
    }
}

void VxTestMode::ChangeToStageMap() {
    const VxCharacterInfo* character = Character();
    if (VxEnvironmentManager* env = VxEnvironmentManager::Instance(); env && character)
        env->ChangeMap(character->m_dungeonInfo.m_stage);
}

// The buffs' stage-start hook runs before the hunter is marked in play. Without a hunter the
// camera is given a null target, and the in-play and HP recovery calls are still made.
void VxTestMode::StartPlainPlay() {
    VxHunterActor* hunter = Hunter();
    if (hunter && hunter->AgentBuff()) hunter->AgentBuff()->OnStageStart();
    SetHunterInPlay(true);
    if (VxCameraManager* cameras = VxCameraManager::IfExists())
        cameras->SetCameraTarget(hunter ? &hunter->transform() : nullptr, false, CAMERA_FRONT);
    if (VxActorManager* actors = VxActorManager::IfExists())
        actors->SetActiveHpRecoveryByTeamIdx(true, HUNTER_TEAM);
}

void VxTestMode::TickMainSkillCells() {
    VxCallLink(VxModeWindowLinks::Installed().tickMainSkillCells, OWNER, "tickMainSkillCells");
}

engine::Routine VxTestMode::OnEnter() {
    // The stage goes into the dungeon state first, since the map change further down reads it
    // there.
    UseTestStage();
    if (VxMapManager* maps = VxMapManager::Instance()) maps->Init();
    CreateStillHunter();
    RefreshHunterSkills();
    ChangeToStageMap();
    if (VxAgentSpot* spot = Spot()) spot->LoadStageMonsterWave();
    StartSpotCamera();
    co_await engine::NextFrame{};
}

// Drops the old target together with the actors before anything is rebuilt. Each early return
// below therefore leaves m_testMonster null, and ShowTargetOnDevPanel then does nothing.
void VxTestMode::ResetMode() {
    if (VxActorManager* actors = VxActorManager::IfExists()) actors->Clear(true);
    m_testMonster = nullptr;
    UseTestStage();
    CreateStillHunter();
    ChangeToStageMap();
    VxAgentSpot* spot = Spot();
    if (spot) spot->LoadStageMonsterWave();

    const VxDataManager* data = VxDataManager::IfExists();
    const VxStageData* row = data ? data->GetContentsStageData(m_testStage) : nullptr;
    // The row's monster ids are resolved against the data tables before the first of them is read
    // for the record.
    if (row) row->ResolveMonsterIds(*data);
    if (!row || !spot) {
        engine::Log::Error("VxTestMode: no stage row for test stage " + std::to_string(m_testStage) +
                           ", no target made");
        return;
    }
    VxMonsterNetInfo record;
    record.m_monsterCode = row->GetMonsterIdAt(0);
    // The stage number serves as both set-up value and level: test stage 30 gives a target with 30
    // in each.
    record.m_setUpValue = static_cast<std::int64_t>(m_testStage);
    record.m_level = static_cast<std::int64_t>(m_testStage);
    VxMonsterActor* target = spot->CreateMonsterByInfo(record, true);
    if (!target) return;
    target->SetPosition(TARGET_POSITION, true);
    // The target stands at z 5 and looks along -z, so it faces the hunter at the origin.
    target->transform().SetRotation(engine::Quaternion::LookRotation({0, 0, -1}));
    target->SetAuto(false);
    m_testMonster = target;
    ShowTargetOnDevPanel();
}

void VxTestMode::ShowTargetOnDevPanel() const {
    const VxMonsterActor* target = m_testMonster.get();
    if (!target || !target->Stats()) return;
    const VxModeWindowLinks& links = VxModeWindowLinks::Installed();
    VxCallLink(links.showDevMonsterHp, OWNER, "showDevMonsterHp", target->Stats()->GetMaxHp());
    VxCallLink(links.resetDevDamage, OWNER, "resetDevDamage");
}

// PLAY is requested in the same call as the rebuild, so neither a server answer nor a frame's wait
// lies between them.
void VxTestMode::READY_ENTER() {
    ResetMode();
    SetNextState(VxGameModeState::PLAY);
    ShowTargetOnDevPanel();
}

void VxTestMode::PLAY_ENTER() {
    StartPlainPlay();
    const VxModeWindowLinks& links = VxModeWindowLinks::Installed();
    VxAgentSpot* spot = Spot();
    // The link's answer picks the opponent: true creates the boss at once and sets the call button
    // to APPEAR, otherwise adventure monsters are generated and the button is set to ENABLE. The
    // button is set even when there is no spot.
    if (VxCallLink(links.isAutoBoss, OWNER, "isAutoBoss")) {
        if (spot) spot->CreateBossMonster();
        VxCallLink(links.setBossCallButtonState, OWNER, "setBossCallButtonState", VxMenuButtonState::APPEAR);
    } else {
        if (spot) spot->StartAdventureMonsterGenerate();
        VxCallLink(links.setBossCallButtonState, OWNER, "setBossCallButtonState", VxMenuButtonState::ENABLE);
    }
}

void VxTestMode::PLAY_UPDATE() {
    TickMainSkillCells();
}

void VxTestMode::PLAY_EXIT() {
    VxCallLink(VxModeWindowLinks::Installed().setPlaying, OWNER, "setPlaying", false);
    SetHunterInPlay(false);
}

#endif
