#include "data/reader/content_build.h"

#include <algorithm>
#include <map>
#include <set>
#include <system_error>

#include "data/reader/data_manager.h"
#include "data/reader/table_writer.h"
#include "engine/file.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kLangFolder = "lang";
constexpr std::string_view kTableFolder = "tables";
constexpr std::string_view kKeyFile = "table_key.txt";
constexpr std::string_view kFolderMark = ".vx_resources";
constexpr std::string_view kLangKind = "00_LANG_KIND_V01";
constexpr int kFallbackLanguage = 1;  // English

std::vector<std::string> SplitTabs(std::string_view line) {
    std::vector<std::string> cells;
    std::size_t start = 0;
    while (true) {
        const auto tab = line.find('\t', start);
        cells.emplace_back(
            line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos) return cells;
        start = tab + 1;
    }
}

struct Languages {
    std::vector<std::string> names;  // by language index
    bool known = false;
};

class Builder {
public:
    explicit Builder(const VxContentBuildOptions& options) : m_options(options) {}

    VxContentBuildResult Run() {
        if (!fs::is_directory(m_options.contentDir)) {
            Error(m_options.contentDir.string() + ": not a folder");
            return std::move(m_result);
        }
        BuildFolder(kLangFolder, VxDataManager::LanguageAssets());
        BuildFolder(kTableFolder, VxDataManager::GameDataAssets());
        if (!m_options.outDir.empty() && m_result.ok()) WriteOut();
        return std::move(m_result);
    }

private:
    void Error(std::string message) { m_result.errors.push_back(std::move(message)); }

