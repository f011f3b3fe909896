#pragma once
// LumUtil: the web library's JSON writing and reading, the device id and a 32-bit text hash. A plain
// object made on first use. The JSON operations are named the reverse of their direction:
// jsonStrToJsonObj writes JSON, jsonObjToJsonStr reads it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json.h"

class LumUtil {
public:
    static LumUtil& instance();

    void init() {}
    void Dispose() {}

    std::string getDeviceUniqueId() const;

    // Writes the object as compact JSON (records in member order, maps in insertion order); an absent
    // object gives the empty text; none when writing fails.
    template <class T>
    std::optional<std::string> jsonStrToJsonObj(const T* object) const {
        if (!object) return std::string();
        return jsonStrToJsonObj(*object);
    }
    template <class T>
    std::optional<std::string> jsonStrToJsonObj(const T& object) const {
        try {
            return engine::json::ToText(object);
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }

    // Reads the first JSON value of the text (what follows it, the cipher's padding NULs included, is
    // ignored) into a new record; members missing from the text keep their defaults; none on failure.
    template <class T>
    std::optional<T> jsonObjToJsonStr(std::string_view text) const {
        return engine::json::FromText<T>(text);
    }

    // 0 for the empty text; otherwise over the UTF-16 code units c: m = rotl(m, 1); h = m * h + c,
    // with m starting at 0xEDB88320 and h at 0, both 32-bit; h read as signed.
    std::int32_t getHash(std::string_view text) const;

private:
    LumUtil() = default;
};
