/*
 * Opens the personnel editors of the current country and of the data set, and registers them by
 * command name. Each editor works on a list or pool object built from the records.
 * CPersonenListeDlg reads its rows through the anzahl and zeile callbacks, CAendernDlg edits one
 * row through its beiOk callback, and the list's OK hands the edits back with Uebernehmen. Names
 * pass through Text1252 before any change is applied, and a failed conversion makes beiOk return
 * false. Editors that need a country return false at once when AktuellesLandObjekt gives none.
 */
#include "editors/personal/PersonalEditors.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTreeWidget>
#include <type_traits>

#include "base/AppState.h"
#include "dataset/DataSet.h"
#include "editors/personal/BandenwerbungDlg.h"
#include "editors/personal/MedienDlg.h"
#include "editors/personal/PersonalWidgets.h"
#include "editors/personal/rules/PersonalRules.h"
#include "records/Land.h"
#include "records/Nation.h"
#include "records/Verein.h"
#include "ui/EditorRegistry.h"

namespace v3 {
namespace {

// Builds a named spin box. The range is set before the value, so the value is clamped into
// von..bis.
QSpinBox* Zahlenfeld(QWidget* parent, int von, int bis, int wert, const char* name) {
    auto* s = new QSpinBox(parent);
    s->setObjectName(name);
    s->setRange(von, bis);
    s->setValue(wert);
    return s;
}

// The country's clubs by club number, "Keiner" first (value 0).
QComboBox* VereinsAuswahl(QWidget* parent, const CLand& land, int32_t nummer, const char* name) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    // Value 0 stands for no club. A stored 0, or any number not in the list, selects this entry.
    box->addItem("Keiner", 0);
    // Club numbers are tried from 1 up to the number of clubs. A number with no club is skipped,
    // and that club's row is left out.
    for (int n = 1; n <= int(land.VereinsListe().size()); ++n)
        if (const CVerein* v = land.VereinMitNummer(n)) box->addItem(Qt8(v->Name()), n);
    const int pos = box->findData(nummer);
    box->setCurrentIndex(pos >= 0 ? pos : 0);
    return box;
}

// The nations of the data set by nation number.
QComboBox* NationsAuswahl(QWidget* parent, int32_t nation) {
    auto* box = new QComboBox(parent);
    box->setObjectName("Nationalitaet");
    const auto& liste = Daten().NationenListe;
    // The data value is the position in NationenListe, and empty entries are left out.
    for (size_t n = 0; n < liste.size(); ++n)
        if (liste[n]) box->addItem(Qt8(liste[n]->Name()), int(n));
    const int pos = box->findData(nation);
    // There is no "none" entry. An unknown nation leaves the first listed nation selected, and OK
    // then stores that one.
    if (pos >= 0) box->setCurrentIndex(pos);
    return box;
}

// ---------------------------------------------------------------- staff pools

template <class T>
QString PoolName() {
    // Chosen at compile time. Any T other than the two trainer types gets "Manager"; AendernTitel
    // below works the same way.
    if constexpr (std::is_same_v<T, CTrainerUndCo>) return "Trainer & Co-Trainer";
    else if constexpr (std::is_same_v<T, CTWTrainer>) return "Torwarttrainer";
    else return "Manager";
}

template <class T>
QString AendernTitel() {
    if constexpr (std::is_same_v<T, CTrainerUndCo>) return "Trainer \xC3\xA4ndern";
    else if constexpr (std::is_same_v<T, CTWTrainer>) return "Torwarttrainer \xC3\xA4ndern";
    else return "Manager \xC3\xA4ndern";
}

template <class T>
bool PersonAendern(QWidget* parent, CStaffPool<T>& pool, int i) {
    // p is read only to fill the fields. The change itself goes through pool.Aendern on OK.
    const T& p = pool.Kopie(i);
    // The same season start year drives the age shown and the check in Aendern.
    const int saison = App().Saisonstartjahr;
    CAendernDlg dlg(parent, AendernTitel<T>());
    auto* name = NamensFeld(&dlg, p.Nachname(), kMaxPersonenName, "Name");
    auto* vorname = NamensFeld(&dlg, p.Vorname(), kMaxPersonenName, "Vorname");
    auto* datum = new CGeburtsDatumFeld(&dlg, p.GeburtsDatum(), saison);
    auto* kompetenz = Zahlenfeld(&dlg, 0, T::kMaxKompetenz, p.Kompetenz(), "Kompetenz");
    QFormLayout* form = dlg.Form();
    form->addRow("&Name", name);
    form->addRow("&Vorname", vorname);
    form->addRow("&Geburtsdatum", datum);
    form->addRow("&Kompetenz", kompetenz);
    form->addRow("Alter", datum->AlterAnzeige());
    QComboBox* ruf = nullptr;
    // Only coaches get the Ruf chooser. Its row index is the value that is stored.
    if constexpr (std::is_same_v<T, CTrainerUndCo>) {
        ruf = new QComboBox(&dlg);
        ruf->setObjectName("Ruf");
        for (const char* typ : kTrainerTypen) ruf->addItem(QString::fromUtf8(typ));
        ruf->setCurrentIndex(p.Ruf());
        form->addRow("&Ruf", ruf);
    }
    dlg.Fertig();
    // beiOk captures the fields by reference. That works because it runs inside exec, while this
    // function's locals still exist.
    dlg.beiOk = [&] {
        auto n = Text1252(name);
        // Returns before the pool is touched, so a name that fails conversion changes nothing.
        if (!n) return false;
        auto v = Text1252(vorname);
        if (!v) return false;
        PersonEingabe e{*n, *v, datum->Tag(), datum->Monat(), datum->Jahr(), kompetenz->value(),
                        ruf ? ruf->currentIndex() : 0};
        return pool.Aendern(i, e, saison);
    };
    return dlg.exec() == QDialog::Accepted;
}

template <class T>
CPersonenListeDlg::Aufbau PoolAufbau(CStaffPool<T>& pool) {
    CPersonenListeDlg::Aufbau a;
    a.spalten = {"Name", "Komp.", "Alter"};
    a.breiten = {200, 60, 60};
    // Coaches get a fourth column, "Typ".
    if constexpr (std::is_same_v<T, CTrainerUndCo>) a.spalten.push_back("Typ");
    // The callbacks hold the pool by reference, so the pool must outlive the dialog built from
    // them.
    a.anzahl = [&pool] { return pool.Anzahl(); };
    a.zeile = [&pool](int i) { return pool.Zeile(i); };
    return a;
}

template <class T>
bool RunPool(QWidget* parent, Kopien<T>& (CLand::*liste)(), int start) {
    CLand* land = AktuellesLandObjekt();
    if (!land) return false;
    // liste is the CLand member that returns this type's records. The pool is built from them, and
    // Uebernehmen on OK writes back into the same records.
    Kopien<T>& original = (land->*liste)();
    CStaffPool<T> pool(original);
    auto a = PoolAufbau(pool);
    a.titel = TitelMitLand(PoolName<T>());
    a.start = start;
    // The change callback needs the list dialog as parent, but the dialog is built from the
    // finished Aufbau. The pointer starts as null and is set right after construction, before exec
    // can call aendern.
    CPersonenListeDlg* dlgZeiger = nullptr;
    a.aendern = [&](int i) { return PersonAendern(dlgZeiger, pool, i); };
    // The row index is ignored here; OK succeeds only when Uebernehmen accepts.
    a.ok = [&](int) { return pool.Uebernehmen(original); };
    CPersonenListeDlg dlg(parent, std::move(a));
    dlgZeiger = &dlg;
    return dlg.exec() == QDialog::Accepted;
}

template <class T>
std::optional<int> Waehle(QWidget* parent, const Kopien<T>& freie) {
    CStaffPool<T> pool(freie);
    auto a = PoolAufbau(pool);
    a.titel = TitelMitLand(PoolName<T>());
    // A picking dialog: OK takes the chosen row instead of saving edits, and no aendern callback
    // is set.
    a.okText = "\xC3\x9C" "bernehmen";
    std::optional<int> wahl;
    a.ok = [&](int zeile) {
        // The dialog stays accepted only when Auswahl gives a value for the chosen row.
        wahl = pool.Auswahl(zeile);
        return wahl.has_value();
    };
    CPersonenListeDlg dlg(parent, std::move(a));
    // Cancel returns nullopt even after a row was chosen.
    if (dlg.exec() != QDialog::Accepted) return std::nullopt;
    return wahl;
}

// ---------------------------------------------------------------- referees

// The change dialog of a referee; `zuordnung` is the club or nation chooser.
template <class S, class Liste>
bool SchiriAendern(QWidget* parent, Liste& liste, int i) {
    const S& s = liste.Kopie(i);
    CAendernDlg dlg(parent, "Schiedsrichter \xC3\xA4ndern");
    auto* name = NamensFeld(&dlg, s.Nachname(), kMaxSchiriNachname, "Name");
    auto* vorname = NamensFeld(&dlg, s.Vorname(), kMaxSchiriVorname, "Vorname");
    auto* kompetenz = Zahlenfeld(&dlg, 0, S::kMaxKompetenz, s.Kompetenz(), "Kompetenz");
    auto* haerte = Zahlenfeld(&dlg, 0, S::kMaxHaerte, s.Haerte(), "Haerte");
    QComboBox* zuordnung = nullptr;
    QFormLayout* form = dlg.Form();
    form->addRow("&Name", name);
    form->addRow("&Vorname", vorname);
    form->addRow("&Kompetenz (0-10)", kompetenz);
    form->addRow("&H\xC3\xA4rte (0-10)", haerte);
    // International referees get a nation chooser, and national ones a club chooser of the current
    // country. Without a country the chooser is empty, and its currentData converts to 0.
    if constexpr (std::is_same_v<S, CISchiri>) {
        zuordnung = NationsAuswahl(&dlg, s.Nation());
        form->addRow("N&ationalit\xC3\xA4t", zuordnung);
    } else {
        const CLand* land = AktuellesLandObjekt();
        zuordnung = land ? VereinsAuswahl(&dlg, *land, s.SchiriVerein(), "Verein") : new QComboBox(&dlg);
        form->addRow("V&erein", zuordnung);
    }

    // k holds the check box state. HeimAnklicken and GastAnklicken change it, and both boxes are
    // then set from it again.
    SchiriKaestchen k = KaestchenAus(s.SchiriEigenschaften());
    auto* heim = new QCheckBox("Heimschiedsrichter", &dlg);
    auto* gast = new QCheckBox("Gastschiedsrichter", &dlg);
    auto* zeitspiel = new QCheckBox("ha\xC3\x9Ft Zeitspiel", &dlg);
    auto* meckern = new QCheckBox("ha\xC3\x9Ft Meckern", &dlg);
    auto* coaching = new QCheckBox("ha\xC3\x9Ft Coaching", &dlg);
    heim->setObjectName("Heim");
    gast->setObjectName("Gast");
    zeitspiel->setObjectName("Zeitspiel");
    meckern->setObjectName("Meckern");
    coaching->setObjectName("Coaching");
    heim->setChecked(k.heim);
    gast->setChecked(k.gast);
    zeitspiel->setChecked(k.zeitspiel);
    meckern->setChecked(k.meckern);
    coaching->setChecked(k.coaching);
    // Home and guest exclude each other: ticking one clears the other.
    QObject::connect(heim, &QCheckBox::clicked, &dlg, [&, heim, gast](bool an) {
        // k is captured by reference, which holds because the dialog lives only until exec returns
        // in this function.
        HeimAnklicken(k, an);
        gast->setChecked(k.gast);
        heim->setChecked(k.heim);
    });
    QObject::connect(gast, &QCheckBox::clicked, &dlg, [&, heim, gast](bool an) {
        GastAnklicken(k, an);
        heim->setChecked(k.heim);
        gast->setChecked(k.gast);
    });
    for (QCheckBox* box : {heim, gast, zeitspiel, meckern, coaching}) form->addRow(QString(), box);
    dlg.Fertig();
    dlg.beiOk = [&] {
        auto n = Text1252(name);
        if (!n) return false;
        auto v = Text1252(vorname);
        if (!v) return false;
        // The club or nation is taken from the chooser's data value, not from its row.
        SchiriEingabe e{*n, *v, kompetenz->value(), haerte->value(), zuordnung->currentData().toInt(), {}};
        e.kaestchen = {heim->isChecked(), gast->isChecked(), zeitspiel->isChecked(), meckern->isChecked(),
                       coaching->isChecked()};
        return liste.Aendern(i, e);
    };
    return dlg.exec() == QDialog::Accepted;
}

// ---------------------------------------------------------------- celebrities

bool PromiAendern(QWidget* parent, CPromiListe& liste, const CLand& land, int i) {
    const CPromi& p = liste.Kopie(i);
    CAendernDlg dlg(parent, "Prominente \xC3\xA4ndern");
    auto* name = NamensFeld(&dlg, p.Nachname(), kMaxPersonenName, "Name");
    auto* vorname = NamensFeld(&dlg, p.Vorname(), kMaxPersonenName, "Vorname");
    // The favourite club comes from the country passed in, so the chooser lists only that
    // country's clubs.
    auto* verein = VereinsAuswahl(&dlg, land, p.Lieblingsverein(), "Lieblingsverein");
    dlg.Form()->addRow("&Name", name);
    dlg.Form()->addRow("&Vorname", vorname);
    dlg.Form()->addRow("&Lieblingsverein", verein);
    dlg.Fertig();
    dlg.beiOk = [&] {
        auto n = Text1252(name);
        if (!n) return false;
        auto v = Text1252(vorname);
        if (!v) return false;
        return liste.Aendern(i, *n, *v, verein->currentData().toInt());
    };
    return dlg.exec() == QDialog::Accepted;
}

}  // namespace

