#include <charconv>
#include <cmath>

#include "actors/action_event.h"
#include "actors/action_events.h"
#include "core/util/parse.h"

void VxActionAttrs::Missing(std::string_view name) {
    throw VxActionFileError("required attribute \"" + std::string(name) + "\" is missing");
}

void VxActionAttrs::Bad(std::string_view name, std::string_view value, std::string_view why) {
    throw VxActionFileError("attribute \"" + std::string(name) + "\" = \"" + std::string(value) + "\" " +
                            std::string(why));
}

std::optional<long long> VxActionAttrs::ParseInt(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    long long v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

std::optional<float> VxActionAttrs::TryFloat(std::string_view name) const {
    const auto text = m_node.attribute(name);
    if (!text) return std::nullopt;
    // NaN and the infinities are refused: an event at such a time would never fire and its action
    // would never end.
    const auto v = VxParse::TryFloatParse(*text);
    if (!v || !std::isfinite(*v)) Bad(name, *text, "is not a finite number");
    return v;
}

std::optional<int> VxActionAttrs::TryInt(std::string_view name) const {
    const auto text = m_node.attribute(name);
    if (!text) return std::nullopt;
    const auto v = ParseInt(*text);
    if (!v || *v < INT32_MIN || *v > INT32_MAX) Bad(name, *text, "is not a 32-bit integer");
    return static_cast<int>(*v);
}

std::optional<bool> VxActionAttrs::TryBool(std::string_view name) const {
    const auto text = m_node.attribute(name);
    if (!text) return std::nullopt;
    auto same = [&](std::string_view word) {
        if (text->size() != word.size()) return false;
        for (std::size_t i = 0; i < word.size(); ++i) {
            char c = (*text)[i];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            if (c != word[i]) return false;
        }
        return true;
    };
    if (same("true")) return true;
    if (same("false")) return false;
    Bad(name, *text, "is not true or false");
}

std::optional<std::string> VxActionAttrs::TryText(std::string_view name) const {
    const auto text = m_node.attribute(name);
    if (!text) return std::nullopt;
    return std::string(*text);
}

namespace {
template <class T>
std::unique_ptr<VxActionEvent> Make() {
    return std::make_unique<T>();
}
}  // namespace

const std::array<VxActionElement, VxActionElements::COUNT>& VxActionElements::All() {
    static const std::array<VxActionElement, COUNT> table{{
        {"ani", &Make<VxAniEvent>},
        {"aim", &Make<VxAimEvent>},
        {"buff", &Make<VxBuffEvent>},
        {"camShake", &Make<VxCamShakeEvent>},
        {"chain_link", &Make<VxChainLinkEvent>},
        {"debuff", &Make<VxDebuffEvent>},
        {"end", &Make<VxEndEvent>},
        {"frmFreeze", &Make<VxFrmFreezeEvent>},
        {"heal", &Make<VxHealEvent>},
        {"hitReset", &Make<VxHitResetEvent>},
        {"ignoreAgro", &Make<VxIgnoreAgroEvent>},
        {"ignoreCC", &Make<VxIgnoreCCEvent>},
        {"ignoreDamaged", &Make<VxIgnoreDamagedEvent>},
        {"invincible", &Make<VxInvincibleEvent>},
        {"invisible", &Make<VxInvisibleEvent>},
        {"judge", &Make<VxJudgeEvent>},
        {"judgeBox", &Make<VxJudgeBoxEvent>},
        {"judgeCircle", &Make<VxJudgeCircleEvent>},
        {"lookAtTarget", &Make<VxLookAtTargetEvent>},
        {"missile", &Make<VxMissileEvent>},
        {"modelPos", &Make<VxModelPosEvent>},
        {"move", &Make<VxMoveEvent>},
        {"move_attack", &Make<VxMoveAttackEvent>},
        {"move_cross", &Make<VxMoveCrossEvent>},
        {"move_distance", &Make<VxMoveDistanceEvent>},
        {"move_forced", &Make<VxMoveForcedEvent>},
        {"move_stop", &Make<VxMoveStopEvent>},
        {"movelock", &Make<VxMovelockEvent>},
        {"notarget", &Make<VxNotargetEvent>},
        {"projectile", &Make<VxProjectileEvent>},
        {"radialBlur", &Make<VxRadialBlurEvent>},
        {"replace", &Make<VxReplaceEvent>},
        {"rim", &Make<VxRimEvent>},
        {"rot", &Make<VxRotEvent>},
        {"rot_forced", &Make<VxRotForcedEvent>},
        {"rotate", &Make<VxRotateEvent>},
        {"sfx", &Make<VxSfxEvent>},
        {"state", &Make<VxStateEvent>},
        {"summon", &Make<VxSummonEvent>},
        {"target", &Make<VxTargetEvent>},
        {"target_move", &Make<VxTargetMoveEvent>},
        {"target_parabola_move", &Make<VxTargetParabolaMoveEvent>},
        {"targetAim", &Make<VxTargetAimEvent>},
        {"teleport", &Make<VxTeleportEvent>},
        {"vfx", &Make<VxVfxEvent>},
        {"weaponScale", &Make<VxWeaponScaleEvent>},
        {"weaponVFx", &Make<VxWeaponVFxEvent>},
        {"weaponVisible", &Make<VxWeaponVisibleEvent>},
    }};
    return table;
}

const VxActionElement* VxActionElements::Find(std::string_view name) {
    for (const VxActionElement& element : All())
        if (element.name == name) return &element;
    return nullptr;
}

// ---- attribute lists, in reading order ----

void VxMoveEvent::Read(const VxActionAttrs& a) {
    m_moveSpeed = a.Float("speed");
    m_duration = a.Frames("duration");
    m_offset = a.Vec("x", "y", "z");
}
void VxMoveDistanceEvent::Read(const VxActionAttrs& a) {
    m_distance = a.Float("distance");
    m_duration = a.Frames("duration");
    m_offset = a.Vec("x", "y", "z");
    m_isLook = a.Bool("isLook", false);
}
void VxMoveAttackEvent::Read(const VxActionAttrs& a) {
    m_dist = a.Float("dist");
    m_duration = a.Frames("duration");
    m_offset = a.Vec("x", "y", "z");
    m_isNearTarget = a.Bool("isNearTarget", false);
}
void VxMoveCrossEvent::Read(const VxActionAttrs& a) {
    m_distance = a.Float("distance");
    m_duration = a.Frames("duration");
}
void VxMoveForcedEvent::Read(const VxActionAttrs& a) {
    m_moveSpeed = a.Float("speed");
    m_duration = a.Frames("duration");
    m_direction = a.Vec("x", "y", "z");
}
void VxMoveStopEvent::Read(const VxActionAttrs&) {}
void VxTargetMoveEvent::Read(const VxActionAttrs& a) {
    m_moveSpeed = a.Float("speed");
    m_duration = a.Frames("duration");
    m_isCheckDist = a.Bool("isCheckDist", false);
}
void VxTargetParabolaMoveEvent::Read(const VxActionAttrs& a) {
    m_moveSpeed = a.Float("speed");
    m_timeSpeed = a.Float("timeSpeed");
}
void VxTeleportEvent::Read(const VxActionAttrs& a) {
    m_isTargetPosition = a.Bool("isTargetPosition");
    m_offset = a.Vec("x", "y", "z", 0);
    m_isChangeTarget = a.Bool("isChangeTarget", false);
    m_isClosestStart = a.Bool("isClosestStart", false);
}
void VxRotEvent::Read(const VxActionAttrs& a) {
    m_x = a.Float("x");
    m_y = a.Float("y");
    m_z = a.Float("z");
}
void VxRotForcedEvent::Read(const VxActionAttrs& a) {
    m_direction = a.Vec("x", "y", "z");
}
void VxRotateEvent::Read(const VxActionAttrs& a) {
    m_lock = a.Bool("lock");
}
void VxMovelockEvent::Read(const VxActionAttrs& a) {
    m_lock = a.Bool("lock");
}
void VxLookAtTargetEvent::Read(const VxActionAttrs&) {}

namespace {
void ReadJudge(const VxActionAttrs& a, VxJudgeFields& f, bool* isNoDamage) {
    f.m_element = a.Enum<VxElementType>("element", VxElementType::PHYSICAL);
    f.m_damage = a.Float("damage", 100);
    if (isNoDamage != nullptr) *isNoDamage = a.Bool("isNoDamage", false);
    f.m_alwaysHit = a.Bool("alwaysHit", false);
    f.m_isSkill = a.Bool("isSkill", false);
    f.m_critical = a.Enum<VxCriticalType>("critical", VxCriticalType::NORMAL);
    f.m_applyID = a.Int("applyID", 0);
}
void ReadVolumeFlags(const VxActionAttrs& a, VxVolumeFields& f) {
    f.m_attach = a.Bool("attach", false);
    f.m_onlyTarget = a.Bool("onlyTarget", false);
    f.m_targetCount = a.Int("targetCount", 0);
    f.m_isFreindly = a.Bool("isFreindly", false);
}
}  // namespace

void VxJudgeEvent::Read(const VxActionAttrs& a) {
    ReadJudge(a, *this, nullptr);
}
void VxJudgeBoxEvent::Read(const VxActionAttrs& a) {
    ReadJudge(a, *this, nullptr);
    ReadVolumeFlags(a, *this);
    m_frontDist = a.Float("frontDist");
    m_range = a.Float("range");
    m_duration = a.Float("duration");
    m_offset = a.Vec("x", "y", "z");
}
void VxJudgeCircleEvent::Read(const VxActionAttrs& a) {
    ReadJudge(a, *this, &m_isNoDamage);
    ReadVolumeFlags(a, *this);
    m_range = a.Float("range");
    m_duration = a.Float("duration");
    m_offset = a.Vec("x", "y", "z");
}
void VxMissileEvent::Read(const VxActionAttrs& a) {
    m_name = a.Text("name");
    m_id = a.Int("id", 0);
    m_element = a.Enum<VxElementType>("element", VxElementType::PHYSICAL);
    m_startDelay = a.Frames("startDelay", 0);
    m_damage = a.Float("damage", 100);
    m_damageGuardian = a.Float("damageGuardian", 0);
    m_targetCnt = a.Int("targetCnt", 0);
    m_targetDelay = a.Float("targetDelay", 0);
    m_targetHitVfx = a.Text("targetHitVfx", "");
    m_targetHitSfx = a.Text("targetHitSfx", "");
    m_isSkill = a.Bool("isSkill", false);
    m_alwaysHit = a.Bool("alwaysHit", false);
    m_critical = a.Enum<VxCriticalType>("critical", VxCriticalType::NORMAL);
    m_applyID = a.Int("applyID", 0);
    m_node = a.Text("node", "");
    m_vfx = a.Text("vfx", "");
    m_vfxScale = a.Float("vfxScale", 1);
    m_moveSpeed = a.Float("speed");
    m_curveWeight = a.Float("curveWeight", 1);
    m_curveWidth = a.Float("curveWidth", 1);
    m_launchOffset = a.Vec("x", "y", "z");
    m_launchDirection = a.Vec("dx", "dy", "dz");
    m_hitVfx = a.Text("hitvfx");
    m_hitVfxScale = a.Float("hitvfxScale", 1);
    m_hitVfxDuration = a.Float("hitvfxDuration", 0);
    m_targetOffset = a.Vec("tx", "ty", "tz", 0);
    m_hitSfx = a.Text("hitsfx", "");
    m_splashRange = a.Float("splashRange", 0);
    m_isPosTarget = a.Bool("isPosTarget", false);
    m_createTarget = a.Bool("createTarget", false);
    m_rx = a.Float("rx", 0);
    m_rz = a.Float("rz", 0);
    m_randRange = a.Float("randRange", 0);
    m_wait = a.Float("wait", 0);
    m_moveType = a.Enum<VxMissileMoveType>("type", VxMissileMoveType::GUIDED);
    m_hitRange = a.Float("range", 0.5f);
    m_lifeTime = a.Float("lifeTime", 0);
    m_isPiercing = a.Bool("isPiercing", false);
    m_isCollision = a.Bool("isCollision", true);
    m_tickDmg = a.Bool("tickDmg", false);
    m_scale = a.Float("scale", 1);
    m_destTime = a.Float("destTime", 0);
    m_returnSpeed = a.Float("return_speed", 0);
    m_returnDist = a.Float("return_dist", 0);
    m_timeSpeed = a.Float("timeSpeed", 1);
    m_actionVFx = a.Text("actionVFx", "");
    m_actionVFxDuration = a.Float("actionVFxDuration", 0);
    m_actionVFxScale = a.Float("actionVFxScale", 1);
    m_castVFx = a.Text("castVFx", "");
    m_castVFxDuration = a.Float("castVFxDuration", 0);
    m_castVFxScale = a.Float("castVFxScale", 1);
    m_shadow = a.Bool("shadow", false);
    m_isTransitionGuide = a.Bool("isTransitionGuide", false);
    m_camShakeDuration = a.Float("camSakeDuration", 0);
    m_camShakeAmount = a.Float("camSakeAmount", 0);
    m_rinkId = a.TryInt("rinkId");
}
void VxChainLinkEvent::Read(const VxActionAttrs& a) {
    m_kind = a.Enum<VxChainLinkKind>("type");
    m_value = a.Float("value");
}
void VxTargetEvent::Read(const VxActionAttrs& a) {
    m_distType = a.Enum<VxTargetPickKind>("distType");
}
void VxTargetAimEvent::Read(const VxActionAttrs& a) {
    m_duration = a.Frames("duration");
    m_node = a.Text("node", "");
    m_look = a.Bool("look", true);
}
void VxSummonEvent::Read(const VxActionAttrs& a) {
    m_minonIdx = a.Int("minonIdx");
    m_offset = a.Vec("x", "y", "z");
}
void VxHitResetEvent::Read(const VxActionAttrs&) {}
void VxAimEvent::Read(const VxActionAttrs& a) {
    m_aimTime = a.Float("time");
    m_aimerName = a.Text("aimerName");
}
void VxReplaceEvent::Read(const VxActionAttrs& a) {
    m_replaceTime = a.Float("time");
    m_replaceName = a.Text("replaceName");
}
void VxProjectileEvent::Read(const VxActionAttrs& a) {
    m_projectilePath = a.Text("path");
    m_launcherName = a.Text("launcherName");
}

void VxAniEvent::Read(const VxActionAttrs& a) {
    m_name = a.Text("name");
    m_loop = a.Bool("loop");
    m_aniSpeed = a.Float("speed");
    m_blend = a.Frames("blendFps", 0);
    m_layer = a.Int("layer", 0);
    m_reset = a.Bool("reset", false);
}
void VxVfxEvent::Read(const VxActionAttrs& a) {
    m_name = a.Text("name");
    m_node = a.Text("node");
    m_attach = a.Bool("attach");
    m_duration = a.Float("duration");
    m_position = a.Vec("x", "y", "z");
    m_angles = a.Vec("ax", "ay", "az", 0);
    m_isTarget = a.Bool("isTarget", false);
    m_scale = a.Float("scale");
}
void VxSfxEvent::Read(const VxActionAttrs& a) {
    m_name = a.Text("name");
    m_cnt = a.Int("cnt");
    m_delay = a.Float("delay");
    m_life = a.Float("life");
    m_startDelay = a.Frames("startDelay", 0);
}
void VxCamShakeEvent::Read(const VxActionAttrs& a) {
    m_duration = a.Float("duration");
    m_amount = a.Float("amount", 0);
}
void VxRimEvent::Read(const VxActionAttrs& a) {
    m_element = a.Enum<VxElementType>("element");
}
void VxWeaponVFxEvent::Read(const VxActionAttrs& a) {
    m_name = a.Text("name");
    m_duration = a.Frames("duration");
}
void VxWeaponVisibleEvent::Read(const VxActionAttrs& a) {
    m_visible = a.Bool("visible");
}
void VxWeaponScaleEvent::Read(const VxActionAttrs& a) {
    m_scale = a.Float("scale");
    m_duration = a.Frames("duration");
}
void VxModelPosEvent::Read(const VxActionAttrs& a) {
    m_position = a.Vec("x", "y", "z");
    m_duration = a.Float("duration");
}
void VxFrmFreezeEvent::Read(const VxActionAttrs& a) {
    m_duration = a.Frames("duration");
}
void VxInvisibleEvent::Read(const VxActionAttrs& a) {
    m_duration = a.Frames("duration");
}
void VxRadialBlurEvent::Read(const VxActionAttrs& a) {
    m_duration = a.Frames("duration");
}

void VxStateEvent::Read(const VxActionAttrs& a) {
    m_state = a.Enum<VxUnitState>("name");
}
void VxEndEvent::Read(const VxActionAttrs& a) {
    m_state = a.Enum<VxUnitState>("state", VxUnitState::MAX);
    m_ani = a.Text("ani", "");
}
void VxBuffEvent::Read(const VxActionAttrs& a) {
    m_type = a.Enum<VxBuffEffectType>("type");
    m_duration = a.Float("duration");
    m_values.clear();
    for (const char* name : {"value1", "value2", "value3"})
        if (const auto v = a.TryFloat(name)) m_values.push_back(*v);
}
void VxHealEvent::Read(const VxActionAttrs& a) {
    m_duration = a.Float("duration");
    m_tick = a.Float("tick");
    m_hpRate = a.Float("hpRate");
}
void VxNotargetEvent::Read(const VxActionAttrs& a) {
    m_duration = a.Frames("duration");
}
void VxIgnoreCCEvent::Read(const VxActionAttrs& a) {
    m_duration = a.Float("duration");
}
void VxIgnoreDamagedEvent::Read(const VxActionAttrs& a) {
    m_enable = a.Bool("enable");
}
void VxIgnoreAgroEvent::Read(const VxActionAttrs& a) {
    m_enable = a.Bool("enable");
}
void VxIgnoreCollisionEvent::Read(const VxActionAttrs& a) {
    m_enable = a.Bool("enable");
}
void VxInvincibleEvent::Read(const VxActionAttrs&) {}