    // Every .tsv of the folder must be a table of the list; they are built in the list's order. With
    // everyTable, every table of the list must have its file (a missing folder has none).
    void BuildFolder(std::string_view folder, const std::vector<std::string_view>& order) {
        const fs::path dir = m_options.contentDir / folder;
        std::map<std::string, fs::path> found;
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(dir, ec)) {
            if (!entry.is_regular_file()) continue;
            const fs::path& p = entry.path();
            if (p.extension() != ".tsv") continue;
            const std::string asset = p.stem().string();
            if (std::find(order.begin(), order.end(), asset) == order.end()) {
                Error(p.string() + ": no table " + asset + " is loaded from " + std::string(folder) + "/");
                continue;
            }
            found.emplace(asset, p);
        }
        for (auto asset : order) {
            auto it = found.find(std::string(asset));
            if (it != found.end())
                BuildTable(std::string(asset), it->second);
            else if (m_options.everyTable)
                Error((dir / (std::string(asset) + ".tsv")).string() + ": missing: the table list loads " +
                      std::string(asset) + " from " + std::string(folder) + "/ and it has no authored file");
        }
    }

    void BuildTable(const std::string& asset, const fs::path& source) {
        std::string error;
        const auto text = engine::File::ReadAll(source, &error);
        if (!text) return Error(source.string() + ": " + error);
        VxAuthoredTable table;
        if (!VxParseAuthoredTable(*text, table, error)) return Error(source.string() + ":" + error);
        const VxLayoutInfo* layout = VxDataManager::FindTableLayout(asset);
        if (!layout) return Error(source.string() + ": table " + asset + " has no row layout yet");

        if (asset == kLangKind) ReadLanguages(table, source);
        if (layout->HasPerLanguageColumn() && !m_languages.known)
            return Error(source.string() + ": the language list (lang/" + std::string(kLangKind) +
                         ".tsv) is missing or broken");

        // Header position of each written cell, or -1 for a language without a column of its own.
        std::vector<int> cellSource;
        std::size_t h = 0;
        for (const auto& column : layout->columns()) {
            if (column.repeat == VxColumnRepeat::ONE) {
                if (h >= table.header.size() || table.header[h] != column.name)
                    return Error(source.string() + ":1: column " + std::to_string(h + 1) + " should be '" +
                                 column.name + "'");
                cellSource.push_back(static_cast<int>(h++));
                continue;
            }
            const auto& names = m_languages.names;
            std::vector<int> byLanguage(names.size(), -1);
            const std::size_t first = h;
            for (; h < table.header.size(); ++h) {
                const auto it = std::find(names.begin(), names.end(), table.header[h]);
                if (it == names.end()) break;
                const auto language = static_cast<std::size_t>(it - names.begin());
                if (byLanguage[language] >= 0)
                    return Error(source.string() + ":1: language '" + table.header[h] + "' has two columns");
                byLanguage[language] = static_cast<int>(h);
            }
            if (h == first)
                return Error(source.string() + ":1: column " + std::to_string(h + 1) +
                             " should name a language");
            int fallback =
                kFallbackLanguage < static_cast<int>(byLanguage.size()) ? byLanguage[kFallbackLanguage] : -1;
            if (fallback < 0) fallback = static_cast<int>(first);
            for (int& s : byLanguage)
                if (s < 0) s = fallback;
            cellSource.insert(cellSource.end(), byLanguage.begin(), byLanguage.end());
        }
        if (h != table.header.size())
            return Error(source.string() + ":1: column '" + table.header[h] + "' is not in the layout of " +
                         asset);

        std::vector<std::vector<std::string>> rows;
        rows.reserve(table.rows.size());
        for (const auto& authored : table.rows) {
            std::vector<std::string> cells;
            cells.reserve(cellSource.size());
            for (int s : cellSource) cells.push_back(authored[static_cast<std::size_t>(s)]);
            rows.push_back(std::move(cells));
        }
        VxTableFileOptions options;
        options.marked = m_options.tableKey.has_value();
        if (options.marked) options.key = *m_options.tableKey;
        try {
            VxBuiltTable built;
            built.asset = asset;
            built.source = source;
            built.rows = static_cast<int>(rows.size());
            built.bytes = VxWriteTable(*layout, static_cast<int>(m_languages.names.size()), rows, options);
            m_result.tables.push_back(std::move(built));
        } catch (const VxTableWriteError& e) {
            // Name the authored line rather than the row index.
            std::string message = e.what();
            const auto rowEnd = message.find(',');
            if (message.rfind("row ", 0) == 0 && rowEnd != std::string::npos) {
                const std::size_t row = std::stoul(message.substr(4, rowEnd - 4));
                message = std::to_string(table.lines[row]) + ":" + message.substr(rowEnd + 1);
            } else {
                message = " " + message;
            }
            Error(source.string() + ":" + message);
        }
    }

    // The language list: indices 0 to L - 1, each once, in order; the names head per-language columns.
    void ReadLanguages(const VxAuthoredTable& table, const fs::path& source) {
        if (table.header.size() != 2) return;  // the header check reports it
        m_languages = {};
        for (std::size_t r = 0; r < table.rows.size(); ++r) {
            if (table.rows[r][0] != std::to_string(r)) {
                Error(source.string() + ":" + std::to_string(table.lines[r]) +
                      ": the language indices must run 0, 1, 2, ...");
                return;
            }
            const std::string& name = table.rows[r][1];
            if (name.empty() || std::find(m_languages.names.begin(), m_languages.names.end(), name) !=
                                    m_languages.names.end()) {
                Error(source.string() + ":" + std::to_string(table.lines[r]) +
                      ": language names must be unique and not empty");
                return;
            }
            m_languages.names.push_back(name);
        }
        m_languages.known = true;
    }

    bool Skipped(const fs::path& relative) const {
        const auto first = relative.begin()->string();
        if (std::distance(relative.begin(), relative.end()) > 1)
            return first == kLangFolder || first == kTableFolder;
        return first == kKeyFile;
    }

    void WriteOut() {
        const fs::path& out = m_options.outDir;
        std::error_code ec;
        if (fs::exists(out, ec)) {
            const bool empty =
                fs::is_directory(out, ec) && fs::directory_iterator(out, ec) == fs::directory_iterator();
            if (!empty && !fs::exists(out / kFolderMark, ec))
                return Error(out.string() +
                             ": refusing to write into a folder the content build did not make");
        }
        const auto content = fs::weakly_canonical(m_options.contentDir, ec);
        const auto outCanon = fs::weakly_canonical(out, ec);
        if (outCanon == content ||
            std::mismatch(content.begin(), content.end(), outCanon.begin(), outCanon.end()).first ==
                content.end())
            return Error(out.string() + ": the resource folder cannot lie inside the content folder");

        // Everything the folder should hold, by relative path.
        std::map<fs::path, std::string> wanted;
        wanted[fs::path(kFolderMark)] = "Made by the content build; its files are replaced on every build.\n";
        for (const auto& t : m_result.tables)
            wanted[fs::path("data") / (t.asset + ".bytes")] = std::string(t.bytes.begin(), t.bytes.end());
        if (m_options.copyOtherFiles) {
            for (auto it = fs::recursive_directory_iterator(m_options.contentDir, ec);
                 it != fs::recursive_directory_iterator(); it.increment(ec)) {
                if (ec) return Error(m_options.contentDir.string() + ": " + ec.message());
                if (!it->is_regular_file()) continue;
                const fs::path relative = fs::relative(it->path(), m_options.contentDir, ec);
                if (Skipped(relative)) continue;
                if (wanted.count(relative))
                    return Error(it->path().string() + ": collides with a generated table file");
                std::string error;
                auto bytes = engine::File::ReadAll(it->path(), &error);
                if (!bytes) return Error(it->path().string() + ": " + error);
                wanted[relative] = std::move(*bytes);
                ++m_result.copiedFiles;
            }
        }

        for (const auto& [relative, bytes] : wanted) {
            const fs::path target = out / relative;
            fs::create_directories(target.parent_path(), ec);
            if (ec) return Error(target.parent_path().string() + ": " + ec.message());
            const auto current = engine::File::ReadAll(target);
            if (current && *current == bytes) continue;  // unchanged files keep their time stamps
            std::string error;
            if (!engine::File::WriteAll(target, bytes, &error)) return Error(target.string() + ": " + error);
        }
        // Files the content no longer has.
        std::vector<fs::path> stale;
        for (auto it = fs::recursive_directory_iterator(out, ec); it != fs::recursive_directory_iterator();
             it.increment(ec)) {
            if (ec) break;
            if (!it->is_regular_file()) continue;
            if (!wanted.count(fs::relative(it->path(), out, ec))) stale.push_back(it->path());
        }
        for (const auto& p : stale) fs::remove(p, ec);
    }

    const VxContentBuildOptions& m_options;
    VxContentBuildResult m_result;
    Languages m_languages;
};

}  // namespace

