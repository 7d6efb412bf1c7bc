// Source of the game's random numbers. The game holds one generator seeded from the
// clock at start; tests seed it or script its answers.
#pragma once

#include <cstdint>
#include <random>

namespace k3::rules {

class RandomSource {
  public:
    virtual ~RandomSource() = default;
    // Uniform integer 0..n-1; 0 when n <= 0.
    virtual int Random(int n) = 0;
};

// The ordinary generator: a Mersenne twister with an explicit seed.
class SeededRandom : public RandomSource {
  public:
    explicit SeededRandom(uint32_t seed = 1) : engine_(seed) {}
    void Seed(uint32_t seed) { engine_.seed(seed); }
    int Random(int n) override {
        if (n <= 0) return 0;
        return std::uniform_int_distribution<int>(0, n - 1)(engine_);
    }

  private:
    std::mt19937 engine_;
};

}  // namespace k3::rules
