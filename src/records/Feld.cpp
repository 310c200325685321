/*
 * Builds the German check sentences from a field's UTF-8 label, the offending value and the
 * field's limits. The escaped bytes are UTF-8, like the labels, and record texts are converted
 * from code page 1252 before they go into a sentence.
 */
#include "records/Feld.h"

#include "platform/Text1252.h"

namespace v3 {

std::string BereichsText(const ZahlFeld& feld, long long wert) {
    // The literal is split after the escape because a hex escape goes on through every following
    // hex digit, and the next 'e' would otherwise become part of it.
    return std::string(feld.label) + " " + std::to_string(wert) +
           " liegt au\xC3\x9F"
           "erhalb von " +
           std::to_string(feld.lo) + " bis " + std::to_string(feld.hi) + ".";
}

std::string LaengenText(const TextFeld& feld, std::string_view textUtf8, size_t laenge) {
    const std::string was = std::string(feld.label) + " \"" + std::string(textUtf8) + "\"";
    // Any length not below minLen is taken to be above maxLen, so this is only for texts outside
    // their lengths.
    if (laenge < feld.minLen) {
        if (feld.minLen == 1 || laenge == 0) return std::string(feld.label) + " ist leer.";
        return was + " ist k\xC3\xBCrzer als " + std::to_string(feld.minLen) + " Zeichen.";
    }
    return was + " ist l\xC3\xA4nger als " + std::to_string(feld.maxLen) + " Zeichen.";
}

std::string ZeilenumbruchText(const TextFeld& feld) {
    return std::string(feld.label) + " enth\xC3\xA4lt einen Zeilenumbruch.";
}

std::string TextUtf8(std::string_view cp1252) {
    return Cp1252ToUtf8(cp1252);
}

}  // namespace v3
