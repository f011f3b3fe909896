/*
 * Holds keyed texts and keyed counts in two tables that share one set of display lines. Each call
 * changes its table through Put, then Show rewrites the lines from index 0, so the table used last
 * is the one on top.
 */
#include "guide/log_system.h"

#include <algorithm>
#include <type_traits>

template <class V>
void VxLogSystem::Put(KeyTable<V>& table, const std::string& key, V value, bool add) {
    auto it = std::find_if(table.begin(), table.end(), [&](const auto& entry) { return entry.first == key; });
    if (it == table.end())
        table.emplace_back(key, std::move(value));
    else if constexpr (std::is_same_v<V, int>)
        it->second = add ? it->second + value : value;
    else
        it->second = std::move(value);
    // A call adds at most one key, so one erase restores the limit: a 51st key drops entry 0 and
    // the others move up one line.
    if (static_cast<int>(table.size()) > LINE_LIMIT) table.erase(table.begin());
}

template <class V>
void VxLogSystem::Show(const KeyTable<V>& table) {
    for (std::size_t i = 0; i < table.size() && i < m_keyLines.size(); ++i) {
        if constexpr (std::is_same_v<V, int>)
            m_keyLines[i] = table[i].first + " : " + std::to_string(table[i].second);
        else
            m_keyLines[i] = table[i].first + " : " + table[i].second;
    }
}

void VxLogSystem::KeyLog(const std::string& key, const std::string& text) {
    Put(m_keyTexts, key, text, false);
    Show(m_keyTexts);
}

void VxLogSystem::KeyLogAddCount(const std::string& key, int amount) {
    Put(m_keyCounts, key, amount, true);
    Show(m_keyCounts);
}

void VxLogSystem::ClearLog() {
    m_keyCounts.clear();
    for (std::string& line : m_keyLines) line.clear();
}
