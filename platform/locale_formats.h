// Number and date formats of the user's locale, as the C library reports them.
#pragma once

#include <string>

namespace k3::platform {

struct LocaleFormats {
    // Thousands separator of numbers; "." when the locale sets none.
    std::string thousands_separator = ".";
    // Separator between day, month and year in the short date; "-" when unset.
    char date_separator = '-';
    // Short date pattern with d, m, y letters and the separator, e.g. "dd-mm-yyyy"
    // or "mm/dd/yyyy"; "dd-mm-yyyy" when the locale gives none.
    std::string short_date_format = "dd-mm-yyyy";
};

// Reads LC_NUMERIC / LC_TIME of the environment (LANG, LC_ALL ...) without
// changing the program's own C locale. The "C"/"POSIX" locale gives the defaults.
LocaleFormats ReadLocaleFormats();

// Turns a C library date pattern ("%d.%m.%Y", "%D", "%F") into the d/m/y form
// ("dd.mm.yyyy") and reports the first separator character (0 when none).
std::string DatePatternFromStrftime(const std::string& pattern, char& separator);

}  // namespace k3::platform
