/*
 * Reads and writes the player's settings in the engine's preference store and checks each stored
 * value on the way in. Getters go through ReadInt, ReadBool or ReadVolume, which fall back to a
 * default when the key is absent or its value unusable, and mirror the result in a member. Setters
 * update that member and save at once through the Write methods. m_warned, shared by both
 * directions, keeps a bad value from being logged on every read. Language has extra steps, because
 * an unchosen one is derived from the system.
 */
#include "core/base/setting_manager.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <variant>

#include "core/util/string_format.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/random.h"
#include "engine/time.h"

namespace {

using Value = engine::PrefsStore::Value;

const char* KindOf(const Value& v) {
    if (std::holds_alternative<int>(v)) return "an int";
    if (std::holds_alternative<float>(v)) return "a float";
    return "a text";
}

// Used for reading: a stored volume out of range is refused and the default taken, while
// ClampVolume pulls a newly set one into range.
bool IsVolume(float v) {
    return std::isfinite(v) && v >= 0.0f && v <= 1.0f;
}

// 1.5 becomes 1 and -0.2 becomes 0. The finite test has to come first, since a NaN fails both
// comparisons and would pass through unchanged; NaN and either infinity become 1.
float ClampVolume(float v) {
    if (!std::isfinite(v)) return 1.0f;
    return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
}

// The language indexes the client has texts for: the language table's once it is loaded, the
// language types' (0 to 8) before.
bool IsLanguageIndex(int index) {
    // Language types run one ahead of the indexes, as GetLanguageType adds 1, so the number of
    // indexes is one less than MAX.
    const int types = static_cast<int>(VxLanguageType::MAX) - 1;
    if (index < 0 || index >= types) return false;
    return !VxSettingManager::s_hasLanguageTexts || VxSettingManager::s_hasLanguageTexts(index);
}

}  // namespace

// ---- the allowed values of each stored setting ----------------------------------------------------

const VxSettingManager::IntRule VxSettingManager::RULE_LANGUAGE_IDX = {
    KEY_LANGUAGE_IDX, -1, [](int v) { return v == -1 || IsLanguageIndex(v); },
    "-1 (not chosen) or the index of a language the client has texts for"};
// A stored 0, or anything below -1, is unusable and reads as -1.
const VxSettingManager::IntRule VxSettingManager::RULE_SERVER_ID = {
    KEY_SERVER_ID, -1, [](int v) { return v == -1 || v >= 1; }, "-1 (none) or a server number of 1 or more"};
const VxSettingManager::IntRule VxSettingManager::RULE_LOGIN_METHOD = {
    KEY_LOGIN_METHOD, static_cast<int>(VxLoginMethod::GOOGLE_PLAY),
    [](int v) { return v >= 0 && v < static_cast<int>(VxLoginMethod::MAX); }, "a log-in method, 0 to 4"};
const VxSettingManager::IntRule VxSettingManager::RULE_SKILL_SLOT = {
    KEY_SKILL_SLOT, 1, [](int v) { return v >= 1 && v <= 255; }, "a skill preset number, 1 to 255"};
// The match is exact: a stored 45 is not rounded to a neighbour but reads as DEFAULT_FPS.
const VxSettingManager::IntRule VxSettingManager::RULE_FPS = {
    KEY_SETTING_FPS, DEFAULT_FPS,
    [](int v) { return std::find(FPS_CHOICES.begin(), FPS_CHOICES.end(), v) != FPS_CHOICES.end(); },
    "one of the frame rates the settings window offers (30, 40, 60)"};

void VxSettingManager::WarnUnusable(const char* key, const std::string& why) {
    // Once per key and stored value: getters run often.
    std::string& last = m_warned[key];
    // A key seen for the first time has an empty text here, which no reason equals, so its first
    // warning is logged.
    if (last == why) return;
    last = why;
    engine::Log::Warning(std::string("settings: the stored ") + key + " " + why +
                         "; its default is used and the store is left as it is");
}

// Gives no value both for an absent key and for an unusable one; only the second warns. ReadInt
// turns both into the default, while GetSelectedLanguage needs to tell them apart.
std::optional<int> VxSettingManager::StoredInt(const IntRule& rule) {
    const std::optional<Value> stored = engine::Prefs::Find(rule.key);
    if (!stored) return std::nullopt;
    if (const int* v = std::get_if<int>(&*stored)) {
        if (rule.allowed(*v)) {
            // Forgets the old warning, so the same bad value is reported again if it returns after
            // a good one.
            m_warned.erase(rule.key);
            return *v;
        }
        WarnUnusable(rule.key, "is " + std::to_string(*v) + ", not " + rule.allowedText);
    } else {
        WarnUnusable(rule.key, std::string("holds ") + KindOf(*stored) + ", not an int");
    }
    return std::nullopt;
}

int VxSettingManager::ReadInt(const IntRule& rule) {
    return StoredInt(rule).value_or(rule.def);
}

