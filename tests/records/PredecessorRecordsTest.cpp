// The readers of the predecessor's records: identification, both variants,
// damaged records, and the merges of a player, a club with its squad, a
// stadium and the people records.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PredecessorWriter.h"
#include "TestUtil.h"
#include "base/AppState.h"
#include "platform/Text1252.h"
#include "records/AVerein.h"
#include "records/ExSpieler.h"
#include "records/Fangesang.h"
#include "records/ISchiri.h"
#include "records/NSchiri.h"
#include "records/Promi.h"
#include "records/Sponsor.h"
#include "records/Stadion.h"
#include "records/TrainerUndCo.h"
#include "records/V2LineReader.h"
#include "records/V3File.h"
#include "records/Verein.h"

using namespace v3;
using v3::demo::V2Writer;

namespace {

// Every line, the last one included, ends in CR LF, so {"a", "b"} becomes "a\r\nb\r\n" and an
// empty list gives an empty file.
std::string Zeilen(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += l + "\r\n";
    return s;
}

// Each test gets a scoped application state wired to a scripted user interface, a seeded random
// source and a temporary install directory, with country 0 and season 1999.
class PredecessorRecordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        state->SetUserInterface(&ui);
        state->SetRandom(&rng);
        state->installDir = dir.path();
        state->AktuellesLand = 0;
        // Merged ages are computed against this year: a birth in November 1975 gives 1999 − 1975 −
        // 1 = 23.
        state->Saisonstartjahr = 1999;
    }

    std::string Pfad(const std::string& name) { return (dir.path() / name).string(); }

    // Writes a file with the writer and opens it for reading as the import does.
    void Schreibe(const std::string& name, bool neu, const std::function<void(V2Writer&)>& write) {
        V2Writer w(Pfad(name), neu);
        write(w);
        // ASSERT in a void helper only leaves the helper; the calling test keeps running with the
        // failure recorded.
        ASSERT_TRUE(w.Close());
    }
    void Oeffne(CV3File& f, const std::string& name, bool mitKopfzeile = false) {
        // The identification read lands in state->GeleseneFileID, where the older-variant player
        // test checks it for 0.
        ASSERT_TRUE(OeffneV2Datei(f, Pfad(name), state->GeleseneFileID, mitKopfzeile));
    }

    ScopedAppState state;
    ScriptedUserInterface ui;
    StdRandom rng{11};
    v3test::TempDir dir;
};

// Each row writes its lines, opens them and checks the reported identification and the first
// string the records would read. Without the header flag, only the exact identification number is
// consumed; any other first line stays as data and reports 0. With the flag, the first line is
// consumed and its number reported. An empty file reports 0 and reads as an empty string.
TEST_F(PredecessorRecordsTest, IdentificationDecidesVariantAndWhereReadingStarts) {
    struct Fall {
        std::vector<std::string> lines;
        bool mitKopfzeile;
        int32_t kennung;
        std::string ersteDaten;  // the line the records read first
    };
    const std::vector<Fall> faelle = {
        {{"842610482", "Alpha"}, false, kV2FileID, "Alpha"},
        {{"842610482", "Alpha"}, true, kV2FileID, "Alpha"},
        // Older variant: the first line is already data.
        {{"17", "Alpha"}, false, 0, "17"},
        {{"Alpha", "Beta"}, false, 0, "Alpha"},
        // Country and youth files give their first line away in both variants.
        {{"0", "Alpha"}, true, 0, "Alpha"},
        {{"5", "Alpha"}, true, 5, "Alpha"},
        {{}, false, 0, ""},
    };
    for (const Fall& f : faelle) {
        v3test::WriteBytes(Pfad("x.sav"), Zeilen(f.lines));
        CV3File file;
        // No row expects −1, so every row shows that the opener wrote the identification.
        int32_t kennung = -1;
        ASSERT_TRUE(OeffneV2Datei(file, Pfad("x.sav"), kennung, f.mitKopfzeile));
        EXPECT_EQ(kennung, f.kennung) << (f.lines.empty() ? "" : f.lines[0]);
        EXPECT_EQ(GetStr(file), f.ersteDaten);
    }
    CV3File fehlt;
    int32_t kennung = 0;
    EXPECT_FALSE(OeffneV2Datei(fehlt, Pfad("fehlt.sav"), kennung));
}

