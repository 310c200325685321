/*
 * Provides the shared chant editor: a list of chants beside a form holding the selected chant's
 * fields, a player group, a help or file area, and a pop-up menu. Every data change goes through
 * the CGesangEditor in rules_, which holds the chants, the selected position and the edit
 * operations. The dialog reads the form with Felder and hands it to rules_ when the selection
 * moves and on Neu, Duplizieren and OK, then redraws from rules_ through FuelleListe and Zeige.
 * Refills run under QSignalBlocker, so setting a list or box does not re-enter handlers that would
 * store or reset fields. With eigene_ set, a sound-file list and a preview appear above, and a
 * chant's text is its file name.
 */
#include "editors/fangesang/GesangDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

#include "base/AppState.h"
#include "base/Layout.h"
#include "editors/fangesang/TonAuswahl.h"
#include "editors/fangesang/rules/PlaySound.h"
#include "ui/SoundLib.h"
#include "ui/WidgetText.h"

namespace v3 {
namespace {

QComboBox* Auswahlbox(QWidget* parent, const char* name) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    return box;
}

void FuelleBox(QComboBox* box, const std::vector<AuswahlEintrag>& eintraege, int32_t gewaehlt) {
    // Blocking keeps a refill of land_ from running OnLandGewaehlt, which would reset both club
    // boxes to "Alle".
    QSignalBlocker b(box);
    box->clear();
    for (const auto& e : eintraege) box->addItem(Qt8(e.text), e.wert);
    // A value that no entry carries makes findData return -1, so the first entry is chosen
    // instead.
    box->setCurrentIndex(std::max(0, box->findData(gewaehlt)));
}

// A name field that never cuts a longer stored text.
void SetzeText(QLineEdit* feld, const std::string& cp1252, int maxLen) {
    const QString text = Qt8(cp1252);
    // For example, with maxLen 20 and a stored text of 25 characters the limit becomes 25, so the
    // text is shown whole.
    feld->setMaxLength(std::max(maxLen, int(text.size())));
    feld->setText(text);
    // Putting the cursor at the start makes a long text show its beginning.
    feld->setCursorPosition(0);
}

}  // namespace

