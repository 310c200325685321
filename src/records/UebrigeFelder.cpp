#include "records/UebrigeFelder.h"

#include <algorithm>

#include "records/ISchiri.h"
#include "records/Kleinigkeiten.h"
#include "records/Kritiker.h"
#include "records/Liga.h"
#include "records/PersonalFelder.h"
#include "records/Promi.h"
#include "records/Reporter.h"
#include "records/Sponsor.h"
#include "records/VerbandsPraesident.h"

namespace v3 {
namespace uebrigfeld {
namespace {

// Surname and first name of a person whose record has both.
template <class R>
struct Namen {
    static constexpr TextZugriff<R> texte[] = {
        {&Nachname, [](const R& r) { return r.Nachname(); }, [](R& r, const std::string& t) { return r.Nachname(t); }},
        {&Vorname, [](const R& r) { return r.Vorname(); }, [](R& r, const std::string& t) { return r.Vorname(t); }},
    };
};

constexpr TextZugriff<CReporter> kReporterTexte[] = {
    {&Sender, [](const CReporter& r) { return r.Sender(); },
     [](CReporter& r, const std::string& t) { return r.Sender(t); }},
    Namen<CReporter>::texte[0],
    Namen<CReporter>::texte[1],
};
constexpr ZahlZugriff<CReporter> kReporterZahlen[] = {
    {&Einstellung, [](const CReporter& r) { return int(r.Einstellung()); }, nullptr},
};

using S = CISchiri;
constexpr ZahlZugriff<S> kSchiriZahlen[] = {
    {&SchiriKompetenz, [](const S& r) { return int(r.Kompetenz()); }, [](S& r, int v) { return r.Kompetenz(v); }},
    {&Haerte, [](const S& r) { return int(r.Haerte()); }, [](S& r, int v) { return r.Haerte(v); }},
    {&SchiriEigenschaften, [](const S& r) { return int(r.SchiriEigenschaften()); },
     [](S& r, int v) { return r.SchiriEigenschaften(v); }},
};
constexpr TextZugriff<S> kSchiriTexte[] = {
    {&SchiriNachname, [](const S& r) { return r.Nachname(); }, nullptr},
    {&SchiriVorname, [](const S& r) { return r.Vorname(); }, nullptr},
};
std::optional<std::string> HeimOderGast(const S& r) {
    return personalfeld::SchiriHeimUndGast(r.SchiriEigenschaften());
}
constexpr Querregel<S> kSchiriRegeln[] = {{"SchiriHeimGast", "SchiriEigenschaften", HeimOderGast}};

constexpr TextZugriff<CSponsor> kSponsorTexte[] = {
    {&SponsorName, [](const CSponsor& r) { return r.Name(); }, [](CSponsor& r, const std::string& t) { return r.Name(t); }},
};
constexpr ZahlZugriff<CSponsor> kSponsorZahlen[] = {
    {&Unternehmensgroesse, [](const CSponsor& r) { return int(r.Unternehmensgroesse()); },
     [](CSponsor& r, int v) { return r.Unternehmensgroesse(v); }},
    {&BandenVorlage, [](const CSponsor& r) { return int(r.BandenVorlage()); },
     [](CSponsor& r, int v) { return r.BandenVorlage(v); }},
};

constexpr TextZugriff<CLiga> kLigaTexte[] = {
    {&LigaName, [](const CLiga& r) { return r.Name(); }, nullptr},
    {&LigaKuerzel, [](const CLiga& r) { return r.Kuerzel(); }, nullptr},
};

using K = CKleinigkeiten;
constexpr ZahlZugriff<K> kKleinZahlen[] = {
    {&Saisonstartjahr, [](const K& r) { return int(r.Saisonstartjahr()); }, nullptr},
    {&Steuersatz, [](const K& r) { return r.TaxRate(); }, [](K& r, int v) { return r.TaxRate(v); }},
    {&Auswechslungen, [](const K& r) { return int(r.FriendlySubstitutions()); },
     [](K& r, int v) { return r.FriendlySubstitutions(v); }},
};
constexpr TextZugriff<K> kKleinTexte[] = {
    {&WettbewerbName, [](const K& r) { return r.CompetitionName(0); }, nullptr},
    {&WettbewerbName, [](const K& r) { return r.CompetitionName(1); }, nullptr},
};

}  // namespace

int GenannteLigen(int land, int ligen) {
    const int zeilen = land == 0 ? std::min(2, ligen) : ligen - 1;
    return std::clamp(zeilen, 0, 4);
}

}  // namespace uebrigfeld

using namespace uebrigfeld;

const Felder<CVerbandsPraesident>& PraesidentFelder() {
    static const Felder<CVerbandsPraesident> f{{}, Namen<CVerbandsPraesident>::texte, {}};
    return f;
}
const Felder<CReporter>& ReporterFelder() {
    static const Felder<CReporter> f{kReporterZahlen, kReporterTexte, {}};
    return f;
}
const Felder<CKritiker>& KritikerFelder() {
    static const Felder<CKritiker> f{{}, Namen<CKritiker>::texte, {}};
    return f;
}
const Felder<CPromi>& PromiFelder() {
    static const Felder<CPromi> f{{}, Namen<CPromi>::texte, {}};
    return f;
}
const Felder<CISchiri>& ISchiriFelder() {
    static const Felder<CISchiri> f{kSchiriZahlen, kSchiriTexte, kSchiriRegeln};
    return f;
}
const Felder<CSponsor>& SponsorFelder() {
    static const Felder<CSponsor> f{kSponsorZahlen, kSponsorTexte, {}};
    return f;
}
const Felder<CLiga>& LigaFelder() {
    static const Felder<CLiga> f{{}, kLigaTexte, {}};
    return f;
}
const Felder<CKleinigkeiten>& KleinigkeitenFelder() {
    static const Felder<CKleinigkeiten> f{kKleinZahlen, kKleinTexte, {}};
    return f;
}

}  // namespace v3
