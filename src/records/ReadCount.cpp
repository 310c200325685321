/*
 * Reads one count from the file's current position and accepts it only inside the inclusive range
 * lo..hi. If the value is missing or out of range, it shows an error box naming the file
 * (converted from CP1252 to UTF-8) and the section, returns false and leaves count untouched.
 */
#include "records/ReadCount.h"

#include "base/AppState.h"
#include "platform/Text1252.h"
#include "records/V3File.h"

namespace v3 {

bool ReadCount(CV3File& file, int& count, int lo, int hi, const std::string& section) {
    int value = 0;
    // Made only for a message: counts are read for every record list.
    auto whereText = [&] { return "Die Datei " + Cp1252ToUtf8(file.FileName()) + " enthält im Abschnitt " + section; };
    if (!file.GetInt(value)) {
        const std::string where = whereText();
        App().ui->MessageBox(where + " keine Anzahl. Der Eintrag wurde nicht gelesen.", "Fehler!",
                             MsgButtons::Ok, MsgIcon::Stop);
        return false;
    }
    // Both bounds are inclusive. For example, with lo 0 and hi 100, the value 101 is refused and
    // the message reads "(erlaubt: 0 bis 100)".
    if (value < lo || value > hi) {
        const std::string where = whereText();
        App().ui->MessageBox(where + " die ungültige Anzahl " + std::to_string(value) + " (erlaubt: " +
                                 std::to_string(lo) + " bis " + std::to_string(hi) +
                                 "). Der Eintrag wurde nicht gelesen.",
                             "Fehler!", MsgButtons::Ok, MsgIcon::Stop);
        return false;
    }
    count = value;
    return true;
}

}  // namespace v3