bool VxParseAuthoredTable(std::string_view text, VxAuthoredTable& table, std::string& error) {
    table = {};
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    int lineNumber = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        const auto end = text.find('\n', start);
        std::string_view line =
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        start = end == std::string_view::npos ? text.size() + 1 : end + 1;
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;
        auto cells = SplitTabs(line);
        if (table.header.empty()) {
            table.header = std::move(cells);
            continue;
        }
        if (cells.size() != table.header.size()) {
            error = std::to_string(lineNumber) + ": " + std::to_string(cells.size()) +
                    " cells, the header has " + std::to_string(table.header.size());
            return false;
        }
        table.rows.push_back(std::move(cells));
        table.lines.push_back(lineNumber);
    }
    if (table.header.empty()) {
        error = "1: no header row";
        return false;
    }
    return true;
}

VxContentBuildResult VxBuildContent(const VxContentBuildOptions& options) {
    return Builder(options).Run();
}

std::optional<std::string> VxReadTableKeyFile(const std::filesystem::path& file, std::string& error) {
    error.clear();
    if (file.empty()) return std::nullopt;
    auto text = engine::File::ReadAll(file, &error);
    if (!text) {
        error = file.string() + ": " + (error.empty() ? "cannot be read" : error);
        return std::nullopt;
    }
    std::string key = text->substr(0, text->find('\n'));
    if (!key.empty() && key.back() == '\r') key.pop_back();
    return key;
}
