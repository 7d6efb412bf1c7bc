// Locale values prepared once at start-up: the thousands separator and the short date
// format used for every date the game writes with its fonts, and the words of the
// player's language (Dutch until the language is chosen). The number grouping follows
// the language shown (UseLanguage).
#pragma once

#include <string>

#include "game/shell/game_texts.h"
#include "records/language.h"

namespace k3::shell {

struct TLocaleValues {
    // The separator of the language shown: ThousandsSeparatorFor(language, SystemSeparator).
    char ThousandsSeparator = '.';
    // "." or "," as chosen from the system's separator (ChooseThousandsSeparator).
    char SystemSeparator = '.';
    std::string ShortDateFormat = "dd.mm.yyyy";
    const GameTexts* Words = &DutchGameTexts();
};

// "." or "," as the system gives it; any other separator (a blank, an apostrophe, a
// multi-byte character, nothing) becomes ".", because the fonts draw only these two.
char ChooseThousandsSeparator(const std::string& systemSeparator);

// Lower-cases the system's short date format, replaces a date separator other than
// ",", "-", "." or "/" by ".", and widens the fields so that years have four digits and
// days and months two: "M/d/yy" becomes "mm/dd/yyyy".
std::string NormaliseShortDateFormat(const std::string& systemFormat, char dateSeparator);

// Dutch numbers are grouped with the separator chosen from the system's; English ones
// always with "," (1,330), whatever the system says.
char ThousandsSeparatorFor(records::Language language, char systemSeparator);

// The words and the number grouping of `language` from now on.
void UseLanguage(TLocaleValues& values, records::Language language);

// The values of the system's formats, in Dutch (UseLanguage switches).
TLocaleValues PrepareLocaleValues(const std::string& systemThousandsSeparator,
                                  const std::string& systemShortDateFormat,
                                  char systemDateSeparator);

// Writes a date (days since 1899-12-30, fraction = time of day) with a normalised format:
// runs of d, m and y are day, month and year (one letter without padding, two or more
// padded; one or two y give two digits, more give four); other characters are copied.
std::string FormatShortDate(double days, const std::string& format);

// Time of day of `days` as "hh:nn" (24 hours).
std::string FormatTimeOfDay(double days);

}  // namespace k3::shell
