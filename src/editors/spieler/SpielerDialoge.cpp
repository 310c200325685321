/*
 * Provides the Qt dialogs for choosing, fetching, moving and editing players. Each dialog fills
 * QListWidgets from a rules object (FormerPoolRules, NationalSquadRules, YouthRules) or from
 * helper functions (TransferCountries, TransferClubs, FetchCandidates). It keeps a vector or item
 * data that maps list rows back to land indices, clubs and players. accept() checks the selection
 * or asks the rules, stores the result and then calls CDialogBM::accept, so callers read results
 * only after exec() returns Accepted. The editing dialogs change a working copy through their
 * rules object and apply it only on OK; the local helpers build the button row and size lists
 * drawn at tab stops.
 */
#include "editors/spieler/SpielerDialoge.h"

#include <algorithm>

#include <QComboBox>
#include <QContextMenuEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>

#include "base/AppState.h"
#include "dataset/DataSet.h"
#include "editors/spieler/SpielerSeiten.h"
#include "platform/Text1252.h"
#include "records/Land.h"
#include "records/SpielerTexte.h"
#include "records/Verein.h"
#include "ui/TabStopDelegate.h"
#include "ui/WidgetText.h"

namespace v3 {
namespace {

// OK and Abbrechen (or only one of them) at the bottom right of `layout`.
void AddOkCancel(QDialog* dlg, QBoxLayout* layout, const char* okText = "OK", bool cancel = true) {
    QPushButton* ok = nullptr;
    QPushButton* abbrechen = nullptr;
    QHBoxLayout* row = OkCancelRow(dlg, &ok, &abbrechen, QString::fromUtf8(okText));
    // Only OK is connected here. With `cancel` false, Abbrechen is destroyed, so the row holds OK
    // alone; the player overview uses that form.
    QObject::connect(ok, &QPushButton::clicked, dlg, &QDialog::accept);
    if (!cancel) {
        // The row is not in a layout of the dialog yet, so it would not learn
        // of the deletion: its item for the button goes first.
        row->removeWidget(abbrechen);
        delete abbrechen;
    }
    layout->addLayout(row);
}

// The delegate is parented to the list, so it is deleted with it. The horizontal scroll bar is
// switched off because the width comes from the columns instead. A `lastChars` of 0 leaves the
// minimum width as it is.
void SetTabStops(QListWidget* list, std::vector<int> stops, int lastChars = 0) {
    list->setItemDelegate(new CTabStopDelegate(std::move(stops), list));
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (lastChars > 0) list->setMinimumWidth(ListWidthForColumns(list, lastChars));
}

// Returns void so callers can write `return WarnInDialog(...)` inside their own void methods.
void WarnInDialog(const char* text) {
    App().ui->MessageBox(text, "Achtung!", MsgButtons::Ok, MsgIcon::Warning);
}

}  // namespace

int ListWidthForColumns(const QListWidget* list, int lastChars) {
    const auto* stops = qobject_cast<const CTabStopDelegate*>(list->itemDelegate());
    int columns = 0;
    // StopPixels is negative past the last stop, so `columns` ends as the pixel offset of the last
    // stop, not a sum. Without a tab-stop delegate the loop does not run and `columns` stays 0.
    // For stops {18, 120, 140} and lastChars 4, the width is the offset of the third stop, plus
    // four average characters, both frame sides, one scroll bar, two focus margins and 2 pixels.
    for (size_t i = 0; stops && stops->StopPixels(list->font(), i) >= 0; ++i)
        columns = stops->StopPixels(list->font(), i);
    const QStyle* style = list->style();
    return columns + lastChars * QFontMetrics(list->font()).averageCharWidth() + 2 * list->frameWidth() +
           style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list) +
           2 * style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 2;
}

// ---------------------------------------------------------------- former-player chooser

