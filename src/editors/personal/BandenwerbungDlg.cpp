/*
 * Builds the sponsor editor of a country: a list of sponsor names, a name field, a company-size
 * spin box, a colour field, a font dialog and a board preview, all working on a CSponsorListe
 * built from the country. Selecting a row in Auswaehlen sets aktuell_ and loads that sponsor into
 * the fields. Each edit is written straight into the list at position aktuell_, and Zeichnen then
 * redraws the colour marks and the board. CSchriftDlg is opened modally from the font button and
 * returns a SchriftWahl that starts from the sponsor's font. Only OK calls Uebernehmen on the
 * country, and the dialog closes only when that returns true.
 */
#include "editors/personal/BandenwerbungDlg.h"

#include <QCheckBox>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdlib>

#include "base/AppState.h"
#include "editors/personal/PersonalWidgets.h"
#include "platform/Text1252.h"
#include "records/Land.h"

namespace v3 {
namespace {

// Turns a palette index into a QColor through AnzeigeFarbe. Both the colour squares and the plain
// fallback board use it.
QColor Farbe(int index) {
    const SponsorFarbe f = AnzeigeFarbe(index);
    return QColor(f.r, f.g, f.b);
}

// The preview is the board at twice its size.
constexpr int kVorschauFaktor = 2;

}  // namespace

// ---------------------------------------------------------------- colour field

CFarbFeld::CFarbFeld(QWidget* parent) : QWidget(parent) {
    setObjectName("Farbfeld");
    setFocusPolicy(Qt::StrongFocus);
    setToolTip("Linke Maustaste (Leertaste): Schriftfarbe\nRechte Maustaste (Umschalt+Leertaste): Hintergrundfarbe");
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize CFarbFeld::sizeHint() const {
    // Integer division: the row count is the palette size divided by kSpalten. For example, 16
    // entries with 8 columns give 2 rows.
    const int zeilen = int(kSponsorFarben.size()) / kSpalten;
    // Each square takes kKante plus 4 pixels of spacing, and 2 pixels are added for the margin.
    // With 8 columns and 2 rows the hint is 8*26+2 = 210 by 2*26+2 = 54.
    return {kSpalten * (kKante + 4) + 2, zeilen * (kKante + 4) + 2};
}

QRect CFarbFeld::Feld(int position) const {
    // Positions run row by row. Position 9 with 8 columns is x 1, y 1, which gives the square at
    // (28, 28) with side 22.
    const int x = position % kSpalten, y = position / kSpalten;
    return {2 + x * (kKante + 4), 2 + y * (kKante + 4), kKante, kKante};
}

// Takes palette indexes, not square positions; paintEvent compares them with each entry's index.
void CFarbFeld::Markieren(int text, int hintergrund) {
    text_ = text;
    hintergrund_ = hintergrund;
    update();
}

void CFarbFeld::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The marker letters use the widget font in bold.
    QFont klein = font();
    klein.setBold(true);
    p.setFont(klein);
    for (int i = 0; i < int(kSponsorFarben.size()); ++i) {
        const QRect r = Feld(i);
        const QColor c = Farbe(kSponsorFarben[size_t(i)].index);
        p.fillRect(r, c);
        p.setPen(Qt::black);
        p.drawRect(r.adjusted(0, 0, -1, -1));
        // "S" marks the text colour, "H" the background colour.
        QString marke;
        // A colour that is both text and background colour shows both letters, "SH".
        if (kSponsorFarben[size_t(i)].index == text_) marke += "S";
        if (kSponsorFarben[size_t(i)].index == hintergrund_) marke += "H";
        if (!marke.isEmpty()) {
            // The letter contrasts with its square: black on colours with lightness above 128,
            // white on darker ones.
            p.setPen(c.lightness() > 128 ? Qt::black : Qt::white);
            p.drawText(r, Qt::AlignCenter, marke);
        }
        // The focus frame is drawn only while the widget has focus, so it disappears when the user
        // tabs away.
        if (hasFocus() && i == fokus_) {
            p.setPen(QPen(palette().color(QPalette::Highlight), 2));
            // The frame is enlarged by 2 pixels so that it sits in the 4-pixel gap around the
            // square.
            p.drawRect(r.adjusted(-2, -2, 1, 1));
        }
    }
}

// Looks for the square under the click; a click in a gap between squares does nothing. Any button
// moves fokus_, but only the left and right buttons emit a colour.
void CFarbFeld::mousePressEvent(QMouseEvent* e) {
    for (int i = 0; i < int(kSponsorFarben.size()); ++i) {
        if (!Feld(i).contains(e->position().toPoint())) continue;
        fokus_ = i;
        const int index = kSponsorFarben[size_t(i)].index;
        if (e->button() == Qt::LeftButton) emit textFarbe(index);
        else if (e->button() == Qt::RightButton) emit hintergrundFarbe(index);
        update();
        return;
    }
}

// All keys act on fokus_, a square position, and the emitted value is that square's palette index.
void CFarbFeld::keyPressEvent(QKeyEvent* e) {
    const int n = int(kSponsorFarben.size());
    switch (e->key()) {
    // Adding n-1 instead of subtracting 1 keeps the value non-negative: from 0 with 16 squares it
    // goes to 15.
    case Qt::Key_Left: fokus_ = (fokus_ + n - 1) % n; break;
    case Qt::Key_Right: fokus_ = (fokus_ + 1) % n; break;
    case Qt::Key_Up:
    // Up and Down both add one row with wraparound. With 16 squares and 8 columns, position 3 goes
    // to 11 and back to 3.
    case Qt::Key_Down: fokus_ = (fokus_ + kSpalten) % n; break;
    case Qt::Key_Space:
        if (e->modifiers() & Qt::ShiftModifier) emit hintergrundFarbe(kSponsorFarben[size_t(fokus_)].index);
        else emit textFarbe(kSponsorFarben[size_t(fokus_)].index);
        break;
    // Other keys go to QWidget and skip the repaint.
    default: return QWidget::keyPressEvent(e);
    }
    update();
}

// ---------------------------------------------------------------- font dialog

CSchriftDlg::CSchriftDlg(QWidget* parent, const SponsorFont& font) : CDialogBM(144, parent), start_(WahlAus(font)) {
    // start_ holds the sponsor's font as a SchriftWahl. The fields start from it, and Wahl builds
    // its result on top of it.
    setWindowTitle("Schriftart");
    face_ = new QFontComboBox(this);
    face_->setObjectName("Schriftart");
    face_->setFontFilters(QFontComboBox::ScalableFonts);
    // A face that is not installed shows as the face put in its place.
    QFont gespeichert(Qt8(font.faceName));
    // The upper four bits of pitchAndFamily pick a style hint, so a missing face is replaced by
    // one of the same kind. 0x10 gives serif, 0x30 gives typewriter, and any other value keeps the
    // default hint.
    if ((font.pitchAndFamily & 0xF0) == 0x10) gespeichert.setStyleHint(QFont::Serif);
    if ((font.pitchAndFamily & 0xF0) == 0x30) gespeichert.setStyleHint(QFont::TypeWriter);
    // QFontInfo reports the family that is actually resolved, so the combo box shows the
    // replacement face.
    face_->setCurrentFont(QFont(QFontInfo(gespeichert).family()));
    // Taken after the combo is set, so Wahl sees a change only when the user picks a different
    // family.
    startFamilie_ = face_->currentFont().family();
    groesse_ = new QSpinBox(this);
    groesse_->setObjectName("Schriftgrad");
    // The spin box clamps any stored size outside kMinSchriftPunkte..kMaxSchriftPunkte into that
    // range.
    groesse_->setRange(kMinSchriftPunkte, kMaxSchriftPunkte);
    groesse_->setValue(start_.punkte);
    fett_ = new QCheckBox("&Fett", this);
    fett_->setObjectName("Fett");
    fett_->setChecked(start_.fett);
    kursiv_ = new QCheckBox("&Kursiv", this);
    kursiv_->setObjectName("Kursiv");
    kursiv_->setChecked(start_.kursiv);
    unterstrichen_ = new QCheckBox("&Unterstrichen", this);
    unterstrichen_->setChecked(start_.unterstrichen);
    durchgestrichen_ = new QCheckBox("&Durchgestrichen", this);
    durchgestrichen_->setChecked(start_.durchgestrichen);

    auto* form = new QFormLayout;
    form->addRow("&Schriftart", face_);
    form->addRow("Schrift&grad (10-36)", groesse_);
    // The four check boxes get rows without a label, under the fields.
    for (QCheckBox* b : {fett_, kursiv_, unterstrichen_, durchgestrichen_}) form->addRow(QString(), b);
    QPushButton* ok;
    QPushButton* abbrechen;
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(KnopfLeiste(this, &ok, &abbrechen));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

// Starting from start_ keeps every field this dialog does not show at the sponsor's value.
SchriftWahl CSchriftDlg::Wahl() const {
    SchriftWahl w = start_;
    const QString familie = face_->currentFont().family();
    if (familie != startFamilie_) {
        w.faceGeaendert = true;
        // A face name that code page 1252 cannot hold is kept out (it would not
        // be found again); the sponsor keeps its face.
        auto text = Utf8ToCp1252(familie.toStdString());
        w.faceGeaendert = text.text.has_value();
        if (text.text) w.face = *text.text;
        // Asks the font database whether the new family has fixed pitch. When the family is
        // unchanged, the value from start_ stays.
        w.festeBreite = QFontDatabase::isFixedPitch(familie);
    }
    w.punkte = groesse_->value();
    w.fett = fett_->isChecked();
    w.kursiv = kursiv_->isChecked();
    w.unterstrichen = unterstrichen_->isChecked();
    w.durchgestrichen = durchgestrichen_->isChecked();
    return w;
}

// ---------------------------------------------------------------- the sponsor editor

CBandenwerbungDlg::CBandenwerbungDlg(QWidget* parent, CLand& land, int start)
    : CDialogBM(143, parent), land_(land), liste_(land) {
    // liste_ is built from the country in the initializer. Every edit below changes only liste_,
    // and land_ receives the edits only through Uebernehmen in OnOK.
    setWindowTitle(TitelMitLand("Sponsoren"));

    namen_ = new QListWidget(this);
    namen_->setObjectName("Sponsorliste");
    // Rows are filled in list order, so row i and sponsor position i are the same index in all the
    // handlers below.
    for (int i = 0; i < liste_.Anzahl(); ++i) namen_->addItem(Qt8(liste_.Kopie(i).Name()));
    namen_->setMinimumWidth(170);

    firma_ = new QLineEdit(this);
    firma_->setObjectName("Firmenname");
    schrift_ = new QPushButton("Schrift&art...", this);
    schrift_->setObjectName("Schrift");
    schrift_->setAutoDefault(false);
    vorschau_ = new QLabel(this);
    vorschau_->setObjectName("Vorschau");
    // The label is the board size times kVorschauFaktor, plus 2 pixels for the box frame.
    vorschau_->setFixedSize(CSponsor::kBoardWidth * kVorschauFaktor + 2, CSponsor::kBoardHeight * kVorschauFaktor + 2);
    vorschau_->setFrameShape(QFrame::Box);
    farben_ = new CFarbFeld(this);
    groesse_ = new QSpinBox(this);
    groesse_->setObjectName("Groesse");
    // Company size runs from 0 to 2. groesseText_ shows the matching text from GroessenText.
    groesse_->setRange(0, 2);
    groesseText_ = new QLabel(this);
    groesseText_->setMinimumWidth(60);

    auto* rechts = new QVBoxLayout;
    auto* form = new QFormLayout;
    form->addRow("&Firmenname", firma_);
    auto* groesseZeile = new QHBoxLayout;
    groesseZeile->addWidget(groesse_);
    groesseZeile->addWidget(groesseText_);
    groesseZeile->addStretch(1);
    auto* groesseLabel = new QLabel("&Gr\xC3\xB6\xC3\x9F" "e des Unternehmens", this);
    groesseLabel->setBuddy(groesse_);
    form->addRow(groesseLabel, groesseZeile);
    rechts->addLayout(form);
    auto* farbZeile = new QHBoxLayout;
    auto* farbLabel = new QLabel("Far&ben (links: Schrift, rechts: Hintergrund)", this);
    farbLabel->setBuddy(farben_);
    rechts->addWidget(farbLabel);
    farbZeile->addWidget(farben_);
    farbZeile->addStretch(1);
    farbZeile->addWidget(schrift_, 0, Qt::AlignTop);
    rechts->addLayout(farbZeile);
    rechts->addStretch(1);

    auto* links = new QVBoxLayout;
    auto* listLabel = new QLabel("&Sponsoren", this);
    listLabel->setBuddy(namen_);
    links->addWidget(listLabel);
    links->addWidget(namen_, 1);

    auto* oben = new QHBoxLayout;
    oben->addLayout(links);
    oben->addLayout(rechts, 1);
    QPushButton* ok;
    QPushButton* abbrechen;
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(oben, 1);
    // The board below list and fields, so that the dialog fits a 640-pixel screen.
    layout->addWidget(new QLabel("Bande", this));
    layout->addWidget(vorschau_, 0, Qt::AlignHCenter);
    layout->addLayout(KnopfLeiste(this, &ok, &abbrechen));
    // The tab order follows the visual order: list, name, size, colours, font button, then the
    // buttons.
    setTabOrder(namen_, firma_);
    setTabOrder(firma_, groesse_);
    setTabOrder(groesse_, farben_);
    setTabOrder(farben_, schrift_);
    setTabOrder(schrift_, ok);
    setTabOrder(ok, abbrechen);

    // A row change reloads every field for the new sponsor; a row of -1 clears them.
    connect(namen_, &QListWidget::currentRowChanged, this, [this](int i) { Auswaehlen(i); });
    // textEdited fires only on user edits and not on setText. Loading a sponsor or restoring the
    // last name therefore does not re-enter OnNameGeaendert.
    connect(firma_, &QLineEdit::textEdited, this, [this](const QString& t) { OnNameGeaendert(t); });
    connect(schrift_, &QPushButton::clicked, this, [this] { OnSchrift(); });
    // Colour clicks are ignored while no sponsor is selected; otherwise they change the list and
    // redraw.
    connect(farben_, &CFarbFeld::textFarbe, this, [this](int index) {
        if (aktuell_ < 0) return;
        liste_.TextFarbe(aktuell_, index);
        Zeichnen();
    });
    connect(farben_, &CFarbFeld::hintergrundFarbe, this, [this](int index) {
        if (aktuell_ < 0) return;
        liste_.HintergrundFarbe(aktuell_, index);
        Zeichnen();
    });
    // The size text always follows the spin box, but the value reaches the list only when a
    // sponsor is selected.
    connect(groesse_, &QSpinBox::valueChanged, this, [this](int v) {
        groesseText_->setText(QString::fromStdString(CSponsorListe::GroessenText(v)));
        if (aktuell_ >= 0) liste_.Groesse(aktuell_, v);
    });
    connect(ok, &QPushButton::clicked, this, [this] { OnOK(); });

    resize(600, 440);
    // Starts with all fields disabled and empty. setCurrentRow then fires currentRowChanged, which
    // loads the chosen sponsor.
    Auswaehlen(-1);
    // start is clamped into the list. With 5 sponsors, start 9 selects row 4 and -3 selects row 0.
    // An empty list stays without a selection.
    if (liste_.Anzahl() > 0) namen_->setCurrentRow(std::clamp(start, 0, liste_.Anzahl() - 1));
    namen_->setFocus();
}

CBandenwerbungDlg::~CBandenwerbungDlg() = default;

void CBandenwerbungDlg::Auswaehlen(int i) {
    // Any row outside the list, including -1 when the list has no current row, clears the
    // selection.
    aktuell_ = (i >= 0 && i < liste_.Anzahl()) ? i : -1;
    const bool da = aktuell_ >= 0;
    for (QWidget* w : std::initializer_list<QWidget*>{firma_, schrift_, farben_, groesse_}) w->setEnabled(da);
    // Blocking groesse_ stops the setValue calls below from running the valueChanged handler,
    // which would write the shown value back into the list.
    QSignalBlocker block(groesse_);
    if (!da) {
        firma_->clear();
        groesse_->setValue(0);
        groesseText_->clear();
        vorschau_->clear();
        return;
    }
    const CSponsor& s = liste_.Kopie(aktuell_);
    // letzterName_ is the last accepted name. OnNameGeaendert restores it when the user types a
    // refused character.
    letzterName_ = Qt8(s.Name());
    // The limit is kMaxSponsorName, but never shorter than the stored name, so a longer stored
    // name is shown uncut.
    firma_->setMaxLength(std::max(kMaxSponsorName, int(letzterName_.size())));
    firma_->setText(letzterName_);
    groesse_->setValue(s.Unternehmensgroesse());
    // Set here by hand because the valueChanged handler is blocked.
    groesseText_->setText(QString::fromStdString(CSponsorListe::GroessenText(s.Unternehmensgroesse())));
    Zeichnen();
}

void CBandenwerbungDlg::OnNameGeaendert(const QString& text) {
    if (aktuell_ < 0) return;
    // Each edit is converted to code page 1252, and only text that converts is stored.
    auto name = Utf8ToCp1252(text.toStdString());
    if (!name.text) {
        // The refused character goes again; the sponsor keeps its last name.
        App().ui->MessageBox(RefusedCharacterMessage(name.badCharacter), "Fehler!", MsgButtons::Ok, MsgIcon::Stop);
        // setText does not emit textEdited, so restoring the name does not call this method again.
        firma_->setText(letzterName_);
        return;
    }
    letzterName_ = text;
    // The list entry and its row are renamed together, so they stay matched by position.
    liste_.Umbenennen(aktuell_, *name.text);
    namen_->item(aktuell_)->setText(text);
    Zeichnen();
}

void CBandenwerbungDlg::OnSchrift() {
    if (aktuell_ < 0) return;
    // The font dialog starts from this sponsor's current font. Cancel leaves the sponsor
    // unchanged.
    CSchriftDlg dlg(this, liste_.Kopie(aktuell_).Font());
    if (dlg.exec() != QDialog::Accepted) return;
    liste_.Schrift(aktuell_, dlg.Wahl());
    Zeichnen();
}

void CBandenwerbungDlg::Zeichnen() {
    if (aktuell_ < 0) return;
    const CSponsor& s = liste_.Kopie(aktuell_);
    // The colour marks are updated before the preview, from the stored palette indexes.
    farben_->Markieren(s.TextFarbe(), s.HintergrundFarbe());
    // The board exactly as the save writes it; a template that cannot be read
    // has been reported by the sponsor, and a plain board stands in for it.
    const std::vector<uint8_t> bmp = s.ErzeugeBitmapPtr();
    // Cleared first so that an empty or unreadable bitmap leaves a null image and the fallback
    // below runs.
    bande_ = QImage();
    if (!bmp.empty()) bande_.loadFromData(bmp.data(), int(bmp.size()), "BMP");
    if (bande_.isNull()) {
        // The fallback is a board of the same size, filled with the background colour, with the
        // name centred in the text colour.
        bande_ = QImage(CSponsor::kBoardWidth, CSponsor::kBoardHeight, QImage::Format_RGB32);
        bande_.fill(Farbe(s.HintergrundFarbe()));
        QPainter p(&bande_);
        QFont f(Qt8(s.FontFace()));
        // The font height is used as an absolute pixel size, so -20 and 20 both give 20 pixels,
        // and 0 gives 16.
        f.setPixelSize(s.FontHeight() != 0 ? std::abs(s.FontHeight()) : 16);
        // A weight of 600 or more counts as bold.
        f.setBold(s.FontWeight() >= 600);
        f.setItalic(s.FontItalic());
        f.setUnderline(s.FontUnderline());
        f.setStrikeOut(s.FontStrikeOut());
        p.setFont(f);
        p.setPen(Farbe(s.TextFarbe()));
        p.drawText(bande_.rect(), Qt::AlignCenter, Qt8(s.Name()));
    }
    // Only the shown pixmap is scaled by kVorschauFaktor; bande_ keeps the board size for Bande().
    vorschau_->setPixmap(QPixmap::fromImage(bande_.scaled(bande_.size() * kVorschauFaktor)));
}

void CBandenwerbungDlg::OnOK() {
    // If Uebernehmen refuses, the dialog stays open with all edits kept.
    if (liste_.Uebernehmen(land_)) accept();
}

}  // namespace v3
