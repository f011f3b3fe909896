/*
 * Loads resources by path and hands out clones, textures and parsed scripts, filling the caches on
 * the way. Clones come from GetClone, which reads the preloaded folder and then the load cache, or
 * from GetResource, which bypasses both; the Gui variants only put the prefix in front.
 * LoadTexture and LoadIcon share one cache-or-load helper, each with its own map. The two Caching
 * methods fill their maps ahead of use, and CachingActionData has to run before GetActionFile can
 * find a script.
 */
#include "core/base/resource_manager.h"

#include "core/util/string_format.h"
#include "engine/instantiate.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/template.h"
#include "engine/text/unicode.h"

namespace {

// Joins folder and name with one slash, so "a/b" and "c" give "a/b/c". A folder preloaded under
// "a/b" is therefore found by GetClone with the full resource path.
std::string Key(std::string_view folder, std::string_view name) {
    return VxStringFormat::Format("{0}/{1}", std::string(folder), std::string(name));
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

}  // namespace

engine::GameObject* VxResourceManager::GetClone(std::string_view path) {
    const std::string key(path);
    std::shared_ptr<engine::Asset> asset;
    if (auto it = m_folderObjects.find(key); it != m_folderObjects.end()) {
        asset = it->second;
    } else if (auto jt = m_loadedObjects.find(key); jt != m_loadedObjects.end()) {
        asset = jt->second;
    } else {
        // Reached when neither cache has the path. A missing resource returns quietly here,
        // whereas GetResource logs an error for it.
        asset = engine::Resources::Load(path);
        if (!asset) return nullptr;
        m_loadedObjects.emplace(key, asset);
    }
    // The caches hold assets of different kinds, so the type is checked on each call. An asset
    // that is not a template stays cached and gives the warning again next time.
    auto tmpl = std::dynamic_pointer_cast<engine::Template>(asset);
    if (!tmpl) {
        engine::Log::Warning("VxResourceManager: " + Quoted(path) +
                             " is not a template and cannot be cloned");
        return nullptr;
    }
    return engine::Instantiate(tmpl);
}

engine::GameObject* VxResourceManager::GetCloneGui(std::string_view name) {
    return GetClone(std::string(GUI_PREFIX) + std::string(name));
}

engine::GameObject* VxResourceManager::GetResource(std::string_view path) {
    auto tmpl = engine::Resources::Load<engine::Template>(path);
    if (!tmpl) {
        engine::Log::Error("VxResourceManager: no template at " + Quoted(path));
        return nullptr;
    }
    engine::GameObject* clone = engine::Instantiate(tmpl);
    if (clone) clone->SetName(tmpl->name());
    return clone;
}

engine::GameObject* VxResourceManager::GetResourceGui(std::string_view name) {
    return GetResource(std::string(GUI_PREFIX) + std::string(name));
}

void VxResourceManager::Load(std::string_view path) {
    const std::string key(path);
    if (m_loadedObjects.count(key)) return;
    if (auto asset = engine::Resources::Load(path)) m_loadedObjects.emplace(key, std::move(asset));
}

std::shared_ptr<engine::Texture> VxResourceManager::LoadTextureInto(
    std::unordered_map<std::string, std::shared_ptr<engine::Texture>>& cache, const std::string& key,
    std::string_view path) {
    // An entry holding a null texture counts as a miss, and the assignment below then overwrites
    // it.
    if (auto it = cache.find(key); it != cache.end() && it->second) return it->second;
    auto texture = engine::Resources::Load<engine::Texture>(path);
    if (!texture) return nullptr;
    cache[key] = texture;
    return texture;
}

std::shared_ptr<engine::Texture> VxResourceManager::LoadTexture(std::string_view path) {
    return LoadTextureInto(m_textures, std::string(path), path);
}

// The cache key is the bare name while the load uses the full path: "sword" is kept as "sword" and
// loaded from "texture/icon/sword".
std::shared_ptr<engine::Texture> VxResourceManager::LoadIcon(std::string_view name) {
    return LoadTextureInto(m_icons, std::string(name),
                           VxStringFormat::Format(ICON_FORMAT, std::string(name)));
}

void VxResourceManager::CachingResourceByFolder(std::string_view folder) {
    // The guard is the map's content, so a folder that yielded no asset leaves the way open for a
    // later one.
    if (!m_folderObjects.empty()) return;
    for (auto& asset : engine::Resources::LoadAll(folder)) {
        if (!asset) continue;
        m_folderObjects.emplace(Key(folder, asset->name()), asset);
    }
}

bool VxResourceManager::CachingActionData() {
    auto list = engine::Resources::Load<engine::TextAsset>(ACTION_PATHS);
    if (!list) {
        engine::Log::Error("VxResourceManager: the action script list " + Quoted(ACTION_PATHS) +
                           " is missing");
        return false;
    }
    engine::xml::Document doc = engine::xml::Document::Parse(list->text());
    engine::xml::Node actions = doc.SelectNode("actions");
    if (!actions) {
        engine::Log::Error("VxResourceManager: " + Quoted(ACTION_PATHS) + " has no \"actions\" element" +
                           (doc.ok() ? std::string() : " (" + doc.error() + ")"));
        return false;
    }
    for (const engine::xml::Node& entry : actions.children()) {
        const std::string inner = entry.innerText();
        const std::string folder(engine::text::Trim(inner));
        if (folder.empty()) continue;
        for (auto& asset : engine::Resources::LoadAll(folder)) {
            if (!asset) continue;
            // Starts as an empty document and is replaced only by a successful parse. A script
            // that is not text or does not parse is still stored, so GetActionFile returns an
            // empty document for it, not a null pointer.
            auto parsed = std::make_shared<engine::xml::Document>();
            if (auto text = std::dynamic_pointer_cast<engine::TextAsset>(asset)) {
                engine::xml::Document d = engine::xml::Document::Parse(text->text());
                if (d.ok()) *parsed = std::move(d);
            }
            const std::string key = Key(folder, asset->name());
            if (!m_actionDocs.emplace(key, std::move(parsed)).second)
                engine::Log::Error("VxResourceManager: two action scripts under " + Quoted(key));
        }
    }
    return true;
}

// The manager keeps ownership of the document. Clear leaves this map alone, so the pointer
// outlives a Clear.
const engine::xml::Document* VxResourceManager::GetActionFile(std::string_view key) const {
    auto it = m_actionDocs.find(std::string(key));
    return it == m_actionDocs.end() ? nullptr : it->second.get();
}

// Drops only the cache's own references; a texture or template still held elsewhere lives on.
void VxResourceManager::Clear() {
    m_loadedObjects.clear();
    m_icons.clear();
    m_textures.clear();
}
