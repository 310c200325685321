/*
 * Dialogs for competition settings: national league and cup names, the two international
 * competition names, EM/WM host countries with a chooser, the five-year ranking with a per-nation
 * editor, the first-season Europapokal groups and the championship groups. Each dialog fills its
 * widgets from a rules_ object and copies the edits back on OK. It then either accepts or points
 * the user at the field or group that failed. The group dialogs show one group at a time, and
 * their Keep copies the widgets back into that group before any switch or OK.
 */
#include "editors/wettbewerb/WettbewerbDialoge.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "base/AppState.h"
#include "ui/TabStopDelegate.h"
#include "ui/WidgetText.h"

namespace v3 {
namespace {

// OK (captioned okText) and "Abbrechen" at the foot of `layout`; OK runs onOk.
template <class F>
void WbOkCancel(QDialog* dlg, QBoxLayout* layout, F onOk, const QString& okText = "OK") {
    // No Cancel pointer is asked for. The dialog is the connection's context object, so the
    // handler is disconnected when the dialog is destroyed.
    QPushButton* ok = nullptr;
    layout->addLayout(OkCancelRow(dlg, &ok, nullptr, okText));
    QObject::connect(ok, &QPushButton::clicked, dlg, onOk);
}

// A name field wide enough for its longest name, showing its beginning.
QLineEdit* WbFeld(QWidget* parent, const std::string& text, int maxLen, const QString& name) {
    // The minimum width is the larger of maxLen 'n' characters and the current text, plus 16
    // pixels. For example, with maxLen 20 a short name still gets room for 20 'n's. setMaxLength
    // caps what can be typed.
    auto* e = new QLineEdit(Qt8(text), parent);
    e->setMaxLength(maxLen);
    e->setObjectName(name);
    const QFontMetrics fm = e->fontMetrics();
    e->setMinimumWidth(
        std::max(fm.horizontalAdvance(QString(maxLen, QChar('n'))), fm.horizontalAdvance(e->text())) + 16);
    e->setCursorPosition(0);
    return e;
}

// The field a length message named: focused, its text selected for typing over.
void WbFeldZeigen(QLineEdit* feld) {
    feld->setFocus();
    feld->selectAll();
}

void WbTabStops(QListWidget* list, std::vector<int> stops) {
    list->setItemDelegate(new CTabStopDelegate(std::move(stops), list));
}

// The nations of a list as combo entries (name, nation number as data).
void WbNationen(QComboBox* box, const std::vector<int>& nations) {
    // The leading empty entry carries 0, so findData(0) selects "no nation".
    box->addItem("", 0);
    for (int nr : nations) box->addItem(Qt8(NationNameOf(nr)), nr);
}

}  // namespace

// ---------------------------------------------------------------- national competitions

CNationaleWettbewerbeDlg::CNationaleWettbewerbeDlg(int land, QWidget* parent) : CDialogBM(153, parent), rules_(land) {
    setWindowTitle("Nationale Wettbewerbe - " + Qt8(App().Laendername[size_t(land)]));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    // Each row has a name field and an abbreviation field, both capped at kMaxLigaName and named
    // "Name1", "Kuerzel1" and so on. The label's buddy makes its mnemonic focus the name field.
    for (size_t i = 0; i < rules_.zeilen.size(); ++i) {
        const QString n = QString::number(i + 1);
        namen_.push_back(WbFeld(this, rules_.zeilen[i].name, NationaleWettbewerbe::kMaxLigaName, "Name" + n));
        kuerzel_.push_back(WbFeld(this, rules_.zeilen[i].kuerzel, NationaleWettbewerbe::kMaxLigaName, "Kuerzel" + n));
        auto* label = new QLabel(NationaleWettbewerbe::RowLabel(int(i)), this);
        label->setBuddy(namen_.back());
        grid->addWidget(label, int(i), 0);
        grid->addWidget(namen_.back(), int(i), 1);
        grid->addWidget(new QLabel("Kuerzel", this), int(i), 2);
        grid->addWidget(kuerzel_.back(), int(i), 3);
    }
    pokal_ = WbFeld(this, rules_.pokal, NationaleWettbewerbe::kMaxPokalName, "Pokal");
    auto* pokalLabel = new QLabel("Name des Pokals", this);
    pokalLabel->setBuddy(pokal_);
    // The cup row comes after the league rows and spans columns 1 to 3.
    const int row = int(rules_.zeilen.size());
    grid->addWidget(pokalLabel, row, 0);
    grid->addWidget(pokal_, row, 1, 1, 3);
    layout->addLayout(grid);
    WbOkCancel(this, layout, [this] { OnOK(); });
}

void CNationaleWettbewerbeDlg::OnOK() {
    // Rows are copied into rules_ in order. A field for which Text1252 yields nothing stops OK at
    // once, and rows already copied stay in rules_.
    for (size_t i = 0; i < namen_.size(); ++i) {
        auto n = Text1252(namen_[i]);
        // The abbreviation is read only when the name was read.
        auto k = n ? Text1252(kuerzel_[i]) : std::nullopt;
        if (!n || !k) return;
        rules_.zeilen[i] = {*n, *k};
    }
    auto p = Text1252(pokal_);
    if (!p) return;
    rules_.pokal = *p;
    if (rules_.Ok()) {
        accept();
        return;
    }
    // Fehlerfeld counts two fields per row: 2i is name i, 2i+1 is abbreviation i, and 2 * row
    // count is the cup. For example, with three rows f = 5 selects kuerzel_[2] and f = 6 selects
    // the cup field.
    const int f = rules_.Fehlerfeld();
    WbFeldZeigen(f == int(2 * namen_.size()) ? pokal_
                 : f % 2 == 0                ? namen_[size_t(f / 2)]
                                             : kuerzel_[size_t(f / 2)]);
}

// ---------------------------------------------------------------- international competitions

CInternationaleWettbewerbeDlg::CInternationaleWettbewerbeDlg(QWidget* parent) : CDialogBM(357, parent) {
    setWindowTitle("Internationale Wettbewerbe");
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    // Field 0 is named "Meisterwettbewerb" and field 1 "Verbandspokal"; Label(i) supplies the
    // UTF-8 captions.
    for (int i = 0; i < 2; ++i) {
        felder_[size_t(i)] = WbFeld(this, rules_.namen[size_t(i)], InternationaleWettbewerbe::kMaxName,
                                    i == 0 ? "Meisterwettbewerb" : "Verbandspokal");
        auto* label = new QLabel(QString::fromUtf8(InternationaleWettbewerbe::Label(i)), this);
        label->setBuddy(felder_[size_t(i)]);
        grid->addWidget(label, i, 0);
        grid->addWidget(felder_[size_t(i)], i, 1);
    }
    layout->addLayout(grid);
    WbOkCancel(this, layout, [this] { OnOK(); });
}

void CInternationaleWettbewerbeDlg::OnOK() {
    for (int i = 0; i < 2; ++i) {
        auto t = Text1252(felder_[size_t(i)]);
        if (!t) return;
        rules_.namen[size_t(i)] = *t;
    }
    // A negative Fehlerfeld focuses nothing; the dialog just stays open.
    if (rules_.Ok()) accept();
    else if (rules_.Fehlerfeld() >= 0)
        WbFeldZeigen(felder_[size_t(rules_.Fehlerfeld())]);
}

// ---------------------------------------------------------------- championship hosts

CWMEMAendernDlg::CWMEMAendernDlg(const QString& text, const std::vector<int>& nations, QWidget* parent)
    : CDialogBM(215, parent), nations_(nations) {
    setWindowTitle("EM-/WM- Austragungsorte");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(text, this));
    list_ = new QListWidget(this);
    for (int nr : nations_) list_->addItem(Qt8(NationNameOf(nr)));
    // The last candidate is preselected, so OK right away picks it.
    list_->setCurrentRow(list_->count() - 1);
    layout->addWidget(list_);
    connect(list_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    WbOkCancel(this, layout, [this] { accept(); });
    resize(260, 360);
}

// Returns the nation number of the selected row, or 0 when no row is selected; the caller ignores
// 0.
int CWMEMAendernDlg::Chosen() const {
    const int row = list_->currentRow();
    return row >= 0 && size_t(row) < nations_.size() ? nations_[size_t(row)] : 0;
}

CWMEMDlg::CWMEMDlg(QWidget* parent) : CDialogBM(214, parent) {
    setWindowTitle("Europa- und Weltmeisterschaften");
    auto* layout = new QVBoxLayout(this);
    auto* box = new QGroupBox("Austragungsl\xC3\xA4nder", this);
    auto* boxLayout = new QVBoxLayout(box);
    list_ = new QListWidget(box);
    WbTabStops(list_, {17, 38});
    boxLayout->addWidget(list_);
    layout->addWidget(box);
    auto* editieren = new QPushButton("&Editieren", this);
    editieren->setObjectName("Editieren");
    auto* row = new QHBoxLayout;
    row->addWidget(editieren);
    row->addStretch();
    layout->addLayout(row);
    connect(editieren, &QPushButton::clicked, this, &CWMEMDlg::OnEditieren);
    connect(list_, &QListWidget::itemDoubleClicked, this, &CWMEMDlg::OnEditieren);
    // The 'b' after \x9C is a hex digit, hence the split literal. rules_.Apply() runs only from
    // this button.
    WbOkCancel(this, layout, [this] { rules_.Apply(); accept(); }, QString::fromUtf8("\xC3\x9C" "bernehmen"));
    Refill(0);
    resize(340, 420);
}

// Rebuilds every line from rules_ and selects the given row.
void CWMEMDlg::Refill(int select) {
    list_->clear();
    for (int i = 0; i < int(rules_.Zeilen().size()); ++i) list_->addItem(Qt8(rules_.LineText(i)));
    list_->setCurrentRow(select);
}

// SetHost returns the row to select after the change, and the list is rebuilt around it.
void CWMEMDlg::OnEditieren() {
    const int line = list_->currentRow();
    if (line < 0) return;
    CWMEMAendernDlg dlg(QString::fromUtf8(rules_.ChangeText(line)), rules_.Candidates(line), this);
    if (dlg.exec() != QDialog::Accepted || dlg.Chosen() <= 0) return;
    Refill(rules_.SetHost(line, dlg.Chosen()));
}

// ---------------------------------------------------------------- five-year ranking

CUEFAWertungAendernDlg::CUEFAWertungAendernDlg(const UEFAWertung::Zeile& zeile, QWidget* parent)
    : CDialogBM(169, parent) {
    // The season with index s is shown as kSaisons - s years back. The last index reads "letzte
    // Saison" and index 0 reads "Saison vor kSaisons Jahren". The "Bisher" column shows the old
    // value as a fixed label; the spin box holds the new one.
    setWindowTitle(Qt8(NationNameOf(zeile.nation)));
    auto* layout = new QVBoxLayout(this);
    auto* box = new QGroupBox("Bitte neue Punktzahl einstellen", this);
    auto* grid = new QGridLayout(box);
    grid->addWidget(new QLabel("Bisher", box), 0, 1);
    grid->addWidget(new QLabel("jetzt", box), 0, 2);
    for (int s = 0; s < UEFAWertung::kSaisons; ++s) {
        const int vor = UEFAWertung::kSaisons - s;
        const QString text = vor == 1 ? QString("letzte Saison") : QString("Saison vor %1 Jahren").arg(vor);
        auto* spin = new QSpinBox(box);
        spin->setRange(0, UEFAWertung::kMaxWert);
        spin->setValue(zeile.werte[size_t(s)]);
        spin->setObjectName(QString("Saison%1").arg(s));
        auto* label = new QLabel(text, box);
        label->setBuddy(spin);
        grid->addWidget(label, s + 1, 0);
        grid->addWidget(new QLabel(QString::number(zeile.werte[size_t(s)]), box), s + 1, 1);
        grid->addWidget(spin, s + 1, 2);
        jetzt_[size_t(s)] = spin;
        // Every spin change recomputes the sum below.
        connect(spin, &QSpinBox::valueChanged, this, &CUEFAWertungAendernDlg::UpdateSum);
    }
    summe_ = new QLabel(box);
    summe_->setObjectName("Summe");
    grid->addWidget(new QLabel("Punkte", box), UEFAWertung::kSaisons + 1, 0);
    grid->addWidget(summe_, UEFAWertung::kSaisons + 1, 2);
    layout->addWidget(box);
    WbOkCancel(this, layout, [this] { accept(); });
    UpdateSum();
}

std::array<int, UEFAWertung::kSaisons> CUEFAWertungAendernDlg::Werte() const {
    std::array<int, UEFAWertung::kSaisons> w{};
    for (size_t s = 0; s < w.size(); ++s) w[s] = jetzt_[s]->value();
    return w;
}

// A temporary Zeile holding only the current values is built, so the sum shown follows the same
// Punkte rule as the ranking itself.
void CUEFAWertungAendernDlg::UpdateSum() {
    UEFAWertung::Zeile z;
    z.werte = Werte();
    summe_->setText(QString::number(z.Punkte()));
}

CUEFAWertungDlg::CUEFAWertungDlg(QWidget* parent) : CDialogBM(168, parent) {
    setWindowTitle("EP-5-Jahres-Wertung");
    auto* layout = new QVBoxLayout(this);
    auto* box = new QGroupBox("Stand am Spielbeginn", this);
    auto* boxLayout = new QVBoxLayout(box);
    list_ = new QTreeWidget(box);
    list_->setRootIsDecorated(false);
    // LineText gives one tab-separated line per nation, which Refill splits into these four
    // columns.
    list_->setHeaderLabels({"Platz", "Land", "Punkte", "letzte Saison"});
    list_->setColumnWidth(0, 45);
    list_->setColumnWidth(1, 130);
    list_->setColumnWidth(2, 60);
    boxLayout->addWidget(list_);
    layout->addWidget(box);
    // itemActivated maps the item back to its row index for OnDblclk.
    connect(list_, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { OnDblclk(list_->indexOfTopLevelItem(item)); });
    WbOkCancel(this, layout, [this] { rules_.Apply(); accept(); }, QString::fromUtf8("\xC3\x9C" "bernehmen"));
    Refill(0);
    resize(400, 440);
}

void CUEFAWertungDlg::Refill(int select) {
    list_->clear();
    for (int i = 0; i < int(rules_.Zeilen().size()); ++i)
        new QTreeWidgetItem(list_, Qt8(rules_.LineText(i)).split('\t'));
    // A select value past the last row leaves nothing selected.
    if (auto* item = list_->topLevelItem(select)) list_->setCurrentItem(item);
}

void CUEFAWertungDlg::OnDblclk(int row) {
    if (row < 0 || size_t(row) >= rules_.Zeilen().size()) return;
    CUEFAWertungAendernDlg dlg(rules_.Zeilen()[size_t(row)], this);
    if (dlg.exec() != QDialog::Accepted) return;
    // Change returns the row to select, presumably where the nation now stands. A negative result
    // keeps the edited row selected.
    const int moved = rules_.Change(row, dlg.Werte());
    Refill(moved >= 0 ? moved : row);
}

// ---------------------------------------------------------------- European club competition groups

namespace {

// The eight (or four) group buttons "1".."8" in one row, as an exclusive group.
QHBoxLayout* WbGruppenKnoepfe(QDialog* dlg, std::array<QPushButton*, 8>& knoepfe) {
    // Always creates eight checkable buttons with ids 0 to 7. Buttons in a QButtonGroup are
    // exclusive by default, so checking one unchecks the others.
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel("Gruppe", dlg));
    auto* group = new QButtonGroup(dlg);
    for (int g = 0; g < 8; ++g) {
        auto* b = new QPushButton(QString::number(g + 1), dlg);
        b->setObjectName(QString("Gruppe%1").arg(g + 1));
        b->setCheckable(true);
        b->setFixedWidth(32);
        group->addButton(b, g);
        row->addWidget(b);
        knoepfe[size_t(g)] = b;
    }
    row->addStretch();
    return row;
}

}  // namespace