// Takes ownership of rules. eigene decides whether the file list, the preview and a read-only text
// field are built.
CGesangDlg::CGesangDlg(QWidget* parent, std::unique_ptr<CGesangEditor> rules, const QString& titel, bool eigene)
    : CDialogBM(0, parent), rules_(std::move(rules)), eigene_(eigene) {
    setWindowTitle(titel);
    auto* layout = new QVBoxLayout(this);

    if (eigene_) {
        auto* dateiBox = new QGroupBox("Sound-Dateien (Doppelklick: als Fangesang aufnehmen)", this);
        auto* dl = new QHBoxLayout(dateiBox);
        dateien_ = new QListWidget(dateiBox);
        dateien_->setObjectName("Dateien");
        dateien_->setMaximumHeight(90);
        // The file list is filled once, when the dialog is built.
        for (const std::string& name : SpielbareWaveDateien(kDirFanWaves)) dateien_->addItem(Qt8(name));
        vorschau_ = std::make_unique<CSoundVorschau>();
        dl->addWidget(dateien_, 1);
        dl->addLayout(TonKnoepfe(dateiBox, "Fangesang &spielen", "Spielen", *vorschau_, [this] { OnSpielen(); }));
        layout->addWidget(dateiBox);
        connect(dateien_, &QListWidget::itemDoubleClicked, this, [this] { OnDateiDoppelklick(); });
    }

    auto* mitte = new QHBoxLayout;
    liste_ = new QListWidget(this);
    liste_->setObjectName("Liste");
    liste_->setMinimumWidth(250);
    liste_->setMaximumWidth(280);
    mitte->addWidget(liste_);

    felder_ = new QWidget(this);
    auto* form = new QFormLayout(felder_);
    form->setContentsMargins(0, 0, 0, 0);
    text_ = new QLineEdit(felder_);
    text_->setObjectName("Text");
    text_->setMaxLength(kMaxGesangText);
    // In the own-chant editor the text is the file name and only adding a file sets it, so it
    // cannot be typed.
    text_->setReadOnly(eigene_);
    land_ = Auswahlbox(felder_, "Land");
    verein_ = Auswahlbox(felder_, "Verein");
    gegner_ = Auswahlbox(felder_, "Gegner");
    haeufigkeit_ = Auswahlbox(felder_, "Haeufigkeit");
    // An entry's index is the stored haeufigkeit value, because Zeige selects it with
    // setCurrentIndex; the same holds for art below.
    for (const char* h : kGesangHaeufigkeiten) haeufigkeit_->addItem(QString::fromUtf8(h));
    art_ = Auswahlbox(felder_, "Art");
    for (const char* a : kGesangArten) art_->addItem(QString::fromUtf8(a));
    form->addRow(eigene_ ? "Datei" : "&Text", text_);
    form->addRow("&Land", land_);
    form->addRow("Bei &welchem Verein", verein_);
    form->addRow("Gegen welchen &Gegner", gegner_);
    form->addRow("&H\xC3\xA4ufigkeit", haeufigkeit_);
    form->addRow("&Art", art_);

    auto* spieler = new QGroupBox("Spieler", felder_);
    auto* sg = new QGridLayout(spieler);
    spott_ = new QCheckBox("S&pott \xC3\xBC" "ber Spieler", spieler);
    spott_->setObjectName("SpottSpieler");
    spottName_ = new QLineEdit(spieler);
    spottName_->setObjectName("SpottName");
    tor_ = new QCheckBox("Bei T&orerfolg von Spieler", spieler);
    tor_->setObjectName("TorSpieler");
    torName_ = new QLineEdit(spieler);
    torName_->setObjectName("TorName");
    sg->addWidget(spott_, 0, 0);
    sg->addWidget(spottName_, 0, 1);
    sg->addWidget(tor_, 1, 0);
    sg->addWidget(torName_, 1, 1);
    form->addRow(spieler);
    mitte->addWidget(felder_, 1);
    layout->addLayout(mitte, 1);

    if (!eigene_) {
        QString hilfe = "Platzhalter im Text:";
        for (const char* p : kGesangPlatzhalter) hilfe += "\n" + QString::fromUtf8(p);
        auto* hilfeText = new QLabel(hilfe, this);
        hilfeText->setObjectName("Platzhalter");
        layout->addWidget(hilfeText);
    }
    auto* hinweis = new QLabel("Rechte Maustaste: Neu, L\xC3\xB6schen, Duplizieren", this);
    layout->addWidget(hinweis);

    popup_ = new QMenu(this);
    popup_->setObjectName("Popup");
    QAction* neu = popup_->addAction("Neu");
    neu->setObjectName("Neu");
    QAction* loeschen = popup_->addAction("L\xC3\xB6schen");
    loeschen->setObjectName("Loeschen");
    QAction* duplizieren = popup_->addAction("Duplizieren");
    duplizieren->setObjectName("Duplizieren");
    connect(neu, &QAction::triggered, this, &CGesangDlg::OnNeu);
    connect(loeschen, &QAction::triggered, this, &CGesangDlg::OnLoeschen);
    connect(duplizieren, &QAction::triggered, this, &CGesangDlg::OnDuplizieren);

    QPushButton* ok;
    QPushButton* abbrechen;
    layout->addLayout(OkCancelRow(this, &ok, &abbrechen));
    abbrechen->setAutoDefault(false);
    // OK goes through the accept override, which stores the fields first and can refuse to close.
    connect(ok, &QPushButton::clicked, this, &CGesangDlg::accept);

    connect(liste_, &QListWidget::currentRowChanged, this, &CGesangDlg::OnAuswahl);
    // itemPressed also fires when the pressed row is already current, where currentRowChanged does
    // not, so pressing the current chant still clears the file choice.
    if (dateien_) connect(liste_, &QListWidget::itemPressed, this, [this] { dateien_->clearSelection(); });
    connect(land_, &QComboBox::currentIndexChanged, this, &CGesangDlg::OnLandGewaehlt);
    connect(art_, &QComboBox::currentIndexChanged, this, &CGesangDlg::OnArtGewaehlt);
    // Toggling a player box enables or disables its name field through OnArtGewaehlt.
    for (QCheckBox* box : {spott_, tor_})
        connect(box, &QCheckBox::toggled, this, [this] { OnArtGewaehlt(); });

    if (dateien_) setTabOrder(dateien_, liste_);
    setTabOrder(liste_, text_);
    setTabOrder(text_, land_);
    setTabOrder(land_, verein_);
    setTabOrder(verein_, gegner_);
    setTabOrder(gegner_, haeufigkeit_);
    setTabOrder(haeufigkeit_, art_);
    setTabOrder(art_, spott_);
    setTabOrder(spott_, spottName_);
    setTabOrder(spottName_, tor_);
    setTabOrder(tor_, torName_);
    setTabOrder(torName_, ok);
    setTabOrder(ok, abbrechen);

    FuelleListe();
    resize(620, eigene_ ? 460 : 470);
}

