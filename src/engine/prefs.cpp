#include "engine/prefs.h"

#include <atomic>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/file.h"
#include "engine/log.h"
#include "engine/utf8.h"

namespace engine {

namespace fs = std::filesystem;
using nlohmann::json;

// File layout:
//   {"format": 1, "entries": [{"key": "volume", "type": "float", "value": 0.5}, ...]}
// Keys and texts that are not valid UTF-8 are stored as hex in "keyHex" / "valueHex" instead, and
// floats that JSON cannot hold as "nan", "inf" or "-inf", so every value survives the round trip.

namespace {

constexpr int kFormat = 1;
constexpr const char* kFileName = "prefs.json";

std::atomic<PrefsStore*> g_current{nullptr};

std::string ToHex(std::string_view bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (unsigned char c : bytes) {
        out.push_back(digits[c >> 4]);
        out.push_back(digits[c & 15]);
    }
    return out;
}

bool FromHex(std::string_view hex, std::string& out) {
    if (hex.size() % 2 != 0) return false;
    auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    std::string r;
    r.reserve(hex.size() / 2);
    for (size_t i = 0; i < hex.size(); i += 2) {
        const int hi = nibble(hex[i]), lo = nibble(hex[i + 1]);
        if (hi < 0 || lo < 0) return false;
        r.push_back(static_cast<char>(hi * 16 + lo));
    }
    out = std::move(r);
    return true;
}

void PutText(json& entry, const char* name, const char* hexName, std::string_view text) {
    if (text::IsValidUtf8(text)) {
        entry[name] = std::string(text);
    } else {
        entry[hexName] = ToHex(text);
    }
}

bool GetText(const json& entry, const char* name, const char* hexName, std::string& out) {
    if (auto it = entry.find(name); it != entry.end()) {
        if (!it->is_string()) return false;
        out = it->get<std::string>();
        return true;
    }
    if (auto it = entry.find(hexName); it != entry.end()) {
        return it->is_string() && FromHex(it->get<std::string>(), out);
    }
    return false;
}

json FloatToJson(float f) {
    if (std::isnan(f)) return "nan";
    if (std::isinf(f)) return f > 0 ? "inf" : "-inf";
    return static_cast<double>(f);
}

bool FloatFromJson(const json& v, float& out) {
    if (v.is_number()) {
        const double d = v.get<double>();
        if (!std::isfinite(d) || std::fabs(d) > 3.4028234663852886e38) return false;
        out = static_cast<float>(d);
        return true;
    }
    if (v.is_string()) {
        const std::string s = v.get<std::string>();
        if (s == "nan") return out = std::nanf(""), true;
        if (s == "inf") return out = INFINITY, true;
        if (s == "-inf") return out = -INFINITY, true;
    }
    return false;
}

using ValueMap = std::map<std::string, PrefsStore::Value, std::less<>>;

std::string Serialise(const ValueMap& values) {
    json entries = json::array();
    for (const auto& [key, value] : values) {
        json e = json::object();
        PutText(e, "key", "keyHex", key);
        if (const int* i = std::get_if<int>(&value)) {
            e["type"] = "int";
            e["value"] = *i;
        } else if (const float* f = std::get_if<float>(&value)) {
            e["type"] = "float";
            e["value"] = FloatToJson(*f);
        } else {
            e["type"] = "string";
            PutText(e, "value", "valueHex", std::get<std::string>(value));
        }
        entries.push_back(std::move(e));
    }
    json doc = json::object();
    doc["format"] = kFormat;
    doc["entries"] = std::move(entries);
    return doc.dump(1, '\t') + "\n";
}

// False when the text is not a store this code wrote.
bool Parse(const std::string& text, ValueMap& out, std::string& why) {
    // No JSON text holds a raw NUL; the parser would stop there and accept what follows.
    if (text.find('\0') != std::string::npos) return why = "NUL byte", false;
    const json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) return why = "not JSON", false;
    if (!doc.is_object()) return why = "not an object", false;
    const auto fmt = doc.find("format");
    if (fmt == doc.end() || !fmt->is_number_integer() || fmt->get<long long>() != kFormat)
        return why = "unknown format", false;
    const auto entries = doc.find("entries");
    if (entries == doc.end() || !entries->is_array()) return why = "no entries", false;
    ValueMap values;
    for (const json& e : *entries) {
        if (!e.is_object()) return why = "bad entry", false;
        std::string key;
        if (!GetText(e, "key", "keyHex", key)) return why = "bad key", false;
        const auto type = e.find("type");
        const auto value = e.find("value");
        if (type == e.end() || !type->is_string()) return why = "bad type for key '" + key + "'", false;
        const std::string t = type->get<std::string>();
        if (t == "int") {
            if (value == e.end() || !value->is_number_integer())
                return why = "bad int for '" + key + "'", false;
            const long long v = value->get<long long>();
            if (v < INT32_MIN || v > INT32_MAX) return why = "int out of range for '" + key + "'", false;
            values[key] = static_cast<int>(v);
        } else if (t == "float") {
            float f = 0;
            if (value == e.end() || !FloatFromJson(*value, f))
                return why = "bad float for '" + key + "'", false;
            values[key] = f;
        } else if (t == "string") {
            std::string s;
            if (!GetText(e, "value", "valueHex", s)) return why = "bad text for '" + key + "'", false;
            values[key] = std::move(s);
        } else {
            return why = "unknown type '" + t + "'", false;
        }
    }
    out = std::move(values);
    return true;
}

}  // namespace