CChampionsLeagueGruppenDlg::CChampionsLeagueGruppenDlg(QWidget* parent) : CDialogBM(548, parent) {
    setWindowTitle("Europapokal-Gruppen 1. Saison");
    countries_ = CLeagueGruppen::Countries();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(WbGruppenKnoepfe(this, gruppenKnoepfe_));
    auto* grid = new QGridLayout;
    for (int i = 0; i < CLeagueGruppen::kTeilnehmer; ++i) {
        auto* land = new QComboBox(this);
        land->setObjectName(QString("Land%1").arg(i + 1));
        // The empty entry carries -1, meaning no country. FillClubs then offers only its empty
        // club entry.
        land->addItem("", -1);
        for (int c : countries_) land->addItem(Qt8(CLeagueGruppen::CountryLine(c)), c);
        auto* verein = new QComboBox(this);
        verein->setObjectName(QString("Verein%1").arg(i + 1));
        verein->setMinimumWidth(170);
        laender_[size_t(i)] = land;
        vereine_[size_t(i)] = verein;
        grid->addWidget(new QLabel(QString("Teilnehmer %1").arg(i + 1), this), i, 0);
        grid->addWidget(land, i, 1);
        grid->addWidget(verein, i, 2);
        // A country change by the user refills the clubs with nothing selected (verein 0).
        connect(land, &QComboBox::currentIndexChanged, this, [this, i] { FillClubs(i, 0); });
    }
    layout->addLayout(grid);
    // Only the first kGruppen buttons get a handler.
    for (int g = 0; g < CLeagueGruppen::kGruppen; ++g)
        connect(gruppenKnoepfe_[size_t(g)], &QPushButton::clicked, this, [this, g] { OnGruppe(g); });
    WbOkCancel(this, layout, [this] { OnOK(); });
    Show(0);
}

