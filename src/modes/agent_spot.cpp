#include "modes/agent_spot.h"

#include <memory>

#include "actors/actor_manager.h"
#include "actors/hunter_actor.h"
#include "actors/monster_actor.h"
#include "combat/monster_stats.h"
#include "core/base/config.h"
#include "core/util/string_format.h"
#include "data/reader/data_manager.h"
#include "data/tables/dungeon_tables.h"
#include "data/tables/monster_tables.h"
#include "data/tables/stage_tables.h"
#include "engine/asset.h"
#include "engine/file.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/resources.h"
#include "engine/transform.h"
#include "guide/log_system.h"
#include "model/character_info.h"
#include "model/game_info.h"
#include "model/my.h"
#include "modes/game_mode_manager.h"
#include "modes/link_call.h"
#include "modes/spot_file.h"
#include "modes/stage_mode.h"

namespace {

using engine::Vector3;

constexpr Vector3 BACKWARD{0, 0, -1};

float ConfiguredSpotTime() {
    const VxConfigData* config = VxConfig::CustomData();
    return config ? config->m_spotTime : VxConfigData{}.m_spotTime;
}

// A dying chest's or chicken's serial joins the run's kill record.
void AddHuntedMonster(std::uint32_t serial) {
    if (VxGameInfo* game = VxGameInfo::Instance()) game->AddHuntingMonsterId(serial);
}

// Runs a link of VxAgentSpot::Links(); one not installed is reported once, by name.
template <class... Args>
void Call(const std::function<void(Args...)>& link, const char* name, Args... args) {
    VxCallLink(link, "VxAgentSpot", name, args...);
}

}  // namespace

// ---- wave and spot files ----

bool VxAgentSpot::Init() {
    m_genOffsets = {{0, 0, 0}, {-2, 0, 0}, {2, 0, 0}, {-1, 0, 0}, {1, 0, 0}};
    return true;
}

void VxAgentSpot::LoadWaveFile(std::string_view name) {
    const std::string path = VxWaveFile::PathOf(name);
    const std::shared_ptr<engine::TextAsset> text = engine::Resources::Load<engine::TextAsset>(path);
    if (!text) {
        if (VxLogSystem* log = VxLogSystem::Instance())
            log->Log(VxStringFormat::Format(WAVE_MISSING_LOG, path));
        engine::Log::Error("VxAgentSpot: no wave file " + path);
        return;
    }
    VxWaveFile wave;
    std::string error;
    if (!VxWaveFile::Parse(text->text(), path, m_genOffsets, wave, error)) {
        engine::Log::Error("VxAgentSpot: the wave file is refused: " + error);
        return;
    }
    ApplyWave(std::move(wave));
}

void VxAgentSpot::ApplyWave(VxWaveFile wave) {
    m_waveLines = std::move(wave.m_lines);
    if (wave.m_hasInfo) {
        m_limitAdventureMonsterCount = wave.m_limitCount;
        m_spotTime = wave.m_spotTime.value_or(ConfiguredSpotTime());
    }
    m_waveLineCount = static_cast<int>(m_waveLines.size());
}

void VxAgentSpot::LoadStageMonsterWave() {
    const VxCharacterInfo* character = VxMy::Instance() ? VxMy::Instance()->CharacterInfo() : nullptr;
    const VxDataManager* data = VxDataManager::IfExists();
    const VxStageData* row =
        character && data ? data->GetContentsStageData(character->m_dungeonInfo.m_stage) : nullptr;
    if (!row) {
        engine::Log::Error("VxAgentSpot: no stage row for the current stage, no wave loaded");
        return;
    }
    LoadWaveFile(row->waveName);
}

void VxAgentSpot::LoadElementMonsterWave() {
    const VxCharacterInfo* character = VxMy::Instance() ? VxMy::Instance()->CharacterInfo() : nullptr;
    const VxDataManager* data = VxDataManager::IfExists();
    const VxDungeonElementData* row =
        character && data ? data->GetDungeonElementDataByIdx(
                                static_cast<std::uint32_t>(character->m_dungeonInfo.m_elementStage))
                          : nullptr;
    if (!row) {
        engine::Log::Error("VxAgentSpot: no element dungeon row for the current index, no wave loaded");
        return;
    }
    LoadWaveFile(row->waveName);
}

