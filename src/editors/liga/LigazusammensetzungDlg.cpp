/*
 * The league-composition dialog for the current country. CLigazusammensetzung holds the data; each
 * user action calls one of its methods and then rebuilds the rest list and/or the league list from
 * it, reselecting lines by index. CLigaListe turns drops and Alt+Up/Down into a Verschoben signal
 * rather than moving items itself. When the mode is not 0, the league buttons, the rest list and
 * the two move buttons are disabled. OK closes the dialog only when the rules' OnOK agrees.
 */
#include "editors/liga/LigazusammensetzungDlg.h"

#include <QButtonGroup>
#include <QDropEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "base/AppState.h"
#include "dataset/DataSet.h"
#include "records/Land.h"
#include "ui/PictureLoader.h"
#include "ui/WidgetText.h"

namespace v3 {

namespace {

constexpr int kFlaggenStreifen = 165;  // the 23 flag pictures side by side
// Each flag picture is 12 by 12 pixels; Bild cuts picture e out of the strip at x = e * 12.
constexpr int kBildGroesse = 12;

// The selected lines of a list, in list order.
std::vector<int> AusgewaehlteZeilen(const QListWidget* liste) {
    std::vector<int> zeilen;
    for (const QModelIndex& i : liste->selectionModel()->selectedRows()) zeilen.push_back(i.row());
    // selectedRows follows the order in which lines were selected, so the rows are sorted into
    // list order.
    std::sort(zeilen.begin(), zeilen.end());
    return zeilen;
}

}  // namespace

CLigaListe::CLigaListe(QWidget* parent) : QListWidget(parent) {
    // Move as default action; Verschiebbar then switches internal moving on or off.
    setDefaultDropAction(Qt::MoveAction);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    Verschiebbar(true);
}

void CLigaListe::Verschiebbar(bool an) {
    verschiebbar_ = an;
    setDragDropMode(an ? QAbstractItemView::InternalMove : QAbstractItemView::NoDragDrop);
}

std::vector<int> CLigaListe::Gezogen() const {
    std::vector<int> zeilen = AusgewaehlteZeilen(this);
    // Lets a single focused but unselected line still be moved.
    if (zeilen.empty() && currentRow() >= 0) zeilen.push_back(currentRow());
    return zeilen;
}

void CLigaListe::dropEvent(QDropEvent* event) {
    // The rules move the clubs and their fixtures; the list is filled again.
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
    Ablegen(event->position().toPoint());
}

void CLigaListe::Ablegen(const QPoint& wo) {
    const std::vector<int> zeilen = Gezogen();
    const QModelIndex ziel = indexAt(wo);
    // A drop below the last line targets the last line; an empty list gives -1 and no signal.
    const int nach = ziel.isValid() ? ziel.row() : count() - 1;
    if (verschiebbar_ && !zeilen.empty() && nach >= 0) emit Verschoben(zeilen, nach);
}

void CLigaListe::keyPressEvent(QKeyEvent* event) {
    const std::vector<int> zeilen = Gezogen();
    if (event->modifiers() == Qt::AltModifier &&
        (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)) {
        // One line up or down, the selected lines together.
        if (verschiebbar_ && !zeilen.empty()) {
            const int nach = event->key() == Qt::Key_Up ? zeilen.front() - 1 : zeilen.back() + 1;
            if (nach >= 0 && nach < count()) emit Verschoben(zeilen, nach);
        }
        // The key is consumed even when moving is off, so Alt+Up/Down never reaches the base view.
        return;
    }
    QListWidget::keyPressEvent(event);
}

CLigazusammensetzungDlg::CLigazusammensetzungDlg(CLand& land, int mode, QWidget* parent, int liga)
    : CDialogBM(164, parent), regeln_(land, mode) {
    setObjectName("CLigazusammensetzungDlg");
    QString titel = "Ligenzusammensetzung";
    const int p = land.CountryIndex();
    // The country name is added only for a slot index inside the name table.
    if (p >= 0 && p < kLaenderSlots) titel += " - " + Qt8(App().Laendername[size_t(p)]);
    setWindowTitle(titel);
    // When the strip cannot be loaded bilder_ stays null, and Bild gives empty icons.
    if (auto bild = LoadPicture(kFlaggenStreifen, "BITMAP")) bilder_ = PixmapOf(bild.get());

    auto* layout = new QVBoxLayout(this);

    // The leagues to show.
    auto* ligen = new QGroupBox("Aktuelle Liga", this);
    auto* ligenRaster = new QGridLayout(ligen);
    auto* gruppe = new QButtonGroup(this);
    for (int m = 0; m < int(radio_.size()); ++m) {
        const bool da = m < regeln_.LigenAnzahl();
        // Button 0 is always "1. Liga"; a league the rules lack gets a numbered name, e.g. m = 3
        // gives "4. Liga".
        QString name = m == 0 ? QString("1. Liga") : da ? Qt8(regeln_.LigaName(m)) : QString("%1. Liga").arg(m + 1);
        auto* knopf = new QRadioButton(name, ligen);
        knopf->setObjectName(QString("Liga%1").arg(m));
        // Only existing leagues can be chosen, and only in mode 0.
        knopf->setEnabled(da && regeln_.Mode() == 0);
        gruppe->addButton(knopf, m);
        // Three buttons per row: m = 4 lands in row 1, column 1.
        ligenRaster->addWidget(knopf, m / 3, m % 3);
        radio_[size_t(m)] = knopf;
    }
    // The first league is checked in case the requested league cannot be shown below.
    radio_[0]->setChecked(true);
    layout->addWidget(ligen);

    // Rest list, the two move buttons, league list.
    auto* mitte = new QHBoxLayout;
    auto* restBox = new QGroupBox("Restliche Vereine", this);
    auto* restLayout = new QVBoxLayout(restBox);
    rest_ = new QListWidget(restBox);
    rest_->setObjectName("ListRest");
    rest_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    restLayout->addWidget(rest_);
    mitte->addWidget(restBox, 1);

    auto* knoepfe = new QVBoxLayout;
    knoepfe->addStretch(1);
    zurLiga_ = new QPushButton(">>", this);
    zurLiga_->setObjectName("ButtonToLiga");
    zurLiga_->setToolTip("Die ausgewählten Vereine in die Liga");
    zumRest_ = new QPushButton("<<", this);
    zumRest_->setObjectName("ButtonToRest");
    zumRest_->setToolTip("Die ausgewählten Vereine aus der Liga");
    for (QPushButton* k : {zurLiga_, zumRest_}) {
        k->setAutoDefault(false);
        k->setFixedWidth(44);
        // Moving clubs between rest and league is possible only in mode 0.
        k->setEnabled(regeln_.Mode() == 0);
        knoepfe->addWidget(k);
    }
    knoepfe->addStretch(1);
    mitte->addLayout(knoepfe);

    auto* ligaBox = new QGroupBox("Vereine in dieser Liga", this);
    auto* ligaLayout = new QVBoxLayout(ligaBox);
    liga_ = new CLigaListe(ligaBox);
    liga_->setObjectName("ListLiga");
    liga_->setIconSize(QSize(kBildGroesse, kBildGroesse));
    liga_->setContextMenuPolicy(Qt::CustomContextMenu);
    // In mode 1 the order is not stored: the country keeps one list of all clubs.
    liga_->Verschiebbar(regeln_.Verschiebbar());
    ligaLayout->addWidget(liga_);
    mitte->addWidget(ligaBox, 1);
    // In other modes the rest list cannot be selected, which also makes ">>" meaningless.
    restBox->setEnabled(regeln_.Mode() == 0);
    layout->addLayout(mitte, 1);

    // Legend and note.
    auto* legende = new QGroupBox("Legende", this);
    auto* legendeRaster = new QGridLayout(legende);
    legendeRaster->setHorizontalSpacing(6);
    legendeRaster->setVerticalSpacing(2);
    const std::pair<const char*, int32_t> eintraege[] = {
        {"Meister", kFlagMeister},         {"Vize - Meister", kFlagVize},       {"Pokalsieger", kFlagPokalsieger},
        {"Pokalfinalist", kFlagPokalfinalist}, {"Absteiger", kFlagAbsteiger}, {"Aufsteiger", kFlagAufsteiger},
        {"Pokalteilnehmer", kFlagPokalteilnehmer},
    };
    int i = 0;
    for (const auto& [text, flag] : eintraege) {
        auto* bild = new QLabel(legende);
        bild->setPixmap(Bild(flag).pixmap(kBildGroesse, kBildGroesse));
        auto* name = new QLabel(text, legende);
        // Four entries per row, each a picture column then a text column; e.g. i = 5 sits in row
        // 1, columns 2 and 3.
        legendeRaster->addWidget(bild, i / 4, (i % 4) * 2);
        legendeRaster->addWidget(name, i / 4, (i % 4) * 2 + 1);
        ++i;
    }
    // Widens the text columns 1, 3, 5 and 7; the last one takes the spare width.
    for (int spalte = 1; spalte < 8; spalte += 2) legendeRaster->setColumnMinimumWidth(spalte, 120);
    legendeRaster->setColumnStretch(7, 1);
    layout->addWidget(legende);
    auto* hinweis =
        new QLabel(regeln_.Verschiebbar()
                       ? "Die Plazierung im letzten Jahr bestimmt die Reihenfolge, Sie können diese per "
                         "Drag&Drop in der Liste ändern."
                       : "Dieses Land hat kein Ligensystem: die Reihenfolge der Vereine kann hier nicht "
                         "geändert werden.",
                   this);
    hinweis->setObjectName("Hinweis");
    hinweis->setWordWrap(true);
    layout->addWidget(hinweis);

    QPushButton* ok;
    layout->addLayout(OkCancelRow(this, &ok));

    connect(gruppe, &QButtonGroup::idClicked, this, [this](int m) { OnRadioLiga(m); });
    connect(zurLiga_, &QPushButton::clicked, this, [this] { OnButtonToLiga(); });
    connect(zumRest_, &QPushButton::clicked, this, [this] { OnButtonToRest(); });
    connect(liga_, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) { OnRclickListLiga(pos); });
    connect(liga_, &CLigaListe::Verschoben, this, [this](const std::vector<int>& zeilen, int nach) {
        // The rules return the lines to select after the move; an empty result means nothing
        // moved, so the list is left as it is.
        const std::vector<int> jetzt = regeln_.Verschiebe(zeilen, nach);
        if (!jetzt.empty()) FuelleLiga(jetzt);
    });
    connect(ok, &QPushButton::clicked, this, [this] { OnOK(); });

