/*
 * Turns extensionless paths into shared assets. A load goes from the cache through path checking,
 * file lookup and parsing, then back into the cache. A descriptor factory receives the store, so
 * it can load further assets and re-enter that same path while the outer load is still running.
 * Live stores sit in one process-wide list whose last element serves the static facade. Work that
 * must wait a frame is posted to the engine and reported through an operation object.
 */
#include "engine/resources.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <span>
#include <system_error>

#include "engine/engine.h"
#include "engine/instantiate.h"
#include "engine/log.h"
#include "engine/routine.h"
#include "engine/template.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Live stores, the current one last.
std::vector<ResourceStore*>& LiveStores() {
    static auto* stores =
        new std::vector<ResourceStore*>();  // never destroyed: an engine may end during exit
    return *stores;
}

// Extension order decides which file a path names when several share it.
constexpr std::array<std::string_view, 8> kExtensions = {".tmpl", ".scene", ".asset", ".txt",
                                                         ".xml",  ".json",  ".bytes", ".csv"};

// The match is exact and case-sensitive: ".txt" is known, ".TXT" is not.
bool IsKnownExtension(std::string_view ext) {
    return std::find(kExtensions.begin(), kExtensions.end(), ext) != kExtensions.end();
}

// Checks the text alone, segment by segment, without touching the disk. Links are dealt with
// later, in Resolve.
bool ValidPath(std::string_view path, bool allowEmpty) {
    if (path.empty()) return allowEmpty;
    if (path.front() == '/') return false;
    if (path.find('\0') != std::string_view::npos) return false;
    std::size_t start = 0;
    while (true) {
        auto end = path.find('/', start);
        auto seg = path.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        // Doubled and trailing slashes show up here as empty segments. For "a/", the first segment
        // is "a", then start becomes 2, the end of the string, and the next segment is empty, so
        // the path is refused.
        if (seg.empty() || seg == "." || seg == "..") return false;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return true;
}

// Replaces whatever out held. An empty file counts as success and leaves no bytes.
bool ReadFile(const fs::path& file, std::vector<std::uint8_t>& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// Completes an operation in the next frame's phase 1, or at once when no engine runs.
std::shared_ptr<AsyncOperation> DoneNextFrame(std::function<void()> work) {
    auto op = std::make_shared<AsyncOperation>();
    // The closure shares ownership of the operation, so it stays alive until it completes even if
    // the caller drops the returned pointer.
    auto finish = [op, work = std::move(work)] {
        // Empty work is allowed and gives an operation that merely completes. Work runs before
        // Complete, so whoever waits on the operation sees its effects.
        if (work) work();
        op->Complete();
    };
    if (auto* eng = Engine::Instance()) {
        eng->PostToMainThread(finish);
    } else {
        finish();
    }
    return op;
}

}  // namespace

// Registers the built-in descriptor kinds, then appends itself to the live list, which makes a new
// store current at once.
ResourceStore::ResourceStore(fs::path root) {
    kinds_["Texture2D"] = descriptors::ParseTexture;
    kinds_["Atlas"] = descriptors::ParseAtlas;
    kinds_["Shader"] = descriptors::ParseShader;
    kinds_["Material"] = descriptors::ParseMaterial;
    kinds_["AudioClip"] = descriptors::ParseAudioClip;
    kinds_["AnimationClip"] = descriptors::ParseAnimationClip;
    kinds_["AnimatorController"] = descriptors::ParseAnimatorController;
    kinds_["Timeline"] = descriptors::ParseTimeline;
    kinds_["Font"] = descriptors::ParseFont;
    SetRoot(std::move(root));
    LiveStores().push_back(this);
}

// Removal works from any position in the list. If this store was last, the one before it becomes
// current.
ResourceStore::~ResourceStore() {
    auto& live = LiveStores();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

ResourceStore* ResourceStore::Current() {
    return LiveStores().empty() ? nullptr : LiveStores().back();
}

// Moves the store to the back and keeps the order of the rest: with A, B, C live, choosing A gives
// B, C, A, and C takes over when A goes. Null is ignored. The store must be live, since it is
// appended without being looked up.
void ResourceStore::SetCurrent(ResourceStore* store) {
    if (!store) return;
    auto& live = LiveStores();
    live.erase(std::remove(live.begin(), live.end(), store), live.end());
    live.push_back(store);
}

void ResourceStore::SetRoot(fs::path root) {
    root_ = std::move(root);
    std::error_code ec;
    // The weak form also accepts a root that does not exist yet. Resolve compares link-free
    // targets with this path, so the root must have its own links resolved too.
    canonicalRoot_ = fs::weakly_canonical(root_, ec);
    if (ec) canonicalRoot_ = root_.lexically_normal();
    // Keys are relative to the root, so old entries would answer for files of the new one.
    cache_.clear();
}

// An empty factory removes the kind. Assets already cached are unaffected.
void ResourceStore::RegisterAssetKind(std::string kind, AssetKindFactory factory) {
    if (factory) {
        kinds_[std::move(kind)] = std::move(factory);
    } else {
        kinds_.erase(kind);
    }
}

bool ResourceStore::IsCached(std::string_view path) const {
    return cache_.count(std::string(path)) > 0;
}

bool ResourceStore::Resolve(std::string_view path, fs::path& file, std::string& ext, LoadFailure& why) const {
    std::error_code ec;
    for (auto e : kExtensions) {
        // The extension is appended, not substituted, so a dot in the name survives: "a.b" is
        // tried as "a.b.tmpl", then "a.b.scene" and so on.
        fs::path candidate = root_ / fs::path(std::string(path) + std::string(e));
        if (!fs::is_regular_file(candidate, ec)) continue;
        // Links may point anywhere: the target must stay below the root.
        auto real = fs::weakly_canonical(candidate, ec);
        if (ec) continue;
        auto rel = real.lexically_relative(canonicalRoot_);
        // A target outside the root gives a relative path starting with "..", and one with no
        // relation to it gives an empty path. Either ends the search, so later extensions are not
        // tried.
        if (rel.empty() || *rel.begin() == "..") {
            why = {LogLevel::Warning, "Resources: ", "'" + std::string(path) + "' leaves the resource root"};
            return false;
        }
        file = candidate;
        ext = e;
        return true;
    }
    // The empty prefix marks a plain miss, which Load uses to stay silent.
    why = {LogLevel::Info, {}, "the resource '" + std::string(path) + "' is missing"};
    return false;
}

std::shared_ptr<Asset> ResourceStore::Load(std::string_view path) {
    LoadFailure why;
    auto asset = LoadOrExplain(path, why);
    // A miss is no error: callers probe for optional files.
    if (!asset && !why.prefix.empty()) Log::Write(why.level, why.prefix + why.reason);
    return asset;
}

std::shared_ptr<Asset> ResourceStore::TryLoad(std::string_view path, std::string& error) {
    LoadFailure why;
    auto asset = LoadOrExplain(path, why);
    error = asset ? std::string() : std::move(why.reason);
    return asset;
}

std::shared_ptr<Asset> ResourceStore::LoadOrExplain(std::string_view path, LoadFailure& why) {
    std::string key(path);
    // Keys enter the cache only after passing the checks below, so a hit needs none of them.
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    if (!ValidPath(path, false)) {
        why = {LogLevel::Warning, "Resources: ", "refused path '" + key + "'"};
        return nullptr;
    }
    fs::path file;
    std::string ext;
    if (!Resolve(path, file, ext, why)) return nullptr;
    // An asset is cached only once complete, so a reference back to one in progress arrives here.
    // If A loads B and B loads A, the second request for A finds its key still set and fails
    // instead of recursing forever.
    if (loading_.count(key)) {
        why = {LogLevel::Error, "Resources: ", "'" + key + "' refers to itself"};
        return nullptr;
    }
    loading_.insert(key);
    std::shared_ptr<Asset> asset;
    try {
        asset = LoadFile(key, file, ext, why);
    } catch (const std::exception& e) {
        why = {LogLevel::Exception, "Resources: ", "loading '" + key + ext + "': " + e.what()};
        asset = nullptr;
    }
    // Reached after a caught exception as well, so a failed path can be tried again.
    loading_.erase(key);
    if (!asset) return nullptr;
    asset->SetPath(key);
    // Only successes are stored. A failed load is read and parsed afresh on the next request.
    cache_[key] = asset;
    return asset;
}

std::shared_ptr<Asset> ResourceStore::LoadFile(const std::string& path, const fs::path& file,
                                               std::string_view ext, LoadFailure& why) {
    std::vector<std::uint8_t> bytes;
    std::string shown = path + std::string(ext);
    if (!ReadFile(file, bytes)) {
        why = {LogLevel::Error, "Resources: ", "cannot read '" + shown + "'"};
        return nullptr;
    }
    // A view into bytes, with no copy. It must not be used once bytes has been moved into the
    // TextAsset at the end.
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (ext == ".tmpl" || ext == ".scene") {
        bool scene = ext == ".scene";
        std::vector<TemplateNode> roots;
        std::string error;
        if (!ParseTemplate(text, shown, scene ? TemplateKind::Scene : TemplateKind::Template, roots, error)) {
            why = {LogLevel::Error, "Template ", std::move(error)};
            return nullptr;
        }
        if (!ValidateTemplate(std::span<const TemplateNode>(roots), error)) {
            why = {LogLevel::Error, "Template ", shown + ": " + error};
            return nullptr;
        }
        if (scene) return std::make_shared<SceneAsset>(std::move(roots), shown);
        return std::make_shared<Template>(std::move(roots), shown);
    }
    if (ext == ".asset") {
        DescriptorNode root;
        std::string error;
        if (!descriptors::ParseDescriptorXml(text, root, error)) {
            why = {LogLevel::Error, "Asset ", shown + ": " + error};
            return nullptr;
        }
        // The root element's name selects the factory, so <Atlas> goes to the one registered as
        // "Atlas".
        auto it = kinds_.find(root.name);
        if (it == kinds_.end()) {
            why = {LogLevel::Error, "Asset ",
                   shown + ": line " + std::to_string(root.line) + ": unknown kind <" + root.name + ">"};
            return nullptr;
        }
        auto factory = it->second;  // a factory may register kinds while it runs
        auto asset = factory(root, *this, error);
        if (!asset) {
            why = {LogLevel::Error, "Asset ",
                   shown + ": " + (error.empty() ? std::string("not loaded") : error)};
            return nullptr;
        }
        return asset;
    }
    return std::make_shared<TextAsset>(std::move(bytes));
}

std::vector<std::shared_ptr<Asset>> ResourceStore::LoadAll(std::string_view folder) {
    std::vector<std::shared_ptr<Asset>> out;
    std::string base(folder);
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    if (!ValidPath(base, true)) {
        Log::Warning("Resources: refused folder '" + std::string(folder) + "'");
        return out;
    }
    fs::path dir = base.empty() ? root_ : root_ / base;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return out;
    std::vector<std::string> paths;
    fs::recursive_directory_iterator it(dir, fs::directory_options::skip_permission_denied, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        auto ext = it->path().extension().string();
        if (!IsKnownExtension(ext)) continue;
        // Relative to the root, not to the folder asked for, so the result is a path Load accepts:
        // "ui/icons/a.txt" found under "ui" becomes "ui/icons/a".
        auto rel = it->path().lexically_relative(root_);
        rel.replace_extension();
        paths.push_back(rel.generic_string());
    }
    std::sort(paths.begin(), paths.end());
    // "a.txt" and "a.json" both become "a". Sorting puts equal paths side by side, which unique
    // needs, and the asset is then returned once.
    paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
    for (auto& p : paths)
        if (auto a = Load(p)) out.push_back(std::move(a));
    return out;
}

std::size_t ResourceStore::SweepUnused() {
    std::size_t dropped = 0;
    // Dropping one asset can release the last hold on another (an atlas on its texture).
    for (bool changed = true; changed;) {
        changed = false;
        for (auto it = cache_.begin(); it != cache_.end();) {
            // A count of 1 means the cache is the sole holder. Assets that hold each other never
            // get down to 1 and stay cached.
            if (it->second.use_count() == 1) {
                // Erasing returns the next entry, so the iterator advances only in the other
                // branch. If a texture is visited before the atlas holding it, the first pass
                // drops the atlas, the second the texture, the third finds nothing, and the result
                // is 2.
                it = cache_.erase(it);
                ++dropped;
                changed = true;
            } else {
                ++it;
            }
        }
    }
    return dropped;
}

std::shared_ptr<AsyncOperation> ResourceStore::UnloadUnusedAssets() {
    // The store may be gone by next frame: sweep through the current one then.
    ResourceStore* self = this;
    return DoneNextFrame([self] {
        // The pointer is compared before it is used. When another store is current by then,
        // nothing is swept, yet the operation still completes.
        if (ResourceStore::Current() == self) self->SweepUnused();
    });
}

std::shared_ptr<Asset> Resources::Load(std::string_view path) {
    auto* s = ResourceStore::Current();
    return s ? s->Load(path) : nullptr;
}

std::shared_ptr<Asset> Resources::TryLoad(std::string_view path, std::string& error) {
    if (auto* s = ResourceStore::Current()) return s->TryLoad(path, error);
    error = "no resource store";
    return nullptr;
}

std::vector<std::shared_ptr<Asset>> Resources::LoadAll(std::string_view folder) {
    auto* s = ResourceStore::Current();
    return s ? s->LoadAll(folder) : std::vector<std::shared_ptr<Asset>>{};
}

std::shared_ptr<AsyncOperation> Resources::UnloadUnusedAssets() {
    if (auto* s = ResourceStore::Current()) return s->UnloadUnusedAssets();
    // Without a store the caller still gets an operation to wait on, not null.
    return DoneNextFrame({});
}

void Resources::SetRoot(fs::path root) {
    if (auto* s = ResourceStore::Current()) s->SetRoot(std::move(root));
}

std::shared_ptr<AsyncOperation> GC::CollectAsync() {
    return DoneNextFrame({});
}
std::shared_ptr<AsyncOperation> GC::WaitForPendingFinalizersAsync() {
    return DoneNextFrame({});
}

}  // namespace engine
