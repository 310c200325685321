// The widgets of the player, staff and club pages take their limits and
// words from the field declarations: what a user can type or choose is what
// the record's setter, the tables and the check accept.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

#include "base/AppState.h"
#include "editors/spieler/SpielerSeiten.h"
#include "editors/verein/VereinsEditorDlg.h"
#include "records/PersonalFelder.h"
#include "records/SpielerFelder.h"
#include "records/VereinFelder.h"
#include "ui/WidgetText.h"

namespace v3 {
namespace {

// Builds the QString from pointer and length, because a string_view need not end in a null
// character.
QString Name(std::string_view n) { return QString::fromUtf8(n.data(), qsizetype(n.size())); }

// Finds the spin box named after the field, or `objekt` where the widget has another name, and
// requires its minimum and maximum to equal the declared lo and hi; SCOPED_TRACE tags any failure
// with the field's name.
void SpinWie(QWidget& seite, const ZahlFeld& f, const QString& objekt = {}) {
    SCOPED_TRACE(std::string(f.name));
    auto* s = seite.findChild<QSpinBox*>(objekt.isEmpty() ? Name(f.name) : objekt);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->minimum(), f.lo);
    EXPECT_EQ(s->maximum(), f.hi);
}

void ComboWie(QWidget& seite, const ZahlFeld& f) {
    SCOPED_TRACE(std::string(f.name));
    auto* c = seite.findChild<QComboBox*>(Name(f.name));
    ASSERT_NE(c, nullptr);
    // One entry per value from lo to hi: with lo 1 and hi 5 there must be five entries, and index
    // 0 shows the word for value 1.
    ASSERT_EQ(c->count(), f.hi - f.lo + 1);
    for (int v = f.lo; v <= f.hi; ++v) EXPECT_EQ(c->itemText(v - f.lo), Qt8(f.Wort(v)));
}

void TextWie(QWidget& seite, const TextFeld& f, const QString& objekt = {}) {
    SCOPED_TRACE(std::string(f.name));
    // The line edit's maxLength must equal the declared maxLen, so typing cannot exceed what the
    // record accepts.
    auto* e = seite.findChild<QLineEdit*>(objekt.isEmpty() ? Name(f.name) : objekt);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->maxLength(), int(f.maxLen));
}

TEST(FeldGrenzenGui, PagesTakeRangesLengthsAndWordsFromTheDeclarations) {
    ScopedAppState state;
    CSpielerPersoenlicheDaten1Page daten1;
    SpinWie(daten1, spielerfeld::Staerke);
    SpinWie(daten1, spielerfeld::RueckenNummerWahl);
    ComboWie(daten1, spielerfeld::Talent);
    ComboWie(daten1, spielerfeld::Fuss);
    TextWie(daten1, spielerfeld::Nachname);
    TextWie(daten1, spielerfeld::Vorname);
    TextWie(daten1, spielerfeld::Kuenstlername);

    CSpielerTrainerEigenschaftenPage trainer;
    SpinWie(trainer, personalfeld::Kompetenz);
    ComboWie(trainer, personalfeld::Ruf);
    TextWie(trainer, personalfeld::Nachname);

    CVereinsEditorVerein verein;
    // The club-name edit is not named after its field, so its object name is passed explicitly.
    TextWie(verein, vereinfeld::Name, "Vereinsname");
    TextWie(verein, vereinfeld::Fanbezeichnung);
    SpinWie(verein, vereinfeld::Punkte);
    SpinWie(verein, vereinfeld::Spiele);
}

}  // namespace
}  // namespace v3
