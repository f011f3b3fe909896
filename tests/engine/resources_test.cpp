#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/resources.h"
#include "engine/routine.h"
#include "engine/template.h"
#include "engine/test/fixture.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class ResourcesTest : public test::EngineFixture {
protected:
    ResourceStore& store() { return *engine().resources(); }

    static void WriteFile(const fs::path& p, std::string_view text) {
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }
};

TEST_F(ResourcesTest, SamePathGivesTheSameAsset) {
    auto a = Resources::Load("text/plain");
    ASSERT_TRUE(a);
    EXPECT_EQ(a, Resources::Load("text/plain"));
    EXPECT_EQ(a, store().Load<TextAsset>("text/plain"));
    EXPECT_EQ(a->name(), "plain");
    EXPECT_EQ(a->path(), "text/plain");
    EXPECT_TRUE(store().IsCached("text/plain"));
}

TEST_F(ResourcesTest, MissingFolderWrongTypeAndEscapingPathsGiveNone) {
    struct Case {
        const char* path;
        bool asTemplate;  // ask for a Template instead of any asset
    };
    const Case cases[] = {
        {"text/nothing", false},
        {"text", false},
        {"all/deep", false},
        {"Text/Plain", false},
        {"text/plain.txt", false},
        {"text/plain", true},
        {"", false},
        {"/etc/passwd", false},
        {"../engine/text/plain", false},
        {"text/../text/plain", false},
        {"./text/plain", false},
        {"text//plain", false},
        {"text/plain/", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        std::shared_ptr<Asset> got;
        EXPECT_NO_THROW(got = c.asTemplate ? store().Load<Template>(c.path) : store().Load(c.path));
        EXPECT_FALSE(got);
    }
    // A refused path is never cached, and the valid one still loads afterwards.
    EXPECT_FALSE(store().IsCached("../engine/text/plain"));
    EXPECT_TRUE(store().Load("text/plain"));
}

TEST_F(ResourcesTest, LinksLeavingTheRootGiveNone) {
    auto root = dataFolder() / "root";
    WriteFile(root / "inside.txt", "in");
    WriteFile(dataFolder() / "outside.txt", "secret");
    fs::create_symlink(dataFolder() / "outside.txt", root / "link.txt");
    fs::create_directory_symlink(dataFolder(), root / "up");
    Resources::SetRoot(root);

    EXPECT_FALSE(Resources::Load("link"));
    EXPECT_FALSE(Resources::Load("up/outside"));
    auto inside = Resources::Load<TextAsset>("inside");
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside->text(), "in");
    // The old root's assets are gone from the cache.
    EXPECT_FALSE(Resources::Load("text/plain"));
}

