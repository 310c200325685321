/*
 * Base class of the club and other records. It holds a class name, and SetError stores error texts
 * in the shared App() state. Each load and save method that a record does not override writes a
 * warning block and returns 0. Number and Platzhalter draw from one shared running counter, so
 * every placeholder text in the program gets its own number.
 */
#include "records/V3Object.h"

#include "base/AppState.h"
#include "records/V3File.h"

namespace v3 {

// A name shorter than 3 characters is replaced by a fixed error name, so GetClassNameA never
// returns it.
CV3Object::CV3Object(const std::string& name)
    : className(name.size() < 3 ? std::string("Faulty Class declaration") : name) {}

CV3Object::~CV3Object() = default;

const std::string& CV3Object::GetClassNameA() const { return className; }

// Writes four strings in order: the class name, a decoration, the German warning naming the slot,
// and a closing decoration. The PutStr results are ignored, and 0 is always returned.
int CV3Object::WriteWarning(CV3File& file, const char* slot) {
    PutStr(file, GetClassNameA());
    PutStr(file, " .:\xB0\"\xB0:.");
    // Code page 1252: "überladen".
    PutStr(file, std::string("!ACHTUNG! Diese Funktion sollte \xFC" "berladen sein (") + slot + ")");
    PutStr(file, " `:._.:\xB4");
    return 0;
}

int CV3Object::LadenV3(CV3File& file) { return WriteWarning(file, "LadenV3"); }
int CV3Object::LadenV3Localized(CV3File& file, int, int) { return WriteWarning(file, "LadenV3Localized"); }
int CV3Object::SpeichernV3(CV3File& file) { return WriteWarning(file, "SpeichernV3"); }
int CV3Object::SpeichernV3Localized(CV3File& file, int, int) {
    return WriteWarning(file, "SpeichernV3Localized");
}

// Both values live in App(), so each call overwrites the text and the class name of the previous
// error.
void CV3Object::SetError(const std::string& text) {
    App().lastError = text;
    App().lastErrorClass = GetClassNameA();
}

// Post-increment: the caller gets the current value, and the next call gets one more.
uint32_t Number() { return App().runningNumber++; }

// prefix + "%06u" of the next number. Every record constructor makes one or
// more of these, so it is done without the formatter.
std::string Platzhalter(const char* prefix) {
    // The digits are gathered last-first and then reversed. For example, n = 42 gives '2','4' with
    // count 2; four zeros are added, then "42", so "VE" becomes "VE000042". A number of seven or
    // more digits gets no padding. Ten slots hold any 32-bit value.
    unsigned n = unsigned(Number());
    char digits[10];
    size_t count = 0;
    do {
        digits[count++] = char('0' + n % 10);
        n /= 10;
    } while (n != 0);
    std::string text(prefix);
    text.append(count < 6 ? 6 - count : 0, '0');
    while (count > 0) text += digits[--count];
    return text;
}

}  // namespace v3
