/*
 * Walks every record of the loaded data set and turns each broken field rule into a finding. For
 * each record it builds a Stelle: a UTF-8 place text that grows part by part, the name of the
 * editor command that shows the record, and the indices of country, club and list entry. The
 * record and its field table then go to Verstoesse, and each violation becomes a Befund that
 * carries that place. Countries come first, each with its clubs, pools, media, sponsors, leagues
 * and cup, then the international and special lists. Null entries of any list are skipped. Country
 * names are read from the application state; nothing is changed.
 */
#include "check/core/FeldRegeln.h"

#include <string>

#include "base/AppState.h"
#include "dataset/DataSet.h"
#include "platform/Text1252.h"
#include "records/ChampionsLeagueGruppe.h"
#include "records/EigenerFangesang.h"
#include "records/EuroWM.h"
#include "records/ExSpieler.h"
#include "records/Fangesang.h"
#include "records/Feld.h"
#include "records/HalbzeitAnsprache.h"
#include "records/ISchiri.h"
#include "records/Kleinigkeiten.h"
#include "records/Kritiker.h"
#include "records/Land.h"
#include "records/Liga.h"
#include "records/Manager.h"
#include "records/NSchiri.h"
#include "records/Nation.h"
#include "records/PersonalFelder.h"
#include "records/Promi.h"
#include "records/Reporter.h"
#include "records/Spieler.h"
#include "records/Sponsor.h"
#include "records/Stadion.h"
#include "records/TWTrainer.h"
#include "records/TrainerUndCo.h"
#include "records/TurnierGruppe.h"
#include "records/UEFA.h"
#include "records/UebrigeFelder.h"
#include "records/VerbandsPraesident.h"
#include "records/Verein.h"
#include "records/VereinFelder.h"

