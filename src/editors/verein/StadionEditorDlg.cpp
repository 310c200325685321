/*
 * Builds the stadium editor dialog over a CStadionEditor (ed_) that holds its own copy of the
 * stadium. Each stand has a row with three place fields, each a line edit beside a CUpDown, plus a
 * roof box, a heater box and a condition stepper. Below are the home, away and scoreboard combos,
 * a totals box and the equipment and surroundings boxes. Checkboxes and combos write into ed_ at
 * once. Place texts reach ed_ only through FeldVerlassen, and arrow steps only through
 * PlatzUpDown; after each change ZeigeFeld and ZeigeUebersicht redraw from ed_. OK takes pending
 * place texts, then the name and town, then asks ed_.Ok(), and RunStadionEditor copies the result
 * back only on acceptance.
 */
#include "editors/verein/StadionEditorDlg.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/AppState.h"
#include "platform/Text1252.h"
#include "ui/WidgetText.h"

namespace v3 {

namespace {

// Column s of the grid shows these headings and uses Platzart(s) for its fields, so this order has
// to follow the order of Platzart's values.
constexpr const char* kPlatzSpalten[3] = {"VIP-Plätze", "Sitzplätze", "Stehplätze"};

// Describes one checkbox: its visible text, its object name and a pointer to the CStadionEditor
// bool it edits, so a single loop in the constructor can build, fill and connect every box.
struct FlaggenFeld {
    const char* text;
    const char* name;
    bool CStadionEditor::*wert;
};
// The order here sets each box's grid place: entry i goes to row i / 4, column i % 4. With 14
// entries that gives rows 0 to 3, and the last row holds two boxes.
const FlaggenFeld kFlaggen[] = {
    {"Rasenheizung", "Rasenheizung", &CStadionEditor::rasenheizung},
    {"Flutlicht", "Flutlicht", &CStadionEditor::flutlicht},
    {"Laufbahn", "Laufbahn", &CStadionEditor::laufbahn},
    {"Luxuskabinen", "Luxuskabinen", &CStadionEditor::luxuskabinen},
    {"Beheizbare Sitze", "BeheizbareSitze", &CStadionEditor::beheizbareSitze},
    {"Sitzkissen", "Sitzkissen", &CStadionEditor::sitzkissen},
    {"Ausfahrbares Spielfeld", "AusfahrbaresSpielfeld", &CStadionEditor::ausfahrbar},
    {"Citylage", "Citylage", &CStadionEditor::citylage},
    {"Im Besitz des Vereins", "Vereinseigentum", &CStadionEditor::eigentum},
    {"Fernsehturm", "Fernsehturm", &CStadionEditor::fernsehturm},
    {"Autobahnanbindung", "Autobahnanbindung", &CStadionEditor::autobahn},
    {"Berge", "Berge", &CStadionEditor::berge},
    {"Burg", "Burg", &CStadionEditor::burg},
    {"Schloß", "Schloss", &CStadionEditor::schloss},
};

// For example FeldName("Platz", 2, 1) gives "Platz2_1", so each stand and column gets its own
// object name.
QString FeldName(const char* art, int stand, int spalte) { return QString("%1%2_%3").arg(art).arg(stand).arg(spalte); }

}  // namespace

// The position starts at lower. Both arrows auto-repeat, so holding one keeps stepping. They take
// no focus, so a click leaves the focus in the place field beside it.
CUpDown::CUpDown(int lower, int upper, QWidget* parent) : QWidget(parent), lower_(lower), upper_(upper), pos_(lower) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);  // room for the focus frame
    layout->setSpacing(0);
    // true comes first, so the up arrow is the top button.
    for (bool hoch : {true, false}) {
        auto* knopf = new QToolButton(this);
        knopf->setArrowType(hoch ? Qt::UpArrow : Qt::DownArrow);
        knopf->setFixedSize(16, 11);
        knopf->setFocusPolicy(Qt::NoFocus);
        knopf->setAutoRepeat(true);
        knopf->setObjectName(hoch ? "hoch" : "runter");
        // A click goes through Schritt, just as an arrow key does, so clamping and the signal
        // behave the same for both.
        connect(knopf, &QToolButton::clicked, this, [this, hoch] { Schritt(hoch); });
        layout->addWidget(knopf);
    }
    // Two 16 x 11 buttons with no spacing and 1-pixel margins need 18 x 24.
    setFixedSize(18, 24);
}

// The keys only arrive while the widget has the focus. Up and Down are used here and not passed
// on; every other key goes to QWidget.
void CUpDown::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Up || e->key() == Qt::Key_Down) {
        Schritt(e->key() == Qt::Key_Up);
        return;
    }
    QWidget::keyPressEvent(e);
}

