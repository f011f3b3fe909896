/*
 * Turns the account record and the tutorial progress into JSON text kept in the preferences, and
 * back again. Saving goes from the account down through characters to items, and loading takes the
 * same path in reverse. The readers throw on a bad shape; the two FromText functions catch that
 * and return a reason, which Load puts into m_loadError. Load parses both texts before it touches
 * live data. The ad cool-down time and the ban slots live in the same preferences, under their own
 * keys.
 */
#include "guide/io_system.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/json.h"
#include "engine/prefs.h"
#include "engine/text/datetime.h"
#include "model/character_info.h"
#include "model/item_info.h"
#include "model/my.h"
#include "model/slot_preset.h"

namespace {

using engine::json::ReadError;
using engine::json::Value;

// ---- the save's own serialisation: plain values, lists, server records, number-keyed maps ----

template <class T>
concept Record = requires(const T& t) {
    // Having a ForEachField that accepts a name and a member is all that makes a type a record; it
    // needs no registration, and its field names become the JSON keys.
    t.ForEachField([](std::string_view, const auto&) {});
};

// Matches std::vector only, std::vector<bool> included; another container type would fall through
// to the JSON library's own conversion.
template <class T>
struct IsList : std::false_type {};
template <class T, class A>
struct IsList<std::vector<T, A>> : std::true_type {};

template <class T>
Value Write(const T& value);
template <class T>
void Read(const Value& v, T& out);

template <class T>
Value Write(const T& value) {
    // The branch is picked at compile time, so only the code that fits T has to compile. Records
    // and lists recurse, which lets a record hold lists of further records without extra code.
    if constexpr (Record<T>) {
        Value object = Value::object();
        value.ForEachField(
            [&](std::string_view name, const auto& member) { object[std::string(name)] = Write(member); });
        return object;
    } else if constexpr (IsList<T>::value) {
        Value array = Value::array();
        for (const auto& element : value) array.push_back(Write(element));
        return array;
    } else if constexpr (std::is_same_v<T, VxWireText>) {
        // Stored as a plain JSON string, which Read takes back through std::string.
        return engine::json::ToValue(value.str());
    } else {
        return engine::json::ToValue(value);
    }
}

// Failure is a thrown ReadError. Records are filled in place, so a throw can leave out half read;
// the callers here discard the whole result in that case.
template <class T>
void Read(const Value& v, T& out) {
    if constexpr (Record<T>) {
        // The message quotes at most 40 characters of the value, so a large wrong value does not
        // flood the log.
        if (!v.is_object()) throw ReadError("a record is not a JSON object: " + v.dump().substr(0, 40));
        out.ForEachField([&](std::string_view name, auto& member) {
            const auto it = v.find(std::string(name));
            // A field missing from the text, such as one added to the record after the save was
            // written, keeps its present value instead of failing.
            if (it != v.end() && !it->is_null()) Read(*it, member);
        });
    } else if constexpr (IsList<T>::value) {
        if (!v.is_array()) throw ReadError("a list is not a JSON array: " + v.dump().substr(0, 40));
        // Built aside and moved in at the end, so a bad element leaves the old list untouched. An
        // empty array does replace it with an empty list.
        T list;
        for (const Value& element : v) {
            // Value-initialised, so numbers start at zero even when the element's text leaves
            // fields out.
            typename T::value_type item{};
            Read(element, item);
            list.push_back(std::move(item));
        }
        out = std::move(list);
    } else if constexpr (std::is_same_v<T, VxWireText>) {
        std::string text;
        Read(v, text);
        out = std::move(text);
    } else {
        auto read = engine::json::FromValue<T>(v);
        // The library reports a failed conversion through an empty result; turning it into a throw
        // lets one catch at the top handle every depth.
        if (!read) throw ReadError("a value of the wrong kind: " + v.dump().substr(0, 40));
        out = std::move(*read);
    }
}

// A member of an object: absent or null keeps the default.
template <class T>
void Get(const Value& object, const char* name, T& out) {
    const auto it = object.find(name);
    if (it != object.end() && !it->is_null()) Read(*it, out);
}

// Returns a reference, either into object, which must outlive it, or to one shared empty value.
// Callers can thus test is_null once for both an absent and a null member.
const Value& Member(const Value& object, const char* name) {
    static const Value none;
    const auto it = object.find(name);
    return it == object.end() ? none : *it;
}

// Keys of number-keyed maps are their decimal text.
template <class K>
K KeyOf(const std::string& text) {
    K key{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), key);
    // The whole text must be used up: "12" gives 12, while "12a", an empty key and a number too
    // large for K all throw.
    if (ec != std::errc() || end != text.data() + text.size())
        throw ReadError("a map key is not a number: " + text);
    return key;
}

