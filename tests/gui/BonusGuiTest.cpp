// The bonus-country dialog headless on a copy of the demo: its checks through
// the widgets, Belgium lending its team and getting it back, "Kein" without a
// bonus country, and a bonus country made from the user's own crest and map
// that survives a save and a restart and leaves no trace once removed.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QImage>
#include <QListWidget>
#include <QPixmap>
#include <QSpinBox>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>

#include "GuiTestUtil.h"
#include "TestUtil.h"
#include "base/AppState.h"
#include "base/Layout.h"
#include "dataset/BonusLand.h"
#include "dataset/DataSet.h"
#include "dataset/EditorDoc.h"
#include "editors/bonus/BonusEditors.h"
#include "editors/bonus/BonusLandAuswahlDlg.h"
#include "platform/Bmp.h"
#include "records/Land.h"
#include "records/Liga.h"
#include "records/Verein.h"
#include "ui/TabStopDelegate.h"
#include "ui/WidgetText.h"

#ifdef V3_HAVE_DEMO
#include "DemoFixture.h"
#endif

namespace v3 {
namespace {

namespace fs = std::filesystem;

// Looks a combo box up by its object name; a missing name is recorded as a non-fatal failure that
// names the field, and the null pointer is returned as it is.
QComboBox* Feld(QWidget* dlg, const char* name) {
    auto* box = dlg->findChild<QComboBox*>(name);
    EXPECT_NE(box, nullptr) << name;
    return box;
}

// Chooses the entry with this text.
void WaehleText(QWidget* dlg, const char* liste, const QString& text) {
    QComboBox* box = Feld(dlg, liste);
    // findText gives -1 for text that is not offered; the ASSERT then leaves this helper early and
    // the current entry stays unchanged.
    const int i = box->findText(text);
    ASSERT_GE(i, 0) << text.toStdString();
    box->setCurrentIndex(i);
}

// The button is found by the object name kOkButton, so this works for any dialog that names its OK
// button that way.
void DrueckeOk(QWidget* dlg) { dlg->findChild<QAbstractButton*>(kOkButton)->click(); }

// The club selection marks the bonus country with an icon in front of every
// country line; the abbreviation column stays where a list without icons has
// it, whole, instead of being pushed out and cut to "…".
TEST(BonusMarker, TheIconLeavesTheAbbreviationColumnInItsPlace) {
    // Builds one of two otherwise identical lists: same delegate, same fixed size and same rows.
    // The only difference is the icon, so their grabbed images can be compared pixel for pixel.
    auto liste = [](bool mitIcon) {
        auto* l = new QListWidget;
        // The delegate gets the tab stop 93 and the list as parent, so the list owns it.
        l->setItemDelegate(new CTabStopDelegate({93}, l));
        l->setFixedSize(180, 80);
        QPixmap icon(16, 12);
        icon.fill(Qt::red);
        for (const char* zeile : {"Deutschland\tGER", "Bonusland\tUSA"}) {
            auto* item = new QListWidgetItem(zeile, l);
            if (mitIcon) item->setIcon(QIcon(icon));
        }
        // The icon size is set to the 16 x 12 pixmap, so the icon takes its own width in front of
        // each row.
        if (mitIcon) l->setIconSize(icon.size());
        return std::unique_ptr<QListWidget>(l);
    };
    const auto ohne = liste(false), mit = liste(true);
    // Turns the tab stop into pixels as 93 quarters of the average character width, with integer
    // division. For example, an average width of 6 gives 93 * 6 / 4 = 139, the column where the
    // abbreviations are expected to start.
    const int spalte = 93 * QFontMetrics(ohne->font()).averageCharWidth() / 4;
    // Where the abbreviations begin and how much of them is drawn (rows with
    // an icon may stand a little lower).
    auto abkuerzungen = [spalte](const QImage& bild, int& links) {
        int dunkel = 0;
        // Starting at the image width lets any dark pixel lower it. If nothing dark is found, it
        // stays at the width.
        links = bild.width();
        for (int y = 0; y < bild.height(); ++y)
            for (int x = spalte - 8; x < bild.width() - 4; ++x)
                if (qGray(bild.pixel(x, y)) < 128) {
                    ++dunkel;
                    links = std::min(links, x);
                }
        return dunkel;
    };
    int linksOhne = 0, linksMit = 0;
    const int ohneIcon = abkuerzungen(ohne->grab().toImage(), linksOhne);
    const int mitIcon = abkuerzungen(mit->grab().toImage(), linksMit);
    // More than 20 dark pixels proves the abbreviations are drawn at all, so two empty regions
    // cannot pass the equality checks below.
    EXPECT_GT(ohneIcon, 20);
    // The same amount of ink means nothing was cut to "…", and the same leftmost x means the
    // column was not pushed to the right.
    EXPECT_EQ(mitIcon, ohneIcon);
    EXPECT_EQ(linksMit, linksOhne);
}

#ifdef V3_HAVE_DEMO
class BonusGui : public ::testing::Test {
protected:
    // The user interface is installed and the install directory pointed at the demo copy before
    // OnNewDocument loads, so loading reads the copy and its messages are captured.
    void SetUp() override {
        state->SetUserInterface(&ui);
        state->installDir = demo.path();
        doc.OnNewDocument();
        ASSERT_TRUE(App().LadenOk) << doc.LadeFehler();
        // A blank 32 x 32 crest, the size the dialog accepts; the 16 x 16 one below exists to be
        // refused.
        WriteBytes("eigen/wappen.bmp", WriteBmp(BmpImage::Blank(32, 32, 8)));
        WriteBytes("eigen/klein.bmp", WriteBmp(BmpImage::Blank(16, 16, 8)));
        QImage karte(64, 48, QImage::Format_RGB32);
        karte.fill(Qt::darkGreen);
        ASSERT_TRUE(karte.save(Pfad("eigen/karte.jpg"), "JPEG"));
        // A file named .jpg that holds only a GIF signature, so the map check must refuse it.
        WriteBytes("eigen/karte-kein.jpg", "GIF89a");
    }
    QString Pfad(const std::string& name) const { return QString::fromStdString((demo.path() / name).string()); }
    void WriteBytes(const std::string& name, const std::string& bytes) {
        // The "eigen" folder does not exist in the demo copy, so it is created before writing.
        fs::create_directories((demo.path() / name).parent_path());
        v3test::WriteBytes(demo.path() / name, bytes);
    }
    // The first nation offered that is none of the predefined bonus nations.
    static BonusNationEintrag AndereNation() {
        for (const auto& e : BonusNationenListe())
            if (e.nation > 0 && VordefinierteBonusNationVon(e.nation) < 0) return e;
        return {};
    }
    // Runs the menu command with `eingabe` filling the dialog before OK.
    bool Befehl(std::function<void(CBonusLandAuswahlDlg*)> eingabe) {
        // The handler is registered before the command runs, because the dialog is modal and
        // RunBonusLand blocks until it closes. Rejecting a dialog that is still open lets the
        // command return after a refused check.
        v3test::WennOffen<CBonusLandAuswahlDlg>([eingabe](CBonusLandAuswahlDlg* dlg) {
            eingabe(dlg);
            DrueckeOk(dlg);
            if (dlg->isVisible()) dlg->reject();  // a check refused: give up
        });
        return RunBonusLand(nullptr);
    }
    void Speichern() {
        App().BandenSpeichern = false;
        // With BandenSpeichern off, the save is expected to clear DatenGeaendert; a failed save
        // leaves it set.
        doc.SpeichereDaten();
        ASSERT_FALSE(App().DatenGeaendert);
    }

