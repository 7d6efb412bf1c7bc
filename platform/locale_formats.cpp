/*
 * Reads number and short-date formats from the environment's locale through a separate locale
 * object, so the process locale is left unchanged. DatePatternFromStrftime turns the locale's
 * strftime date format into a d/m/y pattern. ReadLocaleFormats keeps that pattern only when it
 * contains day, month and year; otherwise the LocaleFormats defaults remain.
 */
#include "platform/locale_formats.h"

#include <langinfo.h>
#include <locale.h>

#include <cstring>

namespace k3::platform {
// The first plain character that follows some output becomes the separator, so "%d.%m.%Y" gives
// "dd.mm.yyyy" with '.'. A leading literal is copied to the output but is not taken as the
// separator. A '%' at the very end, or a flag with nothing after it, ends the scan.
std::string DatePatternFromStrftime(const std::string& in, char& separator) {
    std::string out;
    separator = 0;
    for (std::size_t i = 0; i < in.size(); ++i) {
        const char ch = in[i];
        if (ch != '%') {
            if (separator == 0 && !out.empty()) separator = ch;
            out += ch;
            continue;
        }
        if (++i >= in.size()) break;
        char conversion = in[i];
        // One flag or modifier character is skipped, so "%-d" reads as d and "%Ey" as y.
        if (conversion == 'E' || conversion == 'O' || conversion == '-' || conversion == '_' ||
            conversion == '0') {
            if (++i >= in.size()) break;
            conversion = in[i];
        }
        switch (conversion) {
            case 'd':
                out += "dd";
                break;
            case 'e':
                out += "d";
                break;
            case 'm':
                out += "mm";
                break;
            case 'y':
                out += "yy";
                break;
            case 'Y':
            case 'C':
                out += "yyyy";
                break;
            case 'D':
                out += "mm/dd/yy";
                // The slashes of %D are appended without passing through the separator check, so
                // '/' is set here, and only if no separator was seen before.
                if (!separator) separator = '/';
                break;
            case 'F':
                out += "yyyy-mm-dd";
                if (!separator) separator = '-';
                break;
            default:
                break;  // weekday names and the like are not part of a short date
        }
    }
    return out;
}

LocaleFormats ReadLocaleFormats() {
    LocaleFormats formats;
    locale_t loc = newlocale(LC_NUMERIC_MASK | LC_TIME_MASK, "", static_cast<locale_t>(nullptr));
    if (loc == static_cast<locale_t>(nullptr)) return formats;

    const char* name = nullptr;
#ifdef _NL_LOCALE_NAME
    name = nl_langinfo_l(_NL_LOCALE_NAME(LC_TIME), loc);
#endif
    // Without a locale name, for example when _NL_LOCALE_NAME is not defined, the locale counts as
    // plain C. Only the thousands separator is then read.
    const bool plain_c = name == nullptr || std::strcmp(name, "C") == 0 ||
                         std::strcmp(name, "POSIX") == 0 || std::strncmp(name, "C.", 2) == 0;

    const char* sep = nl_langinfo_l(THOUSEP, loc);
    if (sep != nullptr && sep[0] != '\0') formats.thousands_separator = sep;

    if (!plain_c) {
        const char* d_fmt = nl_langinfo_l(D_FMT, loc);
        if (d_fmt != nullptr && d_fmt[0] != '\0') {
            char separator = 0;
            const std::string pattern = DatePatternFromStrftime(d_fmt, separator);
            // The pattern is kept only when it names day, month and year. A format of "%A", for
            // instance, gives an empty pattern, and the default stays.
            if (pattern.find('d') != std::string::npos && pattern.find('m') != std::string::npos &&
                pattern.find('y') != std::string::npos) {
                formats.short_date_format = pattern;
                if (separator != 0) formats.date_separator = separator;
            }
        }
    }
    // The locale object from newlocale is released here; the early return above had no object to
    // free.
    freelocale(loc);
    return formats;
}

}  // namespace k3::platform