Value WriteSlotPresets(const std::vector<std::shared_ptr<VxSlotPreset>>& presets) {
    Value array = Value::array();
    for (const auto& preset : presets) {
        // Null presets and entries are left out, so array positions are not kept; m_index and
        // m_slot carry the numbers.
        if (!preset) continue;
        Value entries = Value::array();
        for (const auto& entry : preset->m_entries)
            if (entry)
                entries.push_back(
                    {{"m_slot", entry->m_slot}, {"m_uid", entry->m_uid}, {"m_code", entry->m_code}});
        array.push_back({{"m_index", preset->m_index}, {"m_entries", std::move(entries)}});
    }
    return array;
}

std::vector<std::shared_ptr<VxSlotPreset>> ReadSlotPresets(const Value& v) {
    std::vector<std::shared_ptr<VxSlotPreset>> presets;
    // Absent or null presets mean an empty list; any other shape but an array is an error.
    if (v.is_null()) return presets;
    if (!v.is_array()) throw ReadError("the presets are not a JSON array");
    for (const Value& p : v) {
        // Each preset and entry becomes a new shared object, so a loaded list has no null
        // pointers.
        auto preset = std::make_shared<VxSlotPreset>();
        Get(p, "m_index", preset->m_index);
        const Value& entries = Member(p, "m_entries");
        if (!entries.is_null() && !entries.is_array())
            throw ReadError("the preset entries are not a JSON array");
        if (entries.is_array()) {
            for (const Value& e : entries) {
                auto entry = std::make_shared<VxSlotEntry>();
                Get(e, "m_slot", entry->m_slot);
                Get(e, "m_uid", entry->m_uid);
                Get(e, "m_code", entry->m_code);
                preset->m_entries.push_back(std::move(entry));
            }
        }
        presets.push_back(std::move(preset));
    }
    return presets;
}

Value WriteItem(const VxItemInfo& item) {
    // Amount and growth count go through their getters and are stored as plain numbers. Row and
    // owner are not written, because the intake sets them again on load.
    return {{"m_uniqueId", item.m_uniqueId},
            {"m_code", item.m_code},
            {"m_amount", item.GetAmount()},
            {"m_enchantLevel", item.m_enchantLevel},
            {"m_serverMark", item.m_serverMark},
            {"m_kindByte", item.m_kindByte},
            {"m_levelValue", item.m_levelValue},
            {"m_rollValue", item.m_rollValue},
            {"m_growthLevel", item.m_growthLevel},
            {"m_growthCount", item.m_growthCount.GetValue()},
            {"m_mark", item.m_mark},
            {"m_runeFlag", item.m_runeFlag}};
}