// A player with a value in every field the predecessor kept.
CSpieler Beispielspieler() {
    CSpieler s;
    s.Nachname(Cp("Müller"));
    s.Vorname("Hans");
    s.Kuenstlername("Hansi");
    // The home nation is combined with the Fussballinlaender bit, and the merged player must keep
    // both.
    s.Nationalitaet(14 | CSpieler::kFussballinlaenderBit);
    s.GeburtsDatum(3, 11, 1975);
    s.Hauptposition(3);
    s.Nebenposition1(4);
    s.Nebenposition2(0);
    s.Staerke(9);
    s.Fuss(2);
    s.Faehigkeit(2, 1);
    s.Faehigkeit(5, -1);
    s.EigenschaftAll(0x12);
    s.CharakterAll(0x200);
    s.Verletzung(3);
    s.Publikum(2);
    s.Hautfarbe(1);
    s.Haarfarbe(4);
    // Both national-team marks are set, but only kNationalspieler is expected to survive the
    // merge.
    s.NationalSpieler(CSpieler::kNationalspieler | CSpieler::kImNationalkader);
    return s;
}

TEST_F(PredecessorRecordsTest, PlayerMergesWhatThePredecessorKeptInBothVariants) {
    // Both writer variants are merged into the same kind of target, so the shared fields are
    // checked once for each layout.
    for (bool neu : {true, false}) {
        SCOPED_TRACE(neu ? "newer variant" : "older variant");
        CSpieler quelle = Beispielspieler();
        Schreibe("spieler.sav", neu, [&](V2Writer& w) { w.Spieler(quelle); });

        // The target carries values the predecessor never stored (shirt number, hair type,
        // consistency, captain), to show which of them survive.
        CSpieler ziel;
        ziel.RueckenNummer(17);
        ziel.SetHaarTyp(2);
        ziel.Konstanz(6);
        ziel.Nationalitaet2(-1, {});
        ziel.Kapitaen(1);
        // Captured before merging: the older variant carries neither stage name nor second
        // nationality, so these must stay as they were.
        const std::string alterKuenstler = ziel.Kuenstlername();
        const int alteNat2 = ziel.Nationalitaet2();
        CV3File f;
        Oeffne(f, "spieler.sav");
        ASSERT_TRUE(ziel.MergeV2Daten(f));

        EXPECT_EQ(ziel.Nachname(), Cp("Müller"));
        EXPECT_EQ(ziel.Vorname(), "Hans");
        EXPECT_EQ(ziel.Kuenstlername(), neu ? "Hansi" : alterKuenstler);
        EXPECT_EQ(ziel.Nationalitaet2(), neu ? quelle.Nationalitaet2() : alteNat2);
        EXPECT_EQ(ziel.Nationalitaet(), 14 | CSpieler::kFussballinlaenderBit);
        EXPECT_EQ(ziel.GeburtsDatum().Text(), "03.11.1975");
        EXPECT_EQ(ziel.Hauptposition(), 3);
        EXPECT_EQ(ziel.Nebenposition1(), 4);
        EXPECT_EQ(ziel.Staerke(), 9);
        EXPECT_EQ(ziel.Fuss(), 2);
        EXPECT_EQ(ziel.Faehigkeit(2), 1);
        EXPECT_EQ(ziel.Faehigkeit(5), -1);
        EXPECT_EQ(ziel.Eigenschaft(), 0x12);
        EXPECT_EQ(ziel.Charakter(), 0x200);
        EXPECT_EQ(ziel.Verletzung(), 3);
        EXPECT_EQ(ziel.Publikum(), 2);
        EXPECT_EQ(ziel.Hautfarbe(), 1);
        EXPECT_EQ(ziel.Haarfarbe(), 4);
        // Converted: age against 1999, talent from strength 9 at 23, the marks
        // the data set sets itself cleared; what only we know stays.
        EXPECT_EQ(ziel.StoredAlter(), 23);
        EXPECT_EQ(ziel.Talent(), 2);
        EXPECT_EQ(ziel.NationalSpieler(), CSpieler::kNationalspieler);
        // The captain mark set above is cleared, not kept.
        EXPECT_EQ(ziel.Kapitaen(), 0);
        EXPECT_EQ(ziel.RueckenNummer(), 17);
        EXPECT_EQ(ziel.GetHaarTyp(), 2);
        EXPECT_EQ(ziel.Konstanz(), 6);
    }
}