TEST_F(ResourcesTest, TextAssetsKeepTheirBytesAndDropTheByteOrderMark) {
    struct Case {
        const char* path;
        std::string text;
        std::size_t bytes;
    };
    const Case cases[] = {
        {"text/plain", "hello resources\n", 16},
        {"text/bom", "h\xc3\xa9llo", 9},
        {"text/data", "{\"a\": 1}", 8},
        {"text/table", "id,name\n1,one\n", 14},
        {"text/blob", std::string("\x00\x01\x02\xff", 4), 4},
        {"text/doc", "<root><x/></root>", 17},
        {"sound/bgm/Battle Loop #4 (final)!", "loop four", 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        auto t = Resources::Load<TextAsset>(c.path);
        ASSERT_TRUE(t);
        EXPECT_EQ(t->text(), c.text);
        EXPECT_EQ(t->bytes().size(), c.bytes);
    }
    auto odd = Resources::Load("sound/bgm/Battle Loop #4 (final)!");
    EXPECT_EQ(odd->name(), "Battle Loop #4 (final)!");
    auto bom = Resources::Load<TextAsset>("text/bom");
    EXPECT_EQ(bom->bytes()[0], 0xEF);
}

TEST_F(ResourcesTest, SeveralFilesOnOnePathTakeTheFirstExtension) {
    auto x = Resources::Load<TextAsset>("dup/x");
    ASSERT_TRUE(x);
    EXPECT_EQ(x->text(), "from txt");
}

TEST_F(ResourcesTest, LoadAllIsRecursiveSortedAndNamesEachAsset) {
    auto all = Resources::LoadAll("all");
    std::vector<std::string> paths, names;
    for (auto& a : all) {
        paths.push_back(a->path());
        names.push_back(a->name());
    }
    EXPECT_EQ(paths,
              (std::vector<std::string>{"all/a", "all/b", "all/deep/inner/deep", "all/sub/a", "all/sub/c"}));
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "deep", "a", "c"}));
    // The same cached assets as single loads.
    EXPECT_EQ(all[0], Resources::Load("all/a"));

    auto texts = Resources::LoadAll<TextAsset>("all/");
    EXPECT_EQ(texts.size(), 4u);
    auto clips = Resources::LoadAll<AudioClipAsset>("all");
    ASSERT_EQ(clips.size(), 1u);
    EXPECT_FLOAT_EQ(clips[0]->length, 1.5f);

    EXPECT_TRUE(Resources::LoadAll("nothing").empty());
    EXPECT_TRUE(Resources::LoadAll("text/plain").empty());
    EXPECT_TRUE(Resources::LoadAll("../").empty());
    EXPECT_TRUE(Resources::LoadAll("/").empty());
}

TEST_F(ResourcesTest, UnloadUnusedAssetsKeepsHeldAssetsAndCompletesNextFrame) {
    auto held = Resources::Load("text/plain");
    Resources::Load("text/data");
    Resources::Load<AtlasAsset>("descriptors/atlas");  // holds its texture
    ASSERT_TRUE(store().IsCached("descriptors/texture"));

    auto op = Resources::UnloadUnusedAssets();
    ASSERT_TRUE(op);
    EXPECT_FALSE(op->isDone());
    EXPECT_TRUE(store().IsCached("text/data"));  // nothing dropped before the operation runs

    Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_FALSE(op->failed());
    EXPECT_TRUE(store().IsCached("text/plain"));
    EXPECT_FALSE(store().IsCached("text/data"));
    EXPECT_FALSE(store().IsCached("descriptors/atlas"));
    EXPECT_FALSE(store().IsCached("descriptors/texture"));
    EXPECT_EQ(held, Resources::Load("text/plain"));
}

TEST_F(ResourcesTest, GcFormsDoNothingAndTheirOperationsCompleteNextFrame) {
    GC::Collect();
    GC::WaitForPendingFinalizers();
    auto a = GC::CollectAsync();
    auto b = GC::WaitForPendingFinalizersAsync();
    EXPECT_FALSE(a->isDone());
    EXPECT_FALSE(b->isDone());
    Step();
    EXPECT_TRUE(a->isDone());
    EXPECT_TRUE(b->isDone());
}