CExSpielerAuswahlDlg::CExSpielerAuswahlDlg(const std::vector<const CExSpieler*>& players, QWidget* parent)
    : CDialogBM(0, parent) {
    setWindowTitle("Ehemalige Spieler");
    auto* layout = new QVBoxLayout(this);
    list_ = new QListWidget(this);
    SetTabStops(list_, {18, 120, 140}, 4);
    // Rows follow the order of `players`, so a row number is also the index into that vector.
    for (const CExSpieler* p : players) list_->addItem(Qt8(FormerChooserLine(*p)));
    // Preselecting row 0 lets OK or Enter work at once on a non-empty list.
    if (list_->count() > 0) list_->setCurrentRow(0);
    layout->addWidget(list_);
    AddOkCancel(this, layout);
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] { accept(); });
    resize(380, 360);
}

void CExSpielerAuswahlDlg::accept() {
    // A negative row means nothing is selected, as with an empty list; chosen_ then stays empty.
    if (list_->currentRow() < 0) return WarnInDialog(kKeinSpielerGewaehlt);
    chosen_ = list_->currentRow();
    CDialogBM::accept();
}

// ---------------------------------------------------------------- transfer chooser

CSpielerWechselDlg::CSpielerWechselDlg(const std::string& ownClub, const SquadSizes& sizes, QWidget* parent)
    : CDialogBM(0, parent), ownClub_(ownClub), sizes_(sizes) {
    setWindowTitle("Vereinsauswahl");
    auto* layout = new QVBoxLayout(this);
    auto* lists = new QHBoxLayout;
    countries_ = new QListWidget(this);
    clubs_ = new QListWidget(this);
    SetTabStops(countries_, {90});
    lists->addWidget(countries_);
    lists->addWidget(clubs_);
    layout->addLayout(lists);
    AddOkCancel(this, layout);
    // countryIndex_ maps each country row to its land index; land_ stores that index, not the row.
    countryIndex_ = TransferCountries();
    // AktuellesLand is clamped into the slot range before it indexes NationNummer, so an
    // out-of-range value reads the first or last slot.
    const int nation = App().NationNummer[size_t(std::clamp(App().AktuellesLand, 0, kLaenderSlots - 1))];
    int preselect = 0;
    for (size_t i = 0; i < countryIndex_.size(); ++i) {
        countries_->addItem(Qt8(TransferCountryLine(countryIndex_[i])));
        // The row whose nation equals the current country's nation is preselected; the last match
        // wins, and with no match row 0 is used.
        if (App().NationNummer[size_t(countryIndex_[i])] == nation) preselect = int(i);
    }
    // This is connected before the first setCurrentRow, so the preselection already fills the club
    // list. In the other order the clubs would stay empty until the user picks a country.
    connect(countries_, &QListWidget::currentRowChanged, this, [this] { FillClubs(); });
    if (countries_->count() > 0) countries_->setCurrentRow(preselect);
    connect(clubs_, &QListWidget::itemDoubleClicked, this, [this] { accept(); });
    resize(460, 360);
}

void CSpielerWechselDlg::FillClubs() {
    clubs_->clear();
    const int row = countries_->currentRow();
    if (row < 0) return;
    // TransferClubs does the filtering by own club and squad sizes. The club number goes into the
    // item's UserRole, so accept reads it without a parallel vector.
    for (const CVerein* v : TransferClubs(countryIndex_[size_t(row)], ownClub_, sizes_)) {
        auto* item = new QListWidgetItem(Qt8(v->Name()), clubs_);
        item->setData(Qt::UserRole, v->VereinsNummer());
    }
    if (clubs_->count() > 0) clubs_->setCurrentRow(0);
}

void CSpielerWechselDlg::accept() {
    // Both a country row and a club item are required; otherwise a warning is shown and the dialog
    // stays open.
    if (countries_->currentRow() < 0 || !clubs_->currentItem()) return WarnInDialog("Bitte selektieren Sie zuerst einen Verein!");
    land_ = countryIndex_[size_t(countries_->currentRow())];
    verein_ = clubs_->currentItem()->data(Qt::UserRole).toInt();
    CDialogBM::accept();
}