// Through the character's own item intake, so the row and the owner are set as for a server record.
void ReadItem(const Value& v, VxCharacterInfo& character) {
    if (!v.is_object()) throw ReadError("an item is not a JSON object");
    // Only the key part travels in the record; the remaining values are set on the stored item
    // after the intake.
    VxItemNetInfo record;
    Get(v, "m_uniqueId", record.m_key.m_uniqueId);
    std::int32_t code = 0;
    Get(v, "m_code", code);
    // Read as a signed number and then cast, so a negative code keeps its bit pattern: -1 becomes
    // 4294967295.
    record.m_key.m_itemCode = static_cast<std::uint32_t>(code);
    Get(v, "m_kindByte", record.m_key.m_flag);
    Get(v, "m_levelValue", record.m_key.m_level);
    Get(v, "m_growthCount", record.m_key.m_growthCount);
    // Amount and enchant level start at 0 and are assigned regardless, so a save without them
    // gives 0. The fields read by Get further down keep what the intake left.
    double amount = 0;
    Get(v, "m_amount", amount);
    std::int32_t enchant = 0;
    Get(v, "m_enchantLevel", enchant);
    character.AddItemInfo(record);
    const auto item = character.GetItemByUid(record.m_key.m_uniqueId);
    // An item that cannot be found after the intake fails the whole load instead of vanishing
    // silently from the inventory.
    if (!item) throw ReadError("item " + std::to_string(record.m_key.m_uniqueId) + " was not taken");
    item->SetAmount(amount);
    item->m_enchantLevel = enchant;
    Get(v, "m_serverMark", item->m_serverMark);
    Get(v, "m_rollValue", item->m_rollValue);
    Get(v, "m_growthLevel", item->m_growthLevel);
    Get(v, "m_mark", item->m_mark);
    Get(v, "m_runeFlag", item->m_runeFlag);
}

Value WriteCharacter(const VxCharacterInfo& c) {
    // The keys are spelled by hand here and again in ReadCharacter. A key changed on one side only
    // raises no error: the reader just keeps the default.
    Value o = Value::object();
    o["m_openedAwakenings"] = Write(c.m_openedAwakenings);
    o["m_characterId"] = c.m_characterId;
    o["m_userId"] = c.m_userId;
    o["m_nickname"] = Write(c.m_nickname);
    o["m_markByte"] = c.m_markByte;
    o["m_stateFlag"] = c.m_stateFlag;
    o["m_profileText"] = Write(c.m_profileText);
    o["m_recordMark"] = c.m_recordMark;
    o["m_hunterDataId"] = c.m_hunterDataId;
    o["m_level"] = c.m_level;
    o["m_exp"] = c.m_exp;
    o["m_promotionLevel"] = c.m_promotionLevel;
    Value goods = Value::object();
    // The map key and m_name are stored separately, so both come back even where they differ.
    for (const auto& [name, info] : c.m_goodsInfos)
        if (info) goods[name] = {{"m_name", Write(info->m_name)}, {"m_amount", info->m_amount}};
    o["m_goodsInfos"] = std::move(goods);
    Value passives = Value::object();
    // JSON object keys are text, so id 7 at level 3 is stored as "7": 3, and KeyOf turns the key
    // back into a number.
    for (const auto& [id, level] : c.m_passiveLevels)
        if (level) passives[std::to_string(id)] = level->GetValue();
    o["m_passiveLevels"] = std::move(passives);
    o["m_selectedEquipPreset"] = c.m_selectedEquipPreset;
    o["m_recordPresetIndex"] = c.m_recordPresetIndex;
    o["m_selectedSkillPreset"] = c.m_selectedSkillPreset;
    o["m_equipPresets"] = WriteSlotPresets(c.m_equipPresets);
    o["m_skillPresets"] = WriteSlotPresets(c.m_skillPresets);
    o["m_jackpotMuted"] = c.m_jackpotMuted;
    o["m_recordValue"] = c.m_recordValue;
    o["m_stateByte"] = c.m_stateByte;
    const VxElementDungeonInfo& d = c.m_dungeonInfo;
    o["m_dungeonInfo"] = {{"m_worldBossStage", d.m_worldBossStage},
                          {"m_stageCursor", d.m_stageCursor},
                          {"m_stage", d.m_stage},
                          {"m_stageClearCount", d.m_stageClearCount},
                          {"m_topStage", d.m_topStage},
                          {"m_gatewayStage", d.m_gatewayStage},
                          {"m_elementStage", d.m_elementStage},
                          {"m_openedElements", Write(d.m_openedElements)}};
    Value ints = Value::object();
    for (const auto& [key, value] : c.m_intValues) ints[std::to_string(key)] = value;
    o["m_intValues"] = std::move(ints);
    o["m_spareIntA"] = c.m_spareIntA;
    Value items = Value::array();
    for (const auto& item : c.m_items)
        if (item) items.push_back(WriteItem(*item));
    o["m_items"] = std::move(items);
    o["m_spareIntB"] = c.m_spareIntB;
    o["m_spareIntC"] = c.m_spareIntC;
    o["m_codeList"] = Write(c.m_codeList);
    o["m_uidList"] = Write(c.m_uidList);
    Value buffs = Value::array();
    for (const auto& buff : c.m_buffInfos)
        if (buff) buffs.push_back(Write(*buff));
    o["m_buffInfos"] = std::move(buffs);
    Value records = Value::array();
    // The map key is not written; the reader takes it from each record's m_kind.
    for (const auto& [kind, record] : c.m_recordInfos)
        if (record) records.push_back(Write(*record));
    o["m_recordInfos"] = std::move(records);
    Value flags = Value::array();
    // A flag is known only by its position, so reordering the flags would change the meaning of
    // existing saves.
    for (bool flag : c.m_flags) flags.push_back(flag);
    o["m_flags"] = std::move(flags);
    return o;
}

