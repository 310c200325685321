/*
 * Shows the findings of PruefeDatensatz for the current data set, one row per finding in the order
 * of befunde_, so a row's top-level index is also the finding's index. Opening a row, by button or
 * double click, passes its finding to the callback and then runs the whole check again so the list
 * reflects the edit. The open button is enabled only while a callback exists and the selected
 * finding names a handler.
 */
#include "check/DatensatzPruefenDlg.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "check/core/DatensatzPruefung.h"
#include "dataset/DataSet.h"

namespace v3 {

CDatensatzPruefenDlg::CDatensatzPruefenDlg(QWidget* parent, Oeffnen oeffnen)
    : CDialogBM(kLayout, parent), oeffnenMit_(std::move(oeffnen)) {
    setObjectName("CDatensatzPruefenDlg");
    setWindowTitle(
        "Datensatz pr\xC3\xBC"
        "fen");

    liste_ = new QTreeWidget(this);
    liste_->setObjectName("IDC_BEFUNDE");
    liste_->setColumnCount(2);
    liste_->setHeaderLabels({"Ort", "Befund"});
    liste_->setRootIsDecorated(false);
    liste_->setUniformRowHeights(true);
    liste_->setSelectionMode(QAbstractItemView::SingleSelection);
    liste_->header()->setStretchLastSection(true);
    summe_ = new QLabel(this);

    oeffnen_ = new QPushButton(
        "\xC3\x96"
        "ffnen",
        this);
    oeffnen_->setObjectName("IDC_OEFFNEN");
    oeffnen_->setAutoDefault(false);
    schliessen_ = new QPushButton(
        "Schlie\xC3\x9F"
        "en",
        this);
    schliessen_->setObjectName(kOkButton);
    // With auto-default off on the open button, Enter closes the dialog instead of opening a
    // finding.
    schliessen_->setDefault(true);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(oeffnen_);
    knoepfe->addStretch(1);
    knoepfe->addWidget(schliessen_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(liste_, 1);
    layout->addWidget(summe_);
    layout->addLayout(knoepfe);
    resize(620, 440);

    connect(oeffnen_, &QPushButton::clicked, this, [this] {
        if (auto* item = liste_->currentItem()) OnOeffnen(liste_->indexOfTopLevelItem(item));
    });
    connect(liste_, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item, int) { OnOeffnen(liste_->indexOfTopLevelItem(item)); });
    connect(liste_, &QTreeWidget::currentItemChanged, this, [this] { AuswahlGeaendert(); });
    // Closing accepts the dialog, so RunDatensatzPruefenDialog returns true only for this button;
    // Escape or the window's close button rejects it.
    connect(schliessen_, &QPushButton::clicked, this, &QDialog::accept);
    Pruefen();
}

void CDatensatzPruefenDlg::Pruefen() {
    befunde_ = PruefeDatensatz(Daten());
    liste_->clear();
    QList<QTreeWidgetItem*> zeilen;
    for (const Befund& b : befunde_) {
        std::string ort = b.ort;
        if (!b.datei.empty() && b.zeile > 0) ort += ", Zeile " + std::to_string(b.zeile);
        auto* item = new QTreeWidgetItem({QString::fromStdString(ort), QString::fromStdString(b.text)});
        item->setToolTip(1, QString::fromStdString(b.text));
        zeilen.append(item);
    }
    liste_->addTopLevelItems(zeilen);
    liste_->resizeColumnToContents(0);
    // Column 0 is capped at 300 pixels so the findings column keeps room in the 620-pixel dialog.
    if (liste_->columnWidth(0) > 300) liste_->setColumnWidth(0, 300);
    summe_->setText(QString::fromStdString(BefundSumme(befunde_.size())));
    if (!zeilen.isEmpty()) liste_->setCurrentItem(zeilen.front());
    // Called explicitly so the button state matches the new list even when the list stays empty.
    AuswahlGeaendert();
}

void CDatensatzPruefenDlg::AuswahlGeaendert() {
    const int zeile = liste_->currentItem() ? liste_->indexOfTopLevelItem(liste_->currentItem()) : -1;
    oeffnen_->setEnabled(oeffnenMit_ && zeile >= 0 && size_t(zeile) < befunde_.size() &&
                         !befunde_[size_t(zeile)].handler.empty());
}

void CDatensatzPruefenDlg::OnOeffnen(int zeile) {
    // These are the same guards that enable the button, so a double click on a row without a
    // handler does nothing.
    if (!oeffnenMit_ || zeile < 0 || size_t(zeile) >= befunde_.size() ||
        befunde_[size_t(zeile)].handler.empty())
        return;
    const Befund b = befunde_[size_t(zeile)];
    oeffnenMit_(b);
    // What the editor changed shows at once.
    Pruefen();
    const int n = liste_->topLevelItemCount();
    // The same index is selected again, clamped to the last row: if row 5 was opened and 3
    // findings remain, row 2 is selected.
    if (n > 0) liste_->setCurrentItem(liste_->topLevelItem(std::min(zeile, n - 1)));
}

bool RunDatensatzPruefenDialog(QWidget* parent, CDatensatzPruefenDlg::Oeffnen oeffnen) {
    CDatensatzPruefenDlg dlg(parent, std::move(oeffnen));
    return dlg.exec() == QDialog::Accepted;
}

}  // namespace v3
