#include "shell/CommandRunner.h"

#include <memory>

#include "base/AppState.h"
#include "dataset/DataSet.h"
#include "base/Layout.h"
#include "platform/Text1252.h"
#include "records/Spieler.h"

namespace v3 {
namespace {

// The predecessor import saves when it is done and so leaves the data set
// unmarked; it is a step of the history all the same.
constexpr std::string_view kImport = "OnDateiV2dateneinlesen";

// Commands that leave the data set as it is (a save writes what the image holds).
bool LaesstDatenBestehen(std::string_view handler) {
    for (std::string_view h :
         {"OnFileSave", "OnDrucken", "OnFilePrintSetup", "OnAppExit", "OnHelpFinder", "OnAppAbout"})
        if (h == handler) return true;
    return false;
}

// A command's step as the user knows it: the menu entry and the country it
// worked on ("Spielerliste gesamt – England").
std::string SchrittName(const MenuCommand& cmd, const CommandArgs& args) {
    std::string name;
    for (char c : cmd.text)
        if (c != '&') name += c;
    if (args.land >= 0 && args.land < kLaenderSlots && !App().Laendername[size_t(args.land)].empty())
        name += " \xE2\x80\x93 " + Cp1252ToUtf8(App().Laendername[size_t(args.land)]);
    return name;
}

}  // namespace

CommandRunner::CommandRunner(ICommandHost& host) : host_(host) {
    auto schritt = [this](bool zurueck) {
        const bool ok = zurueck ? history_.Rueckgaengig() : history_.Wiederherstellen();
        host_.RepaintView();
        return ok;
    };
    Register(
        kRueckgaengig, [schritt](const CommandArgs&) { return schritt(true); },
        [this] { return history_.KannRueckgaengig(); });
    Register(
        kWiederherstellen, [schritt](const CommandArgs&) { return schritt(false); },
        [this] { return history_.KannWiederherstellen(); });
}

void CommandRunner::Register(std::string_view handler, CommandAction action, std::function<bool()> bereit) {
    actions_[std::string(handler)] = std::move(action);
    if (bereit)
        bereit_[std::string(handler)] = std::move(bereit);
    else
        bereit_.erase(std::string(handler));
}

std::string CommandRunner::Caption(std::string_view handler) const {
    const MenuCommand* cmd = FindMenuCommand(handler);
    if (!cmd) return {};
    std::string text(cmd->text);
    const std::string name = handler == kRueckgaengig       ? history_.RueckgaengigName()
                             : handler == kWiederherstellen ? history_.WiederherstellenName()
                                                            : std::string();
    if (name.empty()) return text;
    text += ": ";
    // A '&' of the name is shown as itself, not as a mnemonic.
    for (char c : name) text += c == '&' ? std::string("&&") : std::string(1, c);
    return text;
}

bool CommandRunner::IsRegistered(std::string_view handler) const {
    auto it = actions_.find(handler);
    return it != actions_.end() && it->second;
}

bool CommandRunner::IsEnabled(std::string_view handler) const {
    if (!IsRegistered(handler) || ranOnce_.contains(handler)) return false;
    auto it = bereit_.find(handler);
    return it == bereit_.end() || it->second();
}

bool CommandRunner::GuardPasses(Guard guard) {
    DataSet& d = Daten();
    auto refuse = [](const char* text, const char* caption, MsgIcon icon) {
        App().ui->MessageBox(text, caption, MsgButtons::Ok, icon);
        return false;
    };
    switch (guard) {
    case Guard::None:
        return true;
    case Guard::DataSet:
        return !d.Leer() || refuse(kKeinDatensatz, "Fehler!", MsgIcon::Stop);
    case Guard::DataSetAndOthers:
        if (d.Leer()) return refuse(kKeinDatensatz, "Fehler!", MsgIcon::Stop);
        if (d.SonstigeSpielerListe.empty()) d.SonstigeSpielerListe.push_back(std::make_unique<CSpieler>());
        return true;
    case Guard::FormerPlayers:
        return !d.ExSpielerListe.empty() || refuse(kKeineSpielerImPool, "Achtung!", MsgIcon::Warning);
    case Guard::IntReferees:
        return !d.ISchiriListe.empty() || refuse(kKeinDatensatz, "Fehler!", MsgIcon::Stop);
    }
    return true;
}

bool CommandRunner::Choose(const MenuCommand& cmd, CommandArgs& args) {
    if (cmd.chooser == Chooser::Pool) {
        auto pool = host_.ChoosePool();
        if (!pool) return false;
        args.pool = *pool;
        return true;
    }
    if (cmd.chooser != Chooser::Country) return true;
    auto value = host_.ChooseCountry(cmd.chooserMode);
    if (!value) return false;
    if (cmd.chooserMode == 11) {
        // The national squads take a nation number; the current country stays.
        args.nation = *value;
        return true;
    }
    App().AktuellesLand = *value;
    args.land = *value;
    args.mode = *value < kHauptlaender ? 0 : 1;
    return true;
}

CommandOutcome CommandRunner::Run(std::string_view handler) {
    return Ausfuehren(handler, nullptr);
}

CommandOutcome CommandRunner::RunAuf(std::string_view handler, const CommandArgs& ziel) {
    return Ausfuehren(handler, &ziel);
}

CommandOutcome CommandRunner::RunForCountry(std::string_view handler, int land) {
    const MenuCommand* cmd = FindMenuCommand(handler);
    if (land < 0 || !cmd || cmd->chooser != Chooser::Country || cmd->chooserMode == 11) return Run(handler);
    CommandArgs ziel;
    ziel.land = land;
    return RunAuf(handler, ziel);
}

CommandOutcome CommandRunner::Ausfuehren(std::string_view handler, const CommandArgs* ziel) {
    const MenuCommand* cmd = FindMenuCommand(handler);
    if (!cmd || !IsEnabled(handler)) return CommandOutcome::Disabled;
    AppState& app = App();
    app.AnimationAktiv = false;

    CommandOutcome outcome = CommandOutcome::Refused;
    const unsigned ladungen = Daten().Ladungen;
    if (GuardPasses(cmd->guard)) {
        CommandArgs args;
        if (ziel) {
            args = *ziel;
            if (args.land >= 0) {
                App().AktuellesLand = args.land;
                args.mode = args.land < kHauptlaender ? 0 : 1;
            }
        }
        if (!ziel && !Choose(*cmd, args)) {
            outcome = CommandOutcome::Cancelled;
        } else {
            if (cmd->repaintView) host_.RepaintView();
            if (cmd->waitMs > 0) host_.Wait(cmd->waitMs);
            // The action may replace the registration table's entry (a command
            // that registers others); keep a copy for the call.
            CommandAction action = actions_.find(handler)->second;
            // A command that may change the data set is a step of the history
            // when it did.
            const bool schritt = (cmd->marks != Marks::No || handler == kImport) && !Daten().Leer();
            if (schritt)
                history_.Vorher();
            else if (!LaesstDatenBestehen(handler))
                history_.Vergiss();
            bool ok = action(args);
            outcome = ok ? CommandOutcome::Ok : CommandOutcome::NotOk;
            if (cmd->onceOnly && ok) ranOnce_.insert(std::string(handler));
            if (schritt && Daten().Ladungen == ladungen) history_.Nachher(SchrittName(*cmd, args));
        }
        // Commands marked "yes" mark the data set whatever happened after the guard.
        if (cmd->marks == Marks::Yes || (cmd->marks == Marks::OnOk && outcome == CommandOutcome::Ok))
            app.DatenGeaendert = true;
    }
    // A load replaced the data set as a whole: nothing before it can be undone.
    if (Daten().Ladungen != ladungen) history_.Leeren(!app.DatenGeaendert);
    // Unmarked, the data set is what the data directory holds (saved or as loaded).
    if (!app.DatenGeaendert) history_.Gespeichert();
    app.AnimationAktiv = true;
    return outcome;
}

}  // namespace v3
