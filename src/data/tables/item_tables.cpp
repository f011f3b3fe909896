/*
 * Loads items, tier names and item sets, and answers look-ups on them. ReadItemRow fills an item
 * and its option link from one row, then files them according to the register flag: a registered
 * item is found by code and by name and may join a list for its kind, while an unregistered one is
 * found by name alone. All these holdings share one record per item. Queries return null, an empty
 * text or an empty list when nothing matches. Static helpers map kinds, names, codes, tiers and
 * grades to indices, colors and sprite names without using the tables.
 */
#include "data/tables/item_tables.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "data/reader/constants.h"
#include "data/reader/data_manager.h"
#include "data/tables/row_columns.h"

using W = VxTypeWord;

// ---- layouts ------------------------------------------------------------------------------------

namespace {
// Empty option-name columns are dropped.
void ReadLinkOption(VxRowCursor& c, VxItemRow& r) {
    // Storage that Text may use for the view it returns, so it has to live until the name has been
    // copied into the list.
    std::string repaired;
    const std::string_view name = VxRowReads::Text(c, repaired);
    // Later names close up over an empty column: with option_1 and option_3 filled and option_2
    // empty, OptionNames holds two names at positions 0 and 1. A position is therefore not the
    // column number.
    if (!name.empty()) vxcol::detail::Growing(r.link->OptionNames).emplace_back(name);
}
}  // namespace

const VxLayout<VxItemRow>& VxItemRow::Layout() {
    using R = VxItemRow;
    using D = VxItemData;
    using L = VxItemOptionLinkData;
    // One row feeds two records: the entries write through the item and link pointers of
    // VxItemRow, which must both be set before Read. The register column goes into the temporary
    // row itself, as it only steers the filing. The six option columns share one function and are
    // appended in the order listed here.
    static const VxLayout<VxItemRow> layout{
        vxrow::InNumber<W::I32, &R::item, &D::Code>("code"),
        vxrow::In<&R::item, &D::Name>("name"),
        vxrow::In<&R::item, &D::IsUseCapped>("use_cap"),
        vxrow::In<&R::item, &D::Kind>("kind"),
        vxrow::In<&R::item, &D::SubKind>("sub_kind"),
        vxrow::In<&R::item, &D::UseKind>("use_kind"),
        vxrow::In<&R::item, &D::EquipSlot>("equip_slot"),
        vxrow::InNumber<W::I32, &R::item, &D::Tier>("tier"),
        vxrow::InNumber<W::I32, &R::item, &D::Score>("score"),
        vxrow::In<&R::item, &D::DescKey>("desc_key"),
        vxrow::In<&R::item, &D::Text11>("text_11"),
        vxcol::I32<&R::registerFlag>("register"),
        vxrow::In<&R::item, &D::IsListed>("listed"),
        vxrow::In<&R::item, &D::ShowInInventory>("in_inventory"),
        vxrow::In<&R::item, &D::ModelName>("model"),
        vxrow::In<&R::item, &D::SubModelName>("sub_model"),
        vxrow::In<&R::item, &D::IconName>("icon"),
        vxrow::In<&R::item, &D::ActionSetName>("action_set"),
        vxrow::InNumber<W::F32, &R::item, &D::AttacksPerSecond>("attacks_per_second"),
        vxrow::InNumber<W::F32, &R::item, &D::AttackRange>("attack_range"),
        vxrow::InNumber<W::I32, &R::item, &D::Grade>("grade"),
        vxrow::InNumber<W::I32, &R::item, &D::MaxCount>("max_count"),
        vxrow::InNumber<W::I32, &R::item, &D::MaxEnchantLevel>("max_enchant"),
        vxrow::In<&R::item, &D::SkillKey>("skill_key"),
        vxrow::InNumber<W::I16, &R::link, &L::Count25>("count_25"),
        vxrow::InNumber<W::I16, &R::link, &L::Count26>("count_26"),
        vxrow::In<&R::link, &L::Text27>("text_27"),
        vxcol::Custom<R, &ReadLinkOption>("option_1", W::STR),
        vxcol::Custom<R, &ReadLinkOption>("option_2", W::STR),
        vxcol::Custom<R, &ReadLinkOption>("option_3", W::STR),
        vxcol::Custom<R, &ReadLinkOption>("option_4", W::STR),
        vxcol::Custom<R, &ReadLinkOption>("option_5", W::STR),
        vxcol::Custom<R, &ReadLinkOption>("option_6", W::STR),
        vxrow::In<&R::link, &L::SetName>("set_name"),
    };
    return layout;
}

