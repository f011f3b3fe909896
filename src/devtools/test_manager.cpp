/*
 * Makes test item records with unique ids of their own and grants them to the current character,
 * either by item family or from XML test files. Ids come from one counter, m_testId, which
 * InitTestID first lifts above the ids the character already owns. Each Load method fetches the
 * text of its file and passes it to the matching Read method, which can also be given text
 * directly. Items granted before a failure stay.
 */
#include "devtools/test_manager.h"
#if VX_DEVELOPMENT_TOOLS
#include <algorithm>
#include <cmath>

#include "actors/actor_manager.h"
#include "actors/hunter_actor.h"
#include "data/lang/lang_mgr.h"
#include "data/reader/data_manager.h"
#include "data/tables/option_tables.h"
#include "engine/asset.h"
#include "engine/resources.h"
#include "engine/xml/xml.h"
#include "guide/order_popup_system.h"
#include "model/item_info.h"
#include "model/my.h"
#include "model/option_effect.h"
#include "modes/xml_attribute_reader.h"

namespace {

VxCharacterInfo* Character() {
    VxMy* my = VxMy::Instance();
    return my ? my->GetCurrentCharacter() : nullptr;
}

// The count as the record's amount: truncated toward zero, NaN as 0 and beyond the range clamped.
std::int64_t AmountOf(double count) {
    // A clamp lets NaN through, and casting NaN or an out-of-range double to an integer is
    // undefined.
    if (std::isnan(count)) return 0;
    // Lies just under 2^63, about 9.223e18, so the cast fits: infinity gives 9200000000000000000
    // and -2.7 gives -2.
    constexpr double kLimit = 9.2e18;
    return static_cast<std::int64_t>(std::clamp(std::trunc(count), -kLimit, kLimit));
}

// The text of a test file, or none with error written.
std::optional<std::string> LoadText(const char* path, std::string& error) {
    const auto asset = engine::Resources::Load<engine::TextAsset>(path);
    if (!asset) {
        error = std::string(path) + ": no such resource";
        return std::nullopt;
    }
    return std::string(asset->text());
}

// The parsed document, or none with error written.
std::optional<engine::xml::Document> Parse(std::string_view text, std::string_view path, std::string& error) {
    engine::xml::Document doc = engine::xml::Document::Parse(text);
    if (!doc.ok()) {
        error = std::string(path) + ": " + doc.error();
        return std::nullopt;
    }
    return doc;
}

}  // namespace

std::uint64_t VxTestManager::GetTestID() {
    InitTestID();
    return ++m_testId;
}

void VxTestManager::InitTestID() {
    if (m_isTestIdInit) return;
    // The maximum starts from the counter itself, so ids NextTestID gave out before the scan are
    // not given again.
    if (const VxCharacterInfo* character = Character())
        for (const auto& item : character->Items())
            if (item) m_testId = std::max(m_testId, item->m_uniqueId);
    // With 500 the largest owned id, the first test id is 500 + TEST_ID_MARGIN + 1. Without a
    // character the margin is added to the counter as it stands, and the scan still counts as
    // done.
    m_testId += TEST_ID_MARGIN;
    m_isTestIdInit = true;
}

std::uint64_t VxTestManager::NextTestID() {
    return ++m_testId;
}

void VxTestManager::ResetTestID() {
    m_testId = 0;
    m_isTestIdInit = false;
}

namespace {

VxItemNetInfo TestRecord(std::uint64_t uid, std::uint32_t itemId, std::int32_t growth, double count) {
    VxItemNetInfo record;
    record.m_key.m_flag = 0;
    record.m_key.m_uniqueId = uid;
    record.m_key.m_itemCode = itemId;
    record.m_key.m_amount = AmountOf(count);
    record.m_key.m_growthCount = growth;
    return record;
}

}  // namespace

std::optional<VxItemNetInfo> VxTestManager::GenerateTestItem(const std::string& itemName, std::int32_t growth,
                                                             std::uint16_t value16, bool skipInit,
                                                             double count, std::string& error) {
    (void)value16;
    if (!skipInit) InitTestID();
    // Taken before the name is looked up, so an unknown name still uses up an id.
    const std::uint64_t uid = NextTestID();
    const VxDataManager* data = VxDataManager::Instance();
    const VxItemData* row = data ? data->GetItemDataByString(itemName) : nullptr;
    if (!row) {
        error = "no ITEM row is named \"" + itemName + "\"";
        return std::nullopt;
    }
    return TestRecord(uid, static_cast<std::uint32_t>(row->Code), growth, count);
}

