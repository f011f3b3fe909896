// The resource manager's caches: misses are not cached, the preloaded folder wins (also after Clear),
// only the first folder is preloaded, icons and textures load once, and the action scripts parse once
// with a malformed one kept as an empty document.
#include <gtest/gtest.h>

#include <string>

#include "app_fixture.h"
#include "core/base/resource_manager.h"
#include "engine/resources.h"

namespace {

// A 4x4 texture in the asset text format, used for both the icon and the background. The icon test
// later replaces the icon's file with an 8x8 one.
const char* kTexture = R"(<Texture2D width="4" height="4" format="RGBA32"/>)";

// The name goes into the attribute unescaped, so it must hold no quote or markup. Tests read it
// back from the clone: Template("later") gives "later(Clone)".
std::string Template(const std::string& rootName) {
    return "<template><object name=\"" + rootName + "\"/></template>";
}

class ResourceManagerTest : public vxtest::AppFixture {
protected:
    // The vfx and gui roots are named differently from their files (fx_hit.tmpl holds
    // "folder_hit"), so a clone's name tells which text it was built from. gtest constructs a
    // fresh fixture for each test, so a file that one test rewrites starts from this text again in
    // the next.
    ResourceManagerTest() : dir("resources") {
        dir.CopyContent("engine/layers.txt");
        dir.Write("gui/root_box.tmpl", Template("box"));
        dir.Write("vfx/fx_hit.tmpl", Template("folder_hit"));
        dir.Write("vfx/fx_boom.tmpl", Template("folder_boom"));
        dir.Write("other/fx_dust.tmpl", Template("dust"));
        dir.Write("texture/icon/gold.asset", kTexture);
        dir.Write("texture/bg.asset", kTexture);
        // A file that exists but is neither template nor texture, to tell a resource of the wrong
        // kind from a missing one.
        dir.Write("text/plain.txt", "not a template");
        resourceRoot = dir.path();
    }
    VxResourceManager& R() { return *VxResourceManager::Instance(); }
    vxtest::TempDir dir;
};

TEST_F(ResourceManagerTest, AMissingPathIsNotCachedAndLoadsOnceItExists) {
    EXPECT_EQ(R().GetClone("gui/root_later"), nullptr);
    EXPECT_FALSE(R().IsLoadedCached("gui/root_later"));
    EXPECT_EQ(R().LoadedCount(), 0u);
    // Written only after the miss above: had the manager remembered the null, the next lookup
    // would still fail.
    dir.Write("gui/root_later.tmpl", Template("later"));
    // GetCloneGui puts "gui/" in front of the name, so this is the path that missed before and the
    // key checked below.
    engine::GameObject* clone = R().GetCloneGui("root_later");
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->name(), "later(Clone)");
    EXPECT_TRUE(R().IsLoadedCached("gui/root_later"));
    // Load puts an existing resource in the cache and ignores a missing one.
    R().Load("gui/root_box");
    R().Load("gui/root_none");
    EXPECT_TRUE(R().IsLoadedCached("gui/root_box"));
    EXPECT_FALSE(R().IsLoadedCached("gui/root_none"));
}

TEST_F(ResourceManagerTest, TheFolderCacheWinsAlsoAfterClear) {
    R().CachingResourceByFolder("vfx");
    // Two entries, fx_hit and fx_boom; a file under "other" is not counted.
    EXPECT_EQ(R().FolderCount(), 2u);
    EXPECT_TRUE(R().IsFolderCached("vfx/fx_hit"));
    // The file changes on disk; the preloaded entry is what clones come from.
    dir.Write("vfx/fx_hit.tmpl", Template("disk_hit"));
    // A read from disk would give "disk_hit(Clone)" here. The entry is also served without being
    // copied into the loaded cache, as the check on IsLoadedCached shows.
    engine::GameObject* hit = R().GetClone("vfx/fx_hit");
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->name(), "folder_hit(Clone)");
    EXPECT_FALSE(R().IsLoadedCached("vfx/fx_hit"));
    // Clear leaves the preloaded folder alone, so the old text still wins over the changed file
    // and both entries remain.
    R().Clear();
    hit = R().GetClone("vfx/fx_hit");
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->name(), "folder_hit(Clone)");
    EXPECT_EQ(R().FolderCount(), 2u);
}

TEST_F(ResourceManagerTest, OnlyTheFirstFolderIsPreloaded) {
    R().CachingResourceByFolder("vfx");
    R().CachingResourceByFolder("other");
    // Still the two vfx entries and not three: the second call adds nothing and does not replace
    // the first folder either.
    EXPECT_EQ(R().FolderCount(), 2u);
    EXPECT_FALSE(R().IsFolderCached("other/fx_dust"));
}

