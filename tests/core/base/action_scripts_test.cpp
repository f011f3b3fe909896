// The authored action scripts of content/action: every file is an action document whose elements
// are the 48 the reader knows, each with its required attributes and well-formed values (enumerations
// by member name); every effect, sound, missile body and animation clip it names exists in content/
// and loads; every hit's apply section and every linked missile's parent is in the file; blows land
// while their swing plays and every attack strikes; the spawn and skill actions leave the states
// their units wait for; and every action folder and action name that the unit, skill and item tables
// (and the display figure's default folder) name is there, listed by "action/actionPaths" and found
// by the resource manager after the content build.
//
// Decisions:
// - Stricter than the reader: an attribute it would ignore is a fault here (a misspelt optional one
//   would silently keep its default), and enumerations are written by member name, not number.
// - A summoned creature whose row names no body template is checked against the monster body.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "actors/missile.h"
#include "actors/unit_type.h"
#include "app_fixture.h"
#include "core/base/config.h"
#include "core/base/resource_manager.h"
#include "core/util/parse.h"
#include "data/kinds/buff_effect_type.h"
#include "data/kinds/element_type.h"
#include "data/reader/content_build.h"
#include "engine/descriptors.h"
#include "engine/file.h"
#include "engine/resources.h"
#include "engine/xml/xml.h"

