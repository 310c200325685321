/*
 * Helpers shared by the two sound-file editors: reading the chosen file name out of a list widget,
 * and building a column with a play button, a "Stopp" button and a stretch below them. The play
 * action is the caller's callback, while "Stopp" always stops the given preview.
 */
#include "editors/fangesang/TonAuswahl.h"

#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/SoundLib.h"
#include "ui/WidgetText.h"

namespace v3 {

std::optional<std::string> GewaehlteDatei(const QListWidget* dateien) {
    const auto gewaehlt = dateien ? dateien->selectedItems() : QList<QListWidgetItem*>();
    // A null list and a list with nothing selected give the same empty name, which the callers
    // take as "no file chosen".
    if (gewaehlt.isEmpty()) return std::string();
    return Text1252(gewaehlt.front()->text());
}

QVBoxLayout* TonKnoepfe(QWidget* parent, const QString& text, const char* name, CSoundVorschau& vorschau,
                        std::function<void()> spielen) {
    auto* spielenKnopf = new QPushButton(text, parent);
    spielenKnopf->setObjectName(name);
    // Not an auto-default button, so Enter in the dialog does not start playback.
    spielenKnopf->setAutoDefault(false);
    auto* stopp = new QPushButton("S&topp", parent);
    stopp->setObjectName("Stopp");
    stopp->setAutoDefault(false);
    QObject::connect(spielenKnopf, &QPushButton::clicked, parent, std::move(spielen));
    // The preview is captured by reference, so it must live at least as long as the buttons can be
    // clicked.
    QObject::connect(stopp, &QPushButton::clicked, parent, [&vorschau] { vorschau.Stop(); });
    auto* knoepfe = new QVBoxLayout;
    knoepfe->addWidget(spielenKnopf);
    knoepfe->addWidget(stopp);
    knoepfe->addStretch(1);
    return knoepfe;
}

}  // namespace v3