TEST_F(ResourceManagerTest, IconsAndTexturesLoadOnceAndMissesAreNotCached) {
    auto first = R().LoadIcon("gold");
    ASSERT_NE(first, nullptr);
    // With the file changed and unused engine assets unloaded, the second request must still
    // return the very same object, so the 8x8 version on disk is not picked up.
    dir.Write("texture/icon/gold.asset", R"(<Texture2D width="8" height="8" format="RGBA32"/>)");
    engine::Resources::UnloadUnusedAssets();
    auto second = R().LoadIcon("gold");
    EXPECT_EQ(second, first);
    EXPECT_EQ(R().IconCount(), 1u);

    EXPECT_EQ(R().LoadIcon("silver"), nullptr);
    EXPECT_EQ(R().LoadTexture("text/plain"), nullptr);  // not a texture
    // The failed lookups left no entry behind: one icon from "gold", and no texture from the text
    // file.
    EXPECT_EQ(R().IconCount(), 1u);
    EXPECT_EQ(R().TextureCount(), 0u);
    EXPECT_NE(R().LoadTexture("texture/bg"), nullptr);
    EXPECT_EQ(R().TextureCount(), 1u);
    // Unlike the preloaded folder, icons and textures do not survive Clear.
    R().Clear();
    EXPECT_EQ(R().IconCount(), 0u);
    EXPECT_EQ(R().TextureCount(), 0u);
}

TEST_F(ResourceManagerTest, GetResourceNamesTheCloneLikeTheResourceAndReportsAMissingOne) {
    // Unlike GetClone, this drops the "(Clone)" suffix and leaves no entry in the loaded cache.
    engine::GameObject* box = R().GetResourceGui("root_box");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->name(), "root_box");
    EXPECT_FALSE(R().IsLoadedCached("gui/root_box"));
    // The expected error is announced before the call that raises it. The message quotes the full
    // path, with the "gui/" that GetResourceGui adds.
    ExpectError("no template at \"gui/root_missing\"");
    EXPECT_EQ(R().GetResourceGui("root_missing"), nullptr);
    // A resource that is not a template cannot be cloned.
    EXPECT_EQ(R().GetClone("text/plain"), nullptr);
}

TEST_F(ResourceManagerTest, ActionScriptsParseOnceAndAMalformedOneIsAnEmptyDocument) {
    // The second path has spaces around it; slime is found below only if they are trimmed.
    dir.Write("action/actionPaths.xml",
              "<actions><path>action/hunter</path><path> action/monster </path></actions>");
    dir.Write("action/hunter/sword.xml", "<action><event kind=\"hit\"/></action>");
    // The event element is never closed, so the text does not parse.
    dir.Write("action/hunter/broken.xml", "<action><event></action>");
    dir.Write("action/monster/slime.xml", "<action name=\"slime\"/>");
    ASSERT_TRUE(R().CachingActionData());
    // Sword, broken and slime: the malformed script counts as an entry too.
    EXPECT_EQ(R().ActionDocCount(), 3u);

    // Scripts are looked up by path without the .xml extension.
    const engine::xml::Document* sword = R().GetActionFile("action/hunter/sword");
    ASSERT_NE(sword, nullptr);
    EXPECT_TRUE(sword->SelectNode("action/event"));
    const engine::xml::Document* broken = R().GetActionFile("action/hunter/broken");
    ASSERT_NE(broken, nullptr);
    // A malformed script gives a document without a root, whereas an absent one gives null, as the
    // last check shows. Callers therefore have to test both the pointer and the root.
    EXPECT_FALSE(broken->root());
    const engine::xml::Document* slime = R().GetActionFile("action/monster/slime");
    ASSERT_NE(slime, nullptr);
    EXPECT_EQ(slime->root().attribute("name").value_or(""), "slime");
    EXPECT_EQ(R().GetActionFile("action/monster/absent"), nullptr);
}

TEST_F(ResourceManagerTest, AMissingOrMalformedScriptListIsReportedAndLeavesTheCacheEmpty) {
    // The fixture writes no action folder, so the first call finds no list at all.
    ExpectError("action script list \"action/actionPaths\" is missing");
    EXPECT_FALSE(R().CachingActionData());
    // Well-formed XML with the wrong root element: the path inside it must not be followed.
    dir.Write("action/actionPaths.xml", "<paths><path>action/hunter</path></paths>");
    ExpectError("has no \"actions\" element");
    EXPECT_FALSE(R().CachingActionData());
    EXPECT_EQ(R().ActionDocCount(), 0u);
}

}  // namespace
