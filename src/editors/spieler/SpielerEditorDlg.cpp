/*
 * Builds the squad player editor dialog: a list drawn at tab stops under clickable column headers,
 * a stack with the player pages and a trainer and a manager page, and a context menu of commands.
 * Lines come through virtual accessors, which here read one SquadEditorRules and which a derived
 * dialog can override. Leaving a line by choosing another row, sorting, using the list button or
 * pressing OK first writes the shown page through WriteCurrent. A refused write keeps the line
 * selected. Refill rebuilds the list with signals blocked, and ShowRow then picks the page by the
 * line's kind.
 */
#include "editors/spieler/SpielerEditorDlg.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "base/AppState.h"
#include "dataset/DataSet.h"
#include "editors/personal/PersonalEditors.h"
#include "editors/spieler/SpielerDialoge.h"
#include "editors/spieler/SpielerSeiten.h"
#include "ui/LandAuswahlDlg.h"
#include "ui/TabStopDelegate.h"
#include "ui/WidgetText.h"

namespace v3 {
namespace {

// The menu texts are in the order of Befehl. BuildMenu stores each index as the action's data and
// turns the chosen index back into a Befehl.
constexpr std::array<const char*, CSpielerEditorDlg::kBefehle> kBefehlTexte = {
    "Neu",
    "L\xC3\xB6schen zu ehem. Spielern",
    "Spieler endg\xC3\xBCltig l\xC3\xB6schen",
    "Ehemalige Spieler",
    "Wechsel",
    "Spieler holen",
    "Spieler ersetzt Trainer",
    "Spieler ersetzt Manager",
    "Trainer ersetzen",
    "Manager ersetzen",
    "Trainer tauschen",
    "Manager tauschen",
};

// The header buttons over a list drawn at tab stops: each button spans its
// column, the last one the rest of the width.
class CSpaltenKoepfe : public QWidget {
public:
    // The list is only read, for its delegate, frame, style and font. The header row does not
    // become its parent.
    CSpaltenKoepfe(QListWidget* list, QWidget* parent) : QWidget(parent), list_(list) {}
    // Each button is reparented to the header row. The row takes the height of the button added
    // last.
    void Add(QPushButton* b) {
        b->setParent(this);
        buttons_.push_back(b);
        setFixedHeight(b->sizeHint().height());
    }

protected:
    // Arranged again on every resize and show, because the stop pixels depend on the list's font
    // and the row's width sets the last button's span.
    void resizeEvent(QResizeEvent*) override { Arrange(); }
    void showEvent(QShowEvent*) override { Arrange(); }

private:
    void Arrange() {
        const auto* stops = qobject_cast<const CTabStopDelegate*>(list_->itemDelegate());
        // Where the delegate starts the first column inside the list.
        const int offset = list_->frameWidth() +
                           list_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list_) + 1;
        // Button i ends at the delegate's stop i plus the offset, and the last button ends at the
        // row's right edge. For example, with an offset of 3 and stops at 30 and 160 pixels, three
        // buttons span 0–33, 33–163 and 163 to the width. Without a tab-stop delegate the first
        // button takes the whole width and the rest get zero width.
        const int n = int(buttons_.size());
        int left = 0;
        for (int i = 0; i < n; ++i) {
            const int stop = i + 1 < n && stops ? stops->StopPixels(list_->font(), size_t(i)) : -1;
            const int right = stop < 0 ? width() : offset + stop;
            // max keeps the width non-negative when a stop lies past the row's width.
            buttons_[size_t(i)]->setGeometry(left, 0, std::max(0, right - left), height());
            left = right;
        }
    }
    QListWidget* list_;
    std::vector<QPushButton*> buttons_;
};

}  // namespace

bool RunSpielerEditorModus1(SquadWorkingSet& set, int land, CVerein& club, QWidget* parent, int start) {
    CSpielerEditorDlg dlg(std::make_unique<SquadEditorRules>(set, land, club), parent, start);
    if (dlg.exec() != QDialog::Accepted) return false;
    // The result is moved out of the dialog before the dialog and its rules go away.
    SpielerEditorAnwenden(set, land, club, dlg.TakeResult());
    return true;
}

bool RunSonstigeSpieler(QWidget* parent, int start) {
    // Mode 2 on the document's list of other players. Validate applies the edits there through
    // ApplyOthers, so there is no result to take here.
    CSpielerEditorDlg dlg(std::make_unique<SquadEditorRules>(Daten().SonstigeSpielerListe), parent, start);
    return dlg.exec() == QDialog::Accepted;
}

