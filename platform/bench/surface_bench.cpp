// Speed of the rectangle copies the games draw every frame with.
#include <benchmark/benchmark.h>

#include "platform/surface.h"

namespace k3::platform {
namespace {

// An 800 x 600 picture with some structure, and a few black (key) pixels.
Surface Picture(int w, int h) {
    // Pixels where x / 7 + y / 5 is a multiple of 9 are kBlack and act as key pixels; the rest
    // take x * 37 + y * 91 cast to Colour.
    Surface s(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            s.SetPixel(x, y,
                       ((x / 7 + y / 5) % 9 == 0) ? kBlack : static_cast<Colour>(x * 37 + y * 91));
    return s;
}

void BM_FullScreenCopy(benchmark::State& state) {
    const Surface src = Picture(800, 600);
    Surface dst(800, 600);
    for (auto _ : state) {
        dst.Copy(src, src.bounds(), 0, 0);
        // DoNotOptimize on the pixels keeps the copy from being dropped as unused.
        benchmark::DoNotOptimize(dst.pixels());
    }
}
BENCHMARK(BM_FullScreenCopy);

void BM_StoneKeyedCopy(benchmark::State& state) {
    const Surface sheet = Picture(624, 312);
    Surface dst(800, 600);
    for (auto _ : state) {
        // Copies the 52 x 52 cell at (104, 52) to (127, 182) with kBlack skipped; in
        // platform_demo's board grid that is the field in column 1, row 1.
        dst.CopyKeyed(sheet, Rect{104, 52, 52, 52}, 127, 182, kBlack);
        benchmark::DoNotOptimize(dst.pixels());
    }
}
BENCHMARK(BM_StoneKeyedCopy);

void BM_StonePlainCopy(benchmark::State& state) {
    const Surface sheet = Picture(624, 312);
    Surface dst(800, 600);
    for (auto _ : state) {
        // The same cell and place without the key test, as the baseline for the keyed copy.
        dst.Copy(sheet, Rect{104, 52, 52, 52}, 127, 182);
        benchmark::DoNotOptimize(dst.pixels());
    }
}
BENCHMARK(BM_StonePlainCopy);

void BM_FullScreenBlend(benchmark::State& state) {
    const Surface src = Picture(800, 600);
    Surface dst(800, 600);
    dst.Fill(Rgb565(20, 40, 200));
    for (auto _ : state) {
        // Blends at alpha 128 onto a destination filled once; later passes blend onto the previous
        // result with the same work per pass.
        dst.CopyBlended(src, src.bounds(), 0, 0, 128);
        benchmark::DoNotOptimize(dst.pixels());
    }
}
BENCHMARK(BM_FullScreenBlend);

void BM_PointerShadowBlendKeyed(benchmark::State& state) {
    const Surface src = Picture(22, 22);
    Surface dst(800, 600);
    for (auto _ : state) {
        // A 22 x 22 source blended at alpha 100 with kBlack skipped, placed at the screen centre.
        dst.CopyBlendedKeyed(src, src.bounds(), 400, 300, 100, kBlack);
        benchmark::DoNotOptimize(dst.pixels());
    }
}
BENCHMARK(BM_PointerShadowBlendKeyed);

}  // namespace
}  // namespace k3::platform

BENCHMARK_MAIN();
