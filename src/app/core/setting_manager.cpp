#include "app/core/setting_manager.h"

#include <cmath>

#include "app/util/string_format.h"
#include "engine/prefs.h"
#include "engine/random.h"
#include "engine/time.h"
#include "engine/log.h"

namespace {

float ClampVolume(float v) {
    if (!std::isfinite(v)) return 1.0f;
    return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
}

}  // namespace

bool VxSettingManager::ReadBool(const char* key, bool def) {
    return engine::Prefs::GetInt(key, def ? 1 : 0) == 1;
}

void VxSettingManager::WriteBool(const char* key, bool value) {
    WriteInt(key, value ? 1 : 0);
}

void VxSettingManager::WriteInt(const char* key, int value) {
    engine::Prefs::SetInt(key, value);
    engine::Prefs::Save();
}

void VxSettingManager::WriteFloat(const char* key, float value) {
    engine::Prefs::SetFloat(key, value);
    engine::Prefs::Save();
}

int VxSettingManager::LanguageIndexFor(engine::SystemLanguage language) {
    using engine::SystemLanguage;
    switch (language) {
        case SystemLanguage::Korean:
            return 0;
        case SystemLanguage::ChineseTraditional:
            return 2;
        case SystemLanguage::Japanese:
            return 3;
        case SystemLanguage::Spanish:
            return 4;
        case SystemLanguage::Portuguese:
            return 5;
        case SystemLanguage::Thai:
            return 6;
        case SystemLanguage::German:
            return 7;
        case SystemLanguage::Vietnamese:
            return 8;
        default:
            return 1;
    }
}

namespace {

void ShowDamageFont(bool visible) {
    if (VxSettingManager::s_showDamageFont)
        VxSettingManager::s_showDamageFont(visible);
    else
        engine::Log::Error("VxSettingManager: no damage-font link installed (VxRegisterGameComponents)");
}

}  // namespace

void VxSettingManager::Init() {
    m_visibleDamageFont = ReadBool(KEY_SETTING_VISIBLE_DAMAGE_FONT, true);
    ShowDamageFont(m_visibleDamageFont);
    m_volumeSoundFx = ClampVolume(engine::Prefs::GetFloat(KEY_SETTING_VOLUME_SOUNDFX, 1.0f));
    m_activePostProcess = ReadBool(KEY_SETTING_ACTIVE_POST_PROCESS, true);
    m_visibleShadow = ReadBool(KEY_SETTING_VISIBLE_SHADOW, true);
}

int VxSettingManager::LoginMethod() {
    m_loginMethod = engine::Prefs::GetInt(KEY_LOGIN_METHOD, static_cast<int>(VxLoginMethod::GOOGLE_PLAY));
    return m_loginMethod;
}

void VxSettingManager::SetLoginMethod(int method) {
    m_loginMethod = method;
    WriteInt(KEY_LOGIN_METHOD, method);
}

int VxSettingManager::SelectedLanguageIdx() {
    return ReadLanguageIndex();
}

void VxSettingManager::SetSelectedLanguageIdx(int index) {
    m_selectedLanguageIdx = index;
    WriteInt(KEY_LANGUAGE_IDX, index);
}

int VxSettingManager::SelectedServerID() {
    m_selectedServerId = engine::Prefs::GetInt(KEY_SERVER_ID, -1);
    return m_selectedServerId;
}

void VxSettingManager::SetSelectedServerID(int serverId) {
    m_selectedServerId = serverId;
    WriteInt(KEY_SERVER_ID, serverId);
}

int VxSettingManager::SelectedSkillSlot() {
    if (m_selectedSkillSlot > 0) return m_selectedSkillSlot;
    int slot = engine::Prefs::GetInt(KEY_SKILL_SLOT, 1);
    if (slot < 2) slot = 1;
    m_selectedSkillSlot = slot;
    return slot;
}

void VxSettingManager::SetSelectedSkillSlot(int slot) {
    m_selectedSkillSlot = slot;
    WriteInt(KEY_SKILL_SLOT, slot);
}

int VxSettingManager::Fps() {
    int fps = engine::Prefs::GetInt(KEY_SETTING_FPS, DEFAULT_FPS);
    if (fps < 1) fps = DEFAULT_FPS;  // a damaged store must not stop the frame pacing
    m_fps = fps;
    return fps;
}

void VxSettingManager::SetFps(int fps) {
    m_fps = fps;
    WriteInt(KEY_SETTING_FPS, fps);
}

bool VxSettingManager::VisibleDamageFont() {
    m_visibleDamageFont = ReadBool(KEY_SETTING_VISIBLE_DAMAGE_FONT, true);
    return m_visibleDamageFont;
}

void VxSettingManager::SetVisibleDamageFont(bool visible) {
    m_visibleDamageFont = visible;
    WriteBool(KEY_SETTING_VISIBLE_DAMAGE_FONT, visible);
    ShowDamageFont(visible);
}