CGesangDlg::~CGesangDlg() = default;

void CGesangDlg::WaehleZeile(int zeile) {
    // A row out of range is ignored. This setCurrentRow is not blocked, so it goes through
    // OnAuswahl exactly as a click would.
    if (zeile >= 0 && zeile < liste_->count()) liste_->setCurrentRow(zeile);
}

void CGesangDlg::FuelleListe() {
    {
        // The blocker keeps setCurrentRow from calling OnAuswahl, which would store the fields
        // again into the chant just selected.
        QSignalBlocker b(liste_);
        liste_->clear();
        for (int i = 0; i < rules_->Anzahl(); ++i) liste_->addItem(Qt8(rules_->Kopie(i).Text()));
        // Gives -1 when rules_ has no selection, which leaves no row current.
        liste_->setCurrentRow(rules_->Auswahl());
    }
    Zeige(rules_->Auswahl());
}

void CGesangDlg::Zeige(int i) {
    // With no chant selected (i < 0) the fields are disabled but still filled.
    felder_->setEnabled(i >= 0);
    GesangEingabe e;
    // Without a chant the fields offer the first country for a new one.
    e.nation = App().NationNummer[0];
    if (i >= 0) e = rules_->Zeige(i);
    SetzeText(text_, e.text, kMaxGesangText);
    // land_ is filled with its signals blocked, so the club boxes keep e.verein and e.gegner
    // instead of being reset by OnLandGewaehlt.
    FuelleBox(land_, LandAuswahl(e.nation), e.nation);
    FuelleVereine(verein_, e.nation, e.verein);
    FuelleVereine(gegner_, e.nation, e.gegner);
    {
        // These blockers stop OnArtGewaehlt from running while the values change one by one; it
        // runs once at the end, after all of them are set.
        QSignalBlocker b1(haeufigkeit_), b2(art_), b3(spott_), b4(tor_);
        haeufigkeit_->setCurrentIndex(e.haeufigkeit);
        art_->setCurrentIndex(e.art);
        spott_->setChecked(e.spott);
        tor_->setChecked(e.tor);
    }
    SetzeText(spottName_, e.spottName, kMaxGesangSpieler);
    SetzeText(torName_, e.torName, kMaxGesangSpieler);
    OnArtGewaehlt();
}

void CGesangDlg::FuelleVereine(QComboBox* box, int32_t nation, int32_t gewaehlt) {
    FuelleBox(box, VereinsAuswahl(nation, gewaehlt), gewaehlt);
}

// The three texts are read first, and the first one Text1252 refuses ends the call, so one call
// reports at most one refusal.
std::optional<GesangEingabe> CGesangDlg::Felder() const {
    GesangEingabe e;
    auto text = Text1252(text_);
    if (!text) return std::nullopt;
    auto spott = Text1252(spottName_);
    if (!spott) return std::nullopt;
    auto tor = Text1252(torName_);
    if (!tor) return std::nullopt;
    e.text = *text;
    e.spottName = *spott;
    e.torName = *tor;
    e.nation = land_->currentData().toInt();
    e.verein = verein_->currentData().toInt();
    e.gegner = gegner_->currentData().toInt();
    // A combo box with no entry chosen (-1) is stored as 0.
    e.haeufigkeit = std::max(0, haeufigkeit_->currentIndex());
    e.art = std::max(0, art_->currentIndex());
    e.spott = spott_->isChecked();
    e.tor = tor_->isChecked();
    return e;
}