TEST_F(PredecessorRecordsTest, OlderVariantPlayerAsTheFileHoldsIt) {
    // No identification line; a surname longer than ours; the foot counted
    // from 0; a value out of range (strength 14) and an ability both strong
    // and weak.
    v3test::WriteBytes(Pfad("alt.sav"), Zeilen({"Meier-Schulze-Hansen", "Otto", "28", "01.07.1970", "10", "0", "9",
                                                "14", "0", "2", "6", "0", "0", "1", "1", "0", "2", "0", "Rest"}));
    CSpieler s;
    const int alteStaerke = s.Staerke();
    CV3File f;
    Oeffne(f, "alt.sav");
    // No identification line, so the opener reports 0 and leaves the surname as the first data
    // line.
    EXPECT_EQ(state->GeleseneFileID, 0);
    ASSERT_TRUE(s.Laden(f));
    // Trimmed to its first 15 characters.
    EXPECT_EQ(s.Nachname(), "Meier-Schulze-H");
    EXPECT_EQ(s.NationNumber(), 28);
    EXPECT_EQ(s.Hauptposition(), 10);
    EXPECT_EQ(s.Nebenposition2(), 9);
    // The out-of-range strength 14 is refused, and the default stays.
    EXPECT_EQ(s.Staerke(), alteStaerke);
    EXPECT_EQ(s.Fuss(), 1);
    EXPECT_EQ(s.Faehigkeit(1), 1);
    EXPECT_EQ(s.Faehigkeit(2), -1);
    EXPECT_EQ(s.Haarfarbe(), 2);
    EXPECT_EQ(s.NationalSpieler(), 0);
    // The reader consumed exactly one record and left the next line for the following read.
    EXPECT_EQ(GetStr(f), "Rest");
}

// Each case corrupts one line of an otherwise valid older-variant record or cuts the file short.
// The merge must fail and leave the player equal to the copy taken before, so nothing may be
// written into it before the whole record checks out.
TEST_F(PredecessorRecordsTest, DamagedPlayerRecordLeavesThePlayerUnchanged) {
    const std::vector<std::string> gut = {"Meier", "Otto", "28", "01.07.1970", "10", "0", "9", "11", "0",
                                          "2",     "6",    "0",  "0",          "1",  "1", "0", "2", "0"};
    struct Fall {
        size_t zeile;
        std::string text;  // replaces the line; empty: the file ends before it
    };
    // In order: the file ends before the last line, a number in words, a number with trailing
    // letters, an impossible date (month 13), a short date with a trailing space, and an empty
    // file.
    const std::vector<Fall> faelle = {{17, ""}, {7, "neun"}, {7, "9x"}, {3, "31.13.1970"}, {3, "1.7.70 "}, {0, ""}};
    for (const Fall& fall : faelle) {
        std::vector<std::string> lines = gut;
        if (fall.text.empty())
            lines.resize(fall.zeile);
        else
            lines[fall.zeile] = fall.text;
        v3test::WriteBytes(Pfad("kaputt.sav"), Zeilen(lines));
        CSpieler s;
        // Copy taken before the merge; CSpieler's == decides whether anything changed.
        const CSpieler vorher = s;
        CV3File f;
        Oeffne(f, "kaputt.sav");
        EXPECT_FALSE(s.MergeV2Daten(f)) << fall.zeile << " " << fall.text;
        EXPECT_TRUE(s == vorher);
    }
}

// A former player also carries the nation and index of his last club, and loading through Laden
// marks the record as coming from the old format.
TEST_F(PredecessorRecordsTest, FormerPlayerCarriesHisLastClub) {
    CExSpieler quelle;
    quelle.Nachname("Schmidt");
    quelle.LetzterVereinNation(16);
    quelle.LetzterVerein(42);
    Schreibe("ex.sav", true, [&](V2Writer& w) { w.ExSpieler(quelle); });
    CExSpieler ziel;
    CV3File f;
    Oeffne(f, "ex.sav");
    ASSERT_TRUE(ziel.Laden(f));
    EXPECT_EQ(ziel.Nachname(), "Schmidt");
    EXPECT_EQ(ziel.LetzterVereinNation(), 16);
    EXPECT_EQ(ziel.LetzterVerein(), 42);
    EXPECT_TRUE(ziel.FromOldFormat());
}