// ---------------------------------------------------------------- fetch chooser

CSpielerholenDlg::CSpielerholenDlg(int mode, const std::string& ownClub, QWidget* parent, int n,
                                   FetchLists working)
    : CDialogBM(0, parent), mode_(mode), n_(n), ownClub_(ownClub), lists_(std::move(working)) {
    setWindowTitle("Spieler holen");
    auto* layout = new QVBoxLayout(this);
    // The three lists form a cascade: a country change refills the clubs, and a club change
    // refills the players.
    auto* lists = new QHBoxLayout;
    countries_ = new QListWidget(this);
    clubs_ = new QListWidget(this);
    players_ = new QListWidget(this);
    // Names and strengths whole: the players' list takes the room it needs.
    SetTabStops(countries_, {90}, 5);
    SetTabStops(players_, {18, 120}, 3);
    clubs_->setMinimumWidth(24 * QFontMetrics(clubs_->font()).averageCharWidth());
    lists->addWidget(countries_);
    lists->addWidget(clubs_);
    lists->addWidget(players_, 1);
    layout->addLayout(lists);
    AddOkCancel(this, layout);
    countryIndex_ = TransferCountries();
    for (int l : countryIndex_) countries_->addItem(Qt8(TransferCountryLine(l)));
    // With a `clubs` callback the editor's working list is used; otherwise all clubs of the land
    // in the data set are used. The own club is skipped by name, and clubList_ stays parallel to
    // the club rows.
    connect(countries_, &QListWidget::currentRowChanged, this, [this](int row) {
        clubs_->clear();
        clubList_.clear();
        if (row < 0) return;
        const int land = countryIndex_[size_t(row)];
        std::vector<const CVerein*> clubs;
        if (lists_.clubs)
            clubs = lists_.clubs(land);
        else
            for (const auto& v : Daten().AlleLaender[size_t(land)]->VereinsListe()) clubs.push_back(v.get());
        for (const CVerein* v : clubs) {
            if (v->Name() == ownClub_) continue;
            clubList_.push_back(v);
            clubs_->addItem(Qt8(v->Name()));
        }
        // Selecting a club here fires the club handler below, which fills the players.
        if (clubs_->count() > 0) clubs_->setCurrentRow(0);
    });
    connect(clubs_, &QListWidget::currentRowChanged, this, [this] {
        players_->clear();
        playerList_.clear();
        // In these modes row 0 is "Kein Spieler", so player rows are one ahead of playerList_.
        if (WithNone()) players_->addItem("Kein Spieler");
        if (const CVerein* v = Club())
            playerList_ = lists_.players ? lists_.players(countryIndex_[size_t(countries_->currentRow())], *v)
                                         : FetchCandidates(*v, mode_, n_);
        for (const CSpieler* p : playerList_)
            players_->addItem(Qt8(std::string(PositionShortText(p->Hauptposition())) + "\t" + p->Nachname() + ", " +
                                  p->Vorname() + "\t" + std::to_string(p->Staerke())));
        if (players_->count() > 0) players_->setCurrentRow(0);
    });
    // This runs after both connections, so the whole cascade of country, club and players is
    // filled at once.
    if (countries_->count() > 0) countries_->setCurrentRow(0);
    resize(760, 400);
}

const CVerein* CSpielerholenDlg::Club() const {
    const int row = clubs_->currentRow();
    // Rejects row -1 and any row beyond clubList_, returning null.
    return row >= 0 && size_t(row) < clubList_.size() ? clubList_[size_t(row)] : nullptr;
}

