/*
 * Turns the lane battle's XML text into a settings record. Load fetches the text resource and
 * hands it to Parse, which fills a copy of the record, first from the stage elements through a
 * name-to-field table, then from each side's elements through ReadSide, ReadUnit and ReadSkills.
 * Any step that returns false ends the parse, and the copy replaces the record only after every
 * step has succeeded. The helpers may therefore leave their targets half written, because they
 * work on that copy.
 */
#include "modes/guardian_bridge_settings.h"

#include <cmath>
#include <memory>
#include <optional>
#include <variant>

#include "engine/asset.h"
#include "engine/resources.h"
#include "engine/xml/xml.h"
#include "modes/xml_attribute_reader.h"

namespace {

using Node = engine::xml::Node;

using Reader = VxXmlAttributeReader;

using S = VxGuardianBridgeSettings;
using Field = std::variant<std::int32_t S::*, float S::*, double S::*, bool S::*>;
// Pairs an attribute name with the member it fills. The member's type picks the variant
// alternative and so the form the text is read in: changing a field from float to std::int32_t in
// the class changes which Read call its attribute gets.
struct StageAttribute {
    std::string_view name;
    Field field;
};

// In the order the file's stage element is read; "tower2MinonPer" is spelled so in every file.
constexpr StageAttribute STAGE_ATTRIBUTES[] = {
    {"level", &S::m_level},
    {"minionMeleeCount", &S::m_minionMeleeCount},
    {"minionRangeCount", &S::m_minionRangeCount},
    {"minionGroupRegenTime", &S::m_minionGroupRegenTime},
    {"minionRegenTime", &S::m_minionRegenTime},
    {"minionSpeed", &S::m_minionSpeed},
    {"champWaitTime", &S::m_champWaitTime},
    {"isCreateTower", &S::m_isCreateTower},
    {"isCreateMinion", &S::m_isCreateMinion},
    {"isCreateEnemyChamp", &S::m_isCreateEnemyChamp},
    {"minionToChampReduce", &S::m_minionToChampReduce},
    {"minionToTowerReduce", &S::m_minionToTowerReduce},
    {"minionToMinionReduce", &S::m_minionToMinionReduce},
    {"minionToNexusReduce", &S::m_minionToNexusReduce},
    {"towerToMinionReduce", &S::m_towerToMinionReduce},
    {"towerToChampReduce", &S::m_towerToChampReduce},
    {"champToChampReduce", &S::m_champToChampReduce},
    {"champToNexusReduce", &S::m_champToNexusReduce},
    {"champRegenTime", &S::m_champRegenTime},
    {"enemyRegenIncreaseTime", &S::m_enemyRegenIncreaseTime},
    {"InvincibleCoolTime", &S::m_champInvincibleCoolTime},
    {"InvincibleTime", &S::m_champInvincibleTime},
    {"healPercent", &S::m_healPercent},
    {"champ2MinionPer", &S::m_champ2MinionPer},
    {"tower2MinonPer", &S::m_tower2MinionPer},
    {"minion2MinionPer", &S::m_minion2MinionPer},
    {"champ2TowerPer", &S::m_champ2TowerPer},
    {"minion2TowerPer", &S::m_minion2TowerPer},
    {"champ2NexusPer", &S::m_champ2NexusPer},
    {"minion2NexusPer", &S::m_minion2NexusPer},
    {"tower2ChampPer", &S::m_tower2ChampPer},
    {"minion2ChampPer", &S::m_minion2ChampPer},
};
// Adding or removing a table entry means changing this number too. A new entry also becomes
// mandatory in each stage element.
static_assert(std::size(STAGE_ATTRIBUTES) == 32);

struct ElementAttribute {
    std::string_view name;
    VxElementType element;
};
constexpr ElementAttribute ELEMENT_ATTRIBUTES[] = {
    {"fire", VxElementType::FIRE}, {"water", VxElementType::WATER}, {"wind", VxElementType::THUNDER},
    {"holy", VxElementType::HOLY}, {"dark", VxElementType::DARK},
};

// Writes straight into unit, so a failure at "hp" leaves the new attack in place; callers must
// pass a record they can throw away.
bool ReadUnit(const Reader& read, const Node& node, VxGuardianBridgeUnitSettings& unit) {
    if (!read.Read(node, "attack", unit.m_attack) || !read.Read(node, "hp", unit.m_hp) ||
        !read.Read(node, "attackSpeed", unit.m_attackSpeed) ||
        !read.Read(node, "invincible", unit.m_invincible) || !read.Read(node, "noAttack", unit.m_noAttack))
        return false;
    // No attribute supplies this key; setting it here gives the map an entry for it as well as for
    // the five read below.
    unit.m_elementResists[VxElementType::PHYSICAL] = 0;
    for (const ElementAttribute& e : ELEMENT_ATTRIBUTES)
        if (!read.Read(node, e.name, unit.m_elementResists[e.element])) return false;
    return true;
}

bool ReadSkills(const Reader& read, const Node& node, std::map<std::string, std::int32_t>& skills) {
    skills.clear();
    for (const Node& entry : node.children()) {
        // A child without attributes is passed over, while one that has some but lacks "idx"
        // refuses the file.
        if (!entry.hasAttributes()) continue;
        const std::optional<std::string_view> idx = read.Text(entry, "idx");
        if (!idx) return false;
        std::int32_t level = 0;
        if (!read.Read(entry, "enchantLevel", level)) return false;
        // Keys are compared as text, so "7" and "07" count as two skills.
        if (!skills.emplace(std::string(*idx), level).second)
            return read.Fail(entry, "the skill \"idx\" " + std::string(*idx) + " is listed twice");
    }
    return true;
}

// Elements are applied in document order on top of what side already holds. With two "tower"
// elements the second overwrites the first, a kind that is not listed keeps its values, and a
// child with an unknown name is ignored.
bool ReadSide(const Reader& read, const std::vector<Node>& sides, VxGuardianBridgeSideSettings& side) {
    for (const Node& sideNode : sides) {
        for (const Node& node : sideNode.children()) {
            const std::string_view name = node.name();
            bool ok = true;
            if (name == "champSkill")
                ok = ReadSkills(read, node, side.m_champSkills);
            else if (name == "minion")
                ok = ReadUnit(read, node, side.m_minionSettings);
            else if (name == "tower")
                ok = ReadUnit(read, node, side.m_towerSettings);
            else if (name == "nexus")
                ok = ReadUnit(read, node, side.m_nexusSettings);
            else if (name == "champ")
                ok = ReadUnit(read, node, side.m_champSettings);
            if (!ok) return false;
        }
    }
    return true;
}

}  // namespace