float VxSettingManager::VolumeSoundFx() {
    m_volumeSoundFx = ClampVolume(engine::Prefs::GetFloat(KEY_SETTING_VOLUME_SOUNDFX, 1.0f));
    return m_volumeSoundFx;
}

void VxSettingManager::SetVolumeSoundFx(float volume) {
    m_volumeSoundFx = ClampVolume(volume);
    WriteFloat(KEY_SETTING_VOLUME_SOUNDFX, m_volumeSoundFx);
}

float VxSettingManager::VolumeBGM() {
    m_volumeBgm = ClampVolume(engine::Prefs::GetFloat(KEY_SETTING_VOLUME_BGM, 0.5f));
    return m_volumeBgm;
}

void VxSettingManager::SetVolumeBGM(float volume) {
    m_volumeBgm = ClampVolume(volume);
    WriteFloat(KEY_SETTING_VOLUME_BGM, m_volumeBgm);
}

bool VxSettingManager::ActivePostProcess() {
    m_activePostProcess = ReadBool(KEY_SETTING_ACTIVE_POST_PROCESS, true);
    return m_activePostProcess;
}

void VxSettingManager::SetActivePostProcess(bool active) {
    m_activePostProcess = active;
    WriteBool(KEY_SETTING_ACTIVE_POST_PROCESS, active);
}

bool VxSettingManager::VisibleShadow() {
    m_visibleShadow = ReadBool(KEY_SETTING_VISIBLE_SHADOW, true);
    return m_visibleShadow;
}

void VxSettingManager::SetVisibleShadow(bool visible) {
    m_visibleShadow = visible;
    WriteBool(KEY_SETTING_VISIBLE_SHADOW, visible);
}

bool VxSettingManager::VisibleGambleFx() {
    m_visibleGambleFx = ReadBool(KEY_SETTING_VISIBLE_GAMBLE_FX, true);
    return m_visibleGambleFx;
}

void VxSettingManager::SetVisibleGambleFx(bool visible) {
    m_visibleGambleFx = visible;
    WriteBool(KEY_SETTING_VISIBLE_GAMBLE_FX, visible);
}

bool VxSettingManager::IsActiveAutoPowerSaving() {
    m_isActiveAutoPowerSaving = ReadBool(KEY_SETTING_AUTO_POWER_SAVE, true);
    return m_isActiveAutoPowerSaving;
}

void VxSettingManager::SetIsActiveAutoPowerSaving(bool active) {
    m_isActiveAutoPowerSaving = active;
    WriteBool(KEY_SETTING_AUTO_POWER_SAVE, active);
}

std::string VxSettingManager::ChatReportTime() {
    m_chatReportTime = engine::Prefs::GetString(KEY_CHAT_REPORT_TIME, DEFAULT_CHAT_REPORT_TIME);
    return m_chatReportTime;
}

void VxSettingManager::SetChatReportTime(const std::string& time) {
    m_chatReportTime = time;
    engine::Prefs::SetString(KEY_CHAT_REPORT_TIME, time);
    engine::Prefs::Save();
}

int VxSettingManager::ReadLanguageIndex() {
    m_selectedLanguageIdx = engine::Prefs::GetInt(KEY_LANGUAGE_IDX, -1);
    return m_selectedLanguageIdx;
}

int VxSettingManager::GetSelectedLanguage() {
    const int stored = ReadLanguageIndex();
    if (stored >= 0) return stored;
    const int index = LanguageIndexFor(engine::Application::systemLanguage());
    SetSelectedLanguageIdx(index);
    return index;
}

VxLanguageType VxSettingManager::GetLanguageType() {
    const int index = ReadLanguageIndex();
    // A negative index other than -1 is not a language: read as unchosen.
    if (index < 0) return VxLanguageType::ALL;
    return static_cast<VxLanguageType>(index + 1);
}

int VxSettingManager::GetNoticeLanguageCode() {
    const int index = ReadLanguageIndex();
    if (index < 0) return 2;
    const int code = index + 1;
    return code > 4 ? 2 : code;
}

std::string VxSettingManager::GetServerName(int server) {
    if (server == 1) return "KOREA 1";
    if (server >= 2) return VxStringFormat::Format("GLOBAL {0}", server - 1);
    return "UNKNOWN";
}

void VxSettingManager::ClearServerID() {
    engine::Prefs::DeleteKey(KEY_SERVER_ID);
    engine::Prefs::Save();
}

void VxSettingManager::Update() {
    m_commandTimer -= engine::Time::unscaledDeltaTime();
    if (m_commandTimer > 0.0f) return;
    m_commandTimer = engine::Random::Shared().Range(10.0f, 15.0f);
    if (GetIsOnCheatInvincible() || GetIsOnCheatOnePunch()) SendExecuteCommand();
}

void VxSettingManager::SendExecuteCommand() {
    ++m_commandsSent;
}