std::unique_ptr<PrefsStore> PrefsStore::OpenFile(fs::path path) {
    std::error_code ec;
    if (fs::is_directory(path, ec) || !path.has_extension()) path /= kFileName;
    std::unique_ptr<PrefsStore> store(new PrefsStore());
    store->path_ = std::move(path);
    store->Load();
    return store;
}

std::unique_ptr<PrefsStore> PrefsStore::Memory() {
    return std::unique_ptr<PrefsStore>(new PrefsStore());
}

PrefsStore* PrefsStore::Current() {
    return g_current.load();
}
void PrefsStore::SetCurrent(PrefsStore* store) {
    g_current.store(store);
}

PrefsStore::~PrefsStore() {
    // A store that goes away while current must not leave a dangling facade.
    PrefsStore* self = this;
    g_current.compare_exchange_strong(self, nullptr);
}

void PrefsStore::Load() {
    File::RemoveStaleTemporaries(path_);
    std::error_code ec;
    if (!fs::exists(path_, ec)) return;
    std::string error;
    const auto text = File::ReadAll(path_, &error);
    std::string why;
    if (text && Parse(*text, values_, why)) return;
    if (!text) why = error;
    values_.clear();
    // Never over an earlier kept copy: the first free of .bad, .bad.1, .bad.2, ...
    fs::path bad = path_;
    bad += ".bad";
    for (int n = 1; fs::exists(bad, ec) || fs::is_symlink(bad, ec); ++n) {
        bad = path_;
        bad += ".bad." + std::to_string(n);
    }
    fs::rename(path_, bad, ec);
    Log::Warning("preferences in '" + path_.string() + "' unreadable (" + why + "); moved to '" +
                 bad.string() + "'" + (ec ? " failed: " + ec.message() : std::string()) + "; starting empty");
}

int PrefsStore::GetInt(std::string_view key, int def) const {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : def;
}

float PrefsStore::GetFloat(std::string_view key, float def) const {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    const float* v = std::get_if<float>(&it->second);
    return v ? *v : def;
}

std::string PrefsStore::GetString(std::string_view key, std::string_view def) const {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(def);
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : std::string(def);
}

void PrefsStore::SetInt(std::string_view key, int value) {
    std::lock_guard lock(mutex_);
    values_.insert_or_assign(std::string(key), value);
}

void PrefsStore::SetFloat(std::string_view key, float value) {
    std::lock_guard lock(mutex_);
    values_.insert_or_assign(std::string(key), value);
}

void PrefsStore::SetString(std::string_view key, std::string_view value) {
    std::lock_guard lock(mutex_);
    values_.insert_or_assign(std::string(key), std::string(value));
}

bool PrefsStore::HasKey(std::string_view key) const {
    std::lock_guard lock(mutex_);
    return values_.find(key) != values_.end();
}

std::optional<PrefsStore::Value> PrefsStore::Find(std::string_view key) const {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

void PrefsStore::DeleteKey(std::string_view key) {
    std::lock_guard lock(mutex_);
    if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
}

void PrefsStore::DeleteAll() {
    std::lock_guard lock(mutex_);
    values_.clear();
}

std::vector<std::string> PrefsStore::Keys() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> keys;
    keys.reserve(values_.size());
    for (const auto& kv : values_) keys.push_back(kv.first);
    return keys;
}

bool PrefsStore::Save() {
    if (IsMemory()) return true;
    std::string text;
    {
        std::lock_guard lock(mutex_);
        text = Serialise(values_);
    }
    std::error_code ec;
    if (const fs::path dir = path_.parent_path(); !dir.empty()) fs::create_directories(dir, ec);
    std::string error;
    if (!File::WriteAll(path_, text, &error)) {
        Log::Error("preferences not saved: " + error);
        return false;
    }
    return true;
}

PrefsStore& Prefs::Store() {
    if (PrefsStore* s = PrefsStore::Current()) return *s;
    static PrefsStore* fallback = PrefsStore::Memory().release();  // lives for the process
    return *fallback;
}

}  // namespace engine