CSpielerEditorDlg::CSpielerEditorDlg(std::unique_ptr<SquadEditorRules> rules, QWidget* parent, int start)
    : CDialogBM(0, parent), rules_(std::move(rules)) {
    QStringList headers{"Pos.", "Spieler", "St\xC3\xA4rke", "Land"};
    // The shirt numbers' column (mode 1) has a header that does not sort.
    if (rules_->Mode() == 1) headers << "Nr.";
    // The Liste and Rückennummern buttons show only in mode 1.
    Build(headers, rules_->Mode() == 1);
    // The start player keeps his selection through the sort.
    const auto& spieler = rules_->Players();
    // The start player is remembered by pointer, because the sort may move him to another row.
    const CSpieler* gewaehlt =
        start >= 0 && size_t(start) < spieler.size() ? spieler[size_t(start)].get() : nullptr;
    rules_->Sort(SquadSort::Position);
    // A start past the players means a staff line, and staff lines always follow the players. With
    // 22 players, start 22 selects the trainer's line and 23 the manager's. A negative start falls
    // back to the first line.
    int zeile = start >= int(spieler.size()) ? start : 0;
    // Looks the remembered player up again after the sort, comparing pointers.
    for (size_t i = 0; gewaehlt && i < spieler.size(); ++i)
        if (spieler[i].get() == gewaehlt) zeile = int(i);
    Refill(zeile);
}

// Leaves the base rules empty; the derived dialog supplies its lines through the virtual
// accessors. The mode-1 buttons stay hidden, and OnRueckennummern and reject test for the empty
// rules.
CSpielerEditorDlg::CSpielerEditorDlg(QWidget* parent, const QStringList& headers) : CDialogBM(0, parent) {
    Build(headers, false);
}

CSpielerEditorDlg::~CSpielerEditorDlg() = default;

void CSpielerEditorDlg::Build(const QStringList& headers, bool commandButtons) {
    // A placeholder until ShowRow sets the shown line's title.
    setWindowTitle("Spieler - ??? Verein ???");
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    list_ = new QListWidget(this);
    list_->setObjectName("Spielerliste");
    // The first column a little wider than the classic 18 so that "TRA" shows
    // whole, the strength's wide enough for its header.
    list_->setItemDelegate(new CTabStopDelegate({20, 112, 142, 168}, list_));
    auto* heads = new CSpaltenKoepfe(list_, this);
    for (int i = 0; i < headers.size(); ++i) {
        auto* h = new QPushButton(headers[i], this);
        h->setObjectName(QString("Kopf%1").arg(i));
        // Header buttons take no focus and are never auto-default, so they cannot become the
        // dialog's default button.
        h->setFocusPolicy(Qt::NoFocus);
        h->setAutoDefault(false);
        // Each button passes its own column index. OnHeader writes the page before sorting.
        connect(h, &QPushButton::clicked, this, [this, i] { OnHeader(i); });
        heads->Add(h);
    }
    left->addWidget(heads);
    // Horizontal scrolling is off because the header buttons are placed at fixed stops and would
    // not follow a scrolled list.
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setContextMenuPolicy(Qt::CustomContextMenu);
    left->addWidget(list_, 1);
    FitListWidth();
    row->addLayout(left, 2);

    // ShowRow switches among these three pages by the kind of the shown line.
    stack_ = new QStackedWidget(this);
    seiten_ = new CSpielerSeiten(this);
    trainerSeite_ = new CSpielerTrainerEigenschaftenPage(this);
    managerSeite_ = new CSpielerManagerEigenschaftenPage(this);
    stack_->addWidget(seiten_);
    stack_->addWidget(trainerSeite_);
    stack_->addWidget(managerSeite_);
    row->addWidget(stack_, 3);
    layout->addLayout(row, 1);

    // Made before OK and Abbrechen so that the tab order runs list, page, buttons.
    liste_ = new QPushButton("Liste", this);
    nummern_ = new QPushButton("R\xC3\xBC" "ckennummern neu verteilen", this);
    liste_->setObjectName("Liste");
    nummern_->setObjectName("Rueckennummern");
    QPushButton* ok = nullptr;
    // OK is connected to accept below, which validates before closing. Liste and Rückennummern go
    // in front of it in the row.
    QHBoxLayout* buttons = OkCancelRow(this, &ok);
    buttons->insertWidget(0, liste_);
    buttons->insertWidget(1, nummern_);
    liste_->setVisible(commandButtons);
    nummern_->setVisible(commandButtons);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(liste_, &QPushButton::clicked, this, &CSpielerEditorDlg::OnListe);
    connect(nummern_, &QPushButton::clicked, this, &CSpielerEditorDlg::OnRueckennummern);
    connect(list_, &QListWidget::currentRowChanged, this, &CSpielerEditorDlg::OnRowChanged);
    // The menu is built anew on each right click, so the enabled commands follow the current line.
    connect(list_, &QListWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        QMenu menu(this);
        BuildMenu(menu);
        QAction* chosen = menu.exec(list_->viewport()->mapToGlobal(pos));
        if (chosen) OnBefehl(Befehl(chosen->data().toInt()));
    });
    connect(seiten_, &CSpielerSeiten::namesChanged, this, [this] {
        // The list line and the title show the typed names at once (the page
        // writes them again). Only "Daten 1" filled for this player has them.
        if (current_ < 0 || RowKind(current_) != LineKind::Spieler) return;
        CSpieler* p = RowPlayer(current_);
        const auto& d1 = seiten_->Daten1()->Rules();
        if (!p || seiten_->Daten1()->Player() != p) return;
        p->Nachname(d1.Nachname());
        p->Vorname(d1.Vorname());
        if (auto* item = list_->item(current_)) item->setText(Qt8(RowText(current_)));
        setWindowTitle(Qt8(RowTitle(current_)));
    });
    connect(seiten_, &CSpielerSeiten::nationChanged, this, [this] {
        // The line shows the chosen nation; the record takes it only when the
        // page is written (a refused second nationality keeps the old byte).
        if (current_ < 0 || RowKind(current_) != LineKind::Spieler) return;
        CSpieler* p = RowPlayer(current_);
        if (!p) return;
        // The nation number is set only to render the line, then the stored byte is put back.
        const int stored = p->Nationalitaet();
        p->NationNumber(seiten_->Daten2()->Rules().Nation());
        if (auto* item = list_->item(current_)) item->setText(Qt8(RowText(current_)));
        p->Nationalitaet(stored);
    });
    resize(630, 470);
}