bool RunTrainerPool(QWidget* parent, int start) {
    // Each pool runner passes the CLand member that returns its records.
    return RunPool<CTrainerUndCo>(parent, &CLand::Coaches, start);
}
bool RunTWTrainerPool(QWidget* parent, int start) {
    return RunPool<CTWTrainer>(parent, &CLand::GoalkeeperCoaches, start);
}
bool RunManagerPool(QWidget* parent, int start) {
    return RunPool<CManager>(parent, &CLand::Managers, start);
}

// These open the picking list over the given free people and return the chosen position, or
// nothing on cancel.
std::optional<int> WaehleTrainer(QWidget* parent, const Kopien<CTrainerUndCo>& freie) { return Waehle(parent, freie); }
std::optional<int> WaehleManager(QWidget* parent, const Kopien<CManager>& freie) { return Waehle(parent, freie); }

namespace {

// Shows the list editor over `liste` (its Anzahl and Zeile): `aendern` changes
// line i in a dialog over the list, `uebernehmen` hands the copies back on OK.
template <class L>
bool ZeigeListe(QWidget* parent, CPersonenListeDlg::Aufbau a, L& liste,
                const std::function<bool(CPersonenListeDlg*, int)>& aendern, const std::function<void()>& uebernehmen) {
    // Same pattern as RunPool, for lists that are not staff pools. The dialog pointer is set after
    // construction for the same reason.
    a.anzahl = [&liste] { return liste.Anzahl(); };
    a.zeile = [&liste](int i) { return liste.Zeile(i); };
    CPersonenListeDlg* dlgZeiger = nullptr;
    a.aendern = [&](int i) { return aendern(dlgZeiger, i); };
    // OK always succeeds once uebernehmen has run; the row index is ignored.
    a.ok = [&](int) {
        uebernehmen();
        return true;
    };
    CPersonenListeDlg dlg(parent, std::move(a));
    dlgZeiger = &dlg;
    return dlg.exec() == QDialog::Accepted;
}

}  // namespace

