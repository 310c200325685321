// The undo history on the full demo: what recording a step adds to an
// editor's OK (the data set's image after the command, compared with the one
// before), undo and redo of a step, the image before a command, and the
// memory that 50 steps of a club renamed in each hold. The floor is writing
// the record files into memory once, which recording cannot do without.
// Run: build/bench/bench_undo (configure with -DV3_BUILD_BENCH=ON).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "BenchDemo.h"
#include "DemoDataSet.h"
#include "base/AppState.h"
#include "dataset/DataSet.h"
#include "dataset/EditorDoc.h"
#include "dataset/UndoHistory.h"
#include "records/Land.h"
#include "records/Verein.h"

namespace fs = std::filesystem;

namespace {

// The demo, loaded once into a state that lives for the whole run.
v3::AppState& Geladen() { return v3bench::GeladenFuerDenLauf("v3bench_undo"); }

// Renames the first club of country `land`; every name is new in the run (the
// benchmarks run more than once).
void Umbenennen(int land) {
    static int nr = 0;
    auto& vereine = v3::Daten().AlleLaender[size_t(land)]->VereinsListe();
    if (!vereine.empty()) vereine[0]->Name("Umbenannt " + std::to_string(++nr));
}

// Resident memory of the process in bytes.
double Resident() {
    std::ifstream statm("/proc/self/statm");
    long seiten = 0, resident = 0;
    statm >> seiten >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE));
}

void BM_RecordFloor(benchmark::State& st) {
    Geladen();
    {
        std::map<std::string, std::string> d;
        const bool ok = v3::SchreibeRecordDateien(d);
        size_t n = 0;
        for (auto& [k, v] : d) n += v.size();
        st.counters["files"] = double(d.size());
        st.counters["bytes"] = double(n);
        if (!ok) st.SkipWithError("the image could not be written");
    }
    for (auto _ : st) {
        std::map<std::string, std::string> dateien;
        benchmark::DoNotOptimize(v3::SchreibeRecordDateien(dateien));
    }
}

void BM_ImageBefore(benchmark::State& st) {
    Geladen();
    v3::UndoHistory h;
    for (auto _ : st) h.Vorher();
}

void BM_RecordStep(benchmark::State& st) {
    Geladen();
    v3::UndoHistory h;
    int nr = 0;
    for (auto _ : st) {
        st.PauseTiming();
        h.Vorher();
        Umbenennen(nr % 37);
        ++nr;
        st.ResumeTiming();
        if (!h.Nachher("Vereine")) {
            st.SkipWithError("no step");
            break;
        }
    }
}

void BM_UndoRedo(benchmark::State& st) {
    Geladen();
    v3::UndoHistory h;
    h.Vorher();
    Umbenennen(0);
    h.Nachher("Vereine");
    const bool undo = st.range(0) == 0;
    for (auto _ : st) {
        if (!undo) {
            st.PauseTiming();
            h.Rueckgaengig();
            st.ResumeTiming();
            h.Wiederherstellen();
        } else {
            h.Rueckgaengig();
            st.PauseTiming();
            h.Wiederherstellen();
            st.ResumeTiming();
        }
    }
    st.SetLabel(undo ? "undo" : "redo");
}

// 50 steps, a club of another country renamed in each: the bytes the steps
// hold and the growth of the resident memory.
void BM_FiftySteps(benchmark::State& st) {
    Geladen();
    for (auto _ : st) {
        const double vorher = Resident();
        v3::UndoHistory h;
        for (int i = 0; i < 50; ++i) {
            h.Vorher();
            Umbenennen(i % 37);
            h.Nachher("Vereine");
        }
        st.counters["held_MB"] = double(h.Bytes()) / 1e6;
        st.counters["rss_growth_MB"] = (Resident() - vorher) / 1e6;
        st.counters["steps"] = double(h.Schritte());
    }
}

BENCHMARK(BM_RecordFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImageBefore)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecordStep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UndoRedo)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FiftySteps)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