const VxLayout<VxItemTierData>& VxItemTierData::Layout() {
    using R = VxItemTierData;
    static const VxLayout<VxItemTierData> layout{
        vxcol::I32<&R::Tier>("tier"),
        vxcol::Str<&R::KoreanName>("korean_name"),
        vxcol::Str<&R::OtherName>("other_name"),
    };
    return layout;
}

namespace {
template <int I>
void ReadSetOption(VxRowCursor& c, VxItemSetData& r) {
    VxRowReads::AssignStr(r.OptionNames[I], c);
}
}  // namespace

const VxLayout<VxItemSetData>& VxItemSetData::Layout() {
    using R = VxItemSetData;
    static const VxLayout<VxItemSetData> layout{
        vxcol::Str<&R::Name>("name"),
        vxcol::I32<&R::Number2>("number_2"),
        vxcol::I16<&R::Number3>("number_3"),
        vxcol::Custom<R, &ReadSetOption<0>>("option_2_pieces", W::STR),
        vxcol::Custom<R, &ReadSetOption<1>>("option_3_pieces", W::STR),
        vxcol::Custom<R, &ReadSetOption<2>>("option_4_pieces", W::STR),
        vxcol::Custom<R, &ReadSetOption<3>>("option_5_pieces", W::STR),
        vxcol::Custom<R, &ReadSetOption<4>>("option_6_pieces", W::STR),
        vxcol::Custom<R, &ReadSetOption<5>>("option_7_pieces", W::STR),
        vxcol::Custom<R, &ReadSetOption<6>>("option_8_pieces", W::STR),
    };
    return layout;
}

// ---- row readers --------------------------------------------------------------------------------

// Both records are made before the row is read, so its columns are read where they are kept.
void VxItemTables::ReadItemRow(VxDataManager& dm) {
    auto item = VxNewRecord<VxItemData>(dm);
    auto link = VxNewRecord<VxItemOptionLinkData>(dm);
    // The row only borrows both records; item and link stay the owners while the columns are read.
    VxItemRow row{item.get(), link.get()};
    VxItemRow::Layout().Read(dm, row);
    // The code column fills the item only, so the link gets its copy here.
    link->Code = item->Code;

    // Exactly 1 registers an item; 0, 2 or any other value does not.
    const bool registered = row.registerFlag == 1;
    if (registered) {
        // The link is handed over for good here, and its pointer is not used again on this path.
        // The item's pointer is copied in the calls that follow because more holdings need it.
        vxrow::AddUnique(m_itemOptionLinkTable, item->Code, std::move(link), "item code");
        vxrow::AddUnique(m_itemDataTable, item->Code, item, "item code");
        if (item->Kind == VxItemKind::HOLY)
            m_holyItemDataTable.push_back(item);
        else if (item->Kind == VxItemKind::WEAR && item->SubKind == VxItemSubKind::ARMOR)
            m_armorItemTable.push_back(item);
    } else {
        *link = {};  // an unregistered item keeps no link: its texts are released
    }
    // Done for both cases, so a name must be unique across registered and unregistered items
    // together. This is the one table in which an unregistered item can be found.
    vxrow::AddUnique(m_itemDataNameTable, item->Name, item, "item name");
    if (!registered) return;
    // Holy and armor items were listed above and end in the default case, as do kinds without a
    // list, such as WEAPON. Each case may move the pointer because nothing reads item afterwards.
    switch (item->Kind) {
        case VxItemKind::SKILL:
            m_skillItemTable.push_back(std::move(item));
            break;
        case VxItemKind::RUNE:
            m_runeItemDataTable.push_back(std::move(item));
            break;
        case VxItemKind::CONSUMABLE:
            m_materialItemTable.push_back(std::move(item));
            break;
        default:
            break;
    }
}

void VxItemTables::ReadItemTierInfoRow(VxDataManager& dm) {
    auto row = VxNewRecord<VxItemTierData>(dm);
    VxItemTierData::Layout().Read(dm, *row);
    // Taken before the move, since the key and the moved row are arguments of one call.
    const std::int32_t tier = row->Tier;
    vxrow::AddUnique(m_itemTierTable, tier, std::move(row), "tier");
}

void VxItemTables::ReadOptionSetRow(VxDataManager& dm) {
    auto row = VxNewRecord<VxItemSetData>(dm);
    VxItemSetData::Layout().Read(dm, *row);
    // A copy of the text, so the key does not depend on the record that is moved in the next call.
    const std::string name = row->Name;
    vxrow::AddUnique(m_itemSetTable, name, std::move(row), "set name");
}

// ---- queries ------------------------------------------------------------------------------------

const VxItemData* VxItemTables::GetItemData(std::int32_t code) const {
    // Null also for the code of an unregistered item, which GetItemDataByString can still find.
    const auto* row = m_itemDataTable.Find(code);
    return row ? row->get() : nullptr;
}

