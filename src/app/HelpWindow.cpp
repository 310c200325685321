/*
 * A manual window: a text browser above three buttons. One loads the contents page, one steps back
 * in the browser's history and one closes the window. ShowPage loads a page, then shows and raises
 * the window.
 */
#include "app/HelpWindow.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace v3 {

CHelpWindow::CHelpWindow(QWidget* parent) : QDialog(parent) {
    setObjectName("HelpWindow");
    setWindowTitle("VOLTARO 3 - Editor Hilfe");
    resize(620, 520);
    auto* layout = new QVBoxLayout(this);
    browser_ = new QTextBrowser(this);
    // Links stay inside the browser, so every page opens in this window.
    browser_->setOpenExternalLinks(false);
    layout->addWidget(browser_, 1);
    auto* buttons = new QHBoxLayout;
    auto* contents = new QPushButton("Inhalt", this);
    auto* back = new QPushButton("Zurück", this);
    auto* close = new QPushButton("Schließen", this);
    buttons->addWidget(contents);
    buttons->addWidget(back);
    buttons->addStretch(1);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    connect(contents, &QPushButton::clicked, this, &CHelpWindow::ShowContents);
    connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
}

void CHelpWindow::ShowContents() {
    ShowPage(QUrl(kHilfeStartseite));
}

void CHelpWindow::ShowPage(const QUrl& page) {
    browser_->setSource(page);
    show();
    raise();
    activateWindow();
}

}  // namespace v3