// Unlike the overload by name, this one does not check that an ITEM row exists for itemId, so it
// has no failure to report.
VxItemNetInfo VxTestManager::GenerateTestItem(std::uint32_t itemId, std::int32_t growth,
                                              std::uint16_t value16, bool skipInit, double count) {
    (void)value16;
    if (!skipInit) InitTestID();
    return TestRecord(NextTestID(), itemId, growth, count);
}

template <class Match>
void VxTestManager::GrantFamily(Match match, const char* doneText) {
    VxCharacterInfo* character = Character();
    const VxDataManager* data = VxDataManager::Instance();
    if (!character || !data) return;
    for (const auto& [code, row] : data->ItemTables().m_itemDataTable) {
        // Items already owned are not skipped, so each call grants one more record for every
        // matching row.
        if (!row || !match(*row)) continue;
        VxItemNetInfo record = GenerateTestItem(static_cast<std::uint32_t>(row->Code), 1, 0, false, 1.0);
        record.m_key.m_amount = 1;
        character->AddItemInfo(record);
    }
    // Reached even when no row matched; without a character or the data the method has returned
    // before any message.
    if (VxOrderPopupSystem* popups = VxOrderPopupSystem::Instance()) {
        const VxLangMgr* lang = VxLangMgr::Instance();
        popups->AddSimpleMessage(lang ? lang->GetText(1) : std::string(), doneText, true);
    }
}

void VxTestManager::CreateTestSkillBookAllItem() {
    GrantFamily([](const VxItemData& row) { return row.SubKind == VxItemSubKind::SKILL_BOOK; },
                "스킬북 아이템 생성 완료");
}

void VxTestManager::CreateTestSkillAllItem() {
    GrantFamily([](const VxItemData& row) { return row.Kind == VxItemKind::SKILL; }, "스킬 아이템 생성 완료");
}

void VxTestManager::AddTestOption(VxItemInfo& item, std::int32_t optionId, const std::vector<float>& values) {
    const VxDataManager* data = VxDataManager::Instance();
    const VxOptionData* row = data ? data->GetOptionData(optionId) : nullptr;
    if (!row) return;
    VxOptionEffectKind kind{};
    // An option whose row is missing, whose KindName does not parse or whose kind gives no effect
    // object is dropped quietly, and the item stays as it was.
    if (!TryParse(row->KindName, kind)) return;
    std::shared_ptr<VxOptionEffect> effect = VxOptionEffect::MakeOptionEffect(kind);
    if (!effect) return;
    effect->m_optionId = optionId;
    effect->m_optionLevel = 1;
    effect->m_optionData = row;
    // Three equal percents, one for each of the three values the weapon file gives per option.
    effect->m_rollPercents.assign(3, ROLL_PERCENT);
    for (const float v : values) effect->m_values.push_back(static_cast<double>(v));
    item.m_options.push_back(std::move(effect));
    // Has to follow the push_back so that the refresh sees the new option.
    item.RefreshData();
}

bool VxTestManager::LoadTestWeaponOptions(std::string& error) {
    VxCharacterInfo* character = Character();
    // With no weapon there is nothing to load, so this succeeds without looking for the file.
    if (!character || !character->GetEquippedItem(VxEquipSlot::WEAPON)) return true;
    const auto text = LoadText(TEST_OPTION_PATH, error);
    if (!text) {
        // Matches ReadTestWeaponOptions, which also empties the list before it can fail.
        character->GetEquippedItem(VxEquipSlot::WEAPON)->m_options.clear();
        return false;
    }
    return ReadTestWeaponOptions(*text, TEST_OPTION_PATH, error);
}