const VxItemData* VxItemTables::GetItemDataByString(const std::string& name) const {
    const auto* row = m_itemDataNameTable.Find(name);
    return row ? row->get() : nullptr;
}

std::vector<const VxItemData*> VxItemTables::GetItemDatasByTypeAndTier(VxItemSubKind subKind,
                                                                       std::int32_t tier) const {
    std::vector<const VxItemData*> out;
    // Walks the whole code table on each call and compares both fields, so the result is in table
    // order and holds registered items only. No match gives an empty list.
    for (const auto& [code, item] : m_itemDataTable)
        if (item->SubKind == subKind && item->Tier == tier) out.push_back(item.get());
    return out;
}

int VxItemTables::GetHolyItemMaxCount() const {
    // Counts the registered HOLY items; valid positions run from 0 to one below this number.
    return static_cast<int>(m_holyItemDataTable.size());
}

const VxItemData* VxItemTables::GetHolyItemData(int position) const {
    // A position is the place in loading order, not an item code. With three holy items, 0 to 2
    // are valid and -1 or 3 gives null. The test for negative values must precede the cast, which
    // would turn -1 into a huge index.
    if (position < 0 || position >= GetHolyItemMaxCount()) return nullptr;
    return m_holyItemDataTable[static_cast<std::size_t>(position)].get();
}

std::string VxItemTables::GetTierName(std::int32_t tier) const {
    const auto* row = m_itemTierTable.Find(tier);
    if (!row) return {};
    // The language flag is read at each call, so the answer follows its current value.
    return VxDataManager::m_isKorean ? (*row)->KoreanName : (*row)->OtherName;
}

const VxItemSetData* VxItemTables::GetItemSetData(const std::string& setName) const {
    const auto* row = m_itemSetTable.Find(setName);
    return row ? row->get() : nullptr;
}

const VxItemOptionLinkData* VxItemTables::GetItemOptionLinkData(std::int32_t code) const {
    // Links are kept under the item's code, and only for registered items.
    const auto* row = m_itemOptionLinkTable.Find(code);
    return row ? row->get() : nullptr;
}

bool VxItemTables::IsItemFindReward(const std::string& name) const {
    // Tells whether an entry exists without handing it out; GetItemFindRewardData searches the
    // same table.
    return m_itemFindRewardTable.Contains(name);
}

const VxItemFindRewardData* VxItemTables::GetItemFindRewardData(const std::string& name) const {
    const auto* row = m_itemFindRewardTable.Find(name);
    return row ? row->get() : nullptr;
}

const VxItemExtractionData* VxItemTables::GetItemExtractionData(const std::string& name) const {
    const auto* row = m_itemExtractionTable.Find(name);
    return row ? row->get() : nullptr;
}

// ---- static helpers -----------------------------------------------------------------------------

int VxItemData::GetMountIndexByKind(VxItemKind kind) {
    // Kinds other than these two give -1, which a caller must test before using the result as an
    // index.
    switch (kind) {
        case VxItemKind::WEAPON:
            return 0;
        case VxItemKind::ACCESSORY:
            return 1;
        default:
            return -1;
    }
}

bool VxItemData::IsGambleSubKind(VxItemSubKind subKind) {
    return subKind == VxItemSubKind::SWORD || subKind == VxItemSubKind::RING ||
           subKind == VxItemSubKind::SKILL_BOOK;
}

bool VxItemData::IsExpName(std::string_view name) {
    // Compares the whole name exactly; IsExpCode makes the same test for callers that hold a code.
    return name == VxGameConstants::EXP_GOODS_NAME;
}

bool VxItemData::IsExpCode(std::int32_t code) {
    return code == VxGameConstants::EXP_CODE;
}

bool VxItemData::IsDiamondOrGoldCode(std::int32_t code) {
    return code == VxGameConstants::DIAMOND_CODE || code == VxGameConstants::GOLD_CODE;
}

int VxItemData::GetTierByName(std::string_view text) {
    // The position in this list plus one is the tier, so the order of the words matters, and the
    // loop bound of 7 must match their number.
    static constexpr std::string_view words[] = {"일반", "고급", "희귀", "영웅", "전설", "신화", "불멸"};
    // A word counts wherever it stands in the text. The order of the list decides, not the order
    // in the text: if both "일반" and "전설" occur, the result is 1, even when "전설" comes first. With
    // "전설" alone it is 5.
    for (int i = 0; i < 7; ++i)
        if (text.find(words[i]) != std::string_view::npos) return i + 1;
    return 0;
}