std::shared_ptr<VxCharacterInfo> ReadCharacter(const Value& o) {
    if (!o.is_object()) throw ReadError("a character is not a JSON object");
    // Starts from a default character, so members missing from the text keep their constructed
    // values. An exception releases the partly read object.
    auto c = std::make_shared<VxCharacterInfo>();
    // Items first: an experience entry among them sets m_exp, which the saved value then replaces.
    const Value& items = Member(o, "m_items");
    if (!items.is_null() && !items.is_array()) throw ReadError("the items are not a JSON array");
    if (items.is_array())
        for (const Value& item : items) ReadItem(item, *c);
    Get(o, "m_openedAwakenings", c->m_openedAwakenings);
    Get(o, "m_characterId", c->m_characterId);
    Get(o, "m_userId", c->m_userId);
    Get(o, "m_nickname", c->m_nickname);
    Get(o, "m_markByte", c->m_markByte);
    Get(o, "m_stateFlag", c->m_stateFlag);
    Get(o, "m_profileText", c->m_profileText);
    Get(o, "m_recordMark", c->m_recordMark);
    Get(o, "m_hunterDataId", c->m_hunterDataId);
    Get(o, "m_level", c->m_level);
    Get(o, "m_exp", c->m_exp);
    Get(o, "m_promotionLevel", c->m_promotionLevel);
    // The name declared in the condition is also visible in the else branch. An object is read,
    // null or absent is skipped, and anything else is an error.
    if (const Value& goods = Member(o, "m_goodsInfos"); goods.is_object()) {
        for (const auto& [name, g] : goods.items()) {
            auto info = std::make_shared<VxGoodsInfo>();
            Get(g, "m_name", info->m_name);
            Get(g, "m_amount", info->m_amount);
            // Replaces whatever already stands under this name, including anything the items step
            // put there.
            c->m_goodsInfos[name] = std::move(info);
        }
    } else if (!goods.is_null()) {
        throw ReadError("the goods are not a JSON object");
    }
    if (const Value& passives = Member(o, "m_passiveLevels"); passives.is_object()) {
        for (const auto& [key, level] : passives.items()) {
            std::int64_t value = 0;
            Read(level, value);
            // The level object is fetched or created first and then overwritten, so a level
            // already present takes the saved value.
            c->GetOrAddPassiveLevel(KeyOf<std::int32_t>(key))->SetValue(value);
        }
    } else if (!passives.is_null()) {
        throw ReadError("the passive levels are not a JSON object");
    }
    Get(o, "m_selectedEquipPreset", c->m_selectedEquipPreset);
    Get(o, "m_recordPresetIndex", c->m_recordPresetIndex);
    Get(o, "m_selectedSkillPreset", c->m_selectedSkillPreset);
    // Unlike Get, this assigns in every case: without saved presets the list ends up empty.
    c->m_equipPresets = ReadSlotPresets(Member(o, "m_equipPresets"));
    c->m_skillPresets = ReadSlotPresets(Member(o, "m_skillPresets"));
    Get(o, "m_jackpotMuted", c->m_jackpotMuted);
    Get(o, "m_recordValue", c->m_recordValue);
    Get(o, "m_stateByte", c->m_stateByte);
    if (const Value& d = Member(o, "m_dungeonInfo"); !d.is_null()) {
        if (!d.is_object()) throw ReadError("the dungeon progress is not a JSON object");
        VxElementDungeonInfo& info = c->m_dungeonInfo;
        Get(d, "m_worldBossStage", info.m_worldBossStage);
        Get(d, "m_stageCursor", info.m_stageCursor);
        Get(d, "m_stage", info.m_stage);
        Get(d, "m_stageClearCount", info.m_stageClearCount);
        Get(d, "m_topStage", info.m_topStage);
        Get(d, "m_gatewayStage", info.m_gatewayStage);
        Get(d, "m_elementStage", info.m_elementStage);
        Get(d, "m_openedElements", info.m_openedElements);
    }
    if (const Value& ints = Member(o, "m_intValues"); ints.is_object()) {
        // The map entry is created by the lookup and filled in place; a bad key or value throws
        // and the whole character is dropped.
        for (const auto& [key, value] : ints.items()) Read(value, c->m_intValues[KeyOf<std::int32_t>(key)]);
    } else if (!ints.is_null()) {
        throw ReadError("the number values are not a JSON object");
    }
    Get(o, "m_spareIntA", c->m_spareIntA);
    Get(o, "m_spareIntB", c->m_spareIntB);
    Get(o, "m_spareIntC", c->m_spareIntC);
    Get(o, "m_codeList", c->m_codeList);
    Get(o, "m_uidList", c->m_uidList);
    // Read works on plain vectors, not on shared pointers, so the buffs are read by value and then
    // each moved into its own shared object.
    std::vector<VxBuffNetInfo> buffs;
    Get(o, "m_buffInfos", buffs);
    for (VxBuffNetInfo& buff : buffs)
        c->m_buffInfos.push_back(std::make_shared<VxBuffNetInfo>(std::move(buff)));
    std::vector<VxHunterRecordInfo> records;
    Get(o, "m_recordInfos", records);
    // The right side of an assignment runs first, so m_kind is read after the move and relies on
    // the move leaving that number in place. Of two records with one kind, the later wins.
    for (VxHunterRecordInfo& record : records)
        c->m_recordInfos[static_cast<VxHunterRecordKind>(record.m_kind)] =
            std::make_shared<VxHunterRecordInfo>(std::move(record));
    std::vector<bool> flags;
    Get(o, "m_flags", flags);
    // Copies up to the shorter length: with 3 saved flags and 5 in the character, the last two
    // keep their defaults; surplus saved flags are ignored.
    for (std::size_t i = 0; i < flags.size() && i < c->m_flags.size(); ++i) c->m_flags[i] = flags[i];
    return c;
}

}  // namespace