    // Through the leagues, the rest list, the two buttons, the league list, OK.
    QWidget* kette[] = {radio_[0], rest_, zurLiga_, zumRest_, liga_, ok};
    // Chains each widget to the next.
    for (size_t k = 0; k + 1 < std::size(kette); ++k) setTabOrder(kette[k], kette[k + 1]);
    resize(620, 460);
    // The rest list is filled once here; the league list is filled by one of the two branches
    // below.
    FuelleRest();
    // Only leagues 1..5 whose button is enabled are honoured; otherwise the list shows the league
    // the rules already show.
    if (liga > 0 && liga < int(radio_.size()) && radio_[size_t(liga)]->isEnabled()) {
        radio_[size_t(liga)]->setChecked(true);
        OnRadioLiga(liga);
    } else {
        FuelleLiga();
    }
}

CLigazusammensetzungDlg::~CLigazusammensetzungDlg() = default;

QIcon CLigazusammensetzungDlg::Bild(int32_t status) const {
    const int e = FlaggenBild(status);
    // A negative picture index or a missing strip gives a null icon, which FuelleLiga replaces
    // with a blank one.
    if (e < 0 || bilder_.isNull()) return QIcon();
    return QIcon(bilder_.copy(e * kBildGroesse, 0, kBildGroesse, kBildGroesse));
}

