/*
 * Binds the declared staff fields to the getters and setters of each staff record, giving one
 * Felder table per kind of staff. Goalkeeper coaches and managers share the Stab template for
 * competence, birth year and names. Coaches add Ruf to their numbers but take Stab's name texts.
 * Referees have their own fields and one cross rule on their properties. Each table is built once,
 * on the first call of its function.
 */
#include "records/PersonalFelder.h"

#include "records/Manager.h"
#include "records/NSchiri.h"
#include "records/TWTrainer.h"
#include "records/TrainerUndCo.h"

namespace v3 {
namespace personalfeld {
namespace {

// Names, competence and birth year, alike for the three kinds of staff.
template <class R>
struct Stab {
    static constexpr ZahlZugriff<R> zahlen[] = {
        {&Kompetenz, [](const R& r) { return r.Kompetenz(); }, [](R& r, int v) { return r.Kompetenz(v); }},
        {&Geburtsjahr, [](const R& r) { return r.GeburtsDatum().year; }, nullptr},
    };
    static constexpr TextZugriff<R> texte[] = {
        {&Nachname, [](const R& r) { return r.Nachname(); },
         [](R& r, const std::string& t) { return r.Nachname(t); }},
        {&Vorname, [](const R& r) { return r.Vorname(); },
         [](R& r, const std::string& t) { return r.Vorname(t); }},
    };
};

using T = CTrainerUndCo;
// Coaches keep their own number list because only they have Ruf.
constexpr ZahlZugriff<T> kTrainerZahlen[] = {
    {&Kompetenz, [](const T& r) { return r.Kompetenz(); }, [](T& r, int v) { return r.Kompetenz(v); }},
    {&Ruf, [](const T& r) { return r.Ruf(); }, [](T& r, int v) { return r.Ruf(v); }},
    {&Geburtsjahr, [](const T& r) { return r.GeburtsDatum().year; }, nullptr},
};

using S = CNSchiri;
constexpr ZahlZugriff<S> kSchiriZahlen[] = {
    {&SchiriKompetenz, [](const S& r) { return r.Kompetenz(); }, [](S& r, int v) { return r.Kompetenz(v); }},
    {&Haerte, [](const S& r) { return r.Haerte(); }, [](S& r, int v) { return r.Haerte(v); }},
    {&SchiriEigenschaften, [](const S& r) { return int(r.SchiriEigenschaften()); },
     [](S& r, int v) { return r.SchiriEigenschaften(v); }},
};
constexpr TextZugriff<S> kSchiriTexte[] = {
    {&SchiriNachname, [](const S& r) { return r.Nachname(); },
     [](S& r, const std::string& t) { return r.Nachname(t); }},
    {&SchiriVorname, [](const S& r) { return r.Vorname(); },
     [](S& r, const std::string& t) { return r.Vorname(t); }},
};

std::optional<std::string> HeimOderGast(const S& r) { return SchiriHeimUndGast(r.SchiriEigenschaften()); }
// The one cross rule for referees, tied to the properties field, reports a referee marked as both
// home and away referee.
constexpr Querregel<S> kSchiriRegeln[] = {{"SchiriHeimGast", "SchiriEigenschaften", HeimOderGast}};

}  // namespace

std::optional<std::string> SchiriHeimUndGast(int eigenschaften) {
    const int beide = SchiriHeim | SchiriGast;
    // Only both bits together yield the sentence: 3 or 7 give it, while 1, 2 or 5 give nullopt.
    if ((eigenschaften & beide) != beide) return std::nullopt;
    return std::string("Ein Schiedsrichter ist nicht zugleich Heim- und Gastschiedsrichter.");
}

}  // namespace personalfeld

const Felder<CTrainerUndCo>& TrainerFelder() {
    static const Felder<CTrainerUndCo> f{
        personalfeld::kTrainerZahlen, personalfeld::Stab<CTrainerUndCo>::texte, {}};
    return f;
}
const Felder<CTWTrainer>& TWTrainerFelder() {
    using St = personalfeld::Stab<CTWTrainer>;
    static const Felder<CTWTrainer> f{St::zahlen, St::texte, {}};
    return f;
}
const Felder<CManager>& ManagerFelder() {
    using St = personalfeld::Stab<CManager>;
    static const Felder<CManager> f{St::zahlen, St::texte, {}};
    return f;
}
const Felder<CNSchiri>& SchiriFelder() {
    static const Felder<CNSchiri> f{personalfeld::kSchiriZahlen, personalfeld::kSchiriTexte,
                                    personalfeld::kSchiriRegeln};
    return f;
}

}  // namespace v3