bool RunSchiedsrichter(QWidget* parent, int start) {
    CLand* land = AktuellesLandObjekt();
    if (!land) return false;
    // The list is built from the country, and uebernehmen writes back into the same country.
    CSchiriListe liste(*land);
    CPersonenListeDlg::Aufbau a;
    a.titel = TitelMitLand("Schiedsrichter");
    a.start = start;
    a.spalten = {"Name", "Komp.", "H\xC3\xA4rte", "Verein"};
    a.breiten = {180, 50, 50};
    return ZeigeListe(parent, std::move(a), liste,
                      [&](CPersonenListeDlg* dlg, int i) { return SchiriAendern<CNSchiri>(dlg, liste, i); },
                      [&] { liste.Uebernehmen(*land); });
}

bool RunSchiedsrichterInternational(QWidget* parent, int start) {
    // The international list belongs to the data set and not to a country, so this editor works
    // without a current country.
    auto& original = Daten().ISchiriListe;
    CISchiriListe liste(original);
    CPersonenListeDlg::Aufbau a;
    a.titel = "Europ\xC3\xA4ische Schiedsrichter";
    a.start = start;
    a.spalten = {"Name", "Komp.", "H\xC3\xA4rte", "Land"};
    a.breiten = {180, 50, 50};
    return ZeigeListe(parent, std::move(a), liste,
                      [&](CPersonenListeDlg* dlg, int i) { return SchiriAendern<CISchiri>(dlg, liste, i); },
                      [&] { liste.Uebernehmen(original); });
}

