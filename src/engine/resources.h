#pragma once
// Resources: assets loaded by '/'-separated path without extension below a root folder.
//
// Decisions:
// - One asset per path. When several files share a path ("a.txt" and "a.json"), the first in the
//   order .tmpl .scene .asset .txt .xml .json .bytes .csv wins; Load<T> of another type gives none.
// - A path is refused (none, logged as a warning) when it is empty, absolute, has an empty, "." or
//   ".." segment, or resolves (through links) outside the root.
// - UnloadUnusedAssets sweeps when its operation completes, in the next frame's phase 1, so objects
//   destroyed at the end of the calling frame have released their assets by then. The sweep repeats
//   until stable, so an atlas dropped frees its texture in the same sweep.
// - Misses are not cached: a file added later loads.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/asset.h"
#include "engine/descriptors.h"
#include "engine/log.h"

namespace engine {

class AsyncOperation;  // engine/routine.h
class ResourceStore;

// Makes an asset from a parsed `.asset` descriptor; on failure returns none and sets error.
using AssetKindFactory = std::function<std::shared_ptr<Asset>(const DescriptorNode& root,
                                                              ResourceStore& store, std::string& error)>;

// The store an Engine owns. The most recently constructed live store is the one the static facade
// `Resources` uses; when it goes, the one current before it is again.
class ResourceStore {
public:
    explicit ResourceStore(std::filesystem::path root);
    ~ResourceStore();
    ResourceStore(const ResourceStore&) = delete;
    ResourceStore& operator=(const ResourceStore&) = delete;

    // The store the facade uses, or nullptr.
    static ResourceStore* Current();
    // Makes a live store the current one.
    static void SetCurrent(ResourceStore* store);

    // Changes the root and empties the cache (assets still held elsewhere stay valid).
    void SetRoot(std::filesystem::path root);
    const std::filesystem::path& root() const { return root_; }

    // None for a missing path, a folder, a refused path or a file that fails to load.
    std::shared_ptr<Asset> Load(std::string_view path);
    template <class T>
    std::shared_ptr<T> Load(std::string_view path) {
        return std::dynamic_pointer_cast<T>(Load(path));
    }
    // As Load, with nothing logged: on failure error says why, naming the file and, for one that does
    // not parse, the line ("config.tmpl: line 3: malformed XML: ..."); for a miss, "the resource
    // 'config' is missing". For callers that cannot go on without the asset and report it themselves.
    std::shared_ptr<Asset> TryLoad(std::string_view path, std::string& error);

    // Every asset below folder ("" is the whole root), recursively, sorted by path.
    std::vector<std::shared_ptr<Asset>> LoadAll(std::string_view folder);
    template <class T>
    std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
        std::vector<std::shared_ptr<T>> out;
        for (auto& a : LoadAll(folder))
            if (auto t = std::dynamic_pointer_cast<T>(a)) out.push_back(std::move(t));
        return out;
    }

    // Drops, next frame, the cache entries nothing else holds.
    std::shared_ptr<AsyncOperation> UnloadUnusedAssets();
    // The sweep itself, at once; returns how many entries were dropped.
    std::size_t SweepUnused();

    bool IsCached(std::string_view path) const;
    std::size_t CachedCount() const { return cache_.size(); }

    // Replaces (or adds) the factory for a descriptor kind, the root element's name ("Texture2D").
    void RegisterAssetKind(std::string kind, AssetKindFactory factory);

private:
    // Why a load failed: Load logs prefix + reason at level (nothing for a miss, whose prefix is
    // empty); TryLoad hands out the reason.
    struct LoadFailure {
        LogLevel level = LogLevel::Error;
        std::string prefix;
        std::string reason;
    };
    std::shared_ptr<Asset> LoadOrExplain(std::string_view path, LoadFailure& why);
    std::shared_ptr<Asset> LoadFile(const std::string& path, const std::filesystem::path& file,
                                    std::string_view ext, LoadFailure& why);
    bool Resolve(std::string_view path, std::filesystem::path& file, std::string& ext,
                 LoadFailure& why) const;

    std::filesystem::path root_;
    std::filesystem::path canonicalRoot_;
    std::unordered_map<std::string, std::shared_ptr<Asset>> cache_;
    std::unordered_set<std::string> loading_;  // paths being loaded, to refuse reference cycles
    std::unordered_map<std::string, AssetKindFactory> kinds_;
};

// Static facade over ResourceStore::Current(); without a store every call gives none.
struct Resources {
    static std::shared_ptr<Asset> Load(std::string_view path);
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::dynamic_pointer_cast<T>(Load(path));
    }
    // ResourceStore::TryLoad of the current store.
    static std::shared_ptr<Asset> TryLoad(std::string_view path, std::string& error);
    template <class T>
    static std::shared_ptr<T> TryLoad(std::string_view path, std::string& error) {
        auto asset = TryLoad(path, error);
        auto typed = std::dynamic_pointer_cast<T>(asset);
        if (asset && !typed) error = std::string(path) + " is not of the kind asked for";
        return typed;
    }
    static std::vector<std::shared_ptr<Asset>> LoadAll(std::string_view folder);
    template <class T>
    static std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
        std::vector<std::shared_ptr<T>> out;
        for (auto& a : LoadAll(folder))
            if (auto t = std::dynamic_pointer_cast<T>(a)) out.push_back(std::move(t));
        return out;
    }
    static std::shared_ptr<AsyncOperation> UnloadUnusedAssets();
    static void SetRoot(std::filesystem::path root);
};

// Memory is managed by ownership: these do nothing. The asynchronous forms complete next frame so
// flows that wait on them keep their shape.
struct GC {
    static void Collect() {}
    static void WaitForPendingFinalizers() {}
    static std::shared_ptr<AsyncOperation> CollectAsync();
    static std::shared_ptr<AsyncOperation> WaitForPendingFinalizersAsync();
};

}  // namespace engine
