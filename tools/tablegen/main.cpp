// tablegen: builds the client's resource folder from content/.
//
//   tablegen --content DIR --out DIR [--key-file FILE]
//
// Authored tables (content/lang/*.tsv, content/tables/*.tsv) become the table files data/<ASSET>.bytes,
// marked with the key on the first line of FILE (unmarked without --key-file, or with an empty one);
// every other content file is copied. Every table the client's table lists load must have its authored
// file. The rules of the authored files are in data/reader/content_build.h.
// Exit status: 0 done, 1 content errors (each printed as "file:line: message"), 2 bad arguments.
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "data/reader/content_build.h"

namespace {

int Usage(const char* message) {
    std::fprintf(stderr, "tablegen: %s\nusage: tablegen --content DIR --out DIR [--key-file FILE]\n",
                 message);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    VxContentBuildOptions options;
    options.everyTable = true;  // a table of the lists without its file fails the build
    std::filesystem::path keyFile;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (i + 1 >= argc) return Usage("every option needs a value");
        const char* value = argv[++i];
        if (arg == "--content")
            options.contentDir = value;
        else if (arg == "--out")
            options.outDir = value;
        else if (arg == "--key-file")
            keyFile = value;
        else
            return Usage("unknown option");
    }
    if (options.contentDir.empty() || options.outDir.empty()) return Usage("--content and --out are needed");

    std::string error;
    options.tableKey = VxReadTableKeyFile(keyFile, error);
    if (!error.empty()) {
        std::fprintf(stderr, "tablegen: %s\n", error.c_str());
        return 1;
    }

    const VxContentBuildResult result = VxBuildContent(options);
    for (const auto& e : result.errors) std::fprintf(stderr, "tablegen: %s\n", e.c_str());
    if (!result.ok()) return 1;
    std::printf("tablegen: %zu tables (%s), %d other files -> %s\n", result.tables.size(),
                options.tableKey ? "marked" : "unmarked", result.copiedFiles,
                options.outDir.string().c_str());
    return 0;
}