// Clubs(land, verein) is given the wanted club, so it can be offered. A club not found makes
// findData return -1, and std::max selects the empty entry.
void CChampionsLeagueGruppenDlg::FillClubs(int i, int verein) {
    QComboBox* box = vereine_[size_t(i)];
    const int land = laender_[size_t(i)]->currentData().toInt();
    box->clear();
    box->addItem("", 0);
    if (land < 0) return;
    for (int nr : CLeagueGruppen::Clubs(land, verein)) box->addItem(Qt8(CLeagueGruppen::ClubName(land, nr)), nr);
    box->setCurrentIndex(std::max(0, box->findData(verein)));
}

// Writes the combos into the group currently shown. It must run before shown_ changes or the
// groups are checked, or those edits are lost.
void CChampionsLeagueGruppenDlg::Keep() {
    for (int i = 0; i < CLeagueGruppen::kTeilnehmer; ++i)
        rules_.At(shown_)[size_t(i)] = {laender_[size_t(i)]->currentData().toInt(),
                                        vereine_[size_t(i)]->currentData().toInt()};
}

void CChampionsLeagueGruppenDlg::Show(int g) {
    shown_ = g;
    gruppenKnoepfe_[size_t(g)]->setChecked(true);
    for (int i = 0; i < CLeagueGruppen::kTeilnehmer; ++i) {
        const auto& t = rules_.At(g)[size_t(i)];
        {
            // Blocking signals stops currentIndexChanged from calling FillClubs(i, 0), which would
            // drop the stored club. FillClubs then runs once with t.verein.
            const QSignalBlocker block(laender_[size_t(i)]);
            int pos = laender_[size_t(i)]->findData(t.land);
            if (pos < 0 && t.land >= 0) {  // a country no longer offered keeps its place
                laender_[size_t(i)]->addItem(Qt8(CLeagueGruppen::CountryLine(t.land)), t.land);
                pos = laender_[size_t(i)]->count() - 1;
            }
            laender_[size_t(i)]->setCurrentIndex(std::max(0, pos));
        }
        FillClubs(i, t.verein);
    }
}