void CSpielerEditorDlg::FitListWidth() {
    list_->setMinimumWidth(ListWidthForColumns(list_, 6));
}

// ---- lines (modes 1 and 2) ----

int CSpielerEditorDlg::RowCount() const { return int(rules_->LineCount()); }
// Player lines come first, in the order of Players(), so a player line's row is also his index
// there. Staff lines give no player.
std::string CSpielerEditorDlg::RowText(int row) const { return rules_->Line(size_t(row)); }
std::string CSpielerEditorDlg::RowTitle(int row) const { return rules_->Title(size_t(row)); }
LineKind CSpielerEditorDlg::RowKind(int row) const { return rules_->Kind(size_t(row)); }
CSpieler* CSpielerEditorDlg::RowPlayer(int row) {
    return RowKind(row) == LineKind::Spieler ? rules_->Players()[size_t(row)].get() : nullptr;
}
// Every line shares the single rules object, whatever the row.
SquadEditorRules& CSpielerEditorDlg::RowRules(int) { return *rules_; }
std::optional<int> CSpielerEditorDlg::Run(Befehl b, int row) { return RunOn(*rules_, b, row); }

void CSpielerEditorDlg::Header(int column) {
    // Columns above 2 do not sort: Land, and Nr. in mode 1.
    if (column > 2) return;  // "Land" does nothing
    // The selection is remembered as a player pointer or, on a staff line, as its kind, and looked
    // up again after the sort. If neither is found, row 0 is selected.
    CSpieler* selected = current_ >= 0 ? RowPlayer(current_) : nullptr;
    const LineKind kind = current_ >= 0 ? RowKind(current_) : LineKind::Spieler;
    rules_->Sort(column == 0 ? SquadSort::Position : column == 1 ? SquadSort::Name : SquadSort::Staerke);
    int select = 0;
    for (int r = 0; r < RowCount(); ++r)
        if ((selected && RowPlayer(r) == selected) || (!selected && kind != LineKind::Spieler && RowKind(r) == kind))
            select = r;
    Refill(select);
}

bool CSpielerEditorDlg::Validate() {
    // Ok gets the page writer. On false, accept returns and the dialog stays open.
    if (!rules_->Ok([this] { return WriteCurrent(); })) return false;
    // Mode 1 keeps its result for TakeResult after OK. Mode 2 applies its changes to the
    // document's list at once.
    if (rules_->Mode() == 1)
        result_ = rules_->TakeResult();
    else
        rules_->ApplyOthers();
    return true;
}

