/*
 * Builds three Qt dialogs for editing names. CVereinsNameAendern asks for one name and checks it
 * with NeuerVereinsName. The two list dialogs show the names of a CVereinsNamenListe or the rows
 * of a CIVereineListe. They send each edit through their public `box` member, which StandardBox
 * sets to a loop around CVereinsNameAendern. The callback given to `box` calls the list's
 * Umbenennen, and a refusal reopens the box with the typed name. The list's Ok() is called only
 * from the OK button, just before accept. The Run functions construct a dialog, run it modally and
 * report whether it was accepted.
 */
#include "editors/verein/VereinsNamenDlg.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "base/AppState.h"
#include "ui/TabStopDelegate.h"
#include "ui/WidgetText.h"

namespace v3 {

namespace {

// The renaming box, opened again as long as `nehmen` refuses the name.
NamenBox StandardBox(QWidget* parent, int modus) {
    // The lambda copies parent and modus, so it outlives this call. Each pass seeds a fresh dialog
    // with the last typed name, so a refused entry comes back for correction. Cancelling returns
    // false without calling `nehmen` again.
    return [parent, modus](const std::string& alt, const std::function<bool(const std::string&)>& nehmen) {
        std::string name = alt;
        for (;;) {
            CVereinsNameAendern dlg(modus, parent);
            dlg.Name(name);
            if (dlg.exec() != QDialog::Accepted) return false;
            name = dlg.Name();
            if (nehmen(name)) return true;
        }
    };
}

}  // namespace

// Dialog id 185 goes to CDialogBM. Modus 1 edits a kit supplier name of at most 20 characters; any
// other modus edits a club name of at most 19.
CVereinsNameAendern::CVereinsNameAendern(int modus, QWidget* parent) : CDialogBM(185, parent) {
    setObjectName("CVereinsNameAendern");
    setWindowTitle(modus == 1 ? "Neuer Ausrüstername" : "Neuer Vereinsname");
    auto* l = new QVBoxLayout(this);
    feld_ = new QLineEdit(this);
    feld_->setObjectName("Name");
    feld_->setMaxLength(modus == 1 ? 20 : 19);
    l->addWidget(feld_);
    QPushButton* ok = nullptr;
    // OkCancelRow hands back the OK button through the out pointer, and only its click is routed
    // to OnOK here.
    l->addLayout(OkCancelRow(this, &ok));
    connect(ok, &QPushButton::clicked, this, &CVereinsNameAendern::OnOK);
    resize(300, 90);
}

// name_ is set as well, so Name() returns the seeded name if the box is cancelled. selectAll lets
// the first keystroke replace the old text.
void CVereinsNameAendern::Name(const std::string& name) {
    name_ = name;
    feld_->setText(Qt8(name));
    feld_->selectAll();
}

// Both checks can leave the dialog open: Text1252 returns no value, or NeuerVereinsName rejects
// the text. Only a name that passes both is stored and accepted.
void CVereinsNameAendern::OnOK() {
    auto text = Text1252(feld_);
    if (!text) return;
    auto name = NeuerVereinsName(*text);
    if (!name) return;  // the box stays open
    name_ = *name;
    accept();
}

CVereinsNameAendernDlg::CVereinsNameAendernDlg(int modus, QWidget* parent)
    : CDialogBM(186, parent), namen_(modus) {
    setObjectName("CVereinsNameAendernDlg");
    setWindowTitle(modus == 1 ? QString("Ausrüster editieren")
                              : "Amateurvereinsauswahl - " + Qt8(App().Laendername[size_t(App().AktuellesLand)]));
    auto* l = new QVBoxLayout(this);
    auto* rahmen = new QGroupBox(modus == 1 ? "Bitte Ausrüster auswählen!" : "Bitte Verein auswählen!", this);
    auto* rl = new QVBoxLayout(rahmen);
    liste_ = new QListWidget(rahmen);
    liste_->setObjectName("Namen");
    // Rows are added in the order of namen_.Namen(), so a row index equals a name index, which
    // OnBearbeiten relies on.
    for (const auto& n : namen_.Namen()) liste_->addItem(Qt8(n));
    if (liste_->count() > 0) liste_->setCurrentRow(0);
    rl->addWidget(liste_);
    l->addWidget(rahmen, 1);
    auto* bearbeiten = new QPushButton("&Bearbeiten", this);
    bearbeiten->setObjectName("Bearbeiten");
    auto* reihe = new QHBoxLayout;
    reihe->addWidget(bearbeiten);
    QPushButton* ok = nullptr;
    reihe->addLayout(OkCancelRow(this, &ok));
    l->addLayout(reihe);
    ok->setDefault(false);
    // Bearbeiten is the default button, so Return edits the current row instead of closing the
    // dialog.
    bearbeiten->setDefault(true);
    connect(bearbeiten, &QPushButton::clicked, this, &CVereinsNameAendernDlg::OnBearbeiten);
    connect(liste_, &QListWidget::itemDoubleClicked, this, [this] { OnBearbeiten(); });
    connect(ok, &QPushButton::clicked, this, [this] {
        namen_.Ok();
        accept();
    });
    box = StandardBox(this, modus);
    resize(360, 420);
}

void CVereinsNameAendernDlg::OnBearbeiten() {
    const int zeile = liste_->currentRow();
    // Returns when no row is selected (-1) or the row lies past the end of the name list.
    if (zeile < 0 || size_t(zeile) >= namen_.Namen().size()) return;
    const size_t i = size_t(zeile);
    // On success the row text is reread from the stored name rather than taken from the box.
    if (box(namen_.Namen()[i], [this, i](const std::string& name) { return namen_.Umbenennen(i, name); }))
        liste_->item(zeile)->setText(Qt8(namen_.Namen()[i]));
    // The selection moves to namen_.Naechste(i) whether the rename succeeded or was cancelled.
    liste_->setCurrentRow(int(namen_.Naechste(i)));
}

CVereinsAuswahlInterDlg::CVereinsAuswahlInterDlg(QWidget* parent, int start) : CDialogBM(187, parent) {
    setObjectName("CVereinsAuswahlInterDlg");
    setWindowTitle("Vereinsauswahl  International");
    auto* l = new QVBoxLayout(this);
    liste_ = new QListWidget(this);
    liste_->setObjectName("Vereine");
    // Rows come from vereine_.Zeile and use a tab stop at 60 to line up their columns.
    liste_->setItemDelegate(new CTabStopDelegate({60}, liste_));
    for (size_t i = 0; i < vereine_.Vereine().size(); ++i) liste_->addItem(Qt8(vereine_.Zeile(i)));
    // `start` is clamped into the rows: start 50 with 10 rows selects row 9, and a negative start
    // selects row 0.
    if (liste_->count() > 0) liste_->setCurrentRow(std::clamp(start, 0, liste_->count() - 1));
    l->addWidget(liste_, 1);
    auto* editieren = new QPushButton("&Editieren", this);
    editieren->setObjectName("Editieren");
    auto* reihe = new QHBoxLayout;
    reihe->addWidget(editieren);
    QPushButton* ok = nullptr;
    reihe->addLayout(OkCancelRow(this, &ok));
    l->addLayout(reihe);
    ok->setDefault(false);
    editieren->setDefault(true);
    connect(editieren, &QPushButton::clicked, this, &CVereinsAuswahlInterDlg::OnEditieren);
    connect(liste_, &QListWidget::itemDoubleClicked, this, [this] { OnEditieren(); });
    connect(ok, &QPushButton::clicked, this, [this] {
        vereine_.Ok();
        accept();
    });
    // Modus 0 gives the club-name box with its 19-character limit.
    box = StandardBox(this, 0);
    resize(420, 460);
}

void CVereinsAuswahlInterDlg::OnEditieren() {
    const int zeile = liste_->currentRow();
    if (zeile < 0 || size_t(zeile) >= vereine_.Vereine().size()) return;
    const size_t i = size_t(zeile);
    // The box is seeded with the club's Name(), but the row is rebuilt from Zeile(i). Unlike
    // OnBearbeiten, the selection stays on the edited row.
    if (box(vereine_.Vereine()[i]->Name(), [this, i](const std::string& name) { return vereine_.Umbenennen(i, name); }))
        liste_->item(zeile)->setText(Qt8(vereine_.Zeile(i)));
}

bool RunVereinsNameAendernDlg(int modus, QWidget* parent) {
    CVereinsNameAendernDlg dlg(modus, parent);
    return dlg.exec() == QDialog::Accepted;
}

bool RunVereinsAuswahlInterDlg(QWidget* parent, int start) {
    CVereinsAuswahlInterDlg dlg(parent, start);
    return dlg.exec() == QDialog::Accepted;
}

}  // namespace v3