class ClubMergeTest : public PredecessorRecordsTest {
protected:
    // Our club: three players wearing 1, 2 and 3, with looks and a stadium.
    CVerein UnsererVerein() {
        // Our club: three numbered players with a hair type, and an away kit colour the merge must
        // keep.
        CVerein v(5);
        CVerein::Kader kader;
        for (int i = 1; i <= 3; ++i) {
            auto s = std::make_unique<CSpieler>();
            s->Nachname("Unser" + std::to_string(i));
            s->RueckenNummer(i);
            s->SetHaarTyp(3);
            kader.push_back(std::move(s));
        }
        v.SpielerListe(std::move(kader));
        TRIKOTSATZ weg;
        weg.TrikotFarbe = 5;
        // Away colour 5 is what must survive when the predecessor's away colour is out of range.
        v.TrikotSatz(1, weg);
        return v;
    }
    // The predecessor's club with `spieler` players, an away kit with a
    // colour out of range and hooped socks in the colour of the shorts.
    CVerein Vorgaenger(int spieler) {
        CVerein v(1);
        v.Name("Alte Herren");
        v.Kuerzel("AHE");
        v.Guthaben(-300);
        v.MeisterTitel(4);
        v.LigapokalSiege(2);
        v.ErzRivale(7);
        TRIKOTSATZ heim;
        heim.TrikotFarbe = 1;
        heim.HosenFarbe = 3;
        // Hooped socks in the same colour as the shorts; the merge changes the socks' colour, to 4
        // in the expectations below.
        heim.StutzenFarbe = 3;
        heim.Ringelsocken = 1;
        v.TrikotSatz(0, heim);
        TRIKOTSATZ weg;
        weg.TrikotFarbe = 13;
        v.TrikotSatz(1, weg);
        CVerein::Kader kader;
        for (int i = 1; i <= spieler; ++i) {
            auto s = std::make_unique<CSpieler>();
            s->Nachname("Alt" + std::to_string(i));
            kader.push_back(std::move(s));
        }
        v.SpielerListe(std::move(kader));
        return v;
    }
};

// Two players shrink our three-player squad and five grow it. The arguments 2 and 1 become the
// club's country and league.
TEST_F(ClubMergeTest, SquadTakesThePredecessorsPlayersInOrder) {
    for (int spieler : {2, 5}) {
        SCOPED_TRACE(spieler);
        const CVerein alt = Vorgaenger(spieler);
        Schreibe("verein.sav", true, [&](V2Writer& w) { w.Verein(alt); });
        CVerein v = UnsererVerein();
        CV3File f;
        Oeffne(f, "verein.sav");
        ASSERT_TRUE(v.MergeV2Daten(f, 2, 1));

        EXPECT_EQ(v.Name(), "Alte Herren");
        EXPECT_EQ(v.Guthaben(), -300);
        EXPECT_EQ(v.MeisterTitel(), 4);
        EXPECT_EQ(v.LigapokalSiege(), 2);
        EXPECT_EQ(v.ErzRivale(), 7);
        EXPECT_EQ(v.LandNr(), 2);
        EXPECT_EQ(v.Liga(), 1);
        EXPECT_EQ(v.TrikotSatz(0).StutzenFarbe, 4);  // repaired as the reader does
        EXPECT_EQ(v.TrikotSatz(1).TrikotFarbe, 5);   // the kit out of range keeps ours
        ASSERT_EQ(v.SpielerListe().size(), size_t(spieler));
        for (int i = 0; i < spieler; ++i) {
            const CSpieler& s = *v.SpielerListe()[size_t(i)];
            EXPECT_EQ(s.Nachname(), "Alt" + std::to_string(i + 1));
            // Our players keep number and looks; new players get the first free numbers.
            EXPECT_EQ(s.RueckenNummer(), i + 1);
            // Only the first three places held our players, so only they keep our hair type.
            if (i < 3) {
                EXPECT_EQ(s.GetHaarTyp(), 3);
            }
        }
    }
}

TEST_F(ClubMergeTest, DamagedClubRecordLeavesTheClubUnchanged) {
    const CVerein alt = Vorgaenger(3);
    Schreibe("verein.sav", true, [&](V2Writer& w) { w.Verein(alt); });
    std::string bytes = v3test::ReadBytes(Pfad("verein.sav"));
    // Cut inside the third player.
    bytes.resize(bytes.size() - 20);
    v3test::WriteBytes(Pfad("verein.sav"), bytes);
    CVerein v = UnsererVerein();
    // Compared with == after the failed merge, which covers the squad and the kits.
    const CVerein vorher = v;
    CV3File f;
    Oeffne(f, "verein.sav");
    EXPECT_FALSE(v.MergeV2Daten(f, 2, 1));
    EXPECT_TRUE(v == vorher);

    // A player count beyond a squad is damage too.
    Schreibe("zahl.sav", true, [&](V2Writer& w) { w.Verein(Vorgaenger(0)); });
    bytes = v3test::ReadBytes(Pfad("zahl.sav"));
    // Guards the edit below: with no players the record ends with the count line, which is swapped
    // for 36.
    ASSERT_EQ(bytes.substr(bytes.size() - 3), "0\r\n");
    v3test::WriteBytes(Pfad("zahl.sav"), bytes.substr(0, bytes.size() - 3) + "36\r\n");
    CAVerein a;
    CV3File g;
    Oeffne(g, "zahl.sav");
    EXPECT_FALSE(a.Laden(g));
}

