/*
 * Shows all players of one country in a single list that has a club column, and runs the base
 * editor's pages and commands on them. Each row is bound to a squad editor for that row's club.
 * The row accessors read the all-players rules, while RowRules caches one such binding and reuses
 * it only for the same row and club. Run, Header and Validate each drop the cached binding, so the
 * next RowRules call builds a fresh one from the rows as they then stand.
 */
#include "editors/spieler/SpielerEditorAlleDlg.h"

#include <QListWidget>

#include "ui/TabStopDelegate.h"

namespace v3 {

CSpielerEditorAlleDlg::CSpielerEditorAlleDlg(int land, QWidget* parent)
    : CSpielerEditorDlg(parent, {"Pos.", "Spieler", "St.", "Verein", "Land"}), rules_(land) {
    // A little wider than the classic 17 and 93 so that "TRA" and two-digit
    // strengths show whole in this font.
    List()->setItemDelegate(new CTabStopDelegate({20, 83, 98, 170}, List()));
    FitListWidth();
    Refill(0);
}

CSpielerEditorAlleDlg::~CSpielerEditorAlleDlg() = default;

int CSpielerEditorAlleDlg::RowCount() const { return int(rules_.Rows().size()); }
std::string CSpielerEditorAlleDlg::RowText(int row) const { return rules_.Line(row); }
std::string CSpielerEditorAlleDlg::RowTitle(int row) const { return rules_.Title(row); }
LineKind CSpielerEditorAlleDlg::RowKind(int row) const { return LineKind(rules_.RowEntry(row).kind); }
CSpieler* CSpielerEditorAlleDlg::RowPlayer(int row) { return rules_.RowEntry(row).player; }

SquadEditorRules& CSpielerEditorAlleDlg::RowRules(int row) {
    // A cached binding is reused only while both the row and that row's club are unchanged.
    // Otherwise a new binding replaces it, and the old one is destroyed with it.
    if (!bound_ || boundRow_ != row || bound_->Club() != &rules_.RowClub(row)) {
        bound_ = std::make_unique<SquadEditorRules>(rules_.BindingFor(row));
        boundRow_ = row;
    }
    return *bound_;
}

std::optional<int> CSpielerEditorAlleDlg::Run(Befehl b, int row) {
    // Neu, Ehemalige and Holen add a player. Command is told this, along with the row.
    const bool adds = b == Befehl::Neu || b == Befehl::Ehemalige || b == Befehl::Holen;
    // The binding is dropped before the command and again after it, so no page or later command
    // keeps using one made before the rows changed.
    bound_.reset();
    const auto next = rules_.Command(row, adds, [&](SquadEditorRules& r, int line) -> std::optional<int> {
        const auto result = RunOn(r, b, line);
        // The staff commands answer with the squad's staff line; the list keeps the row.
        return result ? std::optional<int>(line) : std::nullopt;
    });
    bound_.reset();
    return next;
}

void CSpielerEditorAlleDlg::Header(int column) {
    // Columns 0 to 3 sort through AllSort and then show the first line again.
    if (column > 3) return;  // "Land" does nothing
    bound_.reset();
    rules_.Sort(AllSort(column));
    Refill(0);
}

bool CSpielerEditorAlleDlg::Validate() {
    // The shown page is written while the old binding still exists; only then is the binding
    // dropped and the whole list checked.
    if (!WriteCurrent()) return false;
    bound_.reset();
    return rules_.Ok();
}

}  // namespace v3
