/*
 * Loads the connection settings and tuning values from the templates "config" and "config_data",
 * checks them and answers lookups on them. Each load instantiates its template, checks the
 * component found on the clone, copies the values out and destroys the clone; a failed check
 * copies nothing and leaves its reason in m_loadError. The tuning values go to one shared
 * VxConfigData component, reached through CustomData(). SetAgentEndpoint and SetSetting change the
 * loaded values afterwards without the checks of the load, so the getters guard their own ranges.
 */
#include "core/base/config.h"

#include <charconv>
#include <cmath>
#include <memory>
#include <utility>

#include "engine/application.h"
#include "engine/instantiate.h"
#include "engine/resources.h"
#include "engine/template.h"

namespace {

// Instantiates the template resource at path and returns its first component of type T (the caller
// destroys the clone); nullptr with error set when the resource does not load or has no such
// component.
template <class T>
T* LoadTemplateComponent(std::string_view path, std::shared_ptr<engine::Template>& tmpl,
                         engine::GameObject*& clone, std::string& error) {
    // Cleared first so that the caller can pass clone to DropClone on every path. It stays set
    // when only the component is missing, so a null result does not mean there is nothing to
    // destroy. tmpl is handed out as well because the checks look up line numbers in it.
    clone = nullptr;
    tmpl = engine::Resources::TryLoad<engine::Template>(path, error);
    if (!tmpl) return nullptr;
    clone = engine::Instantiate(tmpl);
    T* component = clone ? clone->GetComponentInChildren<T>(true) : nullptr;
    if (!component) error = tmpl->file() + " has no " + T::StaticType().name + " component";
    return component;
}

void DropClone(engine::GameObject* clone) {
    if (clone) engine::Object::DestroyImmediate(clone);
}

int TargetIndex(VxServerTarget target) {
    return static_cast<int>(target);
}

// Depth first, a node before its children. A component of the right class without the field does
// not end the search, so a later one may supply it. The result points into the template and is
// valid only while that lives.
const engine::TemplateField* FindField(const engine::TemplateNode& node, std::string_view className,
                                       std::string_view field) {
    for (const engine::TemplateComponent& c : node.components) {
        if (c.className != className) continue;
        for (const engine::TemplateField& f : c.fields)
            if (f.name == field) return &f;
    }
    for (const engine::TemplateNode& child : node.children)
        if (const engine::TemplateField* f = FindField(child, className, field)) return f;
    return nullptr;
}

// "<file>: line N: <setting> ..." for a value of the template out of its range: the line of the field
// (a list's element), or the component's file alone when the template does not set it.
std::string SettingError(const engine::Template& tmpl, std::string_view className, std::string_view field,
                         std::string_view why) {
    std::string error = tmpl.file();
    const engine::TemplateField* f =
        tmpl.roots().empty() ? nullptr : FindField(tmpl.root(), className, field);
    // A line of 0 or less counts as unknown and is left out.
    if (f && f->line > 0) error += ": line " + std::to_string(f->line);
    error += ": ";
    error += field;
    error += ' ';
    error += why;
    return error;
}

// The checks of "config": every port a port, no more endpoints than targets, no more keys than the
// table holds and each key (when given) of its fixed length of printable characters. Empty when the
// values are usable.
std::string CheckConfig(const std::vector<std::string>& hosts, const std::vector<int>& ports,
                        const std::vector<std::string>& keys, const engine::Template& tmpl) {
    // One host and one port belong to each target, matched by position. Shorter lists pass:
    // AgentServerHost and AgentServerPort answer empty and 0 for the targets beyond their end.
    const auto targets = engine::EnumValues<VxServerTarget>().size();
    auto bad = [&](std::string_view field, std::string why) {
        return SettingError(tmpl, VxConfig::StaticType().name, field, why);
    };
    if (hosts.size() > targets)
        return bad("m_agentServerHosts", "has " + std::to_string(hosts.size()) + " items; there are " +
                                             std::to_string(targets) + " server targets");
    if (ports.size() > targets)
        return bad("m_agentServerPorts", "has " + std::to_string(ports.size()) + " items; there are " +
                                             std::to_string(targets) + " server targets");
    for (std::size_t i = 0; i < ports.size(); ++i) {
        if (ports[i] >= 1 && ports[i] <= 65535) continue;
        // The size check above keeps i below the number of targets, which the cast to a target for
        // its name relies on. The item number shown counts from 1, so a bad ports[0] is reported
        // as item 1.
        return bad("m_agentServerPorts", "item " + std::to_string(i + 1) + " (" +
                                             std::string(ToString(static_cast<VxServerTarget>(i))) + "): " +
                                             std::to_string(ports[i]) + " is not a port (1 to 65535)");
    }
    if (keys.size() > static_cast<std::size_t>(VxConfig::kCipherKeyCount))
        return bad("m_cipherKeys", "has " + std::to_string(keys.size()) + " items; the table holds " +
                                       std::to_string(VxConfig::kCipherKeyCount));
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const std::string& key = keys[i];
        bool printable = true;
        // The range leaves out the space (0x20) and control characters. Bytes above 0x7f fail too,
        // whether char is signed (negative, below 0x21) or unsigned (above 0x7e).
        for (char ch : key) printable = printable && ch >= 0x21 && ch <= 0x7e;
        // An empty key passes as an unused place in the table; it keeps the later keys at their
        // index, and TryGetCipherKey reports it as absent.
        if (key.empty() || (key.size() == static_cast<std::size_t>(VxConfig::kCipherKeyLength) && printable))
            continue;
        // The key itself is never shown.
        return bad("m_cipherKeys", "item " + std::to_string(i + 1) + " is not " +
                                       std::to_string(VxConfig::kCipherKeyLength) + " printable characters");
    }
    return {};
}

