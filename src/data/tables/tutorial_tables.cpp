/*
 * Binds the columns of four tables to row fields, files the rows and answers queries from the
 * holdings. A row passes from a VxDataManager reader to the VxTutorialTables reader of the same
 * name, which makes an empty row, has its Layout fill it from the manager and only then files it,
 * since the key comes from the row itself. Queries take the same route through the manager.
 */
#include "data/tables/tutorial_tables.h"

#include <memory>
#include <utility>

#include "data/reader/data_manager.h"
#include "data/reader/table_layout.h"
#include "data/tables/table_holdings.h"
#include "engine/text/unicode.h"

const VxLayout<VxTutorialQuestData>& VxTutorialQuestData::Layout() {
    using T = VxTutorialQuestData;
    // Built once, on the first call, and shared by every later read, so it must hold nothing of a
    // single row. The eight reward columns are all bound to the one rewards list, each name before
    // its amount.
    static const VxLayout<T> layout{
        vxcol::I32<&T::id>("id"),
        vxcol::Enum<&T::questType>("quest_type"),
        vxcol::Str<&T::textA>("text_a"),
        vxcol::I32<&T::targetCount>("target_count"),
        vxcol::EntryName<&T::rewards>("reward_1"),
        vxcol::EntryAmount<&T::rewards>("reward_1_amount"),
        vxcol::EntryName<&T::rewards>("reward_2"),
        vxcol::EntryAmount<&T::rewards>("reward_2_amount"),
        vxcol::EntryName<&T::rewards>("reward_3"),
        vxcol::EntryAmount<&T::rewards>("reward_3_amount"),
        vxcol::EntryName<&T::rewards>("reward_4"),
        vxcol::EntryAmount<&T::rewards>("reward_4_amount"),
    };
    return layout;
}

const VxLayout<VxGameModeData>& VxGameModeData::Layout() {
    using G = VxGameModeData;
    static const VxLayout<G> layout{
        vxcol::I32<&G::id>("id"),        vxcol::I32<&G::intA>("int_a"),   vxcol::I32<&G::intB>("int_b"),
        vxcol::I32<&G::intC>("int_c"),   vxcol::Str<&G::textA>("text_a"), vxcol::Str<&G::textB>("text_b"),
        vxcol::Str<&G::textC>("text_c"), vxcol::Str<&G::textD>("text_d"),
    };
    return layout;
}

const VxLayout<VxGuideMessageRow>& VxGuideMessageRow::Layout() {
    static const VxLayout<VxGuideMessageRow> layout{
        vxcol::I32<&VxGuideMessageRow::id>("id"),
        vxcol::Str<&VxGuideMessageRow::message>("message"),
    };
    return layout;
}

const VxLayout<VxSlangRow>& VxSlangRow::Layout() {
    static const VxLayout<VxSlangRow> layout{
        vxcol::Str<&VxSlangRow::word>("word"),
    };
    return layout;
}

void VxTutorialTables::ReadTutorialRow(VxDataManager& dm) {
    auto row = VxNewRecord<VxTutorialQuestData>(dm);
    VxTutorialQuestData::Layout().Read(dm, *row);
    // A second row with id 7 throws VxTableParseError with "tutorial quest id '7' repeats", and
    // the first row stays filed. The refused record still sits in its pool block and goes when the
    // manager does.
    VxAddRow(m_tutorialQuestTable, row->id, std::move(row), "tutorial quest id");
}

void VxTutorialTables::ReadContentsRow(VxDataManager& dm) {
    auto row = VxNewRecord<VxGameModeData>(dm);
    VxGameModeData::Layout().Read(dm, *row);
    VxAddRow(m_gameModeTable, row->id, std::move(row), "contents id");
}

void VxTutorialTables::ReadGuideRow(VxDataManager& dm) {
    VxGuideMessageRow row;
    VxGuideMessageRow::Layout().Read(dm, row);
    // Only the message is held, under the id as its key, so the row is a local here and not a pool
    // record.
    VxAddRow(m_guideMessageTable, row.id, std::move(row.message), "guide message id");
}

void VxTutorialTables::ReadSlangRow(VxDataManager& dm) {
    VxSlangRow row;
    VxSlangRow::Layout().Read(dm, row);
    // The words form a plain list without a key, so a repeated word is kept twice rather than
    // refused.
    m_slangTable.push_back(std::move(row.word));
}

const VxTutorialQuestData* VxTutorialTables::GetTutorialQuestData(int id) const {
    return VxFindRow(m_tutorialQuestTable, id);
}

const VxTutorialQuestData* VxTutorialTables::GetFirstTutorialQuestDataByType(VxTutorialQuestType type) const {
    // Goes through the rows in file order, so with several quests of one type the earliest row
    // wins, whatever its id.
    for (const auto& [id, row] : m_tutorialQuestTable)
        if (row->questType == type) return row.get();
    return nullptr;
}

const VxGameModeData* VxTutorialTables::GetGameModeData(int id) const {
    return VxFindRow(m_gameModeTable, id);
}

const std::string* VxTutorialTables::GetGuideMassage(int id) const {
    // Points at the string inside the holding itself, not at a pool record, so it lasts only as
    // long as its entry stays there.
    return m_guideMessageTable.Find(id);
}

// Upper-casing is the Unicode one, so the test ignores case in every script that has it.
bool VxTutorialTables::IsSlang(std::string_view text) const {
    const std::string upper = engine::text::ToUpperInvariant(text);
    // A word counts wherever it stands in the text: with "bad" listed, "Badge" becomes "BADGE",
    // which contains "BAD".
    for (const auto& word : m_slangTable)
        if (upper.find(engine::text::ToUpperInvariant(word)) != std::string::npos) return true;
    return false;
}

// ---- the manager's readers and queries of these tables ------------------------------------------

void VxDataManager::ReadTutorialRow(int, int) {
    // The two numbers are not used: the row comes from the manager's own read position.
    m_tutorialTables->ReadTutorialRow(*this);
}

void VxDataManager::ReadContentsRow(int, int) {
    m_tutorialTables->ReadContentsRow(*this);
}

void VxDataManager::ReadGuideRow(int, int) {
    m_tutorialTables->ReadGuideRow(*this);
}

void VxDataManager::ReadSlangRow(int, int) {
    m_tutorialTables->ReadSlangRow(*this);
}

const VxTutorialQuestData* VxDataManager::GetTutorialQuestData(int id) const {
    return m_tutorialTables->GetTutorialQuestData(id);
}

const VxTutorialQuestData* VxDataManager::GetFirstTutorialQuestDataByType(VxTutorialQuestType type) const {
    return m_tutorialTables->GetFirstTutorialQuestDataByType(type);
}

const VxGameModeData* VxDataManager::GetGameModeData(int id) const {
    return m_tutorialTables->GetGameModeData(id);
}

const std::string* VxDataManager::GetGuideMassage(int id) const {
    return m_tutorialTables->GetGuideMassage(id);
}

bool VxDataManager::IsSlang(std::string_view text) const {
    return m_tutorialTables->IsSlang(text);
}
