// The program's one pseudo-random generator: seeded once (from the clock in the
// program, from a fixed seed in tests and the headless driver).
#pragma once

#include <cstdint>
#include <random>

namespace bonus {

class RandomSource {
  public:
    explicit RandomSource(std::uint32_t seed = 1) : engine_(seed) {}

    void Seed(std::uint32_t seed) { engine_.seed(seed); }
    // The next value modulo n (n > 0): 0..n-1.
    int Next(int n) { return static_cast<int>(engine_() % static_cast<std::uint32_t>(n)); }

  private:
    std::mt19937 engine_;
};

}  // namespace bonus