// ---- the single-game save ----

std::string VxIOSystem::AccountToText(const VxMyInfo& info) {
    Value o = Value::object();
    // m_authToken stays out: a secret is never stored in the clear.
    o["m_authMail"] = Write(info.m_authMail);
    o["m_gameCenterId"] = Write(info.m_gameCenterId);
    o["m_gameCenterKeyUrl"] = Write(info.m_gameCenterKeyUrl);
    o["m_gameCenterSignature"] = Write(info.m_gameCenterSignature);
    o["m_gameCenterSalt"] = Write(info.m_gameCenterSalt);
    o["m_gameCenterTimestamp"] = info.m_gameCenterTimestamp;
    o["m_accountId"] = info.m_accountId;
    o["m_selectedCharacterId"] = info.m_selectedCharacterId;
    o["m_vipValue"] = info.m_vipValue;
    o["m_cp"] = info.m_cp;
    o["m_paymentCount"] = info.m_paymentCount;
    Value daily = Value::array();
    // Null daily records and null characters are skipped, so the arrays hold only objects.
    for (const auto& record : info.m_dailyActiveInfos)
        if (record) daily.push_back(Write(*record));
    o["m_dailyActiveInfos"] = std::move(daily);
    Value characters = Value::array();
    for (const auto& character : info.m_characterInfos)
        if (character) characters.push_back(WriteCharacter(*character));
    o["m_characterInfos"] = std::move(characters);
    return engine::json::Dump(o);
}