// ---- list and pages ----

void CSpielerEditorDlg::Refill(int select) {
    {
        // Signals are blocked so that clearing and refilling do not reach OnRowChanged and write a
        // page into a line that no longer matches. With current_ at -1, WriteCurrent has nothing
        // to write.
        QSignalBlocker b(list_);
        list_->clear();
        for (int r = 0; r < RowCount(); ++r) list_->addItem(Qt8(RowText(r)));
        current_ = -1;
    }
    // An empty list shows no player and leaves current_ at -1, where Enabled offers only Neu.
    if (RowCount() == 0) {
        seiten_->SetPlayer(nullptr);
        return;
    }
    // For example, select 30 in a 24-line list becomes 23, and -1 becomes 0.
    select = std::clamp(select, 0, RowCount() - 1);
    {
        QSignalBlocker b(list_);
        // The row is set with signals blocked and then shown directly, so nothing is written back
        // from the page being replaced.
        list_->setCurrentRow(select);
    }
    ShowRow(select);
}

void CSpielerEditorDlg::ShowRow(int row) {
    // current_ is set even when the row is out of range, so WriteCurrent and Enabled see no line.
    current_ = row;
    if (row < 0 || row >= RowCount()) {
        seiten_->SetPlayer(nullptr);
        return;
    }
    SquadEditorRules& r = RowRules(row);
    setWindowTitle(Qt8(RowTitle(row)));
    switch (RowKind(row)) {
    case LineKind::Spieler: {
        // The numbers are copied into the member because the page context stores its address.
        numbers_ = r.Numbers();
        PlayerData1Rules::Context c;
        c.shirtNumbers = r.Mode() == 1;
        c.numbers = &numbers_;
        c.squadSize = int(r.Players().size());
        c.averageStrength = r.AverageStrength();
        // Only mode 1 gives the page a club.
        c.club = r.Mode() == 1 ? r.Club() : nullptr;
        seiten_->Daten1()->SetContext(c);
        stack_->setCurrentWidget(seiten_);
        // After an adding command the first page is opened, with page signals blocked, before the
        // player is set.
        if (newPlayer_) {
            QSignalBlocker b(seiten_);
            seiten_->setCurrentIndex(0);
        }
        seiten_->SetPlayer(RowPlayer(row));
        break;
    }
    case LineKind::Trainer:
        // On a staff line the player pages hold no player.
        seiten_->SetPlayer(nullptr);
        trainerSeite_->Fill(r.Trainer());
        stack_->setCurrentWidget(trainerSeite_);
        break;
    case LineKind::Manager:
        seiten_->SetPlayer(nullptr);
        managerSeite_->Fill(r.Manager());
        stack_->setCurrentWidget(managerSeite_);
        break;
    }
    if (newPlayer_) FocusNewPlayer();
}

// The flag is cleared here, so only the first ShowRow after an adding command moves the focus. The
// surname is selected whole, so typing replaces it.
void CSpielerEditorDlg::FocusNewPlayer() {
    newPlayer_ = false;
    QLineEdit* name = seiten_->Daten1()->NachnameEdit();
    name->setFocus();
    name->selectAll();
}

bool CSpielerEditorDlg::WriteCurrent() {
    // With no line shown there is nothing to write, and callers go on.
    if (current_ < 0 || current_ >= RowCount()) return true;
    SquadEditorRules& r = RowRules(current_);
    bool ok = true;
    switch (RowKind(current_)) {
    case LineKind::Spieler:
        ok = seiten_->WriteCurrent();
        break;
    case LineKind::Trainer:
        // Staff edits go back into the rules' trainer or manager, then StoreStaff runs. A refusing
        // page stores nothing.
        ok = trainerSeite_->WriteBack(r.Trainer());
        if (ok) r.StoreStaff();
        break;
    case LineKind::Manager:
        ok = managerSeite_->WriteBack(r.Manager());
        if (ok) r.StoreStaff();
        break;
    }
    // The list line and title are refreshed only after a successful write, because they are read
    // from the record.
    if (ok) {
        if (auto* item = list_->item(current_)) item->setText(Qt8(RowText(current_)));
        setWindowTitle(Qt8(RowTitle(current_)));
    }
    return ok;
}