bool RunProminente(QWidget* parent, int start) {
    CLand* land = AktuellesLandObjekt();
    if (!land) return false;
    CPromiListe liste(*land);
    CPersonenListeDlg::Aufbau a;
    a.titel = TitelMitLand("Prominente");
    a.start = start;
    a.spalten = {"Name", "Lieblingsverein"};
    a.breiten = {200};
    return ZeigeListe(parent, std::move(a), liste,
                      [&](CPersonenListeDlg* dlg, int i) { return PromiAendern(dlg, liste, *land, i); },
                      [&] { liste.Uebernehmen(*land); });
}

bool RunVerband(QWidget* parent, int) {
    CLand* land = AktuellesLandObjekt();
    if (!land) return false;
    // The dialog edits a copy; OK puts it in the president's place.
    CVerbandsPraesident kopie = land->VerbandsPraesident();
    CAendernDlg dlg(parent, TitelMitLand("Verband"));
    auto* name = NamensFeld(&dlg, kopie.Nachname(), kMaxPersonenName, "Name");
    auto* vorname = NamensFeld(&dlg, kopie.Vorname(), kMaxPersonenName, "Vorname");
    auto* geburt = new CGeburtsDatumFeld(&dlg, kopie.GeburtsDatum(), App().Saisonstartjahr);
    dlg.Form()->addRow(new QLabel("Pr\xC3\xA4sident des Verbandes", &dlg));
    dlg.Form()->addRow("&Name", name);
    dlg.Form()->addRow("&Vorname", vorname);
    dlg.Form()->addRow("&Geburtsdatum", geburt);
    dlg.Form()->addRow("Alter", geburt->AlterAnzeige());
    dlg.Fertig();
    dlg.beiOk = [&] {
        auto n = Text1252(name);
        if (!n) return false;
        auto v = Text1252(vorname);
        if (!v) return false;
        // If PraesidentSpeichern refuses the input, the country keeps its president unchanged.
        if (!PraesidentSpeichern(kopie, {*n, *v, geburt->Tag(), geburt->Monat(), geburt->Jahr()})) return false;
        // The copy is written back only after it has been accepted.
        land->VerbandsPraesident() = kopie;
        return true;
    };
    return dlg.exec() == QDialog::Accepted;
}

