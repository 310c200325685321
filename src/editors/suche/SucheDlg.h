#pragma once
// "Suchen": one field, the hits of the data set's names as the user types,
// and the jump into the editor of the chosen hit. The query and the list stay
// while that editor runs; when it was closed with OK the names are read anew.
#include <functional>
#include <vector>

#include "editors/suche/rules/Suche.h"
#include "ui/DialogBM.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QTreeWidget;

namespace v3 {

class CSucheDlg : public CDialogBM {
    Q_OBJECT
public:
    // `springen` opens the editor of a hit (a menu entry on one record) and
    // tells whether it was closed with OK.
    using Springen = std::function<bool(const SuchSprung&)>;
    CSucheDlg(QWidget* parent, Springen springen);
    ~CSucheDlg() override;

    QLineEdit* Feld() const { return feld_; }
    QComboBox* Arten() const { return arten_; }
    QTreeWidget* Liste() const { return liste_; }
    QLabel* Anzahl() const { return anzahl_; }
    const std::vector<Treffer>& Treffers() const { return treffer_; }

    // Opens the selected hit (Enter, a double-click, "Öffnen").
    void OnOeffnen();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Suchen();

    Springen springen_;
    SuchIndex index_;
    std::vector<Treffer> treffer_;
    QLineEdit* feld_;
    QComboBox* arten_;
    QTreeWidget* liste_;
    QLabel* anzahl_;
};

}  // namespace v3