// Returns a record only when everything was read; otherwise the result is empty and why holds the
// reason. On success why is left as it was.
std::optional<VxMyInfo> VxIOSystem::AccountFromText(std::string_view text, std::string& why) {
    const std::optional<Value> parsed = engine::json::Parse(text);
    if (!parsed) return why = "not JSON, or cut short", std::nullopt;
    try {
        const Value& o = *parsed;
        if (!o.is_object()) throw ReadError("the account record is not a JSON object");
        // The token is not part of the text, so the returned record has its default value there.
        VxMyInfo info;
        Get(o, "m_authMail", info.m_authMail);
        Get(o, "m_gameCenterId", info.m_gameCenterId);
        Get(o, "m_gameCenterKeyUrl", info.m_gameCenterKeyUrl);
        Get(o, "m_gameCenterSignature", info.m_gameCenterSignature);
        Get(o, "m_gameCenterSalt", info.m_gameCenterSalt);
        Get(o, "m_gameCenterTimestamp", info.m_gameCenterTimestamp);
        Get(o, "m_accountId", info.m_accountId);
        Get(o, "m_selectedCharacterId", info.m_selectedCharacterId);
        Get(o, "m_vipValue", info.m_vipValue);
        Get(o, "m_cp", info.m_cp);
        Get(o, "m_paymentCount", info.m_paymentCount);
        std::vector<VxDailyActiveInfo> daily;
        Get(o, "m_dailyActiveInfos", daily);
        for (VxDailyActiveInfo& record : daily)
            info.m_dailyActiveInfos.push_back(std::make_shared<VxDailyActiveInfo>(std::move(record)));
        const Value& characters = Member(o, "m_characterInfos");
        if (!characters.is_null() && !characters.is_array())
            throw ReadError("the characters are not a JSON array");
        if (characters.is_array())
            for (const Value& character : characters)
                info.m_characterInfos.push_back(ReadCharacter(character));
        return info;
    } catch (const std::exception& e) {
        // Catching std::exception also covers errors raised by the libraries, not only the
        // ReadError thrown above.
        why = e.what();
        return std::nullopt;
    }
}

std::string VxIOSystem::TutorialToText(const VxTutorialInfo& info) {
    return engine::json::Dump(
        Value{{"m_questId", info.m_questId}, {"m_progressCount", info.m_progressCount}});
}

// Same contract as AccountFromText. An empty object "{}" is accepted and gives the default
// progress.
std::optional<VxTutorialInfo> VxIOSystem::TutorialFromText(std::string_view text, std::string& why) {
    const std::optional<Value> parsed = engine::json::Parse(text);
    if (!parsed) return why = "not JSON, or cut short", std::nullopt;
    try {
        if (!parsed->is_object()) throw ReadError("the tutorial record is not a JSON object");
        VxTutorialInfo info;
        Get(*parsed, "m_questId", info.m_questId);
        Get(*parsed, "m_progressCount", info.m_progressCount);
        return info;
    } catch (const std::exception& e) {
        why = e.what();
        return std::nullopt;
    }
}

void VxIOSystem::Save() {
    // The two parts are stored independently; if a system does not exist, its earlier text stays
    // in the preferences.
    if (VxMy* my = VxMy::Instance())
        engine::Prefs::SetString(KEY_SINGLE_GAME_DATA, AccountToText(my->m_myInfo));
    if (VxTutorialSystem* tutorial = VxTutorialSystem::Instance())
        engine::Prefs::SetString(KEY_SINGLE_TUTORIAL_INFO, TutorialToText(tutorial->Info()));
}