void CGesangDlg::OnAuswahl(int row) {
    // Moving to the row that rules_ already has selected needs nothing stored.
    if (row == rules_->Auswahl()) return;
    // A chant chosen below: the play button plays it, not a file chosen before.
    if (dateien_) dateien_->clearSelection();
    auto felder = Felder();
    // Waehle stores the fields into the chant being left. On refusal, by Felder or by rules_, the
    // list jumps back without a signal, so the user stays on the chant with the edits.
    if (!felder || !rules_->Waehle(row, *felder)) {
        QSignalBlocker b(liste_);
        liste_->setCurrentRow(rules_->Auswahl());
        return;
    }
    // The chant just left may show a changed text.
    FuelleListe();
}

void CGesangDlg::OnLandGewaehlt() {
    // Another country: its clubs, and "Alle" for both.
    const int32_t nation = land_->currentData().toInt();
    FuelleVereine(verein_, nation, -1);
    FuelleVereine(gegner_, nation, -1);
}

void CGesangDlg::OnArtGewaehlt() {
    // Each player box belongs to one kind of chant; its name field follows the box.
    const int art = art_->currentIndex();
    // SpottMoeglich and TorMoeglich decide by the kind's index. A disabled box keeps its check
    // state, but its name field is disabled with it.
    spott_->setEnabled(SpottMoeglich(art));
    tor_->setEnabled(TorMoeglich(art));
    spottName_->setEnabled(SpottMoeglich(art) && spott_->isChecked());
    torName_->setEnabled(TorMoeglich(art) && tor_->isChecked());
}

void CGesangDlg::OnNeu() {
    // The current chant's fields are read first and handed on, so its edits are kept when the new
    // entry is added.
    auto felder = Felder();
    if (!felder) return;
    if (eigene_) {
        // An own chant is a sound file: "Neu" takes the file chosen above.
        auto name = GewaehlteDatei(dateien_);
        // An empty name from GewaehlteDatei means no file is chosen, and rules_ decides whether to
        // accept it.
        if (!name || !rules_->DateiHinzufuegen(*name, *felder)) return;
        FuelleListe();
        return;
    }
    if (!rules_->Neu(*felder)) return;
    FuelleListe();
    // Focus goes to the text only here, because the own-chant text field is read-only.
    text_->setFocus();
}

void CGesangDlg::OnLoeschen() {
    // Loeschen takes no fields, so unsaved edits of the deleted chant are dropped with it.
    if (rules_->Loeschen()) FuelleListe();
}

void CGesangDlg::OnDuplizieren() {
    auto felder = Felder();
    if (felder && rules_->Duplizieren(*felder)) FuelleListe();
}

void CGesangDlg::OnDateiDoppelklick() { OnNeu(); }

void CGesangDlg::OnSpielen() {
    // The file chosen above, else the selected chant's file.
    std::optional<std::string> name = GewaehlteDatei(dateien_);
    // An empty name means no file is chosen above; in the own-chant editor the selected chant's
    // text is its file name.
    if (name && name->empty() && rules_->Auswahl() >= 0) name = rules_->Kopie(rules_->Auswahl()).Text();
    if (!name || name->empty()) return;
    vorschau_->spielen(WavePfad(kDirFanWaves, *name));
}

void CGesangDlg::contextMenuEvent(QContextMenuEvent* event) {
    // Opens a little to the upper left of the mouse, as the editors always did.
    const QPoint pos = event->reason() == QContextMenuEvent::Mouse ? event->globalPos() - QPoint(50, 35) : event->globalPos();
    popup_->popup(pos);
}

void CGesangDlg::accept() {
    auto felder = Felder();
    // If the fields are refused or rules_ cannot commit them, the dialog stays open.
    if (!felder || !rules_->Uebernehmen(*felder)) return;
    CDialogBM::accept();
}

}  // namespace v3
