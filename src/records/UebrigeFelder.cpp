/*
 * Declares the field tables of twelve smaller record types. Each numeric or text entry pairs a
 * field descriptor with a getter lambda and a setter lambda on the record. One accessor function
 * per record type builds its Felder once in a function-local static. It passes an empty table
 * where a record has no numbers, texts or rules. GenannteLigen is a separate helper that turns a
 * country index and a league count into a number from 0 to 4.
 */
#include "records/UebrigeFelder.h"

#include <algorithm>

#include "records/EuroWM.h"
#include "records/FanChant.h"
#include "records/HalbzeitAnsprache.h"
#include "records/ISchiri.h"
#include "records/Kleinigkeiten.h"
#include "records/Kritiker.h"
#include "records/Liga.h"
#include "records/Nation.h"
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
    // Shared by the records that have both name fields, with surname first. PraesidentFelder,
    // KritikerFelder and PromiFelder use it whole, and the reporter table copies its two entries.
    static constexpr TextZugriff<R> texte[] = {
        {&Nachname, [](const R& r) { return r.Nachname(); },
         [](R& r, const std::string& t) { return r.Nachname(t); }},
        {&Vorname, [](const R& r) { return r.Vorname(); },
         [](R& r, const std::string& t) { return r.Vorname(t); }},
    };
};

// The station comes first, then surname and first name, so the reporter's text entries run in that
// order.
constexpr TextZugriff<CReporter> kReporterTexte[] = {
    {&Sender, [](const CReporter& r) { return r.Sender(); },
     [](CReporter& r, const std::string& t) { return r.Sender(t); }},
    Namen<CReporter>::texte[0],
    Namen<CReporter>::texte[1],
};
constexpr ZahlZugriff<CReporter> kReporterZahlen[] = {
    {&Einstellung, [](const CReporter& r) { return int(r.Einstellung()); },
     [](CReporter& r, int v) { return r.Einstellung(v); }},
};

using S = CISchiri;
// The referee's competence uses its own SchiriKompetenz descriptor, so its limits are separate
// from those of other competence fields.
constexpr ZahlZugriff<S> kSchiriZahlen[] = {
    {&SchiriKompetenz, [](const S& r) { return int(r.Kompetenz()); },
     [](S& r, int v) { return r.Kompetenz(v); }},
    {&Haerte, [](const S& r) { return int(r.Haerte()); }, [](S& r, int v) { return r.Haerte(v); }},
    {&SchiriEigenschaften, [](const S& r) { return int(r.SchiriEigenschaften()); },
     [](S& r, int v) { return r.SchiriEigenschaften(v); }},
};
constexpr TextZugriff<S> kSchiriTexte[] = {
    {&SchiriNachname, [](const S& r) { return r.Nachname(); },
     [](S& r, const std::string& t) { return r.Nachname(t); }},
    {&SchiriVorname, [](const S& r) { return r.Vorname(); },
     [](S& r, const std::string& t) { return r.Vorname(t); }},
};
// Adapts the check on the properties value to the rule signature, which takes the whole record.
std::optional<std::string> HeimOderGast(const S& r) {
    return personalfeld::SchiriHeimUndGast(r.SchiriEigenschaften());
}
constexpr Querregel<S> kSchiriRegeln[] = {{"SchiriHeimGast", "SchiriEigenschaften", HeimOderGast}};

constexpr TextZugriff<CSponsor> kSponsorTexte[] = {
    {&SponsorName, [](const CSponsor& r) { return r.Name(); },
     [](CSponsor& r, const std::string& t) { return r.Name(t); }},
};
constexpr ZahlZugriff<CSponsor> kSponsorZahlen[] = {
    {&Unternehmensgroesse, [](const CSponsor& r) { return int(r.Unternehmensgroesse()); },
     [](CSponsor& r, int v) { return r.Unternehmensgroesse(v); }},
    {&BandenVorlage, [](const CSponsor& r) { return int(r.BandenVorlage()); },
     [](CSponsor& r, int v) { return r.BandenVorlage(v); }},
};

constexpr TextZugriff<CLiga> kLigaTexte[] = {
    {&LigaName, [](const CLiga& r) { return r.Name(); },
     [](CLiga& r, const std::string& t) { return r.Name(t); }},
    {&LigaKuerzel, [](const CLiga& r) { return r.Kuerzel(); },
     [](CLiga& r, const std::string& t) { return r.Kuerzel(t); }},
};

