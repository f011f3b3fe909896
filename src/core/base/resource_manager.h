#pragma once
// VxResourceManager: loads resources packed with the client by path and keeps five caches: loaded
// templates (m_loadedObjects), icons, textures, the preloaded folder (m_folderObjects) and the parsed
// action scripts (m_actionDocs). Clear empties the first three; the two preloads stay for the run.
//
// Decisions:
// - Misses are never cached, so a resource added later loads on the next call.
// - GetResource / GetResourceGui of a missing path (or of a resource that is not a template) log an
//   error and give none instead of failing the caller's frame; every window template must exist, so
//   the error names the path.
// - A missing "action/actionPaths" (or one without an "actions" element) is logged as an error and
//   leaves the action cache empty; the caller's start-up goes on rather than waiting for ever. A
//   second script under the same key is logged and the first one kept.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/base/singleton.h"
#include "engine/asset.h"
#include "engine/object.h"
#include "engine/present/texture.h"
#include "engine/xml/xml.h"

class VxResourceManager : public VxMonoSingletonGeneratable<VxResourceManager> {
    ENGINE_COMPONENT(VxResourceManager, engine::MonoBehaviour)

public:
    static constexpr std::string_view GUI_PREFIX = "gui/";
    static constexpr std::string_view ICON_FORMAT = "texture/icon/{0}";
    static constexpr std::string_view ACTION_PATHS = "action/actionPaths";

    // A new instance of the cached (or preloaded) template; none when the resource does not exist.
    engine::GameObject* GetClone(std::string_view path);
    engine::GameObject* GetCloneGui(std::string_view name);
    // Loads without caching here and clones; the clone is named exactly like the resource.
    engine::GameObject* GetResource(std::string_view path);
    engine::GameObject* GetResourceGui(std::string_view name);
    // Puts the resource into the load cache when it exists and is not there yet.
    void Load(std::string_view path);

    std::shared_ptr<engine::Texture> LoadTexture(std::string_view path);
    std::shared_ptr<engine::Texture> LoadIcon(std::string_view name);

    // Preloads every resource of the folder, once: only the first folder ever given is preloaded.
    void CachingResourceByFolder(std::string_view folder);
    // Parses every action script listed by "action/actionPaths", once per key. False when the list
    // is missing or malformed (logged).
    bool CachingActionData();
    // The parsed script under "{folder}/{name}"; none when absent.
    const engine::xml::Document* GetActionFile(std::string_view key) const;

    void Clear();

    // For tests and tools.
    bool IsLoadedCached(std::string_view path) const { return m_loadedObjects.count(std::string(path)) != 0; }
    bool IsFolderCached(std::string_view key) const { return m_folderObjects.count(std::string(key)) != 0; }
    std::size_t LoadedCount() const { return m_loadedObjects.size(); }
    std::size_t IconCount() const { return m_icons.size(); }
    std::size_t TextureCount() const { return m_textures.size(); }
    std::size_t FolderCount() const { return m_folderObjects.size(); }
    std::size_t ActionDocCount() const { return m_actionDocs.size(); }

private:
    std::shared_ptr<engine::Texture> LoadTextureInto(
        std::unordered_map<std::string, std::shared_ptr<engine::Texture>>& cache, const std::string& key,
        std::string_view path);

    std::unordered_map<std::string, std::shared_ptr<engine::Asset>> m_loadedObjects;
    std::unordered_map<std::string, std::shared_ptr<engine::Texture>> m_icons;
    std::unordered_map<std::string, std::shared_ptr<engine::Texture>> m_textures;
    std::unordered_map<std::string, std::shared_ptr<engine::Asset>> m_folderObjects;
    std::unordered_map<std::string, std::shared_ptr<engine::xml::Document>> m_actionDocs;
};