void CLigazusammensetzungDlg::FuelleLiga(const std::vector<int>& auswahl) {
    liga_->clear();
    for (int nr : regeln_.Liga(regeln_.Gezeigt())) {
        auto* zeile = new QListWidgetItem(Bild(regeln_.Status(nr)), Qt8(regeln_.ZeilenText(nr)));
        // Without a picture the names still stand in one column.
        if (zeile->icon().isNull()) {
            QPixmap leer(kBildGroesse, kBildGroesse);
            leer.fill(Qt::transparent);
            zeile->setIcon(QIcon(leer));
        }
        liga_->addItem(zeile);
    }
    for (size_t k = 0; k < auswahl.size(); ++k) {
        QListWidgetItem* zeile = liga_->item(auswahl[k]);
        if (!zeile) continue;
        // The first selected line also becomes current, so keyboard moves start from it; indices
        // past the end are skipped.
        if (k == 0) liga_->setCurrentItem(zeile);
        zeile->setSelected(true);
    }
}

void CLigazusammensetzungDlg::FuelleRest() {
    rest_->clear();
    // Rest lines carry no flag pictures.
    for (int nr : regeln_.Rest()) rest_->addItem(Qt8(regeln_.ZeilenText(nr)));
}

void CLigazusammensetzungDlg::OnRadioLiga(int m) {
    regeln_.ZeigeLiga(m);
    FuelleLiga();
}

