/*
 * FromHsv converts hue in degrees, saturation and value to a Colour by choosing one of six
 * 60-degree sectors.
 */
#include "assets/common/colour.h"

#include <cmath>

namespace k3::assets {

Colour FromHsv(double hueDegrees, double saturation, double value) {
    // The hue is wrapped into 0..360, including negative input, then divided into sectors: -30
    // becomes 330 and then 5.5.
    const double h = std::fmod(std::fmod(hueDegrees, 360.0) + 360.0, 360.0) / 60.0;
    const double c = value * saturation;
    const double x = c * (1.0 - std::fabs(std::fmod(h, 2.0) - 1.0));
    double r = 0, g = 0, b = 0;
    // The sector decides which channel gets chroma c and which gets x. The default case covers
    // sector 5.
    switch (static_cast<int>(h)) {
        case 0:
            r = c, g = x;
            break;
        case 1:
            r = x, g = c;
            break;
        case 2:
            g = c, b = x;
            break;
        case 3:
            g = x, b = c;
            break;
        case 4:
            r = x, b = c;
            break;
        default:
            r = c, b = x;
            break;
    }
    // m lifts all three channels so that the largest one equals value.
    const double m = value - c;
    return Colour{ClampByte((r + m) * 255), ClampByte((g + m) * 255), ClampByte((b + m) * 255)};
}

}  // namespace k3::assets