namespace {
struct TierLook {
    std::string_view color;
    std::string_view gradation;
    std::string_view glow;
};

// Returns a reference to static data, so it stays valid after the call.
const TierLook& LookOf(int tier) {
    static const TierLook looks[] = {
        {"#61953AFF", "frame_slot_gradation_1", "frame_slot_glow_1"},  // tier 2
        {"#278AE0FF", "frame_slot_gradation_2", "frame_slot_glow_2"},
        {"#B92A2AFF", "frame_slot_gradation_3", "frame_slot_glow_3"},
        {"#7C34A5FF", "frame_slot_gradation_4", "frame_slot_glow_4"},
        {"#D59C36FF", "frame_slot_gradation_5", "frame_slot_glow_5"},
        {"#34E3C2FF", "frame_slot_gradation_6", "frame_slot_glow_6"},  // tier 7
    };
    static const TierLook other{"#BDB19DFF", "empty", "empty"};
    // Tier 2 is element 0 and tier 7 element 5, so tier 4 gets looks[2], whose sprite names end in
    // 3. Tiers outside 2 to 7, such as 1 or 8, get the neutral look. The bounds must change
    // together with the list.
    return tier >= 2 && tier <= 7 ? looks[tier - 2] : other;
}
}  // namespace

engine::Color VxItemData::GetTierColor(int tier) {
    engine::Color color(1.0f, 1.0f, 1.0f, 1.0f);
    // The hex text carries its alpha as the last two digits; tier 5 parses "#7C34A5FF". The color
    // starts out as opaque white.
    engine::Color::TryParseHtml(LookOf(tier).color, color);
    return color;
}

std::string VxItemData::GetTierGradationSprite(int tier) {
    return std::string(LookOf(tier).gradation);
}

std::string VxItemData::GetTierGlowSprite(int tier) {
    return std::string(LookOf(tier).glow);
}

std::string VxItemData::GetTierColorCode(VxItemGrade grade) {
    // Takes a grade, not a tier, and has its own colors, unrelated to LookOf. The codes are six
    // digits without "#" or alpha, so they do not have the form of the texts given to TryParseHtml
    // above.
    switch (grade) {
        case VxItemGrade::RARE:
            return "4086FF";
        case VxItemGrade::LEGEND:
            return "FF6034";
        case VxItemGrade::MYTH:
            return "FF00C4";
        case VxItemGrade::IMMORTAL:
        case VxItemGrade::EXTENSION:
            return "FF0000";
        // Grades not named above share this color.
        default:
            return "825F34";
    }
}

// ---- the manager's readers and queries of these tables ------------------------------------------

void VxDataManager::ReadOptionSetRow(int, int) {
    // The ints are unused here as well: the reader works at the manager's read position.
    m_itemTables->ReadOptionSetRow(*this);
}

void VxDataManager::ReadItemTierInfoRow(int, int) {
    m_itemTables->ReadItemTierInfoRow(*this);
}

void VxDataManager::ReadItemRow(int, int) {
    m_itemTables->ReadItemRow(*this);
}

const VxItemData* VxDataManager::GetItemData(std::int32_t code) const {
    return m_itemTables->GetItemData(code);
}

const VxItemData* VxDataManager::GetItemDataByString(const std::string& name) const {
    return m_itemTables->GetItemDataByString(name);
}

std::vector<const VxItemData*> VxDataManager::GetItemDatasByTypeAndTier(VxItemSubKind subKind,
                                                                        std::int32_t tier) const {
    // The list is built anew for each call; the pointers in it still refer to records the tables
    // own.
    return m_itemTables->GetItemDatasByTypeAndTier(subKind, tier);
}

int VxDataManager::GetHolyItemMaxCount() const {
    return m_itemTables->GetHolyItemMaxCount();
}

const VxItemData* VxDataManager::GetHolyItemData(int position) const {
    return m_itemTables->GetHolyItemData(position);
}

std::string VxDataManager::GetTierName(std::int32_t tier) const {
    return m_itemTables->GetTierName(tier);
}

const VxItemSetData* VxDataManager::GetItemSetData(const std::string& setName) const {
    return m_itemTables->GetItemSetData(setName);
}

const VxItemOptionLinkData* VxDataManager::GetItemOptionLinkData(std::int32_t code) const {
    return m_itemTables->GetItemOptionLinkData(code);
}

bool VxDataManager::IsItemFindReward(const std::string& name) const {
    return m_itemTables->IsItemFindReward(name);
}

const VxItemFindRewardData* VxDataManager::GetItemFindRewardData(const std::string& name) const {
    return m_itemTables->GetItemFindRewardData(name);
}

const VxItemExtractionData* VxDataManager::GetItemExtractionData(const std::string& name) const {
    return m_itemTables->GetItemExtractionData(name);
}