// The exclusive group has already moved the check to the clicked button. When the click is on the
// same group, or Leave refuses, the shown group's button is checked again.
void CChampionsLeagueGruppenDlg::OnGruppe(int g) {
    Keep();
    if (g != shown_ && rules_.Leave(shown_)) Show(g);
    else gruppenKnoepfe_[size_t(shown_)]->setChecked(true);
}

void CChampionsLeagueGruppenDlg::OnOK() {
    Keep();
    // A false result from Ok(shown_) keeps the dialog open with the shown group unchanged.
    if (rules_.Ok(shown_)) accept();
}

// ---------------------------------------------------------------- championship groups

CLaenderTurnierEditorDlg::CLaenderTurnierEditorDlg(int mode, QWidget* parent) : CDialogBM(820, parent), rules_(mode) {
    setWindowTitle(rules_.Title());
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(WbGruppenKnoepfe(this, gruppenKnoepfe_));
    // Buttons past GroupCount stay created but hidden and unconnected.
    for (int g = rules_.GroupCount(); g < 8; ++g) gruppenKnoepfe_[size_t(g)]->hide();
    auto* grid = new QGridLayout;
    for (int i = 0; i < TurnierGruppen::kPositionen; ++i) {
        auto* box = new QComboBox(this);
        box->setObjectName(QString("Position%1").arg(i + 1));
        box->setMinimumWidth(200);
        positionen_[size_t(i)] = box;
        grid->addWidget(new QLabel(QString("Position %1").arg(i + 1), this), i, 0);
        grid->addWidget(box, i, 1);
    }
    layout->addLayout(grid);
    for (int g = 0; g < rules_.GroupCount(); ++g)
        connect(gruppenKnoepfe_[size_t(g)], &QPushButton::clicked, this, [this, g] { OnGruppe(g); });
    WbOkCancel(this, layout, [this] { OnOK(); });
    Show(0);
}