bool VxIOSystem::Load() {
    // Nothing live changes until both texts are parsed and the account holder is found, so each
    // return of false leaves the running game as it was.
    const std::string account = engine::Prefs::GetString(KEY_SINGLE_GAME_DATA);
    if (account.empty()) {
        m_loadError = "no save is stored";
        return false;
    }
    std::string why;
    std::optional<VxMyInfo> info = AccountFromText(account, why);
    if (!info) {
        m_loadError = std::string(KEY_SINGLE_GAME_DATA) + ": " + why;
        return false;
    }
    std::optional<VxTutorialInfo> tutorial;
    const std::string progress = engine::Prefs::GetString(KEY_SINGLE_TUTORIAL_INFO);
    // Missing progress is no error, and the live tutorial then stays unchanged. Progress that is
    // present but unreadable fails the load even when the account text is good.
    if (!progress.empty()) {
        tutorial = TutorialFromText(progress, why);
        if (!tutorial) {
            m_loadError = std::string(KEY_SINGLE_TUTORIAL_INFO) + ": " + why;
            return false;
        }
    }
    VxMy* my = VxMy::Instance();
    if (!my) {
        m_loadError = "no account record to load into";
        return false;
    }
    // Replaces the record as a whole, with newly built characters; a shared pointer kept elsewhere
    // still refers to the old object.
    my->m_myInfo = std::move(*info);
    // Without a tutorial system the parsed progress is dropped and the load still succeeds.
    if (tutorial)
        if (VxTutorialSystem* system = VxTutorialSystem::Instance()) system->Info() = *tutorial;
    m_loadError.clear();
    return true;
}

void VxIOSystem::Reset() {
    // Clears every preference, not just the save, so the ad time and the ban slots go too. The
    // account in memory is not touched.
    engine::Prefs::DeleteAll();
}

void VxIOSystem::SaveAdRemainTime() {
    // The text form has to stay readable by TryParse in GetAdRemainTime, or the cool-down counts
    // as over.
    engine::Prefs::SetString(KEY_AD_REMAIN_TIME, engine::text::DateTime::Now().ToString());
}

double VxIOSystem::GetAdRemainTime() const {
    const engine::text::DateTime now = engine::text::DateTime::Now();
    // No stored time, or one that cannot be parsed, means no waiting.
    if (!engine::Prefs::HasKey(KEY_AD_REMAIN_TIME)) return 0.0;
    const auto last = engine::text::DateTime::TryParse(engine::Prefs::GetString(KEY_AD_REMAIN_TIME));
    if (!last) return 0.0;
    const double remaining = AD_COOL_DOWN_SECONDS - (now - *last).TotalSeconds();
    // Ten seconds after the save, the full cool-down less 10 remains. If the clock was set back,
    // the difference turns negative, and the clamp limits the wait to one full cool-down.
    return std::clamp(remaining, 0.0, AD_COOL_DOWN_SECONDS);
}

// Returns 0 when the name was stored, 1 when it is already held and 2 when all slots are taken.
int VxIOSystem::AddBan(const std::string& name) {
    // Slots count from 1, so 0 can stand for no free slot found.
    int freeSlot = 0;
    for (int slot = 1; slot <= BAN_SLOTS; ++slot) {
        const std::string held = engine::Prefs::GetString(BanKey(slot));
        if (held.empty()) {
            // Only the first gap is remembered and the scan goes on, since the name may sit in a
            // later slot: with slot 1 empty and the name in slot 3, the result is 1.
            if (freeSlot == 0) freeSlot = slot;
            continue;
        }
        if (held == name) return 1;
    }
    if (freeSlot == 0) return 2;
    engine::Prefs::SetString(BanKey(freeSlot), name);
    return 0;
}

void VxIOSystem::ReleaseBan(const std::string& name) {
    for (int slot = 1; slot <= BAN_SLOTS; ++slot) {
        // An unknown name runs through all slots and changes nothing.
        if (engine::Prefs::GetString(BanKey(slot)) != name) continue;
        // The slot is emptied in place without moving the others; AddBan treats the empty text as
        // free. One match is enough, because AddBan refuses a name already held.
        engine::Prefs::SetString(BanKey(slot), "");
        return;
    }
}