// Flags are stored as the ints 1 and 0. Any other int, such as 2, gives the default and is not
// taken as true.
bool VxSettingManager::ReadBool(const char* key, bool def) {
    const IntRule rule{key, def ? 1 : 0, [](int v) { return v == 0 || v == 1; }, "1 (on) or 0 (off)"};
    return ReadInt(rule) == 1;
}

float VxSettingManager::ReadVolume(const char* key, float def) {
    const std::optional<Value> stored = engine::Prefs::Find(key);
    if (!stored) return def;
    // The stored type must match as well: an int 1 under a volume key is refused although 1 is a
    // valid volume.
    if (const float* v = std::get_if<float>(&*stored)) {
        if (IsVolume(*v)) {
            m_warned.erase(key);
            return *v;
        }
        WarnUnusable(key, "is " + std::to_string(*v) + ", not a volume from 0 to 1");
    } else {
        WarnUnusable(key, std::string("holds ") + KindOf(*stored) + ", not a float");
    }
    return def;
}

void VxSettingManager::WriteBool(const char* key, bool value) {
    WriteInt(key, value ? 1 : 0);
}

// Writes the value as given, without consulting the key's rule; that check happens on the next
// read. Callers must therefore pass an allowed value, or the following getter returns the default
// instead. Saving at once means each call costs a store write.
void VxSettingManager::WriteInt(const char* key, int value) {
    m_warned.erase(key);
    engine::Prefs::SetInt(key, value);
    engine::Prefs::Save();
}

void VxSettingManager::WriteFloat(const char* key, float value) {
    m_warned.erase(key);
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
        // Index 1 is English, and also the answer for every system language without a case above.
        default:
            return 1;
    }
}

namespace {

void ShowDamageFont(bool visible) {
    // The link is a function installed from outside. Without it the error is logged, but the
    // setting itself is still read or stored.
    if (VxSettingManager::s_showDamageFont)
        VxSettingManager::s_showDamageFont(visible);
    else
        engine::Log::Error("VxSettingManager: no damage-font link installed (VxRegisterGameComponents)");
}

}  // namespace

// Loads these four settings into their members; the others are read when their getters are called.
// The damage-font link has to be installed before this runs, because the stored state is applied
// here.
void VxSettingManager::Init() {
    m_visibleDamageFont = ReadBool(KEY_SETTING_VISIBLE_DAMAGE_FONT, true);
    ShowDamageFont(m_visibleDamageFont);
    m_volumeSoundFx = ReadVolume(KEY_SETTING_VOLUME_SOUNDFX, 1.0f);
    m_activePostProcess = ReadBool(KEY_SETTING_ACTIVE_POST_PROCESS, true);
    m_visibleShadow = ReadBool(KEY_SETTING_VISIBLE_SHADOW, true);
}

int VxSettingManager::LoginMethod() {
    m_loginMethod = ReadInt(RULE_LOGIN_METHOD);
    return m_loginMethod;
}

void VxSettingManager::SetLoginMethod(int method) {
    m_loginMethod = method;
    WriteInt(KEY_LOGIN_METHOD, method);
}

// Reports only what is stored, -1 when nothing usable is. It neither looks at the system language
// nor writes, unlike GetSelectedLanguage.
int VxSettingManager::SelectedLanguageIdx() {
    return ReadLanguageIndex();
}

void VxSettingManager::SetSelectedLanguageIdx(int index) {
    m_selectedLanguageIdx = index;
    WriteInt(KEY_LANGUAGE_IDX, index);
}

int VxSettingManager::SelectedServerID() {
    m_selectedServerId = ReadInt(RULE_SERVER_ID);
    return m_selectedServerId;
}

void VxSettingManager::SetSelectedServerID(int serverId) {
    m_selectedServerId = serverId;
    WriteInt(KEY_SERVER_ID, serverId);
}

int VxSettingManager::SelectedSkillSlot() {
    // Once a positive slot is held, the store is no longer read, so a change made there by other
    // means goes unseen. The other getters read the store on each call.
    if (m_selectedSkillSlot > 0) return m_selectedSkillSlot;
    const int slot = ReadInt(RULE_SKILL_SLOT);
    m_selectedSkillSlot = slot;
    return slot;
}

void VxSettingManager::SetSelectedSkillSlot(int slot) {
    m_selectedSkillSlot = slot;
    WriteInt(KEY_SKILL_SLOT, slot);
}

int VxSettingManager::Fps() {
    const int fps = ReadInt(RULE_FPS);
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
    m_volumeSoundFx = ReadVolume(KEY_SETTING_VOLUME_SOUNDFX, 1.0f);
    return m_volumeSoundFx;
}

void VxSettingManager::SetVolumeSoundFx(float volume) {
    // Clamped before it is kept, so the member and the store agree and the value passes IsVolume
    // on the next read.
    m_volumeSoundFx = ClampVolume(volume);
    WriteFloat(KEY_SETTING_VOLUME_SOUNDFX, m_volumeSoundFx);
}