bool VxGuardianBridgeSettings::Parse(std::string_view text, std::string_view path, std::string& error) {
    const engine::xml::Document doc = engine::xml::Document::Parse(text);
    if (!doc.ok()) {
        error = std::string(path) + ": " + doc.error();
        return false;
    }
    const Reader read(doc, path, error);
    VxGuardianBridgeSettings next = *this;
    // Each stage must be complete, even one that a later stage overrides: levels 3 and then 5 end
    // as 5, but an attribute missing from the first still refuses the file.
    for (const Node& stage : doc.SelectNodes("test/stage")) {
        for (const StageAttribute& a : STAGE_ATTRIBUTES) {
            // The visit resolves the member pointer to its concrete type, so the matching Read
            // overload is chosen at compile time.
            const bool ok =
                std::visit([&](auto member) { return read.Read(stage, a.name, next.*member); }, a.field);
            if (!ok) return false;
        }
    }
    // A failure in either side also drops the stage values already read into next.
    if (!ReadSide(read, doc.SelectNodes("test/my"), next.m_my)) return false;
    if (!ReadSide(read, doc.SelectNodes("test/enemy"), next.m_enemy)) return false;
    *this = std::move(next);
    return true;
}

bool VxGuardianBridgeSettings::Load(std::string& error) {
    const std::shared_ptr<engine::TextAsset> asset =
        engine::Resources::Load<engine::TextAsset>(std::string(PATH));
    // Returning before Parse leaves the record as it was.
    if (!asset) {
        error = std::string(PATH) + ": no such resource";
        return false;
    }
    return Parse(asset->text(), PATH, error);
}