void CSpielerEditorDlg::OnRowChanged(int row) {
    if (row == current_) return;
    // A refused write puts the selection back instead of showing the new row.
    if (!WriteCurrent()) {
        KeepRow();
        return;
    }
    ShowRow(row);
}

void CSpielerEditorDlg::KeepRow() {
    const auto keep = [this] {
        // Does nothing when no line is shown or the selection already matches. Otherwise the row
        // is set back with signals blocked, so no write or show follows.
        if (current_ < 0 || list_->currentRow() == current_) return;
        QSignalBlocker b(list_);
        list_->setCurrentRow(current_);
    };
    keep();
    // A click whose press the refusal's message interrupted may still move the
    // selection when it ends: the line the pages show is selected again after it.
    QTimer::singleShot(0, this, keep);
}

// ---- commands ----

bool CSpielerEditorDlg::Enabled(Befehl b) const {
    // With no line shown, only Neu is offered.
    if (current_ < 0 || current_ >= RowCount()) return b == Befehl::Neu;
    // const_cast is needed because RowRules is not const; in the all-players dialog it may build a
    // binding.
    auto& self = const_cast<CSpielerEditorDlg&>(*this);
    SquadEditorRules& r = self.RowRules(current_);
    switch (RowKind(current_)) {
    case LineKind::Spieler:
        // Player lines in mode 2 allow only Neu and Endgueltig.
        if (r.Mode() == 2) return b == Befehl::Neu || b == Befehl::Endgueltig;
        // Player lines in mode 1 allow the first eight commands, Neu to ErsetztManager, by enum
        // order. Reordering Befehl changes which ones these are.
        return int(b) <= int(Befehl::ErsetztManager);
    case LineKind::Trainer:
        // Swapping is always offered; replacing only when the rules allow it.
        return b == Befehl::TrainerTauschen || (b == Befehl::TrainerErsetzen && r.CanReplace(LineKind::Trainer));
    case LineKind::Manager:
        return b == Befehl::ManagerTauschen || (b == Befehl::ManagerErsetzen && r.CanReplace(LineKind::Manager));
    }
    return false;
}

void CSpielerEditorDlg::BuildMenu(QMenu& menu) {
    for (int i = 0; i < kBefehle; ++i) {
        QAction* a = menu.addAction(QString::fromUtf8(kBefehlTexte[size_t(i)]));
        // The action's data is the Befehl index, read back when the menu closes.
        a->setData(i);
        a->setEnabled(Enabled(Befehl(i)));
    }
}

void CSpielerEditorDlg::OnBefehl(Befehl b) {
    // Checked again because OnBefehl is public and can be called without the menu.
    if (!Enabled(b)) return;
    // The row is taken before Run, which may change the lines.
    const int row = current_;
    const std::optional<int> next = Run(b, row);
    if (!next) {
        // A refused command keeps the line; a page that could not be written stays shown.
        KeepRow();
        return;
    }
    // Neu, Ehemalige and Holen add a player. The flag makes the next ShowRow open the first page
    // and focus the surname.
    newPlayer_ = b == Befehl::Neu || b == Befehl::Ehemalige || b == Befehl::Holen;
    Refill(*next);
}

