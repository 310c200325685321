// Load and save of the full demo installation, each beside its floor:
// - load floor: reading the same files and splitting them into lines;
// - save floor: writing the same bytes into the same files the same safe way
//   (temporary name, flush to disk, rename), so that both pay the same disk cost;
// - the load of an installation whose first country file is damaged (every
//   section marker after the country's own is broken) and grown to 1, 10 and
//   50 MB: the time must grow in line with the size.
// Run: build/bench/bench_load_save (configure with -DV3_BUILD_BENCH=ON).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "BenchDemo.h"
#include "DemoDataSet.h"
#include "base/AppState.h"
#include "dataset/EditorDoc.h"
#include "platform/FileOps.h"

namespace fs = std::filesystem;

namespace {

const fs::path& Installation() { return v3bench::DemoInstallation("v3bench_demo"); }

std::vector<fs::path> DataFiles() {
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(Installation() / "DATA.V3"))
        if (e.is_regular_file()) files.push_back(e.path());
    return files;
}

void BM_Load(benchmark::State& st) {
    Installation();
    for (auto _ : st) {
        v3::ScopedAppState state;
        state->installDir = Installation();
        v3::CEDITORDoc doc;
        if (!doc.LadenV3Localized()) st.SkipWithError("load failed");
    }
}

void BM_LoadFloor(benchmark::State& st) {
    auto files = DataFiles();
    for (auto _ : st) {
        size_t lines = 0;
        std::vector<std::string_view> split;
        for (const auto& f : files) {
            std::string bytes;
            v3::ReadWholeFile(f, bytes);
            split.clear();
            size_t start = 0;
            for (size_t lf; (lf = bytes.find('\n', start)) != std::string::npos; start = lf + 1)
                split.emplace_back(bytes.data() + start, lf - start);
            lines += split.size();
        }
        benchmark::DoNotOptimize(lines);
    }
}

void BM_Save(benchmark::State& st) {
    v3::ScopedAppState state;
    state->installDir = Installation();
    v3::CEDITORDoc doc;
    if (!doc.LadenV3Localized()) st.SkipWithError("load failed");
    state->BandenSpeichern = false;
    for (auto _ : st)
        if (!doc.SpeichernV3Localized()) st.SkipWithError("save failed");
}

void BM_SaveFloor(benchmark::State& st) {
    std::vector<std::pair<fs::path, std::string>> files;
    for (const auto& f : DataFiles()) {
        std::string bytes;
        v3::ReadWholeFile(f, bytes);
        files.emplace_back(f, std::move(bytes));
    }
    for (auto _ : st)
        for (const auto& [path, bytes] : files) v3::WriteWholeFile(path, bytes);
}

// The demo installation with "LandDeut.sav" damaged: its head (identification,
// country section, name and counts) kept, every later "%SECT%" line broken
// to "%SEKT%", the rest repeated to `mb` MB. Every club, stadium and pool of
// the country then finds no section of its own.
const fs::path& DamagedInstallation(int mb) {
    static std::map<int, fs::path> made;
    auto [it, fresh] = made.try_emplace(mb);
    if (!fresh) return it->second;
    const fs::path d = fs::temp_directory_path() / ("v3bench_damaged_" + std::to_string(mb));
    fs::remove_all(d);
    fs::create_directories(d);
    fs::copy(Installation(), d, fs::copy_options::recursive);
    const fs::path file = d / "DATA.V3" / "LandDeut.sav";
    std::string bytes;
    if (!v3::ReadWholeFile(file, bytes)) std::abort();
    size_t head = 0;
    for (int line = 0; line < 7; ++line) head = bytes.find('\n', head) + 1;
    std::string body = bytes.substr(head);
    for (size_t p = 0; (p = body.find("%SECT%", p)) != std::string::npos;) body.replace(p, 6, "%SEKT%");
    std::string out = bytes.substr(0, head);
    const size_t size = size_t(mb) << 20;
    while (out.size() < size) out += body;
    if (!v3::WriteWholeFile(file, out)) std::abort();
    it->second = d;
    return it->second;
}

void BM_LoadDamaged(benchmark::State& st) {
    const fs::path& dir = DamagedInstallation(int(st.range(0)));
    bool loaded = false;
    for (auto _ : st) {
        v3::ScopedAppState state;
        state->installDir = dir;
        v3::CEDITORDoc doc;
        loaded = doc.LadenV3Localized();
    }
    st.counters["MB"] = double(st.range(0));
    st.counters["loaded"] = loaded ? 1 : 0;
}

}  // namespace

BENCHMARK(BM_LoadDamaged)->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_LoadFloor)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_SaveFloor)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_MAIN();
