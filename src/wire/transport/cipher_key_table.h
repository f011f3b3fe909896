#pragma once
// VxCipherKeyTable: the 30 key strings of the session-key exchange, shared by all three servers.
//
// The strings are a configuration setting (the "config" resource, read by VxConfig at start), never
// constants in code, and are never logged or shown: error texts name the rule that failed, not the
// value. Until a valid table is loaded every look-up fails, so a key exchange fails and the
// connection closes (and reconnects or gives up by its own rules) instead of sending in the clear.
//
// Main thread only (loaded at start, read by the connections' key handlers).
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class VxCipherKeyTable {
public:
    static constexpr int kKeyCount = 30;
    static constexpr int kKeyLength = 32;

    // Takes the table when it holds exactly 30 strings of 32 printable ASCII characters each; otherwise
    // the table stays empty and why says which rule failed.
    static bool Load(const std::vector<std::string>& keys, std::string* why = nullptr);
    // Forgets the table (a restarted client, tests).
    static void Clear();
    static bool IsLoaded();

    // The UTF-8 bytes of the string at index; empty for an index outside 0 to 29 or without a table.
    static std::span<const std::uint8_t> GetKey(std::int16_t index);

    // Steps 2 and 3 of the exchange: the key bytes XORed with the keystream of the table key at index.
    // The operation is its own inverse, so the server side masks a session key with it as well. None
    // for an index outside the table, no table, or an empty key list.
    static std::optional<std::vector<std::uint8_t>> UnmaskSessionKey(std::int16_t index,
                                                                     std::span<const std::uint8_t> maskedKey);

private:
    static std::array<std::string, kKeyCount>& Keys();
    static bool& Loaded();
};