std::optional<int> CSpielerEditorDlg::RunOn(SquadEditorRules& r, Befehl b, int line) {
    // The page writer is handed to the rules, so the commands that take it can write the shown
    // page before changing the squad.
    const SquadEditorRules::WritePage write = [this] { return WriteCurrent(); };
    // Staff lines follow the players and are counted after the command ran. With 22 players the
    // trainer is row 22 and the manager row 23.
    const auto staffRow = [&r](LineKind k) { return int(r.Players().size()) + (k == LineKind::Trainer ? 0 : 1); };
    switch (b) {
    case Befehl::Neu:
        return r.Neu(line, write);
    case Befehl::ZuEhemaligen:
        return r.LoeschenZuEhemaligen(line, write);
    case Befehl::Endgueltig:
        return r.EndgueltigLoeschen(line);
    case Befehl::Ehemalige:
        return r.Ehemalige(line, write, [&]() -> std::optional<int> {
            std::vector<const CExSpieler*> former;
            for (const auto& p : r.Former()) former.push_back(p.get());
            CExSpielerAuswahlDlg dlg(former, this);
            // Cancelling the chooser gives no choice to the rules.
            if (dlg.exec() != QDialog::Accepted) return std::nullopt;
            return dlg.Chosen();
        });
    case Befehl::Wechsel:
        return r.Wechsel(line, write, [&]() -> std::optional<std::pair<int, int>> {
            CSpielerWechselDlg dlg(r.Club() ? r.Club()->Name() : std::string(), r.Sizes(), this);
            // A cancelled dialog, a negative country or a club number below 1 gives no target.
            if (dlg.exec() != QDialog::Accepted || dlg.Land() < 0 || dlg.VereinsNummer() < 1) return std::nullopt;
            return std::pair<int, int>(dlg.Land(), dlg.VereinsNummer());
        });
    case Befehl::Holen:
        return r.Holen(line, write, [&]() -> std::unique_ptr<CExSpieler> {
            FetchLists lists;
            // These closures keep the rules by reference; they are called while the chooser dialog
            // runs.
            lists.clubs = [&r](int land) { return r.FetchClubs(land); };
            lists.players = [&r](int land, const CVerein& v) { return r.FetchPlayers(land, v); };
            CSpielerholenDlg dlg(kHolenKader, r.Club() ? r.Club()->Name() : std::string(), this, 0,
                                 std::move(lists));
            if (dlg.exec() != QDialog::Accepted) return nullptr;
            return dlg.TakeResult();
        });
    case Befehl::ErsetztTrainer:
    case Befehl::ErsetztManager: {
        if (!r.SpielerErsetzt(line, b == Befehl::ErsetztTrainer ? LineKind::Trainer : LineKind::Manager))
            return std::nullopt;
        return std::min(line, int(r.Players().size()) - 1);
    }
    case Befehl::TrainerErsetzen:
        // The chooser lists the free trainers. On success the trainer's line is selected.
        if (!r.Ersetzen(LineKind::Trainer, [&] { return WaehleTrainer(this, r.FreeTrainers()); })) return std::nullopt;
        return staffRow(LineKind::Trainer);
    case Befehl::ManagerErsetzen:
        if (!r.Ersetzen(LineKind::Manager, [&] { return WaehleManager(this, r.FreeManagers()); })) return std::nullopt;
        return staffRow(LineKind::Manager);
    case Befehl::TrainerTauschen:
    case Befehl::ManagerTauschen: {
        const bool trainer = b == Befehl::TrainerTauschen;
        std::vector<const CVerein*> clubs;
        // Without country clubs the chooser gets an empty list.
        if (r.CountryClubs())
            for (const auto& v : *r.CountryClubs()) clubs.push_back(v.get());
        CLandAuswahlDlg dlg(trainer ? 8 : 9, &clubs, 469, r.Club(), nullptr, this);
        if (dlg.exec() != QDialog::Accepted) return std::nullopt;
        // Swaps with the chosen club's trainer or manager, then selects that staff line.
        if (!r.Tauschen(trainer ? LineKind::Trainer : LineKind::Manager, dlg.Verein())) return std::nullopt;
        return staffRow(trainer ? LineKind::Trainer : LineKind::Manager);
    }
    }
    return std::nullopt;
}

void CSpielerEditorDlg::OnListe() {
    // The page is written first so the overview shows the current edits. A refused write cancels
    // the overview.
    if (!WriteCurrent()) return;
    std::vector<SquadEntry> entries;
    // Row 0 is used when nothing is selected. In the base dialog every row yields the same rules.
    SquadEditorRules& r = RowRules(std::max(current_, 0));
    for (auto& p : r.Players()) entries.push_back({p.get(), r.Land(), r.Club() ? r.Club()->Name() : std::string()});
    CSpielerUebersichtDlg dlg(std::move(entries), this);
    dlg.exec();
}

void CSpielerEditorDlg::OnRueckennummern() {
    // Only mode 1 has shirt numbers. The all-players dialog has no base rules.
    if (!rules_ || rules_->Mode() != 1) return;
    if (!rules_->Renumber([this] { return WriteCurrent(); })) return;
    // Refilling at the same row shows the new numbers. A -1 becomes row 0.
    Refill(current_);
}

void CSpielerEditorDlg::OnHeader(int column) {
    // A page that will not write blocks the sort.
    if (!WriteCurrent()) return;
    Header(column);
}

void CSpielerEditorDlg::accept() {
    if (!Validate()) return;
    CDialogBM::accept();
}

void CSpielerEditorDlg::reject() {
    // The rules are told of the cancel before the dialog closes. The all-players dialog has none
    // to tell.
    if (rules_) rules_->Cancel();
    CDialogBM::reject();
}

}  // namespace v3