bool RunMedien(QWidget* parent, int) {
    CLand* land = AktuellesLandObjekt();
    if (!land) return false;
    // The media dialog receives the country and handles its own saving.
    CMedienDlg dlg(parent, *land);
    return dlg.exec() == QDialog::Accepted;
}

bool RunSponsoren(QWidget* parent, int start) {
    CLand* land = AktuellesLandObjekt();
    if (!land) return false;
    // start picks the sponsor that is selected first; CBandenwerbungDlg clamps it into the list.
    CBandenwerbungDlg dlg(parent, *land, start);
    return dlg.exec() == QDialog::Accepted;
}

void RegisterPersonalEditors(CEditorRegistry& editors) {
    // Each command name maps to exactly one runner with the signature (parent, start).
    const std::pair<const char*, bool (*)(QWidget*, int)> eintraege[] = {
        {"OnVereinespielerTrainerundcotrainer", RunTrainerPool},
        {"OnVereinespielerTorwarttrainer", RunTWTrainerPool},
        {"OnVereinespielerManager", RunManagerPool},
        {"OnVereinespielerNationaleschiedsrichter", RunSchiedsrichter},
        {"OnVerband", RunVerband},
        {"OnNationalMedien", RunMedien},
        {"OnBesonderesProminente", RunProminente},
        {"OnBesonderesSponsoren", RunSponsoren},
        {"OnInternationalSchiedsrichter", RunSchiedsrichterInternational},
    };
    for (const auto& eintrag : eintraege) {
        auto* run = eintrag.second;
        // run is captured by value and editors by reference, so the registry must outlive the
        // commands it holds.
        editors.Register(eintrag.first, [&editors, run](const CommandArgs& a) {
            // A negative selection becomes 0. The parent is asked from the registry each time the
            // command runs.
            return run(editors.Parent(), std::max(0, a.auswahl));
        });
    }
}

}  // namespace v3
