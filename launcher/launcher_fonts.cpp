/*
 * Builds QFonts with a list of families, from which Qt takes the first one installed; TahomaFont
 * is sized in pixels, ArialFont in points.
 */
#include "launcher/launcher_fonts.h"

#include <QStringList>

namespace k3::launcher {

QFont TahomaFont(int pixelSize, bool bold) {
    QFont font;
    // DejaVu Sans is used only when neither Tahoma nor Liberation Sans is installed.
    font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("DejaVu Sans")});
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QFont ArialFont(int pointSize, bool bold) {
    QFont font;
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("DejaVu Sans")});
    font.setPointSize(pointSize);
    font.setBold(bold);
    return font;
}

}  // namespace k3::launcher
