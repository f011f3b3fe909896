// The benchmark runner: Google Benchmark's console output, then one line per subject beside its floor.
//
// A benchmark named "<group>/floor" or "<group>/floor/<args>" is the floor of every other benchmark of
// the same run named "<group>/<subject...>" ending in the same "/<args>" (the floor with the longest
// args wins). The line gives the subject's CPU time per iteration over the floor's: the median when
// repetitions are aggregated, else the last run. A ratio below 1 means faster than the floor.
// Other output formats (--benchmark_format=json|csv) run without the ratio lines.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "engine/host/allocator.h"

namespace {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    explicit RatioReporter(OutputOptions options) : ConsoleReporter(options) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median" &&
                                run.aggregate_unit == benchmark::kTime;
            if (run.run_type == Run::RT_Aggregate && !median) continue;
            Sample& s = samples_[run.run_name.str()];
            if (s.median && !median) continue;  // a median stands over single repetitions
            s.median = median;
            s.seconds = run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::vector<std::string> lines;  // by name: interleaved repetitions report in any order
        for (const auto& [name, sample] : samples_) {
            if (IsFloor(name)) continue;
            const std::string* floor = FloorOf(name);
            if (!floor) continue;
            const Sample& f = samples_.at(*floor);
            if (!(f.seconds > 0)) continue;
            char text[512];
            std::snprintf(text, sizeof text, "ratio %-44s %8.2fx  %s (%s / %s CPU)", name.c_str(),
                          sample.seconds / f.seconds, floor->c_str(), Format(sample.seconds).c_str(),
                          Format(f.seconds).c_str());
            lines.emplace_back(text);
        }
        if (lines.empty()) return;
        std::ostream& out = GetOutputStream();
        out << "\nSubjects beside their floors (CPU time per iteration):\n";
        for (const std::string& line : lines) out << line << "\n";
        out.flush();
    }

private:
    struct Sample {
        double seconds = 0;
        bool median = false;
    };

    static std::vector<std::string> Split(const std::string& name) {
        std::vector<std::string> out(1);
        for (char c : name) {
            if (c == '/')
                out.emplace_back();
            else
                out.back() += c;
        }
        return out;
    }
    static bool IsFloor(const std::string& name) {
        const auto parts = Split(name);
        for (std::size_t i = 1; i < parts.size(); ++i)
            if (parts[i] == "floor") return true;
        return false;
    }

    // The floor "<group>/floor/<args>" with the longest args that names's group and ending share.
    const std::string* FloorOf(const std::string& name) const {
        const std::string* best = nullptr;
        std::size_t bestArgs = 0;
        for (const auto& [candidate, sample] : samples_) {
            const std::size_t at = candidate.find("/floor");
            if (at == std::string::npos || at == 0) continue;
            const std::size_t end = at + 6;
            if (end != candidate.size() && candidate[end] != '/') continue;
            const std::string group = candidate.substr(0, at + 1);  // with its slash
            const std::string args = candidate.substr(end);         // empty or "/..."
            if (name.compare(0, group.size(), group) != 0) continue;
            if (name.size() < group.size() + args.size() + 1) continue;
            if (name.compare(name.size() - args.size(), args.size(), args) != 0) continue;
            if (!best || args.size() > bestArgs) {
                best = &candidate;
                bestArgs = args.size();
            }
        }
        return best;
    }

    static std::string Format(double seconds) {
        char text[32];
        if (seconds >= 1e-3)
            std::snprintf(text, sizeof text, "%.3g ms", seconds * 1e3);
        else if (seconds >= 1e-6)
            std::snprintf(text, sizeof text, "%.3g us", seconds * 1e6);
        else
            std::snprintf(text, sizeof text, "%.3g ns", seconds * 1e9);
        return text;
    }

    std::map<std::string, Sample> samples_;
};

bool PlainConsole(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        if (std::strncmp(a, "--benchmark_format=", 19) == 0 && std::strcmp(a + 19, "console") != 0)
            return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const bool plain = PlainConsole(argc, argv);  // before Initialize takes the flags out
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // Timings taken on another allocator than the client's would measure another program.
    if (!engine::host::AllocatorInPlace()) {
        std::fprintf(stderr, "vx_bench: %s is linked but does not serve malloc and operator new\n",
                     engine::host::AllocatorName().c_str());
        return 1;
    }
    benchmark::AddCustomContext("allocator", engine::host::AllocatorName());
    if (plain) {
        RatioReporter reporter(isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_Color
                                                     : benchmark::ConsoleReporter::OO_None);
        benchmark::RunSpecifiedBenchmarks(&reporter);
    } else {
        benchmark::RunSpecifiedBenchmarks();
    }
    benchmark::Shutdown();
    return 0;
}
