/*
 * Edits the half-time talks through a list of playable sound files with a preview button, radio
 * buttons for the talk's kind, and the list of talks. The working list lives in rules_, built from
 * the data set's HalbzeitListe. OnNeu adds the chosen file with the checked kind, OnLoeschen
 * removes the selected talk, and each change rebuilds the list through FuelleListe. OK writes
 * rules_ back into HalbzeitListe with Uebernehmen.
 */
#include "editors/fangesang/HalbzeitAnsprachenDlg.h"

#include <QButtonGroup>
#include <QContextMenuEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "base/Layout.h"
#include "dataset/DataSet.h"
#include "editors/fangesang/TonAuswahl.h"
#include "editors/fangesang/rules/FangesangRules.h"
#include "editors/fangesang/rules/PlaySound.h"
#include "ui/SoundLib.h"
#include "ui/WidgetText.h"

namespace v3 {

// The data set's list is passed to Uebernehmen only in accept, so cancelling hands nothing back.
CHalbzeitAnsprachenDlg::CHalbzeitAnsprachenDlg(QWidget* parent)
    : CDialogBM(0, parent), rules_(Daten().HalbzeitListe) {
    setWindowTitle("Halbzeitansprachen");
    auto* layout = new QVBoxLayout(this);

    auto* dateiBox = new QGroupBox("Bitte Ansprachen-Datei ausw\xC3\xA4hlen", this);
    auto* dl = new QHBoxLayout(dateiBox);
    dateien_ = new QListWidget(dateiBox);
    dateien_->setObjectName("Dateien");
    dateien_->setMaximumHeight(72);
    for (const std::string& name : SpielbareWaveDateien(kDirAnsprachen)) dateien_->addItem(Qt8(name));
    vorschau_ = std::make_unique<CSoundVorschau>();
    dl->addWidget(dateien_, 1);
    dl->addLayout(TonKnoepfe(dateiBox, "Halbzeitansprache &abspielen", "Abspielen", *vorschau_,
                             [this] { OnAbspielen(); }));
    layout->addWidget(dateiBox);

    auto* artBox = new QGroupBox("Art", this);
    auto* ag = new QGridLayout(artBox);
    ag->setVerticalSpacing(2);
    typen_ = new QButtonGroup(this);
    // There are kTypen buttons, and each id is the kind's index. They are laid out in columns of
    // seven, so t = 9 goes to row 2, column 1.
    for (int t = 0; t < CHalbzeitAnsprache::kTypen; ++t) {
        auto* knopf = new QRadioButton(QString::fromUtf8(kAnsprachenTypen[t]), artBox);
        knopf->setObjectName(QString("Typ%1").arg(t));
        typen_->addButton(knopf, t);
        ag->addWidget(knopf, t % 7, t / 7);
    }
    layout->addWidget(artBox);

    auto* listeBox = new QGroupBox("Ansprachen-Liste", this);
    auto* ll = new QVBoxLayout(listeBox);
    liste_ = new QListWidget(listeBox);
    liste_->setObjectName("Liste");
    liste_->setMaximumHeight(80);
    ll->addWidget(liste_);
    layout->addWidget(listeBox);

    popup_ = new QMenu(this);
    popup_->setObjectName("Popup");
    QAction* neu = popup_->addAction("Neu");
    neu->setObjectName("Neu");
    QAction* loeschen = popup_->addAction("L\xC3\xB6schen");
    loeschen->setObjectName("Loeschen");
    connect(neu, &QAction::triggered, this, &CHalbzeitAnsprachenDlg::OnNeu);
    connect(loeschen, &QAction::triggered, this, &CHalbzeitAnsprachenDlg::OnLoeschen);
    // A talk chosen below: the play button plays it, not a file chosen before.
    connect(liste_, &QListWidget::itemPressed, this, [this] { dateien_->clearSelection(); });
    // A row change by keyboard also clears the file choice, so the play button follows the talk
    // list.
    connect(liste_, &QListWidget::currentRowChanged, this, [this] { dateien_->clearSelection(); });

    QPushButton* ok;
    QPushButton* abbrechen;
    QHBoxLayout* knoepfe = OkCancelRow(this, &ok, &abbrechen);
    knoepfe->insertWidget(0, new QLabel("Rechte Maustaste: Neu, L\xC3\xB6schen", this));
    layout->addLayout(knoepfe);
    abbrechen->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &CHalbzeitAnsprachenDlg::accept);

    // Selects the first talk when there is one, else nothing.
    FuelleListe(rules_.Anzahl() ? 0 : -1);
    resize(600, 460);
}

CHalbzeitAnsprachenDlg::~CHalbzeitAnsprachenDlg() = default;

void CHalbzeitAnsprachenDlg::FuelleListe(int auswahl) {
    // Not signal-blocked, so rebuilding fires currentRowChanged and clears the file selection
    // above.
    liste_->clear();
    for (int i = 0; i < rules_.Anzahl(); ++i) liste_->addItem(Qt8(ComposeString(rules_.Kopie(i))));
    // For example, deleting row 2 of three talks leaves two, and min(2, 1) selects row 1; an empty
    // list gives -1 and selects nothing.
    liste_->setCurrentRow(std::min(auswahl, rules_.Anzahl() - 1));
}

void CHalbzeitAnsprachenDlg::OnNeu() {
    const auto datei = GewaehlteDatei(dateien_);
    if (!datei) return;
    // checkedId is -1 when no kind is checked, and rules_ decides whether that is accepted. The
    // new talk is selected at the end of the list.
    if (rules_.Neu(*datei, typen_->checkedId())) FuelleListe(rules_.Anzahl() - 1);
}

void CHalbzeitAnsprachenDlg::OnLoeschen() {
    const int i = liste_->currentRow();
    if (i < 0) return;
    // Deletes by list row, and FuelleListe(i) then selects the talk that moved into that row.
    rules_.Loeschen(i);
    FuelleListe(i);
}

void CHalbzeitAnsprachenDlg::OnAbspielen() {
    // The file chosen above, else the file of the selected talk.
    std::optional<std::string> name = GewaehlteDatei(dateien_);
    // The file name is taken from the talk at the current row.
    if (name && name->empty() && liste_->currentRow() >= 0)
        name = rules_.Kopie(liste_->currentRow()).AnsprachenFileName();
    if (!name || name->empty()) return;
    vorschau_->spielen(WavePfad(kDirAnsprachen, *name));
}

void CHalbzeitAnsprachenDlg::contextMenuEvent(QContextMenuEvent* event) {
    // Uses the same offset for mouse-opened menus as the chant editors do.
    const QPoint pos = event->reason() == QContextMenuEvent::Mouse ? event->globalPos() - QPoint(50, 35) : event->globalPos();
    popup_->popup(pos);
}

void CHalbzeitAnsprachenDlg::accept() {
    // Nothing is checked here, so OK always writes the list back and closes.
    rules_.Uebernehmen(Daten().HalbzeitListe);
    CDialogBM::accept();
}

}  // namespace v3
