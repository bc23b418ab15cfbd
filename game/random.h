#pragma once

#include <cstdint>

namespace tarvo {

// The game's one pseudo-random generator: SplitMix64 with a 64-bit state,
// each draw giving the top 31 bits of an output (0 .. 2^31 - 1). Written out
// by hand so that one seed gives the same game on every build and platform.
class Rng {
public:
    explicit Rng(std::uint64_t seed = 1) : state_(seed) {}

    void seed(std::uint64_t seed) { state_ = seed; }
    std::uint64_t state() const { return state_; }

    std::uint32_t next()
    {
        state_ += 0x9E3779B97F4A7C15ULL;
        std::uint64_t z = state_;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        z = z ^ (z >> 31);
        return static_cast<std::uint32_t>(z >> 33);
    }

    // One draw reduced modulo n (n > 0).
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint32_t>(n)); }

private:
    std::uint64_t state_;
};

} // namespace tarvo
