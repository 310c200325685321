#pragma once
// "Vereinsauswahl": the countries on the left, the clubs of the chosen one
// with strength and league on the right (headers sort), the crest preview,
// and "Übernehmen", "Editieren", "Abbrechen", "Spieler suchen".
#include <functional>
#include <memory>
#include <optional>

#include "editors/verein/rules/Vereinsauswahl.h"
#include "ui/DialogBM.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace v3 {

class CVereinsEditorDlg;

// A club to open at once: the selection shows it, its editor (mode 0) or
// squad editor (mode 1, on line `zeile`) opens over it, and the selection
// takes the result over with that editor's OK or drops it with its cancel.
struct VereinsSprung {
    int land = 0;
    int verein = 0;  // club number
    int zeile = -1;  // the squad's line: a player's position, then coach and manager
};

class CVereinsauswahlDlg : public CDialogBM {
    Q_OBJECT
public:
    CVereinsauswahlDlg(int modus, QWidget* parent, std::optional<VereinsSprung> sprung = std::nullopt);
    ~CVereinsauswahlDlg() override;

    CVereinsauswahl& Auswahl() { return *auswahl_; }
    QListWidget* LaenderListe() const { return laender_; }
    QListWidget* VereinsListe() const { return vereine_; }
    QLabel* Vorschau() const { return vorschau_; }

    // Called with each club editor before it runs (tests drive it from here).
    std::function<void(CVereinsEditorDlg&)> vorEditor;
    // Mode 1: opens the squad editor for a club of the working set; true
    // when its result was applied (the squad editor by default).
    std::function<bool(CVereinsauswahl&, int land, CVerein& verein, QWidget* parent)> kaderEditor;

    // "Abbrechen", Escape and closing the window: the working set is dropped.
    void reject() override;

private:
    void OnLand();
    void Fuellen(int zeile);
    void ZeigeVorschau();
    void OnSortiere(int key);
    // True when the club's editor was closed with OK.
    bool OnEditieren();
    void Springen();
    void OnSpielerSuchen();
    void OnUebernehmen();

    int modus_;
    std::unique_ptr<CVereinsauswahl> auswahl_;
    QListWidget* laender_;
    QListWidget* vereine_;
    QLabel* vorschau_;
    bool fertig_ = false;
    std::optional<VereinsSprung> sprung_;
};

// Opens the club selection in mode 0 (clubs) or 1 (squads); true after "Übernehmen".
bool RunVereinsauswahl(int modus, QWidget* parent, std::optional<VereinsSprung> sprung = std::nullopt);

}  // namespace v3
