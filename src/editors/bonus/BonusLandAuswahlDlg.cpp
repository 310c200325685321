/*
 * Builds the dialog that collects a BonusLandAuswahl for a new bonus country: the nation, a map
 * picture and a crest picture, the players' hair and skin colour, and the league settings. The
 * constructor sets every control from the given selection, and Auswahl reads them all back into a
 * new BonusLandAuswahl. OnOK runs PruefeBonusLandAuswahl on that result and closes the dialog only
 * when it returns no messages. The two picture lists hold the predefined nations' flags plus at
 * most one entry for a user's file. That file's path is kept in karteDatei_ or wappenDatei_ and is
 * set through the Durchsuchen buttons.
 */
#include "editors/bonus/BonusLandAuswahlDlg.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "base/AppState.h"
#include "base/BonusTables.h"
#include "base/Layout.h"
#include "ui/WidgetText.h"

namespace v3 {
namespace {

constexpr int kBonusLayout = 455;

// Entries of the list "Gelbsperre nach": suspension after 3, 4, 5 or 6 yellow cards.
constexpr int kGelbsperren = 4;
// Entry k shows kErsteGelbsperre + k cards, so k = 0 shows 3 and k = 3 shows 6; the value stored
// in gelbSperre is k, not the card count.
constexpr int kErsteGelbsperre = 3;

// Every path that is shown or loaded goes through HostOrAbsolutePath first.
QString HostText(const std::string& pfad) { return QString::fromStdString(HostOrAbsolutePath(pfad).string()); }

// A list of the nine predefined nations, each with its flag picture, for the map or the crest.
QComboBox* BilderListe(QWidget* parent, const char* name) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setIconSize(QSize(24, 16));
    // Each item's data is the index i, the same number VordefinierteBonusNationVon gives for a
    // nation, so the land handler can select that nation's flag.
    for (int i = 0; i < kVordefinierteBonusNationen; ++i) {
        const QPixmap flagge(HostText(BonusFlaggenDatei(i)));
        box->addItem(QIcon(flagge), Qt8(VordefinierteBonusNationen[size_t(i)].name), i);
    }
    return box;
}

// Selects the entry with this value, or none.
void Waehle(QComboBox* box, int wert) { box->setCurrentIndex(box->findData(wert)); }

// When no entry is chosen, for example after Waehle with a value no item carries, the result is
// kKeineWahl rather than some item's data.
int Wert(const QComboBox* box) { return box->currentIndex() < 0 ? kKeineWahl : box->currentData().toInt(); }

// The user's file as the last entry of a picture list, chosen.
void EigeneDateiZeigen(QComboBox* box, const std::string& pfad) {
    // One kEigeneDatei entry is reused, so a second chosen file replaces the first instead of
    // adding a line; the entry's text is the bare file name and the tooltip holds the full path.
    const int da = box->findData(kEigeneDatei);
    const QString name = QFileInfo(HostText(pfad)).fileName();
    if (da >= 0)
        box->setItemText(da, name);
    else
        box->addItem(name, kEigeneDatei);
    // The entry is looked up again because it may have just been appended.
    box->setItemData(box->findData(kEigeneDatei), HostText(pfad), Qt::ToolTipRole);
    Waehle(box, kEigeneDatei);
}

// The button's id in the group is the stored value, and checkedId gives it back.
QRadioButton* Option(QWidget* parent, QButtonGroup* gruppe, const char* text, int wert, const char* name) {
    auto* b = new QRadioButton(text, parent);
    b->setObjectName(name);
    gruppe->addButton(b, wert);
    return b;
}

QPushButton* Durchsuchen(QWidget* parent, const char* name) {
    auto* b = new QPushButton("Durchsuchen", parent);
    b->setObjectName(name);
    // Not auto-default, so giving it focus does not make it the button that Enter presses.
    b->setAutoDefault(false);
    return b;
}

QLabel* Beschriftung(const char* text, QWidget* buddy, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setBuddy(buddy);
    return l;
}

}  // namespace

