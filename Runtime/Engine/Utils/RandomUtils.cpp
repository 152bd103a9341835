/*
 * Every draw goes through one generator guarded by a mutex. Shuffle draws through Range, and
 * Randomizer deals from a list made by Shuffle. The lock is held for one draw at a time, so draws
 * from several threads can interleave within a shuffle.
 */
#include "Runtime/Engine/Utils/RandomUtils.h"

#include <memory>
#include <mutex>
#include <random>
#include <utility>

namespace Quorvik::Engine {
namespace {

struct Shared {
    std::mutex Locker;
    std::mt19937 Random{std::random_device{}()};
};

Shared& State() {
    static Shared shared;
    return shared;
}

}  // namespace

void RandomUtils::InitState(uint32_t seed) {
    auto& s = State();
    std::lock_guard guard(s.Locker);
    s.Random.seed(seed);
}

int32_t RandomUtils::Range(int32_t min, int32_t max) {
    if (max <= min) return min;
    auto& s = State();
    std::lock_guard guard(s.Locker);
    return std::uniform_int_distribution<int32_t>(min, max - 1)(s.Random);
}

void RandomUtils::Shuffle(std::span<int32_t> indexes) {
    // Runs from the last index down to 1; j may equal i, which leaves the element in place. Zero
    // or one element needs no draw.
    for (std::size_t i = indexes.size(); i-- > 1;) {
        auto j = static_cast<std::size_t>(Range(0, static_cast<int32_t>(i + 1)));
        std::swap(indexes[i], indexes[j]);
    }
}

std::vector<int32_t> RandomUtils::Shuffle(int32_t min, int32_t max) {
    std::vector<int32_t> values;
    if (max <= min) return values;
    values.reserve(static_cast<std::size_t>(static_cast<int64_t>(max) - min));
    for (int64_t v = min; v < max; ++v) values.push_back(static_cast<int32_t>(v));
    Shuffle(std::span<int32_t>(values));
    return values;
}

std::function<int32_t()> RandomUtils::Randomizer(int32_t min, int32_t max) {
    // The list and position are shared, so copies of the returned function continue one sequence.
    auto values = std::make_shared<std::vector<int32_t>>(Shuffle(min, max));
    auto position = std::make_shared<int64_t>(static_cast<int64_t>(values->size()) - 1);
    return [values, position]() -> int32_t {
        if (values->empty()) return 0;
        int32_t taken = (*values)[static_cast<std::size_t>(*position)];
        // Values are dealt from the back. After index 0 a new round is shuffled, so a round's last
        // value can come again at once.
        if (--*position < 0) {
            Shuffle(std::span<int32_t>(*values));
            *position = static_cast<int64_t>(values->size()) - 1;
        }
        return taken;
    };
}

}  // namespace Quorvik::Engine
