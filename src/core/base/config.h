#pragma once
// VxConfig: the build's configuration, loaded from the authored resources "config" (server target,
// preset player id and the build's settings) and "config_data" (tuning values, VxConfigData).
//
// Settings held here rather than in code: the agent server endpoint of each server target, the
// protocol's 30 cipher key strings, and named settings (service URLs, mail addresses, identifiers)
// read with GetSetting. None of them is ever logged or shown.
//
// Decisions:
// - The settings travel in the same "config" template as the target and the player id: extra fields
//   of the VxConfig component, copied by LoadConfig together with m_targetServer and m_PID. Region
//   and guest id are not copied.
// - A named setting is a list item "key=value" (the first '=' splits); a later item of the same key
//   wins, so a build can override one value by appending.
// - A resource that is missing or does not load, a missing component, or a value out of its range
//   (a port outside 1 to 65535, more endpoints than server targets, more than 30 keys, a key that is
//   not 32 printable characters, a tuning value below 0 or not a number) fails the load: nothing is
//   copied, the values already held stay as they were, and LoadError names the file, the line and
//   the setting. Nothing is logged: the start-up reports it and ends the run.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/singleton.h"
#include "engine/enum_names.h"
#include "engine/math.h"
#include "engine/object.h"

#define VX_REGION_TYPES(X) \
    X(NONE, 0) X(KOR, 1) X(GLOBAL, 2) X(NORTH_AMERICA, 3) X(TAIWAN, 4) X(JAPAN, 5) X(MAX, 6)
ENGINE_ENUM(VxRegionType, int, VX_REGION_TYPES)

#define VX_SERVER_TARGETS(X) \
    X(PRIVATE_DEV_1, 0)      \
    X(PRIVATE_DEV_2, 1)      \
    X(PRIVATE_DEV_3, 2)      \
    X(PRIVATE_DEV_4, 3) X(DEV, 4) X(DEV_EXTERNAL, 5) X(QA, 6) X(QA_EXTERNAL, 7) X(SERVICE, 8)
// Declared at namespace scope (the enumeration macro needs it); reached as VxConfig::VxServerTarget.
ENGINE_ENUM(VxServerTarget, int, VX_SERVER_TARGETS)

// The tuning record of "config_data". One shared copy is reached through VxConfig::CustomData.
class VxConfigData : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxConfigData, engine::MonoBehaviour)
    ENGINE_FIELDS(VxConfigData,
                  (PATH_BASE_MODEL)(m_itemClassColors)(m_useLog)(m_spotTime)(m_contentsClearTime),
                  (m_hpRecoveryTime)(m_rttRatio)(m_gravity)(m_modelFlickerBeginTime)(m_modelFlickerEndTime),
                  (m_modelFlickerDistance)(m_elementMonsterMultiHp))
public:
    static constexpr int kItemClassColorCount = 7;

    // Copies the tuning values into target (not the item class colours); target's m_rttRatio comes
    // from the screen: 2.5 when width / height <= 1.5, else 2.0.
    void Clone(VxConfigData& target) const;
    // The render-to-texture ratio for a screen of that size.
    static float RttRatioFor(int screenWidth, int screenHeight);

    std::string PATH_BASE_MODEL;
    std::vector<engine::Color> m_itemClassColors =
        std::vector<engine::Color>(kItemClassColorCount, engine::Color(0, 0, 0, 0));
    bool m_useLog = false;
    float m_spotTime = 3.0f;
    float m_contentsClearTime = 1.0f;
    float m_hpRecoveryTime = 3.0f;
    float m_rttRatio = 2.0f;
    float m_gravity = 9.8f;
    float m_modelFlickerBeginTime = 0.1f;
    float m_modelFlickerEndTime = 0.05f;
    float m_modelFlickerDistance = 1.0f;
    float m_elementMonsterMultiHp = 1.0f;
};

class VxConfig : public VxMonoSingletonGeneratable<VxConfig> {
    ENGINE_COMPONENT(VxConfig, engine::MonoBehaviour)
    ENGINE_FIELDS(VxConfig, (m_regionType)(m_targetServer)(m_PID)(m_agentServerHosts),
                  (m_agentServerPorts)(m_cipherKeys)(m_settings))
public:
    using VxServerTarget = ::VxServerTarget;

    static constexpr int kCipherKeyCount = 30;
    static constexpr int kCipherKeyLength = 32;

    // LoadConfig, then LoadConfigData; false when either fails (LoadError says why).
    bool Init();
    // Copies target, player id and settings from the resource "config".
    bool LoadConfig();
    // Makes (once) the shared VxConfigData on this object and clones "config_data" into it.
    bool LoadConfigData();
    // The shared tuning record; nullptr before the first LoadConfigData.
    static VxConfigData* CustomData();
    // Why the last load failed ("config.tmpl: line 24: m_agentServerPorts item 7 (QA): 99999999 is not
    // a port (1 to 65535)"); empty after a load that succeeded.
    const std::string& LoadError() const { return m_loadError; }

    // ---- settings ----
    // The agent server endpoint of a target: empty host / port 0 when the build has none.
    std::string AgentServerHost(VxServerTarget target) const;
    int AgentServerPort(VxServerTarget target) const;
    // The endpoint of the current m_targetServer.
    std::string CurrentAgentServerHost() const { return AgentServerHost(m_targetServer); }
    int CurrentAgentServerPort() const { return AgentServerPort(m_targetServer); }

    // The cipher key string of index 0-29 (its bytes are the key); false outside that range or when
    // the build holds no such key.
    bool TryGetCipherKey(int index, std::string& key) const;
    int CipherKeyCount() const { return static_cast<int>(m_cipherKeys.size()); }

    // A named setting ("key=value" items); fallback when absent.
    std::string GetSetting(std::string_view key, std::string_view fallback = {}) const;
    bool HasSetting(std::string_view key) const;

    // For tests and tools: replace settings in memory.
    void SetAgentEndpoint(VxServerTarget target, std::string host, int port);
    void SetCipherKeys(std::vector<std::string> keys) { m_cipherKeys = std::move(keys); }
    void SetSetting(std::string_view key, std::string_view value);

    VxRegionType m_regionType = VxRegionType::KOR;
    VxServerTarget m_targetServer = VxServerTarget::DEV;
    std::string m_PID;
    std::string m_guestPID;

private:
    // Indexed by the target's number.
    std::vector<std::string> m_agentServerHosts;
    std::vector<int> m_agentServerPorts;
    std::vector<std::string> m_cipherKeys;
    std::vector<std::string> m_settings;
    std::string m_loadError;

    inline static engine::Ref<VxConfigData> s_customData;
};