// All seven records go into one file in a fixed order and are read back from one CV3File in the
// same order, because each reader continues where the previous one stopped.
TEST_F(PredecessorRecordsTest, PeopleAndStadiumTakeTheirValues) {
    CStadion stadion;
    stadion.Name("Altes Stadion");
    stadion.Sitzplaetze(2, 1234);
    stadion.Dach(3, 1);
    stadion.Anzeigetafel(TafelVideowand);
    CTrainerUndCo trainer;
    trainer.Nachname("Coach");
    trainer.Kompetenz(12);
    trainer.Ruf(4);
    CDatum geburt;
    // 1 February 1950, so the merged age against 1999 is 49, with no deduction for a birth after
    // June.
    geburt.Init(1, 2, 1950, 0, 0, 0);
    trainer.GeburtsDatum(geburt);
    CNSchiri schiri;
    schiri.Nachname("Pfeife");
    schiri.Haerte(9);
    schiri.SchiriVerein(3);
    schiri.SchiriEigenschaften(SchiriHeim | SchiriHasstZeitspiel);
    CSponsor sponsor;
    sponsor.Name("Bier AG");
    sponsor.SponsorWert(5000);
    sponsor.Unternehmensgroesse(2);
    CPromi promi;
    promi.Nachname("Star");
    promi.Lieblingsverein(4);
    CISchiri ischiri;
    ischiri.Nachname("Referee");
    ischiri.Nation(16);
    ischiri.SchiriEigenschaften(SchiriGast);
    CFangesang gesang;
    gesang.Text("Ole");
    gesang.SpielerName("Hans");
    gesang.Land(14);
    gesang.Verein(3);
    gesang.Art(ArtSpott);

    for (bool neu : {true, false}) {
        SCOPED_TRACE(neu ? "newer variant" : "older variant");
        Schreibe("leute.sav", neu, [&](V2Writer& w) {
            w.Stadion(stadion);
            w.Trainer(trainer);
            w.Schiri(schiri);
            w.Sponsor(sponsor);
            w.Promi(promi);
            w.ISchiri(ischiri);
            w.Gesang(gesang);
        });
        CV3File f;
        Oeffne(f, "leute.sav");
        CStadion s;
        CTrainerUndCo t;
        CNSchiri n;
        CSponsor sp;
        CPromi p;
        CISchiri i;
        CFangesang g;
        // && stops at the first failing reader, and the ASSERT then ends the iteration before the
        // field checks.
        ASSERT_TRUE(s.MergeV2Daten(f) && t.MergeV2Daten(f) && n.MergeV2Daten(f) && sp.MergeV2Daten(f) &&
                    p.MergeV2Daten(f) && i.Laden(f) && g.Laden(f));
        EXPECT_EQ(s.Name(), "Altes Stadion");
        EXPECT_EQ(s.Sitzplaetze(2), 1234);
        EXPECT_EQ(s.Dach(3), 1);
        EXPECT_EQ(s.Anzeigetafel(), TafelVideowand);
        EXPECT_EQ(t.Nachname(), "Coach");
        EXPECT_EQ(t.Kompetenz(), 12);
        EXPECT_EQ(t.Ruf(), 4);
        EXPECT_EQ(t.Alter(), 49);
        EXPECT_EQ(n.Haerte(), 9);
        EXPECT_EQ(n.SchiriVerein(), 3);
        // The older variant has no referee properties, so they arrive as 0.
        EXPECT_EQ(n.SchiriEigenschaften(), neu ? (SchiriHeim | SchiriHasstZeitspiel) : 0);
        EXPECT_EQ(sp.Name(), "Bier AG");
        EXPECT_EQ(sp.SponsorWert(), 5000u);
        EXPECT_EQ(sp.Unternehmensgroesse(), 2);
        EXPECT_EQ(p.Lieblingsverein(), 4);
        EXPECT_EQ(i.Nation(), 16);
        EXPECT_EQ(i.SchiriEigenschaften(), neu ? SchiriGast : 0);
        EXPECT_EQ(g.Text(), "Ole");
        // The older variant keeps no player name for a chant.
        EXPECT_EQ(g.SpielerName(), neu ? "Hans" : "");
        EXPECT_EQ(g.Verein(), 3);
        EXPECT_EQ(g.Art(), ArtSpott);
        EXPECT_TRUE(g.AusAltemFormat());
        // Every record has been consumed, so a further stadium read finds no data and fails.
        EXPECT_FALSE(s.MergeV2Daten(f));  // nothing left
    }
}

}  // namespace
