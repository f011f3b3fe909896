#pragma once
// VxSettingManager: the device-local settings, each kept in the preference store under a fixed key and
// mirrored in a cached field. Getters read the store (with the key's default) into the cache; setters
// write the cache and the store. A bool is stored as the int 1 or 0 and reads true only for 1.
//
// Decisions:
// - Every getter checks the stored value against the values the setting allows: the language index
//   against the languages the client has texts for (the language table once loaded, else 0 to 8) or
//   -1; the server number -1 or 1 and more; the log-in method 0 to 4; the skill preset 1 to 255; the
//   frame rate one of FPS_CHOICES, the rates the settings window offers; a switch 0 or 1; a volume
//   0 to 1; and each key its own kind. A value outside them, or of another kind, reads as the key's
//   default with a warning naming the key (once per key and value) and is not written back: the
//   store keeps it until a setter replaces it. So a hand-edited or damaged store can neither run
//   the frame loop flat out nor blank every text.
// - A first run on a system language the texts do not cover takes English.
// - Every setter saves the store at once, so a chosen setting survives a crash.
// - The four development switches exist only in development builds; in release builds they read
//   false and their setters do nothing.
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "core/base/build_config.h"
#include "core/base/singleton.h"
#include "engine/application.h"
#include "engine/enum_names.h"
#include "engine/object.h"

#define VX_LOGIN_METHODS(X) X(NONE, 0) X(GOOGLE_PLAY, 1) X(APPLE, 2) X(GOOGLE, 3) X(GUEST, 4) X(MAX, 5)
ENGINE_ENUM(VxLoginMethod, int, VX_LOGIN_METHODS)

#define VX_LANGUAGE_TYPES(X) \
    X(ALL, 0)                \
    X(KOREAN, 1)             \
    X(ENGLISH, 2)            \
    X(TAIWANESE, 3)          \
    X(JAPANESE, 4) X(SPANISH, 5) X(PORTUGUESE, 6) X(THAI, 7) X(GERMAN, 8) X(VIETNAMESE, 9) X(MAX, 10)
ENGINE_ENUM(VxLanguageType, int, VX_LANGUAGE_TYPES)

class VxSettingManager : public VxMonoSingletonGeneratable<VxSettingManager> {
    ENGINE_COMPONENT(VxSettingManager, engine::MonoBehaviour)

public:
    // ---- keys ----
    static constexpr const char* KEY_LANGUAGE_IDX = "KEY_LANGUAGE_IDX";
    static constexpr const char* KEY_SERVER_ID = "KEY_SERVER_ID";
    static constexpr const char* KEY_LOGIN_METHOD = "KEY_LOGIN_METHOD";
    static constexpr const char* KEY_SKILL_SLOT = "KEY_SKILL_SLOT";
    static constexpr const char* KEY_SETTING_FPS = "KEY_SETTING_FPS";
    static constexpr const char* KEY_SETTING_VISIBLE_DAMAGE_FONT = "KEY_SETTING_VISIBLE_DAMAGE_FONT";
    static constexpr const char* KEY_SETTING_VOLUME_SOUNDFX = "KEY_SETTING_VOLUME_SOUNDFX";
    static constexpr const char* KEY_SETTING_VOLUME_BGM = "KEY_SETTING_VOLUME_BGM";
    static constexpr const char* KEY_SETTING_ACTIVE_POST_PROCESS = "KEY_SETTING_ACTIVE_POST_PROCESS";
    static constexpr const char* KEY_SETTING_VISIBLE_SHADOW = "KEY_SETTING_VISIBLE_SHADOW";
    static constexpr const char* KEY_SETTING_VISIBLE_GAMBLE_FX = "KEY_SETTING_VISIBLE_GAMBLE_FX";
    static constexpr const char* KEY_SETTING_AUTO_POWER_SAVE = "KEY_SETTING_AUTO_POWER_SAVE";
    static constexpr const char* KEY_CHAT_REPORT_TIME = "KEY_CHAT_REPORT_TIME";

    static constexpr const char* DEFAULT_CHAT_REPORT_TIME = "1970-01-01 00:00:00";
    static constexpr int DEFAULT_FPS = 60;
    // The frame rates the settings window offers, in its order.
    static constexpr std::array<int, 3> FPS_CHOICES = {30, 40, 60};

    // The language index of a system language (1, English, for any language without its own).
    static int LanguageIndexFor(engine::SystemLanguage language);

    // Loads damage numbers (also into the damage-number manager), effect volume, post-processing and
    // shadows.
    void Init();

    // Shows or hides the damage numbers (the damage-font manager above this layer); installed with the
    // game's component list. Unset, a change is logged as an error and goes nowhere.
    static inline std::function<void(bool visible)> s_showDamageFont;
    // Whether the language table (data layer) has texts for a language index; true while no table is
    // loaded. Installed with the game's component list; unset, every language type counts.
    static inline std::function<bool(int index)> s_hasLanguageTexts;

