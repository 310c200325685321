#pragma once
// Where an area's editors register the actions behind their menu entries. The
// main frame owns one and hands it to each area's registration function; an
// entry whose editor is not registered stays greyed. The menu walk opens every
// editor registered here, so registering is all an editor does to join it.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/CommandRunner.h"
#include "ui/HelpTopics.h"

class QPrinter;
class QWidget;

namespace v3 {

class CEditorRegistry {
public:
    // parent: the window the editors open over; printer: the program's printer
    // settings (made on first use).
    CEditorRegistry(CommandRunner& runner, QWidget* parent, std::function<QPrinter*()> printer)
        : runner_(runner), parent_(parent), printer_(std::move(printer)) {}

    // Registers the action of a menu entry (its handler name in the menu
    // table). The action opens the editor modally and returns whether it was
    // closed with OK. While it runs, F1 in its dialogs opens the handler's
    // page of the manual.
    void Register(std::string_view handler, CommandAction action) {
        runner_.Register(handler,
                         [topic = std::string(handler), action = std::move(action)](const CommandArgs& a) {
                             HelpTopicScope scope(topic);
                             return action(a);
                         });
        handlers_.emplace_back(handler);
    }

    // Runs a registered entry on one record (see CommandRunner::RunAuf).
    CommandOutcome RunAuf(std::string_view handler, const CommandArgs& ziel) {
        return runner_.RunAuf(handler, ziel);
    }
    // Opens the editor of a menu entry for country `land` (-1: as the menu does).
    CommandOutcome Open(std::string_view handler, int land) { return runner_.RunForCountry(handler, land); }

    QWidget* Parent() const { return parent_; }
    QPrinter* Printer() const { return printer_ ? printer_() : nullptr; }
    // The registered handlers in the order of their registration.
    const std::vector<std::string>& Handlers() const { return handlers_; }

private:
    CommandRunner& runner_;
    QWidget* parent_;
    std::function<QPrinter*()> printer_;
    std::vector<std::string> handlers_;
};

}  // namespace v3