// Only the dotted focus frame is drawn here; the arrow buttons draw themselves. adjusted(0, 0, -1,
// -1) keeps the 1-pixel frame inside the widget.
void CUpDown::paintEvent(QPaintEvent*) {
    if (!hasFocus()) return;
    QPainter p(this);
    p.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void CUpDown::focusInEvent(QFocusEvent* e) {
    QWidget::focusInEvent(e);
    // Repaints so that the focus frame appears.
    update();
}

void CUpDown::focusOutEvent(QFocusEvent* e) {
    QWidget::focusOutEvent(e);
    // Repaints so that the focus frame goes away.
    update();
}

// upper may be the smaller end, so the ends are put in order before clamping. For example, with
// lower 7 and upper 1, 9 becomes 7 and 0 becomes 1. No signal is sent.
void CUpDown::SetPos(int pos) {
    const int lo = std::min(lower_, upper_), hi = std::max(lower_, upper_);
    pos_ = std::clamp(pos, lo, hi);
}

void CUpDown::Schritt(bool hoch) {
    // The up arrow moves towards upper. With lower 5 and upper 1, richtung is -1 for up, so 3
    // becomes 2.
    const int richtung = (upper_ > lower_ ? 1 : -1) * (hoch ? 1 : -1);
    const int alt = pos_;
    SetPos(pos_ + richtung);
    // At an end the clamp keeps the position, and nothing is emitted.
    if (pos_ != alt) emit bewegt(pos_, hoch);
}

CStadionEditorDlg::CStadionEditorDlg(const CStadion& stadion, QWidget* parent)
    : CDialogBM(832, parent), ed_(stadion, App().AktuellesLand == 1) {
    setObjectName("CStadionEditorDlg");
    setWindowTitle("Stadion");
    auto* aussen = new QVBoxLayout(this);
    aussen->setSpacing(4);

    auto* texte = new QHBoxLayout;
    name_ = new QLineEdit(Qt8(ed_.name), this);
    name_->setObjectName("Name");
    // The limit is never below the stored text's length, so a longer stored name is not cut off
    // when it is shown.
    name_->setMaxLength(std::max<int>(kStadionNameMax, name_->text().size()));
    ort_ = new QLineEdit(Qt8(ed_.ort), this);
    ort_->setObjectName("Ort");
    ort_->setMaxLength(std::max<int>(kStadionOrtMax, ort_->text().size()));
    ZeichenBeimVerlassenPruefen(name_);
    ZeichenBeimVerlassenPruefen(ort_);
    auto* nameLabel = new QLabel("&Name", this);
    nameLabel->setBuddy(name_);
    auto* ortLabel = new QLabel("&Ort", this);
    ortLabel->setBuddy(ort_);
    texte->addWidget(nameLabel);
    // Name and town share the row's spare width in the ratio 3 to 2.
    texte->addWidget(name_, 3);
    texte->addWidget(ortLabel);
    texte->addWidget(ort_, 2);
    aussen->addLayout(texte);

    auto* tribuenen = new QGroupBox("Tribünen", this);
    auto* raster = new QGridLayout(tribuenen);
    raster->setVerticalSpacing(2);
    // Place type s uses column 1 + 2s for the field and 2 + 2s for the arrows, so each heading
    // spans both. With s = 0 to 2 this fills columns 1 to 6, which puts Dach in column 7.
    for (int s = 0; s < 3; ++s) raster->addWidget(new QLabel(kPlatzSpalten[s], tribuenen), 0, 1 + 2 * s, 1, 2);
    raster->addWidget(new QLabel("Dach", tribuenen), 0, 7);
    raster->addWidget(new QLabel("Wärmestrahler", tribuenen), 0, 8);
    raster->addWidget(new QLabel("Zustand", tribuenen), 0, 9, 1, 2);
    for (int t = 0; t < CStadion::kTribuenen; ++t) {
        // Row 0 holds the headings.
        const int zeile = t + 1;
        raster->addWidget(new QLabel(TribuenenNamen[size_t(t)], tribuenen), zeile, 0);
        for (int s = 0; s < 3; ++s) {
            const auto art = Platzart(s);
            Feld& f = felder_[size_t(t)][size_t(s)];
            f.text = new QLineEdit(tribuenen);
            f.text->setObjectName(FeldName("Platz", t, s));
            f.text->setFixedWidth(56);
            f.text->setAlignment(Qt::AlignRight);
            // The dialog's eventFilter turns Up and Down in this field into steps of its arrows.
            f.text->installEventFilter(this);
            // The arrows count in units of kPlatzSchritt, not in single places (see ZeigeFeld).
            f.updown = new CUpDown(0, kPlatzUpDownMax, tribuenen);
            f.updown->setObjectName(FeldName("UpDown", t, s));
            raster->addWidget(f.text, zeile, 1 + 2 * s);
            raster->addWidget(f.updown, zeile, 2 + 2 * s);
            // Fires on Return or when the field loses focus; FeldVerlassen then takes the text.
            connect(f.text, &QLineEdit::editingFinished, this, [this, t, art] { FeldVerlassen(t, art); });
            connect(f.updown, &CUpDown::bewegt, this, [this, t, art](int, bool hoch) {
                // Texts typed but not yet taken count first; the step then
                // goes from the value they gave.
                if (!FelderLesen()) {
                    ZeigeFeld(t, art);
                    return;
                }
                // The step starts from ed_'s value, not from the arrow's own position, because
                // FelderLesen may just have changed it. If kPlatzSchritt were 100, then 1250
                // places would be step 12, and the up arrow would ask for step 13. max(0, …) keeps
                // the down arrow from asking for a negative step.
                const int jetzt = ed_.tribuenen[size_t(t)].Platz(art) / kPlatzSchritt;
                ed_.PlatzUpDown(t, art, std::max(0, jetzt + (hoch ? 1 : -1)));
                ZeigeFeld(t, art);
                ZeigeUebersicht();
            });
            // Fills the new field and its arrows from ed_.
            ZeigeFeld(t, art);
        }
        dach_[size_t(t)] = new QCheckBox(tribuenen);
        dach_[size_t(t)]->setObjectName(QString("Dach%1").arg(t));
        dach_[size_t(t)]->setChecked(ed_.tribuenen[size_t(t)].dach);
        connect(dach_[size_t(t)], &QCheckBox::toggled, this, [this, t](bool an) {
            // Roofs move places between the covered and uncovered totals, so the totals are
            // recomputed.
            ed_.tribuenen[size_t(t)].dach = an;
            ZeigeUebersicht();
        });
        heizung_[size_t(t)] = new QCheckBox(tribuenen);
        heizung_[size_t(t)]->setObjectName(QString("Waermestrahler%1").arg(t));
        heizung_[size_t(t)]->setChecked(ed_.tribuenen[size_t(t)].heizung);
        // Whether heaters may be changed is checked once, when the dialog is built.
        heizung_[size_t(t)]->setEnabled(!ed_.HeizungGesperrt());
        connect(heizung_[size_t(t)], &QCheckBox::toggled, this, [this, t](bool an) { ed_.Heizung(t, an); });
        // The condition runs between kZustandVerfallen and kZustandNeu; because SetPos orders the
        // ends, either one may be the larger.
        zustand_[size_t(t)] = new CUpDown(CStadion::kZustandVerfallen, CStadion::kZustandNeu, tribuenen);
        zustand_[size_t(t)]->setObjectName(QString("Zustand%1").arg(t));
        // No field beside it: the keyboard reaches the condition here.
        zustand_[size_t(t)]->setFocusPolicy(Qt::StrongFocus);
        zustand_[size_t(t)]->SetPos(ed_.tribuenen[size_t(t)].zustand);
        zustandText_[size_t(t)] = new QLabel(tribuenen);
        zustandText_[size_t(t)]->setObjectName(QString("ZustandText%1").arg(t));
        zustandText_[size_t(t)]->setMinimumWidth(70);
        auto zeigeZustand = [this, t] {
            const int z = ed_.tribuenen[size_t(t)].zustand;
            // Conditions 1 to 7 map to ZustandNamen[z - 1], so 3 shows ZustandNamen[2]; any other
            // value leaves the label empty.
            zustandText_[size_t(t)]->setText(z >= 1 && z <= 7 ? ZustandNamen[size_t(z - 1)] : "");
        };
        zeigeZustand();
        connect(zustand_[size_t(t)], &CUpDown::bewegt, this, [this, t, zeigeZustand](int pos, bool) {
            // The label is read back from ed_, so it shows whatever ZustandSetzen kept.
            ed_.ZustandSetzen(t, pos);
            zeigeZustand();
        });
        raster->addWidget(dach_[size_t(t)], zeile, 7, Qt::AlignHCenter);
        raster->addWidget(heizung_[size_t(t)], zeile, 8, Qt::AlignHCenter);
        raster->addWidget(zustand_[size_t(t)], zeile, 9);
        raster->addWidget(zustandText_[size_t(t)], zeile, 10);
    }
    aussen->addWidget(tribuenen);

    auto* mitte = new QHBoxLayout;
    auto* listen = new QGridLayout;
    // Adds a label and a combo listing every stand name in row zeile, and selects wert.
    auto tribuenenListe = [&](const char* text, const char* name, int zeile, int wert) {
        auto* combo = new QComboBox(this);
        combo->setObjectName(name);
        for (const char* t : TribuenenNamen) combo->addItem(t);
        combo->setCurrentIndex(wert);
        auto* label = new QLabel(text, this);
        label->setBuddy(combo);
        listen->addWidget(label, zeile, 0);
        listen->addWidget(combo, zeile, 1);
        return combo;
    };
    heim_ = tribuenenListe("&Heimtribüne", "Heimtribuene", 0, ed_.heim);
    gast_ = tribuenenListe("&Gästetribüne", "Gaestetribuene", 1, ed_.gast);
    tafel_ = new QComboBox(this);
    tafel_->setObjectName("Anzeigetafel");
    for (const char* t : TafelNamen) tafel_->addItem(t);
    tafel_->setCurrentIndex(ed_.tafel);
    auto* tafelLabel = new QLabel("&Anzeigetafel", this);
    tafelLabel->setBuddy(tafel_);
    listen->addWidget(tafelLabel, 2, 0);
    listen->addWidget(tafel_, 2, 1);
    // The choice goes to ed_, which may change the other stand as well. Both combos are then set
    // to ed_'s pair, with their signals blocked while they are reset.
    auto gekoppelt = [this](bool heimGewaehlt, int stand) {
        heimGewaehlt ? ed_.HeimWaehlen(stand) : ed_.GastWaehlen(stand);
        const QSignalBlocker a(heim_), b(gast_);
        heim_->setCurrentIndex(ed_.heim);
        gast_->setCurrentIndex(ed_.gast);
    };
    // activated fires only for a choice the user makes, not for setCurrentIndex.
    connect(heim_, &QComboBox::activated, this, [gekoppelt](int s) { gekoppelt(true, s); });
    connect(gast_, &QComboBox::activated, this, [gekoppelt](int s) { gekoppelt(false, s); });
    connect(tafel_, &QComboBox::currentIndexChanged, this, [this](int i) {
        // An index of -1 (an empty combo) is not stored.
        if (i >= 0) ed_.tafel = i;
    });
    mitte->addLayout(listen);

    auto* gesamt = new QGroupBox("Gesamtübersicht", this);
    auto* gesamtRaster = new QGridLayout(gesamt);
    gesamtRaster->setVerticalSpacing(1);
    // Same order as werte in ZeigeUebersicht.
    const char* zeilen[6] = {"Stehplätze unüberdacht", "Stehplätze überdacht", "Sitzplätze unüberdacht",
                             "Sitzplätze überdacht",   "VIP-Plätze",           "Kapazität gesamt"};
    for (int i = 0; i < 6; ++i) {
        gesamtRaster->addWidget(new QLabel(zeilen[i], gesamt), i, 0);
        uebersicht_[size_t(i)] = new QLabel(gesamt);
        uebersicht_[size_t(i)]->setObjectName(QString("Uebersicht%1").arg(i));
        uebersicht_[size_t(i)]->setAlignment(Qt::AlignRight);
        gesamtRaster->addWidget(uebersicht_[size_t(i)], i, 1);
    }
    mitte->addWidget(gesamt);
    aussen->addLayout(mitte);

    auto* flaggen = new QGroupBox("Ausstattung und Umgebung", this);
    auto* flaggenRaster = new QGridLayout(flaggen);
    flaggenRaster->setVerticalSpacing(1);
    int i = 0;
    for (const auto& f : kFlaggen) {
        auto* box = new QCheckBox(f.text, flaggen);
        box->setObjectName(f.name);
        box->setChecked(ed_.*f.wert);
        // The lambda keeps its own copy of the member pointer, not the loop variable.
        const auto wert = f.wert;
        connect(box, &QCheckBox::toggled, this, [this, wert](bool an) { ed_.*wert = an; });
        flaggenRaster->addWidget(box, i / 4, i % 4);
        ++i;
    }
    aussen->addWidget(flaggen);

    QPushButton* ok = nullptr;
    aussen->addLayout(OkCancelRow(this, &ok));
    // OK goes through OnOK, which accepts only when every check passes.
    connect(ok, &QPushButton::clicked, this, &CStadionEditorDlg::OnOK);
    // Fills the totals once every label exists.
    ZeigeUebersicht();
}

// The filter is installed only on the place fields. The field is found among all twelve, and the
// key steps that field's CUpDown. Schritt emits bewegt, so the step runs the same code as a click.
// The key is then eaten.
bool CStadionEditorDlg::eventFilter(QObject* obj, QEvent* e) {
    // Up and down keys in a place field move its up-down.
    if (e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down)
            for (auto& reihe : felder_)
                for (auto& f : reihe)
                    if (f.text == obj) {
                        f.updown->Schritt(key == Qt::Key_Up);
                        return true;
                    }
    }
    return CDialogBM::eventFilter(obj, e);
}