VxSpotSlotInfo& VxAgentSpot::AddSpotData(VxSpotKind kind, Vector3 position) {
    VxSpotSlotInfo& spot = *m_spotDatas.emplace_back(std::make_unique<VxSpotSlotInfo>());
    spot.Set(0, kind, position);
    if (kind == VxSpotKind::START || kind == VxSpotKind::GOAL)
        m_gateSpots.push_back(&spot);
    else if (kind == VxSpotKind::ENEMY)
        m_monsterSpots.push_back(&spot);
    return spot;
}

void VxAgentSpot::Clear() {
    m_gateSpots.clear();
    m_monsterSpots.clear();
}

VxSpotSlotInfo VxAgentSpot::GetStartSpotData() const {
    return m_gateSpots.empty() ? VxSpotSlotInfo{} : *m_gateSpots[0];
}

VxSpotSlotInfo VxAgentSpot::GetGoalSpotData() const {
    return m_gateSpots.size() < 2 ? VxSpotSlotInfo{} : *m_gateSpots[1];
}

std::optional<VxSpotSlotInfo> VxAgentSpot::PopSpotData() {
    if (m_monsterSpots.empty()) return std::nullopt;
    const VxSpotSlotInfo spot = *m_monsterSpots.front();
    m_monsterSpots.erase(m_monsterSpots.begin());
    return spot;
}

bool VxAgentSpot::Save(std::string_view path) const {
    if (path.empty()) return false;
    std::vector<VxSpotSlotInfo> spots;
    spots.reserve(m_spotDatas.size());
    for (const auto& spot : m_spotDatas) spots.push_back(*spot);
    const std::vector<std::uint8_t> bytes = VxSpotFile::Write(spots);
    std::string error;
    if (!engine::File::WriteAll(std::string(path),
                                std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                                &error)) {
        engine::Log::Error("VxAgentSpot: the spot file " + std::string(path) + " is not written: " + error);
        return false;
    }
    return true;
}

bool VxAgentSpot::Load(std::string_view path, bool flag) {
    (void)flag;
    if (path.empty()) return false;
    std::vector<std::uint8_t> bytes;
    if (engine::ResourceStore::Current()) {
        const std::shared_ptr<engine::TextAsset> asset = engine::Resources::Load<engine::TextAsset>(path);
        if (!asset) {
            engine::Log::Error("VxAgentSpot: no spot file " + std::string(path));
            return false;
        }
        bytes = asset->bytes();
    } else {
        std::string error;
        const std::optional<std::string> file = engine::File::ReadAll(std::string(path), &error);
        if (!file) {
            engine::Log::Error("VxAgentSpot: no spot file " + std::string(path) + ": " + error);
            return false;
        }
        bytes.assign(file->begin(), file->end());
    }
    if (bytes.empty()) return false;
    Clear();
    std::vector<VxSpotFile::Spot> spots;
    std::string error;
    if (!VxSpotFile::Read(bytes, path, spots, error)) {
        engine::Log::Error("VxAgentSpot: the spot file is refused: " + error);
        return false;
    }
    for (const VxSpotFile::Spot& spot : spots) AddSpotData(spot.kind, spot.position);
    return true;
}

// ---- placement and counting ----

VxUnitActor* VxAgentSpot::CreateMyHunter() {
    VxActorManager* actors = VxActorManager::Instance();
    VxCharacterInfo* character = VxMy::Instance() ? VxMy::Instance()->CharacterInfo() : nullptr;
    if (!actors || !character) {
        engine::Log::Error("VxAgentSpot: no current character, no hunter made");
        return nullptr;
    }
    VxHunterActor* hunter = actors->CreateHunterEx(*character, true);
    if (!hunter) return nullptr;
    // The kept hunter may come from a treasure or world boss run.
    hunter->SetCurrentContentsType(VxDungeonType::STAGE);
    hunter->SetTreasureHunter(false);
    hunter->SetStateImmediate(VxUnitState::READY);
    hunter->SetHoldPos({0, 0, 700});
    hunter->transform().SetRotation(engine::Quaternion::identity);
    character->RefreshExpData();
    if (const auto& refresh = VxGameModeManager::Links().refreshSkillSlots) refresh();
    return hunter;
}

void VxAgentSpot::SetMonsterCount(int count, VxDungeonType kind) {
    m_monsterCount = count;
    m_dungeonType = kind;
    m_waveLineIndex = 0;
}

