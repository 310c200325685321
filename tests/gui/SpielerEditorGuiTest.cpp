// The squad player editor wired to its widgets, on one loaded demo: a player
// added to the other players through the context command and the name fields,
// OK, saved; then a club's squad edited in mode 1 and applied to the club
// selection's working set.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "GuiTestUtil.h"
#include "TestUtil.h"
#include "app/MainFrame.h"
#include "base/AppState.h"
#include "base/Layout.h"
#include "dataset/DataSet.h"
#include "dataset/EditorDoc.h"
#include "editors/spieler/SpielerDialoge.h"
#include "editors/spieler/SpielerEditorAlleDlg.h"
#include "editors/spieler/SpielerEditorDlg.h"
#include "editors/spieler/SpielerSeiten.h"
#include "editors/spieler/rules/PlayerGroups.h"
#include "records/Land.h"
#include "ui/PictureLoader.h"
#include "ui/TabStopDelegate.h"
#include "ui/WidgetText.h"

#ifdef V3_HAVE_DEMO
#include "DemoFixture.h"
#endif

namespace v3 {
namespace {

namespace fs = std::filesystem;

// The "SPIELER" sections of a file, each as its text, sorted.
std::vector<std::string> PlayerSections(const std::string& bytes) {
    std::vector<std::string> out;
    size_t at = 0;
    while ((at = bytes.find("%SECT%SPIELER\r\n", at)) != std::string::npos) {
        const size_t end = bytes.find("%ENDSECT%SPIELER\r\n", at);
        out.push_back(bytes.substr(at, end - at));
        at = end;
    }
    std::sort(out.begin(), out.end());
    return out;
}

TEST(SpielerEditorGui, NewOtherPlayerIsSavedAndSquadChangesReachTheWorkingSet) {
#ifndef V3_HAVE_DEMO
    GTEST_SKIP() << "the demo installation is not part of this build";
#else
    v3test::DemoInstallation demo;
    const fs::path daten = demo.path() / "DATA.V3";
    ScopedAppState state;
    ScriptedUserInterface ui;
    state->SetUserInterface(&ui);
    state->installDir = demo.path();
    CQtPictureDecoder decoder;
    CPictureCache cache(decoder);
    state->pictures = &cache;
    CEDITORDoc doc;
    CMainFrame frame(doc, false, std::make_unique<CSoundLib>([] { return false; }));
    frame.OnCreate();
    doc.OnNewDocument();
    ASSERT_TRUE(App().LadenOk) << doc.LadeFehler();
    const auto before = v3test::Snapshot(daten);
    const size_t count = Daten().SonstigeSpielerListe.size();

    CSpielerEditorDlg dlg(std::make_unique<SquadEditorRules>(Daten().SonstigeSpielerListe));
    dlg.show();
    QMenu menu;
    dlg.BuildMenu(menu);
    std::vector<QString> enabled;
    for (QAction* a : menu.actions())
        if (a->isEnabled()) enabled.push_back(a->text());
    EXPECT_EQ(enabled, (std::vector<QString>{"Neu", QString::fromUtf8("Spieler endg\xC3\xBCltig l\xC3\xB6schen")}));

    dlg.OnBefehl(CSpielerEditorDlg::Befehl::Neu);
    ASSERT_EQ(dlg.List()->count(), int(count) + 1);
    ASSERT_EQ(dlg.List()->currentRow(), int(count));
    EXPECT_TRUE(dlg.windowTitle().startsWith("Sonstige Spieler - Spieler - "));
    EXPECT_TRUE(dlg.windowTitle().endsWith("Spieler -  "));
    dlg.Seiten()->Daten1()->NachnameEdit()->setText("Neumann");
    dlg.Seiten()->Daten1()->VornameEdit()->setText("Kurt");
    // Typed and left: the line and the title name him at once.
    emit dlg.Seiten()->Daten1()->VornameEdit()->textEdited("Kurt");
    emit dlg.Seiten()->Daten1()->VornameEdit()->editingFinished();
    EXPECT_EQ(dlg.windowTitle(), "Sonstige Spieler - Spieler - Kurt Neumann");
    EXPECT_TRUE(dlg.List()->currentItem()->text().contains("Neumann, Kurt"));
    dlg.findChild<QAbstractButton*>(kOkButton)->click();
    ASSERT_EQ(dlg.result(), QDialog::Accepted) << (ui.messages.empty() ? "" : ui.messages.back().text);
    ASSERT_EQ(Daten().SonstigeSpielerListe.size(), count + 1);

    App().DatenGeaendert = true;
    ui.Answer(MsgResult::No);  // no new board pictures
    ASSERT_EQ(frame.RunCommand("OnFileSave"), CommandOutcome::Ok);
    const auto after = v3test::Snapshot(daten);
    ASSERT_EQ(after.size(), before.size());
    for (const auto& [name, bytes] : before)
        if (name != kSonSpielDatei) {
            EXPECT_EQ(after.at(name), bytes) << name;
        }
    // The old records unchanged (the list opens sorted by position), one more named Neumann.
    auto oldSections = PlayerSections(before.at(kSonSpielDatei));
    auto newSections = PlayerSections(after.at(kSonSpielDatei));
    ASSERT_EQ(newSections.size(), oldSections.size() + 1);
    std::vector<std::string> added;
    std::set_difference(newSections.begin(), newSections.end(), oldSections.begin(), oldSections.end(),
                        std::back_inserter(added));
    ASSERT_EQ(added.size(), 1u);
    EXPECT_NE(added[0].find("\r\nNeumann\r\n"), std::string::npos);
    EXPECT_NE(added[0].find("\r\nKurt\r\n"), std::string::npos);

    // Mode 1 on a club of the second country, applied to a club selection's working set.
    ui.messages.clear();
    SquadWorkingSet set = SquadWorkingSet::FromDataSet(1);
    CVerein& club = *set.laender[1].vereine[0];
    const size_t size = club.SpielerListe().size();
    ASSERT_LT(size, 35u);
    auto rules = std::make_unique<SquadEditorRules>(set, 1, club);
    CSpielerEditorDlg kader(std::move(rules));
    kader.show();
    // Players, then "TRA" and "MA"; the title names the club.
    ASSERT_EQ(kader.List()->count(), int(size) + 2);
    EXPECT_TRUE(kader.List()->item(int(size))->text().startsWith("TRA\t"));
    EXPECT_TRUE(kader.windowTitle().startsWith("Verein - "));
    kader.List()->setCurrentRow(int(size));  // the trainer's page and commands
    EXPECT_FALSE(kader.Seiten()->isVisible());
    EXPECT_TRUE(kader.windowTitle().contains("    Trainer - "));
    QMenu kaderMenu;
    kader.BuildMenu(kaderMenu);
    std::vector<QString> kaderEnabled;
    for (QAction* a : kaderMenu.actions())
        if (a->isEnabled()) kaderEnabled.push_back(a->text());
    std::vector<QString> expected{"Trainer tauschen"};
    if (!set.laender[1].trainer.empty()) expected.insert(expected.begin(), "Trainer ersetzen");
    EXPECT_EQ(kaderEnabled, expected);

    kader.List()->setCurrentRow(0);
    kader.OnBefehl(CSpielerEditorDlg::Befehl::Neu);
    ASSERT_EQ(kader.List()->count(), int(size) + 3);
    kader.Seiten()->Daten1()->NachnameEdit()->setText("Neumann");
    kader.Seiten()->Daten1()->VornameEdit()->setText("Kurt");
    kader.findChild<QAbstractButton*>(kOkButton)->click();
    ASSERT_EQ(kader.result(), QDialog::Accepted) << (ui.messages.empty() ? "" : ui.messages.back().text);
    SpielerEditorAnwenden(set, 1, club, kader.TakeResult());
    ASSERT_EQ(club.SpielerListe().size(), size + 1);
    EXPECT_EQ(set.groessen.Size(1, club.VereinsNummer()), int(size) + 1);
    // The data set itself changes only when the selection hands the set over.
    EXPECT_EQ(Daten().AlleLaender[1]->VereinsListe()[0]->SpielerListe().size(), size);
    set.Uebernehmen();
    EXPECT_EQ(Daten().AlleLaender[1]->VereinsListe()[0]->SpielerListe().back()->Nachname(), "Neumann");
#endif
}

#ifdef V3_HAVE_DEMO

// The loaded demo with its main frame, for the squad editor tests.
struct SpielerEditorDemo {
    v3test::DemoInstallation demo;
    ScopedAppState state;
    ScriptedUserInterface ui;
    CQtPictureDecoder decoder;
    std::unique_ptr<CPictureCache> cache;
    std::unique_ptr<CEDITORDoc> doc;
    std::unique_ptr<CMainFrame> frame;
    SpielerEditorDemo() {
        state->SetUserInterface(&ui);
        state->installDir = demo.path();
        cache = std::make_unique<CPictureCache>(decoder);
        state->pictures = cache.get();
        doc = std::make_unique<CEDITORDoc>();
        frame = std::make_unique<CMainFrame>(*doc, false, std::make_unique<CSoundLib>([] { return false; }));
        frame->OnCreate();
        doc->OnNewDocument();
    }
    // OK on a squad editor of club `club` (country `land`) in `set`, the
    // result applied and taken over, saved and loaded again.
    void OkUndSpeichern(CSpielerEditorDlg& kader, SquadWorkingSet& set, int land, CVerein& club) {
        v3test::Klick(&kader, kOkButton);
        ASSERT_EQ(kader.result(), QDialog::Accepted) << LastMessage();
        SpielerEditorAnwenden(set, land, club, kader.TakeResult());
        set.Uebernehmen();
        SaveAndReload();
    }
    std::string LastMessage() const { return ui.messages.empty() ? std::string() : ui.messages.back().text; }
    // Datei -> Speichern, then the data set loaded again from the files.
    void SaveAndReload() {
        App().DatenGeaendert = true;
        ui.Answer(MsgResult::No);  // no new board pictures
        ASSERT_EQ(frame->RunCommand("OnFileSave"), CommandOutcome::Ok);
        ui.Answer(MsgResult::Yes);
        frame->RunCommand("OnLadenV3");
        ASSERT_TRUE(App().LadenOk) << doc->LadeFehler();
    }
    // Every player of country `land` by "last name, first name", counted.
    static std::map<std::string, int> Players(int land) {
        std::map<std::string, int> out;
        for (const auto& v : Daten().AlleLaender[size_t(land)]->VereinsListe())
            for (const auto& p : v->SpielerListe()) ++out[p->Nachname() + ", " + p->Vorname()];
        return out;
    }
};

std::vector<QString> Lines(const QListWidget* list) {
    std::vector<QString> out;
    for (int i = 0; i < list->count(); ++i) out.push_back(list->item(i)->text());
    return out;
}

// "Liste" shows the overview of the working squad; "Charakter" and
// "Eigenschaften" add the traits to the lines, a second click takes them away.
TEST(SpielerEditorGui, ListeShowsTheSquadWhoseButtonsAddTheTraits) {
    SpielerEditorDemo d;
    ASSERT_TRUE(App().LadenOk);
    SquadWorkingSet set = SquadWorkingSet::FromDataSet(1);
    CVerein& club = *set.laender[1].vereine[0];
    CSpielerEditorDlg kader(std::make_unique<SquadEditorRules>(set, 1, club));
    kader.show();
    // A trait of each group on the first player, typed on "Eig. 1".
    kader.Seiten()->setCurrentIndex(4);
    auto* eig = kader.Seiten()->Eig1();
    for (auto g : {PlayerTraitsRules::Eigenschaften, PlayerTraitsRules::Charakter}) {
        for (int n = 1; n <= 16; ++n)
            if (eig->Box(g, n)->isChecked()) eig->Box(g, n)->click();
        eig->Box(g, 1)->click();
    }
    std::vector<QString> ohne, charakter, eigenschaften, wieder;
    v3test::WennOffen<CSpielerUebersichtDlg>([&](CSpielerUebersichtDlg* dlg) {
        ohne = Lines(dlg->SquadList());
        v3test::Klick(dlg, "Charakter");
        charakter = Lines(dlg->SquadList());
        v3test::Klick(dlg, "Eigenschaften");
        eigenschaften = Lines(dlg->SquadList());
        v3test::Klick(dlg, "Eigenschaften");
        wieder = Lines(dlg->SquadList());
        v3test::Klick(dlg, kOkButton);
    });
    v3test::Klick(&kader, "Liste");
    ASSERT_EQ(ohne.size(), club.SpielerListe().size());
    const QString erster = ohne[0];
    EXPECT_TRUE(erster.endsWith("\t"));
    // The first of each group (a keeper may keep a stored trait he cannot be given).
    EXPECT_TRUE(charakter[0].startsWith(erster + QString::fromUtf8("F\xC3\xBChrungsperson")))
        << charakter[0].toStdString();
    EXPECT_TRUE(eigenschaften[0].startsWith(erster + QString::fromUtf8("K\xC3\xA4mpfernatur")))
        << eigenschaften[0].toStdString();
    EXPECT_EQ(wieder, ohne);

    d.OkUndSpeichern(kader, set, 1, club);
}

// Changing "Nationalität" of a player chosen while "Daten 2" is shown keeps his
// names (the names page still holds the previous player's): in the squad editor
// and in the all-players editor, through OK, save and load.
TEST(SpielerEditorGui, NationalityOfTheNextPlayerKeepsHisNames) {
    SpielerEditorDemo d;
    ASSERT_TRUE(App().LadenOk);
    const int land = 1;
    const auto vorher = SpielerEditorDemo::Players(land);
    const auto aendern = [&](CSpielerEditorDlg& dlg) {
        dlg.show();
        dlg.List()->setCurrentRow(0);
        dlg.Seiten()->setCurrentIndex(1);
        // The next player whose nationality may change.
        auto* nation = dlg.Seiten()->Daten2()->NationCombo();
        int row = 1;
        for (dlg.List()->setCurrentRow(row); !nation->isEnabled(); dlg.List()->setCurrentRow(++row)) {
        }
        CSpieler* b = dlg.Seiten()->Player();
        ASSERT_NE(b, nullptr);
        const std::string name = b->Nachname() + ", " + b->Vorname();
        const QString zeile = dlg.List()->item(row)->text();
        nation->setCurrentIndex((nation->currentIndex() + 1) % nation->count());
        EXPECT_EQ(b->Nachname() + ", " + b->Vorname(), name);
        EXPECT_TRUE(dlg.List()->item(row)->text().contains(Qt8(b->Nachname())))
            << dlg.List()->item(row)->text().toStdString();
        EXPECT_NE(dlg.List()->item(row)->text(), zeile);  // the new nation's abbreviation
        v3test::Klick(&dlg, kOkButton);
        ASSERT_EQ(dlg.result(), QDialog::Accepted) << d.LastMessage();
    };
    {
        SquadWorkingSet set = SquadWorkingSet::FromDataSet(land);
        CVerein& club = *set.laender[size_t(land)].vereine[0];
        CSpielerEditorDlg kader(std::make_unique<SquadEditorRules>(set, land, club));
        aendern(kader);
        SpielerEditorAnwenden(set, land, club, kader.TakeResult());
        set.Uebernehmen();
    }
    {
        CSpielerEditorAlleDlg alle(land);
        aendern(alle);
    }
    d.SaveAndReload();
    EXPECT_EQ(SpielerEditorDemo::Players(land), vorher);
}

// "Spieler holen" in the squad editor lists the clubs as the club selection
// holds them: players deleted from a club are not offered, and a club deleted
// down to 16 gives none. The fetched player ends in one club after the save.
TEST(SpielerEditorGui, SpielerHolenListsTheWorkingSquads) {
    SpielerEditorDemo d;
    ASSERT_TRUE(App().LadenOk);
    const int land = 1;
    SquadWorkingSet set = SquadWorkingSet::FromDataSet();
    auto& vereine = set.laender[size_t(land)].vereine;
    ASSERT_GE(vereine.size(), 3u);
    CVerein& club = *vereine[0];
    CVerein& klein = *vereine[1];
    CVerein& quelle = *vereine[2];
    ASSERT_GE(quelle.SpielerListe().size(), 18u);
    // As the clubs' own editors would have left them: "klein" down to 16, one of "quelle" deleted.
    std::vector<std::string> geloescht;
    while (klein.SpielerListe().size() > 16) {
        geloescht.push_back(klein.SpielerListe().back()->Nachname() + ", " +
                            klein.SpielerListe().back()->Vorname());
        klein.SpielerListe().pop_back();
    }
    geloescht.push_back(quelle.SpielerListe()[0]->Nachname() + ", " + quelle.SpielerListe()[0]->Vorname());
    quelle.SpielerListe().erase(quelle.SpielerListe().begin());
    const auto laender = TransferCountries();
    const int landZeile = int(std::find(laender.begin(), laender.end(), land) - laender.begin());

    CSpielerEditorDlg kader(std::make_unique<SquadEditorRules>(set, land, club));
    kader.show();
    const auto waehle = [&](CSpielerholenDlg* dlg, const CVerein& v) {
        dlg->Countries()->setCurrentRow(landZeile);
        const auto treffer = dlg->Clubs()->findItems(Qt8(v.Name()), Qt::MatchExactly);
        ASSERT_EQ(treffer.size(), 1);
        dlg->Clubs()->setCurrentItem(treffer[0]);
    };
    std::vector<QString> ausKlein, ausQuelle;
    QString geholt;
    v3test::WennOffen<CSpielerholenDlg>([&](CSpielerholenDlg* dlg) {
        waehle(dlg, klein);
        ausKlein = Lines(dlg->Players());
        dlg->Players()->setCurrentRow(0);
        v3test::Klick(dlg, kOkButton);
        EXPECT_EQ(d.LastMessage(),
                  "Dieser Verein hat weniger als 17 Spieler.\nSie k\xC3\xB6nnen deshalb von dort keinen "
                  "Spieler mehr holen!");
        EXPECT_TRUE(dlg->isVisible());
        waehle(dlg, quelle);
        ausQuelle = Lines(dlg->Players());
        dlg->Players()->setCurrentRow(0);
        geholt = dlg->Players()->item(0)->text();
        v3test::Klick(dlg, kOkButton);
    });
    const int vorher = kader.List()->count();
    kader.OnBefehl(CSpielerEditorDlg::Befehl::Holen);
    EXPECT_EQ(ausKlein.size(), 16u);
    EXPECT_EQ(ausQuelle.size(), quelle.SpielerListe().size());
    for (const auto& zeilen : {ausKlein, ausQuelle})
        for (const QString& z : zeilen)
            for (const auto& name : geloescht) EXPECT_FALSE(z.contains(Qt8(name))) << z.toStdString();
    ASSERT_EQ(kader.List()->count(), vorher + 1) << d.LastMessage();

    const auto alle = [&] {
        std::map<std::string, int> n;
        for (const auto& v : vereine)
            for (const auto& p : v->SpielerListe()) ++n[p->Nachname() + ", " + p->Vorname()];
        return n;
    };
    const auto imSatz = alle();
    d.OkUndSpeichern(kader, set, land, club);
    // The same players as before the fetch, each in one club.
    EXPECT_EQ(SpielerEditorDemo::Players(land), imSatz);
    EXPECT_EQ(Daten().AlleLaender[size_t(land)]->VereinsListe()[2]->SpielerListe().size(),
              ausQuelle.size() - 1);
    EXPECT_TRUE(geholt.contains(
        Qt8(Daten().AlleLaender[size_t(land)]->VereinsListe()[0]->SpielerListe().back()->Nachname())));
}

// A shirt number typed into "Rückennummer" reaches the player when he is left;
// one another player holds is refused with its message and keeps the line.
TEST(SpielerEditorGui, TypedShirtNumberIsTakenOrRefused) {
    SpielerEditorDemo d;
    ASSERT_TRUE(App().LadenOk);
    const int land = 1;
    SquadWorkingSet set = SquadWorkingSet::FromDataSet(land);
    CVerein& club = *set.laender[size_t(land)].vereine[0];
    std::set<int> vergeben;
    for (const auto& p : club.SpielerListe()) vergeben.insert(p->RueckenNummer());
    int frei = 55, frei2 = 56;
    while (vergeben.count(frei)) ++frei;
    for (frei2 = frei + 1; vergeben.count(frei2);) ++frei2;
    ASSERT_LE(frei2, 99);

    CSpielerEditorDlg kader(std::make_unique<SquadEditorRules>(set, land, club));
    kader.show();
    QSpinBox* nummer = kader.Seiten()->Daten1()->NummerSpin();
    const auto tippe = [&](int n) {
        nummer->selectAll();
        QTest::keyClicks(nummer, QString::number(n));
    };
    kader.List()->setCurrentRow(0);
    CSpieler* erster = kader.Seiten()->Player();
    tippe(frei);
    kader.List()->setCurrentRow(1);
    EXPECT_EQ(erster->RueckenNummer(), frei);
    EXPECT_TRUE(kader.List()->item(0)->text().endsWith("\t" + QString::number(frei)));
    CSpieler* zweiter = kader.Seiten()->Player();
    tippe(frei);
    d.ui.messages.clear();
    kader.List()->setCurrentRow(2);
    EXPECT_EQ(d.LastMessage(),
              "Die R\xC3\xBC"
              "ckennummer dieses Spielers ist bereits vergeben. Bitte stellen Sie eine andere ein!");
    EXPECT_EQ(kader.List()->currentRow(), 1);
    EXPECT_EQ(kader.Seiten()->Player(), zweiter);
    tippe(frei2);
    const std::string name1 = erster->Nachname() + ", " + erster->Vorname();
    const std::string name2 = zweiter->Nachname() + ", " + zweiter->Vorname();
    d.OkUndSpeichern(kader, set, land, club);
    std::map<std::string, int> nummern;
    for (const auto& p : Daten().AlleLaender[size_t(land)]->VereinsListe()[0]->SpielerListe())
        nummern[p->Nachname() + ", " + p->Vorname()] = p->RueckenNummer();
    EXPECT_EQ(nummern[name1], frei);
    EXPECT_EQ(nummern[name2], frei2);
}

// The header buttons stand over their columns, in the squad editor (with "Nr."
// over the shirt numbers, which does not sort) and in the all-players editor.
TEST(SpielerEditorGui, HeadersStandOverTheirColumns) {
    SpielerEditorDemo d;
    ASSERT_TRUE(App().LadenOk);
    SquadWorkingSet set = SquadWorkingSet::FromDataSet(1);
    CSpielerEditorDlg kader(std::make_unique<SquadEditorRules>(set, 1, *set.laender[1].vereine[0]));
    CSpielerEditorAlleDlg alle(1);
    for (CSpielerEditorDlg* dlg : {&kader, static_cast<CSpielerEditorDlg*>(&alle)}) {
        dlg->show();
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
        QListWidget* list = dlg->List();
        const auto* stops = qobject_cast<const CTabStopDelegate*>(list->itemDelegate());
        ASSERT_NE(stops, nullptr);
        const int listLeft = list->mapTo(dlg, QPoint(0, 0)).x() + list->frameWidth();
        for (int i = 1; i <= 4; ++i) {
            auto* kopf = dlg->findChild<QPushButton*>(QString("Kopf%1").arg(i));
            ASSERT_NE(kopf, nullptr) << i;
            const int spalte = listLeft + stops->StopPixels(list->font(), size_t(i - 1));
            EXPECT_NEAR(kopf->mapTo(dlg, QPoint(0, 0)).x(), spalte, 4) << i;
        }
    }
    EXPECT_EQ(kader.findChild<QPushButton*>("Kopf4")->text(), "Nr.");
    const auto vorher = Lines(kader.List());
    v3test::Klick(&kader, "Kopf4");
    EXPECT_EQ(Lines(kader.List()), vorher);
    v3test::Klick(&kader, kCancelButton);
    v3test::Klick(&alle, kCancelButton);
    d.SaveAndReload();
}

// A character code page 1252 cannot hold, typed into a name and left for
// another player: one message, and the list keeps the line the pages show.
TEST(SpielerEditorGui, RefusedCharacterGivesOneMessageAndKeepsTheLine) {
    SpielerEditorDemo d;
    ASSERT_TRUE(App().LadenOk);
    const int land = 1;
    SquadWorkingSet set = SquadWorkingSet::FromDataSet(land);
    CVerein& club = *set.laender[size_t(land)].vereine[0];
    CSpielerEditorDlg kader(std::make_unique<SquadEditorRules>(set, land, club));
    kader.show();
    kader.List()->setCurrentRow(0);
    CSpieler* erster = kader.Seiten()->Player();
    QLineEdit* name = kader.Seiten()->Daten1()->NachnameEdit();
    name->selectAll();
    name->insert(QString::fromUtf8("\xC5\x81ukasz"));
    emit name->textEdited(name->text());
    d.ui.messages.clear();
    emit name->editingFinished();  // the field is left for the list
    kader.List()->setCurrentRow(1);
    ASSERT_EQ(d.ui.messages.size(), 1u);
    EXPECT_EQ(d.ui.messages[0].caption, "Fehler!");
    EXPECT_EQ(kader.List()->currentRow(), 0);
    ASSERT_EQ(kader.List()->selectedItems().size(), 1);
    EXPECT_EQ(kader.List()->selectedItems()[0], kader.List()->item(0));
    EXPECT_EQ(kader.Seiten()->Player(), erster);
    QApplication::processEvents();
    EXPECT_EQ(kader.List()->currentRow(), 0);

    name->selectAll();
    name->insert("Lukasz");
    emit name->textEdited(name->text());
    emit name->editingFinished();
    kader.List()->setCurrentRow(1);
    EXPECT_EQ(kader.List()->currentRow(), 1);
    EXPECT_EQ(erster->Nachname(), "Lukasz");
    const std::string vorname = erster->Vorname();
    d.OkUndSpeichern(kader, set, land, club);
    EXPECT_EQ(SpielerEditorDemo::Players(land).count("Lukasz, " + vorname), 1u);
}

// Pictures of the squad editor on a club, "Spieler holen" and the former-player
// chooser, written to V3_SPIELER_BILDER to be looked at.
TEST(SpielerEditorGui, Bilder) {
    const QString ziel = qEnvironmentVariable("V3_SPIELER_BILDER");
    if (ziel.isEmpty()) GTEST_SKIP() << "V3_SPIELER_BILDER not set";
    SpielerEditorDemo d;
    ASSERT_TRUE(App().LadenOk);
    const auto speichere = [&](QWidget& w, const char* name) {
        w.show();
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
        EXPECT_TRUE(w.grab().save(ziel + "/" + name)) << name;
    };
    SquadWorkingSet set = SquadWorkingSet::FromDataSet();
    CVerein& club = *set.laender[1].vereine[0];
    CSpielerEditorDlg kader(std::make_unique<SquadEditorRules>(set, 1, club));
    speichere(kader, "kader_verein.png");
    SquadEditorRules r(set, 1, club);
    FetchLists lists;
    lists.clubs = [&r](int land) { return r.FetchClubs(land); };
    lists.players = [&r](int land, const CVerein& v) { return r.FetchPlayers(land, v); };
    CSpielerholenDlg holen(kHolenKader, club.Name(), nullptr, 0, lists);
    holen.Countries()->setCurrentRow(1);
    speichere(holen, "spieler_holen.png");
    std::vector<const CExSpieler*> ehemalige;
    for (const auto& e : set.exSpieler) ehemalige.push_back(e.get());
    CExSpielerAuswahlDlg auswahl(ehemalige);
    speichere(auswahl, "ehemalige_auswahl.png");
}

#endif

}  // namespace
}  // namespace v3