void CSpielerholenDlg::accept() {
    const CVerein* v = Club();
    int row = players_->currentRow();
    // "Kein Spieler" accepts with both pointers null and result_ left empty.
    if (WithNone() && row == 0) {
        chosenPlayer_ = nullptr;
        chosenClub_ = nullptr;
        return CDialogBM::accept();
    }
    // Undoes the offset of the "Kein Spieler" row; for example, row 3 selects playerList_[2].
    if (WithNone()) --row;
    if (!v || row < 0 || size_t(row) >= playerList_.size()) return WarnInDialog(kKeinSpielerGewaehlt);
    // The club keeps what it lists: the squad as it stands now.
    if (mode_ == 1 && !FetchAllowed(int(playerList_.size()))) return;
    chosenPlayer_ = playerList_[size_t(row)];
    chosenClub_ = v;
    // TakeResult later moves this record out, so a second call gets null.
    result_ = MakeFetchRecord(*chosenPlayer_, countryIndex_[size_t(countries_->currentRow())], *v);
    CDialogBM::accept();
}

// ---------------------------------------------------------------- pool of former players

CEhemaligeSpielerDlg::CEhemaligeSpielerDlg(QWidget* parent, int start) : CDialogBM(0, parent) {
    setWindowTitle("Pool der ehemaligen Spieler");
    auto* layout = new QVBoxLayout(this);
    // The pool lines are on the left and the pages of one player are on the right. current_ is the
    // row whose player the pages show; it is kept apart from the list's own current row so
    // OnSelect can write back first or revert.
    auto* row = new QHBoxLayout;
    list_ = new QListWidget(this);
    list_->setContextMenuPolicy(Qt::CustomContextMenu);
    list_->setMaximumWidth(170);
    seiten_ = new CSpielerSeiten(this);
    row->addWidget(list_);
    row->addWidget(seiten_, 1);
    layout->addLayout(row);
    AddOkCancel(this, layout);
    connect(list_, &QListWidget::currentRowChanged, this, &CEhemaligeSpielerDlg::OnSelect);
    // The menu lives on the stack, and exec blocks. A dismissed menu returns null, so neither
    // action runs.
    connect(list_, &QListWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        QMenu menu(this);
        QAction* wechseln = menu.addAction("Wechseln");
        QAction* loeschen = menu.addAction("L\xC3\xB6schen");
        QAction* chosen = menu.exec(list_->viewport()->mapToGlobal(pos));
        if (chosen == wechseln) OnWechseln();
        else if (chosen == loeschen) OnLoeschen();
    });
    // Updates only the current row's text from the names on the pages, before they are written to
    // rules_.
    connect(seiten_, &CSpielerSeiten::namesChanged, this, [this] {
        if (current_ >= 0 && size_t(current_) < rules_.Count())
            if (auto* item = list_->item(current_)) {
                auto& d1 = seiten_->Daten1()->Rules();
                item->setText(Qt8(d1.Nachname() + ", " + d1.Vorname()));
            }
    });
    Refill(start);
    resize(630, 470);
}

CEhemaligeSpielerDlg::~CEhemaligeSpielerDlg() = default;

void CEhemaligeSpielerDlg::Refill(int select) {
    // Signals are blocked so clearing and reselecting do not run OnSelect, which would write the
    // pages back against a rebuilt list. The pages are set directly below.
    QSignalBlocker b(list_);
    list_->clear();
    for (const auto& line : rules_.Lines()) list_->addItem(Qt8(line));
    current_ = -1;
    seiten_->SetPlayer(nullptr);
    if (rules_.Count() == 0) return;
    // With 5 players, a select of 7 becomes row 4 and a select of -1 becomes row 0.
    select = std::clamp(select, 0, int(rules_.Count()) - 1);
    list_->setCurrentRow(select);
    current_ = select;
    seiten_->SetPlayer(&rules_.Player(size_t(select)));
}

