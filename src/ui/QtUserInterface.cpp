/*
 * Shows the program's message boxes and its progress window with Qt. MessageBoxDetails builds a
 * QMessageBox over the active modal dialog or the stored parent, turns the MsgButtons set into
 * German buttons with their roles and results, runs it modally and maps the clicked button back to
 * a MsgResult; MessageBox is the same call without details. The progress calls share the one
 * progress_ window: ProgressOpen creates it, the others do nothing while none is open, and
 * ProgressClose destroys it. After most changes KeepPainted handles pending events other than user
 * input, so windows repaint while the work holds the thread.
 */
#include "ui/QtUserInterface.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "ui/ProgressBarDlg.h"

namespace v3 {

CQtUserInterface::CQtUserInterface() = default;
CQtUserInterface::~CQtUserInterface() = default;

MsgResult CQtUserInterface::MessageBox(const std::string& text, const std::string& caption, MsgButtons buttons,
                                       MsgIcon icon) {
    // Empty details add no Details button.
    return MessageBoxDetails(text, {}, caption, buttons, icon);
}

MsgResult CQtUserInterface::MessageBoxDetails(const std::string& text, const std::string& details,
                                              const std::string& caption, MsgButtons buttons, MsgIcon icon) {
    // The topmost modal dialog comes first so the box opens over it, not behind it; parent_ is a
    // QPointer, so a main frame that is gone gives null and the box has no parent.
    QWidget* parent = QApplication::activeModalWidget();
    if (!parent) parent = parent_;
    QMessageBox box(parent);
    // An empty caption takes the program's title.
    box.setWindowTitle(QString::fromStdString(caption.empty() ? std::string(kProgrammTitel) : caption));
    box.setText(QString::fromStdString(text));
    if (!details.empty()) box.setDetailedText(QString::fromStdString(details));
    switch (icon) {
    case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MsgIcon::Warning: box.setIcon(QMessageBox::Warning); break;
    case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
    case MsgIcon::Stop: box.setIcon(QMessageBox::Critical); break;
    }
    struct Choice {
        const char* text;
        QMessageBox::ButtonRole role;
        MsgResult result;
    };
    // The order of choices is the order of the buttons: the first becomes the default, the last
    // the escape button.
    std::vector<Choice> choices;
    switch (buttons) {
    case MsgButtons::Ok: choices = {{"OK", QMessageBox::AcceptRole, MsgResult::Ok}}; break;
    case MsgButtons::OkCancel:
        choices = {{"OK", QMessageBox::AcceptRole, MsgResult::Ok},
                   {"Abbrechen", QMessageBox::RejectRole, MsgResult::Cancel}};
        break;
    case MsgButtons::YesNo:
        choices = {{"Ja", QMessageBox::YesRole, MsgResult::Yes}, {"Nein", QMessageBox::NoRole, MsgResult::No}};
        break;
    case MsgButtons::YesNoCancel:
        choices = {{"Ja", QMessageBox::YesRole, MsgResult::Yes},
                   {"Nein", QMessageBox::NoRole, MsgResult::No},
                   {"Abbrechen", QMessageBox::RejectRole, MsgResult::Cancel}};
        break;
    case MsgButtons::RetryCancel:
        choices = {{"Wiederholen", QMessageBox::AcceptRole, MsgResult::Retry},
                   {"Abbrechen", QMessageBox::RejectRole, MsgResult::Cancel}};
        break;
    }
    std::vector<QPushButton*> made;
    for (const auto& c : choices) made.push_back(box.addButton(QString::fromUtf8(c.text), c.role));
    box.setDefaultButton(made.front());
    // Closing the box answers with the cancelling button where there is one.
    box.setEscapeButton(made.back());
    // A progress window stays visible but must not cover the question.
    box.exec();
    // The clicked button is matched by position; with YesNoCancel, clicking "Nein" matches
    // position 1 and answers No.
    for (size_t i = 0; i < made.size(); ++i)
        if (box.clickedButton() == made[i]) return choices[i].result;
    // When no added button was clicked, the answer is the last choice's result, as with Escape:
    // Cancel for OkCancel, No for YesNo, Ok for Ok.
    return choices.back().result;
}

void CQtUserInterface::KeepPainted() {
    // Paint and other pending events run, but clicks and keys are not handled, so no other command
    // can start during the work.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void CQtUserInterface::ProgressOpen(const std::string& title, int lower, int upper) {
    // The window gets the parent only while that is visible, else it opens on its own; replacing
    // progress_ destroys a window that is still open.
    progress_ = std::make_unique<CProgressBarDlg>(parent_ && parent_->isVisible() ? parent_.data() : nullptr);
    progress_->SetText(QString::fromStdString(title));
    progress_->SetRange(lower, upper);
    progress_->show();
    progress_->raise();
    // Painted once at once, so the window shows before the work begins.
    KeepPainted();
}

void CQtUserInterface::ProgressSetStep(int step) {
    if (progress_) progress_->SetStep(step);
}

void CQtUserInterface::ProgressSetPos(int pos) {
    if (!progress_) return;
    progress_->SetPos(pos);
    KeepPainted();
}

void CQtUserInterface::ProgressStepIt() {
    if (!progress_) return;
    progress_->StepIt();
    KeepPainted();
}

void CQtUserInterface::ProgressSetText(const std::string& text) {
    if (!progress_) return;
    progress_->SetText(QString::fromStdString(text));
    KeepPainted();
}

void CQtUserInterface::ProgressClose() {
    if (!progress_) return;
    // Hidden before it is destroyed; the KeepPainted after it lets the windows under it repaint.
    progress_->hide();
    progress_.reset();
    KeepPainted();
}

}  // namespace v3