bool VxTestManager::ReadTestWeaponOptions(std::string_view text, std::string_view path, std::string& error) {
    VxCharacterInfo* character = Character();
    const auto weapon = character ? character->GetEquippedItem(VxEquipSlot::WEAPON) : nullptr;
    if (!weapon) return true;
    // The file replaces the options rather than adding to them, so reading it twice gives the same
    // list. Being ahead of the parse, the clear also takes effect for text that is refused.
    weapon->m_options.clear();
    const auto doc = Parse(text, path, error);
    if (!doc) return false;
    const VxXmlAttributeReader reader(*doc, path, error);
    for (const auto& node : doc->SelectNodes("test/weapon"))
        for (const auto& option : node.children("option")) {
            std::int32_t idx = 0;
            float v1 = 0, v2 = 0, v3 = 0;
            // Stops at the first attribute refused; options added from earlier elements stay on
            // the weapon.
            if (!reader.Read(option, "idx", idx) || !reader.Read(option, "value1", v1) ||
                !reader.Read(option, "value2", v2) || !reader.Read(option, "value3", v3))
                return false;
            AddTestOption(*weapon, idx, {v1, v2, v3});
        }
    return true;
}

bool VxTestManager::LoadTestInventory(std::string& error) {
    const auto text = LoadText(TEST_INVENTORY_PATH, error);
    return text && ReadTestInventory(*text, TEST_INVENTORY_PATH, error);
}

bool VxTestManager::ReadTestInventory(std::string_view text, std::string_view path, std::string& error) {
    VxCharacterInfo* character = Character();
    const auto doc = Parse(text, path, error);
    if (!doc) return false;
    const VxXmlAttributeReader reader(*doc, path, error);
    for (const auto& node : doc->SelectNodes("test/equip"))
        for (const auto& consumable : node.children("consumable")) {
            std::int32_t idx = 0;
            std::int64_t count = 0;
            if (!reader.Read(consumable, "idx", idx) || !reader.Read(consumable, "count", count))
                return false;
            VxItemNetInfo record = GenerateTestItem(static_cast<std::uint32_t>(idx), 1, 0, false, 1.0);
            // Set directly because GenerateTestItem takes a double, which holds every integer
            // exactly just up to 2^53: 9007199254740993 would come out as 9007199254740992.
            record.m_key.m_amount = count;
            // Without a character the file is still read and checked to the end, and each record
            // is dropped after using up an id.
            if (character) character->AddItemInfo(record);
        }
    return true;
}

bool VxTestManager::LoadTestEquipment(std::string& error) {
    const auto text = LoadText(TEST_EQUIP_PATH, error);
    return text && ReadTestEquipment(*text, TEST_EQUIP_PATH, error);
}

bool VxTestManager::ReadTestEquipment(std::string_view text, std::string_view path, std::string& error) {
    VxCharacterInfo* character = Character();
    if (!character) return true;
    const std::shared_ptr<VxSlotPreset> preset = character->GetCurrentEquipPreset();
    const auto doc = Parse(text, path, error);
    if (!doc) return false;
    const VxXmlAttributeReader reader(*doc, path, error);
    // A flag, since returning from inside the loops would skip the hunter's update below. A failed
    // parse has already returned and leaves the hunter alone.
    bool complete = true;
    for (const auto& node : doc->SelectNodes("test/equip")) {
        for (const auto& weapon : node.children("weapon")) {
            std::int32_t idx = 0, level = 0, enchant = 0;
            if (!reader.Read(weapon, "idx", idx) || !reader.Read(weapon, "level", level) ||
                !reader.Read(weapon, "enchant", enchant)) {
                complete = false;
                break;
            }
            const VxItemNetInfo record =
                GenerateTestItem(static_cast<std::uint32_t>(idx), level, 0, false, 1.0);
            character->AddItemInfo(record);
            // Every weapon read is added to the items, but each overwrites the preset's first
            // entry, so of two weapons the second ends up there.
            if (preset && !preset->m_entries.empty() && preset->m_entries.front()) {
                preset->m_entries.front()->m_uid = record.m_key.m_uniqueId;
                preset->m_entries.front()->m_code = idx;
            }
        }
        // The break above leaves just the weapon loop, so this one ends the outer loop as well.
        if (!complete) break;
    }
    // The hunter shows what was granted up to here, even after a refused element.
    VxActorManager* actors = VxActorManager::Instance();
    if (VxHunterActor* hunter = actors ? actors->MyActor() : nullptr) {
        hunter->UpdateParts(*character);
        const auto equipped = character->GetEquippedItem(VxEquipSlot::WEAPON);
        if (equipped && equipped->m_data) hunter->UpdateWeapon(equipped->m_data->ActionSetName);
    }
    return complete;
}

bool VxTestManager::HasMyActor() const {
    const VxActorManager* actors = VxActorManager::IfExists();
    return actors && actors->MyActor();
}
#endif
