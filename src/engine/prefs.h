// Preferences: small typed values under text keys.
//
// A key holds one type at a time (int, float or text); setting another type replaces it, and
// reading a key as a type it does not hold gives the default. Keys are any bytes, empty included.
// Setters change the store at once; only Save writes.
//
// The file store keeps "prefs.json" and writes it atomically (see File::WriteAll), creating the
// folder if needed. A file that does not parse, or whose content is not a store, is renamed
// "prefs.json.bad" (with a warning) and the store starts empty; when that name is taken by an earlier
// one, the next free of "prefs.json.bad.1", ".2", ... is used, so every damaged file is kept. The
// memory store never touches disk.
//
// Prefs is the static facade the game uses: it forwards to PrefsStore::Current(), which the Engine
// sets. Without a current store it uses a process-wide memory store, so code outside an engine
// still behaves.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class PrefsStore {
public:
    using Value = std::variant<int, float, std::string>;

    // `path` is the user data folder (an existing folder, or a path without an extension), or the
    // file itself.
    static std::unique_ptr<PrefsStore> OpenFile(std::filesystem::path path);
    static std::unique_ptr<PrefsStore> Memory();

    static PrefsStore* Current();
    static void SetCurrent(PrefsStore* store);

    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    int GetInt(std::string_view key, int def = 0) const;
    float GetFloat(std::string_view key, float def = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view def = {}) const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    // The value the key holds, of whichever type; none when absent.
    std::optional<Value> Find(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Writes the file store (true on success; a failure is logged as an error). The memory store
    // returns true.
    bool Save();

    bool IsMemory() const { return path_.empty(); }
    // The file, or empty for the memory store.
    const std::filesystem::path& path() const { return path_; }
    std::vector<std::string> Keys() const;

private:
    PrefsStore() = default;
    void Load();

    std::filesystem::path path_;
    mutable std::mutex mutex_;
    std::map<std::string, Value, std::less<>> values_;
};

class Prefs {
public:
    static int GetInt(std::string_view key, int def = 0) { return Store().GetInt(key, def); }
    static float GetFloat(std::string_view key, float def = 0.0f) { return Store().GetFloat(key, def); }
    static std::string GetString(std::string_view key, std::string_view def = {}) {
        return Store().GetString(key, def);
    }
    static void SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
    static void SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
    static void SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
    static bool HasKey(std::string_view key) { return Store().HasKey(key); }
    static std::optional<PrefsStore::Value> Find(std::string_view key) { return Store().Find(key); }
    static void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
    static void DeleteAll() { Store().DeleteAll(); }
    static bool Save() { return Store().Save(); }

private:
    static PrefsStore& Store();
};

}  // namespace engine
