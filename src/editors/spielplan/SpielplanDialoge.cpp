/*
 * Qt dialogs for the fixture editors and the general settings. The league chooser lists a
 * country's leagues and opens the matchday editor on one of them. Each accepted edit goes back
 * into the chooser's rules, and the chooser's accept() then runs their Uebernehmen. The settings
 * dialog fills its widgets from KleinigkeitenRules and writes them back on OK. Every dialog owns
 * its rules object and only moves values between widgets and rules. Each command calls the rules
 * first and then redraws.
 */
#include "editors/spielplan/SpielplanDialoge.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "base/AppState.h"
#include "editors/spieler/SpielerDialoge.h"
#include "ui/WidgetText.h"

namespace v3 {
namespace {

QString LandName(int land) {
    // Indices outside 0..kLaenderSlots-1 give an empty name, so a bad country index leaves the
    // chooser's title as "Spielplanauswahl - " alone.
    return land >= 0 && land < kLaenderSlots ? Qt8(App().Laendername[size_t(land)]) : QString();
}

// OK and cancel at the foot of a fixture or settings dialog; OK runs accept().
void SpielplanKnoepfe(QDialog* dlg, QBoxLayout* layout, const QString& okText) {
    // OK is wired here to accept(), so the dialogs that override accept() (matchday editor,
    // settings) run their checks when OK is pressed.
    QPushButton* ok = nullptr;
    layout->addLayout(OkCancelRow(dlg, &ok, nullptr, okText));
    QObject::connect(ok, &QPushButton::clicked, dlg, &QDialog::accept);
}

// The range is set before the value because QSpinBox clamps setValue to its current range, which
// starts at 0..99; a start year such as 1998 set first would become 99.
QSpinBox* SpielplanZahl(QWidget* parent, const char* name, int lo, int hi, int wert) {
    auto* s = new QSpinBox(parent);
    s->setObjectName(name);
    s->setRange(lo, hi);
    s->setValue(wert);
    return s;
}

}  // namespace

// ---------------------------------------------------------------- league chooser

CSpielplanAuswahlDlg::CSpielplanAuswahlDlg(int land, QWidget* parent) : CDialogBM(165, parent), rules_(land) {
    setWindowTitle("Spielplanauswahl - " + LandName(land));
    auto* layout = new QVBoxLayout(this);
    liste_ = new QListWidget(this);
    liste_->setObjectName("Liste");
    for (int i = 0; i < rules_.Anzahl(); ++i) liste_->addItem(Qt8(rules_.Liga(i).Name()));
    // The first row is selected so that Editieren works at once; an empty list leaves the row at
    // -1, which OnEditieren ignores.
    if (liste_->count() > 0) liste_->setCurrentRow(0);
    layout->addWidget(liste_);
    auto* editieren = new QPushButton("Editieren", this);
    editieren->setObjectName("Editieren");
    auto* zeile = new QHBoxLayout;
    zeile->addWidget(editieren);
    zeile->addStretch(1);
    layout->addLayout(zeile);
    SpielplanKnoepfe(this, layout, QString::fromUtf8("Übernehmen"));
    connect(editieren, &QPushButton::clicked, this, &CSpielplanAuswahlDlg::OnEditieren);
    connect(liste_, &QListWidget::itemDoubleClicked, this, &CSpielplanAuswahlDlg::OnEditieren);
    resize(300, 260);
}

void CSpielplanAuswahlDlg::OnEditieren() {
    const int row = liste_->currentRow();
    // Guards against no selection and a row the rules no longer have.
    if (row < 0 || row >= rules_.Anzahl()) return;
    CSpielplanAendernDlg dlg(rules_.Land(), row, rules_.Liga(row), this);
    // The matchday editor works on its own copy of the league. Only an accepted edit replaces the
    // chooser's league, and it reaches the data set when accept() runs Uebernehmen.
    if (dlg.exec() == QDialog::Accepted) rules_.Ersetzen(row, dlg.Rules().Ergebnis());
}

void CSpielplanAuswahlDlg::accept() {
    // The rules are applied before the base accept() closes the dialog.
    rules_.Uebernehmen();
    CDialogBM::accept();
}

// ---------------------------------------------------------------- matchday editor

CSpielplanAendernDlg::CSpielplanAendernDlg(int land, int ligaIndex, const CLiga& liga, QWidget* parent)
    : CDialogBM(166, parent), rules_(land, ligaIndex, liga) {
    setWindowTitle(QString::fromStdString(rules_.Titel()));
    auto* layout = new QVBoxLayout(this);
    auto* oben = new QHBoxLayout;

    // The pairings: home name right-aligned, "_", away name.
    auto* paarungen = new QGridLayout;
    paarungen->setVerticalSpacing(2);
    // kSpielplanMaxFelder/2 rows of a home and an away button, with slot = 2*z + seite; for
    // example, the away field of the third row (z = 2) is slot 5. Home buttons sit in column 0,
    // away buttons in column 2 and the separator in column 1.
    for (int z = 0; z < kSpielplanMaxFelder / 2; ++z)
        for (int seite = 0; seite < 2; ++seite) {
            const int slot = 2 * z + seite;
            auto* feld = new QPushButton(this);
            feld->setObjectName(QString("%1%2").arg(seite == 0 ? "Heim" : "Gast").arg(z + 1));
            feld->setMinimumWidth(150);
            feld->setStyleSheet(seite == 0 ? "text-align: right; padding: 1px 4px;" : "text-align: left; padding: 1px 4px;");
            // A click swaps the club of that slot in the rules, then Zeigen redraws all fields
            // from the rules.
            connect(feld, &QPushButton::clicked, this, [this, slot] {
                rules_.SwapVerein(slot);
                Zeigen();
            });
            felder_.push_back(feld);
            paarungen->addWidget(feld, z, seite * 2);
            if (seite == 0) {
                auto* t = new QLabel("_", this);
                t->setAlignment(Qt::AlignCenter);
                trenner_.push_back(t);
                paarungen->addWidget(t, z, 1);
            }
        }
    oben->addLayout(paarungen, 2);

    auto* rechts = new QVBoxLayout;
    rechts->addWidget(new QLabel("Vereine ohne Gegner", this));
    ohneGegner_ = new QListWidget(this);
    ohneGegner_->setObjectName("OhneGegner");
    rechts->addWidget(ohneGegner_, 1);
    auto* rueck = new QPushButton(QString::fromUtf8("Rückrunde wie Vorrunde"), this);
    auto* loeschen = new QPushButton(QString::fromUtf8("Spieltag löschen"), this);
    auto* erstellen = new QPushButton("Spielplan erstellen", this);
    rueck->setObjectName("Rueck");
    loeschen->setObjectName("Loeschen");
    erstellen->setObjectName("Erstellen");
    for (auto* k : {rueck, loeschen, erstellen}) rechts->addWidget(k);
    oben->addLayout(rechts, 1);
    layout->addLayout(oben);

    // Choosing a club (a click, or Enter or Space on the keyboard, see
    // eventFilter) puts it into the first empty field.
    connect(ohneGegner_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { Waehlen(ohneGegner_->row(item)); });
    // Key presses in the list go through eventFilter first.
    ohneGegner_->installEventFilter(this);
    connect(rueck, &QPushButton::clicked, this, [this] {
        rules_.OnRueck();
        Zeigen();
    });
    connect(loeschen, &QPushButton::clicked, this, [this] {
        rules_.OnLoeschen();
        Zeigen();
    });
    connect(erstellen, &QPushButton::clicked, this, [this] {
        rules_.OnDefaultSpielplan();
        Zeigen();
    });

    auto* tageBox = new QGroupBox("Spieltag", this);
    auto* tage = new QGridLayout(tageBox);
    tage->setSpacing(1);
    spieltagGruppe_ = new QButtonGroup(this);
    for (int d = 0; d < kSpielplanMaxSpieltage; ++d) {
        auto* k = new QPushButton(QString::number(d + 1), tageBox);
        k->setObjectName(QString("Spieltag%1").arg(d + 1));
        k->setCheckable(true);
        k->setFixedWidth(24);  // 23 in a row: the editor fits into the program's 640 pixels
        // Buttons for matchdays beyond the league's count stay disabled.
        k->setEnabled(d < rules_.Spieltage());
        spieltagGruppe_->addButton(k, d);
        // Matchday d goes to row d / 23 and column d % 23; for example, d = 23 (matchday 24) opens
        // the second row.
        tage->addWidget(k, d / 23, d % 23);
        spieltage_.push_back(k);
    }
    connect(spieltagGruppe_, &QButtonGroup::idClicked, this, [this](int d) {
        rules_.OnRadioSpieltag(d);
        Zeigen();  // an incomplete matchday takes the choice back
    });
    layout->addWidget(tageBox);
    SpielplanKnoepfe(this, layout, "OK");
    // With this hook the rules can redraw the dialog themselves.
    rules_.anzeigen = [this] { Zeigen(); };
    // Draws the initial state before the dialog is shown.
    Zeigen();
}

void CSpielplanAendernDlg::Zeigen() {
    // Buttons beyond rules_.Felder() are hidden and cleared, so a smaller league shows no leftover
    // names.
    for (int slot = 0; slot < int(felder_.size()); ++slot) {
        const bool sichtbar = slot < rules_.Felder();
        felder_[size_t(slot)]->setVisible(sichtbar);
        felder_[size_t(slot)]->setText(sichtbar ? Qt8(rules_.FeldName(slot)) : QString());
    }
    for (int z = 0; z < int(trenner_.size()); ++z) trenner_[size_t(z)]->setVisible(z < rules_.Zeilen());
    // The list is rebuilt each time, so its row numbers match the indices of OhneGegner() that
    // Waehlen hands to OnSelchangeListe.
    ohneGegner_->clear();
    for (int verein : rules_.OhneGegner()) ohneGegner_->addItem(Qt8(rules_.VereinName(verein)));
    // The button group is exclusive, so checking the current matchday unchecks the one shown
    // before; an out-of-range matchday checks nothing.
    if (rules_.Spieltag() < int(spieltage_.size())) spieltage_[size_t(rules_.Spieltag())]->setChecked(true);
}

void CSpielplanAendernDlg::Waehlen(int eintrag) {
    rules_.OnSelchangeListe(eintrag);
    Zeigen();
}

bool CSpielplanAendernDlg::eventFilter(QObject* watched, QEvent* event) {
    // Enter in the list chooses the club there; it must not reach the dialog's OK.
    if (watched == ohneGegner_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            if (ohneGegner_->currentRow() >= 0) Waehlen(ohneGegner_->currentRow());
            // The key is swallowed even when no row is current, so Enter in the list never
            // triggers OK.
            return true;
        }
    }
    return CDialogBM::eventFilter(watched, event);
}