bool VxAgentSpot::IsLimitedCreateMonster() const {
    const int offsets =
        m_waveLineIndex >= 0 && m_waveLineIndex < static_cast<int>(m_waveLines.size())
            ? static_cast<int>(m_waveLines[static_cast<std::size_t>(m_waveLineIndex)].m_offsets.size())
            : 0;
    return m_limitAdventureMonsterCount < offsets + LiveEnemyCount();
}

VxMonsterActor* VxAgentSpot::CreateMonsterByInfo(const VxMonsterNetInfo& record, bool bossHud) {
    const VxDataManager* data = VxDataManager::IfExists();
    const VxMonsterData* row = data ? data->GetMonsterData(record.m_monsterCode) : nullptr;
    VxActorManager* actors = VxActorManager::Instance();
    if (!row || !actors) {
        engine::Log::Error("VxAgentSpot: no monster row " + std::to_string(record.m_monsterCode) +
                           " for record " + std::to_string(record.m_uniqueId));
        return nullptr;
    }
    auto stats = std::make_unique<VxMonsterStats>();
    stats->m_uniqueId = record.m_uniqueId;
    stats->m_unitId = VxActorManager::GetUniqueID();
    stats->m_teamIndex = ENEMY_TEAM;
    stats->SetUp(record.m_monsterCode, record.m_setUpValue, record.m_level);
    VxMonsterActor* monster = actors->CreateMonster(std::move(stats));
    if (!monster) return nullptr;
    // The actor keeps the record: its drops and its serial for the kill reports come from it.
    monster->SetMonsterNetInfo(record);
    monster->SetActionIndex(row->actionName);
    monster->SetNextState(VxUnitState::STAND);
    if (row->rarity == VxMonsterRarity::BOSS) {
        if (bossHud) {
            Call<VxMonsterActor&>(Links().connectBossHud, "connectBossHud", *monster);
            monster->SetActiveKillTime(true);
        } else {
            monster->SetActiveKillTime(false);
        }
    }
    return monster;
}

void VxAgentSpot::CreateBossMonster() {
    VxGameModeManager* modes = VxGameModeManager::Instance();
    VxActorManager* actors = VxActorManager::Instance();
    if (!modes || !actors) return;
    const std::optional<VxMonsterNetInfo>& boss = modes->GetStageBossMonsterInfo();
    if (!boss) {
        engine::Log::Warning("VxAgentSpot: no stage boss record, no boss called");
        return;
    }
    m_monsterCount = 0;
    actors->SetUnitStateByTeamIdx(VxUnitState::DISAPEAR, ENEMY_TEAM);
    actors->RemoveAllMissle();
    const float z = HunterZ();
    if (VxMonsterActor* monster = CreateMonsterByInfo(*boss, true)) Place(*monster, {0, 0, z + 30}, BACKWARD);
    if (VxStageMode* stage = modes->StageMode()) stage->ApearBossMonster();
    VxGameInfo* game = VxGameInfo::Instance();
    if (game) game->ClearDropInfo();
    m_waveSpotIndex = 0;
    m_isCreateAdventureMonster = false;
    m_waveLineIndex = 0;
    if (game) game->ClearBattleDetailLog();
}

Vector3 VxAgentSpot::GetRandomGen() const {
    if (m_genOffsets.empty()) return {};
    return m_genOffsets[static_cast<std::size_t>(
        engine::Random::Shared().Range(0, static_cast<int>(m_genOffsets.size())))];
}

// ---- generators ----

bool VxAgentSpot::TimeForAttempt(bool switchOn) {
    m_spawnTimer += VxTime::deltaTime();
    if (!switchOn || m_spawnTimer < m_spotTime) return false;
    m_spawnTimer = 0;
    return true;
}

Vector3 VxAgentSpot::CurrentOffset() const {
    if (m_waveLineIndex < 0 || m_waveLineIndex >= static_cast<int>(m_waveLines.size())) return {};
    const std::vector<Vector3>& offsets = m_waveLines[static_cast<std::size_t>(m_waveLineIndex)].m_offsets;
    if (m_waveSpotIndex < 0 || m_waveSpotIndex >= static_cast<int>(offsets.size())) return {};
    return offsets[static_cast<std::size_t>(m_waveSpotIndex)];
}

