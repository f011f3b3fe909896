#pragma once
// VxLogSystem: the developer log. Its plain Log accepts a line and a kind and records nothing; every
// subsystem hands its developer lines to it (the network client with "AG - ", "FR - ", "HS - ").
// The keyed log keeps up to 50 keys, one line each ("{key} : {text}" or a running count), for a
// developer panel.
//
// Decisions:
// - The panel is its 50 line texts (KeyLines); no template is loaded for it.
// - The key tables enumerate in the order the keys were first added; a table over 50 keys drops
//   its first, i.e. its oldest, key.
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/base/singleton.h"

enum class VxLogKind { NORMAL = 0, KEY = 1, MAX = 2 };

class VxLogSystem : public VxMonoSingletonGeneratable<VxLogSystem> {
    ENGINE_COMPONENT(VxLogSystem, engine::MonoBehaviour)

public:
    static constexpr int LINE_LIMIT = 50;

    bool Init() { return true; }
    // kind: 0 for most lines, 1 for failure lines. No effect.
    void Log(std::string_view text, int kind = 0) {
        (void)text;
        (void)kind;
    }
    // The key's line becomes "{key} : {text}", replacing an earlier one of the key.
    void KeyLog(const std::string& key, const std::string& text);
    // Adds the amount to the key's count (a new key starts at it); the lines show every key's count.
    void KeyLogAddCount(const std::string& key, int amount);
    // Empties the counts and blanks every line; the key texts stay.
    void ClearLog();

    const std::array<std::string, LINE_LIMIT>& KeyLines() const { return m_keyLines; }
    VxLogKind View() const { return m_view; }

private:
    template <class V>
    using KeyTable = std::vector<std::pair<std::string, V>>;
    template <class V>
    void Put(KeyTable<V>& table, const std::string& key, V value, bool add);
    template <class V>
    void Show(const KeyTable<V>& table);

    KeyTable<std::string> m_keyTexts;
    KeyTable<int> m_keyCounts;
    std::array<std::string, LINE_LIMIT> m_keyLines{};
    VxLogKind m_view = VxLogKind::MAX;
};