void CSpielplanAendernDlg::accept() {
    // The dialog is redrawn from the rules before it closes or stays open, so a refused OK shows
    // the state the rules left.
    const bool ok = rules_.OnOK();
    Zeigen();
    if (ok) CDialogBM::accept();
}

// ---------------------------------------------------------------- general settings

CKleinigkeitenDlg::CKleinigkeitenDlg(QWidget* parent) : CDialogBM(146, parent) {
    setWindowTitle("Kleinigkeiten");
    auto* layout = new QVBoxLayout(this);

    // The first three labels are the cup winners and the last two the final grounds, which is why
    // two names repeat.
    static const char* const kPokale[5] = {"Pokal der Meister", "Pokal der Pokalsieger", "Europ. Verbandspokal",
                                           "Pokal der Meister", "Europ. Verbandspokal"};
    auto* sieger = new QGroupBox("Vorjahressieger Europapokale", this);
    auto* finale = new QGroupBox("Austragungsort Finale 1. Saison im Stadion von", this);
    auto* sg = new QGridLayout(sieger);
    auto* fg = new QGridLayout(finale);
    for (int i = 0; i < 5; ++i) {
        // Entries 0 to 2 go into the winners box in rows 0 to 2; entries 3 and 4 go into the
        // final-ground box in rows 0 and 1.
        QGroupBox* box = i < 3 ? sieger : finale;
        QGridLayout* grid = i < 3 ? sg : fg;
        auto* knopf = new QPushButton(kPokale[i], box);
        knopf->setObjectName(QString("Pokal%1").arg(i + 1));
        knopf->setMinimumWidth(170);
        auto* verein = new QLabel(Qt8(KleinigkeitenRules::VereinName(Wahl(i))), box);
        verein->setObjectName(QString("PokalVerein%1").arg(i + 1));
        verein->setMinimumWidth(170);
        grid->addWidget(knopf, i < 3 ? i : i - 3, 0);
        grid->addWidget(verein, i < 3 ? i : i - 3, 1);
        pokalKnoepfe_[size_t(i)] = knopf;
        pokalVereine_[size_t(i)] = verein;
        connect(knopf, &QPushButton::clicked, this, [this, i] { Waehlen(i); });
    }
    layout->addWidget(sieger);
    layout->addWidget(finale);

    auto* werte = new QGridLayout;
    // The start-year bounds come from the rules and are widened there when the file holds a year
    // outside the default range.
    startjahr_ = SpielplanZahl(this, "Startspieljahr", rules_.StartjahrMin(), rules_.StartjahrMax(),
                               rules_.Startjahr());
    steuersatz_ = SpielplanZahl(this, "Steuersatz", 0, kSteuersatzMax, rules_.Steuersatz());
    auswechslungen_ =
        SpielplanZahl(this, "Auswechslungen", kAuswechslungenMin, kAuswechslungenMax, rules_.Auswechslungen());
    werte->addWidget(new QLabel("Startspieljahr:", this), 0, 0);
    werte->addWidget(startjahr_, 0, 1);
    werte->addWidget(new QLabel("Steuersatz in %", this), 1, 0);
    werte->addWidget(steuersatz_, 1, 1);
    werte->addWidget(new QLabel("Erlaubte Auswechslungen bei Freundschaftsspielen", this), 2, 0);
    werte->addWidget(auswechslungen_, 2, 1);
    werte->setColumnStretch(2, 1);
    layout->addLayout(werte);

    auto* praesident = new QGroupBox(QString::fromUtf8("Präsident des Weltverbandes"), this);
    auto* pg = new QGridLayout(praesident);
    name_ = new QLineEdit(Qt8(rules_.name), praesident);
    vorname_ = new QLineEdit(Qt8(rules_.vorname), praesident);
    name_->setObjectName("Name");
    vorname_->setObjectName("Vorname");
    tag_ = SpielplanZahl(praesident, "Tag", 1, 31, rules_.tag);
    monat_ = SpielplanZahl(praesident, "Monat", 1, 12, rules_.monat);
    // The birth-year bounds depend on the start year; GeburtsjahrGrenzen resets them when the
    // start year changes.
    jahr_ = SpielplanZahl(praesident, "Jahr", rules_.GeburtsjahrMin(), rules_.GeburtsjahrMax(),
                          rules_.GeburtsjahrGezeigt());
    pg->addWidget(new QLabel("Name", praesident), 0, 0);
    pg->addWidget(name_, 0, 1, 1, 3);
    pg->addWidget(new QLabel("Vorname", praesident), 1, 0);
    pg->addWidget(vorname_, 1, 1, 1, 3);
    pg->addWidget(new QLabel("Geburtsdatum", praesident), 2, 0);
    pg->addWidget(tag_, 2, 1);
    pg->addWidget(monat_, 2, 2);
    pg->addWidget(jahr_, 2, 3);
    layout->addWidget(praesident);
    SpielplanKnoepfe(this, layout, "OK");

    // The president's birth year follows the start year being entered; the
    // year typed for him stays what the rules keep.
    connect(startjahr_, &QSpinBox::valueChanged, this, [this](int jahr) {
        // The rules clamp the year and mark it as entered; only then are the birth-year bounds
        // recomputed from it.
        rules_.Startjahr(jahr);
        GeburtsjahrGrenzen();
    });
    // Only the birth year is passed on as typed; the other fields are read when accept() runs.
    connect(jahr_, &QSpinBox::valueChanged, this, [this](int jahr) { rules_.jahr = jahr; });
}

