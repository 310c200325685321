/*
 * Maps menu handlers and dialog class names to pages of the manual, and opens the matching page on
 * F1. A HelpTopicScope records which handler is running while its action runs. HelpPageFor looks
 * first at the dialog's windows, then at that handler, and falls back to the index page. The
 * opener that shows the page is installed through SetHelpOpener; until one is set, OpenHelpFor
 * does nothing.
 */
#include "ui/HelpTopics.h"

#include <QWidget>
#include <array>
#include <utility>

namespace v3 {
namespace {

struct Topic {
    std::string_view key;  // a menu handler or a dialog's class name
    const char* page;      // page and section of the manual
};

// Dialogs with a section of their own come first: they are looked up before
// the command that opened them.
constexpr std::array kTopics{
    Topic{"v3::CVereinsEditorDlg", "vereine.html#vereinseditor"},
    Topic{"v3::CVereinsNameAendernDlg", "vereine.html#speichern"},
    Topic{"v3::CStadionEditorDlg", "trikots.html#stadion"},
    Topic{"v3::CTrikotAuswahlDlg", "trikots.html#trikotsaetze"},
    Topic{"v3::CNationalteamTrikotDlg", "trikots.html#nationaltrikots"},
    Topic{"v3::CSpielerEditorDlg", "spieler.html"},
    Topic{"v3::CSpielerEditorAlleDlg", "spieler.html"},
    Topic{"v3::CDatenCheckDlg", "datei.html"},
    Topic{"v3::CSucheDlg", "suchen.html#suchen"},
    Topic{"v3::CDatensatzPruefenDlg", "datei.html#pruefen"},
    Topic{"v3::CVereineDrucken", "datei.html"},
    Topic{"v3::CBonusLandAuswahlDlg", "bonusland.html"},
    // Datei
    Topic{"OnDateiV2dateneinlesen", "datei.html"},
    Topic{"OnDateiReinitialisierung", "datei.html"},
    Topic{"OnLadenV3", "datei.html"},
    Topic{"OnDatencheck", "datei.html"},
    Topic{"OnDatensatzPruefen", "datei.html#pruefen"},
    Topic{"OnDrucken", "datei.html"},
    Topic{"OnFilePrintSetup", "datei.html"},
    // Bearbeiten
    Topic{"OnSuchen", "suchen.html#suchen"},
    // National
    Topic{"OnVereinsAuswahl", "vereine.html#vereinsauswahl"},
    Topic{"OnVereinespielerSpieler", "kader.html"},
    Topic{"OnNationalAlphabetischespielerliste", "kader.html#spielerliste"},
    Topic{"OnAmateuervereineAuswahl", "vereine.html#amateurvereine"},
    Topic{"OnVereinespielerJugendundamateurspieler", "spieler.html#jugend"},
    Topic{"OnVereinespielerTrainerundcotrainer", "personen.html#trainer"},
    Topic{"OnVereinespielerTorwarttrainer", "personen.html#trainer"},
    Topic{"OnVereinespielerManager", "personen.html#trainer"},
    Topic{"OnVereinespielerNationaleschiedsrichter", "personen.html#schiedsrichter"},
    Topic{"OnVerband", "personen.html#verband"},
    Topic{"OnNationaleWettbewerbe", "wettbewerbe.html#national"},
    Topic{"OnNationalMedien", "personen.html#medien"},
    Topic{"OnBesonderesProminente", "personen.html#verband"},
    Topic{"OnBesonderesSponsoren", "personen.html#sponsoren"},
    // International
    Topic{"OnInternationalAuereuropischevereine", "vereine.html#amateurvereine"},
    Topic{"OnInternationalSpielerpools", "spieler.html#jugend"},
    Topic{"OnInternationalSonstigespieler", "kader.html"},
    Topic{"OnInternationalEhemaligespieler", "spieler.html#ehemalige"},
    Topic{"OnInternationalSchiedsrichter", "personen.html#schiedsrichter"},
    Topic{"OnInternationalInternationalewettbewerbe", "wettbewerbe.html#international"},
    Topic{"OnInternationalCleaguegruppen", "wettbewerbe.html#europapokal"},
    Topic{"OnInternationalEMGruppen", "wettbewerbe.html#gruppen"},
    Topic{"OnInternationalWMGruppen", "wettbewerbe.html#gruppen"},
    Topic{"OnInternationalWMEM", "wettbewerbe.html#emwm"},
    Topic{"OnInternationalTeam", "trikots.html#nationaltrikots"},
    Topic{"OnInternationalMitgliederdernationalmannschaft", "spieler.html#nationalkader"},
    Topic{"OnInternationalBestespielerderwelt", "wettbewerbe.html#beste"},
    Topic{"OnInternationalAusruester", "vereine.html#amateurvereine"},
    // Besonderes
    Topic{"OnBesonderesFangesnge", "fangesaenge.html#text"},
    Topic{"OnBesonderesFangesngeEigen", "fangesaenge.html#audio"},
    Topic{"OnBesonderesHalbzeitansprachen", "fangesaenge.html#halbzeit"},
    Topic{"OnBesonderesLigenzusammensetzung", "ligen.html"},
    Topic{"OnBesonderesSpielplne", "spielplan.html#spielplaene"},
    Topic{"OnBesonderesUefa5jahreswertung", "wettbewerbe.html#ep5"},
    Topic{"OnBesonderesKleinigkeiten", "spielplan.html#kleinigkeiten"},
    Topic{"OnBesonderesStatistik", "wettbewerbe.html#statistik"},
    Topic{"OnBonuslanderzeugenaendern", "bonusland.html"},
};

// Holds the handler of the command whose action is running now. It is a function-local static, so
// it exists on first use whatever the initialisation order, and every scope and lookup here shares
// it.
std::string& Running() {
    static std::string running;
    return running;
}

HelpOpener& Opener() {
    static HelpOpener opener;
    return opener;
}

}  // namespace

// std::exchange saves the running topic and installs the new one. Scopes therefore nest: a command
// run inside another's action changes the topic, and its destructor restores the outer one.
HelpTopicScope::HelpTopicScope(std::string_view handler)
    : previous_(std::exchange(Running(), std::string(handler))) {}

HelpTopicScope::~HelpTopicScope() {
    Running() = std::move(previous_);
}

const std::string& RunningHelpTopic() {
    return Running();
}

QString HelpPageOf(std::string_view key) {
    for (const Topic& t : kTopics)
        if (t.key == key) return QString::fromLatin1(t.page);
    return {};
}

// Walks from the dialog up through its parents and checks only top-level windows, so the innermost
// dialog with a section of its own wins. className includes the namespace, which is why keys read
// "v3::…". For example, CStadionEditorDlg open while OnVereinsAuswahl runs gives
// trikots.html#stadion.
QString HelpPageFor(const QWidget* dialog) {
    for (const QWidget* w = dialog; w; w = w->parentWidget()) {
        if (!w->isWindow()) continue;
        QString page = HelpPageOf(w->metaObject()->className());
        if (!page.isEmpty()) return page;
    }
    // When no window has a section, the running handler's page is used. The result is index.html
    // when no scope is open or the handler has no row, as with OnFileSave.
    QString page = HelpPageOf(Running());
    return page.isEmpty() ? QStringLiteral("index.html") : page;
}

QStringList HelpPages() {
    QStringList pages;
    for (const Topic& t : kTopics) pages << QString::fromLatin1(t.page);
    // Several keys share a page, such as datei.html. removeDuplicates keeps each page's first
    // occurrence in table order.
    pages.removeDuplicates();
    return pages;
}

void SetHelpOpener(HelpOpener opener) {
    Opener() = std::move(opener);
}

void OpenHelpFor(QWidget* dialog) {
    // The page gets the kHilfePrefix prefix before it reaches the opener; without an opener, F1 is
    // ignored.
    if (Opener()) Opener()(dialog, QString(kHilfePrefix) + HelpPageFor(dialog));
}

}  // namespace v3
