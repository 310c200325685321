#pragma once
// "Datensatz prüfen": every rule the data set breaks, one line per finding
// (where, what). A double click or "Öffnen" opens the editor of the
// finding's place where one exists; after it closes the check runs again.
#include <functional>

#include "check/core/Befund.h"
#include "ui/DialogBM.h"

class QLabel;
class QPushButton;
class QTreeWidget;

namespace v3 {

class CDatensatzPruefenDlg : public CDialogBM {
    Q_OBJECT
public:
    static constexpr int kLayout = 131;
    // Opens the editor of a finding's place; null: findings open nothing.
    using Oeffnen = std::function<void(const Befund&)>;

    explicit CDatensatzPruefenDlg(QWidget* parent = nullptr, Oeffnen oeffnen = {});

    // Checks the data set in use and shows what it found.
    void Pruefen();
    // "Öffnen" (and a double click) on the finding of line `zeile`.
    void OnOeffnen(int zeile);

    const Befunde& Gefunden() const { return befunde_; }
    QTreeWidget* Liste() const { return liste_; }
    QLabel* Summe() const { return summe_; }
    QPushButton* OeffnenButton() const { return oeffnen_; }

private:
    void AuswahlGeaendert();

    Oeffnen oeffnenMit_;
    Befunde befunde_;
    QTreeWidget* liste_;
    QLabel* summe_;
    QPushButton* oeffnen_;
    QPushButton* schliessen_;
};

// Opens the dialog modally over `parent`; true when it was closed with
// "Schließen".
bool RunDatensatzPruefenDialog(QWidget* parent, CDatensatzPruefenDlg::Oeffnen oeffnen);

}  // namespace v3
