// The rules of the chant and talk editors: storing the fields (the player
// boxes by kind, "Alle" as -1, the refused empty name), the pop-up commands
// with their checks and question, OK dropping empty and blank-only texts and
// trimming the rest, own chants added in name order, and the talks.
#include <gtest/gtest.h>

#include <functional>

#include "TestUtil.h"
#include "editors/fangesang/TestWav.h"
#include "base/AppState.h"
#include "base/Layout.h"
#include "editors/fangesang/rules/AnsprachenRules.h"
#include "editors/fangesang/rules/FangesangRules.h"
#include "editors/fangesang/rules/PlaySound.h"
#include "platform/Text1252.h"
#include "records/Land.h"
#include "records/Verein.h"

namespace v3 {
namespace {

// The constructor hands the scripted user interface to the app state, so every message the rules
// show lands in ui.messages where the tests can read it.
class FangesangRules : public ::testing::Test {
protected:
    FangesangRules() { state->SetUserInterface(&ui); }
    // Only the texts, in the order shown, so tests can compare message sequences without captions
    // or buttons.
    std::vector<std::string> Texte() const {
        std::vector<std::string> t;
        for (const auto& m : ui.messages) t.push_back(m.text);
        return t;
    }
    // Builds chants that differ only in their text; every other field keeps its CFangesang
    // default.
    static Liste<CFangesang> Gesaenge(std::initializer_list<const char*> texte) {
        Liste<CFangesang> l;
        for (const char* t : texte) {
            l.push_back(std::make_unique<CFangesang>());
            l.back()->Text(t);
        }
        return l;
    }
    ScopedAppState state;
    ScriptedUserInterface ui;
};

// Five chants go in and the editor shows all five. OK keeps the first text trimmed to "Auf
// geht's!" and keeps "Tor!". It drops the blank-only "   " and "\t" and the empty "", so global
// shrinks from 5 to 2 entries.
TEST_F(FangesangRules, OkDropsEmptyAndBlankTextsAndTrimsTheRest) {
    Liste<CFangesang> global = Gesaenge({"  Auf geht's!  ", "   ", "", "\t", "Tor!"});
    CFangesang* alt = global[0].get();
    CGesangListe<CFangesang> r(global);
    ASSERT_EQ(r.Anzahl(), 5);
    // OK takes the fields shown on screen, so the selected chant's input is stored before the list
    // is copied back.
    ASSERT_TRUE(r.Uebernehmen(r.Zeige(0)));
    ASSERT_EQ(global.size(), 2u);
    EXPECT_EQ(global[0]->Text(), "Auf geht's!");
    EXPECT_EQ(global[1]->Text(), "Tor!");
    EXPECT_NE(global[0].get(), alt) << "the copies replace the records";
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(FangesangRules, StoringTheFieldsIntoTheSelectedChant) {
    Liste<CFangesang> global = Gesaenge({"eins", "zwei"});
    global[1]->Verein(4);
    global[1]->Art(ArtSpott);
    global[1]->SpielerName("Meier");
    CGesangListe<CFangesang> r(global);

    // The shown fields: the box of the chant's kind holds the player.
    GesangEingabe e = r.Zeige(1);
    EXPECT_TRUE(e.spott);
    EXPECT_FALSE(e.tor);
    EXPECT_EQ(e.spottName, "Meier");
    EXPECT_EQ(e.verein, 4);

    // Each case edits the shown fields of chant 1 through a callback. It then checks what
    // Speichern returns, plus the stored player name, the player-chant flag and the club.
    struct Fall {
        const char* was;
        std::function<void(GesangEingabe&)> aendern;
        bool ok;
        std::string spieler;  // the stored player name when ok
        int32_t verein;
    };
    const std::vector<Fall> faelle = {
        {"\"Alle\" stores -1", [](GesangEingabe& f) { f.verein = -1; }, true, "Meier", -1},
        {"the name is trimmed", [](GesangEingabe& f) { f.spottName = "  Kahn "; }, true, "Kahn", 4},
        {"an empty name is refused", [](GesangEingabe& f) { f.spottName = "  "; }, false, "", 4},
        {"no box ticked clears the player", [](GesangEingabe& f) { f.spott = false; }, true, "", 4},
        {"the box of another kind counts for nothing", [](GesangEingabe& f) { f.art = ArtAnfeuerung; }, true, "", 4},
        {"the goal box of a cheer",
         [](GesangEingabe& f) {
             f.art = ArtJubel;
             f.tor = true;
             f.torName = "Bauer";
         },
         true, "Bauer", 4},
    };
    for (const auto& f : faelle) {
        // A fresh editor per case keeps one case's stored edits out of the next. Waehle stores
        // chant 0's unchanged fields and then selects chant 1.
        CGesangListe<CFangesang> k(global);
        ASSERT_TRUE(k.Waehle(1, k.Zeige(0)));
        GesangEingabe felder = k.Zeige(1);
        f.aendern(felder);
        // Cleared here so that only Speichern's own messages are judged.
        ui.messages.clear();
        EXPECT_EQ(k.Speichern(felder), f.ok) << f.was;
        if (f.ok) {
            EXPECT_TRUE(ui.messages.empty()) << f.was;
            EXPECT_EQ(k.Kopie(1).SpielerName(), f.spieler) << f.was;
            // The flag follows the stored name. An empty name, as when no box is ticked, gives 0,
            // and any name gives 1.
            EXPECT_EQ(k.Kopie(1).IsSpielerGesang(), f.spieler.empty() ? 0 : 1) << f.was;
            EXPECT_EQ(k.Kopie(1).Verein(), f.verein) << f.was;
        } else {
            EXPECT_EQ(Texte(), std::vector<std::string>{kBitteNamen}) << f.was;
            EXPECT_EQ(ui.messages[0].caption, "Achtung!");
            // The working copy must still equal the record, proving a refused save stores no field
            // at all.
            EXPECT_TRUE(k.Kopie(1) == *global[1]) << f.was << ": the chant is unchanged";
            // Switching away is refused too, so the input stays on screen.
            EXPECT_FALSE(k.Waehle(0, felder));
            EXPECT_EQ(k.Auswahl(), 1);
        }
    }
}

TEST_F(FangesangRules, NewDuplicateAndDelete) {
    Liste<CFangesang> global = Gesaenge({"eins"});
    CGesangListe<CFangesang> r(global);

    // The only chant stays.
    EXPECT_FALSE(r.Loeschen());
    EXPECT_EQ(Texte(), std::vector<std::string>{kLetzterFangesang});

    GesangEingabe felder = r.Zeige(0);
    felder.text = "eins!";
    felder.nation = 7;
    // Neu first stores the shown fields into chant 0, which is why it reads "eins!". It then
    // appends an empty chant, gives it nation 7 from the fields and club -1, and selects it.
    ASSERT_TRUE(r.Neu(felder));
    EXPECT_EQ(r.Kopie(0).Text(), "eins!") << "stored before the new chant";
    ASSERT_EQ(r.Anzahl(), 2);
    EXPECT_EQ(r.Auswahl(), 1);
    EXPECT_EQ(r.Kopie(1).Land(), 7);
    EXPECT_EQ(r.Kopie(1).Verein(), -1);
    EXPECT_EQ(r.Kopie(1).Text(), "");

    felder = r.Zeige(1);
    felder.text = "zwei";
    felder.haeufigkeit = 2;
    // Duplizieren stores "zwei" and frequency 2 into chant 1 first, then appends an equal copy at
    // index 2 and selects it.
    ASSERT_TRUE(r.Duplizieren(felder));
    ASSERT_EQ(r.Anzahl(), 3);
    EXPECT_EQ(r.Auswahl(), 2);
    EXPECT_TRUE(r.Kopie(2) == r.Kopie(1));
    EXPECT_EQ(r.Kopie(2).Text(), "zwei");

    // Delete asks; Cancel keeps, OK removes and selects the new last chant.
    ui.messages.clear();
    ui.Answer(MsgResult::Cancel);
    EXPECT_FALSE(r.Loeschen());
    EXPECT_EQ(r.Anzahl(), 3);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, kWirklichLoeschen);
    EXPECT_EQ(ui.messages[0].buttons, MsgButtons::OkCancel);
    ASSERT_TRUE(r.Loeschen());
    EXPECT_EQ(r.Anzahl(), 2);
    EXPECT_EQ(r.Auswahl(), 1);
    // Deleting in the middle keeps the index.
    ASSERT_TRUE(r.Waehle(0, r.Zeige(1)));
    ASSERT_TRUE(r.Neu(r.Zeige(0)));
    ASSERT_TRUE(r.Waehle(0, r.Zeige(2)));
    ASSERT_TRUE(r.Loeschen());
    EXPECT_EQ(r.Auswahl(), 0);
    EXPECT_EQ(r.Kopie(0).Text(), "zwei");

    // Without a selection.
    ASSERT_TRUE(r.Waehle(-1, r.Zeige(0)));
    ui.messages.clear();
    EXPECT_FALSE(r.Loeschen());
    EXPECT_FALSE(r.Duplizieren(GesangEingabe{}));
    EXPECT_EQ(Texte(), (std::vector<std::string>{kBitteSelektieren, kBitteSelektieren}));
    // All edits so far went to working copies; only Uebernehmen writes into the data set.
    EXPECT_EQ(global.size(), 1u) << "the data set is untouched before OK";
    EXPECT_EQ(global[0]->Text(), "eins");
}

TEST_F(FangesangRules, CountryAndClubChoices) {
    auto& d = Daten();
    // Countries are filled up to and including kBonusLandIndex so that index is valid. Country 0
    // then gets clubs numbered 1 and 2 in list order.
    for (int i = 0; i <= kBonusLandIndex; ++i) d.AlleLaender.push_back(std::make_unique<CLand>());
    for (const char* name : {"Nordstadt", "Südhafen"}) {
        Liste<CVerein>& vereine = d.AlleLaender[0]->VereinsListe();
        vereine.push_back(std::make_unique<CVerein>(int(vereine.size()) + 1));
        // Cp is applied when storing the name and again in the expected entry, so the comparison
        // is on the same converted bytes.
        vereine.back()->Name(Cp(name));
    }
    const int32_t nation0 = App().NationNummer[0];
    // With an existing club number, the list is "Alle" with -1 followed by each club's name and
    // number. Number 9 names no club, so an extra entry is appended at the end.
    const auto vereine = VereinsAuswahl(nation0, 2);
    EXPECT_EQ(vereine, (std::vector<AuswahlEintrag>{{"Alle", -1}, {"Nordstadt", 1}, {Cp("Südhafen"), 2}}));
    // A club number naming no club is kept as it is.
    EXPECT_EQ(VereinsAuswahl(nation0, 9).back(), (AuswahlEintrag{"Verein Nr. 9", 9}));

    // Only the kHauptlaender main countries are listed, each with its NationNummer. The bonus
    // country is added once it has a name.
    auto laender = LandAuswahl(nation0);
    ASSERT_EQ(laender.size(), std::size_t(kHauptlaender)) << "no bonus country without a name";
    EXPECT_EQ(laender[3].wert, App().NationNummer[3]);
    App().Laendername[kBonusLandIndex] = "Bonusland";
    App().NationNummer[kBonusLandIndex] = 100;
    laender = LandAuswahl(nation0);
    ASSERT_EQ(laender.size(), std::size_t(kHauptlaender + 1));
    EXPECT_EQ(laender.back(), (AuswahlEintrag{"Bonusland", 100}));
    // A chant of a further country keeps its nation.
    const int32_t nation20 = App().NationNummer[20];
    // Index 20 lies beyond the listed countries, so its nation is appended as the last choice.
    EXPECT_EQ(LandAuswahl(nation20).back().wert, nation20);
}

// The install dir is a temp dir. FanWaves holds a stereo and a mono 16-bit 22050 Hz wave.
TEST_F(FangesangRules, OwnChantsAreAddedInNameOrderAfterTheFormatTest) {
    v3test::TempDir dir;
    App().installDir = dir.path();
    std::filesystem::create_directories(dir.path() / "FanWaves");
    v3test::WriteBytes(dir.path() / "FanWaves" / "c.wav", v3test::TestWav(16, 2, 22050));
    v3test::WriteBytes(dir.path() / "FanWaves" / "mono.wav", v3test::TestWav(16, 1, 22050));

    Liste<CEigenerFangesang> global;
    for (const char* t : {"a.wav", "D.wav"}) {
        global.push_back(std::make_unique<CEigenerFangesang>());
        global.back()->Text(t);
    }
    CGesangListe<CEigenerFangesang> r(global);
    GesangEingabe felder = r.Zeige(0);
    felder.nation = 5;
    // "c.wav" lands at index 1, between "a.wav" and "D.wav". In byte order "D" would sort first,
    // so the name order here ignores case. It takes nation 5 from the fields.
    ASSERT_TRUE(r.DateiHinzufuegen("c.wav", felder));
    ASSERT_EQ(r.Anzahl(), 3);
    EXPECT_EQ(r.Auswahl(), 1);
    EXPECT_EQ(r.Kopie(1).Text(), "c.wav");
    EXPECT_EQ(r.Kopie(1).Land(), 5);
    // A new own chant is for all clubs and opponents: its club fields show "Alle".
    EXPECT_EQ(r.Kopie(1).Verein(), -1);
    EXPECT_EQ(r.Kopie(1).Gegner(), -1);
    EXPECT_EQ(r.Zeige(1).verein, -1);
    EXPECT_TRUE(ui.messages.empty());
    // "Neu" alike.
    CGesangListe<CEigenerFangesang> andere(global);
    ASSERT_TRUE(andere.Neu(andere.Zeige(0)));
    EXPECT_EQ(andere.Kopie(andere.Auswahl()).Verein(), -1);
    EXPECT_EQ(andere.Kopie(andere.Auswahl()).Gegner(), -1);

    // The mono file is refused with kFalschesWaveFormat and the empty name with kBitteDatei.
    // Neither adds a chant.
    EXPECT_FALSE(r.DateiHinzufuegen("mono.wav", felder));
    EXPECT_FALSE(r.DateiHinzufuegen("", felder));
    EXPECT_EQ(Texte(), (std::vector<std::string>{kFalschesWaveFormat, kBitteDatei}));
    EXPECT_EQ(r.Anzahl(), 3);
    ASSERT_TRUE(r.Uebernehmen(r.Zeige(1)));
    ASSERT_EQ(global.size(), 3u);
    // After OK the data set reads a, c, D, so "D.wav" ends up last.
    EXPECT_EQ(global[2]->Text(), "D.wav");
}

// Only lob.wav exists in Ansprachen. ComposeString joins the type text and file name with " - ",
// and gives "" for a talk without a file.
TEST_F(FangesangRules, TalksNeedAFileAndATypeAndOkKeepsThoseWithAFile) {
    v3test::TempDir dir;
    App().installDir = dir.path();
    std::filesystem::create_directories(dir.path() / "Ansprachen");
    v3test::WriteBytes(dir.path() / "Ansprachen" / "lob.wav", "x");

    Liste<CHalbzeitAnsprache> global;
    global.push_back(std::make_unique<CHalbzeitAnsprache>());  // no file
    global.push_back(std::make_unique<CHalbzeitAnsprache>());
    ASSERT_TRUE(global[1]->AnsprachenFileName("lob.wav"));
    global[1]->AnsprachenTyp(1);
    CAnsprachenListe r(global);
    EXPECT_EQ(ComposeString(r.Kopie(1)), "Spieler loben - lob.wav");
    EXPECT_EQ(ComposeString(r.Kopie(0)), "");

    // Neu checks in this order: a file name is given, a type is chosen, the file can be read. Each
    // failure shows one message and adds nothing.
    EXPECT_FALSE(r.Neu("", 3));
    EXPECT_FALSE(r.Neu("lob.wav", -1));
    EXPECT_FALSE(r.Neu("weg.wav", 3));
    EXPECT_EQ(Texte(), (std::vector<std::string>{kBitteDatei, kBitteAnsprachentyp, kWaveNichtLesbar}));
    ASSERT_TRUE(r.Neu("lob.wav", 12));
    EXPECT_EQ(ComposeString(r.Kopie(2)), "Wenn wir dieses Spiel verlieren... - lob.wav");
    // Deleting index 1 removes the type-1 talk, and index 7 names no talk, so the list holds the
    // fileless talk and the new one. OK then keeps only the talk with a file, so one talk of type
    // 12 remains.
    r.Loeschen(1);
    r.Loeschen(7);
    r.Uebernehmen(global);
    ASSERT_EQ(global.size(), 1u);
    EXPECT_EQ(global[0]->AnsprachenTyp(), 12);
}

}  // namespace
}  // namespace v3