void CLaenderTurnierEditorDlg::Keep() {
    for (int i = 0; i < TurnierGruppen::kPositionen; ++i)
        rules_.At(shown_)[size_t(i)] = positionen_[size_t(i)]->currentData().toInt();
}

// Each combo is rebuilt from Nations(nation), which is given the stored nation so it can be
// offered. No signal is connected to these combos, so no blocker is needed.
void CLaenderTurnierEditorDlg::Show(int g) {
    shown_ = g;
    gruppenKnoepfe_[size_t(g)]->setChecked(true);
    for (int i = 0; i < TurnierGruppen::kPositionen; ++i) {
        QComboBox* box = positionen_[size_t(i)];
        const int nation = rules_.At(g)[size_t(i)];
        box->clear();
        WbNationen(box, rules_.Nations(nation));
        box->setCurrentIndex(std::max(0, box->findData(nation)));
    }
}

// Unlike the Europapokal dialog, switching groups here is never refused.
void CLaenderTurnierEditorDlg::OnGruppe(int g) {
    Keep();
    Show(g);
}

void CLaenderTurnierEditorDlg::OnOK() {
    Keep();
    if (rules_.Ok()) {
        accept();
        return;
    }
    // A group with an empty position is shown, so that it can be filled.
    if (const int g = rules_.ErsteLuecke(); g >= 0 && g != shown_) Show(g);
}

}  // namespace v3