TEST_F(ResourcesTest, DescriptorsCarryTheirData) {
    // A store of its own: the engine's has the presentation module's classes for some kinds.
    ResourceStore plain(test::TestResourceRoot());
    auto tex = plain.Load<TextureAsset>("descriptors/texture");
    ASSERT_TRUE(tex);
    EXPECT_EQ(tex->width, 256);
    EXPECT_EQ(tex->height, 128);
    EXPECT_EQ(tex->format, "ARGB32");
    EXPECT_EQ(tex->filterMode, "Point");
    EXPECT_EQ(tex->wrapMode, "Repeat");
    EXPECT_EQ(tex->kind(), "Texture2D");

    auto atlas = plain.Load<AtlasAsset>("descriptors/atlas");
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->texture, tex);
    EXPECT_EQ(atlas->SpriteNames(), (std::vector<std::string>{"btn_ok", "empty", "100012"}));
    auto* ok = atlas->FindSprite("btn_ok");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->width, 64);
    EXPECT_EQ(ok->height, 32);
    EXPECT_EQ(ok->borderTop, 4);
    EXPECT_EQ(atlas->FindSprite("missing"), nullptr);

    auto mat = plain.Load<MaterialAsset>("descriptors/material");
    ASSERT_TRUE(mat);
    EXPECT_EQ(mat->shaderName, "UI/Default");
    ASSERT_TRUE(mat->shader);
    EXPECT_EQ(mat->shader->renderQueue, 3000);
    EXPECT_EQ(mat->shader->keywords, (std::vector<std::string>{"GRAY_ON"}));
    EXPECT_EQ(mat->renderQueue, 3100);
    ASSERT_EQ(mat->floats.size(), 1u);
    EXPECT_FLOAT_EQ(mat->floats[0].second, 0.5f);
    ASSERT_EQ(mat->colors.size(), 1u);
    EXPECT_FLOAT_EQ(mat->colors[0].second.r, 1.0f);
    EXPECT_NEAR(mat->colors[0].second.a, 128 / 255.0f, 1e-6);
    ASSERT_EQ(mat->vectors.size(), 1u);
    EXPECT_FLOAT_EQ(mat->vectors[0].second.w, 4.0f);
    ASSERT_EQ(mat->textures.size(), 1u);
    EXPECT_EQ(mat->textures[0].texture, tex);
    EXPECT_FLOAT_EQ(mat->textures[0].scale.x, 2.0f);

    auto audio = plain.Load<AudioClipAsset>("descriptors/audio");
    ASSERT_TRUE(audio);
    EXPECT_FLOAT_EQ(audio->length, 2.5f);
    EXPECT_EQ(audio->frequency, 22050);
    EXPECT_EQ(audio->channels, 1);

    auto walk = plain.Load<AnimationClipAsset>("descriptors/walk");
    ASSERT_TRUE(walk);
    EXPECT_FLOAT_EQ(walk->length, 0.75f);
    EXPECT_TRUE(walk->loop);
    ASSERT_EQ(walk->events.size(), 1u);
    EXPECT_EQ(walk->events[0].function, "OnStep");

    auto ctrl = plain.Load<AnimatorControllerAsset>("descriptors/controller");
    ASSERT_TRUE(ctrl);
    ASSERT_EQ(ctrl->parameters.size(), 3u);
    EXPECT_FLOAT_EQ(ctrl->FindParameter("Speed")->defaultValue, 0.5f);
    EXPECT_FLOAT_EQ(ctrl->FindParameter("Dead")->defaultValue, 1.0f);
    ASSERT_EQ(ctrl->layers.size(), 2u);
    const auto& base = ctrl->layers[0];
    EXPECT_EQ(base.name, "Base Layer");
    EXPECT_EQ(base.defaultState, "Walk");
    auto* walkState = base.FindState("Walk");
    ASSERT_NE(walkState, nullptr);
    EXPECT_EQ(walkState->clip, walk);
    EXPECT_FLOAT_EQ(walkState->length, 0.75f);
    EXPECT_TRUE(walkState->loop);
    EXPECT_FLOAT_EQ(walkState->speed, 2.0f);
    auto* attack = base.FindState("Attack");
    ASSERT_NE(attack, nullptr);
    EXPECT_FLOAT_EQ(attack->length, 1.25f);
    ASSERT_EQ(attack->behaviours.size(), 1u);
    EXPECT_EQ(attack->behaviours[0].className, "HitWindow");
    EXPECT_EQ(attack->behaviours[0].fields.size(), 2u);
    ASSERT_EQ(base.transitions.size(), 3u);
    ASSERT_EQ(base.transitions[0].conditions.size(), 1u);
    EXPECT_EQ(base.transitions[0].conditions[0].parameter, "Attack");
    EXPECT_TRUE(base.transitions[1].hasExitTime);
    EXPECT_FLOAT_EQ(base.transitions[1].exitTime, 0.9f);
    EXPECT_EQ(base.transitions[2].from, "Any");
    EXPECT_EQ(base.transitions[2].conditions[0].mode, AnimatorControllerAsset::ConditionMode::Greater);
    EXPECT_EQ(ctrl->layers[1].name, "Face");
    EXPECT_EQ(ctrl->layers[1].defaultState, "Blink");

    auto timeline = plain.Load<TimelineAsset>("descriptors/timeline");
    ASSERT_TRUE(timeline);
    EXPECT_DOUBLE_EQ(timeline->duration, 3.5);

    auto font = plain.Load<FontAsset>("descriptors/font");
    ASSERT_TRUE(font);
    EXPECT_EQ(font->family, "Gothic");
    EXPECT_EQ(font->size, 32);
    EXPECT_EQ(font->lineHeight, 40);
    // Descriptors are also of no other kind.
    EXPECT_FALSE(plain.Load<TextAsset>("descriptors/font"));
}

