/*
 * Converts between Qt strings and Windows-1252 bytes through UTF-8 with the shared text converter,
 * treating bytes without a defined character as control characters in both directions.
 */
#include "launcher/windows1252.h"

#include "shared/windows1252.h"

namespace k3::launcher {

QString FromWindows1252(std::string_view bytes) {
    const std::string utf8 = k3::text::Windows1252ToUtf8(bytes, k3::text::UndefinedBytes::kAsControlCharacters);
    // The size is passed explicitly, so zero bytes inside the text are kept.
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string ToWindows1252(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return k3::text::Utf8ToWindows1252(
        std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())),
        k3::text::UndefinedBytes::kAsControlCharacters);
}

}  // namespace k3::launcher