void CEhemaligeSpielerDlg::OnSelect(int row) {
    // Also catches the revert below if it ever emits.
    if (row == current_) return;
    // The page shown is written back before another player is shown.
    if (!seiten_->WriteCurrent()) {
        QSignalBlocker b(list_);
        list_->setCurrentRow(current_);
        return;
    }
    if (current_ >= 0 && size_t(current_) < rules_.Count())
        if (auto* item = list_->item(current_)) item->setText(Qt8(rules_.Lines()[size_t(current_)]));
    current_ = row;
    seiten_->SetPlayer(row >= 0 && size_t(row) < rules_.Count() ? &rules_.Player(size_t(row)) : nullptr);
}

void CEhemaligeSpielerDlg::OnWechseln() {
    const int row = rules_.Count() ? list_->currentRow() : -1;
    if (row < 0) {
        // With an empty pool or no selection, only rules_.Wechseln with row -1 is called, and
        // nothing else happens here.
        rules_.Wechseln(-1, 0, 0);
        return;
    }
    if (!seiten_->WriteCurrent()) return;
    // An empty own club excludes no club by name; the squad sizes come from the pool's rules.
    CSpielerWechselDlg chooser(std::string(), rules_.Sizes(), this);
    if (chooser.exec() != QDialog::Accepted) return;
    // The returned row is selected after the refill; an empty result leaves the list unchanged.
    if (auto next = rules_.Wechseln(row, chooser.Land(), chooser.VereinsNummer())) Refill(*next);
}

void CEhemaligeSpielerDlg::OnLoeschen() {
    const int row = rules_.Count() ? list_->currentRow() : -1;
    if (auto next = rules_.Loeschen(row)) Refill(*next);
}

void CEhemaligeSpielerDlg::accept() {
    // A failed write-back keeps the dialog open, and nothing is applied.
    if (!seiten_->WriteCurrent()) return;
    rules_.Apply();
    CDialogBM::accept();
}

// ---------------------------------------------------------------- national squad and overview

CSpielerUebersichtDlg::CSpielerUebersichtDlg(int nation, QWidget* parent)
    : CDialogBM(0, parent), mode_(1), rules_(std::make_unique<NationalSquadRules>(nation)) {
    setWindowTitle("Nationalmannschaft editieren");
    Build(true);
}

CSpielerUebersichtDlg::CSpielerUebersichtDlg(std::vector<SquadEntry> players, QWidget* parent)
    : CDialogBM(0, parent), mode_(0), overview_(std::move(players)) {
    setWindowTitle("Spieler\xC3\xBC" "bersicht");
    Build(false);
}

void CSpielerUebersichtDlg::Build(bool edit) {
    auto* layout = new QVBoxLayout(this);
    // Both lists share these stops, so the squad and candidate columns line up.
    const std::vector<int> stops = {18, 40, 125, 230, 246, 262};
    squad_ = new QListWidget(this);
    SetTabStops(squad_, stops);
    if (edit) {
        count_ = new QLabel(this);
        layout->addWidget(count_);
        // The squad above, the candidates below, the buttons between them.
        candidates_ = new QListWidget(this);
        SetTabStops(candidates_, stops);
        auto* mid = new QHBoxLayout;
        auto* add = new QPushButton("Hinzuf\xC3\xBCgen", this);
        auto* remove = new QPushButton("Entfernen", this);
        mid->addWidget(add);
        mid->addWidget(remove);
        mid->addStretch(1);
        layout->addWidget(squad_, 1);
        layout->addLayout(mid);
        layout->addWidget(new QLabel("Spieler dieser Nationalit\xC3\xA4t:", this));
        layout->addWidget(candidates_, 1);
        connect(add, &QPushButton::clicked, this, &CSpielerUebersichtDlg::OnHinzufuegen);
        connect(remove, &QPushButton::clicked, this, &CSpielerUebersichtDlg::OnEntfernen);
        connect(candidates_, &QListWidget::itemDoubleClicked, this, &CSpielerUebersichtDlg::OnHinzufuegen);
        AddOkCancel(this, layout);
        resize(630, 460);
    } else {
        layout->addWidget(squad_);
        auto* row = new QHBoxLayout;
        auto* charakter = new QPushButton("Charakter", this);
        auto* eigenschaften = new QPushButton("Eigenschaften", this);
        charakter->setObjectName("Charakter");
        eigenschaften->setObjectName("Eigenschaften");
        row->addWidget(charakter);
        row->addWidget(eigenschaften);
        row->addStretch(1);
        layout->addLayout(row);
        // Each button shows its traits in the last column; a second click hides them.
        auto toggle = [this](OverviewColumn c) {
            column_ = column_ == c ? OverviewColumn::None : c;
            Refill();
        };
        connect(charakter, &QPushButton::clicked, this, [toggle] { toggle(OverviewColumn::Charakter); });
        connect(eigenschaften, &QPushButton::clicked, this, [toggle] { toggle(OverviewColumn::Eigenschaften); });
        // The overview edits nothing, so it shows OK alone.
        AddOkCancel(this, layout, "OK", false);
        resize(520, 400);
    }
    Refill();
}

