#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace Quorvik::Engine {

// One shared generator behind a lock, with shuffles and endless shuffled sequences.
class RandomUtils {
public:
    // Uniform with min <= r < max; min when max <= min (callers pass ordered bounds).
    static int32_t Range(int32_t min, int32_t max);
    static int32_t Range(int32_t max) { return Range(0, max); }
    // Seeds the shared generator, so that a run's draws repeat.
    static void InitState(uint32_t seed);
    // Fisher-Yates in place, one locked draw per swap.
    static void Shuffle(std::span<int32_t> indexes);
    // min .. max-1 shuffled; empty when max <= min.
    static std::vector<int32_t> Shuffle(int32_t min, int32_t max);
    // Each value of min .. max-1 once per round, a new order every round; 0 for an empty range.
    // The function's own state is not locked.
    static std::function<int32_t()> Randomizer(int32_t min, int32_t max);
    static std::function<int32_t()> Randomizer(int32_t max) { return Randomizer(0, max); }
};

}  // namespace Quorvik::Engine
