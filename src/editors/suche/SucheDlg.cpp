/*
 * Runs a search window over a SuchIndex built from the current data set. Each change of the text
 * or the kind reruns the query, and the list shows at most kHoechstens hits. Opening a hit hands
 * its jump to `springen_`. When that callback reports OK, the index is rebuilt from the data set
 * and the query is rerun, so the list shows the edited names. An event filter on the text field
 * and the list sends Enter to opening and lets Up and Down step through the hits without leaving
 * the field.
 */
#include "editors/suche/SucheDlg.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "dataset/DataSet.h"
#include "platform/Text1252.h"
#include "ui/WidgetText.h"

namespace v3 {
namespace {

// More hits than a list can usefully show; the count says when there were more.
constexpr size_t kHoechstens = 200;

}  // namespace

// `index_` is built in the initializer list from the data set, before the closing call to Suchen()
// reads it.
CSucheDlg::CSucheDlg(QWidget* parent, Springen springen)
    : CDialogBM(0, parent), springen_(std::move(springen)), index_(SuchIndex::Aufbauen(Daten())) {
    setObjectName("CSucheDlg");
    setWindowTitle("Suchen");
    auto* layout = new QVBoxLayout(this);
    auto* zeile = new QHBoxLayout;
    auto* beschriftung = new QLabel("&Name:", this);
    feld_ = new QLineEdit(this);
    feld_->setObjectName("Suchtext");
    feld_->setPlaceholderText("Name, Verein, Stadion, Liga ... (Teile genügen, Reihenfolge egal)");
    beschriftung->setBuddy(feld_);
    arten_ = new QComboBox(this);
    arten_->setObjectName("Art");
    // Item data -1 stands for every kind, and Suchen turns any negative value into no filter. Each
    // other entry carries its SuchArt value as data, so the lookup does not depend on the entry's
    // position.
    arten_->addItem("Alle Arten", -1);
    for (int a = 0; a < kSuchArten; ++a) arten_->addItem(QString::fromUtf8(SuchArtText(SuchArt(a))), a);
    zeile->addWidget(beschriftung);
    zeile->addWidget(feld_, 1);
    zeile->addWidget(arten_);
    layout->addLayout(zeile);

    liste_ = new QTreeWidget(this);
    liste_->setObjectName("Treffer");
    liste_->setRootIsDecorated(false);
    liste_->setUniformRowHeights(true);
    liste_->setAllColumnsShowFocus(true);
    liste_->setHeaderLabels({"Name", "Art", "Wo"});
    liste_->setColumnWidth(0, 220);
    liste_->setColumnWidth(1, 150);
    liste_->header()->setStretchLastSection(true);
    liste_->header()->setSectionsClickable(false);
    layout->addWidget(liste_, 1);

    auto* unten = new QHBoxLayout;
    anzahl_ = new QLabel(this);
    anzahl_->setObjectName("Anzahl");
    // The literal is split after the hex escape because the letters that follow are hex digits and
    // would otherwise be read as part of the escape.
    auto* oeffnen = new QPushButton(
        "\xC3\x96"
        "&ffnen",
        this);
    oeffnen->setObjectName("Oeffnen");
    // Neither button becomes the default when it gets focus, so Enter stays with the event filter,
    // which opens the current hit.
    oeffnen->setAutoDefault(false);
    // Split for the same reason as the "Öffnen" label: the 'e' after the escape is a hex digit.
    auto* schliessen = new QPushButton(
        "Schlie\xC3\x9F"
        "en",
        this);
    schliessen->setObjectName(kOkButton);
    schliessen->setAutoDefault(false);
    unten->addWidget(anzahl_, 1);
    unten->addWidget(oeffnen);
    unten->addWidget(schliessen);
    layout->addLayout(unten);

    // The query reruns on every keystroke and every change of kind.
    connect(feld_, &QLineEdit::textChanged, this, [this] { Suchen(); });
    connect(arten_, &QComboBox::currentIndexChanged, this, [this] { Suchen(); });
    // The clicked item is not passed on; OnOeffnen works from the list's current item.
    connect(liste_, &QTreeWidget::itemDoubleClicked, this, [this] { OnOeffnen(); });
    connect(oeffnen, &QPushButton::clicked, this, &CSucheDlg::OnOeffnen);
    connect(schliessen, &QPushButton::clicked, this, &CSucheDlg::accept);
    // The key presses of both widgets pass through eventFilter first.
    feld_->installEventFilter(this);
    liste_->installEventFilter(this);
    resize(640, 440);
    // The first run, with empty text, leaves the list empty and the count label blank.
    Suchen();
    feld_->setFocus();
}

CSucheDlg::~CSucheDlg() = default;

void CSucheDlg::Suchen() {
    // A character code page 1252 cannot hold is in no name: no hits, and the
    // count says why (no message box while the user types).
    const auto anfrage = Utf8ToCp1252(feld_->text().toStdString());
    // Asking for one hit more than kHoechstens shows whether there are more without ranking every
    // match: 201 hits means "more than 200".
    const int art = arten_->currentData().toInt();
    treffer_ = anfrage.text
                   ? index_.Suchen(*anfrage.text, art < 0 ? std::nullopt : std::optional(SuchArt(art)),
                                   kHoechstens + 1)
                   : std::vector<Treffer>{};
    const bool mehr = treffer_.size() > kHoechstens;
    if (mehr) treffer_.resize(kHoechstens);
    liste_->clear();
    for (const Treffer& t : treffer_) {
        auto* item = new QTreeWidgetItem(liste_);
        item->setText(0, Qt8(t.name));
        item->setText(1, QString::fromUtf8(SuchArtText(t.ort.art)));
        item->setText(2, QString::fromStdString(t.wo));
    }
    // The first, best ranked hit is selected so that Enter opens it directly.
    if (!treffer_.empty()) liste_->setCurrentItem(liste_->topLevelItem(0));
    // A refused character takes precedence over everything else. Text made only of blanks clears
    // the label. Text such as "--", which folds to nothing, has no hits and shows "Keine Treffer".
    if (!anfrage.text)
        anzahl_->setText(QString::fromStdString(RefusedCharacterMessage(anfrage.badCharacter)));
    else if (feld_->text().trimmed().isEmpty())
        anzahl_->clear();
    else if (mehr)
        anzahl_->setText(QString("Mehr als %1 Treffer: bitte genauer suchen").arg(kHoechstens));
    else
        anzahl_->setText(treffer_.empty() ? QString("Keine Treffer")
                                          : QString("%1 Treffer").arg(treffer_.size()));
}

void CSucheDlg::OnOeffnen() {
    // `zeile` is -1 when no item is current, and the check below then returns early.
    const int zeile = liste_->indexOfTopLevelItem(liste_->currentItem());
    if (zeile < 0 || size_t(zeile) >= treffer_.size()) return;
    // With no callback, or when the editor was not closed with OK, nothing is rebuilt and focus
    // goes back to the field.
    if (!springen_ || !springen_(SprungZu(treffer_[size_t(zeile)].ort))) {
        feld_->setFocus();
        return;
    }
    // The editor changed the data set: its names are read anew, the query stays.
    index_ = SuchIndex::Aufbauen(Daten());
    Suchen();
    // The same row number is selected again when it still exists; after the rebuild it may hold a
    // different hit.
    if (zeile < liste_->topLevelItemCount()) liste_->setCurrentItem(liste_->topLevelItem(zeile));
    feld_->setFocus();
}

bool CSucheDlg::eventFilter(QObject* watched, QEvent* event) {
    // Only key presses of the two watched widgets are handled here; every other event goes on to
    // the base class.
    if ((watched == feld_ || watched == liste_) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            OnOeffnen();
            // Returning true swallows the key, so the field does not act on it itself.
            return true;
        }
        // Up and down in the field move through the hits.
        if (watched == feld_ && (key == Qt::Key_Up || key == Qt::Key_Down) &&
            liste_->topLevelItemCount() > 0) {
            const int jetzt = liste_->indexOfTopLevelItem(liste_->currentItem());
            // With no current item, `jetzt` is -1: Down gives 0, and Up gives -2, which is clamped
            // to 0. At the last row, Down stays on it.
            const int neu =
                std::clamp(jetzt + (key == Qt::Key_Down ? 1 : -1), 0, liste_->topLevelItemCount() - 1);
            liste_->setCurrentItem(liste_->topLevelItem(neu));
            return true;
        }
    }
    return CDialogBM::eventFilter(watched, event);
}

}  // namespace v3