    // ---- stored settings ----
    int LoginMethod();
    void SetLoginMethod(int method);
    void SetLoginMethod(VxLoginMethod method) { SetLoginMethod(static_cast<int>(method)); }
    int SelectedLanguageIdx();
    void SetSelectedLanguageIdx(int index);
    int SelectedServerID();
    void SetSelectedServerID(int serverId);
    int SelectedSkillSlot();
    void SetSelectedSkillSlot(int slot);
    int Fps();
    void SetFps(int fps);
    bool VisibleDamageFont();
    void SetVisibleDamageFont(bool visible);
    float VolumeSoundFx();
    void SetVolumeSoundFx(float volume);
    float VolumeBGM();
    void SetVolumeBGM(float volume);
    bool ActivePostProcess();
    void SetActivePostProcess(bool active);
    bool VisibleShadow();
    void SetVisibleShadow(bool visible);
    bool VisibleGambleFx();
    void SetVisibleGambleFx(bool visible);
    bool IsActiveAutoPowerSaving();
    void SetIsActiveAutoPowerSaving(bool active);
    std::string ChatReportTime();
    void SetChatReportTime(const std::string& time);

    // ---- language ----
    // The stored index, or (first run) the one of the system language, which is then stored.
    int GetSelectedLanguage();
    // Stored index + 1 (ALL when none is chosen).
    VxLanguageType GetLanguageType();
    // Korean 1, English 2, Taiwanese 3, Japanese 4, anything else 2.
    int GetNoticeLanguageCode();
    // Reads the stored language index into the cache (the select-character request and the line
    // label read it this way).
    int ReadLanguageIndex();

    static std::string GetServerName(int server);
    void ClearServerID();

    // ---- development switches (false in release builds) ----
    bool GetIsCheatOffAds1() const { return kVxDevelopmentBuild && IsCheatOffAds1; }
    bool GetIsCheatOffAds2() const { return kVxDevelopmentBuild && IsCheatOffAds2; }
    bool GetIsOnCheatInvincible() const { return kVxDevelopmentBuild && IsOnCheatInvincible; }
    bool GetIsOnCheatOnePunch() const { return kVxDevelopmentBuild && IsOnCheatOnePunch; }
    void SetIsCheatOffAds1(bool on) { IsCheatOffAds1 = kVxDevelopmentBuild && on; }
    void SetIsCheatOffAds2(bool on) { IsCheatOffAds2 = kVxDevelopmentBuild && on; }
    void SetIsOnCheatInvincible(bool on) { IsOnCheatInvincible = kVxDevelopmentBuild && on; }
    void SetIsOnCheatOnePunch(bool on) { IsOnCheatOnePunch = kVxDevelopmentBuild && on; }

    // The development execute-command timer.
    void Update() override;
    float CommandTimer() const { return m_commandTimer; }
    // Execute-command requests sent so far.
    int CommandsSent() const { return m_commandsSent; }

    // ---- cached fields, read directly by other subsystems ----
    int m_loginMethod = 0;
    int m_selectedLanguageIdx = 0;
    int m_selectedServerId = 0;
    bool m_visibleGambleFx = false;
    bool m_visibleDamageFont = false;
    bool m_visibleShadow = false;
    int m_fps = 0;
    bool m_isActiveAutoPowerSaving = false;
    bool m_activePostProcess = false;
    float m_volumeSoundFx = 0.0f;
    float m_volumeBgm = 0.0f;
    int m_selectedSkillSlot = 0;
    std::string m_chatReportTime;

private:
    bool IsCheatOffAds1 = false;
    bool IsCheatOffAds2 = false;
    bool IsOnCheatInvincible = false;
    bool IsOnCheatOnePunch = false;
    float m_commandTimer = 10.0f;
    int m_commandsSent = 0;
    // The keys warned about, with the reason last given.
    std::map<std::string, std::string, std::less<>> m_warned;

    // An int setting: its key, default and allowed values.
    struct IntRule {
        const char* key;
        int def;
        bool (*allowed)(int);
        const char* allowedText;
    };
    static const IntRule RULE_LANGUAGE_IDX;
    static const IntRule RULE_SERVER_ID;
    static const IntRule RULE_LOGIN_METHOD;
    static const IntRule RULE_SKILL_SLOT;
    static const IntRule RULE_FPS;

    void SendExecuteCommand();

    // The stored value when it is allowed; none when absent or unusable (warned).
    std::optional<int> StoredInt(const IntRule& rule);
    int ReadInt(const IntRule& rule);
    bool ReadBool(const char* key, bool def);
    float ReadVolume(const char* key, float def);
    void WarnUnusable(const char* key, const std::string& why);
    void WriteBool(const char* key, bool value);
    void WriteInt(const char* key, int value);
    void WriteFloat(const char* key, float value);
};
