/*
 * Draws integers and floats from one process-wide Mersenne Twister, which InitState reseeds.
 */
#include "Vantor/Math/Random.h"

#include <random>

namespace Vantor {
namespace {

// Built on first use with a seed from the random device, so draws differ between runs until
// InitState is called.
std::mt19937& Generator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

}  // namespace

void Random::InitState(uint32_t seed) { Generator().seed(seed); }

int32_t Random::Range(int32_t minInclusive, int32_t maxExclusive) {
    // Past this test maxExclusive exceeds minInclusive, so subtracting 1 below cannot overflow.
    if (maxExclusive <= minInclusive) return minInclusive;
    return std::uniform_int_distribution<int32_t>(minInclusive, maxExclusive - 1)(Generator());
}

float Random::Range(float min, float max) {
    // Written as a negation so that a NaN bound also returns min.
    if (!(max > min)) return min;
    return std::uniform_real_distribution<float>(min, std::nextafter(max, max + 1.0f))(Generator());
}

}  // namespace Vantor