    // Members are destroyed in reverse order, so the document and the app state go before the demo
    // copy they point into.
    v3test::DemoInstallation demo;
    ScopedAppState state;
    ScriptedUserInterface ui;
    CEDITORDoc doc;
};

TEST_F(BonusGui, EveryCheckShowsItsMessageAndKeepsTheDialogOpen) {
    const QString andere = Qt8(AndereNation().name);
    ASSERT_FALSE(andere.isEmpty());
    const std::string land = "Bitte zuerst ein Land aus der Liste w\xC3\xA4hlen!";
    const std::string wappen = "Bitte zuerst eine Datei f\xC3\xBCr das Standardwappen des Landes ausw\xC3\xA4hlen!";
    const std::string karte = "Bitte zuerst eine Datei f\xC3\xBCr die Karte des Landes ausw\xC3\xA4hlen!";
    struct Fall {
        const char* name;
        std::function<void(CBonusLandAuswahlDlg*)> eingabe;
        std::string meldung;
    };
    // A choice that passes every check. Each case below starts from it and breaks one thing, so
    // exactly one message is expected.
    auto gueltig = [](CBonusLandAuswahlDlg* d) {
        WaehleText(d, "Land", "Belgien");
        Feld(d, "Wappen")->setCurrentIndex(0);
        Feld(d, "Karte")->setCurrentIndex(0);
        Feld(d, "Ligagroesse")->setCurrentIndex(0);
        Feld(d, "GelbSperre")->setCurrentIndex(0);
    };
    auto eigene = [&](const char* wappenDatei, const char* karteDatei) {
        // Captures the file names by value and `this` for Pfad, because the returned lambda runs
        // later inside the dialog loop.
        return [=, this](CBonusLandAuswahlDlg* d) {
            gueltig(d);
            WaehleText(d, "Land", andere);
            d->SetzeEigenesWappen(Pfad(wappenDatei));
            d->SetzeEigeneKarte(Pfad(karteDatei));
        };
    };
    const std::vector<Fall> faelle = {
        {"nothing chosen", [](CBonusLandAuswahlDlg* d) { Feld(d, "Land")->setCurrentIndex(-1); },
         land + "\n" + wappen + "\n" + karte + "\nBitte w\xC3\xA4hlen Sie eine Ligagr\xC3\xB6\xC3\x9F" "e!\n"
                "Bitte w\xC3\xA4hlen Sie eine Gelbsperre aus!"},
        {"predefined pictures for another nation",
         [&](CBonusLandAuswahlDlg* d) {
             gueltig(d);
             WaehleText(d, "Land", andere);
         },
         "Die vordefinierten Wappen k\xC3\xB6nnen nur f\xC3\xBCr ein vordefiniertes Bonusland ausgew\xC3\xA4hlt "
         "werden!\nDie vordefinierten Karten k\xC3\xB6nnen nur f\xC3\xBCr ein vordefiniertes Bonusland "
         "ausgew\xC3\xA4hlt werden!"},
        {"crest and map of two nations",
         [&](CBonusLandAuswahlDlg* d) {
             gueltig(d);
             Feld(d, "Karte")->setCurrentIndex(1);
         },
         "Die ausgew\xC3\xA4hlten Wappen/Flaggen m\xC3\xBCssen \xC3\xBC" "bereinstimmen!"},
        {"crest of 16 x 16", eigene("eigen/klein.bmp", "eigen/karte.jpg"),
         "Die Grafik hat eine andere Gr\xC3\xB6\xC3\x9F" "e als 32*32 Pixel!"},
        {"map not a JPEG", eigene("eigen/wappen.bmp", "eigen/karte-kein.jpg"), karte},
        {"crest gone before OK",
         [&](CBonusLandAuswahlDlg* d) {
             // eigen/weg.bmp is never written, so the crest file is missing when OK is pressed.
             eigene("eigen/weg.bmp", "eigen/karte.jpg")(d);
         },
         wappen},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ui.messages.clear();
        // A fresh dialog per case keeps one case's selections from carrying into the next.
        CBonusLandAuswahlDlg dlg(nullptr, BonusLandVorbelegung());
        dlg.show();
        f.eingabe(&dlg);
        DrueckeOk(&dlg);
        // Still visible after OK means the dialog refused to close.
        EXPECT_TRUE(dlg.isVisible());
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, f.meldung);
        EXPECT_EQ(ui.messages[0].icon, MsgIcon::None);
    }
    // No refused case may have added a country to the data set.
    EXPECT_EQ(Daten().AlleLaender.size(), size_t(kFesteLaender));
}

TEST_F(BonusGui, BelgiumLendsItsTeamUntilKeinGivesItBack) {
    // "Kein" without a bonus country only resets the bonus slot.
    App().Laendername[kBonusLandIndex] = "Rest";
    EXPECT_TRUE(Befehl([](CBonusLandAuswahlDlg* d) { EXPECT_EQ(Feld(d, "Land")->currentText(), "Kein"); }));
    EXPECT_EQ(Daten().AlleLaender.size(), size_t(kFesteLaender));
    EXPECT_EQ(App().Laendername[kBonusLandIndex], "Fehler!");
    EXPECT_EQ(App().NationNummer[kBonusLandIndex], -1);

    const int belgien = App().NationNummer[11];
    // In the demo, country 11 is Belgium with nation number 6.
    ASSERT_EQ(belgien, 6);
    EXPECT_TRUE(Befehl([](CBonusLandAuswahlDlg* d) {
        WaehleText(d, "Land", "Belgien");
        Feld(d, "Wappen")->setCurrentIndex(0);
        Feld(d, "Karte")->setCurrentIndex(0);
        // League size index 2 is what gives the 16 clubs checked below.
        Feld(d, "Ligagroesse")->setCurrentIndex(2);
        Feld(d, "GelbSperre")->setCurrentIndex(1);
        d->findChild<QSpinBox*>("SuperCup")->setValue(2);
        EXPECT_EQ(d->findChild<QSpinBox*>("SuperCup")->suffix(), " Spiele");
    }));
    ASSERT_EQ(Daten().AlleLaender.size(), size_t(kFesteLaender) + 1);
    const CLand& bonus = *Daten().AlleLaender[size_t(kBonusLandIndex)];
    EXPECT_EQ(bonus.BonusLand(), 2);
    EXPECT_EQ(bonus.Ligen()[0]->Size(), 16);
    EXPECT_EQ(bonus.SuperCup(), 2);
    // The nation moves from Belgium's slot to the bonus slot, and Belgium is marked with BonusLand
    // 1 while it is lent.
    EXPECT_EQ(App().NationNummer[11], -1);
    EXPECT_EQ(Daten().AlleLaender[11]->BonusLand(), 1);
    EXPECT_EQ(App().NationNummer[kBonusLandIndex], belgien);

    // Opened again, the dialog shows the bonus country; "Kein" removes it.
    EXPECT_TRUE(Befehl([](CBonusLandAuswahlDlg* d) {
        EXPECT_EQ(Feld(d, "Land")->currentText(), "Belgien");
        EXPECT_EQ(Feld(d, "Ligagroesse")->currentIndex(), 2);
        EXPECT_EQ(Feld(d, "Wappen")->currentIndex(), 0);
        EXPECT_EQ(d->findChild<QSpinBox*>("SuperCup")->value(), 2);
        WaehleText(d, "Land", "Kein");
    }));
    EXPECT_EQ(Daten().AlleLaender.size(), size_t(kFesteLaender));
    EXPECT_EQ(App().NationNummer[11], belgien);
    EXPECT_EQ(Daten().AlleLaender[11]->BonusLand(), 0);
}

TEST_F(BonusGui, OwnCrestAndMapSurviveARestartAndRemovalLeavesNoTrace) {
    const fs::path daten = demo.path() / "DATA.V3";
    // The data folder as it was before any bonus country; the final snapshot must equal it.
    const auto nie = v3test::Snapshot(daten);
    const BonusNationEintrag nation = AndereNation();
    ASSERT_GT(nation.nation, 0);

    EXPECT_TRUE(Befehl([&](CBonusLandAuswahlDlg* d) {
        WaehleText(d, "Land", Qt8(nation.name));
        // The crest through its file dialog, the map as the file dialog would give it.
        v3test::WennOffen<QFileDialog>([this](QFileDialog* f) {
            f->selectFile(Pfad("eigen/wappen.bmp"));
            QMetaObject::invokeMethod(f, "accept");
        });
        d->findChild<QAbstractButton*>("WappenDurchsuchen")->click();
        EXPECT_EQ(Feld(d, "Wappen")->currentText(), "wappen.bmp");
        d->SetzeEigeneKarte(Pfad("eigen/karte.jpg"));
        Feld(d, "Ligagroesse")->setCurrentIndex(0);
        Feld(d, "GelbSperre")->setCurrentIndex(0);
    }));
    ASSERT_EQ(Daten().AlleLaender.size(), size_t(kFesteLaender) + 1);
    // Read before saving; the crest files are named BW_ plus this abbreviation plus the club
    // number.
    const std::string kuerzel = App().Laenderkuerzel[kBonusLandIndex];
    EXPECT_EQ(ui.progressTitles.back(), "Erzeuge Bonusland...");
    Speichern();

    const std::string eigenesWappen = v3test::ReadBytes(demo.path() / "eigen/wappen.bmp");
    {
        // A second app state loads the saved files as a restart would, with a silent interface so
        // its messages stay out of `ui`.
        ScopedAppState neu;
        ScriptedUserInterface stumm;
        neu->SetUserInterface(&stumm);
        neu->installDir = demo.path();
        CEDITORDoc zweites;
        zweites.OnNewDocument();
        ASSERT_TRUE(neu->LadenOk) << zweites.LadeFehler();
        ASSERT_EQ(Daten().AlleLaender.size(), size_t(kFesteLaender) + 1);
        const CLand& bonus = *Daten().AlleLaender[size_t(kBonusLandIndex)];
        EXPECT_EQ(neu->BonusNation, nation.nation);
        EXPECT_EQ(bonus.ClubCount(), 18);  // a league of 12 clubs
        EXPECT_EQ(bonus.BonusPredefined(), -1);
        EXPECT_EQ(neu->BonusWappenDatei, Pfad("eigen/wappen.bmp").toStdString());
        EXPECT_EQ(neu->BonusKarteDatei, Pfad("eigen/karte.jpg").toStdString());
        // Every club crest of the bonus country must be a byte copy of the user's own crest.
        for (int n = 1; n <= bonus.ClubCount(); ++n)
            EXPECT_EQ(v3test::ReadBytes(daten / "Wappen" / ("BW_" + kuerzel + std::to_string(n) + ".BMP")),
                      eigenesWappen)
                << n;
        EXPECT_TRUE(fs::exists(daten / "liga1bon.sav"));
    }

    // OK on the prefilled dialog keeps the bonus country and its edits, without a question.
    Daten().AlleLaender[size_t(kBonusLandIndex)]->VereinsListe()[0]->Name("Bearbeitet");
    ui.messages.clear();
    // With nothing changed, the command reports false and asks nothing.
    EXPECT_FALSE(Befehl([](CBonusLandAuswahlDlg*) {}));
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(Daten().AlleLaender[size_t(kBonusLandIndex)]->VereinsListe()[0]->Name(), "Bearbeitet");
    // Another league size asks first; "Nein" keeps it as well.
    ui.Answer(MsgResult::No);
    EXPECT_FALSE(Befehl([](CBonusLandAuswahlDlg* d) { Feld(d, "Ligagroesse")->setCurrentIndex(2); }));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, kBonusNeuFrage);
    EXPECT_EQ(Daten().AlleLaender[size_t(kBonusLandIndex)]->VereinsListe()[0]->Name(), "Bearbeitet");

    EXPECT_TRUE(Befehl([](CBonusLandAuswahlDlg* d) { WaehleText(d, "Land", "Kein"); }));
    EXPECT_EQ(Daten().AlleLaender.size(), size_t(kFesteLaender));
    // Marked as changed so the save really writes, removing the bonus league file and crests.
    App().DatenGeaendert = true;
    Speichern();
    // Every file of the data set as before: the save that follows the
    // removal takes its league file and crests away too.
    EXPECT_EQ(v3test::Snapshot(daten), nie);
}
#endif

}  // namespace
}  // namespace v3