// Fills each control from a. A value that no list entry carries leaves that list with nothing
// chosen, and Auswahl then returns kKeineWahl for it.
CBonusLandAuswahlDlg::CBonusLandAuswahlDlg(QWidget* parent, const BonusLandAuswahl& a) : CDialogBM(kBonusLayout, parent) {
    setWindowTitle("Neues Bonusland erzeugen");
    auto* layout = new QVBoxLayout(this);

    // Nation and pictures.
    auto* oben = new QGroupBox("Bonusland", this);
    auto* og = new QGridLayout(oben);
    land_ = new QComboBox(oben);
    land_->setObjectName("Land");
    // Each item's data is the nation value from BonusNationenListe, which Wert returns.
    for (const auto& e : BonusNationenListe()) land_->addItem(Qt8(e.name), e.nation);
    Waehle(land_, a.nation);
    og->addWidget(Beschriftung("&Land", land_, oben), 0, 0);
    og->addWidget(land_, 0, 1, 1, 2);

    karte_ = BilderListe(oben, "Karte");
    auto* karteSuchen = Durchsuchen(oben, "KarteDurchsuchen");
    og->addWidget(Beschriftung("&Karte f\xC3\xBCr Vereinseditor", karte_, oben), 1, 0);
    og->addWidget(karte_, 1, 1);
    og->addWidget(karteSuchen, 1, 2);

    wappen_ = BilderListe(oben, "Wappen");
    auto* wappenSuchen = Durchsuchen(oben, "WappenDurchsuchen");
    og->addWidget(Beschriftung("&Standardwappen der Vereine", wappen_, oben), 2, 0);
    og->addWidget(wappen_, 2, 1);
    og->addWidget(wappenSuchen, 2, 2);
    og->setColumnStretch(1, 1);
    layout->addWidget(oben);

    // The remembered files keep their paths as they are, so that OK without a
    // change gives back the values the dialog was given.
    if (a.karte == kEigeneDatei && !a.karteDatei.empty()) {
        karteDatei_ = a.karteDatei;
        EigeneDateiZeigen(karte_, karteDatei_);
    } else {
        // This branch is also taken when kEigeneDatei comes with an empty path; no entry then
        // carries that value, so the list shows nothing chosen.
        Waehle(karte_, a.karte);
    }
    if (a.wappen == kEigeneDatei && !a.wappenDatei.empty()) {
        wappenDatei_ = a.wappenDatei;
        EigeneDateiZeigen(wappen_, wappenDatei_);
    } else {
        Waehle(wappen_, a.wappen);
    }

    // The players.
    auto* spieler = new QGroupBox("Spieler", this);
    auto* sg = new QGridLayout(spieler);
    haar_ = new QButtonGroup(this);
    haut_ = new QButtonGroup(this);
    sg->addWidget(new QLabel("Haarfarbe", spieler), 0, 0);
    sg->addWidget(Option(spieler, haar_, "Hellblond", 0, "Hellblond"), 0, 1);
    sg->addWidget(Option(spieler, haar_, "Dunkelblond", 1, "Dunkelblond"), 0, 2);
    // The ids are 0, 1 and 4, so the black option stores 4 in haarfarbe, not 2.
    sg->addWidget(Option(spieler, haar_, "Schwarz", 4, "HaarSchwarz"), 0, 3);
    sg->addWidget(new QLabel("Hautfarbe", spieler), 1, 0);
    sg->addWidget(Option(spieler, haut_, "Hell", 0, "Hell"), 1, 1);
    sg->addWidget(Option(spieler, haut_, "Dunkel", 1, "Dunkel"), 1, 2);
    sg->addWidget(Option(spieler, haut_, "Schwarz", 2, "HautSchwarz"), 1, 3);
    // A stored colour that has no button leaves the group unchecked, and Auswahl then reads
    // checkedId as -1.
    if (auto* b = haar_->button(a.haarfarbe)) b->setChecked(true);
    if (auto* b = haut_->button(a.hautfarbe)) b->setChecked(true);
    layout->addWidget(spieler);

    // League and competitions.
    auto* liga = new QGroupBox("Liga", this);
    auto* lg = new QGridLayout(liga);
    liga_ = new QComboBox(liga);
    liga_->setObjectName("Ligagroesse");
    for (int k = 0; k < kLigaGroessen; ++k)
        liga_->addItem(QString::number(LigaGroesseAusIndex(k)) + " Vereine", k);
    Waehle(liga_, a.ligaGroesse);
    gelb_ = new QComboBox(liga);
    gelb_->setObjectName("GelbSperre");
    for (int k = 0; k < kGelbsperren; ++k)
        gelb_->addItem(QString::number(kErsteGelbsperre + k) + " gelben Karten", k);
    // A stored value beyond the list is kept rather than lost.
    if (a.gelbSperre >= kGelbsperren)
        gelb_->addItem(QString::number(kErsteGelbsperre + a.gelbSperre) + " gelben Karten", a.gelbSperre);
    Waehle(gelb_, a.gelbSperre);
    pokal_ = new QComboBox(liga);
    pokal_->setObjectName("Pokal");
    pokal_->addItem("Ein Spiel", 0);
    pokal_->addItem("Hin- und R\xC3\xBC" "ckspiel", 1);
    Waehle(pokal_, a.pokal);
    absteiger_ = new QSpinBox(liga);
    absteiger_->setObjectName("Absteiger");
    absteiger_->setRange(2, 4);
    // QSpinBox clamps to its range, so a stored 1 becomes 2 here and Auswahl returns 2.
    absteiger_->setValue(a.absteiger);
    superCup_ = new QSpinBox(liga);
    superCup_->setObjectName("SuperCup");
    superCup_->setRange(1, 2);
    superCup_->setValue(a.superCup);
    // Called directly because the setValue above ran before the connection exists, so no signal
    // set the first suffix.
    SuperCupAnzeigen(superCup_->value());
    connect(superCup_, &QSpinBox::valueChanged, this, &CBonusLandAuswahlDlg::SuperCupAnzeigen);

    lg->addWidget(Beschriftung("Liga&gr\xC3\xB6\xC3\x9F" "e", liga_, liga), 0, 0);
    lg->addWidget(liga_, 0, 1);
    lg->addWidget(Beschriftung("G&elbsperre nach", gelb_, liga), 0, 2);
    lg->addWidget(gelb_, 0, 3);
    lg->addWidget(Beschriftung("&Pokal", pokal_, liga), 1, 0);
    lg->addWidget(pokal_, 1, 1);
    lg->addWidget(Beschriftung("&Absteiger", absteiger_, liga), 1, 2);
    lg->addWidget(absteiger_, 1, 3);
    lg->addWidget(Beschriftung("S&upercup", superCup_, liga), 2, 0);
    lg->addWidget(superCup_, 2, 1);
    lg->setColumnStretch(1, 1);
    lg->setColumnStretch(3, 1);
    layout->addWidget(liga);

    // A predefined nation brings its own crest and map where none is chosen yet.
    connect(land_, &QComboBox::currentIndexChanged, this, [this] {
        // VordefinierteBonusNationVon gives a negative value for a nation without a predefined
        // entry, and the pictures then stay as they are.
        const int vordefiniert = VordefinierteBonusNationVon(Wert(land_));
        if (vordefiniert < 0) return;
        // Only an empty list is filled, so changing the nation never replaces a flag or own file
        // that is already chosen.
        if (wappen_->currentIndex() < 0) Waehle(wappen_, vordefiniert);
        if (karte_->currentIndex() < 0) Waehle(karte_, vordefiniert);
    });

    QPushButton* ok = nullptr;
    layout->addLayout(OkCancelRow(this, &ok));
    // OK runs OnOK, which validates before closing, instead of calling accept directly.
    connect(ok, &QPushButton::clicked, this, &CBonusLandAuswahlDlg::OnOK);
    connect(karteSuchen, &QPushButton::clicked, this, &CBonusLandAuswahlDlg::OnKarteDurchsuchen);
    connect(wappenSuchen, &QPushButton::clicked, this, &CBonusLandAuswahlDlg::OnWappenDurchsuchen);
    land_->setFocus();
}