// The tuning values are times, distances and factors: each a finite number of 0 or more.
std::string CheckConfigData(const VxConfigData& d, const engine::Template& tmpl) {
    const std::pair<const char*, float> values[] = {
        {"m_spotTime", d.m_spotTime},
        {"m_contentsClearTime", d.m_contentsClearTime},
        {"m_hpRecoveryTime", d.m_hpRecoveryTime},
        {"m_rttRatio", d.m_rttRatio},
        {"m_gravity", d.m_gravity},
        {"m_modelFlickerBeginTime", d.m_modelFlickerBeginTime},
        {"m_modelFlickerEndTime", d.m_modelFlickerEndTime},
        {"m_modelFlickerDistance", d.m_modelFlickerDistance},
        {"m_elementMonsterMultiHp", d.m_elementMonsterMultiHp},
    };
    for (const auto& [field, value] : values) {
        // The comparison alone would reject NaN but let positive infinity through, hence isfinite.
        if (std::isfinite(value) && value >= 0.0f) continue;
        char text[32] = {};
        // to_chars does not terminate its output, so the returned end pointer bounds the text:
        // -0.5 gives "is -0.5, not a number of 0 or more".
        const auto written = std::to_chars(text, text + sizeof text - 1, value).ptr;
        return SettingError(tmpl, VxConfigData::StaticType().name, field,
                            "is " + std::string(text, written) + ", not a number of 0 or more");
    }
    return {};
}

}  // namespace

// ---- VxConfigData --------------------------------------------------------------------------------

float VxConfigData::RttRatioFor(int screenWidth, int screenHeight) {
    // Also keeps the division below from a zero height.
    if (screenHeight <= 0) return 2.0f;
    const double ratio = static_cast<double>(screenWidth) / static_cast<double>(screenHeight);
    // Narrow screens get the larger ratio, with 1.5 itself included: 1024x768 is about 1.33 and
    // gives 2.5, 1920x1080 is about 1.78 and gives 2.
    return ratio <= 1.5 ? 2.5f : 2.0f;
}

// Copies field by field, so a new tuning value must be added here to reach the shared component.
// m_rttRatio is the exception: it is worked out from the current screen size, not taken from this
// object.
void VxConfigData::Clone(VxConfigData& target) const {
    target.PATH_BASE_MODEL = PATH_BASE_MODEL;
    target.m_useLog = m_useLog;
    target.m_spotTime = m_spotTime;
    target.m_contentsClearTime = m_contentsClearTime;
    target.m_hpRecoveryTime = m_hpRecoveryTime;
    target.m_gravity = m_gravity;
    target.m_modelFlickerBeginTime = m_modelFlickerBeginTime;
    target.m_modelFlickerEndTime = m_modelFlickerEndTime;
    target.m_modelFlickerDistance = m_modelFlickerDistance;
    target.m_elementMonsterMultiHp = m_elementMonsterMultiHp;
    target.m_rttRatio = RttRatioFor(engine::Screen::width(), engine::Screen::height());
}

// ---- VxConfig ------------------------------------------------------------------------------------

bool VxConfig::Init() {
    // Both run, so each logs nothing but leaves its reason; the first one is kept.
    const bool config = LoadConfig();
    // LoadConfigData clears m_loadError when it starts, so the first reason has to be saved before
    // the call.
    const std::string configError = m_loadError;
    const bool data = LoadConfigData();
    if (!config) m_loadError = configError;
    return config && data;
}