void CLigazusammensetzungDlg::OnButtonToLiga() {
    std::vector<int> neu;
    // The rules report the new league rows of the moved clubs, which are selected; on refusal
    // neither list is rebuilt.
    if (!regeln_.ZurLiga(AusgewaehlteZeilen(rest_), &neu)) return;
    FuelleRest();
    FuelleLiga(neu);
}

void CLigazusammensetzungDlg::OnButtonToRest() {
    const std::vector<int> zeilen = AusgewaehlteZeilen(liga_);
    // Nothing selected means nothing to move.
    if (zeilen.empty()) return;
    regeln_.ZumRest(zeilen);
    FuelleRest();
    FuelleLiga();
    // The moved clubs stand at the top of the rest list.
    for (size_t k = 0; k < zeilen.size(); ++k)
        if (QListWidgetItem* zeile = rest_->item(int(k))) zeile->setSelected(true);
}

std::unique_ptr<QMenu> CLigazusammensetzungDlg::KontextMenu(int zeile) {
    auto menu = std::make_unique<QMenu>(this);
    for (const FlaggenMenuEintrag& e : regeln_.Menu(zeile)) {
        QAction* a = menu->addAction(QString::fromUtf8(e.text));
        a->setEnabled(e.aktiv);
        a->setData(e.flag);
        const int32_t flag = e.flag;
        // Flag and line are captured by value; after setting the status the league is rebuilt with
        // that line selected again.
        connect(a, &QAction::triggered, this, [this, flag, zeile] {
            regeln_.SetStatus(flag, zeile);
            FuelleLiga({zeile});
        });
    }
    return menu;
}

void CLigazusammensetzungDlg::OnRclickListLiga(const QPoint& pos) {
    // The command acts on the line under the pointer, or on the current line
    // when the menu key opened the menu.
    QListWidgetItem* item = liga_->itemAt(pos);
    if (!item) item = liga_->currentItem();
    if (!item) return;
    const int zeile = liga_->row(item);
    // The line the menu acts on becomes current, so it stays marked while the menu is open.
    liga_->setCurrentRow(zeile);
    auto menu = KontextMenu(zeile);
    // Opened by the menu key, with no line under the pointer, the menu appears at the centre of
    // the current line.
    const QPoint wo = liga_->itemAt(pos) ? pos : liga_->visualItemRect(item).center();
    // exec blocks until the menu closes; the menu is deleted when its pointer leaves scope.
    menu->exec(liga_->viewport()->mapToGlobal(wo));
}

void CLigazusammensetzungDlg::OnOK() {
    // A refusal by the rules keeps the dialog open.
    if (regeln_.OnOK()) accept();
}

bool RunLigazusammensetzungDialog(QWidget* parent, int mode, int liga) {
    auto& laender = Daten().AlleLaender;
    const int land = App().AktuellesLand;
    // Without a valid current country no dialog opens, and false is returned as for Cancel.
    if (land < 0 || size_t(land) >= laender.size() || !laender[size_t(land)]) return false;
    CLigazusammensetzungDlg dlg(*laender[size_t(land)], mode, parent, liga);
    return dlg.exec() == QDialog::Accepted;
}

}  // namespace v3
