/*
 * Shows a club-selection dialog: offered countries on the left, the current country's clubs beside
 * them, and a crest preview. All data lives in a CVereinsauswahl object. Picking a country calls
 * LandWechsel and refills the club rows via Fuellen, and each row stores its club number under
 * Qt::UserRole. In modus 1 editing opens the player editor through kaderEditor; otherwise it opens
 * CVereinsEditorDlg after BearbeitenVorbereiten. Übernehmen calls Uebernehmen. Cancelling,
 * rejecting or destroying the dialog unfinished calls Abbrechen, and fertig_ stops this from
 * running once the dialog is finished. With a VereinsSprung, Springen runs after exec starts and
 * edits a single club.
 */
#include "editors/verein/VereinsauswahlDlg.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "check/DatenCheckDlg.h"
#include "check/core/CheckRun.h"
#include "editors/spieler/SpielerEditorDlg.h"
#include "editors/verein/VereinsEditorDlg.h"
#include "shell/CountryChooser.h"
#include "ui/PictureLoader.h"
#include "ui/TabStopDelegate.h"
#include "ui/WidgetText.h"

namespace v3 {

// Dialog id 161. The default kaderEditor passes the jump's `zeile` to the player editor, or -1
// without a jump. Because kaderEditor is a public member, it can be replaced before exec.
CVereinsauswahlDlg::CVereinsauswahlDlg(int modus, QWidget* parent, std::optional<VereinsSprung> sprung)
    : CDialogBM(161, parent), modus_(modus), sprung_(sprung) {
    setObjectName("CVereinsauswahlDlg");
    setWindowTitle("Vereinsauswahl");
    auswahl_ = std::make_unique<CVereinsauswahl>(modus);
    kaderEditor = [this](CVereinsauswahl& auswahl, int land, CVerein& verein, QWidget* eltern) {
        return RunSpielerEditorModus1(auswahl.Set(), land, verein, eltern, sprung_ ? sprung_->zeile : -1);
    };

    auto* layout = new QGridLayout(this);
    laender_ = new QListWidget(this);
    laender_->setObjectName("Laender");
    laender_->setItemDelegate(new CTabStopDelegate({93}, laender_));
    auto marker = LoadPicture(kMarkerBild, "BITMAP");
    const QPixmap markerBild = PixmapOf(marker.get());
    // The transparent blank has the marker's size, or 16x12 if the marker failed to load, so rows
    // without a marker keep their text aligned.
    QPixmap leer(markerBild.size().isEmpty() ? QSize(16, 12) : markerBild.size());
    leer.fill(Qt::transparent);
    bool bonus = false;
    // Each offered country gets one row holding its country number under Qt::UserRole, because row
    // order need not match country numbers. Bonus value 2 earns the marker.
    for (int land : auswahl_->AngeboteneLaender()) {
        auto* item = new QListWidgetItem(Qt8(auswahl_->Land(land).titel), laender_);
        item->setData(Qt::UserRole, land);
        if (auswahl_->Land(land).bonus == 2) {
            item->setIcon(QIcon(markerBild));
            bonus = true;
        }
    }
    // Blank icons and an icon size are set only when at least one marker is shown; otherwise the
    // rows carry no icons.
    if (bonus) {
        for (int i = 0; i < laender_->count(); ++i)
            if (laender_->item(i)->icon().isNull()) laender_->item(i)->setIcon(QIcon(leer));
        laender_->setIconSize(leer.size());
    }
    layout->addWidget(laender_, 0, 0, 3, 1);

    auto* kopf = new QHBoxLayout;
    const struct {
        const char* text;
        const char* name;
        int key;
    } koepfe[] = {{"Name", "KopfName", kSortName}, {"D-St.", "KopfStaerke", kSortStaerke}, {"Liga", "KopfLiga", kSortLiga}};
    for (const auto& k : koepfe) {
        auto* b = new QPushButton(k.text, this);
        b->setObjectName(k.name);
        b->setAutoDefault(false);
        const int key = k.key;
        connect(b, &QPushButton::clicked, this, [this, key] { OnSortiere(key); });
        // The name header stretches 3 to the others' 1, and autoDefault is off so Return never
        // triggers a sort.
        kopf->addWidget(b, k.key == kSortName ? 3 : 1);
    }
    layout->addLayout(kopf, 0, 1);
    vereine_ = new QListWidget(this);
    vereine_->setObjectName("Vereine");
    // The tab stops align the columns of the text built by auswahl_->Zeile.
    vereine_->setItemDelegate(new CTabStopDelegate({93, 97, 117}, vereine_));
    layout->addWidget(vereine_, 1, 1, 2, 1);
    layout->setColumnStretch(0, 2);
    layout->setColumnStretch(1, 3);

    auto* rechts = new QVBoxLayout;
    vorschau_ = new QLabel(this);
    vorschau_->setObjectName("Wappen");
    vorschau_->setFixedSize(32, 32);
    rechts->addWidget(vorschau_, 0, Qt::AlignHCenter);
    auto* ok = new QPushButton("Übernehmen", this);
    ok->setObjectName(kOkButton);
    auto* editieren = new QPushButton(modus == 1 ? "&Spieler" : "&Editieren", this);
    editieren->setObjectName("Editieren");
    editieren->setDefault(true);
    auto* abbrechen = new QPushButton("Abbrechen", this);
    abbrechen->setObjectName(kCancelButton);
    auto* suchen = new QPushButton("Spieler s&uchen", this);
    suchen->setObjectName("SpielerSuchen");
    // With autoDefault off on these three buttons, Return reaches the default button Editieren.
    for (QPushButton* b : {ok, abbrechen, suchen}) b->setAutoDefault(false);
    rechts->addWidget(ok);
    rechts->addWidget(editieren);
    rechts->addWidget(abbrechen);
    rechts->addWidget(suchen);
    rechts->addStretch(1);
    layout->addLayout(rechts, 1, 2);

    // These connections must exist before setCurrentRow(0) below, because that call fires OnLand
    // and fills the club list for the first time.
    connect(laender_, &QListWidget::currentRowChanged, this, [this] { OnLand(); });
    connect(vereine_, &QListWidget::currentRowChanged, this, [this] { ZeigeVorschau(); });
    // A double-click edits; the return key reaches the default button "Editieren".
    connect(vereine_, &QListWidget::itemDoubleClicked, this, [this] { OnEditieren(); });
    connect(editieren, &QPushButton::clicked, this, &CVereinsauswahlDlg::OnEditieren);
    connect(ok, &QPushButton::clicked, this, &CVereinsauswahlDlg::OnUebernehmen);
    connect(abbrechen, &QPushButton::clicked, this, &CVereinsauswahlDlg::reject);
    connect(suchen, &QPushButton::clicked, this, &CVereinsauswahlDlg::OnSpielerSuchen);
    resize(600, 400);
    if (laender_->count() > 0) laender_->setCurrentRow(0);
    vereine_->setFocus();
    // Deferred so Springen runs inside exec's event loop, where the accept or reject it ends with
    // finishes the modal run.
    if (sprung_) QTimer::singleShot(0, this, &CVereinsauswahlDlg::Springen);
}

// Selecting the country row fires OnLand, which refills the club rows. If the club number is not
// found, or the country was not offered so AktuellesLand differs, the dialog stays open. Otherwise
// an accepted edit adopts everything, and a refused or cancelled edit rejects, which calls
// Abbrechen.
void CVereinsauswahlDlg::Springen() {
    const VereinsSprung ziel = *sprung_;
    for (int i = 0; i < laender_->count(); ++i)
        if (laender_->item(i)->data(Qt::UserRole).toInt() == ziel.land) laender_->setCurrentRow(i);
    int zeile = -1;
    for (int i = 0; i < vereine_->count(); ++i)
        if (vereine_->item(i)->data(Qt::UserRole).toInt() == ziel.verein) zeile = i;
    if (zeile < 0 || auswahl_->AktuellesLand() != ziel.land) return;
    vereine_->setCurrentRow(zeile);
    if (OnEditieren()) {
        OnUebernehmen();
    } else {
        reject();
    }
}

CVereinsauswahlDlg::~CVereinsauswahlDlg() {
    // Closed without either button (the window destroyed): nothing is kept.
    if (!fertig_) auswahl_->Abbrechen();
}

void CVereinsauswahlDlg::OnLand() {
    QListWidgetItem* item = laender_->currentItem();
    if (!item) return;
    auswahl_->LandWechsel(item->data(Qt::UserRole).toInt());
    Fuellen(0);
}

// `zeile` is clamped to the last row: asking for 7 with 5 clubs selects row 4. The explicit
// ZeigeVorschau also covers an empty list, where no row gets selected.
void CVereinsauswahlDlg::Fuellen(int zeile) {
    vereine_->clear();
    const auto& liste = auswahl_->Vereine();
    for (const auto& v : liste) {
        auto* item = new QListWidgetItem(Qt8(auswahl_->Zeile(*v)), vereine_);
        item->setData(Qt::UserRole, v->VereinsNummer());
    }
    if (vereine_->count() > 0) vereine_->setCurrentRow(std::min(zeile, vereine_->count() - 1));
    ZeigeVorschau();
}

void CVereinsauswahlDlg::ZeigeVorschau() {
    // Vorschau gets the current row, which is -1 when none is selected. An empty path or a failed
    // BMP load clears the picture, and a loaded one is scaled to the fixed 32x32 label.
    const auto datei = auswahl_->Vorschau(vereine_->currentRow());
    QImage bild;
    if (!datei.empty()) bild.load(QString::fromStdString(datei.string()), "BMP");
    vorschau_->setPixmap(bild.isNull() ? QPixmap() : QPixmap::fromImage(bild.scaled(32, 32)));
}

void CVereinsauswahlDlg::OnSortiere(int key) {
    // The list is refilled, and the selection reset to the top, only when Sortiere reports a
    // change.
    if (auswahl_->Sortiere(key)) Fuellen(0);
}

// Returns true only when an edit was accepted, which Springen uses to choose between adopting and
// rejecting.
bool CVereinsauswahlDlg::OnEditieren() {
    const int zeile = vereine_->currentRow();
    if (zeile < 0 || size_t(zeile) >= auswahl_->Vereine().size()) return false;
    const int land = auswahl_->AktuellesLand();
    CVerein& verein = *auswahl_->Vereine()[size_t(zeile)];
    if (modus_ == 1) {
        if (kaderEditor && kaderEditor(*auswahl_, land, verein, this)) {
            verein.Staerke(KaderStaerke(verein));
            // After an accepted squad edit, the strength is recomputed from the squad and the
            // selection moves to the next club with wraparound: row 4 of 5 gives (4+1)%5 = 0.
            Fuellen((zeile + 1) % int(auswahl_->Vereine().size()));
            return true;
        }
        return false;
    }
    const auto wappen = auswahl_->BearbeitenVorbereiten(zeile);
    // An empty crest result from BearbeitenVorbereiten aborts the edit before any editor opens.
    if (wappen.empty()) return false;
    LandArbeit& arbeit = auswahl_->Land(land);
    CVereinsEditorDlg dlg(verein, auswahl_->Vereine(land), arbeit.amateure, arbeit.bonus, land, wappen, this);
    // The vorEditor hook sees the editor before it runs, so it can adjust or drive it.
    if (vorEditor) vorEditor(dlg);
    if (dlg.exec() == QDialog::Accepted) {
        // Bearbeiten returns the row to select after the refill, and NichtBearbeitet returns the
        // row to reselect after a cancel.
        Fuellen(auswahl_->Bearbeitet(zeile, dlg.Editor().GetVerein(), dlg.Editor().Amateure()));
        return true;
    }
    vereine_->setCurrentRow(auswahl_->NichtBearbeitet(zeile));
    return false;
}

void CVereinsauswahlDlg::OnSpielerSuchen() {
    CheckSources quellen;
    // There is one entry per country slot, with nullptr for slots not offered, so an index still
    // matches a country number. Former players are added only in modus 1.
    for (int l = 0; l < kLaenderSlots; ++l)
        quellen.vereinsListen.push_back(auswahl_->Land(l).angeboten ? &auswahl_->Vereine(l) : nullptr);
    if (modus_ == 1) quellen.exSpieler = &auswahl_->ExSpieler();
    CDatenCheckDlg dlg(this, quellen);
    dlg.exec();
}

void CVereinsauswahlDlg::OnUebernehmen() {
    // fertig_ is set before accept so that the destructor does not call Abbrechen afterwards.
    auswahl_->Uebernehmen();
    fertig_ = true;
    accept();
}

// The Abbrechen button and Escape both come here. Abbrechen runs only if neither Übernehmen nor an
// earlier reject finished the dialog.
void CVereinsauswahlDlg::reject() {
    if (!fertig_) auswahl_->Abbrechen();
    fertig_ = true;
    CDialogBM::reject();
}

bool RunVereinsauswahl(int modus, QWidget* parent, std::optional<VereinsSprung> sprung) {
    CVereinsauswahlDlg dlg(modus, parent, sprung);
    return dlg.exec() == QDialog::Accepted;
}

}  // namespace v3