// The suffix follows the count: 1 gives " Spiel" and 2 gives " Spiele".
void CBonusLandAuswahlDlg::SuperCupAnzeigen(int spiele) { superCup_->setSuffix(spiele == 1 ? " Spiel" : " Spiele"); }

void CBonusLandAuswahlDlg::SetzeEigenesWappen(const QString& pfad) {
    // The path is stored via toStdString, and Auswahl returns it only while the own-file entry is
    // chosen.
    wappenDatei_ = pfad.toStdString();
    EigeneDateiZeigen(wappen_, wappenDatei_);
}

void CBonusLandAuswahlDlg::SetzeEigeneKarte(const QString& pfad) {
    karteDatei_ = pfad.toStdString();
    EigeneDateiZeigen(karte_, karteDatei_);
}

void CBonusLandAuswahlDlg::OnWappenDurchsuchen() {
    QFileDialog dlg(this, "Standardwappen der Vereine", QString(), "Bitmap-Dateien (*.bmp);;Alle Dateien (*)");
    dlg.setFileMode(QFileDialog::ExistingFile);
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    // Cancelling, or ending with no selected file, leaves the current crest unchanged.
    if (dlg.exec() == QDialog::Accepted && !dlg.selectedFiles().isEmpty()) SetzeEigenesWappen(dlg.selectedFiles().front());
}