void CSpielerUebersichtDlg::Refill() {
    // The selected squad row is kept across the refill and clamped. After removing the last row,
    // the new last row is selected; on the first fill, -1 becomes row 0.
    const int keepSquad = squad_->currentRow();
    squad_->clear();
    const auto& list = mode_ == 1 ? rules_->Squad() : overview_;
    for (const auto& e : list) squad_->addItem(Qt8(OverviewLine(e, mode_ == 1, column_)));
    if (squad_->count() > 0) squad_->setCurrentRow(std::clamp(keepSquad, 0, squad_->count() - 1));
    if (candidates_) {
        const int keep = candidates_->currentRow();
        candidates_->clear();
        // Candidate lines never show the extra trait column.
        for (const auto& e : rules_->Candidates()) candidates_->addItem(Qt8(OverviewLine(e, true)));
        // A candidate row is restored only if one was selected before, so the first fill leaves
        // none selected. For example, with row 2 of 3 selected, adding it leaves 2 candidates with
        // row 1 selected.
        if (keep >= 0 && candidates_->count() > 0) candidates_->setCurrentRow(std::min(keep, candidates_->count() - 1));
    }
    if (count_)
        count_->setText(QString("Spieler in der Nationalmannschaft: %1 (%2 bis %3)")
                            .arg(rules_->Squad().size())
                            .arg(NationalSquadRules::kMin)
                            .arg(NationalSquadRules::kMax));
}

void CSpielerUebersichtDlg::OnHinzufuegen() {
    // The list is refilled only when the rules report a change. The rules_ check guards the public
    // call in mode 0.
    if (rules_ && rules_->Add(candidates_->currentRow())) Refill();
}

void CSpielerUebersichtDlg::OnEntfernen() {
    if (rules_ && rules_->Remove(squad_->currentRow())) Refill();
}

void CSpielerUebersichtDlg::accept() {
    // In mode 0 there are no rules, and OK always closes.
    if (rules_ && !rules_->Ok()) return;
    CDialogBM::accept();
}

// ---------------------------------------------------------------- youth and amateur players

