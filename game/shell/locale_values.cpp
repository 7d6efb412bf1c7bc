/*
 * Prepares the separators and the date format once from the system's values. UseLanguage later
 * swaps the words and the grouping separator, while SystemSeparator keeps the system's choice. Day
 * counts since 1899-12-30 are written as dates by converting whole days to a civil date and
 * walking the normalised format run by run.
 */
#include "game/shell/locale_values.h"

#include <cctype>
#include <cmath>
#include <cstdint>

#include "game/shell/number_format.h"

namespace k3::shell {
namespace {

struct CivilDate {
    int64_t Year;
    int Month;
    int Day;
};

// Proleptic Gregorian date of a day number counted from 1970-01-01.
CivilDate CivilFromUnixDays(int64_t z) {
    // Counts in whole 400-year eras of 146097 days with years beginning in March, so a leap day
    // falls at a year's end. For example, z 0 gives era 4, doe 135080, yoe 369, doy 306 and mp 10,
    // which yields 1970-01-01.
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {yoe + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

constexpr int64_t kUnixEpochInDayClock = 25569;  // 1970-01-01 counted from 1899-12-30
// Beyond about +-10 million days a double no longer denotes a sensible calendar date;
// such values only come from damaged records and are written as the epoch.
constexpr double kLargestSensibleDay = 1.0e7;

int64_t WholeDays(double days) {
    if (!std::isfinite(days) || std::fabs(days) > kLargestSensibleDay) return 0;
    return static_cast<int64_t>(std::floor(days));
}

}  // namespace

char ChooseThousandsSeparator(const std::string& systemSeparator) {
    if (systemSeparator == ",") return ',';
    return '.';
}

std::string NormaliseShortDateFormat(const std::string& systemFormat, char dateSeparator) {
    std::string format;
    format.reserve(systemFormat.size() + 4);
    for (unsigned char c : systemFormat) format.push_back(static_cast<char>(std::tolower(c)));

    const std::string allowed = ",-./";
    // A separator outside the set becomes "." wherever it occurs: "d m yyyy" with a blank ends as
    // "dd.mm.yyyy".
    if (allowed.find(dateSeparator) == std::string::npos) {
        for (char& c : format) {
            if (c == dateSeparator) c = '.';
        }
    }
    // Inserts letters before a field's first letter only when the full field is missing; a lone y
    // becomes yyy, which FormatShortDate writes as four digits.
    auto widen = [&format](const char* full, const char* extra, char letter) {
        if (format.find(full) != std::string::npos) return;
        const size_t first = format.find(letter);
        if (first != std::string::npos) format.insert(first, extra);
    };
    widen("yyyy", "yy", 'y');
    widen("mm", "m", 'm');
    widen("dd", "d", 'd');
    return format;
}

char ThousandsSeparatorFor(records::Language language, char systemSeparator) {
    return language == records::Language::English ? ',' : systemSeparator;
}

void UseLanguage(TLocaleValues& values, records::Language language) {
    values.Words = &GameTextsFor(language);
    // SystemSeparator is left untouched, so switching back to Dutch restores the system's choice.
    values.ThousandsSeparator = ThousandsSeparatorFor(language, values.SystemSeparator);
}

TLocaleValues PrepareLocaleValues(const std::string& systemThousandsSeparator,
                                  const std::string& systemShortDateFormat,
                                  char systemDateSeparator) {
    TLocaleValues values;
    values.SystemSeparator = ChooseThousandsSeparator(systemThousandsSeparator);
    values.ThousandsSeparator = values.SystemSeparator;
    values.ShortDateFormat = NormaliseShortDateFormat(systemShortDateFormat, systemDateSeparator);
    return values;
}

std::string FormatShortDate(double days, const std::string& format) {
    // 25569.75 becomes day 0 of the conversion, giving "01.01.1970" with "dd.mm.yyyy"; negative
    // values floor downward, so -0.5 is the day before 1899-12-30.
    const CivilDate date = CivilFromUnixDays(WholeDays(days) - kUnixEpochInDayClock);
    std::string text;
    size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        // Counts the run of equal characters, so "dd.mm.yyyy" is read as dd, ., mm, . and yyyy.
        size_t run = 1;
        while (i + run < format.size() && format[i + run] == c) ++run;
        if (c == 'd') {
            text += PadNumber(date.Day, run >= 2 ? 2 : 1);
        } else if (c == 'm') {
            text += PadNumber(date.Month, run >= 2 ? 2 : 1);
        } else if (c == 'y') {
            if (run >= 3) {
                text += PadNumber(date.Year, 4);
            } else {
                // Adding 100 before the second modulo keeps years before 1 non-negative: year -5
                // gives 95.
                text += PadNumber(((date.Year % 100) + 100) % 100, 2);
            }
        } else {
            text.append(run, c);
        }
        i += run;
    }
    return text;
}

std::string FormatTimeOfDay(double days) {
    if (!std::isfinite(days) || std::fabs(days) > kLargestSensibleDay) days = 0.0;
    const double fraction = days - std::floor(days);
    // The 1e-6 lifts a product that rounding left just under a whole minute; 0.75 gives 1080
    // minutes, "18:00".
    int64_t minutes = static_cast<int64_t>(std::floor(fraction * 24.0 * 60.0 + 1e-6));
    if (minutes >= 24 * 60) minutes = 24 * 60 - 1;
    return PadNumber(minutes / 60, 2) + ":" + PadNumber(minutes % 60, 2);
}

}  // namespace k3::shell
