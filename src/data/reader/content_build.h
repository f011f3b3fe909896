#pragma once
// The content build: authored tables to table files, and the resource folder the client loads.
//
// Authored tables are readable text, one file per table: content/lang/<ASSET>.tsv for the language
// tables and content/tables/<ASSET>.tsv for the game-data tables. Each is UTF-8, tab-separated, with a
// header row naming the columns of the table's row layout (VxDataManager::FindTableLayout), then one
// row per line; empty lines are skipped, a leading byte-order mark and carriage returns are ignored.
// Cells are written as they stand (a language text keeps its backslash-n for the reader to convert).
//
// A per-language column is headed by language names, as 00_LANG_KIND_V01.tsv lists them. A language
// without a column of its own is written with the English text (language index 1; or the first
// language column when there is no English one), the language unrecognised devices get anyway.
//
// The build writes data/<ASSET>.bytes for every authored table and copies every other content file
// (scenes, engine/layers, ...) to the same place in the resource folder; the authored tables and the
// key file stay behind. Files in the resource folder that the content no longer has are removed, so
// the folder must be new, empty or one the build made (it holds ".vx_resources").
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct VxAuthoredTable {
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
    std::vector<int> lines;  // the source line of each row, from 1
};

// False with a message naming the line when a row's cell count differs from the header's.
bool VxParseAuthoredTable(std::string_view text, VxAuthoredTable& table, std::string& error);

struct VxContentBuildOptions {
    std::filesystem::path contentDir;
    // The resource folder to write; empty: nothing is written (the tables are only built).
    std::filesystem::path outDir;
    // The table key of marked files; none: unmarked files.
    std::optional<std::string> tableKey;
    bool copyOtherFiles = true;
    // The content check: every line of the two table lists must have its authored file. Off for a
    // folder that holds only some tables.
    bool everyTable = false;
};

struct VxBuiltTable {
    std::string asset;
    std::filesystem::path source;
    int rows = 0;
    std::vector<std::uint8_t> bytes;
};

struct VxContentBuildResult {
    std::vector<VxBuiltTable> tables;  // language tables in load order, then game-data tables
    int copiedFiles = 0;
    std::vector<std::string> errors;
    bool ok() const { return errors.empty(); }
};

VxContentBuildResult VxBuildContent(const VxContentBuildOptions& options);

// The key setting of the content build: the first line of the file (without its line break). An empty
// path means unmarked files (none); a missing file is an error.
std::optional<std::string> VxReadTableKeyFile(const std::filesystem::path& file, std::string& error);