CJugendspielerNameDlg::CJugendspielerNameDlg(YouthRules& rules, size_t index, QWidget* parent)
    : CDialogBM(0, parent), rules_(rules), index_(index) {
    setWindowTitle("Jugendspieler editieren");
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    vorname_ = new QLineEdit(this);
    nachname_ = new QLineEdit(this);
    verein_ = new QComboBox(this);
    const auto& p = rules.Player(index);
    vorname_->setText(Qt8(p.Vorname()));
    nachname_->setText(Qt8(p.Nachname()));
    // Item data is 0 for "Keiner" and i + 1 for ClubNames()[i].
    verein_->addItem("Keiner", 0);
    for (size_t i = 0; i < rules.ClubNames().size(); ++i) verein_->addItem(Qt8(rules.ClubNames()[i]), int(i) + 1);
    // A negative club number shows "Keiner". A number not found (findData gives -1) also falls
    // back to index 0.
    shownClub_ = std::max(0, p.VereinNr());
    verein_->setCurrentIndex(std::max(0, verein_->findData(shownClub_)));
    verein_->setEnabled(rules.ClubsAllowed());
    grid->addWidget(new QLabel("Vorname", this), 0, 0);
    grid->addWidget(vorname_, 0, 1);
    grid->addWidget(new QLabel("Nachname", this), 1, 0);
    grid->addWidget(nachname_, 1, 1);
    grid->addWidget(new QLabel("Verein", this), 2, 0);
    grid->addWidget(verein_, 2, 1);
    layout->addLayout(grid);
    AddOkCancel(this, layout);
    // The club quota is checked as soon as a club is chosen; a refused choice
    // returns to "Keiner".
    connect(verein_, &QComboBox::currentIndexChanged, this, [this](int i) {
        const int club = verein_->itemData(i).toInt();
        // The check compares against the player's stored club, not the combo's previous choice.
        const int old = std::max(0, rules_.Player(index_).VereinNr());
        if (!rules_.ClubChoiceAllowed(old, club)) {
            // The reset is made without signals, so it is not itself checked again.
            QSignalBlocker b(verein_);
            verein_->setCurrentIndex(0);
        }
    });
    resize(340, 150);
}

void CJugendspielerNameDlg::accept() {
    std::string v, n;
    // A name that TypedText cannot take keeps the dialog open.
    if (!TypedText(vorname_, v) || !TypedText(nachname_, n)) return;
    // The rules check and store the edit; a refusal keeps the dialog open. rules_ is the chooser's
    // working copy, so nothing reaches the data set before its OK.
    if (!rules_.Edit(index_, v, n, verein_->currentData().toInt())) return;
    CDialogBM::accept();
}

CJugendspielerAuswahlDlg::CJugendspielerAuswahlDlg(YouthRules rules, const QString& where, QWidget* parent,
                                                   int start)
    : CDialogBM(0, parent), rules_(std::move(rules)) {
    setWindowTitle("Jugend- und Amateurspieler - " + where);
    auto* layout = new QVBoxLayout(this);
    list_ = new QListWidget(this);
    SetTabStops(list_, {130});
    layout->addWidget(list_);
    auto* edit = new QPushButton("Editieren", this);
    auto* row = new QHBoxLayout;
    row->addWidget(edit);
    row->addStretch(1);
    layout->addLayout(row);
    AddOkCancel(this, layout);
    connect(edit, &QPushButton::clicked, this, &CJugendspielerAuswahlDlg::OnEditieren);
    connect(list_, &QListWidget::itemDoubleClicked, this, &CJugendspielerAuswahlDlg::OnEditieren);
    Refill(start);
    resize(420, 420);
}

void CJugendspielerAuswahlDlg::Refill(int select) {
    list_->clear();
    for (size_t i = 0; i < rules_.Count(); ++i) list_->addItem(Qt8(rules_.Line(i)));
    // The row is clamped, so a refill after an edit keeps the same player selected.
    if (list_->count() > 0) list_->setCurrentRow(std::clamp(select, 0, list_->count() - 1));
}

void CJugendspielerAuswahlDlg::OnEditieren() {
    const int row = list_->currentRow();
    if (row < 0) return WarnInDialog(kKeinSpielerGewaehlt);
    CJugendspielerNameDlg dlg(rules_, size_t(row), this);
    // The edited line is shown again at the same row.
    if (dlg.exec() == QDialog::Accepted) Refill(row);
}

void CJugendspielerAuswahlDlg::accept() {
    rules_.Apply();
    CDialogBM::accept();
}

}  // namespace v3