VereinWahl& CKleinigkeitenDlg::Wahl(int i) {
    // i < 3 selects a winner, otherwise a final ground; for example, i = 4 gives finale[1]. The
    // reference lets callers assign the choice in place.
    return i < 3 ? rules_.sieger[size_t(i)] : rules_.finale[size_t(i - 3)];
}

void CKleinigkeitenDlg::Waehlen(int i) {
    // The player-transfer chooser doubles as a club chooser over alleVereine_; on cancel the
    // earlier choice and its label stay.
    CSpielerWechselDlg chooser(std::string(), alleVereine_, this);
    if (chooser.exec() != QDialog::Accepted) return;
    Wahl(i) = VereinWahl{chooser.Land(), chooser.VereinsNummer()};
    pokalVereine_[size_t(i)]->setText(Qt8(KleinigkeitenRules::VereinName(Wahl(i))));
}

void CKleinigkeitenDlg::GeburtsjahrGrenzen() {
    // A new range must not count as a year typed for the president.
    const QSignalBlocker still(jahr_);
    // While the blocker lives, the clamping by setRange and setValue does not reach the
    // valueChanged handler, so rules_.jahr keeps the year the user typed.
    jahr_->setRange(rules_.GeburtsjahrMin(), rules_.GeburtsjahrMax());
    jahr_->setValue(rules_.GeburtsjahrGezeigt());
}

void CKleinigkeitenDlg::accept() {
    // The first name is read only when the last name converted; if either fails, the dialog stays
    // open and nothing is written to the rules.
    auto name = Text1252(name_);
    auto vorname = name ? Text1252(vorname_) : std::nullopt;
    if (!vorname) return;
    rules_.name = *name;
    rules_.vorname = *vorname;
    // Tax rate and substitutions go through setters, while day and month are written straight to
    // the rules' fields.
    rules_.Steuersatz(steuersatz_->value());
    rules_.Auswechslungen(auswechslungen_->value());
    rules_.tag = tag_->value();
    rules_.monat = monat_->value();
    // Uebernehmen can ask questions or refuse with a message; false keeps the dialog open with all
    // entries intact.
    if (rules_.Uebernehmen()) CDialogBM::accept();
}

}  // namespace v3