using K = CKleinigkeiten;
// Steuersatz and Auswechslungen are reached through TaxRate and FriendlySubstitutions. TaxRate is
// passed through without the int cast that the other getters use.
constexpr ZahlZugriff<K> kKleinZahlen[] = {
    {&Saisonstartjahr, [](const K& r) { return int(r.Saisonstartjahr()); },
     [](K& r, int v) { return r.Saisonstartjahr(v); }},
    {&Steuersatz, [](const K& r) { return r.TaxRate(); }, [](K& r, int v) { return r.TaxRate(v); }},
    {&Auswechslungen, [](const K& r) { return int(r.FriendlySubstitutions()); },
     [](K& r, int v) { return r.FriendlySubstitutions(v); }},
};
// Both entries share the WettbewerbName descriptor and differ only in the index 0 or 1 passed to
// CompetitionName, so both names obey the same limits.
constexpr TextZugriff<K> kKleinTexte[] = {
    {&WettbewerbName, [](const K& r) { return r.CompetitionName(0); },
     [](K& r, const std::string& t) { return r.CompetitionName(0, t); }},
    {&WettbewerbName, [](const K& r) { return r.CompetitionName(1); },
     [](K& r, const std::string& t) { return r.CompetitionName(1, t); }},
};

constexpr TextZugriff<CNation> kNationTexte[] = {
    {&NationName, [](const CNation& r) { return r.Name(); },
     [](CNation& r, const std::string& t) { return r.Name(t); }},
};

using G = FanChant;
constexpr TextZugriff<G> kGesangTexte[] = {
    {&GesangText, [](const G& r) { return r.Text(); }, [](G& r, const std::string& t) { return r.Text(t); }},
    {&GesangSpieler, [](const G& r) { return r.SpielerName(); },
     [](G& r, const std::string& t) { return r.SpielerName(t); }},
};
constexpr ZahlZugriff<G> kGesangZahlen[] = {
    {&GesangLand, [](const G& r) { return int(r.Land()); }, [](G& r, int v) { return r.Land(v); }},
    {&GesangArt, [](const G& r) { return int(r.Art()); }, [](G& r, int v) { return r.Art(v); }},
    {&GesangHaeufigkeit, [](const G& r) { return int(r.Haeufigkeit()); },
     [](G& r, int v) { return r.Haeufigkeit(v); }},
};

using A = CHalbzeitAnsprache;
constexpr ZahlZugriff<A> kAnsprachenZahlen[] = {
    {&AnsprachenTyp, [](const A& r) { return int(r.AnsprachenTyp()); },
     [](A& r, int v) { return r.AnsprachenTyp(v); }},
};

// TurnierArt maps to Kind, and TurnierGastgeber maps to the nation of the tournament record.
constexpr ZahlZugriff<CEuroWM> kTurnierZahlen[] = {
    {&TurnierArt, [](const CEuroWM& r) { return r.Kind(); }, [](CEuroWM& r, int v) { return r.Kind(v); }},
    {&TurnierGastgeber, [](const CEuroWM& r) { return r.Nation(); },
     [](CEuroWM& r, int v) { return r.Nation(v); }},
};

}  // namespace

// Country 0 counts at most 2 leagues, and any other country one fewer than it has; the result is
// clamped to 0..4. For example, (0, 5) gives 2, (0, 1) gives 1, (3, 7) gives 6 then 4, and (3, 0)
// gives -1 then 0.
int GenannteLigen(int land, int ligen) {
    const int zeilen = land == 0 ? std::min(2, ligen) : ligen - 1;
    return std::clamp(zeilen, 0, 4);
}

}  // namespace uebrigfeld

using namespace uebrigfeld;

// Each accessor builds its table on the first call and returns the same object afterwards; {}
// stands for a missing list of numbers, texts or rules.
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
const Felder<CNation>& NationFelder() {
    static const Felder<CNation> f{{}, kNationTexte, {}};
    return f;
}
const Felder<FanChant>& FangesangFelder() {
    static const Felder<FanChant> f{kGesangZahlen, kGesangTexte, {}};
    return f;
}
const Felder<CHalbzeitAnsprache>& AnsprachenFelder() {
    // Half-time speeches have only the speech type to check, with no texts or rules.
    static const Felder<CHalbzeitAnsprache> f{kAnsprachenZahlen, {}, {}};
    return f;
}
const Felder<CEuroWM>& TurnierFelder() {
    // Only the tournament kind and the host nation are checked.
    static const Felder<CEuroWM> f{kTurnierZahlen, {}, {}};
    return f;
}

}  // namespace v3
