// The check of every rule of the whole data set (PruefeDatensatz) on the full
// demo installation, beside its floor: visiting the same records once, reading
// what the rules read (names, birth dates, shirt numbers and squad sizes of
// every person, the clubs' references, every league's club numbers and
// fixture entries, the groups and hosts) without judging anything.
// Run: build-bench/bench/bench_datensatz (configure with -DV3_BUILD_BENCH=ON).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "BenchDemo.h"
#include "DemoDataSet.h"
#include "base/AppState.h"
#include "check/core/DatensatzPruefung.h"
#include "dataset/DataSet.h"
#include "dataset/EditorDoc.h"
#include "records/ChampionsLeagueGruppe.h"
#include "records/EuroWM.h"
#include "records/ExSpieler.h"
#include "records/Land.h"
#include "records/TurnierGruppe.h"
#include "records/Verein.h"

namespace fs = std::filesystem;

namespace {

// Loads the demo written under "v3bench_datensatz" in the temporary folder into an application
// state of its own.
struct Geladen : v3bench::GeladeneDemo {
    Geladen() : GeladeneDemo("v3bench_datensatz") {}
};

// A function-local static, so the demo is written and loaded on the first call only; each
// benchmark calls it before its timed loop, which keeps the load out of the measured time.
Geladen& Demo() {
    static Geladen g;
    return g;
}

// Folds a person's name lengths and birth date into one number, so the reads cannot be dropped;
// names "Ab" and "Cde" born 1.2.1990 give 2+3+1+2+1990 = 1998.
size_t Person(const std::string& nach, const std::string& vor, const v3::CDatum& geboren) {
    return nach.size() + vor.size() + size_t(geboren.day + geboren.month + geboren.year);
}

// Every record the check reads, once.
size_t Besuche(const v3::DataSet& ds) {
    // Every value read is added here; the sum goes to DoNotOptimize, so the compiler has to keep
    // each read.
    size_t summe = 0;
    for (const auto& land : ds.AlleLaender) {
        for (const auto& v : land->VereinsListe()) {
            summe += v->Name().size() + size_t(v->FanFreundschaft() + v->ErzRivale() + v->Amateurabteilung() +
                                               v->Profiabteilung() + v->Status() + v->VereinsNummer());
            const v3::CTrainerUndCo t = v->Trainer();
            const v3::CManager m = v->Manager();
            summe += Person(t.Nachname(), t.Vorname(), t.GeburtsDatum()) +
                     Person(m.Nachname(), m.Vorname(), m.GeburtsDatum());
            summe += v->SpielerListe().size();
            for (const auto& p : v->SpielerListe())
                summe += Person(p->Nachname(), p->Vorname(), p->GeburtsDatum()) + size_t(p->RueckenNummer()) +
                         size_t(p->NationNumber());
        }
        for (const auto& t : land->Coaches()) summe += Person(t->Nachname(), t->Vorname(), t->GeburtsDatum());
        for (const auto& t : land->Managers())
            summe += Person(t->Nachname(), t->Vorname(), t->GeburtsDatum());
        for (const auto& t : land->GoalkeeperCoaches())
            summe += Person(t->Nachname(), t->Vorname(), t->GeburtsDatum());
        for (const auto& j : land->YouthPlayers()) summe += size_t(j->VereinNr());
        for (const auto& liga : land->Ligen()) {
            for (int i = 0; i < liga->Size(); ++i) summe += size_t(liga->ClubNumber(i));
            // Each matchday d from 0 to GetSpielTage()-1 reads Size() entries, so 18 clubs over 34
            // matchdays read 612 fixture entries.
            for (int d = 0; d < liga->GetSpielTage(); ++d)
                for (int i = 0; i < liga->Size(); ++i) summe += size_t(liga->Fixture(d, i));
        }
    }
    for (const auto& p : ds.ExSpielerListe) summe += Person(p->Nachname(), p->Vorname(), p->GeburtsDatum());
    for (const auto& p : ds.SonstigeSpielerListe)
        summe += Person(p->Nachname(), p->Vorname(), p->GeburtsDatum());
    // Champions League groups read nation and team number per slot; tournament groups below read
    // only the nation.
    for (const auto& g : ds.CLeagueListe)
        for (int i = 0; i < g->GetCount(); ++i) summe += size_t(g->NationNr(i) + g->TeamNr(i));
    // Pointers to both group lists let one loop visit the European and the World Cup groups alike.
    for (const auto* liste : {&ds.EMGruppenListe, &ds.WMGruppenListe})
        for (const auto& g : *liste)
            for (int i = 0; i < g->GetCount(); ++i) summe += size_t(g->NationNr(i));
    for (const auto& e : ds.EMWMListe) summe += size_t(e->Nation());
    return summe;
}

void BM_PruefeDatensatz(benchmark::State& state) {
    Demo();
    size_t befunde = 0;
    for (auto _ : state) {
        const v3::Befunde b = v3::PruefeDatensatz(v3::Daten());
        // Only the last iteration's count survives the loop; it is reported as the "befunde"
        // counter, so a change in findings shows beside the time.
        befunde = b.size();
        benchmark::DoNotOptimize(befunde);
    }
    state.counters["befunde"] = double(befunde);
}
BENCHMARK(BM_PruefeDatensatz)->Unit(benchmark::kMillisecond);

void BM_PruefeDatensatzFloor(benchmark::State& state) {
    Demo();
    // The floor reads the same data set without judging, so the gap to BM_PruefeDatensatz is the
    // cost of the rules themselves.
    for (auto _ : state) benchmark::DoNotOptimize(Besuche(v3::Daten()));
}
BENCHMARK(BM_PruefeDatensatzFloor)->Unit(benchmark::kMillisecond);

}  // namespace

// Supplies main, which runs every benchmark registered above.
BENCHMARK_MAIN();