TEST_F(ResourcesTest, BadDescriptorsLogTheFileAndLineAndGiveNone) {
    struct Case {
        const char* path;
        const char* error;
        const char* alsoError = nullptr;
    };
    const Case cases[] = {
        {"descriptors/bad/malformed", "descriptors/bad/malformed.asset: line 3: malformed XML"},
        {"descriptors/bad/unknown_kind",
         "descriptors/bad/unknown_kind.asset: line 1: unknown kind <Sprite3D>"},
        {"descriptors/bad/bad_value", "descriptors/bad/bad_value.asset: line 2: bad width 'wide'"},
        {"descriptors/bad/unknown_attr",
         "descriptors/bad/unknown_attr.asset: line 1: unknown attribute 'volume'"},
        {"descriptors/bad/missing_attr",
         "descriptors/bad/missing_attr.asset: line 1: <AudioClip> needs a length"},
        {"descriptors/bad/missing_ref", "missing_ref.asset: line 1: texture 'descriptors/nothing' not found"},
        {"descriptors/bad/cycle", "'descriptors/bad/cycle' refers to itself",
         "cycle.asset: line 1: texture 'descriptors/bad/cycle' not found"},
        {"descriptors/bad/bad_transition", "bad_transition.asset: line 3: unknown state 'B'"},
        {"descriptors/bad/wrong_ref_kind", "shader 'descriptors/audio' not found or of the wrong kind"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        ExpectError(c.error);
        if (c.alsoError) ExpectError(c.alsoError);
        EXPECT_FALSE(Resources::Load(c.path));
        EXPECT_FALSE(store().IsCached(c.path));
    }
}

// TryLoad gives the same assets as Load and, in place of a log line, the reason: the file and line of
// what does not parse, or which resource is missing. Nothing is logged (the fixture fails on errors).
TEST_F(ResourcesTest, TryLoadSaysWhyInsteadOfLogging) {
    struct Case {
        const char* path;
        const char* reason;
    };
    const Case cases[] = {
        {"templates/bad/malformed", "templates/bad/malformed.tmpl: line 4: malformed XML"},
        {"templates/bad/bad_value", "templates/bad/bad_value.tmpl: line 3: unknown class 'ResTestThing'"},
        {"descriptors/bad/unknown_kind",
         "descriptors/bad/unknown_kind.asset: line 1: unknown kind <Sprite3D>"},
        {"text/nothing", "the resource 'text/nothing' is missing"},
        {"../engine/text/plain", "refused path '../engine/text/plain'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        std::string why = "untouched";
        EXPECT_FALSE(Resources::TryLoad(c.path, why));
        EXPECT_EQ(why.rfind(c.reason, 0), 0u) << why;
    }
    std::string why = "untouched";
    auto plain = Resources::TryLoad("text/plain", why);
    ASSERT_TRUE(plain);
    EXPECT_EQ(why, "");
    EXPECT_EQ(plain, Resources::Load("text/plain")) << "one cache for both";
    EXPECT_FALSE(Resources::TryLoad<Template>("text/plain", why));
    EXPECT_EQ(why, "text/plain is not of the kind asked for");
    EXPECT_TRUE(LoggedErrors().empty());
}

// A stand-in extending a descriptor kind: its factory builds a derived class from the built-in parse.
class CountedTexture : public TextureAsset {
public:
    int extra = 42;
};

TEST_F(ResourcesTest, ARegisteredKindReplacesTheBuiltInOne) {
    store().RegisterAssetKind(
        "Texture2D", [](const DescriptorNode& root, ResourceStore& s, std::string& error) {
            auto base = std::dynamic_pointer_cast<TextureAsset>(descriptors::ParseTexture(root, s, error));
            if (!base) return std::shared_ptr<Asset>();
            auto t = std::make_shared<CountedTexture>();
            t->width = base->width;
            t->height = base->height;
            t->SetSource(root);
            return std::shared_ptr<Asset>(t);
        });
    auto tex = Resources::Load<TextureAsset>("descriptors/texture");
    ASSERT_TRUE(tex);
    EXPECT_EQ(tex->width, 256);
    auto counted = std::dynamic_pointer_cast<CountedTexture>(tex);
    ASSERT_TRUE(counted);
    EXPECT_EQ(counted->extra, 42);
    EXPECT_EQ(*tex->source().Attr("format"), "ARGB32");
}

TEST(DescriptorXml, MalformedOrTruncatedTextNeverCrashes) {
    const std::string text =
        "<AnimatorController>\n  <parameter name=\"A\" type=\"Trigger\"/>\n  <state name=\"S\" "
        "length=\"1\"/>\n"
        "  <transition from=\"Any\" to=\"S\" trigger=\"A\"/>\n</AnimatorController>\n";
    ResourceStore store(test::TestResourceRoot());
    for (std::size_t n = 0; n <= text.size(); ++n) {
        DescriptorNode root;
        std::string error;
        if (!descriptors::ParseDescriptorXml(std::string_view(text).substr(0, n), root, error)) {
            EXPECT_FALSE(error.empty());
            continue;
        }
        auto asset = descriptors::ParseAnimatorController(root, store, error);
        EXPECT_TRUE(asset || !error.empty());
    }
}

// A sprite's border is four whole, non-negative pixel counts; anything else (a count past int's range
// among them, which has no int to convert to) fails the atlas with the sprite's line.
TEST(DescriptorXml, AtlasBordersAreWholePixelsInRange) {
    struct Case {
        const char* border;
        bool ok;
    };
    const Case cases[] = {
        {"0 1 2 3", true},           {"2147483520 0 0 0", true},  // the largest float below 2^31
        {"-1 0 0 0", false},         {"1.5 0 0 0", false},
        {"0 0 0 2147483648", false}, {"11111111111111111111111111111111114 4 4 4", false},
        {"0 0 1e34 0", false},       {"nan 0 0 0", false},
        {"inf 0 0 0", false},
    };
    ResourceStore store(test::TestResourceRoot());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.border);
        const std::string text =
            std::string("<Atlas>\n  <sprite name=\"a\" width=\"8\" height=\"8\" border=\"") + c.border +
            "\"/>\n</Atlas>\n";
        DescriptorNode root;
        std::string error;
        ASSERT_TRUE(descriptors::ParseDescriptorXml(text, root, error)) << error;
        const auto asset = std::dynamic_pointer_cast<AtlasAsset>(descriptors::ParseAtlas(root, store, error));
        if (!c.ok) {
            EXPECT_FALSE(asset);
            EXPECT_EQ(error.rfind("line 2: bad border", 0), 0u) << error;
            continue;
        }
        ASSERT_TRUE(asset) << error;
        const auto* sprite = asset->FindSprite("a");
        ASSERT_NE(sprite, nullptr);
        if (std::string_view(c.border) == "0 1 2 3") {
            EXPECT_EQ(sprite->borderLeft, 0);
            EXPECT_EQ(sprite->borderBottom, 1);
            EXPECT_EQ(sprite->borderRight, 2);
            EXPECT_EQ(sprite->borderTop, 3);
        } else {
            EXPECT_EQ(sprite->borderLeft, 2147483520);
        }
    }
}

}  // namespace
}  // namespace engine