bool VxConfig::LoadConfig() {
    m_loadError.clear();
    std::shared_ptr<engine::Template> tmpl;
    engine::GameObject* clone = nullptr;
    VxConfig* source = LoadTemplateComponent<VxConfig>("config", tmpl, clone, m_loadError);
    if (source && m_loadError.empty())
        m_loadError =
            CheckConfig(source->m_agentServerHosts, source->m_agentServerPorts, source->m_cipherKeys, *tmpl);
    // A component alone is not enough: any error text, from the load or from the check, makes the
    // load fail and keeps the present values.
    const bool ok = source && m_loadError.empty();
    if (ok && source != this) {
        m_targetServer = source->m_targetServer;
        m_PID = source->m_PID;
        m_agentServerHosts = source->m_agentServerHosts;
        m_agentServerPorts = source->m_agentServerPorts;
        m_cipherKeys = source->m_cipherKeys;
        // The lists are replaced whole, so endpoints and settings added before a successful load
        // are lost; apply overrides after it.
        m_settings = source->m_settings;
    }
    // Only after the copying, since source is a component of the clone and goes with it. Runs on
    // failure too.
    DropClone(clone);
    return ok;
}

bool VxConfig::LoadConfigData() {
    m_loadError.clear();
    // Created once and before the load, so after a failed first load CustomData() still gives a
    // component, with its default values. Later loads write into the same one.
    if (!s_customData) s_customData = gameObject().AddComponent<VxConfigData>();
    std::shared_ptr<engine::Template> tmpl;
    engine::GameObject* clone = nullptr;
    VxConfigData* source = LoadTemplateComponent<VxConfigData>("config_data", tmpl, clone, m_loadError);
    if (source && m_loadError.empty()) m_loadError = CheckConfigData(*source, *tmpl);
    const bool ok = source && m_loadError.empty();
    if (ok) source->Clone(*s_customData);
    DropClone(clone);
    return ok;
}

VxConfigData* VxConfig::CustomData() {
    return s_customData.get();
}

std::string VxConfig::AgentServerHost(VxServerTarget target) const {
    const int i = TargetIndex(target);
    if (i < 0 || i >= static_cast<int>(m_agentServerHosts.size())) return {};
    return m_agentServerHosts[static_cast<std::size_t>(i)];
}

int VxConfig::AgentServerPort(VxServerTarget target) const {
    const int i = TargetIndex(target);
    if (i < 0 || i >= static_cast<int>(m_agentServerPorts.size())) return 0;
    const int port = m_agentServerPorts[static_cast<std::size_t>(i)];
    // Checked again because SetAgentEndpoint stores any number: 70000 reads back as 0, the same
    // answer as for a target without a port.
    return port > 0 && port <= 65535 ? port : 0;
}

// Grows each list on its own, as their lengths may differ. With one host and one port loaded,
// setting the target of index 2 makes both three long and leaves index 1 with an empty host and
// port 0.
void VxConfig::SetAgentEndpoint(VxServerTarget target, std::string host, int port) {
    const int i = TargetIndex(target);
    if (i < 0) return;
    const auto n = static_cast<std::size_t>(i) + 1;
    if (m_agentServerHosts.size() < n) m_agentServerHosts.resize(n);
    if (m_agentServerPorts.size() < n) m_agentServerPorts.resize(n, 0);
    m_agentServerHosts[n - 1] = std::move(host);
    m_agentServerPorts[n - 1] = port;
}

// key is written only on success; on false the caller's string is unchanged.
bool VxConfig::TryGetCipherKey(int index, std::string& key) const {
    if (index < 0 || index >= kCipherKeyCount || index >= static_cast<int>(m_cipherKeys.size())) return false;
    const std::string& k = m_cipherKeys[static_cast<std::size_t>(index)];
    if (k.empty()) return false;
    key = k;
    return true;
}

std::string VxConfig::GetSetting(std::string_view key, std::string_view fallback) const {
    // The last item of a key wins.
    for (auto it = m_settings.rbegin(); it != m_settings.rend(); ++it) {
        const std::string& item = *it;
        const auto eq = item.find('=');
        if (eq == std::string::npos) continue;
        // Splits at the first '=', so "a=b=c" gives key "a" and value "b=c". An item "a=" returns
        // an empty value, not the fallback; items without '=' are skipped.
        if (std::string_view(item).substr(0, eq) == key) return item.substr(eq + 1);
    }
    return std::string(fallback);
}

// Tells a key set to an empty value from one that is absent, which GetSetting with an empty
// fallback cannot. Direction does not matter here, as any match will do.
bool VxConfig::HasSetting(std::string_view key) const {
    for (const std::string& item : m_settings) {
        const auto eq = item.find('=');
        if (eq != std::string::npos && std::string_view(item).substr(0, eq) == key) return true;
    }
    return false;
}

// Appends without removing the older item; GetSetting reads from the back, so the new value hides
// it. The key must hold no '=', or the lookup would split it in the wrong place.
void VxConfig::SetSetting(std::string_view key, std::string_view value) {
    std::string item(key);
    item += '=';
    item += value;
    m_settings.push_back(std::move(item));
}
