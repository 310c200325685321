#pragma once
// Which page of the manual F1 opens inside an editor: one table maps the
// editors' menu handlers (and a few dialogs that have a section of their own)
// to a page of the manual and the section on it. The command that is running
// is recorded while its editor is open, so that every dialog it opens finds
// its page without knowing about the manual.
#include <QString>
#include <QStringList>
#include <functional>
#include <string>
#include <string_view>

class QWidget;

namespace v3 {

// The manual's pages are compiled in under this prefix.
inline constexpr const char* kHilfePrefix = "qrc:/help/";

// While alive, the menu handler `handler` counts as the running command.
class HelpTopicScope {
public:
    explicit HelpTopicScope(std::string_view handler);
    ~HelpTopicScope();
    HelpTopicScope(const HelpTopicScope&) = delete;
    HelpTopicScope& operator=(const HelpTopicScope&) = delete;

private:
    std::string previous_;
};

// The running command's handler, empty when none runs.
const std::string& RunningHelpTopic();

// The manual's page ("page.html#section", relative to kHilfePrefix) for a
// menu handler or a dialog's class name; empty when the table has none.
QString HelpPageOf(std::string_view key);
// The page for a dialog: its own class, the classes of the dialogs it was
// opened over, then the running command; the contents page when none has one.
QString HelpPageFor(const QWidget* dialog);
// Every page ("page.html#section") the table names, for the check that they exist.
QStringList HelpPages();

// Who shows the manual (the main frame sets it): `over` is the dialog the
// manual opens over, `url` the page's full address.
using HelpOpener = std::function<void(QWidget* over, const QString& url)>;
void SetHelpOpener(HelpOpener opener);
// F1 in a dialog: opens its page over it (nothing when no opener is set).
void OpenHelpFor(QWidget* dialog);

}  // namespace v3
