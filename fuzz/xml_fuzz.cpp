// The XML loaders: templates (.tmpl), scenes (.scene) and asset descriptors (.asset), loaded by the
// resource store from a file, as the client loads them: parse, then the check of every class, field
// and value against the engine's and the game's registered components, or the descriptor kind's
// parser (with references to a few real assets beside it, and to itself).
//
// Input: u8 kind (0 template, 1 scene, 2 asset), then the file.
// A bad file gives no asset and one logged error; the store catches any exception a loader throws
// and logs it at the exception level: that is a finding here.
#include <unistd.h>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

#include "app/start/game_components.h"
#include "engine/file.h"
#include "engine/host/host.h"
#include "engine/layers.h"
#include "engine/registry.h"
#include "engine/resources.h"
#include "engine/template.h"
#include "fuzz_support.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kExtensions[] = {".tmpl", ".scene", ".asset"};

// A plain write: the engine's safe write syncs to disk, far too slow for every input.
void Write(const fs::path& file, std::string_view text) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    VX_FUZZ_CHECK(out.good());
}

// A resource root of its own with the assets the seeds refer to; removed at exit.
struct Root {
    fs::path dir;
    engine::ResourceStore store{fs::path()};

    Root() {
        dir = fs::temp_directory_path() / ("vx_fuzz_xml_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        Write(dir / "descriptors/texture.asset", R"(<Texture2D width="256" height="128"/>)");
        Write(dir / "descriptors/shader.asset",
              R"(<Shader name="UI/Default"><property name="_Color" type="Color"/></Shader>)");
        Write(dir / "descriptors/walk.asset", R"(<AnimationClip length="0.75" loop="true"/>)");
        Write(dir / "descriptors/attack.asset", R"(<AnimationClip length="0.5"/>)");
        store.SetRoot(dir);
    }
    ~Root() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

Root& Init() {
    static Root* root = [] {
        vxfuzz::GuardLog(engine::LogLevel::Exception);
        engine::host::RegisterEngineComponents(engine::Registry::Default());
        VxRegisterGameComponents(engine::Registry::Default());
        // The game's layer names, as the engine reads them at start.
        const auto layers = engine::File::ReadAll(fs::path(VX_SOURCE_DIR) / "content/engine/layers.txt");
        VX_FUZZ_CHECK(layers.has_value());
        engine::layers::Load(*layers);
        static Root r;
        return &r;
    }();
    return *root;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Root& root = Init();
    vxfuzz::Input in(data, size);
    const int kind = in.U8() % 3;
    const std::string_view text = in.RestText();
    for (const char* ext : kExtensions) fs::remove(root.dir / (std::string("fuzz/input") + ext));
    Write(root.dir / (std::string("fuzz/input") + kExtensions[kind]), text);
    root.store.SetRoot(root.dir);  // empties the cache
    const auto asset = root.store.Load("fuzz/input");
    if (kind == 0 && asset) {
        const auto* tmpl = dynamic_cast<const engine::Template*>(asset.get());
        VX_FUZZ_CHECK(tmpl && tmpl->roots().size() == 1);
    }
    if (kind == 1 && asset) VX_FUZZ_CHECK(dynamic_cast<const engine::SceneAsset*>(asset.get()));
    return 0;
}
