// The search over every name of the full demo installation:
// - building the index (every name read and folded) beside its floor, reading
//   the same names once into one buffer;
// - the queries of a user typing "Thomas Müller" key by key and a few other
//   queries beside their floor, one plain scan of the same names' bytes for
//   the query text.
// Run: build/bench/bench_suche (configure with -DV3_BUILD_BENCH=ON).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchDemo.h"
#include "DemoDataSet.h"
#include "base/AppState.h"
#include "dataset/DataSet.h"
#include "dataset/EditorDoc.h"
#include "editors/suche/rules/Suche.h"
#include "platform/Text1252.h"
#include "records/AmateurVerein.h"
#include "records/ExSpieler.h"
#include "records/Fangesang.h"
#include "records/ISchiri.h"
#include "records/IVerein.h"
#include "records/Land.h"
#include "records/Nation.h"
#include "records/Stadion.h"
#include "records/Verein.h"

namespace fs = std::filesystem;

namespace {

// Loads the demo written under "v3bench_suche"; each benchmark makes its own instance before its
// timed loop, so loading is never measured.
struct Geladen : v3bench::GeladeneDemo {
    Geladen() : GeladeneDemo("v3bench_suche") {}
};

// Appends "first last" and a line break for each element of any list whose elements point to
// something with Vorname and Nachname.
template <class L>
void Personen(const L& liste, std::string& aus) {
    for (const auto& p : liste) {
        aus += p->Vorname();
        aus += ' ';
        aus += p->Nachname();
        aus += '\n';
    }
}

void Text(const std::string& t, std::string& aus) {
    aus += t;
    aus += '\n';
}

// The floor: the names the index reads, each copied once into one buffer.
std::string AlleNamen(const v3::DataSet& d) {
    // One buffer, one line per name, so the floor pays a single copy of every name the index
    // reads.
    std::string aus;
    for (const auto& land : d.AlleLaender) {
        // Empty country slots are skipped; the loop goes on with the next country.
        if (!land) continue;
        for (const auto& v : land->VereinsListe()) {
            Text(v->Name() + ' ' + v->Kuerzel(), aus);
            // The stadium's name and place are read only when the club has a stadium.
            if (const v3::CStadion* s = v->Stadion()) Text(s->Name() + ' ' + s->Ort(), aus);
            for (const auto& p : v->SpielerListe())
                Text(p->Vorname() + ' ' + p->Nachname() + ' ' + p->Kuenstlername(), aus);
            Text(v->TrainerVorname() + ' ' + v->Trainername(), aus);
            Text(v->ManagerVorname() + ' ' + v->Managername(), aus);
            Text(v->PraesidentVorname() + ' ' + v->Praesidentname(), aus);
        }
        for (const auto& l : land->Ligen()) Text(l->Name() + ' ' + l->Kuerzel(), aus);
        for (const auto& a : land->AmateurVereine()) Text(a->Name(), aus);
        Personen(land->YouthPlayers(), aus);
        Personen(land->Coaches(), aus);
        Personen(land->GoalkeeperCoaches(), aus);
        Personen(land->Managers(), aus);
        Personen(land->Referees(), aus);
        Personen(land->Celebrities(), aus);
        Personen(land->Reporters(), aus);
        Personen(land->Critics(), aus);
        for (const auto& s : land->Sponsors()) Text(s->Name(), aus);
        Text(land->VerbandsPraesident().Vorname() + ' ' + land->VerbandsPraesident().Nachname(), aus);
        Text(land->PokalName(), aus);
    }
    for (const auto& pool : d.JugendPools) Personen(pool, aus);
    for (const auto& p : d.ExSpielerListe)
        Text(p->Vorname() + ' ' + p->Nachname() + ' ' + p->Kuenstlername(), aus);
    for (const auto& p : d.SonstigeSpielerListe)
        Text(p->Vorname() + ' ' + p->Nachname() + ' ' + p->Kuenstlername(), aus);
    Personen(d.ISchiriListe, aus);
    for (const auto& v : d.IVereineListe) Text(v->Name(), aus);
    for (const auto& n : d.NationenListe) Text(n->Name() + ' ' + n->Kuerzel(), aus);
    for (const auto& g : d.FangesangListe) Text(g->Text() + ' ' + g->SpielerName(), aus);
    return aus;
}

void BM_IndexAufbauen(benchmark::State& st) {
    Geladen g;
    size_t n = 0;
    for (auto _ : st) {
        // The index is built anew in every iteration; the size of the last one is reported as
        // "Namen".
        const auto ix = v3::SuchIndex::Aufbauen(v3::Daten());
        n = ix.Groesse();
        benchmark::DoNotOptimize(n);
    }
    st.counters["Namen"] = double(n);
}

void BM_IndexAufbauenFloor(benchmark::State& st) {
    Geladen g;
    for (auto _ : st) benchmark::DoNotOptimize(AlleNamen(v3::Daten()));
}

// What a user types, key by key, and a few other queries.
const std::vector<std::string>& Anfragen() {
    // Built once, on the first call: every prefix of the typed name, then six further queries, so
    // the benchmarks' arguments index a list that never changes.
    static const std::vector<std::string> a = [] {
        std::vector<std::string> v;
        const std::string name = v3::Cp("Thomas Müller");
        // Prefix lengths run from 1 to the whole length, as a user typing one key after another
        // sends them.
        for (size_t i = 1; i <= name.size(); ++i) v.push_back(name.substr(0, i));
        for (const char* q : {"sao", "bjorn", "strasse", "fc", "e", "muller thomas"}) v.push_back(v3::Cp(q));
        return v;
    }();
    return a;
}

void BM_Anfrage(benchmark::State& st) {
    Geladen g;
    // The index is built before the timed loop, so only the search is measured.
    const auto ix = v3::SuchIndex::Aufbauen(v3::Daten());
    const std::string& q = Anfragen()[size_t(st.range(0))];
    for (auto _ : st) benchmark::DoNotOptimize(ix.Suchen(q));
    // The query is held in the program's own encoding; it is converted to UTF-8 for the printed
    // label.
    st.SetLabel(v3::Cp1252ToUtf8(q));
}

void BM_AnfrageFloor(benchmark::State& st) {
    Geladen g;
    const std::string namen = AlleNamen(v3::Daten());
    const std::string& q = Anfragen()[size_t(st.range(0))];
    const std::string_view alle(namen);
    for (auto _ : st) {
        size_t n = 0;
        // Counts overlapping matches, since each search restarts one byte after the last hit: "e"
        // in "eee" counts 3. Bytes are compared as they are, without any folding.
        for (size_t p = alle.find(q); p != std::string_view::npos; p = alle.find(q, p + 1)) ++n;
        benchmark::DoNotOptimize(n);
    }
    st.SetLabel(v3::Cp1252ToUtf8(q));
}

// Registers one run per query, with arguments 0 to Anfragen().size()-1, matching the index read in
// BM_Anfrage and BM_AnfrageFloor.
void Alle(benchmark::internal::Benchmark* b) {
    for (size_t i = 0; i < Anfragen().size(); ++i) b->Arg(int64_t(i));
}

}  // namespace

BENCHMARK(BM_IndexAufbauen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IndexAufbauenFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Anfrage)->Apply(Alle)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnfrageFloor)->Apply(Alle)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