namespace {

namespace fs = std::filesystem;

// Root of the authored source tree, which the file checks below read directly. The load tests at
// the end use the built content instead, so a script can pass here and still be missing there.
fs::path Content() {
    return vxtest::SourceDir() / "content";
}

// Value kinds of the attributes.
enum class V { Text, Bool, Int, Float, Element, Buff, State, Critical, ChainLink, TargetPick, MoveType };

// One attribute an element may carry. Check validates the value by kind whenever the attribute is
// present, optional or not; required only decides whether its absence is a fault.
struct Attr {
    const char* name;
    V kind;
    bool required;
};

// Since fps is checked apart from this list, a rule with empty attrs, such as hitReset, still
// needs fps and accepts nothing else.
struct ElementRule {
    const char* name;
    std::vector<Attr> attrs;  // after "fps", which every element requires
};

// Short names for Attr::required, so that the long tables below read as columns.
constexpr bool REQ = true;
constexpr bool OPT = false;

// Takes the first list by value and appends copies of the second, so the shared groups below stay
// unchanged. Check looks attributes up by name, so the order of joining has no effect, but a name
// should come from one group only, since the lookup stops at the first match.
std::vector<Attr> Join(std::vector<Attr> a, const std::vector<Attr>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// These groups are namespace-scope objects and are copied into the rules by Format. That is sound
// because Format builds its table on the first call from a running test, after the globals of this
// file are initialised.
const std::vector<Attr> XYZ = {{"x", V::Float, REQ}, {"y", V::Float, REQ}, {"z", V::Float, REQ}};
// What judge, judgeBox and judgeCircle have in common. A blow without applyID counts as id 0 in
// Check and then needs the plain apply section.
const std::vector<Attr> JUDGE = {{"element", V::Element, OPT},   {"damage", V::Float, OPT},
                                 {"alwaysHit", V::Bool, OPT},    {"isSkill", V::Bool, OPT},
                                 {"critical", V::Critical, OPT}, {"applyID", V::Int, OPT}};
// Shared by judgeBox and judgeCircle. Names are compared letter for letter with the scripts, so
// isFreindly can't be respelled here without changing every script that uses it.
const std::vector<Attr> VOLUME = {{"attach", V::Bool, OPT},
                                  {"onlyTarget", V::Bool, OPT},
                                  {"targetCount", V::Int, OPT},
                                  {"isFreindly", V::Bool, OPT}};
// Used for both buff and debuff, so a change here applies to the two elements alike. The type goes
// through the buff enum's own parser, so a new enum member needs no change in this table.
const std::vector<Attr> BUFF = {{"type", V::Buff, REQ},
                                {"duration", V::Float, REQ},
                                {"value1", V::Float, OPT},
                                {"value2", V::Float, OPT},
                                {"value3", V::Float, OPT}};

// The Text entries accept any string as far as this table goes. Those that name an effect or a
// sound are looked up through attribute lists written out in Check and again in the last load
// test, so a new attribute of that sort must be added to both places as well.
const std::vector<Attr> MISSILE = {
    {"name", V::Text, REQ},
    {"id", V::Int, OPT},
    {"element", V::Element, OPT},
    {"startDelay", V::Float, OPT},
    {"damage", V::Float, OPT},
    {"damageGuardian", V::Float, OPT},
    {"targetCnt", V::Int, OPT},
    {"targetDelay", V::Float, OPT},
    {"targetHitVfx", V::Text, OPT},
    {"targetHitSfx", V::Text, OPT},
    {"isSkill", V::Bool, OPT},
    {"alwaysHit", V::Bool, OPT},
    {"critical", V::Critical, OPT},
    {"applyID", V::Int, OPT},
    {"node", V::Text, OPT},
    {"vfx", V::Text, OPT},
    {"vfxScale", V::Float, OPT},
    {"speed", V::Float, REQ},
    {"curveWeight", V::Float, OPT},
    {"curveWidth", V::Float, OPT},
    {"x", V::Float, REQ},
    {"y", V::Float, REQ},
    {"z", V::Float, REQ},
    {"dx", V::Float, REQ},
    {"dy", V::Float, REQ},
    {"dz", V::Float, REQ},
    {"hitvfx", V::Text, REQ},
    {"hitvfxScale", V::Float, OPT},
    {"hitvfxDuration", V::Float, OPT},
    {"tx", V::Float, OPT},
    {"ty", V::Float, OPT},
    {"tz", V::Float, OPT},
    {"hitsfx", V::Text, OPT},
    {"splashRange", V::Float, OPT},
    {"isPosTarget", V::Bool, OPT},
    {"createTarget", V::Bool, OPT},
    {"rx", V::Float, OPT},
    {"rz", V::Float, OPT},
    {"randRange", V::Float, OPT},
    {"wait", V::Float, OPT},
    {"type", V::MoveType, OPT},
    {"range", V::Float, OPT},
    {"lifeTime", V::Float, OPT},
    {"isPiercing", V::Bool, OPT},
    {"isCollision", V::Bool, OPT},
    {"tickDmg", V::Bool, OPT},
    {"scale", V::Float, OPT},
    {"destTime", V::Float, OPT},
    {"return_speed", V::Float, OPT},
    {"return_dist", V::Float, OPT},
    {"timeSpeed", V::Float, OPT},
    {"actionVFx", V::Text, OPT},
    {"actionVFxDuration", V::Float, OPT},
    {"actionVFxScale", V::Float, OPT},
    {"castVFx", V::Text, OPT},
    {"castVFxDuration", V::Float, OPT},
    {"castVFxScale", V::Float, OPT},
    {"shadow", V::Bool, OPT},
    {"isTransitionGuide", V::Bool, OPT},
    {"camSakeDuration", V::Float, OPT},
    {"camSakeAmount", V::Float, OPT},
    {"rinkId", V::Int, OPT},
    {"rinkTime", V::Float, OPT},
};

// The element table of the action file format.
const std::vector<ElementRule>& Format() {
    // Built once and never changed afterwards, because FindRule returns pointers into this vector.
    // A second entry with the same name would never be reached, and the checker test counts the
    // distinct names, so adding or removing an element means changing the 48 there too.
    static const std::vector<ElementRule> rules = {
        {"ani",
         {{"name", V::Text, REQ},
          {"loop", V::Bool, REQ},
          {"speed", V::Float, REQ},
          {"blendFps", V::Float, OPT},
          {"layer", V::Int, OPT},
          {"reset", V::Bool, OPT}}},
        {"aim", {{"time", V::Float, REQ}, {"aimerName", V::Text, REQ}}},
        {"buff", BUFF},
        {"camShake", {{"duration", V::Float, REQ}, {"amount", V::Float, OPT}}},
        {"chain_link", {{"type", V::ChainLink, REQ}, {"value", V::Float, REQ}}},
        {"debuff", BUFF},
        {"end", {{"state", V::State, OPT}, {"ani", V::Text, OPT}}},
        {"frmFreeze", {{"duration", V::Float, REQ}}},
        {"heal", {{"duration", V::Float, REQ}, {"tick", V::Float, REQ}, {"hpRate", V::Float, REQ}}},
        {"hitReset", {}},
        {"ignoreAgro", {{"enable", V::Bool, REQ}}},
        {"ignoreCC", {{"duration", V::Float, REQ}}},
        {"ignoreDamaged", {{"enable", V::Bool, REQ}}},
        {"invincible", {}},
        {"invisible", {{"duration", V::Float, REQ}}},
        {"judge", JUDGE},
        {"judgeBox",
         Join(Join(JUDGE, VOLUME),
              Join({{"frontDist", V::Float, REQ}, {"range", V::Float, REQ}, {"duration", V::Float, REQ}},
                   XYZ))},
        {"judgeCircle", Join(Join(Join(JUDGE, {{"isNoDamage", V::Bool, OPT}}), VOLUME),
                             Join({{"range", V::Float, REQ}, {"duration", V::Float, REQ}}, XYZ))},
        {"lookAtTarget", {}},
        {"missile", MISSILE},
        {"modelPos", Join(XYZ, {{"duration", V::Float, REQ}})},
        {"move", Join({{"speed", V::Float, REQ}, {"duration", V::Float, REQ}}, XYZ)},
        {"move_attack", Join(Join({{"dist", V::Float, REQ}, {"duration", V::Float, REQ}}, XYZ),
                             {{"isNearTarget", V::Bool, OPT}})},
        {"move_cross", {{"distance", V::Float, REQ}, {"duration", V::Float, REQ}}},
        {"move_distance", Join(Join({{"distance", V::Float, REQ}, {"duration", V::Float, REQ}}, XYZ),
                               {{"isLook", V::Bool, OPT}})},
        {"move_forced", Join({{"speed", V::Float, REQ}, {"duration", V::Float, REQ}}, XYZ)},
        {"move_stop", {}},
        {"movelock", {{"lock", V::Bool, REQ}}},
        {"notarget", {{"duration", V::Float, REQ}}},
        {"projectile", {{"path", V::Text, REQ}, {"launcherName", V::Text, REQ}}},
        {"radialBlur", {{"duration", V::Float, REQ}}},
        {"replace", {{"time", V::Float, REQ}, {"replaceName", V::Text, REQ}}},
        {"rim", {{"element", V::Element, REQ}}},
        {"rot", XYZ},
        {"rot_forced", XYZ},
        {"rotate", {{"lock", V::Bool, REQ}}},
        {"sfx",
         {{"name", V::Text, REQ},
          {"cnt", V::Int, REQ},
          {"delay", V::Float, REQ},
          {"life", V::Float, REQ},
          {"startDelay", V::Float, OPT}}},
        {"state", {{"name", V::State, REQ}}},
        {"summon", Join({{"minonIdx", V::Int, REQ}}, XYZ)},
        {"target", {{"distType", V::TargetPick, REQ}}},
        {"target_move",
         {{"speed", V::Float, REQ}, {"duration", V::Float, REQ}, {"isCheckDist", V::Bool, OPT}}},
        {"target_parabola_move", {{"speed", V::Float, REQ}, {"timeSpeed", V::Float, REQ}}},
        {"targetAim", {{"duration", V::Float, REQ}, {"node", V::Text, OPT}, {"look", V::Bool, OPT}}},
        {"teleport",
         {{"isTargetPosition", V::Bool, REQ},
          {"x", V::Float, OPT},
          {"y", V::Float, OPT},
          {"z", V::Float, OPT},
          {"isChangeTarget", V::Bool, OPT},
          {"isClosestStart", V::Bool, OPT}}},
        {"vfx", Join(Join({{"name", V::Text, REQ},
                           {"node", V::Text, REQ},
                           {"attach", V::Bool, REQ},
                           {"duration", V::Float, REQ}},
                          XYZ),
                     {{"ax", V::Float, OPT},
                      {"ay", V::Float, OPT},
                      {"az", V::Float, OPT},
                      {"isTarget", V::Bool, OPT},
                      {"scale", V::Float, REQ}})},
        {"weaponScale", {{"scale", V::Float, REQ}, {"duration", V::Float, REQ}}},
        {"weaponVFx", {{"name", V::Text, REQ}, {"duration", V::Float, REQ}}},
        {"weaponVisible", {{"visible", V::Bool, REQ}}},
    };
    // Returned by reference to a function static, so the rules outlive every test that holds a
    // pointer to one.
    return rules;
}

// Exact, case-sensitive lookup by linear scan. The pointer stays valid for the whole run.
const ElementRule* FindRule(std::string_view name) {
    for (const auto& r : Format())
        if (name == r.name) return &r;
    // Null means the element is unknown. Check reports it and skips the event, since there is no
    // rule to test its attributes against.
    return nullptr;
}

// True only when the whole text is one int in range: "12" and "-3" pass, while "12a", "+3", " 3",
// an empty text and a number too large for int fail. Check relies on this before each std::stoi,
// which would otherwise throw on such input and end the test.
bool IsInt(std::string_view t) {
    int v = 0;
    const auto* end = t.data() + t.size();
    auto [p, ec] = std::from_chars(t.data(), end, v);
    return !t.empty() && ec == std::errc() && p == end;
}

// Case does not matter, so "True" passes, but "1" and "yes" do not.
bool IsBool(std::string_view t) {
    std::string lower(t);
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for bytes outside ASCII.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return lower == "true" || lower == "false";
}

// Exact comparison with no trimming or case folding, so "near" is not "NEAR". It serves for
// enumeration values as well as for element and header entry names.
bool OneOf(std::string_view t, std::initializer_list<std::string_view> names) {
    return std::find(names.begin(), names.end(), t) != names.end();
}

// Authored files name enumeration members by name only, so a renamed member fails here.
bool ValueOk(V kind, std::string_view t) {
    // There is no default case: each kind returns from its own branch, and a kind added to V
    // without a branch here falls through to the final false, so its values are refused rather
    // than accepted unseen.
    switch (kind) {
        // Any text is well formed, even an empty one. Whether a clip, effect, sound or missile
        // body of that name exists is decided in Check, which knows the folder to look in.
        case V::Text:
            return true;
        case V::Bool:
            return IsBool(t);
        case V::Int:
            return IsInt(t);
        case V::Float:
            return VxParse::TryFloatParse(t).has_value();
        // MAX is refused separately, because it is a member of the enum and parsing the name alone
        // would not rule it out.
        case V::Element: {
            VxElementType e{};
            return TryParse(t, e) && e != VxElementType::MAX;
        }
        case V::Buff: {
            VxBuffEffectType b{};
            return TryParse(t, b);
        }
        case V::State: {
            VxUnitState s{};
            return TryParse(t, s);
        }
        // The three kinds from here to TargetPick compare against names written out by hand,
        // unlike the other enumerations, which go through TryParse. A new member has to be added
        // to its list here before a script may use it.
        case V::Critical:
            return OneOf(t, {"NORMAL", "ALWAYS", "NOT"});
        case V::ChainLink:
            return OneOf(t, {"DISTANCE", "FRAME"});
        case V::TargetPick:
            return OneOf(t, {"NEAR", "FAR", "ALL"});
        case V::MoveType: {
            VxMissileMoveType m{};
            return TryParse(t, m);
        }
    }
    return false;
}

// The path is relative to content/ and carries no extension; one hit among the given extensions is
// enough. Only a regular file counts, so a directory of the same name does not satisfy the check.
bool Exists(const std::string& relativeNoExt, std::initializer_list<const char*> exts) {
    for (const char* e : exts)
        if (fs::is_regular_file(Content() / (relativeNoExt + e))) return true;
    return false;
}

// One authored table as rows of column → cell.
std::vector<std::map<std::string, std::string>> Table(const std::string& name) {
    // Read and parsed afresh on each call. A missing or malformed table records a failure but does
    // not stop the caller, which then works with whatever rows were parsed; the fatal ASSERT
    // macros can't be used in a function that returns a value.
    const auto text = engine::File::ReadAll(Content() / "tables" / (name + ".tsv"));
    EXPECT_TRUE(text.has_value()) << name;
    VxAuthoredTable parsed;
    std::string error;
    EXPECT_TRUE(VxParseAuthoredTable(text.value_or(""), parsed, error)) << error;
    std::vector<std::map<std::string, std::string>> rows;
    for (const auto& r : parsed.rows) {
        std::map<std::string, std::string> row;
        // Stops at the shorter of header and row. With three columns and a row of two cells, the
        // third column is left out of the map, so Cell reports it by name; cells beyond the header
        // are dropped.
        for (std::size_t i = 0; i < parsed.header.size() && i < r.size(); ++i) row[parsed.header[i]] = r[i];
        rows.push_back(std::move(row));
    }
    return rows;
}

// A missing column records a failure and yields an empty string, so table loops carry on. Many
// callers read an empty cell as "none", and the recorded failure is what tells a missing column
// from a blank one.
std::string Cell(const std::map<std::string, std::string>& row, const std::string& column) {
    auto it = row.find(column);
    EXPECT_NE(it, row.end()) << "no column " << column;
    return it == row.end() ? std::string() : it->second;
}

// The length in seconds of a clip asset ("res:anim/..."), 0 when it has none.
float ClipLength(std::string path) {
    // rfind with position 0 is a prefix test. "res:anim/a/run" becomes "anim/a/run" and is read
    // from content/anim/a/run.asset; a path without the prefix is used as it stands.
    if (path.rfind("res:", 0) == 0) path = path.substr(4);
    const auto text = engine::File::ReadAll(Content() / (path + ".asset"));
    EXPECT_TRUE(text.has_value()) << "missing clip " << path;
    engine::xml::Document doc = engine::xml::Document::Parse(text.value_or(""));
    // An absent or unreadable length gives 0. Check then treats a clip that is not looping as over
    // on the frame it starts, so any later blow in that swing is reported.
    return VxParse::TryFloatParse(doc.root().attribute("length").value_or("")).value_or(0.0f);
}

// The clips a body template plays, with their lengths: its Animation clips and its Animator
// controller's states.
std::map<std::string, float> ClipsOfBody(const std::string& model) {
    // Keyed by the bare name a script uses in ani and end, not by the asset path.
    std::map<std::string, float> clips;
    const auto text = engine::File::ReadAll(Content() / "model" / (model + ".tmpl"));
    // A body without a template gives an empty map and no failure here. Check reports it only if
    // no other body of the folder supplies clips.
    if (!text) return clips;
    engine::xml::Document doc = engine::xml::Document::Parse(*text);
    // Components are found at any depth, so clips on child objects of the template count too.
    // Entries are assigned, so when two sources give the same name, the one read later decides the
    // length.
    for (const auto& c : doc.SelectNodes("//component")) {
        if (c.attribute("class").value_or("") == "Animation") {
            for (const auto& item : c.SelectNodes("list/item")) {
                std::string v(item.attribute("v").value_or(""));
                // Keeps what follows the last slash: "res:anim/a/run" is stored as "run". Without
                // a slash, find_last_of returns npos, and adding 1 wraps to 0, so the whole text
                // is the key.
                clips[v.substr(v.find_last_of('/') + 1)] = ClipLength(v);
            }
        }
        // Tested on every component whatever its class, so one that has both a clip list and a
        // controller contributes both.
        if (auto ctrl = c.attribute("runtimeAnimatorController")) {
            std::string path(*ctrl);
            if (path.rfind("res:", 0) == 0) path = path.substr(4);
            const auto ctext = engine::File::ReadAll(Content() / (path + ".asset"));
            EXPECT_TRUE(ctext.has_value()) << model << " names the missing controller " << path;
            engine::xml::Document cdoc = engine::xml::Document::Parse(ctext.value_or(""));
            for (const auto& st : cdoc.SelectNodes("//state")) {
                // A length written on the state itself wins. Only a state without a readable one
                // has its clip asset opened, so such a state must name a clip that exists.
                const auto own = VxParse::TryFloatParse(st.attribute("length").value_or(""));
                clips[std::string(st.attribute("name").value_or(""))] =
                    own ? *own : ClipLength(std::string(st.attribute("clip").value_or("")));
            }
        }
    }
    return clips;
}

// What the tables (and the display figure's default folder) ask of content/action: folder → action
// names, and folder → the body templates whose clips its scripts may play.
struct Required {
    // Sets, because many table rows share a folder: their demands merge and repeated names cost
    // nothing.
    std::map<std::string, std::set<std::string>> actions;
    std::map<std::string, std::set<std::string>> bodies;
};

// Built from the tables on the first call and shared by all later ones. Failures met while
// building, such as a skill key without a row, are therefore reported only in the test that
// happens to call it first.
const Required& Expected() {
    static const Required req = [] {
        Required r;
        // Every fighting unit is thrown up, stunned and staggered through these.
        const std::vector<std::string> unit = {"stand", "run", "die", "airborne", "stun", "damaged"};
        const std::vector<std::string> hunter = {"dodge",         "casting",      "clear",        "lose",
                                                 "revive",        "ready",        "attack_1",     "attack_2",
                                                 "attack_3",      "pvp_slash",    "pvp_victory",  "pvp_die",
                                                 "tower_skill_1", "flash_attack", "flash_thunder"};
        const std::vector<std::string> monster = {"spawn",    "skill",    "rage",    "attack_1",
                                                  "attack_2", "attack_3", "attack_4"};
        const std::vector<std::string> minion = {"spawn", "skill"};
        // operator[] creates the folder on first use, so naming a folder with any list is enough
        // to make it expected.
        auto add = [&](const std::string& folder, const std::vector<std::string>& names) {
            r.actions[folder].insert(names.begin(), names.end());
        };

        // Every named skill is asked of every hunter folder further down; the table row is not
        // matched to a particular weapon or hunter.
        std::vector<std::string> hunterSkills;
        for (const auto& row : Table("SKILL"))
            if (!Cell(row, "action_name").empty()) hunterSkills.push_back(Cell(row, "action_name"));
        // Added by hand so that this folder is required even if no table row names it.
        std::vector<std::string> hunterFolders = {"katana"};
        for (const auto& row : Table("UNIT_HUNTER")) hunterFolders.push_back(Cell(row, "action_name"));
        // Items without an action set are skipped, since an empty name would ask for scripts
        // directly under content/action.
        for (const auto& row : Table("ITEM"))
            if (!Cell(row, "action_set").empty()) hunterFolders.push_back(Cell(row, "action_set"));
        // The list may hold the same folder several times, from hunters and from items; the sets
        // make the repeats harmless.
        for (const auto& f : hunterFolders) {
            add(f, unit), add(f, hunter), add(f, hunterSkills);
            r.bodies[f].insert("hunter_base");
        }

        // Indexed by string_idx because the skill columns of UNIT_MONSTER refer to skills by that
        // key. If two rows share a key, the later one is kept.
        std::map<std::string, std::map<std::string, std::string>> monsterSkills;
        for (const auto& row : Table("SKILL_MON")) monsterSkills[Cell(row, "string_idx")] = row;
        // Collects every monster body for the loop over the skills further down, so the monster
        // loop has to run first.
        std::set<std::string> monsterBodies;
        for (const auto& row : Table("UNIT_MONSTER")) {
            const std::string folder = Cell(row, "action_name");
            add(folder, unit), add(folder, monster);
            // Monsters that share a folder each add their body, and Check accepts a clip that any
            // one of them has.
            r.bodies[folder].insert(Cell(row, "model_name"));
            monsterBodies.insert(Cell(row, "model_name"));
            if (Cell(row, "kind_name") == "BRIDGE") add(folder, {"tower_skill_1", "tower_die"});
            // Bosses play their own variant of a skill: a row whose monster_action_name is
            // "flame_01" asks the folder of a BOSS monster for "boss_flame_01", and the folder of
            // any other monster for "flame_01".
            const bool boss = Cell(row, "rarity") == "BOSS";
            for (const char* col : {"base_skill", "skill_1", "skill_2", "skill_3"}) {
                const std::string key = Cell(row, col);
                if (key.empty()) continue;
                auto it = monsterSkills.find(key);
                // Reported and skipped, because the iterator may not be dereferenced; the
                // remaining skills of the row are still gathered.
                if (it == monsterSkills.end()) {
                    ADD_FAILURE() << "no SKILL_MON row " << key;
                    continue;
                }
                const std::string name = Cell(it->second, "monster_action_name");
                add(folder, {boss ? "boss_" + name : name});
            }
        }
        // A skill row also names a folder of its own, which needs the action without the boss
        // prefix. The row does not say which monster plays it, so every monster body is allowed
        // there, which makes the clip check looser for these folders.
        for (const auto& [key, row] : monsterSkills) {
            const std::string folder = Cell(row, "action_name");
            add(folder, {Cell(row, "monster_action_name")});
            r.bodies[folder].insert(monsterBodies.begin(), monsterBodies.end());
        }
        for (const auto& row : Table("UNIT_MINION")) {
            const std::string folder = Cell(row, "action_name");
            add(folder, unit), add(folder, minion);
            // A summoned creature without a body of its own is shown with the monster body.
            const std::string model = Cell(row, "model_name");
            r.bodies[folder].insert(fs::exists(Content() / "model" / (model + ".tmpl")) ? model : "mon_wolf");
        }
        // A unit turned into a chicken plays from this folder on the chicken body, reacting and attacking
        // as any unit does.
        add("t_chicken", unit), add("t_chicken", monster);
        r.bodies["t_chicken"].insert("turns/Chicken");
        return r;
    }();
    return req;
}

// One file as read from disk: folder and name are the directory and the file name without
// extension, which together form the key of the resource manager. The tests parse the text
// themselves when they need it.
struct Script {
    std::string folder;
    std::string name;
    std::string text;
};

// Looks exactly one level deep: files lying directly in content/action, nested folders and files
// that are not .xml are passed over. A file that can't be read stays in the list with empty text,
// so it isn't lost from the counts.
std::vector<Script> AuthoredScripts() {
    std::vector<Script> out;
    for (const auto& dir : fs::directory_iterator(Content() / "action")) {
        if (!dir.is_directory()) continue;
        for (const auto& f : fs::directory_iterator(dir.path())) {
            if (f.path().extension() != ".xml") continue;
            out.push_back({dir.path().filename().string(), f.path().stem().string(),
                           engine::File::ReadAll(f.path()).value_or("")});
        }
    }
    // Directory iteration has no defined order. Sorting keeps the reports the same on every
    // machine, which matters because only the first 40 faults are printed.
    std::sort(out.begin(), out.end(), [](const Script& a, const Script& b) {
        return a.folder != b.folder ? a.folder < b.folder : a.name < b.name;
    });
    return out;
}

// Hits with id 0 use "apply" and hits with id 2 use "apply_2". "apply_0" is refused, because no
// hit would look for that spelling. The 6 is the length of "apply_".
bool IsApplySection(std::string_view name) {
    if (name == "apply") return true;
    return name.rfind("apply_", 0) == 0 && IsInt(name.substr(6)) && name.substr(6) != "0";
}

// Every problem of one script, one line each.
std::vector<std::string> Check(const Script& s) {
    // Faults are gathered instead of asserted, so one run shows all problems of a script and the
    // checker test can call this on broken input without failing itself. The only early returns
    // are for a document whose tree can't be walked.
    std::vector<std::string> faults;
    auto fault = [&](const std::string& what) { faults.push_back(s.folder + "/" + s.name + ": " + what); };
    engine::xml::Document doc = engine::xml::Document::Parse(s.text);
    // The comma operator runs fault first and then yields the vector, which by then holds the new
    // entry.
    if (!doc.ok()) return fault("not XML: " + doc.error()), faults;
    engine::xml::Node root = doc.root();
    if (root.name() != "action") return fault("root is not \"action\""), faults;

    // Merges the clips of every body allowed for the folder. insert keeps the entry already there,
    // so when two bodies have a clip of the same name, the length from the body that sorts first
    // is used for the blow timing.
    std::map<std::string, float> clips;
    for (const auto& body :
         Expected().bodies.count(s.folder) ? Expected().bodies.at(s.folder) : std::set<std::string>{})
        for (const auto& c : ClipsOfBody(body)) clips.insert(c);
    // Also catches a folder that no table asks for, since Expected then lists no bodies for it.
    if (clips.empty()) fault("no body with clips for its folder");

    // An empty name is skipped: callers pass "" for an optional attribute that is absent, and a
    // missing required one is reported elsewhere.
    auto needVfx = [&](std::string_view n, const char* what) {
        if (!n.empty() && !Exists("vfx/" + std::string(n), {".tmpl"}))
            fault(std::string(what) + " effect \"" + std::string(n) + "\" is not in content/vfx");
    };
    auto needSfx = [&](std::string_view n, const char* what) {
        if (!n.empty() && !Exists("sound/fx/" + std::string(n), {".asset"}))
            fault(std::string(what) + " sound \"" + std::string(n) + "\" is not in content/sound/fx");
    };

    // Gathered over the whole document. Sections and applyIds are compared after the loop, because
    // an apply section may stand below the hits that use it; missileIds is consulted during the
    // loop, because a parent has to come before its linked missile.
    std::set<std::string> sections;
    std::set<int> headerIdx;
    std::set<int> applyIds;
    std::set<int> missileIds;
    bool hasChainLink = false;
    for (const auto& section : root.children()) {
        const std::string sname(section.name());
        if (sname == "header") {
            for (const auto& entry : section.children()) {
                if (!OneOf(entry.name(), {"prefab", "effect", "sound"})) {
                    fault("header entry <" + std::string(entry.name()) + ">");
                    continue;
                }
                // One set of indices serves all three kinds of entry, so a sound and an effect
                // that both use idx 0 clash. IsInt is tested first because std::stoi throws on
                // text that is not a number.
                const auto idx = entry.attribute("idx");
                const auto path = entry.attribute("path");
                if (!idx || !IsInt(*idx))
                    fault("header entry without an int idx");
                else if (!headerIdx.insert(std::stoi(std::string(*idx))).second)
                    fault("repeated header idx");
                // Either kind of resource file will do here, whichever of the three entry names is
                // used.
                if (!path || !Exists(std::string(*path), {".tmpl", ".asset"}))
                    fault("header path \"" + std::string(path.value_or("")) + "\" is not in content/");
            }
            // Header entries are resources, not timed events, so the element rules below must not
            // see them.
            continue;
        }
        // The contents of an unknown section are not examined further, and the section is not
        // recorded as present.
        if (sname != "active" && sname != "chain" && !IsApplySection(sname)) {
            fault("unknown section <" + sname + ">");
            continue;
        }
        sections.insert(sname);
        if (section.children().empty()) fault("empty section " + sname);
        // The one-shot clip playing in this section and when it runs out (seconds), for the blows.
        std::string playing;
        // Negative means that no end is known, and then blows are not timed. Both variables are
        // declared inside the loop, so a clip started in active has no bearing on the blows of
        // chain or apply.
        float playingEnds = -1.0f;
        for (const auto& ev : section.children()) {
            const std::string ename(ev.name());
            const ElementRule* rule = FindRule(ename);
            if (!rule) {
                fault("<" + ename + "> is not an element of the format");
                continue;
            }
            // fps holds the frame at which the event fires. It may be fractional, because it is
            // read as a float.
            const auto fps = ev.attribute("fps");
            if (!fps || !VxParse::TryFloatParse(*fps)) fault("<" + ename + "> without a number fps");
            // First direction: each attribute present must be known and parse. The loop over the
            // rule afterwards covers the other direction, required attributes that are absent. A
            // misspelt required attribute therefore gives two faults.
            for (const auto& [aname, value] : ev.attributes()) {
                if (aname == "fps") continue;
                auto a = std::find_if(rule->attrs.begin(), rule->attrs.end(),
                                      [&](const Attr& x) { return aname == x.name; });
                if (a == rule->attrs.end()) {
                    fault("<" + ename + "> has the attribute \"" + std::string(aname) +
                          "\" the reader ignores");
                } else if (!ValueOk(a->kind, value)) {
                    fault("<" + ename + " " + std::string(aname) + "=\"" + std::string(value) +
                          "\"> does not parse");
                }
            }
            for (const Attr& a : rule->attrs)
                if (a.required && !ev.attribute(a.name)) fault("<" + ename + "> lacks \"" + a.name + "\"");

            // Absent and empty attributes both come back as "". Where the difference matters, as
            // with rinkId and the clip of end, the attribute itself is tested instead.
            auto text = [&](const char* n) { return std::string(ev.attribute(n).value_or("")); };
            // Frames to seconds at 30 frames a second: frame 9 is 0.3 s. An unreadable fps,
            // already reported above, counts as frame 0.
            const float at = VxParse::TryFloatParse(text("fps")).value_or(0.0f) / 30.0f;
            if (ename == "ani") {
                const float speed = VxParse::TryFloatParse(text("speed")).value_or(1.0f);
                // IsBool comes first because it refuses an empty text, for which looking at the
                // first character would be meaningless. After it, the first letter alone tells
                // "TRUE" or "true" from false.
                const bool loop = IsBool(text("loop")) && (text("loop")[0] == 't' || text("loop")[0] == 'T');
                playing = text("name");
                // A clip of 1.0 s started at frame 6 with speed 2 ends at 0.2 + 1.0 / 2 = 0.7 s.
                // Looping clips have no end, a speed of 0 or less can't be divided by, and an
                // unknown clip would make at() throw, so these three give -1.
                playingEnds =
                    loop || speed <= 0 || !clips.count(playing) ? -1.0f : at + clips.at(playing) / speed;
            }
            if (OneOf(ename, {"judge", "judgeBox", "judgeCircle", "missile"})) {
                const std::string id = text("applyID");
                // An absent applyID and one that is not an int both count as 0, so such a hit asks
                // for the plain apply section.
                applyIds.insert(id.empty() || !IsInt(id) ? 0 : std::stoi(id));
                // A blow after its swing has finished lands on a body standing still.
                if (playingEnds >= 0 && at > playingEnds && !ev.attribute("rinkId"))
                    fault("<" + ename + "> at frame " + text("fps") + " lands after the clip \"" + playing +
                          "\" has ended");
            }
            // Counted in whichever section it stands; the comparison with the chain section
            // follows after the loop.
            if (ename == "chain_link") hasChainLink = true;
            if (ename == "ani" && !clips.count(text("name")))
                fault("clip \"" + text("name") + "\" is not on its body");
            if (ename == "end" && ev.attribute("ani") && !clips.count(text("ani")))
                fault("end clip \"" + text("ani") + "\" is not on its body");
            if (ename == "vfx") needVfx(text("name"), "vfx");
            if (ename == "weaponVFx") needVfx(text("name"), "weapon");
            if (ename == "sfx") needSfx(text("name"), "sfx");
            if (ename == "missile") {
                if (!Exists("model/missile/" + text("name"), {".tmpl"}))
                    fault("missile body \"" + text("name") + "\" is not in content/model/missile");
                // These are attributes of missile that name effects, most of them optional. The
                // name is also passed as the label, so the fault says which attribute is meant.
                for (const char* v : {"hitvfx", "vfx", "castVFx", "actionVFx", "targetHitVfx"})
                    needVfx(text(v), v);
                for (const char* v : {"hitsfx", "targetHitSfx"}) needSfx(text(v), v);
                // A linked missile whose parent is not earlier in the active section is dropped.
                if (ev.attribute("rinkId")) {
                    // The order of the conditions matters: IsInt guards the std::stoi behind it,
                    // so a malformed rinkId is a fault and not an exception.
                    if (sname != "active" || !IsInt(text("rinkId")) ||
                        !missileIds.count(std::stoi(text("rinkId"))))
                        fault("linked missile " + text("rinkId") + " has no earlier parent in active");
                } else if (sname == "active" && IsInt(text("id")) && std::stoi(text("id")) != 0) {
                    // Only an unlinked missile in active with an id other than 0 can be a parent.
                    // A linked missile's own id is not stored, so links can't be chained: with id
                    // 2 as the parent, any number may use rinkId 2, but none may link to one of
                    // those.
                    missileIds.insert(std::stoi(text("id")));
                }
            }
        }
    }
    if (!sections.count("active")) fault("no active section");
    // True when exactly one of the two is there: a link needs a chain section to lead to, and a
    // chain section needs a link to be reached.
    if (hasChainLink != (sections.count("chain") != 0))
        fault("a chain section without a chain link, or the reverse");
    // Each id is asked for once, however many hits use it. The reverse is not a fault: an apply
    // section that no hit names is accepted.
    for (int id : applyIds) {
        const std::string want = id == 0 ? "apply" : "apply_" + std::to_string(id);
        if (!sections.count(want))
            fault("hits with applyID " + std::to_string(id) + " but has no <" + want + ">");
    }
    return faults;
}

// The state a script's end events leave, "" when none sets one.
std::string EndState(const Script& s) {
    // Looks only at end events in active. If several set a state, the last in file order wins, and
    // an end without a state leaves the earlier value as it is.
    engine::xml::Document doc = engine::xml::Document::Parse(s.text);
    std::string state;
    for (const auto& ev : doc.SelectNodes("action/active/end"))
        if (auto st = ev.attribute("state")) state = std::string(*st);
    return state;
}

TEST(ActionScripts, EveryAuthoredScriptFollowsTheFormatAndNamesOnlyContentThatExists) {
    const auto scripts = AuthoredScripts();
    // Without this, an empty or misplaced content/action would give no faults and the test would
    // pass having checked nothing.
    ASSERT_FALSE(scripts.empty());
    std::vector<std::string> faults;
    for (const auto& s : scripts)
        for (auto& f : Check(s)) faults.push_back(std::move(f));
    // At most 40 faults are printed, to keep the log readable after a widespread change; the total
    // below still counts them all.
    for (std::size_t i = 0; i < faults.size() && i < 40; ++i) ADD_FAILURE() << faults[i];
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults";
}

// The checker itself: a sound script passes, and each single fault made in it is refused.
TEST(ActionScripts, TheCheckerRefusesEachKindOfFault) {
    // A set, so an element entered twice in Format counts once and the number falls short of the
    // expected one.
    std::set<std::string> elementNames;
    for (const auto& r : Format()) elementNames.insert(r.name);
    EXPECT_EQ(elementNames.size(), 48u);
    // Small but broad on purpose: a header sound, a looping clip, a hit with its own apply
    // section, a missile with a linked follower and an end state. The cases below edit exact
    // pieces of this text, so rewording an attribute here means changing the matching case.
    const std::string ok =
        R"(<action><header><sound idx="0" path="sound/fx/sfx_behit_blade_04"/></header>)"
        R"(<active><ani fps="0" name="stand" loop="true" speed="1"/>)"
        R"(<judgeBox fps="8" frontDist="1.5" range="1" duration="0.1" x="0" y="0" z="0" applyID="1"/>)"
        R"(<missile fps="9" id="2" name="m_bullet_fire" speed="10" x="0" y="1" z="0" dx="0" dy="0" dz="1")"
        R"( hitvfx="vfx_nova_fire_1"/>)"
        R"(<missile fps="9" rinkId="2" rinkTime="0.2" name="m_bullet_fire" speed="10" x="0" y="1" z="0")"
        R"( dx="0" dy="0" dz="1" hitvfx="vfx_nova_lightning_1"/>)"
        R"(<end fps="20" state="STAND"/></active>)"
        R"(<apply><debuff fps="0" type="STUN" duration="1"/></apply>)"
        R"(<apply_1><sfx fps="0" name="sfx_behit_blade_04" cnt="1" delay="0" life="0"/></apply_1></action>)";
    // The folder decides which bodies and clips apply, so it must be one the tables name, on a
    // body that has the clip "stand" and lacks "attack_01". The script name only appears in fault
    // texts.
    const std::vector<std::string> clean = Check({"monster_mon_slime", "ok", ok});
    EXPECT_TRUE(clean.empty()) << clean.front();

    // One edit of the sound script: from must occur in it, and its first occurrence is replaced by
    // to.
    struct Case {
        const char* what;
        std::string from;
        std::string to;
    };
    // The last case depends on the length of "stand": at speed 4 it must be over before the
    // missile at frame 9, which is 0.3 s, so the clip has to be shorter than 1.2 s for the edit to
    // be refused.
    const std::vector<Case> cases = {
        {"not XML", "</action>", "</actio>"},
        {"unknown section", "<apply>", "<aply>"},
        {"unknown element", "<end fps", "<finish fps"},
        {"missing required attribute", R"( frontDist="1.5")", ""},
        {"missing fps", R"(<ani fps="0")", "<ani"},
        {"bad bool", R"(loop="true")", R"(loop="yes")"},
        {"bad float", R"(range="1")", R"(range="wide")"},
        {"bad int", R"(applyID="1")", R"(applyID="one")"},
        {"unknown state", R"(state="STAND")", R"(state="IDLE")"},
        {"state in the wrong case", R"(state="STAND")", R"(state="Stand")"},
        {"unknown buff kind", R"(type="STUN")", R"(type="STUNNED")"},
        {"attribute the reader ignores", R"(speed="1"/>)", R"(speed="1" blend="3"/>)"},
        {"clip not on the body", R"(name="stand")", R"(name="attack_01")"},
        {"missing hit effect", R"(hitvfx="vfx_nova_fire_1")", R"(hitvfx="vfx_absent")"},
        {"missing missile body", R"(name="m_bullet_fire" speed)", R"(name="m_absent" speed)"},
        {"missing sound", R"(name="sfx_behit_blade_04")", R"(name="sfx_absent")"},
        {"missing header resource", R"(path="sound/fx/sfx_behit_blade_04")", R"(path="sound/fx/sfx_absent")"},
        {"repeated header idx", R"(</header>)", R"(<effect idx="0" path="vfx/vfx_nova_fire_1"/></header>)"},
        {"apply section of a hit missing",
         R"(<apply_1><sfx fps="0" name="sfx_behit_blade_04" cnt="1" delay="0" life="0"/></apply_1>)", ""},
        {"linked missile without parent", R"(rinkId="2")", R"(rinkId="3")"},
        {"chain section without a chain link", "</active>",
         R"(</active><chain><move_stop fps="0"/></chain>)"},
        {"blow after its clip", R"(loop="true" speed="1"/>)", R"(loop="false" speed="4"/>)"},
    };
    for (const auto& c : cases) {
        std::string text = ok;
        const auto at = text.find(c.from);
        // A piece that is no longer in the text would leave nothing to replace, and
        // string::replace throws on npos, so the test stops here and names the case.
        ASSERT_NE(at, std::string::npos) << c.what;
        text.replace(at, c.from.size(), c.to);
        EXPECT_FALSE(Check({"monster_mon_slime", "bad", text}).empty()) << c.what;
    }
}

TEST(ActionScripts, EveryFolderAndActionTheTablesNameHasItsScript) {
    // Compared in one direction only: a script that the tables do not ask for is no failure in
    // this test.
    std::set<std::pair<std::string, std::string>> authored;
    for (const auto& s : AuthoredScripts()) authored.insert({s.folder, s.name});
    const Required& req = Expected();
    // Spot values of the tables, by hand: the sword hunter's folder with its skills, a boss's
    // prefixed skill, the tower's own actions, the summoned wolf.
    ASSERT_TRUE(req.actions.count("hunter_katana"));
    // Each at() follows an ASSERT on the same folder, because at() throws for a missing key. These
    // fixed values show that Expected really gathered the tables; with an empty result the loop
    // below would pass without checking anything.
    EXPECT_TRUE(req.actions.at("hunter_katana").count("skill_whirl_slash"));
    ASSERT_TRUE(req.actions.count("monster_boss_dragon"));
    EXPECT_TRUE(req.actions.at("monster_boss_dragon").count("boss_flame_01"));
    ASSERT_TRUE(req.actions.count("monster_mon_tower"));
    EXPECT_TRUE(req.actions.at("monster_mon_tower").count("tower_die"));
    ASSERT_TRUE(req.actions.count("monster_golem"));
    EXPECT_TRUE(req.actions.at("monster_golem").count("stomp_01"));
    EXPECT_TRUE(req.actions.count("minion_wolf"));
    EXPECT_TRUE(req.actions.count("katana"));
    for (const auto& [folder, names] : req.actions)
        for (const auto& name : names)
            EXPECT_TRUE(authored.count({folder, name}))
                << "no content/action/" << folder << "/" << name << ".xml";
}

// Every action a unit plays to strike carries a blow: a judgement, a volume or a missile.
TEST(ActionScripts, EveryAttackAndSkillActionStrikes) {
    // Skill names come from both tables, so an action such as "stomp_01", which matches none of
    // the prefixes below, is still recognised as a strike.
    std::set<std::string> skillNames;
    for (const auto& row : Table("SKILL")) skillNames.insert(Cell(row, "action_name"));
    for (const auto& row : Table("SKILL_MON")) skillNames.insert(Cell(row, "monster_action_name"));
    auto striking = [&](const std::string& n) {
        // Prefix match: "attack_" covers attack_1 to attack_4, and "boss_" covers every boss
        // variant of a skill. "pvp_slash" is written out in full because the other pvp_ actions,
        // victory and die, do not strike.
        for (const char* prefix : {"attack_", "boss_", "tower_skill_", "pvp_slash", "flash_"})
            if (n.rfind(prefix, 0) == 0) return true;
        return n == "skill" || skillNames.count(n) != 0;
    };
    int checked = 0;
    for (const auto& s : AuthoredScripts()) {
        if (!striking(s.name)) continue;
        ++checked;
        engine::xml::Document doc = engine::xml::Document::Parse(s.text);
        int blows = 0;
        // A blow in the chain section counts as well, so an action that only strikes once its
        // chain link is reached passes. Blows inside apply sections do not count.
        for (const char* section : {"action/active/*", "action/chain/*"})
            for (const auto& ev : doc.SelectNodes(section))
                blows += OneOf(ev.name(), {"judge", "judgeBox", "judgeCircle", "missile"}) ? 1 : 0;
        EXPECT_GT(blows, 0) << s.folder << "/" << s.name << " strikes nothing";
    }
    // At least the three hunter folders' three attacks, duel slash, two flash actions, tower skill
    // and six skills.
    EXPECT_GE(checked, 3 * 13);
}

// Spawning monsters and minions, and monsters in their skill state, wait for the action to change
// their state; a minion's skill must not, since its end is the minion's death.
TEST(ActionScripts, SpawnAndSkillActionsLeaveTheStatesTheirUnitsWaitFor) {
    // Sets, because several units may share a folder; the expected count at the end is per folder,
    // not per table row.
    std::set<std::string> monsterFolders, minionFolders;
    for (const auto& row : Table("UNIT_MONSTER")) monsterFolders.insert(Cell(row, "action_name"));
    for (const auto& row : Table("UNIT_MINION")) minionFolders.insert(Cell(row, "action_name"));
    int checked = 0;
    for (const auto& s : AuthoredScripts()) {
        const bool monster = monsterFolders.count(s.folder) != 0;
        const bool minion = minionFolders.count(s.folder) != 0;
        if (s.name == "spawn" && (monster || minion)) {
            // EndState returns "" when no end event sets a state, so a spawn script without one
            // fails here too.
            EXPECT_EQ(EndState(s), "STAND") << s.folder;
            ++checked;
        }
        if (s.name == "skill" && (monster || minion)) {
            // For a minion the expected value is the empty string, meaning that no end event may
            // set a state at all.
            EXPECT_EQ(EndState(s), monster ? "STAND" : "") << s.folder;
            ++checked;
        }
    }
    // Each folder must have contributed both its spawn and its skill, so a missing script fails
    // here although the loop never saw it. The sum takes monster and minion folders as separate; a
    // folder named by both tables would be counted once above and twice here.
    EXPECT_EQ(checked,
              2 * static_cast<int>(monsterFolders.size()) + 2 * static_cast<int>(minionFolders.size()));
}

// After the content build the resource manager parses every script through the folder list.
class ActionScriptsLoadTest : public vxtest::AppFixture {
protected:
    // Set in the constructor because GoogleTest runs it before SetUp, so the root is in place by
    // the time the fixture's setup runs.
    ActionScriptsLoadTest() { resourceRoot = vxtest::BuiltContent(); }
};

TEST_F(ActionScriptsLoadTest, TheFolderListLeadsTheResourceManagerToEveryScript) {
    VxResourceManager* rm = VxResourceManager::Instance();
    ASSERT_NE(rm, nullptr);
    // Has to come before the count and the lookups below, and is fatal because they would have
    // nothing meaningful to compare without it.
    ASSERT_TRUE(rm->CachingActionData());
    const auto scripts = AuthoredScripts();
    // Equal counts together with the lookups below show that both sides hold the same scripts:
    // none is missing from the build, and none is left in it that the source tree no longer has.
    EXPECT_EQ(rm->ActionDocCount(), scripts.size());
    for (const auto& s : scripts) {
        // The key is the path from the resource root without the .xml extension.
        const engine::xml::Document* doc = rm->GetActionFile("action/" + s.folder + "/" + s.name);
        ASSERT_NE(doc, nullptr) << s.folder << "/" << s.name << " is not reached through the folder list";
        EXPECT_EQ(doc->root().name(), "action") << s.folder << "/" << s.name;
    }
    // The same lookup from the side of the tables, so an action that a unit will ask for is also
    // tested when no file was authored for it and the loop above never met it.
    for (const auto& [folder, names] : Expected().actions)
        for (const auto& name : names)
            EXPECT_NE(rm->GetActionFile("action/" + folder + "/" + name), nullptr) << folder << "/" << name;
}

// Every effect, missile body and sound the scripts name loads as the kind its player expects.
TEST_F(ActionScriptsLoadTest, EveryNamedEffectMissileAndSoundLoads) {
    std::set<std::string> effects, missiles, sounds;
    // Takes the attribute lookup's result directly, so absent optional attributes and empty names
    // are dropped in one place. The text is copied into the set, because the views point into a
    // document that is gone after each pass of the loop.
    auto add = [](std::set<std::string>& to, std::optional<std::string_view> v) {
        if (v && !v->empty()) to.insert(std::string(*v));
    };
    for (const auto& s : AuthoredScripts()) {
        engine::xml::Document doc = engine::xml::Document::Parse(s.text);
        // Covers the events of all sections, apply and chain included. Header entries match the
        // path too, but their element names are none of those tested below.
        for (const auto& ev : doc.SelectNodes("action/*/*")) {
            const std::string_view n = ev.name();
            if (n == "vfx" || n == "weaponVFx") add(effects, ev.attribute("name"));
            if (n == "sfx") add(sounds, ev.attribute("name"));
            // What follows reads attributes of missile only.
            if (n != "missile") continue;
            add(missiles, ev.attribute("name"));
            for (const char* a : {"hitvfx", "vfx", "castVFx", "actionVFx", "targetHitVfx"})
                add(effects, ev.attribute(a));
            for (const char* a : {"hitsfx", "targetHitSfx"}) add(sounds, ev.attribute(a));
        }
    }
    // The shared blows name at least the slash, the plain hit and the arrow.
    EXPECT_TRUE(effects.count("vfx_slash_1") && effects.count("vfx_hit_1"));
    // These known names show that the gathering worked; with empty sets the loops below would
    // check nothing.
    EXPECT_TRUE(missiles.count("m_arrow_1"));
    VxResourceManager* rm = VxResourceManager::Instance();
    ASSERT_NE(rm, nullptr);
    // Non-fatal, so every effect or body that does not load is listed in one run.
    for (const auto& e : effects) EXPECT_NE(rm->GetClone("vfx/" + e), nullptr) << e;
    for (const auto& m : missiles) EXPECT_NE(rm->GetClone("model/missile/" + m), nullptr) << m;
    for (const auto& snd : sounds) {
        auto clip = engine::Resources::Load<engine::AudioClipAsset>("sound/fx/" + snd);
        // Fatal, unlike the checks on effects and bodies, because the next line reads through the
        // pointer. The first sound that fails to load therefore ends the test.
        ASSERT_NE(clip, nullptr) << snd;
        // A clip can load and still hold no sound, which a check for null alone would let through.
        EXPECT_GT(clip->length, 0.0f) << snd;
    }
}

}  // namespace
