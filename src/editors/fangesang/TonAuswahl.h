#pragma once
// What the own-chant and the half-time talk editors share beside their list of
// sound files: which file the user chose there, and the play and stop buttons.
#include <QString>
#include <functional>
#include <optional>
#include <string>

class QListWidget;
class QVBoxLayout;
class QWidget;

namespace v3 {

class CSoundVorschau;

// The file selected in the list (code page 1252); empty when none is. The
// list's current row alone is no choice: the view sets it itself when it
// takes the focus. None (after the refusal is shown) when the name cannot be held.
std::optional<std::string> GewaehlteDatei(const QListWidget* dateien);

// The play button (caption, object name; `spielen` runs on a click) with
// "Stopp" under it, which stops the preview.
QVBoxLayout* TonKnoepfe(QWidget* parent, const QString& text, const char* name, CSoundVorschau& vorschau,
                        std::function<void()> spielen);

}  // namespace v3
