/*
 * Converts between Qt's strings and the program's Windows-1252 texts, and refuses characters that
 * code page cannot hold with an error box. The line-edit check removes such characters when
 * editing ends.
 */
#include "ui/WidgetText.h"

#include <QLineEdit>

#include "base/AppState.h"
#include "platform/Text1252.h"

namespace v3 {

QString Qt8(std::string_view cp1252) { return QString::fromStdString(Cp1252ToUtf8(cp1252)); }

std::optional<std::string> Text1252(const QString& text) {
    auto r = Utf8ToCp1252(text.toStdString());
    if (!r.text) {
        // On failure the box is built from the refused character, and no text is returned.
        App().ui->MessageBox(RefusedCharacterMessage(r.badCharacter), "Fehler!", MsgButtons::Ok, MsgIcon::Stop);
        return std::nullopt;
    }
    return r.text;
}

std::optional<std::string> Text1252(const QLineEdit* feld) { return Text1252(feld->text()); }

void ZeichenBeimVerlassenPruefen(QLineEdit* feld) {
    QObject::connect(feld, &QLineEdit::editingFinished, feld, [feld] {
        const auto r = Utf8ToCp1252(feld->text().toStdString());
        if (r.text) return;
        QString bleibt;
        // Each character is tested alone and kept only when it converts, so "Ab✓c" becomes "Abc".
        for (const char32_t zeichen : feld->text().toUcs4()) {
            const QString z = QString::fromUcs4(&zeichen, 1);
            if (Utf8ToCp1252(z.toStdString()).text) bleibt += z;
        }
        // The text is clean before the box takes the focus.
        feld->setText(bleibt);
        App().ui->MessageBox(RefusedCharacterMessage(r.badCharacter), "Fehler!", MsgButtons::Ok, MsgIcon::Stop);
    });
}

}  // namespace v3