float VxSettingManager::VolumeBGM() {
    // Music defaults to half volume, sound effects to full.
    m_volumeBgm = ReadVolume(KEY_SETTING_VOLUME_BGM, 0.5f);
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
    // Any text will do: nothing reads it back as a time.
    m_chatReportTime = DEFAULT_CHAT_REPORT_TIME;
    // The member has just been reset to the default, so a text read earlier does not survive once
    // its key is deleted. An empty stored text is accepted as it is.
    if (const std::optional<Value> stored = engine::Prefs::Find(KEY_CHAT_REPORT_TIME)) {
        if (const std::string* text = std::get_if<std::string>(&*stored)) {
            m_warned.erase(KEY_CHAT_REPORT_TIME);
            m_chatReportTime = *text;
        } else {
            WarnUnusable(KEY_CHAT_REPORT_TIME, std::string("holds ") + KindOf(*stored) + ", not a text");
        }
    }
    return m_chatReportTime;
}

void VxSettingManager::SetChatReportTime(const std::string& time) {
    m_warned.erase(KEY_CHAT_REPORT_TIME);
    m_chatReportTime = time;
    engine::Prefs::SetString(KEY_CHAT_REPORT_TIME, time);
    engine::Prefs::Save();
}

int VxSettingManager::ReadLanguageIndex() {
    m_selectedLanguageIdx = ReadInt(RULE_LANGUAGE_IDX);
    return m_selectedLanguageIdx;
}

// Settles on a usable language index. A stored index of 0 or more wins; otherwise the system
// language decides, with English in place of one the texts lack. On an empty store with a German
// system this gives 7 and saves it, or 1 if index 7 has no texts. The result is saved only when
// the key is absent or holds -1.
int VxSettingManager::GetSelectedLanguage() {
    const std::optional<int> stored = StoredInt(RULE_LANGUAGE_IDX);
    // A stored -1 passes the rule but means not chosen, so it goes on to the system language.
    if (stored && *stored >= 0) return m_selectedLanguageIdx = *stored;
    int index = LanguageIndexFor(engine::Application::systemLanguage());
    // A system language the texts do not cover reads as English.
    if (!IsLanguageIndex(index)) index = LanguageIndexFor(engine::SystemLanguage::English);
    // No value although the key exists means that StoredInt refused what is there.
    if (!stored && engine::Prefs::HasKey(KEY_LANGUAGE_IDX)) {
        // An unusable stored index is not replaced: a person may still mend the file.
        m_selectedLanguageIdx = index;
        return index;
    }
    SetSelectedLanguageIdx(index);
    return index;
}

VxLanguageType VxSettingManager::GetLanguageType() {
    const int index = ReadLanguageIndex();
    // A negative index other than -1 is not a language: read as unchosen.
    if (index < 0) return VxLanguageType::ALL;
    // Moves from index to type: index 0 becomes type 1, which leaves ALL for the unchosen case.
    return static_cast<VxLanguageType>(index + 1);
}

// Codes 1 to 4 are the index plus one, and everything else becomes 2, the code of English. Index 3
// gives 4; index 4 would give 5 and so gives 2, as does an unchosen language.
int VxSettingManager::GetNoticeLanguageCode() {
    const int index = ReadLanguageIndex();
    if (index < 0) return 2;
    const int code = index + 1;
    return code > 4 ? 2 : code;
}

// Server 1 has its own name and the rest count from one again: server 2 is "GLOBAL 1", server 5 is
// "GLOBAL 4". Zero and negative numbers are "UNKNOWN".
std::string VxSettingManager::GetServerName(int server) {
    if (server == 1) return "KOREA 1";
    if (server >= 2) return VxStringFormat::Format("GLOBAL {0}", server - 1);
    return "UNKNOWN";
}

// Removes the key instead of storing -1; the next SelectedServerID then reads -1 as its default.
// Until that call the member keeps the old number.
void VxSettingManager::ClearServerID() {
    m_warned.erase(KEY_SERVER_ID);
    engine::Prefs::DeleteKey(KEY_SERVER_ID);
    engine::Prefs::Save();
}

void VxSettingManager::Update() {
    // Counts in unscaled time, so slowing or pausing the game's time scale does not delay it.
    m_commandTimer -= engine::Time::unscaledDeltaTime();
    if (m_commandTimer > 0.0f) return;
    // Rearmed with a new random wait of 10 to 15 seconds whether or not a cheat is on, so
    // switching one on takes effect when the current wait ends, not at once.
    m_commandTimer = engine::Random::Shared().Range(10.0f, 15.0f);
    if (GetIsOnCheatInvincible() || GetIsOnCheatOnePunch()) SendExecuteCommand();
}

void VxSettingManager::SendExecuteCommand() {
    ++m_commandsSent;
}