void CStadionEditorDlg::ZeigeFeld(int stand, Platzart art) {
    Feld& f = felder_[size_t(stand)][size_t(art)];
    // The field and its arrows always show ed_'s value, never the typed text.
    const int32_t v = ed_.tribuenen[size_t(stand)].Platz(art);
    f.text->setText(QString::number(v));
    // The text now matches ed_, so it is marked unchanged.
    f.text->setModified(false);
    // Integer division: if the step were 100, then 1250 places would put the arrows at 12.
    f.updown->SetPos(v / kPlatzSchritt);
}

bool CStadionEditorDlg::FeldVerlassen(int stand, Platzart art) {
    // ed_.FeldVerlassen can open a message box. That takes the focus, which fires editingFinished
    // again, and this flag turns that second call away.
    if (inMeldung_) return false;  // a message box of this step took the focus
    Feld& f = felder_[size_t(stand)][size_t(art)];
    inMeldung_ = true;
    // A text with a character that cp1252 cannot hold is passed on as "?".
    const auto text = Utf8ToCp1252(f.text->text().toStdString()).text;
    const bool ok = ed_.FeldVerlassen(stand, art, text.value_or("?"));
    inMeldung_ = false;
    // Redrawn whatever the outcome, so a refused text is replaced by the value ed_ kept.
    ZeigeFeld(stand, art);
    if (!ok) {
        // The message box had the focus: the dialog gets it back, and the
        // field, so that the next value typed there is taken when it is left.
        activateWindow();
        f.text->setFocus();
    }
    ZeigeUebersicht();
    return ok;
}

