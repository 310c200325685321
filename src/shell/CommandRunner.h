#pragma once
// Runs the main menu's commands: stops the title animation, checks the guard,
// shows the chooser, opens the command's dialog through its registered action,
// marks the data set as changed as the menu table says and lets the animation
// go on. Which dialogs exist is decided by what is registered: an entry without
// an action is shown disabled.
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "dataset/UndoHistory.h"
#include "shell/MenuCommands.h"

namespace v3 {

// What the chooser gave the command.
struct CommandArgs {
    int land = -1;    // AktuellesLand after a country chooser, else -1
    int nation = -1;  // nation number chosen in mode 11, else -1
    int pool = -1;    // 0-based pool from the pool chooser, else -1
    // Editor mode that follows the chosen country: 0 for a country with a league
    // system (positions 0..10), 1 for the others.
    int mode = 0;
    // Set when the command is run to show one record (a jump from the
    // search): the club number of a club member, and the record's position in
    // its list (squad, pool, leagues, ...); the editor opens with it selected.
    int verein = 0;
    int auswahl = -1;
};

// Opens the command's dialog; true when it was closed with OK (or, for the
// commands that run without a dialog, when their work was done).
using CommandAction = std::function<bool(const CommandArgs&)>;

// What the runner needs of the window that hosts it.
class ICommandHost {
public:
    virtual ~ICommandHost() = default;
    // Invalidates the whole main view and redraws it at once.
    virtual void RepaintView() = 0;
    // Waits, keeping the window painted.
    virtual void Wait(int ms) = 0;
    // Shows the country chooser in the given mode; the chosen line's value, or
    // none when it was cancelled.
    virtual std::optional<int> ChooseCountry(int mode) = 0;
    // Shows the pool chooser; the 0-based pool or none.
    virtual std::optional<int> ChoosePool() = 0;
};

enum class CommandOutcome {
    Disabled,   // no action registered, or a run-once command that has run
    Refused,    // the guard stopped it
    Cancelled,  // the chooser was cancelled
    Ok,         // the dialog was closed with OK
    NotOk,      // the dialog was closed otherwise
};

class CommandRunner {
public:
    // Registers undo and redo (kRueckgaengig, kWiederherstellen).
    explicit CommandRunner(ICommandHost& host);

    // `bereit`, when given, says whether the command can run now.
    void Register(std::string_view handler, CommandAction action, std::function<bool()> bereit = {});
    bool IsRegistered(std::string_view handler) const;
    // Registered, and not a run-once command that has run already.
    bool IsEnabled(std::string_view handler) const;
    // Runs the menu entry with this handler name.
    CommandOutcome Run(std::string_view handler);
    // Runs it on a given record instead of asking the chooser: `ziel` holds
    // what the chooser would give (its land becomes AktuellesLand) and what
    // to select. The guard and the changed mark work as from the menu.
    CommandOutcome RunAuf(std::string_view handler, const CommandArgs& ziel);

    // Every command that changed the data set, for undo and redo.
    UndoHistory& History() { return history_; }
    const UndoHistory& History() const { return history_; }
    // The menu text of undo or redo with the step it would take:
    // "&Rückgängig: Vereine", or the entry's own text when there is none.
    std::string Caption(std::string_view handler) const;
    // Runs it as Run does, with country `land` taken in place of the country
    // chooser's answer where the entry has one (the other choosers still ask).
    CommandOutcome RunForCountry(std::string_view handler, int land);

private:
    CommandOutcome Ausfuehren(std::string_view handler, const CommandArgs* ziel);
    // False (with its message shown) when the guard refuses the command.
    bool GuardPasses(Guard guard);
    // Runs the chooser; false when it was cancelled.
    bool Choose(const MenuCommand& cmd, CommandArgs& args);

    ICommandHost& host_;
    std::map<std::string, CommandAction, std::less<>> actions_;
    std::map<std::string, std::function<bool()>, std::less<>> bereit_;
    UndoHistory history_;
    std::set<std::string, std::less<>> ranOnce_;
};

}  // namespace v3