void VxAgentSpot::AdvanceWaveWalk() {
    const int offsets =
        m_waveLineIndex >= 0 && m_waveLineIndex < static_cast<int>(m_waveLines.size())
            ? static_cast<int>(m_waveLines[static_cast<std::size_t>(m_waveLineIndex)].m_offsets.size())
            : 0;
    if (++m_waveSpotIndex < offsets) return;
    m_waveSpotIndex = 0;
    if (++m_waveLineIndex >= m_waveLineCount) m_waveLineIndex = 0;
}

float VxAgentSpot::HunterZ() const {
    const VxActorManager* actors = VxActorManager::IfExists();
    const VxHunterActor* hunter = actors ? actors->MyActor() : nullptr;
    return hunter ? hunter->transform().position().z : 0.0f;
}

void VxAgentSpot::Place(VxUnitActor& unit, Vector3 position, Vector3 facing) {
    unit.transform().SetPositionAndRotation(position, engine::Quaternion::LookRotation(facing));
}

int VxAgentSpot::LiveEnemyCount() const {
    const VxActorManager* actors = VxActorManager::IfExists();
    return actors ? actors->GetUnitCountByTeamIdx(ENEMY_TEAM, VxUnitType::MAX) : 0;
}

void VxAgentSpot::StartAdventureMonsterGenerate() {
    m_isCreateAdventureMonster = true;
    m_spawnTimer = 0;
    m_waveSpotIndex = 0;
    m_waveLineIndex = 0;
}

void VxAgentSpot::SetActiveCreateAdventureMonster(bool on) {
    m_isCreateAdventureMonster = on;
    m_waveSpotIndex = 0;
    m_waveLineIndex = 0;
}

void VxAgentSpot::UpdateAdventureMonsterGenerate() {
    if (TimeForAttempt(m_isCreateAdventureMonster)) m_isCreateAdventureMonster = CreateAdventureMonsters();
}

bool VxAgentSpot::CreateAdventureMonsters() {
    VxGameModeManager* modes = VxGameModeManager::Instance();
    if (!modes || modes->GetCountStageMonsterInfo() <= 0) return false;
    if (LiveEnemyCount() >= m_limitAdventureMonsterCount) return false;
    const float z = HunterZ();
    const std::optional<VxMonsterNetInfo> record = modes->PopStageMonsterInfo();
    if (record) {
        const Vector3 offset = CurrentOffset();
        if (VxMonsterActor* monster = CreateMonsterByInfo(*record, true))
            Place(*monster, {offset.x, offset.y, z + 20 + offset.z}, BACKWARD);
        --m_monsterCount;
    } else {
        m_monsterCount = 0;
    }
    AdvanceWaveWalk();
    Call(Links().updateDevBalance, "updateDevBalance");
    return true;
}

void VxAgentSpot::StartElementMonsterGenerate() {
    m_treasureSpawnZ = 20;
    m_spawnTimer = 0;
    m_waveSpotIndex = 0;
    m_isCreateDungeonMonster = true;
    m_waveLineIndex = 0;
}

void VxAgentSpot::SetActiveCreateElementMonster(bool on) {
    m_isCreateDungeonMonster = on;
    m_waveSpotIndex = 0;
    m_waveLineIndex = 0;
}

void VxAgentSpot::UpdateGatewayMonsterGenerate(bool flag) {
    if (TimeForAttempt(m_isCreateDungeonMonster)) m_isCreateDungeonMonster = CreateGateWayMonsters(flag);
}

bool VxAgentSpot::CreateGateWayMonsters(bool flag) {
    (void)flag;
    return CreateDungeonWaveMonster(false);
}

void VxAgentSpot::UpdateElementMonsterGenerate(bool flag) {
    if (TimeForAttempt(m_isCreateDungeonMonster)) m_isCreateDungeonMonster = CreateElementMonsters(flag);
}

bool VxAgentSpot::CreateElementMonsters(bool flag) {
    (void)flag;
    return CreateDungeonWaveMonster(true);
}

