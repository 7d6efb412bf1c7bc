// Deterministic noise for the procedural backgrounds: no clock, no global random state.
// Defined here so that the per-pixel loops of the callers can inline them (they run for
// every pixel of every background).
#pragma once

#include <cmath>
#include <cstdint>

namespace k3::assets {

// A hash of integer coordinates and seed to 0..1.
inline double Hash01(int x, int y, unsigned seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                      static_cast<std::uint32_t>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xFFFFFF) / double(0x1000000);
}

// Smooth value noise 0..1 with the given cell size.
inline double ValueNoise(double x, double y, double cell, unsigned seed) {
    const double fx = x / cell, fy = y / cell;
    const int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
    const double tx = fx - ix, ty = fy - iy;
    const double sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
    const double a = Hash01(ix, iy, seed), b = Hash01(ix + 1, iy, seed);
    const double c = Hash01(ix, iy + 1, seed), d = Hash01(ix + 1, iy + 1, seed);
    return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

// The fractal sum of value noise over the given number of octaves, 0..1.
inline double FractalNoise(double x, double y, double cell, int octaves, unsigned seed) {
    double sum = 0, weight = 1, total = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += ValueNoise(x, y, cell, seed + static_cast<unsigned>(i) * 101u) * weight;
        total += weight;
        weight *= 0.5;
        cell /= 2;
    }
    return sum / total;
}

}  // namespace k3::assets
