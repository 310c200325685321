/*
 * Calendar arithmetic, parsing and text form for CDatum and KalenderRecord. A date becomes a day
 * number from jdatum plus the time of day as a fraction of 86400 seconds, and gdatum turns a day
 * number back into year, month and day; tagesnummer and wochentag_im_jahr fill in the day of the
 * year and the weekday. Valid rejects impossible dates, while Init with parts only checks the
 * ranges and clamps the day to the month's length. Text writes and Laden reads the record file's
 * form TT.MM.JJJJ, parsed by StringToStructTM with layout 4.
 */
#include "records/Datum.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "records/V3File.h"
#include "records/ValueRange.h"

namespace v3 {
namespace {

// The range test of every date: parts within their ranges, without month lengths.
bool PartsInRange(int day, int month, int year, int hour, int minute, int second) {
    return year >= 1 && InRange(day, 1, 31) && InRange(month, 1, 12) && InRange(hour, 0, 23) &&
           InRange(minute, 0, 59) && InRange(second, 0, 59);
}

int MonthLength(int month, int year) {
    if (month == 4 || month == 6 || month == 9 || month == 11) return 30;
    if (month == 2) return CDatum::schaltjahr(year) ? 29 : 28;
    return 31;
}

bool Valid(int day, int month, int year, int hour, int minute, int second) {
    return PartsInRange(day, month, year, hour, minute, second) && day <= MonthLength(month, year);
}

double FullDayNumber(int day, int month, int year, int hour, int minute, int second) {
    return double(CDatum::jdatum(year, month, day)) + (hour * 3600 + minute * 60 + second) / 86400.0;
}

}  // namespace

CDatum& CDatum::operator=(const CDatum& o) {
    day = o.day;
    month = o.month;
    year = o.year;
    hour = o.hour;
    minute = o.minute;
    dayOfYear = o.dayOfYear;
    weekday = o.weekday;
    return *this;
}

bool operator==(const CDatum& a, const CDatum& b) {
    return a.day == b.day && a.month == b.month && a.year == b.year && a.hour == b.hour &&
           a.minute == b.minute && a.second == b.second && a.dayOfYear == b.dayOfYear &&
           a.weekday == b.weekday;
}

// Gregorian rule: 2000 is a leap year, 1900 is not.
long CDatum::schaltjahr(long y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

long CDatum::tagesnummer(long y, long m, long d) {
    // Day of the year without a month table. Example, 1 March of a common year: 3055/20 = 152,
    // plus 1, plus (13/13)*(0-2) = -2, minus 91 gives 60; in a leap year the factor is -1 and the
    // result 61. For January and February (m+10)/13 is 0, so the leap term drops out.
    return (611 * m + 1222) / 20 + d + ((m + 10) / 13) * (schaltjahr(y) - 2) - 91;
}

long CDatum::wochentag_im_jahr(long y, long doy) {
    long p = y - 1, k = p / 100, r = p % 100;
    return (r + r / 4 + 5 * k + k / 4 + doy + 28) % 7;
}

long CDatum::jdatum(long y, long m, long d) {
    long mm, yy;
    // Months are counted from March, with January and February moved into the previous year, so a
    // leap day falls at the end of the counted year and the month offsets need no leap correction.
    if (m > 2) {
        mm = m - 3;
        yy = y;
    } else {
        mm = m + 9;
        yy = y - 1;
    }
    return (153 * mm + 2) / 5 + d + 1461 * (yy % 100) / 4 + 146097 * (yy / 100) / 4 + 719469;
}

void CDatum::gdatum(long n, long& year, long& month, long& day) {
    long a = 4 * n - 6884477;
    long centuries = a / 146097;
    long t = (a % 146097) / 4 * 4 + 3;
    long yearInCentury = t / 1461;
    long dayOfMarchYear = (t % 1461) / 4 + 1;  // 1 = 1 March
    long m = (5 * dayOfMarchYear - 3) / 153;   // March = 0
    day = ((5 * dayOfMarchYear - 3) % 153) / 5 + 1;
    year = 100 * centuries + yearInCentury;
    // Months 10 and 11 of the March-based year are January and February, which belong to the
    // following calendar year.
    if (m < 10) {
        month = m + 3;
    } else {
        month = m - 9;
        ++year;
    }
}

// Only the ranges are checked here; a day beyond the month is clamped, e.g. 31.04.2023 becomes
// 30.04.2023. On -1.0 the fields stay unchanged.
double CDatum::Init(int d, int m, int y, int h, int mi, int s) {
    if (!PartsInRange(d, m, y, h, mi, s)) return -1.0;
    int last = MonthLength(m, y);
    if (d > last) d = last;
    if (d < 1) d = 1;
    day = d;
    month = m;
    year = y;
    hour = h;
    minute = mi;
    second = s;
    dayOfYear = int(tagesnummer(y, m, d));
    weekday = int(wochentag_im_jahr(y, dayOfYear));
    return FullDayNumber(d, m, y, h, mi, s);
}

int CDatum::StringToStructTM(const std::string& text, int layout, KalenderRecord& rec) {
    rec = KalenderRecord{};
    const char* s = text.c_str();
    // The record file's own form "TT.MM.JJJJ" and nothing after it: the scan
    // of layout 4 would take exactly these digits, so they are taken directly.
    auto digit = [&](size_t i) { return text[i] >= '0' && text[i] <= '9' ? text[i] - '0' : -1; };
    // All eight digit positions must hold digits; otherwise the text goes on to the normal sscanf
    // of layout 4.
    if (layout == 4 && text.size() == 10 && text[2] == '.' && text[5] == '.' &&
        std::min({digit(0), digit(1), digit(3), digit(4), digit(6), digit(7), digit(8), digit(9)}) >= 0) {
        rec.tm_mday = digit(0) * 10 + digit(1);
        rec.tm_mon = digit(3) * 10 + digit(4);
        rec.tm_year = ((digit(6) * 10 + digit(7)) * 10 + digit(8)) * 10 + digit(9);
        // Layout 0 reaches the switch's default, so the fields just set are not scanned again;
        // fields no layout reads stay zero from the reset above.
        layout = 0;  // scanned
    }
    switch (layout) {
    case 1: std::sscanf(s, "%2d%2d%2d%2d%2d", &rec.tm_year, &rec.tm_mon, &rec.tm_mday, &rec.tm_hour, &rec.tm_min); break;
    case 2: std::sscanf(s, "%2d.%2d.%4d.%2d.%2d", &rec.tm_mday, &rec.tm_mon, &rec.tm_year, &rec.tm_hour, &rec.tm_min); break;
    case 3: std::sscanf(s, "%2d %2d %4d %2d %2d", &rec.tm_mday, &rec.tm_mon, &rec.tm_year, &rec.tm_hour, &rec.tm_min); break;
    case 4: std::sscanf(s, "%2d.%2d.%4d %2d:%2d", &rec.tm_mday, &rec.tm_mon, &rec.tm_year, &rec.tm_hour, &rec.tm_min); break;
    case 5: std::sscanf(s, "%2d%2d%4d %2d%2d", &rec.tm_mday, &rec.tm_mon, &rec.tm_year, &rec.tm_hour, &rec.tm_min); break;
    default: break;
    }
    if (rec.tm_year < 1700) {
        rec.tm_year += 1700;
        rec.tm_mon += 1;
    }
    return 1;
}

double CDatum::TimeTFromStructTM(KalenderRecord& r) {
    if (!Valid(r.tm_mday, r.tm_mon, r.tm_year, r.tm_hour, r.tm_min, r.tm_sec)) return -1.0;
    r.tm_yday = int(tagesnummer(r.tm_year, r.tm_mon, r.tm_mday));
    r.tm_wday = int(wochentag_im_jahr(r.tm_year, r.tm_yday));
    return FullDayNumber(r.tm_mday, r.tm_mon, r.tm_year, r.tm_hour, r.tm_min, r.tm_sec);
}

double CDatum::TimeTFromCDatum(CDatum& d) {
    if (!Valid(d.day, d.month, d.year, d.hour, d.minute, d.second)) return -1.0;
    d.dayOfYear = int(tagesnummer(d.year, d.month, d.day));
    d.weekday = int(wochentag_im_jahr(d.year, d.dayOfYear));
    return FullDayNumber(d.day, d.month, d.year, d.hour, d.minute, d.second);
}

double CDatum::Init(const std::string& text, int layout) {
    KalenderRecord rec;
    StringToStructTM(text, layout, rec);
    if (TimeTFromStructTM(rec) == 0.0) return 0.0;
    day = rec.tm_mday;
    month = rec.tm_mon;
    year = rec.tm_year;
    dayOfYear = rec.tm_yday;
    weekday = rec.tm_wday;
    return 1.0;
}

int CDatum::Init(double x) {
    if (x == -1.0) return 0;
    // Beyond what a long day number can hold nothing sensible can be set.
    if (!std::isfinite(x) || std::fabs(x) > 1e15) return 0;
    double whole = std::trunc(x);
    long y, m, d;
    gdatum(long(whole), y, m, d);
    day = int(d);
    month = int(m);
    year = int(y);
    // Rounding to tenths of a second first absorbs floating-point error before whole seconds are
    // taken: a fraction giving 43199.99999 s yields 431999.9999 tenths, which rounds up to 432000,
    // so the result is 12:00:00 instead of 11:59:59.
    double tenths = (x - whole) * 86400.0 * 10.0;
    double t = std::floor(tenths);
    if (tenths - t > 0.5) t += 1.0;
    long seconds = long(t) / 10;
    hour = int(seconds / 3600);
    minute = int(seconds % 3600 / 60);
    second = int(seconds % 60);
    return 1;
}

int CDatum::operator<(const CDatum& other) const {
    CDatum a(*this), b(other);  // copies keep the seconds; the day numbers are stored in them
    // TimeTFromCDatum writes into its argument, which this const method may not do to itself. An
    // invalid date yields -1.0 and so sorts before every valid one.
    return TimeTFromCDatum(a) < TimeTFromCDatum(b) ? 1 : 0;
}

std::string CDatum::Text() const {
    // Inside these ranges each part fits its fixed digit places, so the digits are set directly;
    // other values, such as negative ones, go through snprintf, whose 48-byte buffer holds three
    // ints with their dots.
    if (day >= 0 && day <= 99 && month >= 0 && month <= 99 && year >= 0 && year <= 9999) {
        // The usual case without the formatter: "%02d.%02d.%04d".
        std::string t(10, '.');
        t[0] = char('0' + day / 10), t[1] = char('0' + day % 10);
        t[3] = char('0' + month / 10), t[4] = char('0' + month % 10);
        t[6] = char('0' + year / 1000), t[7] = char('0' + year / 100 % 10);
        t[8] = char('0' + year / 10 % 10), t[9] = char('0' + year % 10);
        return t;
    }
    char buf[48];
    std::snprintf(buf, sizeof buf, "%02d.%02d.%04d", day, month, year);
    return buf;
}

int CDatum::Speichern(CV3File& file) const { return file.WriteLine(Text()) ? 1 : 0; }

int CDatum::Laden(CV3File& file) {
    std::string line;
    file.ReadString(line);  // at the end of the data the line is empty
    // The line is parsed in the form Text writes; any result other than 0.0 counts as loaded.
    return Init(line, 4) != 0.0 ? 1 : 0;
}

}  // namespace v3