void CBonusLandAuswahlDlg::OnKarteDurchsuchen() {
    // Offers JPEG files, the format that OnOK's check loads the map as.
    QFileDialog dlg(this, "Karte f\xC3\xBCr Vereinseditor", QString(),
                    "JPEG-Dateien (*.jpg *.jpeg);;Alle Dateien (*)");
    dlg.setFileMode(QFileDialog::ExistingFile);
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    if (dlg.exec() == QDialog::Accepted && !dlg.selectedFiles().isEmpty()) SetzeEigeneKarte(dlg.selectedFiles().front());
}

// File paths are copied only for an own-file choice, so a flag selection never carries an old
// path.
BonusLandAuswahl CBonusLandAuswahlDlg::Auswahl() const {
    BonusLandAuswahl a;
    a.nation = Wert(land_);
    a.karte = Wert(karte_);
    a.wappen = Wert(wappen_);
    if (a.karte == kEigeneDatei) a.karteDatei = karteDatei_;
    if (a.wappen == kEigeneDatei) a.wappenDatei = wappenDatei_;
    a.gelbSperre = Wert(gelb_);
    a.haarfarbe = haar_->checkedId();
    a.hautfarbe = haut_->checkedId();
    a.ligaGroesse = Wert(liga_);
    a.pokal = Wert(pokal_);
    a.absteiger = absteiger_->value();
    a.superCup = superCup_->value();
    return a;
}

void CBonusLandAuswahlDlg::OnOK() {
    // The callback tells PruefeBonusLandAuswahl whether a path loads as a JPEG image; an empty
    // path fails without any load attempt.
    const auto meldungen = PruefeBonusLandAuswahl(Auswahl(), [](const std::string& pfad) {
        QImage bild;
        return !pfad.empty() && bild.load(HostText(pfad), "JPEG");
    });
    // No messages means the selection passed, and the dialog closes as Accepted.
    if (meldungen.empty()) {
        accept();
        return;
    }
    std::string text;
    // Joins the messages with newlines into one box, and the dialog stays open so the user can
    // correct the input.
    for (const auto& m : meldungen) text += (text.empty() ? "" : "\n") + m;
    App().ui->MessageBox(text, kProgrammTitel, MsgButtons::Ok, MsgIcon::None);
}

}  // namespace v3