// Takes only fields whose text differs from ed_'s number. A field showing "01250" against 1250
// counts as changed. The loop stops at the first refusal, so later fields stay untaken.
bool CStadionEditorDlg::FelderLesen() {
    for (int t = 0; t < CStadion::kTribuenen; ++t)
        for (int s = 0; s < 3; ++s) {
            const Feld& f = felder_[size_t(t)][size_t(s)];
            if (f.text->text() == QString::number(ed_.tribuenen[size_t(t)].Platz(Platzart(s)))) continue;
            if (!FeldVerlassen(t, Platzart(s))) return false;
        }
    return true;
}

void CStadionEditorDlg::ZeigeUebersicht() {
    const StadionUebersicht u = ed_.Uebersicht();
    const int64_t werte[6] = {u.stehOffen, u.stehUeberdacht, u.sitzOffen, u.sitzUeberdacht, u.vip, u.gesamt};
    // Fills the six labels in the same order as the row titles.
    for (size_t i = 0; i < 6; ++i) uebersicht_[i]->setText(QString::number(werte[i]));
}

// Converts the name and then the town. The first one that does not convert gets a warning and the
// focus, and false is returned; the name may already be stored when the town fails.
bool CStadionEditorDlg::TexteLesen() {
    for (auto [feld, ziel] : {std::pair{name_, &ed_.name}, std::pair{ort_, &ed_.ort}}) {
        const auto r = Utf8ToCp1252(feld->text().toStdString());
        if (!r.text) {
            App().ui->MessageBox(RefusedCharacterMessage(r.badCharacter), "Achtung!", MsgButtons::Ok, MsgIcon::Warning);
            feld->setFocus();
            return false;
        }
        *ziel = *r.text;
    }
    return true;
}

// The order matters: place fields first, then texts, then ed_'s own check. Any refusal keeps the
// dialog open.
void CStadionEditorDlg::OnOK() {
    // A place field whose text has not been taken yet (the focused one) is
    // left first.
    if (!FelderLesen()) return;
    if (!TexteLesen()) return;
    if (!ed_.Ok()) return;
    accept();
}

// The dialog works on its own copy, so stadion changes only when OK was accepted. The return value
// says whether it did.
bool RunStadionEditor(CStadion& stadion, QWidget* parent) {
    CStadionEditorDlg dlg(stadion, parent);
    if (dlg.exec() != QDialog::Accepted) return false;
    stadion.CopyDataFrom(dlg.Stadion());
    return true;
}

}  // namespace v3