bool VxAgentSpot::CreateDungeonWaveMonster(bool element) {
    VxGameModeManager* modes = VxGameModeManager::Instance();
    if (!modes || modes->GetCountMonsterInfo() < 1) return false;
    const float z = HunterZ();
    const std::optional<VxMonsterNetInfo> record = modes->PopMonsterInfo();
    if (record) {
        VxMonsterActor* monster = CreateMonsterByInfo(*record, !element);
        if (monster && element && monster->m_data && monster->m_data->rarity != VxMonsterRarity::BOSS) {
            const VxConfigData* config = VxConfig::CustomData();
            if (monster->Stats())
                monster->Stats()->MultiplyMaxHp(config ? config->m_elementMonsterMultiHp : 1.0f);
        }
        const Vector3 offset = CurrentOffset();
        const float r = engine::Random::Shared().Range(-2.0f, 5.0f);
        if (monster) {
            Place(*monster, {offset.x, offset.y, z + 30 + offset.z + r}, BACKWARD);
            if (element)
                monster->DoDamaged = [] {
                    if (VxGameModeManager* live = VxGameModeManager::IfExists())
                        live->UpdateElementMonsterHp();
                };
        }
        --m_monsterCount;
    }
    AdvanceWaveWalk();
    return true;
}

void VxAgentSpot::UpdateTreasureMonsterGenerate(bool flag) {
    if (TimeForAttempt(m_isCreateDungeonMonster)) CreateTreasureMonsters(flag);
}

bool VxAgentSpot::CreateTreasureMonsters(bool flag) {
    (void)flag;
    VxGameModeManager* modes = VxGameModeManager::Instance();
    if (!modes || modes->GetCountMonsterInfo() < 1 || LiveEnemyCount() > 9) return false;
    if (const std::optional<VxMonsterNetInfo> record = modes->PopMonsterInfo()) {
        if (VxMonsterActor* chest = CreateMonsterByInfo(*record, false)) {
            chest->DoDieRecord = AddHuntedMonster;
            Place(*chest, {0, 0, m_treasureSpawnZ}, BACKWARD);
            chest->SetNextState(VxUnitState::SPAWN);
            chest->DoDie = [] {
                if (VxGameModeManager* live = VxGameModeManager::IfExists()) live->CrashChest();
            };
        }
        --m_monsterCount;
    }
    m_treasureSpawnZ += 2.5f;
    return true;
}

void VxAgentSpot::StartChickenWorldMonsterGenerate() {
    m_spotTime = 1.0f / 6.0f;
    m_spawnTimer = 0;
    m_chickenPositions.clear();
    for (const float z : {-5.0f, -3.0f, -1.0f, 5.0f, 3.0f, 1.0f})
        for (const float x : {-2.5f, -1.0f, 0.0f, 1.0f, 2.5f}) m_chickenPositions.push_back({x, 0, z});
}

void VxAgentSpot::UpdateChickenWorldMonsterGenerator() {
    if (TimeForAttempt(true)) CreateChickenWorldMonsters();
}

bool VxAgentSpot::CreateChickenWorldMonsters() {
    VxGameModeManager* modes = VxGameModeManager::Instance();
    if (!modes || modes->GetCountMonsterInfo() < 1 || LiveEnemyCount() > 29) return false;
    const std::optional<VxMonsterNetInfo> record = modes->PopMonsterInfo();
    if (!record) return true;
    VxMonsterActor* chicken = CreateMonsterByInfo(*record, false);
    if (chicken) {
        chicken->DoDieRecord = AddHuntedMonster;
        engine::Random& random = engine::Random::Shared();
        Vector3 position = m_chickenPositions.empty()
                               ? Vector3{}
                               : m_chickenPositions[static_cast<std::size_t>(
                                     random.Range(0, static_cast<int>(m_chickenPositions.size())))];
        position.z += random.Range(-2.0f, 2.0f);
        position.x += random.Range(-0.2f, 0.2f);
        Place(*chicken, position, {1, 0, 0});
        chicken->SetNextState(VxUnitState::SPAWN);
        chicken->DoDie = [] {
            if (VxGameModeManager* live = VxGameModeManager::IfExists()) live->HuntChicken();
        };
    }
    --m_monsterCount;
    return true;
}

// ---- index lists ----

int VxAgentSpot::GetRandomMonsterIndex() const {
    if (m_monsterIndexs.empty()) return 0;
    return m_monsterIndexs[static_cast<std::size_t>(
        engine::Random::Shared().Range(0, static_cast<int>(m_monsterIndexs.size())))];
}

int VxAgentSpot::GetMonsterIndex(int n) const {
    if (n >= 0 && n < static_cast<int>(m_monsterIndexs.size()))
        return m_monsterIndexs[static_cast<std::size_t>(n)];
    return GetRandomMonsterIndex();
}