namespace v3 {
namespace feldregeln {
namespace {

// Where a record stands: the place's words and where an editor shows it.
struct Stelle {
    // UTF-8 place text, built from ", "-separated parts by Unter, e.g. the country name, then the
    // club, then "Spieler" and the person's name.
    std::string ort;
    // Name of the editor command that opens the record; empty on a bare country place.
    std::string handler;
    // The three indices stay -1 when the place has no country, club or list entry; eintrag is the
    // record's 0-based position in its list.
    int land = -1;
    int verein = -1;
    int eintrag = -1;
};

// Record texts are held in code page 1252, while findings carry UTF-8, so every name taken from a
// record passes through here.
std::string Utf8(std::string_view cp1252) {
    return Cp1252ToUtf8(cp1252);
}

// An index outside the name table still yields a usable place, e.g. 99 gives "Land 99".
std::string LandName(int land) {
    const auto& namen = App().Laendername;
    return land >= 0 && land < int(namen.size()) ? Utf8(namen[size_t(land)]) : "Land " + std::to_string(land);
}

// Without a first name only the last name is used, so the place has no leading space.
std::string Person(const std::string& vorname, const std::string& nachname) {
    return Utf8(vorname.empty() ? nachname : vorname + " " + nachname);
}

Befund Neu(const Stelle& s, std::string_view regel, std::string text) {
    Befund b;
    b.regel = std::string(regel);
    b.ort = s.ort;
    b.text = std::move(text);
    b.handler = s.handler;
    b.land = s.land;
    b.verein = s.verein;
    b.eintrag = s.eintrag;
    return b;
}

// Every declared field and rule of one record.
template <class R>
void Pruefe(const R& r, const Felder<R>& felder, const Stelle& s, Befunde& out) {
    // One finding per violation, in the order Verstoesse returns them; each takes the rule name
    // and text of the violation and the place of s.
    for (Verstoss& v : Verstoesse(r, felder)) out.push_back(Neu(s, v.regel, std::move(v.text)));
}

// Handler, country and club are inherited from the outer place; the entry is replaced only when a
// non-negative one is given, so Unter(s, "Stadion ...") keeps the club's entry of -1.
Stelle Unter(const Stelle& aussen, const std::string& was, int eintrag = -1) {
    Stelle s = aussen;
    s.ort += ", " + was;
    if (eintrag >= 0) s.eintrag = eintrag;
    return s;
}

void Spieler(const CSpieler& p, const Stelle& s, Befunde& out) {
    Pruefe(p, SpielerFelder(), s, out);
}

// The persons of a country's pool, each with its place in the list.
template <class R>
void Pool(const Liste<R>& pool, const Felder<R>& felder, const Stelle& land, const char* was,
          const char* handler, Befunde& out) {
    // k is the person's position in the pool and becomes the entry index; every pool entry gets
    // the handler passed in, not the country's empty one.
    for (size_t k = 0; k < pool.size(); ++k) {
        const R* r = pool[k].get();
        if (!r) continue;
        Stelle s = Unter(land, std::string(was) + " " + Person(r->Vorname(), r->Nachname()), int(k));
        s.handler = handler;
        Pruefe(*r, felder, s, out);
    }
}

void Land(int land, const CLand& l, Befunde& out) {
    // The country place has no handler of its own; each part below sets the handler of the editor
    // page that shows it.
    const Stelle landStelle{LandName(land), "", land};
    Stelle nationaltrainer =
        Unter(landStelle, "Nationaltrainer " + Person(l.TrainerVorname(), l.TrainerNachname()));
    nationaltrainer.handler = "OnVerband";
    Pruefe(l.NationalCoach(), TrainerFelder(), nationaltrainer, out);
    for (size_t v = 0; v < l.VereinsListe().size(); ++v) {
        const CVerein* verein = l.VereinsListe()[v].get();
        if (!verein) continue;
        // The club place is built by hand rather than through Unter because it also sets the club
        // index v, which the stadium, trainer, manager and player places inherit.
        Stelle vs = landStelle;
        vs.ort += ", " + Utf8(verein->Name());
        vs.verein = int(v);
        vs.handler = "OnVereinsAuswahl";
        Pruefe(*verein, VereinFelder(), vs, out);
        // A club without a stadium is skipped; the stadium place keeps the club's handler and
        // index.
        if (const CStadion* stadion = verein->Stadion())
            Pruefe(*stadion, StadionFelder(), Unter(vs, "Stadion " + Utf8(stadion->Name())), out);
        // Trainer and manager are taken as values and checked like pool persons, but under the
        // club's place and handler.
        const CTrainerUndCo trainer = verein->Trainer();
        Pruefe(trainer, TrainerFelder(),
               Unter(vs, "Trainer " + Person(trainer.Vorname(), trainer.Nachname())), out);
        const CManager manager = verein->Manager();
        Pruefe(manager, ManagerFelder(),
               Unter(vs, "Manager " + Person(manager.Vorname(), manager.Nachname())), out);
        for (size_t k = 0; k < verein->SpielerListe().size(); ++k) {
            const CSpieler* p = verein->SpielerListe()[k].get();
            if (!p) continue;
            // Players carry both the club index and their position k in the squad.
            Stelle ps = Unter(vs, "Spieler " + Person(p->Vorname(), p->Nachname()), int(k));
            ps.handler = "OnVereinespielerSpieler";
            Spieler(*p, ps, out);
        }
    }
    Pool(l.Coaches(), TrainerFelder(), landStelle, "Trainer", "OnVereinespielerTrainerundcotrainer", out);
    Pool(l.GoalkeeperCoaches(), TWTrainerFelder(), landStelle, "Torwarttrainer",
         "OnVereinespielerTorwarttrainer", out);
    Pool(l.Managers(), ManagerFelder(), landStelle, "Manager", "OnVereinespielerManager", out);
    Pool(l.Referees(), SchiriFelder(), landStelle, "Schiedsrichter",
         "OnVereinespielerNationaleschiedsrichter", out);
    Stelle praesident = Unter(landStelle, "Verbandspr\xC3\xA4sident");
    praesident.handler = "OnVerband";
    Pruefe(l.VerbandsPraesident(), PraesidentFelder(), praesident, out);
    Pool(l.Reporters(), ReporterFelder(), landStelle, "Reporter", "OnNationalMedien", out);
    Pool(l.Critics(), KritikerFelder(), landStelle, "Kritiker", "OnNationalMedien", out);
    Pool(l.Celebrities(), PromiFelder(), landStelle, "Prominenter", "OnBesonderesProminente", out);
    for (size_t k = 0; k < l.Sponsors().size(); ++k) {
        if (!l.Sponsors()[k]) continue;
        Stelle s = Unter(landStelle, "Sponsor " + Utf8(l.Sponsors()[k]->Name()), int(k));
        s.handler = "OnBesonderesSponsoren";
        Pruefe(*l.Sponsors()[k], SponsorFelder(), s, out);
    }
    // GenannteLigen gets the country and the size of its league list; only that many leading
    // leagues are checked, the rest of the list is not looked at.
    const int ligen = uebrigfeld::GenannteLigen(land, int(l.Ligen().size()));
    for (size_t k = 0; k < size_t(ligen); ++k) {
        if (!l.Ligen()[k]) continue;
        // The place counts leagues from 1 while the entry index stays 0-based: the list's first
        // league is "Liga 1" with entry 0.
        Stelle s = Unter(landStelle, "Liga " + std::to_string(k + 1), int(k));
        s.handler = "OnNationaleWettbewerbe";
        Pruefe(*l.Ligen()[k], LigaFelder(), s, out);
    }
    // The length is measured once and picks the rule name: an empty cup name is reported as
    // "Feldleer", a name that is too long as "Feldlaenge", e.g. length 0 gives "Feldleer".
    const size_t pokal = uebrigfeld::PokalName.Laenge(l.PokalName());
    if (!uebrigfeld::PokalName.Erlaubt(l.PokalName())) {
        Stelle s = landStelle;
        s.handler = "OnNationaleWettbewerbe";
        out.push_back(Neu(s, pokal == 0 ? "Feldleer" : "Feldlaenge",
                          LaengenText(uebrigfeld::PokalName, Utf8(l.PokalName()), pokal)));
    }
}

// An entry of a list named by its text, or by its place when it has none.
std::string EintragsName(const std::string& text, size_t k) {
    // A text that is empty or only white space is named by its 1-based place, e.g. k 2 gives "Nr.
    // 3".
    return TrimWhite(text).empty() ? "Nr. " + std::to_string(k + 1) : Utf8(text);
}

// The chants of one list, each named by its text.
template <class R>
void Gesaenge(const Liste<R>& liste, const char* was, const char* handler, Befunde& out) {
    // Chant places carry no country or club, only the list position as entry.
    for (size_t k = 0; k < liste.size(); ++k)
        if (const R* c = liste[k].get())
            Pruefe<FanChant>(
                *c, FangesangFelder(),
                Stelle{std::string(was) + ", " + EintragsName(c->Text(), k), handler, -1, -1, int(k)}, out);
}

// The nation of every slot of a group, 0 for an empty slot.
template <class G>
void Gruppen(const Liste<G>& liste, const char* was, const char* handler, Befunde& out) {
    // Every slot's nation number is checked against the one GruppenNation range; the place names
    // the group by GruppenNr + 1 and the slot by i + 1, e.g. group number 1, slot 2 gives
    // "EM-Gruppe 2, Platz 3", while the entry is the group's position k in its list.
    const ZahlFeld& feld = uebrigfeld::GruppenNation;
    for (size_t k = 0; k < liste.size(); ++k) {
        const G* g = liste[k].get();
        if (!g) continue;
        for (int i = 0; i < g->GetCount(); ++i)
            if (!feld.Erlaubt(g->NationNr(i)))
                out.push_back(Neu(Stelle{std::string(was) + " " + std::to_string(g->GruppenNr() + 1) +
                                             ", Platz " + std::to_string(i + 1),
                                         handler, -1, -1, int(k)},
                                  "Feldbereich", BereichsText(feld, g->NationNr(i))));
    }
}

}  // namespace
}  // namespace feldregeln

// The order of the findings follows the data set: countries by index, former players, European
// referees, Kleinigkeiten, nations, text and audio chants, half-time speeches, tournaments, the
// five-year ranking, the three group lists and the other players.
void PruefeFelder(const DataSet& ds, Befunde& out) {
    using namespace feldregeln;
    for (size_t i = 0; i < ds.AlleLaender.size(); ++i)
        if (ds.AlleLaender[i]) Land(int(i), *ds.AlleLaender[i], out);
    for (size_t k = 0; k < ds.ExSpielerListe.size(); ++k) {
        const CExSpieler* p = ds.ExSpielerListe[k].get();
        if (!p) continue;
        Stelle s{"Ehemalige Spieler, " + Person(p->Vorname(), p->Nachname()),
                 "OnInternationalEhemaligespieler", -1, -1, int(k)};
        Spieler(*p, s, out);
    }
    for (size_t k = 0; k < ds.ISchiriListe.size(); ++k) {
        const CISchiri* s = ds.ISchiriListe[k].get();
        if (!s) continue;
        Pruefe(*s, ISchiriFelder(),
               Stelle{"Europ\xC3\xA4ische Schiedsrichter, " + Person(s->Vorname(), s->Nachname()),
                      "OnInternationalSchiedsrichter", -1, -1, int(k)},
               out);
    }
    // Kleinigkeiten is a single optional record; its place has no indices.
    if (ds.kleinigkeiten)
        Pruefe(*ds.kleinigkeiten, KleinigkeitenFelder(), Stelle{"Kleinigkeiten", "OnBesonderesKleinigkeiten"},
               out);
    for (size_t k = 0; k < ds.NationenListe.size(); ++k)
        if (const CNation* n = ds.NationenListe[k].get())
            Pruefe(*n, NationFelder(),
                   Stelle{"Nation " + std::to_string(k) + " " + Utf8(n->Name()), "OnInternationalTeam", -1,
                          -1, int(k)},
                   out);
    Gesaenge(ds.FangesangListe, "Text-Fanges\xC3\xA4nge", "OnBesonderesFangesnge", out);
    Gesaenge(ds.EigeneFangesangListe, "Audio-Fanges\xC3\xA4nge", "OnBesonderesFangesngeEigen", out);
    for (size_t k = 0; k < ds.HalbzeitListe.size(); ++k)
        if (const CHalbzeitAnsprache* a = ds.HalbzeitListe[k].get())
            Pruefe(*a, AnsprachenFelder(),
                   Stelle{"Halbzeitansprachen, " + EintragsName(a->AnsprachenFileName(), k),
                          "OnBesonderesHalbzeitansprachen", -1, -1, int(k)},
                   out);
    for (size_t k = 0; k < ds.EMWMListe.size(); ++k)
        if (const CEuroWM* t = ds.EMWMListe[k].get())
            Pruefe(*t, TurnierFelder(),
                   Stelle{"Europa- und Weltmeisterschaften, " + std::to_string(t->Year()),
                          "OnInternationalWMEM", -1, -1, int(k)},
                   out);
    // Every place and season cell of the ranking is checked on its own; the entry index is the
    // place p, and the season appears only in the text.
    if (ds.uefa)
        for (int p = 0; p < CUEFA::kPlaetze; ++p)
            for (int s = 0; s < CUEFA::kSaisons; ++s)
                if (const int punkte = ds.uefa->Points(p, s); !uebrigfeld::WertungsPunkte.Erlaubt(punkte))
                    out.push_back(Neu(Stelle{"EP-5-Jahres-Wertung, Platz " + std::to_string(p + 1) +
                                                 ", Saison " + std::to_string(s + 1),
                                             "OnBesonderesUefa5jahreswertung", -1, -1, p},
                                      "Feldbereich", BereichsText(uebrigfeld::WertungsPunkte, punkte)));
    Gruppen(ds.CLeagueListe, "Europapokal-Gruppe", "OnInternationalCleaguegruppen", out);
    Gruppen(ds.EMGruppenListe, "EM-Gruppe", "OnInternationalEMGruppen", out);
    Gruppen(ds.WMGruppenListe, "WM-Gruppe", "OnInternationalWMGruppen", out);
    for (size_t k = 0; k < ds.SonstigeSpielerListe.size(); ++k) {
        const CSpieler* p = ds.SonstigeSpielerListe[k].get();
        if (!p) continue;
        Stelle s{"Sonstige Spieler, " + Person(p->Vorname(), p->Nachname()), "OnInternationalSonstigespieler",
                 -1, -1, int(k)};
        Spieler(*p, s, out);
    }
}

}  // namespace v3
