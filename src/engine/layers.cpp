#include "engine/layers.h"

#include <array>
#include <cctype>
#include <charconv>

#include "engine/log.h"

namespace engine {

namespace {
std::array<std::string, layers::kCount>& Names() {
    // Never destroyed: components may ask for layers while an engine ends during exit.
    static auto* names = [] {
        auto* n = new std::array<std::string, layers::kCount>();
        (*n)[0] = "Default";
        (*n)[1] = "TransparentFX";
        (*n)[2] = "Ignore Raycast";
        (*n)[4] = "Water";
        (*n)[5] = "UI";
        return n;
    }();
    return *names;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    if (name.empty()) return -1;
    auto& n = Names();
    for (int i = 0; i < layers::kCount; ++i)
        if (n[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= layers::kCount) return {};
    return Names()[static_cast<std::size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    for (auto name : names) {
        int l = NameToLayer(name);
        if (l >= 0) mask |= 1u << l;
    }
    return static_cast<int>(mask);
}

namespace layers {

void Reset() {
    auto& n = Names();
    for (auto& s : n) s.clear();
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
}

int Load(std::string_view text) {
    int applied = 0;
    int lineNo = 0;
    while (!text.empty()) {
        std::size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
        ++lineNo;
        line = Trim(line);
        if (line.empty() || line.front() == '#') continue;
        std::size_t i = 0;
        while (i < line.size() && std::isdigit(static_cast<unsigned char>(line[i]))) ++i;
        int index = -1;
        if (i > 0) std::from_chars(line.data(), line.data() + i, index);
        std::string_view name = Trim(line.substr(i));
        if (i == 0 || index < 0 || index >= kCount || name.empty() || i == line.size() ||
            !std::isspace(static_cast<unsigned char>(line[i]))) {
            Log::Warning("layers: line " + std::to_string(lineNo) +
                         " is not \"index name\" with an index 0..31; skipped");
            continue;
        }
        Names()[static_cast<std::size_t>(index)] = std::string(name);
        ++applied;
    }
    return applied;
}

void SetName(int layer, std::string name) {
    if (layer < 0 || layer >= kCount) return;
    Names()[static_cast<std::size_t>(layer)] = std::move(name);
}

}  // namespace layers
}  // namespace engine
